/*
 * Appends the key number form: minus if negative, then five digits filled rightmost first.
 */
#include "tests/reference/number_form.h"

namespace lorvane {

void AppendNumberForm(int16_t value, std::u16string& out) {
  // In int, -32768 negates to 32768.
  int magnitude = value < 0 ? -static_cast<int>(value) : value;
  if (value < 0) out.push_back(u'-');
  char16_t digits[5];
  for (int i = 4; i >= 0; --i) {
    digits[i] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  }
  out.append(digits, 5);
}

}  // namespace lorvane
