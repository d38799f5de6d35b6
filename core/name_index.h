// The character order table: one slot per record of Data/NameIndex1.txt,
// pairing a character with its place in stroke order.
//
// File format: code page 936 text; each CR ends a record and every LF is
// dropped; a record with exactly one TAB holds the character and its 16-bit
// value; any other record keeps an empty slot. Text after the last CR is
// ignored.
#ifndef LORVANE_CORE_NAME_INDEX_H_
#define LORVANE_CORE_NAME_INDEX_H_

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

struct NameIndexEntry {
  std::u16string IndexChar;  // the record's first field, taken whole
  int16_t OrderValue = 0;
};

class NameIndex {
 public:
  // A table with only the empty slot 0.
  NameIndex();

  // The answer of the first slot from 1 upward whose IndexChar is exactly
  // `unit`; nullopt when no slot matches. Slot 0 is never searched.
  std::optional<int16_t> FindOrderValue(char16_t unit) const {
    int32_t value = first_value_[unit];
    if (value == kNotListed) return std::nullopt;
    return static_cast<int16_t>(value);
  }

  // Slot k belongs to the k-th record; slot 0 is always empty.
  const std::vector<NameIndexEntry>& entries() const { return slots_; }
  // The last slot index, which equals the number of records.
  int16_t last_index() const { return static_cast<int16_t>(slots_.size() - 1); }

  // True when some slot holds exactly one character, so that a look-up can
  // find it.
  bool HasUsableRecord() const;

  // Builds the table from decoded text. Throws an overflow failure at a
  // 32,768th record or a value outside -32768..32767, and a conversion
  // failure for a value that does not read as a number; the message names
  // the record.
  static NameIndex Parse(std::u16string_view text);

 private:
  static constexpr int32_t kNotListed = INT32_MIN;

  void AddSlot(std::u16string_view record, int32_t record_number);

  std::vector<NameIndexEntry> slots_;
  // Value of the first slot listing each single code unit, built as the
  // slots are filled, so a look-up costs one array access.
  std::vector<int32_t> first_value_;
};

// Reads the table file whole and parses it. Throws: file not found (missing,
// or not a regular file), read failure, invalid buffer bound (an empty
// file), the failures of Parse, and not a table when no slot holds exactly
// one character; each names the file.
NameIndex LoadNameIndexFile(const std::filesystem::path& file);

}  // namespace lorvane

#endif  // LORVANE_CORE_NAME_INDEX_H_
