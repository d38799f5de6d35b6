// Marks the English texts of the core's tables that a front end shows in its
// user's language: xgettext finds them by this name for the command's
// gettext catalogue (po/), and the command translates them when it shows
// them. The mark gives the text back unchanged.
#ifndef LORVANE_CORE_TRANSLATABLE_H_
#define LORVANE_CORE_TRANSLATABLE_H_

#include <string_view>

namespace lorvane {

constexpr std::string_view TranslatableText(std::string_view text) {
  return text;
}

}  // namespace lorvane

#endif  // LORVANE_CORE_TRANSLATABLE_H_
