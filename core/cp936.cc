#include "core/cp936.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "core/failure.h"

namespace lorvane {
namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr OpenGbk() {
  UErrorCode status = U_ZERO_ERROR;
  ConverterPtr converter(ucnv_open("GBK", &status));
  if (U_FAILURE(status)) {
    throw Failure::ReadFailure(
        std::string("cannot open the code page 936 converter: ") +
            u_errorName(status),
        std::string("无法打开代码页 936 的转换器（") + u_errorName(status) +
            "），请检查 ICU 是否安装完整。");
  }
  return converter;
}

// Number of bytes code page 936 needs for `unit`, 0 when it has no mapping.
int EncodedLength(UConverter* converter, char16_t unit) {
  ucnv_resetFromUnicode(converter);
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr,
                        nullptr, &status);
  char bytes[8];
  const UChar source[1] = {unit};
  int32_t length =
      ucnv_fromUChars(converter, bytes, sizeof bytes, source, 1, &status);
  return U_FAILURE(status) ? 0 : length;
}

}  // namespace

namespace cp936_internal {

// Names are mostly made of a few thousand characters, so each unit is
// converted when first met rather than all 65,536 up front.
std::array<uint8_t, 65536> unit_classes{};

bool ClassifyUnit(char16_t unit) {
  static ConverterPtr converter = OpenGbk();
  const bool double_byte = EncodedLength(converter.get(), unit) == 2;
  unit_classes[unit] = double_byte ? 2 : 1;
  return double_byte;
}

}  // namespace cp936_internal

std::u16string DecodeCp936(std::string_view bytes) {
  if (bytes.empty()) return {};
  if (bytes.size() > INT32_MAX / 2) {
    throw Failure::ReadFailure(
        "the text is too large to decode (" + std::to_string(bytes.size()) +
            " bytes)",
        "文件太大（" + std::to_string(bytes.size()) + " 字节），无法解码。");
  }
  ConverterPtr converter = OpenGbk();
  // ICU's default callback substitutes U+FFFD for an invalid sequence.
  UErrorCode status = U_ZERO_ERROR;
  // A double-byte character is one unit, a single byte one unit.
  std::u16string text(bytes.size(), u'\0');
  int32_t length = ucnv_toUChars(
      converter.get(), text.data(), static_cast<int32_t>(text.size()),
      bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) {
    throw Failure::ReadFailure(
        std::string("code page 936 decoding failed: ") + u_errorName(status),
        std::string("无法按代码页 936 解码（") + u_errorName(status) + "）。");
  }
  text.resize(static_cast<size_t>(length));
  return text;
}

}  // namespace lorvane
