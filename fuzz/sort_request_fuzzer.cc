// Fuzzes the sort request through NameSorter and a window held in memory.
// The input text is made of arbitrary UTF-16 code units (lone surrogates
// included), with a small fixed table, both order kinds, every separator
// item and some wrong ones. Each outcome is checked against a plain model:
// a message and a limit failure change neither the list nor the output; a
// success lists every name once, ranked by its key.
//
// Input layout: byte 0 flags, bytes 1-2 a repeat count, byte 3 the start and
// byte 4 the length of the repeated slice, then the text as little-endian
// code units. The repeat (flag 0x80) lets small inputs reach the 32,767
// limits; without it the text is taken as it is, which keeps runs fast.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp936.h"
#include "core/failure.h"
#include "core/name_index.h"
#include "core/name_sorter.h"
#include "core/window_ops.h"
#include "fuzz/fuzz_check.h"

namespace {

using lorvane::Failure;
using lorvane::PersonEntry;

// Room for 32,768 two-unit names and a name of 40,000 units; more only slows
// the runs down.
constexpr size_t kMaxUnits = 70000;
constexpr int32_t kLimit = 32767;
constexpr size_t kMaxRanked = 2048;

constexpr std::u16string_view kPromptEmpty = u"请先输入要排序的人名！";
constexpr std::u16string_view kPromptNoNames =
    u"请先输入要排序的人名（必须中文姓名）！";

// The four separator items, then texts that are none of them.
const std::u16string kSeparators[8] = {u"换行符", u"制表符", u"空格",  u"，",
                                       u"",       u"换行",   u"空格 ", u"，，"};
const int16_t kKinds[4] = {0, 1, 2, -1};

const lorvane::NameIndex& Table() {
  // Values of every sort: negative, zero, one digit, the extremes; a listed
  // ")" and duplicate and malformed records.
  static const lorvane::NameIndex table = lorvane::NameIndex::Parse(
      u"丁\t3\r\n王\t5\r\n李\t12\r\n王\t40\r\n丙\t9\r\n甲\t10\r\n零\t0\r\n"
      u"负\t-5\r\n末\t-32768\r\n顶\t32767\r\n)\t2\r\n\t1\r\n王丁\t8\r\n\r\n");
  return table;
}

class MemoryWindow : public lorvane::WindowOps {
 public:
  std::u16string GetInputText() override { return input; }
  void SetInputText(const std::u16string& text) override { input = text; }
  int16_t GetOrderKindIndex() override { return order_kind; }
  std::u16string GetSeparatorText() override { return separator; }
  void SetOutputText(const std::u16string& text) override { output = text; }
  void ShowInfoMessage(const std::u16string& prompt,
                       const std::u16string& title) override {
    FUZZ_CHECK(title == u"操作提示");
    prompts.push_back(prompt);
  }

  std::u16string input;
  int16_t order_kind = 0;
  std::u16string separator;
  std::optional<std::u16string> output;
  std::vector<std::u16string> prompts;
};

// The model of one request, written apart from the core's own code.
struct Model {
  std::u16string trimmed;
  std::vector<std::u16string> names;  // one per entry, in input order
  size_t pieces = 0;
  bool over_limit = false;
};

std::u16string CleanNameOf(std::u16string_view raw) {
  raw = raw.substr(0, std::min(raw.find(u'('), raw.find(u'（')));
  std::u16string clean;
  for (char16_t unit : raw) {
    if (unit != u' ') clean.push_back(unit);
  }
  return clean;
}

Model Predict(std::u16string_view input) {
  Model model;
  size_t begin = input.find_first_not_of(u' ');
  if (begin != std::u16string_view::npos) {
    model.trimmed =
        input.substr(begin, input.find_last_not_of(u' ') - begin + 1);
  }
  std::u16string name;
  bool ended_by_separator = false;
  for (char16_t unit : model.trimmed) {
    if (unit == u' ' || unit == u'(' || unit == u')' || unit == u'\u3000' ||
        lorvane::IsDoubleByte(unit)) {
      name.push_back(unit == u'\u3000' ? u' ' : unit);
    } else if (!name.empty()) {
      model.names.push_back(std::move(name));
      name.clear();
      ended_by_separator = true;
    }
  }
  if (!name.empty()) {
    model.names.push_back(std::move(name));
    ended_by_separator = false;
  }
  // A name ended by a separator leaves an empty last piece behind it.
  model.pieces = model.names.size() + (ended_by_separator ? 1 : 0);
  model.over_limit = model.pieces > kLimit;
  for (const std::u16string& raw : model.names) {
    size_t full_width = raw.find(u'（');
    if ((full_width != std::u16string::npos && full_width + 1 > kLimit) ||
        CleanNameOf(raw).size() > kLimit) {
      model.over_limit = true;
    }
  }
  return model;
}

// Positions of the entries by ascending Rank, equal ranks in list order.
std::vector<size_t> ByRank(const std::vector<PersonEntry>& people) {
  std::vector<size_t> order(people.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return people[a].Rank < people[b].Rank;
  });
  return order;
}

