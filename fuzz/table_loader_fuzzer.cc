// Fuzzes the character table loader: any bytes of a table file either give a
// table or a typed failure (overflow or conversion), never a crash. A table
// that loads must hold one slot per CR and answer every character of its
// text as the plain reading does (the first slot that lists it in either
// form, else a compatibility ideograph's canonical equivalent).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "core/character_forms.h"
#include "core/cp936.h"
#include "core/failure.h"
#include "core/limits.h"
#include "core/name_index.h"
#include "fuzz/fuzz_check.h"
#include "tests/reference/reference_sorter.h"
#include "tests/support/icu_cp936.h"

namespace {

using lorvane::Failure;
using lorvane::NameIndex;

void CheckTable(const NameIndex& index, std::u16string_view text) {
  // Each CR ends a record, and so does the end of a last record without a
  // line end.
  size_t records =
      static_cast<size_t>(std::count(text.begin(), text.end(), u'\r'));
  const size_t last_cr = text.rfind(u'\r');
  const std::u16string_view rest =
      text.substr(last_cr == text.npos ? 0 : last_cr + 1);
  if (rest.find_first_not_of(u'\n') != rest.npos) ++records;
  FUZZ_CHECK(records <= lorvane::kMaxRecords);
  FUZZ_CHECK(index.last_index() == static_cast<int16_t>(records));
  const std::vector<lorvane::reference::NameIndexEntry> slots =
      lorvane::reference::ParseSlots(text);
  FUZZ_CHECK(slots.size() == records + 1);
  // Every character of the text, each unit of a pair alone too, and the
  // other form of each, is answered as the plain reading answers it.
  std::set<char32_t> asked;
  for (const std::u16string& character : lorvane::reference::Characters(text)) {
    char32_t c = character[0];
    if (character.size() == 2) {
      c = 0x10000 + ((char32_t{character[0]} - 0xD800) << 10) +
          (char32_t{character[1]} - 0xDC00);
      asked.insert(character[1]);
    }
    asked.insert(character[0]);
    asked.insert(c);
    asked.insert(lorvane::TwinForm(c));
  }
  for (char32_t c : asked) {
    FUZZ_CHECK(index.FindOrderValue(c) ==
               lorvane::reference::FindOrderValue(slots, c));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const lorvane::TableText decoded = lorvane::DecodeTableText(bytes);
  const std::u16string& text = decoded.text;

  // The built-in tables read the bytes exactly as ICU's converters do.
  const lorvane::TableText through_icu = lorvane::DecodeTableTextWithIcu(bytes);
  FUZZ_CHECK(text == through_icu.text &&
             decoded.invalid == through_icu.invalid);

  // Decoding never makes more units than bytes, and a CR byte always stays a
  // CR, whatever invalid bytes stand before it, so no record end is lost.
  FUZZ_CHECK(text.size() <= size);
  FUZZ_CHECK(std::count(text.begin(), text.end(), u'\r') ==
             std::count(bytes.begin(), bytes.end(), '\r'));
  // Every undecodable sequence shows as U+FFFD, and without one the text is
  // what code page 936 reads, where code page 936 reads it all.
  for (size_t offset : decoded.invalid) FUZZ_CHECK(text[offset] == u'\uFFFD');
  const std::u16string cp936 = lorvane::DecodeCp936(bytes);
  if (cp936.find(u'\uFFFD') == std::u16string::npos) {
    FUZZ_CHECK(text == cp936 && decoded.invalid.empty());
  }

  try {
    NameIndex index = NameIndex::Parse(decoded);
    // A table that loads holds no undecodable sequence before its last CR.
    const size_t last_cr = text.rfind(u'\r');
    FUZZ_CHECK(decoded.invalid.empty() || last_cr == std::u16string::npos ||
               decoded.invalid.front() > last_cr);
    CheckTable(index, text);
  } catch (const Failure& failure) {
    FUZZ_CHECK(failure.kind() == Failure::Kind::kOverflow ||
               failure.kind() == Failure::Kind::kConversion);
    // The message names the record that failed.
    FUZZ_CHECK(failure.detail().rfind("record ", 0) == 0);
  }
  return 0;
}
