// Fuzzes the character table loader: any bytes of a table file either give a
// table or a typed failure (overflow or conversion), never a crash. A table
// that loads must hold one slot per CR and answer look-ups from the first
// slot that lists a character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/cp936.h"
#include "core/failure.h"
#include "core/limits.h"
#include "core/name_index.h"
#include "fuzz/fuzz_check.h"

namespace {

using lorvane::Failure;
using lorvane::NameIndex;

void CheckTable(const NameIndex& index, std::u16string_view text) {
  const size_t records =
      static_cast<size_t>(std::count(text.begin(), text.end(), u'\r'));
  FUZZ_CHECK(records <= lorvane::kMaxRecords);
  FUZZ_CHECK(index.entries().size() == records + 1);
  FUZZ_CHECK(index.last_index() == static_cast<int16_t>(records));
  FUZZ_CHECK(index.entries()[0].IndexChar.empty() &&
             index.entries()[0].OrderValue == 0);

  // The first slot that lists a single unit decides its value.
  std::unordered_map<char16_t, int16_t> first;
  for (size_t k = 1; k < index.entries().size(); ++k) {
    const lorvane::NameIndexEntry& slot = index.entries()[k];
    FUZZ_CHECK(slot.IndexChar.find(u'\t') == std::u16string::npos);
    FUZZ_CHECK(slot.IndexChar.find(u'\r') == std::u16string::npos);
    FUZZ_CHECK(slot.IndexChar.find(u'\n') == std::u16string::npos);
    if (slot.IndexChar.size() == 1)
      first.emplace(slot.IndexChar[0], slot.OrderValue);
  }
  for (const auto& [unit, value] : first)
    FUZZ_CHECK(index.FindOrderValue(unit) == value);
  // Every other unit of the text is not listed.
  for (char16_t unit : text) {
    if (!first.contains(unit))
      FUZZ_CHECK(!index.FindOrderValue(unit).has_value());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = lorvane::DecodeCp936(bytes);

  // Decoding never makes more units than bytes, and a CR byte always stays a
  // CR, whatever invalid bytes stand before it, so no record end is lost.
  FUZZ_CHECK(text.size() <= size);
  FUZZ_CHECK(std::count(text.begin(), text.end(), u'\r') ==
             std::count(bytes.begin(), bytes.end(), '\r'));

  try {
    NameIndex index = NameIndex::Parse(text);
    CheckTable(index, text);
  } catch (const Failure& failure) {
    FUZZ_CHECK(failure.kind() == Failure::Kind::kOverflow ||
               failure.kind() == Failure::Kind::kConversion);
    // The message names the record that failed.
    FUZZ_CHECK(failure.detail().rfind("record ", 0) == 0);
  }
  return 0;
}
