// The bytes that the command writes: UTF-8 for a list, whole rows in the
// encoding and byte-order mark they were read in, or what --output-encoding
// names: UTF-8, or GB18030 or UTF-16LE for programs that want a Chinese
// Windows file.
#ifndef LORVANE_CLI_OUTPUT_ENCODING_H_
#define LORVANE_CLI_OUTPUT_ENCODING_H_

#include <optional>
#include <string>
#include <string_view>

#include "core/text_decoding.h"

namespace lorvane {

// What --output-encoding names.
enum class OutputEncoding { kUtf8, kGb18030, kUtf16Le };

struct OutputEncodingInfo {
  OutputEncoding encoding;
  std::string_view name;  // the --output-encoding value
};

// In the order --help lists them: UTF-8 first.
inline constexpr OutputEncodingInfo kOutputEncodings[] = {
    {OutputEncoding::kUtf8, "utf-8"},
    {OutputEncoding::kGb18030, "gb18030"},
    {OutputEncoding::kUtf16Le, "utf-16le"},
};

// The form of the bytes written: an encoding, and whether a byte-order mark
// (U+FEFF in that encoding) comes first.
struct OutputForm {
  TextEncoding encoding = TextEncoding::kUtf8;  // never kAuto
  bool byte_order_mark = false;

  bool operator==(const OutputForm&) const = default;
};

// The form --output-encoding names: UTF-8 and GB18030 without a mark,
// UTF-16LE with its mark FF FE, as Windows programs expect.
OutputForm FormOf(OutputEncoding encoding);

// `text` in `form`; nullopt when `text` holds a character the encoding
// cannot hold (an unpaired surrogate, or for GBK a character beyond it).
// Throws a read failure when ICU cannot open the encoding's converter.
std::optional<std::string> EncodeOutput(std::u16string_view text,
                                        OutputForm form);

}  // namespace lorvane

#endif  // LORVANE_CLI_OUTPUT_ENCODING_H_
