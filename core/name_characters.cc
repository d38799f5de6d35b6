#include "core/name_characters.h"

#include "core/character_tables/tables.h"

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
    u'\u2022',  // bullet
    u'\u30FB',  // katakana middle dot
    u'\u2027',  // hyphenation point
    u'\uFF65',  // halfwidth katakana middle dot
    u'\u2219',  // bullet operator
    u'\u22C5',  // dot operator
    u'\u2E31',  // word separator middle dot
};

constexpr void SetClass(std::array<uint64_t, 2048>& words, char32_t unit,
                        NameClass name_class) {
  const uint32_t shift = (unit & 31) * 2;
  uint64_t& word = words[unit >> 5];
  word = (word & ~(uint64_t{3} << shift)) |
         (static_cast<uint64_t>(name_class) - 1) << shift;
}

// Every unit separates (0) unless code page 936 writes it in two bytes or it
// is a Han ideograph; the spaces, dots and parentheses go before all else.
// A surrogate is neither, so it separates.
constexpr std::array<uint64_t, 2048> UnitNameClasses() {
  std::array<uint64_t, 2048> words{};
  for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
    if (tables::IsCp936DoubleByte(static_cast<char16_t>(unit))) {
      SetClass(words, unit, NameClass::kKept);
    }
  }
  for (const tables::CodeRange& range : tables::kHanIdeographs) {
    for (char32_t c = range.first; c <= range.last && c <= 0xFFFF; ++c) {
      SetClass(words, c, NameClass::kKept);
    }
  }
  for (char16_t unit : kSpaces) SetClass(words, unit, NameClass::kSpace);
  for (char16_t unit : kDots) SetClass(words, unit, NameClass::kNameDot);
  SetClass(words, u'(', NameClass::kKept);
  SetClass(words, u')', NameClass::kKept);
  return words;
}

}  // namespace

constinit const std::array<uint64_t, 2048> kUnitNameClasses = UnitNameClasses();

bool IsHanIdeograph(char32_t c) {
  return tables::InRanges(tables::kHanIdeographs, c);
}

}  // namespace lorvane
