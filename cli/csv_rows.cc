#include "cli/csv_rows.h"

#include <csv.h>

#include <memory>

#include "cli/messages.h"
#include "core/utf.h"

namespace lorvane {
namespace {

struct ParserFree {
  void operator()(csv_parser* parser) const {
    csv_free(parser);
    delete parser;
  }
};

// What the parser's callbacks gather for the row being read.
struct CsvState {
  int wanted_field = 1;
  int fields_seen = 0;
  std::optional<std::string> field;
  bool row_ended = false;
};

void OnField(void* data, size_t length, void* state_pointer) {
  auto& state = *static_cast<CsvState*>(state_pointer);
  if (++state.fields_seen == state.wanted_field) {
    state.field = data ? std::string(static_cast<const char*>(data), length)
                       : std::string();
  }
}

void OnRowEnd(int, void* state_pointer) {
  static_cast<CsvState*>(state_pointer)->row_ended = true;
}

size_t LineEndLength(std::string_view text, size_t at) {
  if (at >= text.size()) return 0;
  if (text.compare(at, 2, "\r\n") == 0) return 2;
  return text[at] == '\r' || text[at] == '\n' ? 1 : 0;
}

// Counts the lines `text` ends from `from` up to `to`.
size_t LineEndsBetween(std::string_view text, size_t from, size_t to) {
  size_t count = 0;
  for (size_t i = from; i < to; ++i) {
    if (text[i] == '\n' ||
        (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++count;
    }
  }
  return count;
}

// The start of the row that the parser found after `from`: blank lines
// before it are not part of it. They cannot hold a quote, so the first line
// with anything but spaces and tabs is where the row begins.
size_t RowStart(std::string_view text, size_t from, size_t row_end) {
  size_t start = from;
  for (size_t i = from; i < row_end; ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      start = i + 1;
    } else if (text[i] != ' ' && text[i] != '\t') {
      break;
    }
  }
  return start;
}

int IsSpaceOnly(unsigned char c) { return c == ' '; }

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

SplitRows SplitCsvRows(std::u16string_view text16, int field, char delimiter,
                       Quoting quoting) {
  // libcsv reads bytes: the text goes to UTF-8 once, and each row and field
  // comes back once.
  const std::string utf8 = Utf16ToUtf8(text16);
  const std::string_view text = utf8;
  // The parser is fed one byte at a time so that the end of each row is
  // known to the byte, which lets every row be given back exactly as written.
  SplitRows result;
  std::unique_ptr<csv_parser, ParserFree> parser(new csv_parser);
  const unsigned char options =
      quoting == Quoting::kStrict ? CSV_STRICT | CSV_STRICT_FINI : 0;
  if (csv_init(parser.get(), options) != 0) {
    result.error = Tr("out of memory");
    return result;
  }
  csv_set_delim(parser.get(), static_cast<unsigned char>(delimiter));
  // libcsv trims tabs around fields too, which would hide the delimiter.
  if (delimiter == '\t') csv_set_space_func(parser.get(), IsSpaceOnly);
  CsvState state;
  state.wanted_field = field;
  size_t from = 0, line = 1;
  auto finish_row = [&](size_t row_end) {
    const size_t start = RowStart(text, from, row_end);
    line += LineEndsBetween(text, from, start);
    const size_t end_length = LineEndLength(text, row_end);
    // With tabs as delimiters a line of spaces and tabs still makes fields;
    // it is no row, as in every other table.
    if (IsBlank(text.substr(start, row_end - start))) {
      line += LineEndsBetween(text, start, row_end + end_length);
      from = row_end + end_length;
      state = CsvState{field, 0, std::nullopt, false};
      return;
    }
    std::optional<std::u16string> field_text;
    if (state.field) field_text = Utf8ToUtf16(*state.field).value_or(u"");
    result.rows.push_back(
        {Utf8ToUtf16(text.substr(start, row_end - start)).value_or(u""),
         Utf8ToUtf16(text.substr(row_end, end_length)).value_or(u""),
         std::move(field_text), line});
    line += LineEndsBetween(text, start, row_end + end_length);
    from = row_end + end_length;
    state = CsvState{field, 0, std::nullopt, false};
  };
  auto fail = [&](size_t at) {
    result.rows.clear();
    result.error =
        Format(Tr("line %s: a double quote out of place (RFC 4180 quoting)"),
               {std::to_string(line + LineEndsBetween(text, from, at))});
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (i < from) continue;  // the LF of a CR LF already taken
    if (csv_parse(parser.get(), text.data() + i, 1, OnField, OnRowEnd,
                  &state) != 1) {
      fail(i);
      return result;
    }
    if (state.row_ended) finish_row(i);
  }
  // libcsv tells a quote left open at the end only in strict mode; the
  // options may change before the end, and an open quote is never Excel's.
  csv_set_opts(parser.get(), CSV_STRICT | CSV_STRICT_FINI);
  if (csv_fini(parser.get(), OnField, OnRowEnd, &state) != 0) {
    // A quote left open: the row it opened is where to look.
    fail(RowStart(text, from, text.size()));
    return result;
  }
  if (state.row_ended) finish_row(text.size());
  return result;
}

}  // namespace lorvane
