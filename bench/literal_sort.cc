#include "bench/literal_sort.h"

#include <string_view>

#include "core/cp936.h"
#include "core/failure.h"
#include "core/number_form.h"

namespace lorvane::bench {

std::optional<int16_t> LiteralIndex::FindOrderValue(char16_t unit) const {
  const std::u16string_view wanted(&unit, 1);
  for (size_t k = 1; k < slots_.size(); ++k) {
    if (slots_[k].IndexChar == wanted) return slots_[k].OrderValue;
  }
  return std::nullopt;
}

void LiteralSorter::cmdOrder_Click() {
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
    window_.ShowInfoMessage(u"请先输入要排序的人名（必须中文姓名）！", u"操作提示");
    return;
  }

  people_.clear();
  // The piece index and the entry counter are 16-bit.
  if (pieces.size() > kInt16Max) throw Failure::Overflow("too many pieces");
  for (const std::u16string& piece : pieces) {
    if (!piece.empty()) people_.push_back({piece, {}, {}, 0});
  }
  RankPeople();
  ShowResult();
}

std::u16string LiteralSorter::ExtractNames() {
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

void LiteralSorter::RankPeople() {
  const int16_t order_kind = window_.GetOrderKindIndex();

  // Pass 1: clean names and the longest one.
  int16_t longest = 0;
  for (LiteralEntry& entry : people_) {
    const size_t ascii = entry.RawText.find(u'(');
    const size_t full = entry.RawText.find(u'（');
    const size_t a = ascii == std::u16string::npos ? 0 : ascii + 1;
    const size_t b = full == std::u16string::npos ? 0 : full + 1;
    if (b > kInt16Max) throw Failure::Overflow("bracket position");
    std::u16string clean = entry.RawText;
    if (a > 0 || b > 0) {
      size_t cut = a;
      if (a == 0 || (b > 0 && b < a)) cut = b;
      clean = entry.RawText.substr(0, cut - 1);
    }
    entry.CleanName.clear();
    for (char16_t unit : clean) {
      if (unit != u' ') entry.CleanName.push_back(unit);
    }
    if (entry.CleanName.size() > static_cast<size_t>(longest)) {
      if (entry.CleanName.size() > kInt16Max) throw Failure::Overflow("name length");
      longest = static_cast<int16_t>(entry.CleanName.size());
    }
  }

  // Pass 2: keys, one table search per character.
  for (LiteralEntry& entry : people_) {
    entry.SortKey.clear();
    for (int k = 1; k <= longest; ++k) {
      if (static_cast<size_t>(k) <= entry.CleanName.size()) {
        const char16_t unit = entry.CleanName[k - 1];
        if (std::optional<int16_t> value = index_.FindOrderValue(unit)) {
          AppendNumberForm(*value, entry.SortKey);
        } else {
          entry.SortKey += u"0000";
          entry.SortKey.push_back(unit);
        }
      } else {
        entry.SortKey += u"00000";
      }
      if (k == 1 && order_kind == 0) {
        AppendNumberForm(static_cast<int16_t>(entry.CleanName.size()),
                         entry.SortKey);
      }
    }
  }

  // Pass 3: every key against every key.
  for (LiteralEntry& entry : people_) {
    int16_t n = 1;
    for (const LiteralEntry& other : people_) {
      if (other.SortKey < entry.SortKey) ++n;
    }
    entry.Rank = n;
  }
}

void LiteralSorter::ShowResult() {
  std::u16string result;
  const size_t n = people_.size();
  for (size_t v = 0; v <= n; ++v) {
    for (const LiteralEntry& entry : people_) {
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

}  // namespace lorvane::bench
