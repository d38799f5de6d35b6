#include "cli/rows.h"

#include <algorithm>

#include "core/person_entry.h"
#include "core/ranking.h"
#include "core/rendering.h"
#include "core/utf.h"

namespace lorvane {
namespace {

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

SplitRows SplitDelimitedRows(std::string_view text, std::string_view delimiter,
                             int field) {
  SplitRows result;
  size_t at = 0, line = 1;
  while (at < text.size()) {
    const size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    size_t next = end;
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    const std::string_view content = text.substr(at, end - at);
    if (!IsBlank(content)) {
      Row row{std::string(content), std::string(text.substr(end, next - end)),
              std::nullopt, line};
      size_t field_start = 0;
      for (int k = 1; k < field && field_start != std::string_view::npos; ++k) {
        field_start = content.find(delimiter, field_start);
        if (field_start != std::string_view::npos)
          field_start += delimiter.size();
      }
      if (field_start != std::string_view::npos) {
        const size_t field_end =
            std::min(content.find(delimiter, field_start), content.size());
        row.field = content.substr(field_start, field_end - field_start);
      }
      result.rows.push_back(std::move(row));
    }
    at = next;
    ++line;
  }
  return result;
}

std::vector<size_t> OrderRows(const std::vector<Row>& rows,
                              const NameIndex& index, int16_t order_kind) {
  std::vector<PersonEntry> people;
  people.reserve(rows.size());
  for (const Row& row : rows) {
    std::u16string name = Utf8ToUtf16(row.field.value_or("")).value_or(u"");
    for (char16_t& unit : name) {
      if (unit == u'\u3000') unit = u' ';
    }
    people.push_back({std::move(name), {}, 0});
  }
  RankPeople(people, index, order_kind);
  return RenderOrder(people);
}

}  // namespace lorvane
