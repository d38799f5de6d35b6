// Reading text files as their writers meant them: UTF-8, UTF-16 with either
// byte order, the GB18030 and GBK code pages that Chinese Windows writes, or
// the Big5 that Taiwan and Hong Kong write. Both the command and the
// window's file drop decode their bytes here.
#ifndef LORVANE_CORE_TEXT_DECODING_H_
#define LORVANE_CORE_TEXT_DECODING_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

enum class TextEncoding {
  kAuto,
  kUtf8,
  kUtf16Le,
  kUtf16Be,
  kGb18030,
  kGbk,
  kBig5,  // with the Hong Kong characters (HKSCS)
};

// "auto", "utf-8", "utf-16le", "utf-16be", "gb18030", "gbk" and "big5", matched
// exactly; nullopt for any other name.
std::optional<TextEncoding> EncodingNamed(std::string_view name);

// The option names of every encoding, in the order --help lists them:
// "auto" first.
std::vector<std::string_view> EncodingNames();

// The option name of an encoding: "utf-8", "gb18030", ...
const char* OptionName(TextEncoding encoding);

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
  // Another encoding that read the same bytes as plausibly, when kAuto had
  // to choose: the user should hear which reading was taken.
  std::optional<TextEncoding> other_reading;
};

// Decodes `bytes` in `encoding`. kAuto chooses:
// - a UTF-8 or UTF-16 byte-order mark decides;
// - well-formed UTF-8 that holds a character from U+0800 up (Han, CJK
//   punctuation) is UTF-8, as is plain ASCII;
// - otherwise GB18030, UTF-16LE, UTF-16BE and Big5 (in that order of
//   preference) are each tried, and the reading that looks like a list of
//   names (core/reading_tally.h) with the largest share of common Han
//   characters wins;
// - when none does, UTF-8 if well-formed, else GB18030.
// Never substitutes: the first byte that does not decode (an unpaired
// surrogate, a cut sequence at the end, an unmapped code) stops it and is
// reported in `bad_byte`.
DecodedText DecodeText(std::string_view bytes, TextEncoding encoding);

}  // namespace lorvane

#endif  // LORVANE_CORE_TEXT_DECODING_H_
