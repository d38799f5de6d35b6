// Asks ICU for the character facts that the ordering needs and writes them
// as the C++ tables of tables.inc (described in tables.h), so that the core
// itself runs without ICU.
//
//   generator FILE          writes the tables to FILE
//   generator --check FILE  exits 1 when FILE is not what it would write
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/character_tables/table_layout.h"
#include "core/icu_converter.h"

namespace lorvane::character_tables {
namespace {

// The one code point that `converter` decodes `bytes` to, or nullopt when it
// decodes them to anything else or stops at them.
std::optional<char32_t> DecodeOne(UConverter* converter, const char* bytes,
                                  int32_t length) {
  UErrorCode status = U_ZERO_ERROR;
  ucnv_resetToUnicode(converter);
  UChar units[8];
  const int32_t count =
      ucnv_toUChars(converter, units, 8, bytes, length, &status);
  if (U_FAILURE(status) || count == 0) return std::nullopt;
  const icu::UnicodeString text(units, count);
  if (text.countChar32() != 1) return std::nullopt;
  return static_cast<char32_t>(text.char32At(0));
}

ConverterPtr OpenStopping(const char* name) {
  ConverterPtr converter = OpenConverter(name);
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr,
                      nullptr, nullptr, &status);
  ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr,
                        nullptr, nullptr, &status);
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("cannot set up ICU's ") + name +
                             " converter: " + u_errorName(status));
  }
  return converter;
}

// A code page 936 answer as one UTF-16 unit, which the tables rely on.
char16_t AsUnit(std::optional<char32_t> c, const std::string& what) {
  if (!c) return kNoUnit;
  if (*c >= 0x10000 || *c == kNoUnit) {
    throw std::runtime_error("code page 936 decodes " + what +
                             " to more than one unit");
  }
  return static_cast<char16_t>(*c);
}

std::string Hex(uint64_t value, int digits) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "0x%0*llX", digits,
                static_cast<unsigned long long>(value));
  return buffer;
}

// Writes `items`, already spelt, as the body of an array: as many to a
// line as fit in 80 columns.
void WriteItems(std::ostream& out, const std::vector<std::string>& items) {
  std::string line = "   ";
  for (const std::string& item : items) {
    if (line.size() + 1 + item.size() + 1 > 80) {
      out << line << "\n";
      line = "   ";
    }
    line += " " + item + ",";
  }
  if (line.size() > 3) out << line << "\n";
}

std::vector<CodeRange> RangesOf(bool (*test)(UChar32)) {
  std::vector<CodeRange> ranges;
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    if (!test(c)) continue;
    if (!ranges.empty() && ranges.back().last + 1 == static_cast<char32_t>(c)) {
      ranges.back().last = static_cast<char32_t>(c);
    } else {
      ranges.push_back({static_cast<char32_t>(c), static_cast<char32_t>(c)});
    }
  }
  return ranges;
}

void WriteRanges(std::ostream& out, const char* name,
                 const std::vector<CodeRange>& ranges) {
  std::vector<std::string> items;
  items.reserve(ranges.size());
  for (const CodeRange& range : ranges) {
    items.push_back("{" + Hex(range.first, 4) + ", " + Hex(range.last, 4) +
                    "}");
  }
  out << "\ninline constexpr CodeRange " << name << "[] = {\n";
  WriteItems(out, items);
  out << "};\n";
}

void WritePairs(std::ostream& out, const char* name,
                const std::vector<CodePair>& pairs) {
  std::vector<std::string> items;
  items.reserve(pairs.size());
  for (const CodePair& pair : pairs) {
    items.push_back("{" + Hex(pair.from, 4) + ", " + Hex(pair.to, 4) + "}");
  }
  out << "\ninline constexpr CodePair " << name << "[] = {\n";
  WriteItems(out, items);
  out << "};\n";
}

