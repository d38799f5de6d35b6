// Every built-in character table against ICU itself, over the whole of its
// domain: all 65,536 code units, every byte, all 23,940 two-byte codes, all
// 1,587,600 four-byte sequences and every code point. The table file's
// decoding is also held against decoding through ICU's converters.
#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/character_forms.h"
#include "core/character_tables/tables.h"
#include "core/cp936.h"
#include "core/icu_converter.h"
#include "core/name_characters.h"
#include "core/utf16.h"
#include "tests/support/equivalent_ideographs.h"
#include "tests/support/icu_cp936.h"

namespace lorvane {
namespace {

namespace tables = character_tables;

// A converter that stops at any byte or unit it cannot convert.
ConverterPtr OpenStopping(const char* name) {
  ConverterPtr converter = OpenConverter(name);
  UErrorCode status = U_ZERO_ERROR;
  // Both directions are set to stop, so a byte or unit with no mapping comes back as a failure
  // instead of a substitution character. The tests below read such a failure as "no entry".
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr,
                      nullptr, nullptr, &status);
  ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr,
                        nullptr, nullptr, &status);
  // One status is shared by both calls. ICU calls do nothing once the status holds a failure, so
  // this single check catches a failure in either call.
  EXPECT_TRUE(U_SUCCESS(status));
  return converter;
}

// The UTF-16 that `converter` decodes `bytes` to in one go, or nullopt when
// it stops at them.
std::optional<std::u16string> Decode(UConverter* converter,
                                     std::string_view bytes) {
  // The converter is reused for every sequence in a loop. Resetting first keeps state left by an
  // earlier stopped or partial conversion out of this one.
  ucnv_resetToUnicode(converter);
  UErrorCode status = U_ZERO_ERROR;
  // At most four bytes are passed in. If an answer did not fit, ICU would set a failure status,
  // and the function would return nullopt.
  UChar units[8];
  const int32_t length =
      ucnv_toUChars(converter, units, 8, bytes.data(),
                    static_cast<int32_t>(bytes.size()), &status);
  // A stop at an unmapped sequence gives a failure status. So does a sequence cut off
  // mid-character, because ucnv_toUChars flushes at the end of its input. Either way the result is
  // nullopt.
  if (U_FAILURE(status)) return std::nullopt;
  return std::u16string(units, units + length);
}

// A table entry for one code page 936 answer: its one unit, or kNoUnit.
char16_t AsTableUnit(const std::optional<std::u16string>& text) {
  // A table entry holds one char16_t. No answer, or an answer of more than one unit such as a
  // surrogate pair, is stored as kNoUnit.
  return text && text->size() == 1 ? (*text)[0] : tables::kNoUnit;
}

// Builds the code point's UTF-16 text so it can be compared with what Decode returns.
std::u16string Utf16(char32_t c) {
  std::u16string text;
  AppendCodePoint(c, text);
  return text;
}

// A unit counts as double-byte only when GBK encodes it, without stopping, into exactly two bytes.
// Units that stop and units written in one byte give false. Both the table lookup and IsDoubleByte
// must match this for all 65,536 units.
TEST(CharacterTablesTest, DoubleByteUnitsAreWhatGbkEncodesInTwoBytes) {
  ConverterPtr gbk = OpenStopping("GBK");
  for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const UChar source = static_cast<UChar>(unit);
    // The reset clears any state left by a stop on the previous unit.
    ucnv_resetFromUnicode(gbk.get());
    UErrorCode status = U_ZERO_ERROR;
    char bytes[8];
    const int32_t length =
        ucnv_fromUChars(gbk.get(), bytes, sizeof bytes, &source, 1, &status);
    const bool expected = U_SUCCESS(status) && length == 2;
    ASSERT_EQ(tables::IsCp936DoubleByte(static_cast<char16_t>(unit)), expected)
        << std::hex << unit;
    ASSERT_EQ(IsDoubleByte(static_cast<char16_t>(unit)), expected)
        << std::hex << unit;
  }
}

