#include "core/text_decoding.h"

#include <unicode/ucnv.h>

#include <algorithm>

#include "core/failure.h"
#include "core/gb18030_2022.h"
#include "core/icu_converter.h"
#include "core/reading_tally.h"
#include "core/utf.h"

namespace lorvane {
namespace {

struct EncodingInfo {
  TextEncoding encoding;
  const char* option_name;
  const char* display_name;
  const char* converter_name;  // ICU's name
};

constexpr EncodingInfo kEncodings[] = {
    {TextEncoding::kAuto, "auto", "auto", nullptr},
    {TextEncoding::kUtf8, "utf-8", "UTF-8", "UTF-8"},
    {TextEncoding::kUtf16Le, "utf-16le", "UTF-16LE", "UTF-16LE"},
    {TextEncoding::kUtf16Be, "utf-16be", "UTF-16BE", "UTF-16BE"},
    {TextEncoding::kGb18030, "gb18030", "GB18030", "GB18030"},
    // ICU's GBK is Windows code page 936, the ANSI code page of simplified
    // Chinese Windows.
    {TextEncoding::kGbk, "gbk", "GBK", "GBK"},
    // ICU's Big5-HKSCS is Big5 with the Hong Kong Supplementary Character
    // Set, a superset of the Big5 Taiwan writes.
    {TextEncoding::kBig5, "big5", "Big5", "Big5-HKSCS"},
};

const EncodingInfo& InfoOf(TextEncoding encoding) {
  for (const EncodingInfo& info : kEncodings) {
    if (info.encoding == encoding) return info;
  }
  return kEncodings[0];
}

// Decodes `bytes` in `encoding`. Without `whole`, the bytes are the start
// of a longer text: a sequence cut at their end is no fault.
DecodedText Convert(std::string_view bytes, TextEncoding encoding,
                    bool whole = true) {
  DecodedText result;
  result.encoding = encoding;
  ConverterPtr converter;
  try {
    converter = OpenConverter(InfoOf(encoding).converter_name);
  } catch (const Failure&) {
    // Without ICU's converter no byte decodes.
    result.bad_byte = 0;
    return result;
  }
  UErrorCode status = U_ZERO_ERROR;
  // Stop at the first bad byte instead of putting in a substitute, so that
  // the user learns where the file is not what it claims to be.
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr,
                      nullptr, nullptr, &status);
  // No encoding here makes more UTF-16 units than it has bytes.
  std::u16string text(bytes.size(), u'\0');
  UChar* target = reinterpret_cast<UChar*>(text.data());
  UChar* const target_begin = target;
  const char* source = bytes.data();
  ucnv_toUnicode(converter.get(), &target, target + text.size(), &source,
                 bytes.data() + bytes.size(), nullptr, /*flush=*/whole,
                 &status);
  if (U_FAILURE(status)) {
    char invalid[32];
    int8_t invalid_length = sizeof invalid;
    UErrorCode ignored = U_ZERO_ERROR;
    ucnv_getInvalidChars(converter.get(), invalid, &invalid_length, &ignored);
    if (U_FAILURE(ignored)) invalid_length = 0;
    result.bad_byte = static_cast<size_t>(source - bytes.data()) -
                      static_cast<size_t>(invalid_length);
    return result;
  }
  text.resize(static_cast<size_t>(target - target_begin));
  // ICU 72 reads GB18030 and GBK as the 2005 edition did; users' files are
  // read as the 2022 edition, Windows and browsers do.
  if (encoding == TextEncoding::kGb18030 || encoding == TextEncoding::kGbk) {
    ApplyGb18030Moves2022(text);
  }
  if (!text.empty() && text[0] == u'\uFEFF') {
    text.erase(0, 1);
    result.byte_order_mark = true;
  }
  result.text = std::move(text);
  return result;
}

// What a quick look at the bytes shows.
struct ByteKinds {
  bool beyond_ascii = false;  // a byte from 0x80 up
  bool control = false;       // a control code other than tab, line ends and
                              // form feed: NUL in UTF-16 text, for one
};

ByteKinds KindsOf(std::string_view bytes) {
  // Control codes that text holds: tab, LF, VT, FF, CR.
  constexpr uint32_t kTextControls =
      1u << '\t' | 1u << '\n' | 1u << '\v' | 1u << '\f' | 1u << '\r';
  // Without branches, so that the loop runs on whole vectors of bytes.
  bool beyond_ascii = false, control = false;
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    beyond_ascii |= b >= 0x80;
    control |=
        (b < 0x20 && ((kTextControls >> (b & 31)) & 1) == 0) | (b == 0x7F);
  }
  return {beyond_ascii, control};
}

