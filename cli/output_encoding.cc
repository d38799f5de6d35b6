#include "cli/output_encoding.h"

#include <unicode/ucnv.h>

#include "core/icu_converter.h"
#include "core/utf.h"

namespace lorvane {
namespace {

std::optional<std::string> Convert(std::u16string_view text,
                                   const char* converter_name) {
  ConverterPtr converter = OpenConverter(converter_name);
  UErrorCode status = U_ZERO_ERROR;
  // A substitute would print something the user never wrote.
  ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr,
                        nullptr, nullptr, &status);
  if (U_FAILURE(status)) return std::nullopt;
  // GB18030 takes at most four bytes for a character of one or two units.
  std::string bytes(text.size() * 4, '\0');
  char* target = bytes.data();
  const UChar* source = reinterpret_cast<const UChar*>(text.data());
  ucnv_fromUnicode(converter.get(), &target, bytes.data() + bytes.size(),
                   &source, source + text.size(), nullptr, /*flush=*/true,
                   &status);
  if (U_FAILURE(status)) return std::nullopt;
  bytes.resize(static_cast<size_t>(target - bytes.data()));
  return bytes;
}

const char* ConverterName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf16Le:
      return "UTF-16LE";
    case TextEncoding::kUtf16Be:
      return "UTF-16BE";
    case TextEncoding::kGb18030:
      return "GB18030";
    case TextEncoding::kGbk:
      // Windows code page 936, as the input decoder reads it.
      return "GBK";
    case TextEncoding::kBig5:
      return "Big5-HKSCS";
    case TextEncoding::kAuto:
    case TextEncoding::kUtf8:
      break;
  }
  return "UTF-8";
}

}  // namespace

OutputForm FormOf(OutputEncoding encoding) {
  switch (encoding) {
    case OutputEncoding::kGb18030:
      return {TextEncoding::kGb18030, false};
    case OutputEncoding::kUtf16Le:
      return {TextEncoding::kUtf16Le, true};
    case OutputEncoding::kUtf8:
      break;
  }
  return {TextEncoding::kUtf8, false};
}

std::optional<std::string> EncodeOutput(std::u16string_view text,
                                        OutputForm form) {
  if (form.encoding == TextEncoding::kUtf8 ||
      form.encoding == TextEncoding::kAuto) {
    // The common case, without ICU. No unpaired surrogate reaches here:
    // every input decoder refuses them.
    std::string bytes = Utf16ToUtf8(text);
    if (form.byte_order_mark) bytes.insert(0, "\xEF\xBB\xBF");
    return bytes;
  }
  // The mark is U+FEFF written in the encoding itself: FF FE, FE FF, or
  // 84 31 95 33 in GB18030.
  std::u16string marked;
  if (form.byte_order_mark) {
    marked.reserve(text.size() + 1);
    marked += u'\uFEFF';
    marked += text;
    text = marked;
  }
  return Convert(text, ConverterName(form.encoding));
}

}  // namespace lorvane
