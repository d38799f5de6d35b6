#include "cli/sort_command.h"

#include <optional>
#include <utility>
#include <vector>

#include "cli/columns.h"
#include "cli/csv_rows.h"
#include "cli/messages.h"
#include "cli/output_encoding.h"
#include "cli/rows.h"
#include "core/display_text.h"
#include "core/failure.h"
#include "core/line_ends.h"
#include "core/name_extraction.h"
#include "core/rendering.h"
#include "core/sort_request.h"
#include "core/text_decoding.h"
#include "core/utf.h"

namespace lorvane {
namespace {

CommandResult Fail(std::string message) {
  return {ExitStatus::kFailure, {}, std::move(message), {}};
}

CommandResult NothingToSort(std::u16string_view prompt) {
  return {ExitStatus::kNoNames, {}, Utf16ToUtf8(prompt), {}};
}

std::string DecodingError(const DecodedText& decoded, TextEncoding asked) {
  const std::string encoding = DisplayName(decoded.encoding);
  const std::string offset = std::to_string(*decoded.bad_byte);
  if (asked != TextEncoding::kAuto) {
    return Format(Tr("the input is not valid %s at byte offset %s"),
                  {encoding, offset});
  }
  // Auto stops in GB18030 only when no encoding it tries reads the input,
  // and in any other only after a byte-order mark.
  if (decoded.encoding == TextEncoding::kGb18030) {
    return Format(Tr("the input is not valid %s at byte offset %s (nor "
                     "UTF-8, UTF-16 or Big5; name its encoding with "
                     "--encoding)"),
                  {encoding, offset});
  }
  return Format(Tr("the input is not valid %s at byte offset %s (as its "
                   "byte-order mark says)"),
                {encoding, offset});
}

// Which reading auto detection took when another was plausible too, and how
// to ask for the other.
std::optional<std::string> ReadingNote(const DecodedText& decoded) {
  if (!decoded.other_reading) return std::nullopt;
  return Format(
      Tr("read the input as %s, which gives the more likely Chinese "
         "text; it also reads as %s (--encoding %s)"),
      {DisplayName(decoded.encoding), DisplayName(*decoded.other_reading),
       OptionName(*decoded.other_reading)});
}

// One line for each name with characters the table lacks: they sort before
// every listed character, which the user should know.
std::vector<std::string> UnlistedNotes(const std::vector<PersonEntry>& people,
                                       const NameIndex& index) {
  std::vector<std::string> notes;
  for (const UnlistedName& unlisted :
       NamesWithUnlistedCharacters(people, index)) {
    notes.push_back(Format(Tr("\"%s\": the table does not list %s, which "
                              "sorts before every listed character"),
                           {EscapedForDisplay(unlisted.name),
                            EscapedForDisplay(unlisted.characters)}));
  }
  return notes;
}

// A list of names, or the names typeset in columns.
CommandResult SortNames(const SortOptions& options, const NameIndex& index,
                        std::u16string_view text, std::u16string& output) {
  // Line ends need no conversion on the way in: CR and LF end a name alike,
  // and extraction writes CR LF between the names it finds.
  SortOutcome outcome;
  try {
    outcome = Sort(index, text, options.order_kind);
  } catch (const Failure& failure) {
    return Fail(FailureText(failure));
  }
  if (outcome.prompt) return NothingToSort(*outcome.prompt);
  const std::vector<PersonEntry>& people = outcome.people;
  CommandResult result;
  result.notes = UnlistedNotes(people, index);
  if (options.columns > 0) {
    // The entries hold every space as U+0020. The same extraction keeping
    // U+3000 cuts the same names, one for each entry in order, so a
    // full-width space typed inside a name reaches the print.
    const std::u16string typed =
        ExtractNamesFrom(outcome.trimmed_input, NameSpaces::kKeepIdeographic);
    std::vector<std::u16string> typeset;
    for (std::u16string_view piece : SplitAtLineBreaks(typed)) {
      if (!piece.empty()) typeset.push_back(TypesetNameOf(piece));
    }
    std::vector<std::u16string> names;
    names.reserve(people.size());
    const bool typed_whole = typeset.size() == people.size();
    for (size_t position : RenderOrder(people)) {
      if (typed_whole) {
        names.push_back(std::move(typeset[position]));
      } else {
        names.push_back(people[position].CleanName);
      }
    }
    output =
        TypesetColumns(names, options.columns, options.crlf ? u"\r\n" : u"\n",
                       options.final_separator);
    return result;
  }
  // Raw output keeps the window's CR LF; otherwise lines end as asked.
  const std::u16string_view line_end =
      options.raw || options.crlf ? u"\r\n" : u"\n";
  output =
      Render(people, options.separator, {options.final_separator, line_end});
  // A separator text of its own may hold line ends too.
  const auto* custom = std::get_if<std::u16string>(&options.separator);
  if (custom && !options.raw &&
      custom->find_first_of(u"\r\n") != std::u16string::npos) {
    output = options.crlf ? ToCrLf(ToLf(output)) : ToLf(output);
  }
  return result;
}

// Whole rows ordered by the name in one field.
CommandResult SortRows(const SortOptions& options, const NameIndex& index,
                       std::u16string_view text, std::u16string& output) {
  SplitRows split = SplitTableRows(options, text);
  if (!split.error.empty()) return Fail(split.error);
  std::vector<Row>& rows = split.rows;
  std::optional<Row> header;
  if (options.header && !rows.empty()) {
    header = std::move(rows.front());
    rows.erase(rows.begin());
  }
  if (rows.empty()) return NothingToSort(kPromptEmpty);
  std::vector<std::u16string> fields;
  fields.reserve(rows.size());
  for (Row& row : rows) {
    if (!row.field) {
      return Fail(
          Format(Tr("line %s has no field %s"),
                 {std::to_string(row.line), std::to_string(options.field)}));
    }
    fields.push_back(std::move(*row.field));
  }
  std::vector<PersonEntry> people;
  try {
    people = SortFields(index, fields, options.order_kind);
  } catch (const Failure& failure) {
    return Fail(FailureText(failure));
  }
  // A last row written without a line end gets the one the first row has,
  // so that no two rows run together.
  std::u16string fallback = u"\n";
  if (header && !header->line_end.empty()) fallback = header->line_end;
  if (!rows.front().line_end.empty()) fallback = rows.front().line_end;
  auto append = [&](const Row& row) {
    output += row.text;
    if (options.crlf) {
      output += u"\r\n";
    } else {
      output += row.line_end.empty() ? fallback : row.line_end;
    }
  };
  if (header) append(*header);
  for (size_t position : RenderOrder(people)) append(rows[position]);
  CommandResult result;
  result.notes = UnlistedNotes(people, index);
  return result;
}

}  // namespace

SplitRows SplitTableRows(const SortOptions& options, std::u16string_view text) {
  if (options.csv) {
    return SplitCsvRows(text, options.field, ',', Quoting::kStrict);
  }
  // Excel quotes the cells of its tab-separated text as CSV does.
  if (options.delimiter == u"\t") {
    return SplitCsvRows(text, options.field, '\t', Quoting::kExcel);
  }
  return SplitDelimitedRows(text, options.delimiter, options.field);
}

OutputForm ChosenOutputForm(const SortOptions& options,
                            const DecodedText& input) {
  if (options.output_encoding) return FormOf(*options.output_encoding);
  // Rows come back as written; a list is a new text, and UTF-8.
  if (options.field > 0) return {input.encoding, input.byte_order_mark};
  return {};
}

CommandResult RunSort(const SortOptions& options, const NameIndex& index,
                      std::string_view input) {
  DecodedText decoded = DecodeText(input, options.encoding);
  if (decoded.bad_byte) return Fail(DecodingError(decoded, options.encoding));
  const OutputForm form = ChosenOutputForm(options, decoded);
  // The window would read a byte-order mark as a character; raw input keeps
  // it, as it keeps everything else.
  if (options.raw && decoded.byte_order_mark) {
    decoded.text.insert(0, 1, u'\uFEFF');
  }
  std::u16string output;
  CommandResult result = options.field > 0
                             ? SortRows(options, index, decoded.text, output)
                             : SortNames(options, index, decoded.text, output);
  if (std::optional<std::string> note = ReadingNote(decoded)) {
    result.notes.insert(result.notes.begin(), std::move(*note));
  }
  if (result.status != ExitStatus::kSorted) return result;
  std::optional<std::string> bytes = EncodeOutput(output, form);
  if (!bytes) {
    return Fail(Tr("the output cannot be written in that encoding"));
  }
  result.output = std::move(*bytes);
  return result;
}

}  // namespace lorvane
