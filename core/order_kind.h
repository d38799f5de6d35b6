// The two orders a list can be put in, and the one table that names them:
// the window's list items, the command's words and its help all come from
// kOrderKinds.
#ifndef LORVANE_CORE_ORDER_KIND_H_
#define LORVANE_CORE_ORDER_KIND_H_

#include <optional>
#include <string_view>

#include "core/translatable.h"

namespace lorvane {

enum class OrderKind {
  // The surname first (the first character), then the length of the name,
  // then the further characters.
  kSurname,
  // The characters of the whole name, position by position.
  kWholeName,
};

struct OrderKindInfo {
  OrderKind kind;
  std::u16string_view label;  // the window's list item
  std::string_view word;      // the command's --kind value
  std::string_view help;      // what --help says of it, in English
};

// In the order of the window's list: item 0 is the surname kind.
inline constexpr OrderKindInfo kOrderKinds[] = {
    {OrderKind::kSurname, u"姓氏笔画排序", "surname",
     TranslatableText("surname first, then length, then the rest")},
    {OrderKind::kWholeName, u"姓名笔画排序", "whole",
     TranslatableText("the whole name, character by character")},
};

// The kind whose command word is `word`; nullopt for any other text.
constexpr std::optional<OrderKind> OrderKindOfWord(std::string_view word) {
  for (const OrderKindInfo& info : kOrderKinds) {
    if (info.word == word) return info.kind;
  }
  return std::nullopt;
}

constexpr const OrderKindInfo& InfoOf(OrderKind kind) {
  return kOrderKinds[kind == OrderKind::kSurname ? 0 : 1];
}

}  // namespace lorvane

#endif  // LORVANE_CORE_ORDER_KIND_H_
