#include "cli/columns.h"

#include <algorithm>

#include "cli/terminal_text.h"

namespace lorvane {
namespace {

constexpr char16_t kIdeographicSpace = u'\u3000';

bool IsLeadSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrailSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Where each character of `name` begins, in code units.
std::vector<size_t> CharacterStarts(std::u16string_view name) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < name.size(); ++i) {
    if (i > 0 && IsTrailSurrogate(name[i]) && IsLeadSurrogate(name[i - 1])) {
      continue;
    }
    starts.push_back(i);
  }
  return starts;
}

struct Cell {
  std::u16string text;
  size_t width;  // in terminal cells
};

Cell Spaced(std::u16string_view name) {
  const std::vector<size_t> starts = CharacterStarts(name);
  if (starts.size() != 2) return {std::u16string(name), CellWidth(name)};
  std::u16string text(name.substr(0, starts[1]));
  text += kIdeographicSpace;
  text += name.substr(starts[1]);
  return {text, CellWidth(text)};
}

}  // namespace

std::u16string TypesetNameOf(std::u16string_view extracted) {
  extracted = extracted.substr(
      0, std::min(extracted.find(u'('), extracted.find(u'（')));
  std::u16string name;
  name.reserve(extracted.size());
  for (char16_t unit : extracted) {
    if (unit != u' ') name += unit;
  }
  const size_t first = name.find_first_not_of(kIdeographicSpace);
  if (first == std::u16string::npos) return {};
  return name.substr(first,
                     name.find_last_not_of(kIdeographicSpace) + 1 - first);
}

std::u16string TypesetColumns(const std::vector<std::u16string>& names,
                              int columns, std::u16string_view line_end,
                              bool final_line_end) {
  const size_t per_line = static_cast<size_t>(std::max(columns, 1));
  std::vector<Cell> cells;
  cells.reserve(names.size());
  std::vector<size_t> column_width(per_line, 0);
  for (size_t i = 0; i < names.size(); ++i) {
    cells.push_back(Spaced(names[i]));
    size_t& width = column_width[i % per_line];
    width = std::max(width, cells.back().width);
  }
  std::u16string out;
  for (size_t i = 0; i < cells.size(); ++i) {
    out += cells[i].text;
    const bool last_of_line = i % per_line == per_line - 1;
    const bool last = i + 1 == cells.size();
    if (last_of_line || last) {
      if (!last || final_line_end) out += line_end;
    } else {
      const size_t fill = column_width[i % per_line] - cells[i].width + 4;
      if (fill % 2 == 1) out += u' ';
      out.append(fill / 2, kIdeographicSpace);
    }
  }
  return out;
}

}  // namespace lorvane