TEST(CharacterTablesTest, SingleAndTwoByteCodesDecodeAsGbkDecodesThem) {
  ConverterPtr gbk = OpenStopping("GBK");
  // A lead byte starts a two-byte code, so its single-byte entry must be kNoUnit whatever a lone
  // decode gives. Every other byte must match GBK's one-byte answer.
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const std::string bytes(1, static_cast<char>(byte));
    const char16_t expected =
        tables::IsCp936LeadByte(static_cast<uint8_t>(byte))
            ? tables::kNoUnit
            : AsTableUnit(Decode(gbk.get(), bytes));
    ASSERT_EQ(tables::kCp936SingleByte[byte], expected) << std::hex << byte;
  }
  size_t codes = 0;
  // The grid has 126 lead bytes (0x81..0xFE) times 190 trail bytes (0x40..0xFE, skipping 0x7F),
  // which is 23,940 codes.
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      ++codes;
      const std::string bytes = {static_cast<char>(lead),
                                 static_cast<char>(trail)};
      const size_t index = tables::Cp936TwoByteIndex(
          static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
      // The bound is checked first, so a bad index fails the test instead of reading past the
      // table.
      ASSERT_LT(index, std::size(tables::kCp936TwoByte));
      ASSERT_EQ(tables::kCp936TwoByte[index],
                AsTableUnit(Decode(gbk.get(), bytes)))
          << std::hex << lead << " " << trail;
    }
  }
  // The table must hold exactly as many entries as codes were visited, 23,940.
  EXPECT_EQ(codes, std::size(tables::kCp936TwoByte));
}

// The four-byte ranges are 0x81..0xFE, 0x30..0x39, 0x81..0xFE, 0x30..0x39. That gives
// 126·10·126·10 = 1,587,600 sequences.
TEST(CharacterTablesTest, EveryFourByteSequenceDecodesAsGb18030DecodesIt) {
  ConverterPtr gb18030 = OpenStopping("gb18030");
  uint32_t expected_index = 0;
  for (int b1 = 0x81; b1 <= 0xFE; ++b1) {
    for (int b2 = 0x30; b2 <= 0x39; ++b2) {
      for (int b3 = 0x81; b3 <= 0xFE; ++b3) {
        for (int b4 = 0x30; b4 <= 0x39; ++b4) {
          const std::string bytes = {
              static_cast<char>(b1), static_cast<char>(b2),
              static_cast<char>(b3), static_cast<char>(b4)};
          const uint32_t index = tables::FourByteIndex(
              static_cast<uint8_t>(b1), static_cast<uint8_t>(b2),
              static_cast<uint8_t>(b3), static_cast<uint8_t>(b4));
          // The index must count up from 0 in loop order, with b4 varying fastest. For example, 81
          // 30 81 30 is 0, 81 30 81 31 is 1, and 81 30 82 30 is 10.
          ASSERT_EQ(index, expected_index++);
          const std::optional<std::u16string> text =
              Decode(gb18030.get(), bytes);
          const char32_t c = tables::Gb18030FourByte(index);
          // A sequence ICU stops at must be kNoCodePoint. Any other sequence must give exactly the
          // decoded text, including a supplementary character decoded as a surrogate pair.
          if (!text) {
            ASSERT_EQ(c, tables::kNoCodePoint) << index;
          } else {
            ASSERT_NE(c, tables::kNoCodePoint) << index;
            ASSERT_EQ(Utf16(c), *text) << index;
          }
        }
      }
    }
  }
}

TEST(CharacterTablesTest, HanIdeographsOverEveryCodePoint) {
  // The loop runs one past U+10FFFF, so the first value outside Unicode, which has no properties,
  // must also give false.
  for (UChar32 c = 0; c <= 0x10FFFF + 1; ++c) {
    // Han means any unified ideograph, plus ideographic code points in the two CJK compatibility
    // ideograph blocks. Ideographic characters in other blocks do not count.
    bool expected = u_hasBinaryProperty(c, UCHAR_UNIFIED_IDEOGRAPH);
    if (!expected && u_hasBinaryProperty(c, UCHAR_IDEOGRAPHIC)) {
      const UBlockCode block = ublock_getCode(c);
      expected = block == UBLOCK_CJK_COMPATIBILITY_IDEOGRAPHS ||
                 block == UBLOCK_CJK_COMPATIBILITY_IDEOGRAPHS_SUPPLEMENT;
    }
    ASSERT_EQ(IsHanIdeograph(static_cast<char32_t>(c)), expected)
        << std::hex << c;
  }
}

TEST(CharacterTablesTest, PrintableOverEveryCodePoint) {
  for (UChar32 c = 0; c <= 0x10FFFF + 1; ++c) {
    // u_isprint is the reference at every code point and at the one past the end.
    ASSERT_EQ(tables::InRanges(tables::kPrintable, static_cast<char32_t>(c)),
              static_cast<bool>(u_isprint(c)))
        << std::hex << c;
  }
}

