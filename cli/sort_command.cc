#include "cli/sort_command.h"

#include <optional>

#include "cli/text_window.h"
#include "core/failure.h"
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
  if (!text) return {2, {}, "the input is not valid UTF-8"};
  if (!options.raw) {
    if (text->starts_with(u'\uFEFF')) text->erase(0, 1);
    *text = ToCrLf(*text);
  }

  TextWindow window(std::move(*text), options.order_kind, options.separator);
  NameSorter sorter(window, {});
  sorter.UseNameIndex(index);
  try {
    sorter.cmdOrder_Click();
  } catch (const Failure& failure) {
    return {2, {}, failure.what()};
  }
  if (window.message()) return {1, {}, Utf16ToUtf8(*window.message())};
  const std::u16string& output = window.output().value_or(u"");
  return {0, Utf16ToUtf8(options.raw ? output : ToLf(output)), {}};
}

}  // namespace lorvane
