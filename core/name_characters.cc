#include "core/name_characters.h"

#include <span>

#include "core/character_tables/tables.h"
#include "core/gb18030_2022.h"

namespace lorvane {
namespace {

namespace tables = character_tables;

// Written as U+0020 inside a name.
constexpr char16_t kSpaces[] = {
    u' ',
    u'\u3000',  // ideographic space
    u'\u00A0',  // no-break space
    u'\u2002',  // en space
    u'\u2003',  // em space
    u'\u2004',  // three-per-em space
    u'\u2005',  // four-per-em space
    u'\u2006',  // six-per-em space
    u'\u2007',  // figure space
    u'\u2008',  // punctuation space
    u'\u2009',  // thin space
    u'\u200A',  // hair space
    u'\u202F',  // narrow no-break space
    u'\u205F',  // medium mathematical space
};

// Written as kNameDot inside a name.
constexpr char16_t kDots[] = {
    u'\u00B7',  // middle dot, the name dot itself
    u'\u2022',  // bullet
    u'\u30FB',  // katakana middle dot
    u'\u2027',  // hyphenation point
    u'\uFF65',  // halfwidth katakana middle dot
    u'\u2219',  // bullet operator
    u'\u22C5',  // dot operator
    u'\u2E31',  // word separator middle dot
};

constexpr void SetClass(std::array<uint64_t, 4096>& words, char32_t unit,
                        NameClass name_class) {
  const uint32_t shift = (unit & 15) * 4;
  uint64_t& word = words[unit >> 4];
  word = (word & ~(uint64_t{15} << shift)) | static_cast<uint64_t>(name_class)
                                                 << shift;
}

constexpr NameClass ClassIn(const std::array<uint64_t, 4096>& words,
                            char32_t unit) {
  return static_cast<NameClass>((words[unit >> 4] >> ((unit & 15) * 4)) & 15);
}

constexpr void SetRanges(std::array<uint64_t, 4096>& words,
                         std::span<const tables::CodeRange> ranges,
                         NameClass name_class) {
  for (const tables::CodeRange& range : ranges) {
    for (char32_t c = range.first; c <= range.last && c <= 0xFFFF; ++c) {
      SetClass(words, c, name_class);
    }
  }
}

// Every unit separates unless code page 936 writes it in two bytes (a mark
// or another kept character by its category) or it is a Han ideograph; the
// finer classes go after, each over what came before. A surrogate is none
// of these, so it separates.
constexpr std::array<uint64_t, 4096> UnitNameClasses() {
  std::array<uint64_t, 4096> words{};
  for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
    if (tables::IsCp936DoubleByte(static_cast<char16_t>(unit))) {
      SetClass(words, unit, NameClass::kOther);
    }
  }
  for (const tables::CodeRange& range : tables::kNameMarks) {
    for (char32_t c = range.first; c <= range.last && c <= 0xFFFF; ++c) {
      if (ClassIn(words, c) == NameClass::kOther) {
        SetClass(words, c, NameClass::kMark);
      }
    }
  }
  SetRanges(words, tables::kHanIdeographs, NameClass::kHan);
  // The private-use form that code page 936 gives an ideograph (by ICU, or
  // as GB18030-2022 moved it) is that ideograph.
  for (const tables::CodePair& pair : tables::kPrivateUseTwins) {
    if (tables::InRanges(tables::kHanIdeographs, pair.to)) {
      SetClass(words, pair.from, NameClass::kHan);
    }
  }
  for (const tables::CodePair& pair : kGb18030Moves2022) {
    if (tables::InRanges(tables::kHanIdeographs, pair.to)) {
      SetClass(words, pair.from, NameClass::kHan);
    }
  }
  for (const tables::CodePair& pair : tables::kRadicalIdeographs) {
    SetClass(words, pair.from, NameClass::kRadical);
  }
  for (char16_t unit : kSpaces) SetClass(words, unit, NameClass::kSpace);
  for (char16_t unit : kDots) SetClass(words, unit, NameClass::kNameDot);
  SetClass(words, u'(', NameClass::kOpenBracket);
  SetClass(words, u'（', NameClass::kOpenBracket);
  SetClass(words, u')', NameClass::kCloseBracket);
  SetClass(words, u'）', NameClass::kCloseBracket);
  SetClass(words, u'、', NameClass::kEnumeration);
  SetClass(words, u'，', NameClass::kEnumeration);
  SetClass(words, u'；', NameClass::kEnumeration);
  SetClass(words, u'-', NameClass::kDashOrPoint);
  SetClass(words, u'.', NameClass::kDashOrPoint);
  SetRanges(words, tables::kDefaultIgnorable, NameClass::kIgnorable);
  SetRanges(words, tables::kVariationSelectors, NameClass::kVariationSelector);
  return words;
}

}  // namespace

constinit const std::array<uint64_t, 4096> kUnitNameClasses = UnitNameClasses();

bool IsHanIdeograph(char32_t c) {
  return tables::InRanges(tables::kHanIdeographs, c);
}

bool IsVariationSelector(char32_t c) {
  return tables::InRanges(tables::kVariationSelectors, c);
}

char32_t RadicalIdeograph(char32_t c) {
  const tables::CodePair* pair =
      tables::FindPair(tables::kRadicalIdeographs, c);
  return pair ? pair->to : 0;
}

NameClass ClassOfSupplementary(char32_t c) {
  if (IsHanIdeograph(c)) return NameClass::kHan;
  if (IsVariationSelector(c)) return NameClass::kVariationSelector;
  if (tables::InRanges(tables::kDefaultIgnorable, c)) {
    return NameClass::kIgnorable;
  }
  return NameClass::kSeparator;
}

}  // namespace lorvane