// Every unit but the characters that extraction names itself (spaces, dots,
// brackets, enumeration marks, "-" and ".") takes its class from ICU's
// answers: a variation selector, else a default-ignorable code point, else a
// radical standing for an ideograph, else a Han ideograph, else what code
// page 936 writes in two bytes, a mark by its general category; the rest
// separates.
TEST(CharacterTablesTest, UnitClassesFollowIcu) {
  // These units are skipped because extraction sets their class itself. The list covers ASCII and
  // full-width brackets, commas, the enumeration comma, several space widths and middle-dot forms.
  const std::u16string named =
      u" ()（）、，；-.\u3000\u00A0\u2002\u2003\u2004\u2005\u2006\u2007"
      u"\u2008\u2009\u200A\u202F\u205F\u00B7\u2022\u30FB\u2027\uFF65\u2219"
      u"\u22C5\u2E31";
  ConverterPtr gbk = OpenStopping("GBK");
  for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const auto u = static_cast<char16_t>(unit);
    if (named.find(u) != std::u16string::npos) continue;
    const auto c = static_cast<UChar32>(unit);
    ucnv_resetFromUnicode(gbk.get());
    UErrorCode status = U_ZERO_ERROR;
    char bytes[8];
    const int32_t length =
        ucnv_fromUChars(gbk.get(), bytes, sizeof bytes, &u, 1, &status);
    // For a single unit, Han is a unified ideograph or an ideographic code point in F900..FAFF.
    // Surrogate units are excluded.
    const bool han = !(unit >= 0xD800 && unit <= 0xDFFF) &&
                     (u_hasBinaryProperty(c, UCHAR_UNIFIED_IDEOGRAPH) ||
                      (unit >= 0xF900 && unit <= 0xFAFF &&
                       u_hasBinaryProperty(c, UCHAR_IDEOGRAPHIC)));
    // A unit counts as a mark if its general category is punctuation, symbol, number or space
    // separator. This only matters when GBK writes the unit in two bytes.
    const bool mark = (U_GET_GC_MASK(c) & (U_GC_P_MASK | U_GC_S_MASK |
                                           U_GC_N_MASK | U_GC_ZS_MASK)) != 0;
    // The branches are tried in priority order: a unit that is both default-ignorable and in GBK
    // is ignorable. A unit that fails every test stays a separator. For example, ASCII "A" is
    // written by GBK in one byte, so it stays a separator.
    NameClass expected = NameClass::kSeparator;
    if (u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR)) {
      expected = NameClass::kVariationSelector;
    } else if (u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
      expected = NameClass::kIgnorable;
    } else if (RadicalIdeograph(unit) != 0) {
      expected = NameClass::kRadical;
    } else if (han || IsHanIdeograph(TwinForm(unit))) {
      expected = NameClass::kHan;
    } else if (U_SUCCESS(status) && length == 2) {
      expected = mark ? NameClass::kMark : NameClass::kOther;
    }
    ASSERT_EQ(ClassOfUnit(u), expected) << std::hex << unit;
  }
}

// The radicals are those that EquivalentUnifiedIdeograph.txt pairs with an
// ideograph, each with that ideograph; a Kangxi radical's ideograph is also
// its NFKC form by ICU.
TEST(CharacterTablesTest, RadicalsFollowTheUnicodeData) {
  // Only pairs in 2E80..2FDF are read: the CJK radicals supplement and Kangxi radicals blocks.
  const std::map<char32_t, char32_t> pairs =
      ReadEquivalentIdeographs(LORVANE_EQUIVALENT_IDEOGRAPHS, 0x2E80, 0x2FDF);
  ASSERT_FALSE(pairs.empty());
  // There is one slot per code point, and zero means no ideograph. So every radical absent from
  // the file must map to 0.
  std::vector<char32_t> expected(0x2FE0 - 0x2E80, 0);
  for (const auto& [radical, ideograph] : pairs) {
    expected[radical - 0x2E80] = ideograph;
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
  ASSERT_TRUE(U_SUCCESS(status));
  for (char32_t c = 0x2E80; c < 0x2FE0; ++c) {
    ASSERT_EQ(RadicalIdeograph(c), expected[c - 0x2E80])
        << std::hex << static_cast<uint32_t>(c);
    icu::UnicodeString form;
    // Only Kangxi radicals, from 2F00 up, are checked against NFKC. Where getDecomposition finds
    // no decomposition, the file's answer alone is required.
    if (c >= 0x2F00 && nfkc->getDecomposition(static_cast<UChar32>(c), form)) {
      EXPECT_EQ(RadicalIdeograph(c), static_cast<char32_t>(form.char32At(0)))
          << std::hex << static_cast<uint32_t>(c);
    }
  }
  // These are the three radicals from the PDF-copy input in the findings test, each pinned to its
  // ideograph.
  EXPECT_EQ(RadicalIdeograph(U'\u2EE9'), U'黄');
  EXPECT_EQ(RadicalIdeograph(U'\u2FBC'), U'高');
  EXPECT_EQ(RadicalIdeograph(U'\u2F45'), U'方');
}

// The pairs are every two-byte code that "GBK" decodes to a private-use
// character and "gb18030" to one that is not.
TEST(CharacterTablesTest, PrivateUseTwinsAreTheConvertersOwn) {
  // A code is compared only if GBK decodes it to one unit and gb18030 to one code point. It
  // becomes a pair when GBK's unit is private-use and gb18030's character is not.
  ConverterPtr gbk = OpenStopping("GBK");
  ConverterPtr gb18030 = OpenStopping("gb18030");
  std::vector<std::pair<char32_t, char32_t>> expected;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const std::string bytes = {static_cast<char>(lead),
                                 static_cast<char>(trail)};
      const std::optional<std::u16string> cp936 = Decode(gbk.get(), bytes);
      const std::optional<std::u16string> standard =
          Decode(gb18030.get(), bytes);
      if (!cp936 || !standard || cp936->size() != 1) continue;
      const icu::UnicodeString text(standard->data(),
                                    static_cast<int32_t>(standard->size()));
      if (text.countChar32() != 1) continue;
      if (u_charType((*cp936)[0]) == U_PRIVATE_USE_CHAR &&
          u_charType(text.char32At(0)) != U_PRIVATE_USE_CHAR) {
        expected.emplace_back((*cp936)[0],
                              static_cast<char32_t>(text.char32At(0)));
      }
    }
  }
  // The scan runs in byte-code order, so the pairs are sorted by private-use unit. PrivateUsePairs
  // must return them in that sorted order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(PrivateUsePairs(), expected);
  // TwinForm must map in both directions, so each pair is its own inverse.
  for (const auto& [private_use, standard] : expected) {
    EXPECT_EQ(TwinForm(private_use), standard);
    EXPECT_EQ(TwinForm(standard), private_use);
  }
}

