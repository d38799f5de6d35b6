// The bytes that the command writes: UTF-8, or GB18030 or UTF-16LE for
// programs that want a Chinese Windows file.
#ifndef LORVANE_CLI_OUTPUT_ENCODING_H_
#define LORVANE_CLI_OUTPUT_ENCODING_H_

#include <optional>
#include <string>
#include <string_view>

namespace lorvane {

// What the output is written in.
enum class OutputEncoding { kUtf8, kGb18030, kUtf16Le };

struct OutputEncodingInfo {
  OutputEncoding encoding;
  std::string_view name;  // the --output-encoding value
};

// In the order --help lists them: the default first.
inline constexpr OutputEncodingInfo kOutputEncodings[] = {
    {OutputEncoding::kUtf8, "utf-8"},
    {OutputEncoding::kGb18030, "gb18030"},
    {OutputEncoding::kUtf16Le, "utf-16le"},
};

// `text` in `encoding`; UTF-16LE begins with its byte-order mark FF FE.
// nullopt when `text` holds a character the encoding cannot hold (only an
// unpaired surrogate can be such a one). Throws a read failure when ICU
// cannot open the encoding's converter.
std::optional<std::string> EncodeOutput(std::u16string_view text,
                                        OutputEncoding encoding);

}  // namespace lorvane

#endif  // LORVANE_CLI_OUTPUT_ENCODING_H_
