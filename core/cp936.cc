#include "core/cp936.h"

#include <climits>
#include <string>

#include "core/character_tables/tables.h"
#include "core/failure.h"
#include "core/utf16.h"

namespace lorvane {

namespace tables = character_tables;

constinit const std::array<uint64_t, 1024> kCp936DoubleByteUnits =
    std::to_array(tables::kCp936DoubleByte);

namespace {

bool IsDigitByte(uint8_t byte) { return byte >= 0x30 && byte <= 0x39; }

}  // namespace

TableText DecodeTableText(std::string_view bytes) {
  if (bytes.size() > INT32_MAX / 2) {
    throw Failure::ReadFailure(
        "the text is too large to decode (" + std::to_string(bytes.size()) +
            " bytes)",
        "文件太大（" + std::to_string(bytes.size()) + " 字节），无法解码。");
  }
  TableText result;
  std::u16string& text = result.text;
  // Never more units than bytes: written in place, then cut to length.
  text.resize(bytes.size());
  char16_t* const begin = text.data();
  char16_t* out = begin;
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(bytes[k]); };
  const auto mark_invalid = [&] {
    result.invalid.push_back(static_cast<size_t>(out - begin));
    *out++ = u'\uFFFD';
  };
  // A code page 936 answer, one unit.
  const auto put_unit = [&](char16_t unit) {
    if (unit == tables::kNoUnit) {
      mark_invalid();
    } else {
      *out++ = unit;
    }
  };
  const size_t size = bytes.size();
  size_t i = 0;
  while (i < size) {
    const uint8_t first = byte(i);
    if (!tables::IsCp936LeadByte(first)) {
      put_unit(tables::kCp936SingleByte[first]);
      i += 1;
    } else if (i + 1 < size && tables::IsCp936TrailByte(byte(i + 1))) {
      put_unit(
          tables::kCp936TwoByte[tables::Cp936TwoByteIndex(first, byte(i + 1))]);
      i += 2;
    } else if (i + 3 < size && IsDigitByte(byte(i + 1)) &&
               tables::IsCp936LeadByte(byte(i + 2)) &&
               IsDigitByte(byte(i + 3))) {
      const char32_t c = tables::Gb18030FourByte(
          tables::FourByteIndex(first, byte(i + 1), byte(i + 2), byte(i + 3)));
      if (c == tables::kNoCodePoint) {
        mark_invalid();
      } else if (c < 0x10000) {
        *out++ = static_cast<char16_t>(c);
      } else {
        *out++ = HighSurrogateOf(c);
        *out++ = LowSurrogateOf(c);
      }
      i += 4;
    } else {
      // A lead byte at the end or before a byte that cannot follow it: only
      // the lead byte is lost, so the byte after it (a CR above all) keeps
      // its meaning, as in ICU's code page 936.
      mark_invalid();
      i += 1;
    }
  }
  text.resize(static_cast<size_t>(out - begin));
  return result;
}

}  // namespace lorvane
