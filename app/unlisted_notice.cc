#include "app/unlisted_notice.h"

#include <string>
#include <string_view>
#include <unordered_set>

#include "core/utf16.h"

namespace lorvane {
namespace {

constexpr std::u16string_view kListMark = u"、";
constexpr std::u16string_view kCutMark = u"…";
constexpr size_t kNamesPerDetailLine = 10;

std::u16string Number(size_t n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// The first `units` code units of `text` at most, ending before a surrogate
// pair rather than inside it.
std::u16string_view Cut(std::u16string_view text, size_t units) {
  if (text.size() <= units) return text;
  if (units > 0 && IsHighSurrogate(text[units - 1]) &&
      IsLowSurrogate(text[units])) {
    --units;
  }
  return text.substr(0, units);
}

// Each unlisted character once, in the order the names first hold it.
std::vector<std::u16string_view> DistinctCharacters(
    const std::vector<UnlistedName>& names) {
  std::vector<std::u16string_view> characters;
  std::unordered_set<char32_t> seen;
  for (const UnlistedName& name : names) {
    const std::u16string_view text = name.characters;
    for (size_t i = 0; i < text.size();) {
      const size_t start = i;
      if (seen.insert(NextCodePoint(text, i)).second) {
        characters.push_back(text.substr(start, i - start));
      }
    }
  }
  return characters;
}

// "𠮷、𰻞", or past `shown` characters "𠮷、𰻞 等 12 个字".
std::u16string CharacterList(const std::vector<std::u16string_view>& characters,
                             size_t shown) {
  std::u16string list;
  for (size_t i = 0; i < characters.size() && i < shown; ++i) {
    if (i > 0) list += kListMark;
    list += characters[i];
  }
  if (characters.size() > shown) {
    list += u" 等 " + Number(characters.size()) + u" 个字";
  }
  return list;
}

// Appends the names, parted by "、", until they take `units` code units;
// the last one shown may be cut, and "…" then stands for the rest.
void AppendNames(const std::vector<UnlistedName>& names, size_t units,
                 std::u16string& line) {
  size_t used = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      if (used + kListMark.size() >= units) {
        line += kCutMark;
        return;
      }
      line += kListMark;
      used += kListMark.size();
    }
    const std::u16string_view name = names[i].name;
    const std::u16string_view shown = Cut(name, units - used);
    line += shown;
    used += shown.size();
    if (shown.size() < name.size()) {
      line += kCutMark;
      return;
    }
  }
}

std::u16string Details(const std::vector<UnlistedName>& names,
                       const std::vector<std::u16string_view>& characters) {
  std::u16string details = u"字表未收的字：" +
                           CharacterList(characters, kDetailedCharacters) +
                           u"\n这些字排在字表收录的每个字之前。\n含这些字的 " +
                           Number(names.size()) + u" 个人名：";
  for (size_t i = 0; i < names.size() && i < kDetailedNames; ++i) {
    details += i % kNamesPerDetailLine == 0 ? u"\n" : kListMark;
    const std::u16string_view name = names[i].name;
    details += Cut(name, kDetailedNameUnits);
    if (name.size() > kDetailedNameUnits) details += kCutMark;
  }
  if (names.size() > kDetailedNames) {
    details +=
        u"\n……另有 " + Number(names.size() - kDetailedNames) + u" 个人名";
  }
  return details;
}

}  // namespace

UnlistedNotice UnlistedNoticeOf(const std::vector<UnlistedName>& names,
                                size_t line_units) {
  if (names.empty()) return {};
  const std::vector<std::u16string_view> characters = DistinctCharacters(names);
  UnlistedNotice notice;
  // The label shows about 18 characters at the natural size: the count and
  // the characters come first, the names as far as they reach.
  notice.line = Number(names.size()) + u" 个人名含字表未收的 " +
                CharacterList(characters, kLineCharacters) + u"：";
  AppendNames(names, line_units, notice.line);
  notice.details = Details(names, characters);
  return notice;
}

}  // namespace lorvane