void WriteCp936(std::ostream& out) {
  ConverterPtr gbk = OpenStopping("GBK");

  std::vector<std::string> words;
  for (int word = 0; word < 1024; ++word) {
    uint64_t bits = 0;
    for (int bit = 0; bit < 64; ++bit) {
      const UChar unit = static_cast<UChar>(word * 64 + bit);
      ucnv_resetFromUnicode(gbk.get());
      UErrorCode status = U_ZERO_ERROR;
      char bytes[8];
      const int32_t length =
          ucnv_fromUChars(gbk.get(), bytes, sizeof bytes, &unit, 1, &status);
      if (U_SUCCESS(status) && length == 2) bits |= uint64_t{1} << bit;
    }
    words.push_back(Hex(bits, 16));
  }
  out << "\ninline constexpr uint64_t kCp936DoubleByte[1024] = {\n";
  WriteItems(out, words);
  out << "};\n";

  std::vector<std::string> singles;
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const char bytes[1] = {static_cast<char>(byte)};
    const char16_t unit =
        IsCp936LeadByte(static_cast<uint8_t>(byte))
            ? kNoUnit
            : AsUnit(DecodeOne(gbk.get(), bytes, 1), "byte " + Hex(byte, 2));
    singles.push_back(Hex(unit, 4));
  }
  out << "\ninline constexpr char16_t kCp936SingleByte[256] = {\n";
  WriteItems(out, singles);
  out << "};\n";

  out << "\ninline constexpr char16_t kCp936TwoByte[126 * 190] = {\n";
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    std::vector<std::string> units;
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      units.push_back(Hex(AsUnit(DecodeOne(gbk.get(), bytes, 2),
                                 "code " + Hex(lead * 256 + trail, 4)),
                          4));
    }
    out << "    // " << Hex(lead, 2) << " 40 to FE\n";
    WriteItems(out, units);
  }
  out << "};\n";
}

void WriteGb18030(std::ostream& out) {
  ConverterPtr gb18030 = OpenStopping("gb18030");
  std::vector<FourByteRun> runs;
  // In the order of their numbers, so that runs follow each other.
  for (int b1 = 0x81; b1 <= 0xFE; ++b1) {
    for (int b2 = 0x30; b2 <= 0x39; ++b2) {
      for (int b3 = 0x81; b3 <= 0xFE; ++b3) {
        for (int b4 = 0x30; b4 <= 0x39; ++b4) {
          const char bytes[4] = {static_cast<char>(b1), static_cast<char>(b2),
                                 static_cast<char>(b3), static_cast<char>(b4)};
          const std::optional<char32_t> c = DecodeOne(gb18030.get(), bytes, 4);
          if (!c) continue;
          const uint32_t index =
              FourByteIndex(static_cast<uint8_t>(b1), static_cast<uint8_t>(b2),
                            static_cast<uint8_t>(b3), static_cast<uint8_t>(b4));
          if (!runs.empty() &&
              runs.back().first_index + runs.back().count == index &&
              runs.back().first + runs.back().count == *c) {
            ++runs.back().count;
          } else {
            runs.push_back({index, *c, 1});
          }
        }
      }
    }
  }
  std::vector<std::string> items;
  items.reserve(runs.size());
  for (const FourByteRun& run : runs) {
    items.push_back("{" + std::to_string(run.first_index) + ", " +
                    Hex(run.first, 4) + ", " + std::to_string(run.count) + "}");
  }
  out << "\ninline constexpr FourByteRun kGb18030FourByte[] = {\n";
  WriteItems(out, items);
  out << "};\n";
}

bool IsHan(UChar32 c) {
  if (u_hasBinaryProperty(c, UCHAR_UNIFIED_IDEOGRAPH)) return true;
  if (!u_hasBinaryProperty(c, UCHAR_IDEOGRAPHIC)) return false;
  const UBlockCode block = ublock_getCode(c);
  return block == UBLOCK_CJK_COMPATIBILITY_IDEOGRAPHS ||
         block == UBLOCK_CJK_COMPATIBILITY_IDEOGRAPHS_SUPPLEMENT;
}

