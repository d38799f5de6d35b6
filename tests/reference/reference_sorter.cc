#include "tests/reference/reference_sorter.h"

#include <string>
#include <utility>

#include "core/cp936.h"
#include "core/failure.h"
#include "core/limits.h"
#include "core/number_form.h"

namespace lorvane::reference {

std::optional<int16_t> FindOrderValue(const std::vector<NameIndexEntry>& slots,
                                      char16_t unit) {
  const std::u16string_view wanted(&unit, 1);
  for (size_t k = 1; k < slots.size(); ++k) {
    if (slots[k].IndexChar == wanted) return slots[k].OrderValue;
  }
  return std::nullopt;
}

std::u16string CleanNameOf(std::u16string_view raw) {
  const size_t ascii = raw.find(u'(');
  const size_t full = raw.find(u'（');
  const size_t a = ascii == std::u16string_view::npos ? 0 : ascii + 1;
  const size_t b = full == std::u16string_view::npos ? 0 : full + 1;
  if (b > static_cast<size_t>(kMaxFullWidthBracketPosition)) {
    throw Failure::Overflow("bracket position", "");
  }
  std::u16string_view kept = raw;
  if (a > 0 || b > 0) {
    size_t cut = a;
    if (a == 0 || (b > 0 && b < a)) cut = b;
    kept = raw.substr(0, cut - 1);
  }
  std::u16string clean;
  for (char16_t unit : kept) {
    if (unit != u' ') clean.push_back(unit);
  }
  return clean;
}

std::u16string SortKey(std::u16string_view clean_name, int16_t batch_length,
                       const std::vector<NameIndexEntry>& slots,
                       int16_t order_kind) {
  std::u16string key;
  for (int k = 1; k <= batch_length; ++k) {
    if (static_cast<size_t>(k) <= clean_name.size()) {
      const char16_t unit = clean_name[k - 1];
      if (std::optional<int16_t> value = FindOrderValue(slots, unit)) {
        AppendNumberForm(*value, key);
      } else {
        key += u"0000";
        key.push_back(unit);
      }
    } else {
      key += u"00000";
    }
    if (k == 1 && order_kind == 0) {
      AppendNumberForm(static_cast<int16_t>(clean_name.size()), key);
    }
  }
  return key;
}

void RankPeople(std::vector<Entry>& people,
                const std::vector<NameIndexEntry>& slots, int16_t order_kind) {
  // Pass 1: clean names and the longest one.
  int16_t longest = 0;
  for (Entry& entry : people) {
    entry.CleanName = CleanNameOf(entry.RawText);
    if (entry.CleanName.size() > static_cast<size_t>(longest)) {
      if (entry.CleanName.size() > static_cast<size_t>(kMaxNameLength)) {
        throw Failure::Overflow("name length", "");
      }
      longest = static_cast<int16_t>(entry.CleanName.size());
    }
  }
  // Pass 2: keys, one table search per character.
  for (Entry& entry : people) {
    entry.SortKey = SortKey(entry.CleanName, longest, slots, order_kind);
  }
  // Pass 3: every key against every key.
  for (Entry& entry : people) {
    int16_t n = 1;
    for (const Entry& other : people) {
      if (other.SortKey < entry.SortKey) ++n;
    }
    entry.Rank = n;
  }
}

void Sorter::cmdOrder_Click() {
  std::u16string text = window_.GetInputText();
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  window_.SetInputText(text.substr(begin, end - begin));
  if (window_.GetInputText().empty()) {
    window_.ShowInfoMessage(u"请先输入要排序的人名！", u"操作提示");
    return;
  }

  const std::u16string names = ExtractNames();
  std::vector<std::u16string> pieces;
  if (!names.empty()) {
    size_t start = 0;
    for (size_t found; (found = names.find(u"\r\n", start)) != names.npos;
         start = found + 2) {
      pieces.push_back(names.substr(start, found - start));
    }
    pieces.push_back(names.substr(start));
  }
  if (pieces.empty()) {
    window_.ShowInfoMessage(u"请先输入要排序的人名（必须中文姓名）！",
                            u"操作提示");
    return;
  }

  // The piece index and the entry counter are 16-bit.
  if (pieces.size() > static_cast<size_t>(kMaxPieces)) {
    throw Failure::Overflow("too many pieces", "");
  }
  std::vector<Entry> people;
  for (const std::u16string& piece : pieces) {
    if (!piece.empty()) people.push_back({piece, {}, {}, 0});
  }
  RankPeople(people, slots_, window_.GetOrderKindIndex());
  people_ = std::move(people);
  ShowResult();
}

void Sorter::ComSepChar_Click() {
  if (people_) ShowResult();
}

std::u16string Sorter::ExtractNames() {
  std::u16string text = window_.GetInputText();
  for (char16_t& unit : text) {
    if (unit == u'\u3000') unit = u' ';
  }
  std::u16string result;
  std::u16string name;
  for (char16_t unit : text) {
    if (IsDoubleByte(unit) || unit == u' ' || unit == u'(' || unit == u')') {
      name.push_back(unit);
    } else {
      if (!name.empty()) {
        result += name;
        result += u"\r\n";
      }
      name.clear();
    }
  }
  if (!name.empty()) result += name;
  return result;
}

void Sorter::ShowResult() {
  std::u16string result;
  const std::vector<Entry>& people = *people_;
  const size_t n = people.size();
  for (size_t v = 0; v <= n; ++v) {
    for (const Entry& entry : people) {
      if (static_cast<size_t>(entry.Rank) != v) continue;
      const std::u16string separator = window_.GetSeparatorText();
      if (separator == u"换行符") {
        result += entry.RawText;
        result += u"\r\n";
      } else if (separator == u"制表符") {
        result += entry.CleanName;
        result += u"\t";
      } else if (separator == u"空格") {
        result += entry.CleanName;
        result += u" ";
      } else if (separator == u"，") {
        result += entry.CleanName;
        result += u"，";
      }
    }
  }
  window_.SetOutputText(result);
}

}  // namespace lorvane::reference
