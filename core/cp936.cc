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

ConverterPtr Open(const char* name, const char* what) {
  UErrorCode status = U_ZERO_ERROR;
  ConverterPtr converter(ucnv_open(name, &status));
  if (U_FAILURE(status)) {
    throw Failure::ReadFailure(std::string("cannot open the ") + what +
                                   " converter: " + u_errorName(status),
                               std::string("无法打开 ICU 的 ") + name +
                                   " 转换器（" + u_errorName(status) +
                                   "），请检查 ICU 是否安装完整。");
  }
  return converter;
}

ConverterPtr OpenGbk() { return Open("GBK", "code page 936"); }

// Appends the decoding of `bytes` by `converter`, an invalid sequence
// becoming U+FFFD.
void AppendDecoded(UConverter* converter, std::string_view bytes,
                   std::u16string& text) {
  if (bytes.empty()) return;
  ucnv_resetToUnicode(converter);
  const size_t start = text.size();
  text.resize(start + bytes.size());  // never more units than bytes
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = ucnv_toUChars(
      converter, text.data() + start, static_cast<int32_t>(bytes.size()),
      bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) {
    throw Failure::ReadFailure(
        std::string("decoding the table failed: ") + u_errorName(status),
        std::string("无法解码排序数据库文件（") + u_errorName(status) + "）。");
  }
  text.resize(start + static_cast<size_t>(length));
}

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool IsDigitByte(unsigned char byte) { return byte >= 0x30 && byte <= 0x39; }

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

TableText DecodeTableText(std::string_view bytes) {
  if (bytes.size() > INT32_MAX / 2) {
    throw Failure::ReadFailure(
        "the text is too large to decode (" + std::to_string(bytes.size()) +
            " bytes)",
        "文件太大（" + std::to_string(bytes.size()) + " 字节），无法解码。");
  }
  TableText result;
  if (bytes.empty()) return result;
  ConverterPtr gbk = OpenGbk();
  ConverterPtr gb18030;  // opened at the first four-byte sequence
  std::u16string& text = result.text;
  text.reserve(bytes.size());

  // Runs of code page 936 text are decoded in one call each; a four-byte
  // sequence (its second byte is a digit, which no two-byte code has) ends
  // a run and is decoded alone.
  auto decode_run = [&](size_t begin, size_t end) {
    const size_t start = text.size();
    AppendDecoded(gbk.get(), bytes.substr(begin, end - begin), text);
    for (size_t i = start; i < text.size(); ++i) {
      if (text[i] == u'\uFFFD') result.invalid.push_back(i);
    }
  };
  auto mark_invalid = [&] {
    result.invalid.push_back(text.size());
    text.push_back(u'\uFFFD');
  };
  size_t run = 0;
  size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = [&](size_t k) {
      return static_cast<unsigned char>(bytes[k]);
    };
    if (!IsLeadByte(byte(i))) {
      ++i;
      continue;
    }
    if (i + 1 >= bytes.size() || !IsDigitByte(byte(i + 1))) {
      i += 2;  // a two-byte code, valid or not, belongs to the run
      continue;
    }
    decode_run(run, i);
    if (i + 3 < bytes.size() && IsLeadByte(byte(i + 2)) &&
        IsDigitByte(byte(i + 3))) {
      if (!gb18030) gb18030 = Open("gb18030", "GB18030");
      UErrorCode status = U_ZERO_ERROR;
      ucnv_resetToUnicode(gb18030.get());
      ucnv_setToUCallBack(gb18030.get(), UCNV_TO_U_CALLBACK_STOP, nullptr,
                          nullptr, nullptr, &status);
      UChar units[4];
      int32_t length =
          ucnv_toUChars(gb18030.get(), units, 4, bytes.data() + i, 4, &status);
      if (U_SUCCESS(status) && length > 0) {
        text.append(units, units + length);
      } else {
        mark_invalid();
      }
      i += 4;
    } else {
      // A lead byte before a digit that starts no four-byte sequence: only
      // the lead byte is lost, so the bytes after it (a CR above all) keep
      // their meaning.
      mark_invalid();
      i += 1;
    }
    run = i;
  }
  decode_run(run, bytes.size());
  return result;
}

}  // namespace lorvane
