// Reading text files as their writers meant them: UTF-8, UTF-16 with either
// byte order, or the GB18030 and GBK code pages that Chinese Windows writes.
// Both the command and the window's file drop decode their bytes here.
#ifndef LORVANE_CORE_TEXT_DECODING_H_
#define LORVANE_CORE_TEXT_DECODING_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

enum class TextEncoding { kAuto, kUtf8, kUtf16Le, kUtf16Be, kGb18030, kGbk };

// "auto", "utf-8", "utf-16le", "utf-16be", "gb18030" and "gbk", matched
// exactly; nullopt for any other name.
std::optional<TextEncoding> EncodingNamed(std::string_view name);

// The option names of every encoding, in the order --help lists them:
// "auto" first.
std::vector<std::string_view> EncodingNames();

// The name users know an encoding by: "UTF-8", "UTF-16LE", "GB18030", ...
const char* DisplayName(TextEncoding encoding);

struct DecodedText {
  // The text without a leading byte-order mark; empty when decoding failed.
  std::u16string text;
  // The encoding the bytes were read in; never kAuto.
  TextEncoding encoding = TextEncoding::kUtf8;
  // Whether the bytes began with a byte-order mark (U+FEFF once decoded).
  bool byte_order_mark = false;
  // Offset, counted from 0, of the first byte that `encoding` cannot decode;
  // nullopt when every byte was decoded.
  std::optional<size_t> bad_byte;
};

// Decodes `bytes` in `encoding`. kAuto chooses: a UTF-8 or UTF-16 byte-order
// mark decides; otherwise well-formed UTF-8 is UTF-8 and anything else is
// GB18030. Never substitutes: the first byte that does not decode (an
// unpaired surrogate, a cut sequence at the end, an unmapped code) stops it
// and is reported in `bad_byte`.
DecodedText DecodeText(std::string_view bytes, TextEncoding encoding);

}  // namespace lorvane

#endif  // LORVANE_CORE_TEXT_DECODING_H_
