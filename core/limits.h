// The limits of one sort request and of the character table. Counts, ranks,
// positions and values are held in 16 bits, so each stops at 32,767; passing
// one is an overflow failure.
#ifndef LORVANE_CORE_LIMITS_H_
#define LORVANE_CORE_LIMITS_H_

#include <cstdint>

namespace lorvane {

// The largest 16-bit signed value.
constexpr int32_t kMax16 = 32767;

// Pieces of one request's extracted text, so also names in one list.
constexpr int32_t kMaxPieces = kMax16;
// Units of one clean name.
constexpr int32_t kMaxNameLength = kMax16;
// Position (from 1) of the first "（" in an entry.
constexpr int32_t kMaxFullWidthBracketPosition = kMax16;
// Records of the table file.
constexpr int32_t kMaxRecords = kMax16;

}  // namespace lorvane

#endif  // LORVANE_CORE_LIMITS_H_
