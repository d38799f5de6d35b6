// The five-digit number form of sort keys: "00012", "32767", "-00005".
#ifndef LORVANE_TESTS_REFERENCE_NUMBER_FORM_H_
#define LORVANE_TESTS_REFERENCE_NUMBER_FORM_H_

#include <cstdint>
#include <string>

namespace lorvane {

// Appends the decimal digits of |value| padded with "0" to five digits, with
// "-" in front of a negative value (six units then).
void AppendNumberForm(int16_t value, std::u16string& out);

}  // namespace lorvane

#endif  // LORVANE_TESTS_REFERENCE_NUMBER_FORM_H_
