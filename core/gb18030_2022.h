// Where GB18030-2022 reads two-byte codes otherwise than ICU 72, which
// follows the 2005 edition: eighteen codes that 2005 left at private-use
// characters now stand for the standard characters Unicode has since given
// them (FE59 is 龴 U+9FB4, no longer U+E81E; A6D9 is the vertical comma
// U+FE10). Windows and every browser read them the 2022 way, so users'
// files are decoded so too, and the character table takes either form of
// each for one character.
#ifndef LORVANE_CORE_GB18030_2022_H_
#define LORVANE_CORE_GB18030_2022_H_

#include <string>

#include "core/character_tables/table_layout.h"

namespace lorvane {

// The eighteen moves, private-use form first, in its order.
inline constexpr character_tables::CodePair kGb18030Moves2022[] = {
    {0xE78D, 0xFE10},  // A6D9 vertical comma
    {0xE78E, 0xFE12},  // A6DA vertical ideographic full stop
    {0xE78F, 0xFE11},  // A6DB vertical ideographic comma
    {0xE790, 0xFE13},  // A6DC vertical colon
    {0xE791, 0xFE14},  // A6DD vertical semicolon
    {0xE792, 0xFE15},  // A6DE vertical exclamation mark
    {0xE793, 0xFE16},  // A6DF vertical question mark
    {0xE794, 0xFE17},  // A6EC vertical left white lenticular bracket
    {0xE795, 0xFE18},  // A6ED vertical right white lenticular bracket
    {0xE796, 0xFE19},  // A6F3 vertical horizontal ellipsis
    {0xE81E, 0x9FB4},  // FE59 龴
    {0xE826, 0x9FB5},  // FE61 龵
    {0xE82B, 0x9FB6},  // FE66 龶
    {0xE82C, 0x9FB7},  // FE67 龷
    {0xE832, 0x9FB8},  // FE6D 龸
    {0xE843, 0x9FB9},  // FE7E 龹
    {0xE854, 0x9FBA},  // FE90 龺
    {0xE864, 0x9FBB},  // FEA0 龻
};

// The standard character of a moved private-use form, or `c` itself.
constexpr char32_t Gb18030Standard2022(char32_t c) {
  for (const character_tables::CodePair& move : kGb18030Moves2022) {
    if (move.from == c) return move.to;
  }
  return c;
}

// The private-use form of a moved standard character, or `c` itself.
constexpr char32_t Gb18030PrivateUse2005(char32_t c) {
  for (const character_tables::CodePair& move : kGb18030Moves2022) {
    if (move.to == c) return move.from;
  }
  return c;
}

// Rewrites, in text that ICU decoded from GB18030 or GBK, each moved
// private-use form as its standard character. ICU gives those private-use
// characters only for the moved two-byte codes.
inline void ApplyGb18030Moves2022(std::u16string& text) {
  for (char16_t& unit : text) {
    if (unit >= 0xE78D && unit <= 0xE864) {
      unit = static_cast<char16_t>(Gb18030Standard2022(unit));
    }
  }
}

}  // namespace lorvane

#endif  // LORVANE_CORE_GB18030_2022_H_