bool IsPrintable(UChar32 c) { return u_isprint(c); }

std::vector<CodePair> PrivateUseTwins() {
  ConverterPtr gbk = OpenStopping("GBK");
  ConverterPtr gb18030 = OpenStopping("gb18030");
  std::vector<CodePair> pairs;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      const std::optional<char32_t> private_use =
          DecodeOne(gbk.get(), bytes, 2);
      const std::optional<char32_t> standard =
          DecodeOne(gb18030.get(), bytes, 2);
      if (private_use && standard &&
          u_charType(static_cast<UChar32>(*private_use)) ==
              U_PRIVATE_USE_CHAR &&
          u_charType(static_cast<UChar32>(*standard)) != U_PRIVATE_USE_CHAR) {
        pairs.push_back({*private_use, *standard});
      }
    }
  }
  std::sort(
      pairs.begin(), pairs.end(),
      [](const CodePair& a, const CodePair& b) { return a.from < b.from; });
  return pairs;
}

std::vector<CodePair> CompatibilityIdeographs() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeSet compatibility(
      u"[[:Ideographic:]&[[:Block=CJK_Compatibility_Ideographs:]"
      u"[:Block=CJK_Compatibility_Ideographs_Supplement:]]]",
      status);
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) {
    throw std::runtime_error(
        std::string("cannot read the ideographs' decompositions: ") +
        u_errorName(status));
  }
  std::vector<CodePair> pairs;
  for (int32_t r = 0; r < compatibility.getRangeCount(); ++r) {
    for (UChar32 c = compatibility.getRangeStart(r);
         c <= compatibility.getRangeEnd(r); ++c) {
      icu::UnicodeString decomposition;
      if (nfd->getDecomposition(c, decomposition) &&
          decomposition.countChar32() == 1 && decomposition.char32At(0) != c) {
        pairs.push_back({static_cast<char32_t>(c),
                         static_cast<char32_t>(decomposition.char32At(0))});
      }
    }
  }
  return pairs;
}

std::string Tables() {
  std::ostringstream out;
  out << "// Made by core/character_tables/generator.cc from ICU's answers; do "
         "not\n"
         "// edit. The regenerate-unicode-tables build target rewrites it; "
         "tables.h\n"
         "// says what each table holds.\n\n"
         "namespace lorvane::character_tables {\n";
  WriteCp936(out);
  WriteGb18030(out);
  WriteRanges(out, "kHanIdeographs", RangesOf(IsHan));
  WriteRanges(out, "kPrintable", RangesOf(IsPrintable));
  WritePairs(out, "kPrivateUseTwins", PrivateUseTwins());
  WritePairs(out, "kCompatibilityIdeographs", CompatibilityIdeographs());
  out << "\n}  // namespace lorvane::character_tables\n";
  return out.str();
}

int Run(const std::vector<std::string_view>& args) {
  const bool check = args.size() == 2 && args[0] == "--check";
  if (args.size() != 1 && !check) {
    std::cerr << "usage: generator FILE | generator --check FILE\n";
    return 2;
  }
  const std::string path(args.back());
  const std::string tables = Tables();
  if (check) {
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)),
                           std::istreambuf_iterator<char>());
    if (file == tables) return 0;
    const auto [at, ignored] =
        std::mismatch(file.begin(), file.end(), tables.begin(), tables.end());
    const long line = std::count(file.begin(), at, '\n') + 1;
    std::cerr << path << " is not what ICU answers now (first difference on "
              << "line " << line << "); rewrite it with the "
              << "regenerate-unicode-tables build target\n";
    return 1;
  }
  std::ofstream out(path, std::ios::binary);
  out << tables;
  out.close();
  if (!out) {
    std::cerr << "cannot write " << path << "\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace lorvane::character_tables

int main(int argc, char** argv) {
  try {
    return lorvane::character_tables::Run({argv + 1, argv + argc});
  } catch (const std::exception& failure) {
    std::cerr << "generator: " << failure.what() << "\n";
    return 1;
  }
}
