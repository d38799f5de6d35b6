// How the built-in character tables are laid out: the types of their rows
// and how a byte sequence finds its place, shared by generator.cc, which
// writes tables.inc, and the look-ups of tables.h, which read it.
#ifndef LORVANE_CORE_CHARACTER_TABLES_TABLE_LAYOUT_H_
#define LORVANE_CORE_CHARACTER_TABLES_TABLE_LAYOUT_H_

#include <cstddef>
#include <cstdint>

namespace lorvane::character_tables {

// Code points first..last, both included.
struct CodeRange {
  char32_t first;
  char32_t last;
};

// A character and the one it stands for.
struct CodePair {
  char32_t from;
  char32_t to;
};

// `count` GB18030 four-byte sequences in a row, from the one numbered
// `first_index` (see FourByteIndex), that stand for as many code points in a
// row from `first`.
struct FourByteRun {
  uint32_t first_index;
  char32_t first;
  uint32_t count;
};

// What the code page 936 tables hold for bytes that decode to nothing. No
// code of code page 936 stands for the noncharacter U+FFFF.
inline constexpr char16_t kNoUnit = 0xFFFF;

// What GB18030 gives a four-byte sequence that stands for nothing.
inline constexpr char32_t kNoCodePoint = 0xFFFFFFFF;

constexpr bool IsCp936LeadByte(uint8_t byte) {
  return byte >= 0x81 && byte <= 0xFE;
}
constexpr bool IsCp936TrailByte(uint8_t byte) {
  return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

// Where kCp936TwoByte holds the code `lead` `trail`.
constexpr size_t Cp936TwoByteIndex(uint8_t lead, uint8_t trail) {
  return static_cast<size_t>(lead - 0x81) * 190 + (trail - 0x40) -
         (trail > 0x7F ? 1 : 0);
}

// The number of the four-byte sequence b1 b2 b3 b4 (b1 and b3 81-FE, b2 and
// b4 30-39), counting from 81 30 81 30 as 0, as GB18030 counts them.
constexpr uint32_t FourByteIndex(uint8_t b1, uint8_t b2, uint8_t b3,
                                 uint8_t b4) {
  return ((static_cast<uint32_t>(b1 - 0x81) * 10 + (b2 - 0x30)) * 126 +
          (b3 - 0x81)) *
             10 +
         (b4 - 0x30);
}

}  // namespace lorvane::character_tables

#endif  // LORVANE_CORE_CHARACTER_TABLES_TABLE_LAYOUT_H_