std::u16string Render(const std::vector<PersonEntry>& people,
                      const std::u16string& separator) {
  const std::vector<size_t> order = ByRank(people);
  std::u16string out;
  for (size_t i : order) {
    const PersonEntry& e = people[i];
    if (separator == u"换行符") out += e.RawText + u"\r\n";
    if (separator == u"制表符") out += e.CleanName + u"\t";
    if (separator == u"空格") out += e.CleanName + u" ";
    if (separator == u"，") out += e.CleanName + u"，";
  }
  return out;
}

bool SamePeople(const std::optional<std::vector<PersonEntry>>& a,
                const std::optional<std::vector<PersonEntry>>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return std::equal(a->begin(), a->end(), b->begin(), b->end(),
                    [](const PersonEntry& x, const PersonEntry& y) {
                      return x.RawText == y.RawText &&
                             x.CleanName == y.CleanName && x.Rank == y.Rank;
                    });
}

// The sort key as text: per position the value in the five-digit form
// ("00012", "-00005"), "0000" and the unit when it is not listed, "00000" past
// the end of the name; with the surname kind the length after position 1.
std::u16string KeyText(std::u16string_view name, size_t longest, int16_t kind) {
  auto number = [](int32_t value, std::u16string& key) {
    if (value < 0) key.push_back(u'-');
    std::u16string digits(5, u'0');
    int32_t magnitude = value < 0 ? -value : value;
    for (int i = 4; i >= 0; --i, magnitude /= 10) {
      digits[i] = static_cast<char16_t>(u'0' + magnitude % 10);
    }
    key += digits;
  };
  std::u16string key;
  for (size_t k = 0; k < longest; ++k) {
    if (k >= name.size()) {
      key += u"00000";
    } else if (std::optional<int16_t> value = Table().FindOrderValue(name[k])) {
      number(*value, key);
    } else {
      key += u"0000";
      key.push_back(name[k]);
    }
    if (k == 0 && kind == 0) number(static_cast<int32_t>(name.size()), key);
  }
  return key;
}

// The text keys above take entries x longest name x 10 bytes; a request whose
// keys would pass this many units is skipped (the core itself needs no such
// room). A request past the 32,767 pieces is refused before any key is built.
constexpr size_t kKeyBudgetUnits = size_t{1} << 23;

bool KeysFitBudget(const Model& model) {
  if (model.pieces > kLimit) return true;
  size_t longest = 0;
  for (const std::u16string& name : model.names) {
    longest = std::max(longest, name.size());
  }
  longest = std::min<size_t>(longest, kLimit);  // a longer name is refused
  return model.names.size() * (longest + 2) * 6 <= kKeyBudgetUnits;
}

