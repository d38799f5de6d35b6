// The ordering rules read plainly, slow and obvious: the table searched slot
// by slot from slot 1, each key built as text, every key compared with every
// key, the output built in n + 1 passes over the list. The tests, the
// fuzzers and the benchmarks hold the fast path in core/ against it; the
// program never uses it.
#ifndef LORVANE_TESTS_REFERENCE_REFERENCE_SORTER_H_
#define LORVANE_TESTS_REFERENCE_REFERENCE_SORTER_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/window_ops.h"
#include "core/name_index.h"
#include "core/order_kind.h"

namespace lorvane::reference {

// One slot of the table: the record's first field, taken whole, and its
// value.
struct NameIndexEntry {
  std::u16string IndexChar;
  int16_t OrderValue = 0;
};

// The slots of a decoded table text, read plainly: slot 0 empty; each CR
// ends a record, which takes the next slot; every LF is dropped; a record
// with exactly one TAB fills its slot with its character and value, any
// other stays empty. Text after the last CR, LFs apart, is a last record. A
// value is read with blanks around it, one sign and leading zeros. The text
// must load in the program without a failure.
std::vector<NameIndexEntry> ParseSlots(std::u16string_view text);

// The other form of `c` for the look-up: the character that GB18030 gives a
// two-byte code whose code page 936 form is the private-use `c`, or the
// reverse; `c` itself when there is none.
char32_t OtherForm(char32_t c);

// The first slot from 1 upward whose IndexChar is exactly the character `c`
// or exactly its other form; when there is none and `c` is a compatibility
// ideograph, the same for its canonical equivalent.
std::optional<int16_t> FindOrderValue(const std::vector<NameIndexEntry>& slots,
                                      char32_t c);

// The characters of `text`: a surrogate pair is one, any other unit one.
std::vector<std::u16string> Characters(std::u16string_view text);

// RawText cut before its first "(" or "（", every ASCII space removed.
// Throws an overflow failure for a "（" beyond position 32,767.
std::u16string CleanNameOf(std::u16string_view raw);

// The key text of `clean_name` in a list whose longest clean name has
// `batch_length` characters: per character its value in the number form
// ("00012", "-00005"), "0000" and the character (one or two units) when it is
// not listed, "00000" past the end of the name; with the surname kind the
// name's length in characters after position 1.
std::u16string SortKey(std::u16string_view clean_name, int16_t batch_length,
                       const std::vector<NameIndexEntry>& slots,
                       OrderKind order_kind);

// One person with the key text kept beside it.
struct Entry {
  std::u16string RawText;
  std::u16string CleanName;
  std::u16string SortKey;
  int16_t Rank = 0;
};

// Cleans the names, builds the keys and ranks every entry by counting the
// smaller keys. Throws the overflow failures of the limits.
void RankPeople(std::vector<Entry>& people,
                const std::vector<NameIndexEntry>& slots, OrderKind order_kind);

class Sorter {
 public:
  Sorter(WindowOps& window, std::vector<NameIndexEntry> slots)
      : window_(window), slots_(std::move(slots)) {}

  // Trim, extract, rebuild the list, rank, render; a request past a limit
  // throws an overflow failure and leaves the last list.
  void cmdOrder_Click();
  // Renders the last list again; drops the failure when there is none.
  void ComSepChar_Click();

  const std::optional<std::vector<Entry>>& People() const { return people_; }

 private:
  std::u16string ExtractNames();
  void ShowResult();

  WindowOps& window_;
  std::vector<NameIndexEntry> slots_;
  std::optional<std::vector<Entry>> people_;
};

}  // namespace lorvane::reference

#endif  // LORVANE_TESTS_REFERENCE_REFERENCE_SORTER_H_
