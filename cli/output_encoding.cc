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

}  // namespace

std::optional<std::string> EncodeOutput(std::u16string_view text,
                                        OutputEncoding encoding) {
  switch (encoding) {
    case OutputEncoding::kGb18030:
      return Convert(text, "GB18030");
    case OutputEncoding::kUtf16Le: {
      std::optional<std::string> bytes = Convert(text, "UTF-16LE");
      if (bytes) bytes->insert(0, "\xFF\xFE");
      return bytes;
    }
    case OutputEncoding::kUtf8:
      break;
  }
  return Utf16ToUtf8(text);
}

}  // namespace lorvane