// Whether `text` holds a character from U+0800 up, which takes three or
// four bytes in UTF-8: Han, CJK punctuation, full-width forms. GBK text
// that happens to be valid UTF-8 pairs lead bytes C2 to DF with trail bytes
// up to BF, and so reads as two-byte characters below U+0800 only.
bool HoldsThreeByteCharacters(std::u16string_view text) {
  for (const char16_t unit : text) {
    if (unit >= 0x800) return true;
  }
  return false;
}

// The bytes without a byte-order mark. Plain ASCII reads alike in every
// encoding but UTF-16, whose text of names always holds a control byte.
// Well-formed UTF-8 with Han or CJK punctuation in it is UTF-8: text in a
// double-byte code page is that only by rare chance, and then reads as
// Latin, Greek or Cyrillic letters. Otherwise every encoding that decodes
// the bytes is judged by the text it gives.
DecodedText DecodeUnmarked(std::string_view bytes) {
  const ByteKinds kinds = KindsOf(bytes);
  std::optional<std::u16string> utf8 = Utf8ToUtf16(bytes);
  if (utf8 && !kinds.control &&
      (!kinds.beyond_ascii || HoldsThreeByteCharacters(*utf8))) {
    return {std::move(*utf8), TextEncoding::kUtf8, false, std::nullopt,
            std::nullopt};
  }
  // Each reading is judged on the start of the text, which tells a list's
  // encoding long before its end; only the one taken is decoded whole.
  constexpr size_t kSampleBytes = size_t{1} << 16;
  const std::string_view sample = bytes.substr(0, kSampleBytes);
  const bool whole = sample.size() == bytes.size();
  struct Reading {
    DecodedText decoded;  // of the sample
    ReadingTally tally;
  };
  std::vector<Reading> readings;
  for (TextEncoding candidate : {TextEncoding::kGb18030, TextEncoding::kUtf16Le,
                                 TextEncoding::kUtf16Be, TextEncoding::kBig5}) {
    DecodedText decoded = Convert(sample, candidate, whole);
    if (decoded.bad_byte) continue;
    ReadingTally tally = TallyReading(decoded.text);
    // Most byte strings of even length are UTF-16 of some Han characters;
    // a list in UTF-16 shows itself by its line ends or spaces.
    const bool utf16 = candidate == TextEncoding::kUtf16Le ||
                       candidate == TextEncoding::kUtf16Be;
    if (LooksLikeNames(tally) && (!utf16 || tally.breaks > 0)) {
      readings.push_back({std::move(decoded), tally});
    }
  }
  // The earlier candidate wins a tie.
  std::stable_sort(readings.begin(), readings.end(),
                   [](const Reading& a, const Reading& b) {
                     return MoreCommonHan(a.tally, b.tally);
                   });
  // The likeliest reading that decodes the whole text.
  for (size_t i = 0; i < readings.size(); ++i) {
    DecodedText chosen = whole ? std::move(readings[i].decoded)
                               : Convert(bytes, readings[i].decoded.encoding);
    if (chosen.bad_byte) continue;
    // Valid UTF-8 without control codes was passed over because it gave no
    // Han; a runner-up with nearly as many common characters could be what
    // the writer meant.
    if (utf8 && !kinds.control) {
      chosen.other_reading = TextEncoding::kUtf8;
    } else if (i + 1 < readings.size() &&
               NearlyAsCommonHan(readings[i + 1].tally, readings[i].tally)) {
      chosen.other_reading = readings[i + 1].decoded.encoding;
    }
    return chosen;
  }
  if (utf8) {
    return {std::move(*utf8), TextEncoding::kUtf8, false, std::nullopt,
            std::nullopt};
  }
  // Not text in any encoding tried: GB18030 names the byte it stops at.
  return Convert(bytes, TextEncoding::kGb18030);
}

}  // namespace

std::vector<std::string_view> EncodingNames() {
  std::vector<std::string_view> names;
  for (const EncodingInfo& info : kEncodings) names.push_back(info.option_name);
  return names;
}

std::optional<TextEncoding> EncodingNamed(std::string_view name) {
  for (const EncodingInfo& info : kEncodings) {
    if (name == info.option_name) return info.encoding;
  }
  return std::nullopt;
}

const char* OptionName(TextEncoding encoding) {
  return InfoOf(encoding).option_name;
}

const char* DisplayName(TextEncoding encoding) {
  return InfoOf(encoding).display_name;
}

DecodedText DecodeText(std::string_view bytes, TextEncoding encoding) {
  if (encoding != TextEncoding::kAuto) return Convert(bytes, encoding);
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    return Convert(bytes, TextEncoding::kUtf8);
  }
  if (bytes.starts_with("\xFF\xFE")) {
    return Convert(bytes, TextEncoding::kUtf16Le);
  }
  if (bytes.starts_with("\xFE\xFF")) {
    return Convert(bytes, TextEncoding::kUtf16Be);
  }
  return DecodeUnmarked(bytes);
}

}  // namespace lorvane
