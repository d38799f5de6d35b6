#include "core/character_forms.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/failure.h"

namespace lorvane {
namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// Every structurally valid two-byte code (lead 81-FE, trail 40-7E or 80-FE),
// each followed by LF, so that whatever a converter makes of one code, the
// next starts afresh.
std::string AllTwoByteCodes() {
  std::string bytes;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      bytes += static_cast<char>(lead);
      bytes += static_cast<char>(trail);
      bytes += '\n';
    }
  }
  return bytes;
}

// What `converter_name` makes of each code of AllTwoByteCodes(): the one
// character it decodes to, or -1 (invalid, unassigned or more than one).
std::vector<UChar32> DecodeEach(const char* converter_name,
                                const std::string& bytes) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, ConverterCloser> converter(
      ucnv_open(converter_name, &status));
  std::vector<UChar> text(bytes.size());  // never more units than bytes
  int32_t length = 0;
  if (U_SUCCESS(status)) {
    length = ucnv_toUChars(converter.get(), text.data(),
                           static_cast<int32_t>(text.size()), bytes.data(),
                           static_cast<int32_t>(bytes.size()), &status);
  }
  if (U_FAILURE(status)) {
    throw Failure::ReadFailure(
        std::string("cannot decode with the ") + converter_name +
            " converter: " + u_errorName(status),
        std::string("无法用 ICU 的 ") + converter_name + " 转换器解码（" +
            u_errorName(status) + "），请检查 ICU 是否安装完整。");
  }
  std::vector<UChar32> decoded;
  decoded.reserve(bytes.size() / 3);
  UChar32 single = -1;
  int count = 0;
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U16_NEXT(text.data(), i, length, c);
    if (c == u'\n') {
      decoded.push_back(count == 1 ? single : -1);
      single = -1;
      count = 0;
    } else {
      single = c == 0xFFFD || c == 0x1A ? -1 : c;  // a substitute is no answer
      ++count;
    }
  }
  return decoded;
}

bool IsPrivateUse(UChar32 c) { return u_charType(c) == U_PRIVATE_USE_CHAR; }

std::vector<std::pair<char32_t, char32_t>> FindPrivateUsePairs() {
  const std::string bytes = AllTwoByteCodes();
  const std::vector<UChar32> gbk = DecodeEach("GBK", bytes);
  const std::vector<UChar32> gb18030 = DecodeEach("gb18030", bytes);
  std::vector<std::pair<char32_t, char32_t>> pairs;
  for (size_t i = 0; i < gbk.size() && i < gb18030.size(); ++i) {
    if (gbk[i] >= 0 && gb18030[i] >= 0 && IsPrivateUse(gbk[i]) &&
        !IsPrivateUse(gb18030[i])) {
      pairs.emplace_back(static_cast<char32_t>(gbk[i]),
                         static_cast<char32_t>(gb18030[i]));
    }
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

std::vector<std::pair<char32_t, char32_t>> FindCompatibilityIdeographs() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeSet compatibility(
      u"[[:Ideographic:]&[[:Block=CJK_Compatibility_Ideographs:]"
      u"[:Block=CJK_Compatibility_Ideographs_Supplement:]]]",
      status);
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) {
    throw Failure::ReadFailure(
        std::string("cannot read the ideographs' decompositions: ") +
            u_errorName(status),
        std::string("无法读取 ICU 的汉字分解数据（") + u_errorName(status) +
            "），请检查 ICU 是否安装完整。");
  }
  std::vector<std::pair<char32_t, char32_t>> ideographs;
  for (int32_t r = 0; r < compatibility.getRangeCount(); ++r) {
    for (UChar32 c = compatibility.getRangeStart(r);
         c <= compatibility.getRangeEnd(r); ++c) {
      icu::UnicodeString decomposition;
      if (nfd->getDecomposition(c, decomposition) &&
          decomposition.countChar32() == 1 && decomposition.char32At(0) != c) {
        ideographs.emplace_back(
            static_cast<char32_t>(c),
            static_cast<char32_t>(decomposition.char32At(0)));
      }
    }
  }
  return ideographs;
}

}  // namespace

const std::vector<std::pair<char32_t, char32_t>>& PrivateUsePairs() {
  static const std::vector<std::pair<char32_t, char32_t>> pairs =
      FindPrivateUsePairs();
  return pairs;
}

char32_t TwinForm(char32_t c) {
  // Both directions, each sorted by the form looked up.
  static const std::vector<std::pair<char32_t, char32_t>> twins = [] {
    std::vector<std::pair<char32_t, char32_t>> both = PrivateUsePairs();
    for (const auto& [private_use, standard] : PrivateUsePairs()) {
      both.emplace_back(standard, private_use);
    }
    std::sort(both.begin(), both.end());
    return both;
  }();
  auto it = std::lower_bound(twins.begin(), twins.end(),
                             std::pair<char32_t, char32_t>(c, 0));
  return it != twins.end() && it->first == c ? it->second : c;
}

const std::vector<std::pair<char32_t, char32_t>>& CompatibilityIdeographs() {
  static const std::vector<std::pair<char32_t, char32_t>> ideographs =
      FindCompatibilityIdeographs();
  return ideographs;
}

}  // namespace lorvane
