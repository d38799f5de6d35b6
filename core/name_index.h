// The character order table: one slot per record of Data/NameIndex1.txt,
// pairing a character with its place in stroke order.
//
// File format: code page 936 text, characters it lacks in GB18030's
// four-byte form; each CR ends a record and every LF is dropped; a record
// with exactly one TAB holds the character and its 16-bit value; any other
// record keeps an empty slot. Text after the last CR is a last record too,
// so a file whose last line has no line end loses nothing.
//
// A character is looked up whole, a character beyond the BMP as one. The
// private-use and the standard form of a character (core/character_forms.h)
// are one character for the look-up, and a compatibility ideograph that no
// slot lists takes the value of its canonical equivalent.
#ifndef LORVANE_CORE_NAME_INDEX_H_
#define LORVANE_CORE_NAME_INDEX_H_

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/cp936.h"

namespace lorvane {

class NameIndex {
 public:
  // A table with only the empty slot 0.
  NameIndex();

  // The answer of the first slot from 1 upward whose IndexChar is the one
  // character `c` or its other form (TwinForm); when no slot matches and `c`
  // is a compatibility ideograph, the answer for its canonical equivalent;
  // else nullopt. Slot 0 is never searched. A lone surrogate is a character
  // of its own, and so is any other single code unit.
  std::optional<int16_t> FindOrderValue(char32_t c) const {
    if (c < 0x10000) return FindUnitValue(static_cast<char16_t>(c));
    auto it = supplementary_.find(c);
    if (it == supplementary_.end()) return std::nullopt;
    return it->second;
  }
  // FindOrderValue for a single code unit, a BMP character or a lone
  // surrogate.
  std::optional<int16_t> FindUnitValue(char16_t unit) const {
    int32_t value = first_value_[unit];
    if (value == kNotListed) return std::nullopt;
    return static_cast<int16_t>(value);
  }

  // The last slot index, which equals the number of records.
  int16_t last_index() const { return last_index_; }

  // True when some slot holds exactly one character (a BMP unit or a
  // surrogate pair), so that a look-up can find it.
  bool HasUsableRecord() const { return has_usable_record_; }

  // Builds the table from decoded text. Throws an overflow failure at a
  // 32,768th record or a value outside -32768..32767, and a conversion
  // failure for a value that does not read as a number; the message names
  // the record.
  static NameIndex Parse(std::u16string_view text);
  // The same for a decoded table file; a record that holds a sequence the
  // decoder could not read is a conversion failure naming the record.
  static NameIndex Parse(const TableText& table);

 private:
  static constexpr int32_t kNotListed = INT32_MIN;

  void AddSlot(std::u16string_view record, int32_t record_number);
  // Makes `value` the answer for `c` unless an earlier slot answers already.
  void Register(char32_t c, int16_t value);
  // Gives compatibility ideographs without a slot of their own the value of
  // their canonical equivalent; run once every slot is in.
  void AddCompatibilityIdeographs();

  int16_t last_index_ = 0;
  bool has_usable_record_ = false;
  // Value of the first slot listing each BMP character (or unit), built as
  // the slots are filled, so a look-up costs one array access; characters
  // beyond the BMP are few and kept aside.
  std::vector<int32_t> first_value_;
  std::unordered_map<char32_t, int16_t> supplementary_;
};

// Decodes and parses the bytes of a table file. Throws the failures of
// Parse, and not a table when no slot holds exactly one character.
NameIndex ParseTableBytes(std::string_view bytes);

// Reads the table file whole and parses it. Throws: file not found (no such
// file), read failure (a directory, not a regular file, no permission, or
// what else the system reported, in its words), invalid buffer bound (an
// empty file), the failures of Parse, and not a table when no slot holds
// exactly one character; each names the file.
NameIndex LoadNameIndexFile(const std::filesystem::path& file);

}  // namespace lorvane

#endif  // LORVANE_CORE_NAME_INDEX_H_