TEST(CharacterTablesTest, CompatibilityIdeographsAreTheirNfdSingletons) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  ASSERT_TRUE(U_SUCCESS(status));
  std::vector<std::pair<char32_t, char32_t>> expected;
  // A compatibility ideograph is collected when it is ideographic, lies in one of the two
  // compatibility blocks, and has an NFD of one other code point. They are collected in increasing
  // code point order, which CompatibilityIdeographs must match.
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    const UBlockCode block = ublock_getCode(c);
    if (block != UBLOCK_CJK_COMPATIBILITY_IDEOGRAPHS &&
        block != UBLOCK_CJK_COMPATIBILITY_IDEOGRAPHS_SUPPLEMENT) {
      continue;
    }
    icu::UnicodeString decomposition;
    if (u_hasBinaryProperty(c, UCHAR_IDEOGRAPHIC) &&
        nfd->getDecomposition(c, decomposition) &&
        decomposition.countChar32() == 1 && decomposition.char32At(0) != c) {
      expected.emplace_back(static_cast<char32_t>(c),
                            static_cast<char32_t>(decomposition.char32At(0)));
    }
  }
  EXPECT_EQ(CompatibilityIdeographs(), expected);
}

// Random bytes, mostly those whose meaning depends on what follows (lead
// bytes, digits, bytes that cannot trail, CR), read by the built-in tables
// and through ICU's converters, must give the same text and the same
// undecodable offsets.
TEST(CharacterTablesTest, TableTextDecodesAsThroughIcu) {
  // These bytes sit at boundaries: the lead-byte ends 81 and FE, digits 30..39 that build
  // four-byte codes, trail ends 40 and 7E, the non-trailing 7F, 80 and FF, and CR, LF and tab.
  const std::string telling =
      "\x81\x82\x84\x90\x95\x98\xA1\xB6\xE3\xFE\xFF\x80\x7F\x30\x31\x35\x39"
      "\x40\x41\x7E\x20\r\n\t";
  // A fixed seed makes every run test the same 100,000 inputs, so a failure can be reproduced from
  // the printed bytes.
  std::mt19937 random(936);
  std::uniform_int_distribution<int> length_of(1, 12);
  std::uniform_int_distribution<int> any_byte(0, 255);
  std::uniform_int_distribution<size_t> telling_byte(0, telling.size() - 1);
  for (int round = 0; round < 100000; ++round) {
    std::string bytes;
    for (int n = length_of(random); n > 0; --n) {
      // About one byte in four is any byte. The rest come from the telling list, so combinations
      // such as a lead byte followed by a digit appear often.
      bytes += random() % 4 == 0 ? static_cast<char>(any_byte(random))
                                 : telling[telling_byte(random)];
    }
    const TableText decoded = DecodeTableText(bytes);
    const TableText expected = DecodeTableTextWithIcu(bytes);
    ASSERT_EQ(decoded.text, expected.text) << testing::PrintToString(bytes);
    // The offsets of undecodable bytes must match as well as the text.
    ASSERT_EQ(decoded.invalid, expected.invalid)
        << testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace lorvane
