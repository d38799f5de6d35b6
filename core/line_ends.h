// Line ends between files and the text the ordering works on. Files end
// their lines in CR LF, LF or, from old Macs, CR alone; the window's text
// and the sorted output use CR LF.
#ifndef LORVANE_CORE_LINE_ENDS_H_
#define LORVANE_CORE_LINE_ENDS_H_

#include <string>
#include <string_view>

namespace lorvane {

// Every line end, CR LF, LF or a lone CR, becomes CR LF.
std::u16string ToCrLf(std::u16string_view text);

// Every CR LF becomes LF; a lone CR or LF stays as it is.
std::u16string ToLf(std::u16string_view text);

}  // namespace lorvane

#endif  // LORVANE_CORE_LINE_ENDS_H_
