// What may follow each name of a sorted list, and the one table that names
// the built-in separators: the window's list items, the command's words and
// its help all come from kSeparators.
#ifndef LORVANE_CORE_SEPARATORS_H_
#define LORVANE_CORE_SEPARATORS_H_

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/translatable.h"

namespace lorvane {

// The built-in separators. A line break shows each entry whole (RawText,
// remark included); the others show the name alone (CleanName).
enum class Separator { kLineBreak, kTab, kSpace, kComma, kEnumerationComma };

struct SeparatorInfo {
  Separator separator;
  std::u16string_view label;  // the window's list item
  std::string_view word;      // the command's --sep value
  std::u16string_view text;   // what follows each entry
  std::string_view help;      // what --help says of it, in English
};

// In the order of the window's list: item 0 is the line break.
inline constexpr SeparatorInfo kSeparators[] = {
    {Separator::kLineBreak, u"换行符", "newline", u"\r\n",
     TranslatableText("a line break")},
    {Separator::kTab, u"制表符", "tab", u"\t", TranslatableText("a tab")},
    {Separator::kSpace, u"空格", "space", u" ", TranslatableText("a space")},
    {Separator::kComma, u"，", "comma", u"，",
     TranslatableText("the full-width comma ，")},
    // How Chinese text lists names: 张三、李四、王五.
    {Separator::kEnumerationComma, u"、", "enumeration-comma", u"、",
     TranslatableText("the enumeration comma 、")},
};

constexpr const SeparatorInfo& InfoOf(Separator separator) {
  return kSeparators[static_cast<int>(separator)];
}

// The separator whose list item is `label`, matched whole and exactly;
// nullopt for any other text, the empty one included.
constexpr std::optional<Separator> SeparatorOfLabel(std::u16string_view label) {
  for (const SeparatorInfo& info : kSeparators) {
    if (info.label == label) return info.separator;
  }
  return std::nullopt;
}

// The separator whose command word or list item is `name`; nullopt for any
// other text.
std::optional<Separator> SeparatorNamed(std::string_view name);

// A built-in separator, or any other text put after each entry's CleanName.
using ListSeparator = std::variant<Separator, std::u16string>;

}  // namespace lorvane

#endif  // LORVANE_CORE_SEPARATORS_H_
