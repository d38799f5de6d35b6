#include "core/separators.h"

#include "core/utf.h"

namespace lorvane {

std::optional<Separator> SeparatorNamed(std::string_view name) {
  for (const SeparatorInfo& info : kSeparators) {
    if (info.word == name) return info.separator;
  }
  if (std::optional<std::u16string> label = Utf8ToUtf16(name)) {
    return SeparatorOfLabel(*label);
  }
  return std::nullopt;
}

}  // namespace lorvane
