#include "core/text_decoding.h"

#include <unicode/ucnv.h>

#include "core/failure.h"
#include "core/gb18030_2022.h"
#include "core/icu_converter.h"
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
};

const EncodingInfo& InfoOf(TextEncoding encoding) {
  for (const EncodingInfo& info : kEncodings) {
    if (info.encoding == encoding) return info;
  }
  return kEncodings[0];
}

DecodedText Convert(std::string_view bytes, TextEncoding encoding) {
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
                 bytes.data() + bytes.size(), nullptr, /*flush=*/true, &status);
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
  // Well-formed UTF-8 is read once: the test is the decoding.
  if (std::optional<std::u16string> text = Utf8ToUtf16(bytes)) {
    return {std::move(*text), TextEncoding::kUtf8, false, std::nullopt};
  }
  return Convert(bytes, TextEncoding::kGb18030);
}

}  // namespace lorvane