void CheckRanked(const std::vector<PersonEntry>& people, const Model& model,
                 int16_t kind) {
  FUZZ_CHECK(people.size() == model.names.size());
  size_t longest = 0;
  for (size_t i = 0; i < people.size(); ++i) {
    FUZZ_CHECK(people[i].RawText == model.names[i]);
    FUZZ_CHECK(people[i].CleanName == CleanNameOf(model.names[i]));
    longest = std::max(longest, people[i].CleanName.size());
  }
  std::vector<std::u16string> keys;
  for (const PersonEntry& e : people) {
    keys.push_back(KeyText(e.CleanName, longest, kind));
  }
  // In rank order the keys never fall, equal keys share a rank and each
  // greater key's rank is its place: so Rank = 1 + the number of smaller keys.
  const std::vector<size_t> order = ByRank(people);
  for (size_t place = 0; place < order.size(); ++place) {
    const PersonEntry& e = people[order[place]];
    if (place == 0) {
      FUZZ_CHECK(e.Rank == 1);
      continue;
    }
    const PersonEntry& before = people[order[place - 1]];
    const int order_of_keys =
        keys[order[place - 1]].compare(keys[order[place]]);
    FUZZ_CHECK(order_of_keys <= 0);
    FUZZ_CHECK(
        e.Rank ==
        (order_of_keys == 0 ? before.Rank : static_cast<int16_t>(place + 1)));
  }
}

std::u16string BuildText(const uint8_t* data, size_t size) {
  std::u16string body;
  for (size_t i = 5; i + 1 < size; i += 2) {
    body.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }
  if (body.empty() || !(data[0] & 0x80)) return body;
  const size_t copies_asked = 1 + (data[1] | (data[2] << 8));
  const size_t start = data[3] % body.size();
  const size_t span = 1 + data[4] % (body.size() - start);
  const size_t rest = body.size() - span;
  const size_t copies =
      std::min(copies_asked, (kMaxUnits - std::min(rest, kMaxUnits)) / span);
  std::u16string text = body.substr(0, start);
  text.reserve(rest + copies * span);
  for (size_t c = 0; c < copies; ++c) text.append(body, start, span);
  text.append(body, start + span);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  const uint8_t flags = data[0];
  const std::u16string text = BuildText(data, size);
  const Model model = Predict(text);
  if (!KeysFitBudget(model)) return 0;
  // Ranking a list near the 32,767 limit takes about a second under the
  // fuzzer's instrumentation and would starve the rest; such lists are left
  // to the tests. Requests past a limit fail before ranking and stay in.
  if (!model.over_limit && model.names.size() > kMaxRanked) return 0;

  MemoryWindow window;
  window.order_kind = kKinds[flags & 3];
  window.separator = kSeparators[(flags >> 2) & 7];
  lorvane::NameSorter sorter(window, "unused");
  sorter.UseNameIndex(Table());

  if (flags & 0x20) {  // a list is already on show
    window.input = u"王\r\n丁\r\n李";
    sorter.cmdOrder_Click();
    FUZZ_CHECK(sorter.People().has_value() && window.output.has_value());
  }
  const auto people_before = sorter.People();
  const auto output_before = window.output;

  window.input = text;
  bool failed = false;
  try {
    sorter.cmdOrder_Click();
  } catch (const Failure& failure) {
    FUZZ_CHECK(failure.kind() == Failure::Kind::kOverflow);
    failed = true;
  }
  FUZZ_CHECK(window.input == model.trimmed);
  FUZZ_CHECK(failed == model.over_limit);
  if (failed || model.names.empty()) {
    // Nothing of the last result is lost.
    FUZZ_CHECK(SamePeople(sorter.People(), people_before));
    FUZZ_CHECK(window.output == output_before);
    if (!failed) {
      FUZZ_CHECK(window.prompts.size() == 1);
      FUZZ_CHECK(window.prompts[0] ==
                 (model.trimmed.empty() ? kPromptEmpty : kPromptNoNames));
    }
  } else {
    FUZZ_CHECK(window.prompts.empty());
    FUZZ_CHECK(sorter.People().has_value());
    CheckRanked(*sorter.People(), model, window.order_kind);
    FUZZ_CHECK(window.output == Render(*sorter.People(), window.separator));
  }

  if (flags & 0x40) {  // then another separator is chosen
    const auto people = sorter.People();
    const auto output = window.output;
    window.separator = kSeparators[((flags >> 2) + 1) & 7];
    sorter.ComSepChar_Click();
    FUZZ_CHECK(SamePeople(sorter.People(), people));
    if (people) {
      FUZZ_CHECK(window.output == Render(*people, window.separator));
    } else {
      FUZZ_CHECK(window.output == output);
    }
  }
  return 0;
}
