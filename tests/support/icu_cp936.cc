/*
 * Decodes code page 936 through ICU so tests can compare the result with the core's own decoding.
 * DecodeCp936 hands all the bytes to the GBK converter in one call. DecodeTableTextWithIcu scans
 * for a lead byte followed by a digit: everything before it forms a run decoded by GBK, then four
 * bytes of lead, digit, lead, digit go to gb18030, and any other lead-digit pair becomes one
 * U+FFFD. Each U+FFFD position, substituted or marked, goes into `invalid`.
 */
#include "tests/support/icu_cp936.h"

#include <unicode/ucnv.h>

#include <stdexcept>
#include <string>

#include "core/icu_converter.h"

namespace lorvane {
namespace {

// Appends the decoding of `bytes` by `converter`, an invalid sequence
// becoming U+FFFD.
void AppendDecoded(UConverter* converter, std::string_view bytes,
                   std::u16string& text) {
  if (bytes.empty()) return;
  ucnv_resetToUnicode(converter);
  const size_t start = text.size();
  text.resize(start + bytes.size());  // never more units than bytes
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = ucnv_toUChars(
      converter, text.data() + start, static_cast<int32_t>(bytes.size()),
      bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("ICU cannot decode: ") +
                             u_errorName(status));
  }
  // Shrinks to the units ICU wrote, undoing the worst-case size set before the call.
  text.resize(start + static_cast<size_t>(length));
}

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool IsDigitByte(unsigned char byte) { return byte >= 0x30 && byte <= 0x39; }

}  // namespace

std::u16string DecodeCp936(std::string_view bytes) {
  std::u16string text;
  AppendDecoded(OpenConverter("GBK").get(), bytes, text);
  return text;
}

TableText DecodeTableTextWithIcu(std::string_view bytes) {
  TableText result;
  ConverterPtr gbk = OpenConverter("GBK");
  ConverterPtr gb18030 = OpenConverter("gb18030");
  UErrorCode status = U_ZERO_ERROR;
  // With the stop callback a four-byte sequence gb18030 cannot map makes the call fail, so it is
  // marked by mark_invalid rather than replaced by ICU's substitute.
  ucnv_setToUCallBack(gb18030.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr,
                      nullptr, &status);
  std::u16string& text = result.text;
  const auto byte = [&](size_t k) {
    return static_cast<unsigned char>(bytes[k]);
  };
  // Runs of code page 936 text are decoded in one call each; a lead byte
  // before a digit, which no two-byte code has, ends a run.
  auto decode_run = [&](size_t begin, size_t end) {
    const size_t start = text.size();
    AppendDecoded(gbk.get(), bytes.substr(begin, end - begin), text);
    // Every U+FFFD the GBK call produced is recorded by its index in `text`, so `invalid` covers
    // substitutions as well as marked bytes.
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
    if (!IsLeadByte(byte(i))) {
      ++i;
      continue;
    }
    if (i + 1 >= bytes.size() || !IsDigitByte(byte(i + 1))) {
      i += 2;  // a two-byte code, valid or not, belongs to the run
      continue;
    }
    decode_run(run, i);
    // Only lead, digit, lead, digit is tried as four bytes; with 81 30 followed by 20 there is no
    // second lead, so just the 81 is marked, and the 30 joins the next run as a plain byte.
    if (i + 3 < bytes.size() && IsLeadByte(byte(i + 2)) &&
        IsDigitByte(byte(i + 3))) {
      ucnv_resetToUnicode(gb18030.get());
      status = U_ZERO_ERROR;
      UChar units[4];
      const int32_t length =
          ucnv_toUChars(gb18030.get(), units, 4, bytes.data() + i, 4, &status);
      if (U_SUCCESS(status) && length > 0) {
        text.append(units, units + length);
      } else {
        mark_invalid();
      }
      i += 4;
    } else {
      mark_invalid();
      i += 1;
    }
    run = i;
  }
  decode_run(run, bytes.size());
  return result;
}

}  // namespace lorvane
