#include "core/sort_request.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/failure.h"
#include "core/limits.h"
#include "core/name_characters.h"
#include "core/name_extraction.h"
#include "core/ranking.h"
#include "core/utf16.h"

namespace lorvane {
namespace {

// Lines are counted in 16 bits, so one list takes at most 32,767. A final
// line break after the last name adds an empty line, which counts too.
void CheckLineCount(size_t lines, bool final_line_break) {
  if (lines <= static_cast<size_t>(kMaxPieces)) return;
  const std::string limit = std::to_string(kMaxPieces);
  const std::string count = std::to_string(lines);
  std::string detail =
      "too many names: at most " + limit + " can be sorted at once";
  std::string chinese;
  if (final_line_break) {
    const std::string names = std::to_string(lines - 1);
    detail += ", and the input holds " + names +
              " lines of names followed by a line break, which counts as one "
              "more";
    chinese = "输入了 " + names +
              " 行人名，最后一个人名后面还有一个换行符，它也算作一行，合计 " +
              count + " 行；一次最多只能排序 " + limit +
              " 行。请删去最后的换行符，或把名单分几次排序。";
  } else {
    detail += ", and the input holds " + count;
    chinese = "输入了 " + count + " 个人名，一次最多只能排序 " + limit +
              " 个。请把名单分几次排序。";
  }
  throw Failure::Overflow(detail, chinese);
}

}  // namespace

std::u16string TrimSpaces(std::u16string_view input) {
  const size_t begin = input.find_first_not_of(u' ');
  if (begin == std::u16string_view::npos) return {};
  const size_t end = input.find_last_not_of(u' ');
  return std::u16string(input.substr(begin, end - begin + 1));
}

std::optional<std::vector<PersonEntry>> PeopleOf(std::u16string_view text) {
  // Each name goes straight into its entry. Every name but the last is
  // followed by at least one separating unit, so a text of n units holds at
  // most n / 2 + 1 names: reserving that many entries, up to the limit,
  // takes address space only, as pages no entry reaches are never touched.
  std::vector<PersonEntry> people;
  people.reserve(std::min(text.size() / 2 + 1, size_t{kMaxPieces}));
  size_t names = 0;
  auto take = [&people, &names](std::u16string_view name) {
    // Past the limit the names are only counted, for the message.
    if (++names <= size_t{kMaxPieces}) {
      people.emplace_back().RawText.assign(name);
    }
  };
  const bool final_line_break = ForEachName(text, take);
  if (names == 0) return std::nullopt;
  // The names joined by CR LF, and a final CR LF, are this many lines.
  CheckLineCount(names + (final_line_break ? 1 : 0), final_line_break);
  return people;
}

SortOutcome Sort(const NameIndex& index, std::u16string_view input,
                 OrderKind kind) {
  SortOutcome outcome;
  outcome.trimmed_input = TrimSpaces(input);
  if (outcome.trimmed_input.empty()) {
    outcome.prompt = kPromptEmpty;
    return outcome;
  }
  std::optional<std::vector<PersonEntry>> people =
      PeopleOf(outcome.trimmed_input);
  if (!people) {
    outcome.prompt = kPromptNoNames;
    return outcome;
  }
  RankPeople(*people, index, kind);
  outcome.people = std::move(*people);
  return outcome;
}

std::vector<PersonEntry> SortFields(const NameIndex& index,
                                    const std::vector<std::u16string>& fields,
                                    OrderKind kind) {
  CheckLineCount(fields.size(), false);
  std::vector<PersonEntry> people;
  people.reserve(fields.size());
  for (const std::u16string& field : fields) {
    people.push_back({NameTextOf(field), {}, 0});
  }
  RankPeople(people, index, kind);
  return people;
}

std::vector<UnlistedName> NamesWithUnlistedCharacters(
    const std::vector<PersonEntry>& people, const NameIndex& index) {
  std::vector<UnlistedName> found;
  for (const PersonEntry& entry : people) {
    // RankPeople may not have run: the clean name is then cut here.
    const std::u16string_view raw = entry.RawText;
    const std::u16string_view name =
        entry.CleanName.empty() ? raw.substr(0, raw.find_first_of(u"(（"))
                                : std::u16string_view(entry.CleanName);
    std::u16string characters;
    for (size_t i = 0; i < name.size();) {
      const size_t start = i;
      const char32_t c = NextCodePoint(name, i);
      // Most characters are listed: the table's look-up is one read, the
      // ideograph test a search, so the look-up goes first.
      if (index.FindOrderValue(c) || !IsHanIdeograph(c)) continue;
      const std::u16string_view character = name.substr(start, i - start);
      if (characters.find(character) == std::u16string::npos) {
        characters += character;
      }
    }
    if (!characters.empty()) {
      found.push_back({std::u16string(name), std::move(characters)});
    }
  }
  return found;
}

}  // namespace lorvane
