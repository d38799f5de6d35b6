#include "cli/sort_command.h"

#include <optional>
#include <vector>

#include "cli/columns.h"
#include "cli/csv_rows.h"
#include "cli/list_output.h"
#include "cli/output_encoding.h"
#include "cli/rows.h"
#include "core/failure.h"
#include "core/memory_window.h"
#include "core/name_sorter.h"
#include "core/rendering.h"
#include "core/text_decoding.h"
#include "core/utf.h"

namespace lorvane {
namespace {

// The window's answer to an input without anything to sort.
constexpr char kPromptEmpty[] = "请先输入要排序的人名！";

CommandResult Fail(std::string message) {
  return {ExitStatus::kFailure, {}, std::move(message)};
}

std::string DecodingError(const DecodedText& decoded, TextEncoding asked) {
  std::string message = std::string("the input is not valid ") +
                        DisplayName(decoded.encoding) + " at byte offset " +
                        std::to_string(*decoded.bad_byte);
  if (asked == TextEncoding::kAuto) {
    // Auto reads GB18030 only what is not UTF-8, and anything else only
    // after a byte-order mark.
    message += decoded.encoding == TextEncoding::kGb18030
                   ? " (nor UTF-8; name its encoding with --encoding)"
                   : " (as its byte-order mark says)";
  }
  return message;
}

// A list of names, or the names typeset in columns: the window's sort
// request on the text, then the command's own rendering of its list.
CommandResult SortNames(const SortOptions& options, const NameIndex& index,
                        std::u16string text, std::u16string& output) {
  if (!options.raw) text = ToCrLf(text);
  MemoryWindow window(std::move(text), options.order_kind, u"换行符");
  NameSorter sorter(window, index);
  try {
    sorter.cmdOrder_Click();
  } catch (const Failure& failure) {
    return Fail(failure.what());
  }
  if (!window.messages.empty()) {
    return {ExitStatus::kNoNames, {}, Utf16ToUtf8(window.messages[0].prompt)};
  }
  const std::vector<PersonEntry>& people = *sorter.People();
  if (options.columns > 0) {
    std::vector<std::u16string> names;
    names.reserve(people.size());
    for (size_t position : RenderOrder(people)) {
      names.push_back(people[position].CleanName);
    }
    output =
        TypesetColumns(names, options.columns, options.crlf ? u"\r\n" : u"\n",
                       options.final_separator);
    return {};
  }
  output = RenderList(people, options.separator, options.final_separator);
  if (!options.raw) output = ToLf(output);
  if (options.crlf) output = ToCrLf(output);
  return {};
}

// Whole rows ordered by the name in one field.
CommandResult SortRows(const SortOptions& options, const NameIndex& index,
                       const std::u16string& text, std::u16string& output) {
  const std::string utf8 = Utf16ToUtf8(text);
  SplitRows split =
      options.csv ? SplitCsvRows(utf8, options.field)
                  : SplitDelimitedRows(utf8, options.delimiter, options.field);
  if (!split.error.empty()) return Fail(split.error);
  std::vector<Row>& rows = split.rows;
  std::optional<Row> header;
  if (options.header && !rows.empty()) {
    header = std::move(rows.front());
    rows.erase(rows.begin());
  }
  if (rows.empty()) return {ExitStatus::kNoNames, {}, kPromptEmpty};
  for (const Row& row : rows) {
    if (!row.field) {
      return Fail("line " + std::to_string(row.line) + " has no field " +
                  std::to_string(options.field));
    }
  }
  std::vector<size_t> order;
  try {
    order = OrderRows(rows, index, options.order_kind);
  } catch (const Failure& failure) {
    return Fail(failure.what());
  }
  // A last row written without a line end gets the one the rows before it
  // have, so that no two rows run together.
  std::string fallback = "\n";
  if (header && !header->line_end.empty()) fallback = header->line_end;
  if (!rows.front().line_end.empty()) fallback = rows.front().line_end;
  std::string out;
  auto append = [&](const Row& row) {
    out += row.text;
    if (options.crlf) {
      out += "\r\n";
    } else {
      out += row.line_end.empty() ? fallback : row.line_end;
    }
  };
  if (header) append(*header);
  for (size_t position : order) append(rows[position]);
  output = Utf8ToUtf16(out).value_or(u"");
  return {};
}

}  // namespace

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
  DecodedText decoded = DecodeText(input, options.encoding);
  if (decoded.bad_byte) return Fail(DecodingError(decoded, options.encoding));
  // The window would read a byte-order mark as a character; raw input keeps
  // it, as it keeps everything else.
  if (options.raw && decoded.byte_order_mark) {
    decoded.text.insert(0, 1, u'\uFEFF');
  }
  std::u16string output;
  CommandResult result =
      options.field > 0
          ? SortRows(options, index, decoded.text, output)
          : SortNames(options, index, std::move(decoded.text), output);
  if (result.status != ExitStatus::kSorted) return result;
  std::optional<std::string> bytes =
      EncodeOutput(output, options.output_encoding);
  if (!bytes) return Fail("the output cannot be written in that encoding");
  result.output = std::move(*bytes);
  return result;
}

}  // namespace lorvane
