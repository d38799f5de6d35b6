#include "cli/sort_command.h"

#include <optional>

#include "core/failure.h"
#include "core/memory_window.h"
#include "core/name_sorter.h"
#include "core/utf.h"

namespace lorvane {

std::u16string ToCrLf(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + text.size() / 8);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
      out.push_back(u'\r');
    out.push_back(text[i]);
  }
  return out;
}

std::u16string ToLf(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
      continue;
    out.push_back(text[i]);
  }
  return out;
}

CommandResult RunSort(const SortOptions& options, const NameIndex& index,
                      std::string_view input) {
  std::optional<std::u16string> text = Utf8ToUtf16(input);
  if (!text) return {ExitStatus::kFailure, {}, "the input is not valid UTF-8"};
  if (!options.raw) {
    if (text->starts_with(u'\uFEFF')) text->erase(0, 1);
    *text = ToCrLf(*text);
  }

  MemoryWindow window(std::move(*text), options.order_kind, options.separator);
  NameSorter sorter(window, index);
  try {
    sorter.cmdOrder_Click();
  } catch (const Failure& failure) {
    return {ExitStatus::kFailure, {}, failure.what()};
  }
  if (!window.messages.empty()) {
    return {ExitStatus::kNoNames, {}, Utf16ToUtf8(window.messages[0].prompt)};
  }
  const std::u16string& output = window.output.value_or(u"");
  return {ExitStatus::kSorted,
          Utf16ToUtf8(options.raw ? output : ToLf(output)),
          {}};
}

}  // namespace lorvane
