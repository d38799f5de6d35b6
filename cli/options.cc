/*
 * Turns the command's arguments into SortOptions and builds the --help text from the same tables
 * the parser checks values against (kOrderKinds, kSeparators, EncodingNames, kOutputEncodings).
 * ParseOptions walks the arguments once. Flags set a field, and valued options take "=VALUE" or
 * the next argument. Only after the last argument does Conflict check combinations, so the order
 * on the command line never matters. Every failure comes back as a ParsedOptions with no options
 * and one message, built with Tr and Format in whatever language UseLanguage set beforehand; a
 * value echoed from the user always passes through Shown.
 */
#include "cli/options.h"

#include <charconv>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <utility>

#include "cli/messages.h"
#include "cli/terminal_text.h"
#include "core/display_text.h"
#include "core/utf.h"

namespace lorvane {

namespace {

// Only lists the --delimiter words for messages; ParseOptions compares "tab" and "comma" as
// literals of its own.
constexpr std::string_view kDelimiterWords[] = {"tab", "comma"};

// "a, b or c", in the current language.
std::string JoinOr(const std::vector<std::string>& words) {
  // Joins left to right: {"a", "b", "c"} becomes "a", then "a, b" through "%s, %s", then "a, b or
  // c" through "%s or %s". One word comes back unchanged; no words give an empty string.
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i == 0) {
      out = words[i];
    } else if (i + 1 == words.size()) {
      // TRANSLATORS: the last two of a list of choices: "utf-8 or gbk".
      out = Format(Tr("%s or %s"), {out, words[i]});
    } else {
      // TRANSLATORS: two of a list of choices: "auto, utf-8".
      out = Format(Tr("%s, %s"), {out, words[i]});
    }
  }
  return out;
}

// Lets ValueWords' views go straight into a message.
std::string JoinOr(const std::vector<std::string_view>& words) {
  return JoinOr(std::vector<std::string>(words.begin(), words.end()));
}

// One option of --help: `name` in a column of 19, then `text` wrapped at 78
// cells under itself.
std::string HelpEntry(std::string_view name, std::string_view text) {
  // Two spaces and the 19-cell name column make 21. A name that would leave no gap before column
  // 21 puts its text on the next line: "  --output-encoding ENC" is 23 bytes, so it breaks, while
  // "  --kind KIND" (13) is padded with 8 spaces. The sizes are bytes, which match cells only
  // because the names are ASCII.
  constexpr size_t kIndent = 21, kWidth = 78;
  std::string out = "  " + std::string(name);
  if (out.size() + 1 >= kIndent) {
    out += "\n" + std::string(kIndent, ' ');
  } else {
    out.append(kIndent - out.size(), ' ');
  }
  // Text lines are at most 57 cells, and every line after the first is indented to the same
  // column.
  const std::vector<std::string> lines = WrapToCells(text, kWidth - kIndent);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\n" + std::string(kIndent, ' ');
    out += lines[i];
  }
  // Each entry ends in a line break, so UsageText can simply concatenate them.
  return out + "\n";
}

// A paragraph of --help, wrapped at 78 cells.
std::string HelpParagraph(std::string_view text) {
  std::string out;
  // Unlike HelpEntry, the paragraph starts at column 0 and every wrapped line gets its own line
  // break.
  for (const std::string& line : WrapToCells(text, 78)) out += line + "\n";
  return out;
}

// A table's English help text in the current language.
std::string TrHelp(std::string_view help) { return Tr(help); }

}  // namespace

// Unknown options and options that take a number, a file or free text get an empty list. NotAmong
// uses this list to tell the user the choices.
std::vector<std::string_view> ValueWords(std::string_view option) {
  std::vector<std::string_view> words;
  if (option == "--kind") {
    for (const OrderKindInfo& info : kOrderKinds) words.push_back(info.word);
  } else if (option == "--sep") {
    for (const SeparatorInfo& info : kSeparators) words.push_back(info.word);
  } else if (option == "--encoding") {
    words = EncodingNames();
  } else if (option == "--output-encoding") {
    for (const OutputEncodingInfo& info : kOutputEncodings) {
      words.push_back(info.name);
    }
  } else if (option == "--delimiter") {
    words.assign(std::begin(kDelimiterWords), std::end(kDelimiterWords));
  }
  return words;
}

// The kinds are joined with "; " and the separators with JoinOr, and the default of each is marked
// by its own pattern, so that translators can place "(default)" themselves. Option names such as
// "--data FILE" are never translated.
std::string UsageText() {
  std::vector<std::string> kinds;
  for (const OrderKindInfo& info : kOrderKinds) {
    kinds.push_back(
        Format(info.kind == OrderKind::kSurname
                   // TRANSLATORS: an order kind's word and what it does.
                   ? Tr("%s: %s (default)")
                   : Tr("%s: %s"),
               {info.word, TrHelp(info.help)}));
  }
  std::string kinds_text;
  for (const std::string& kind : kinds) {
    // TRANSLATORS: between the two order kinds of --help.
    kinds_text =
        kinds_text.empty() ? kind : Format(Tr("%s; %s"), {kinds_text, kind});
  }
  std::vector<std::string> separators;
  for (const SeparatorInfo& info : kSeparators) {
    separators.push_back(Format(info.separator == Separator::kLineBreak
                                    // TRANSLATORS: a separator's word and what
                                    // it puts after each name.
                                    ? Tr("%s (%s, the default)")
                                    : Tr("%s (%s)"),
                                {info.word, TrHelp(info.help)}));
  }
  std::vector<std::string_view> forced = EncodingNames();
  forced.erase(forced.begin());  // auto, told first
  // The default first, then the others; UTF-16 carries a byte-order mark.
  std::vector<std::string> output_encodings;
  for (const OutputEncodingInfo& info : kOutputEncodings) {
    output_encodings.push_back(
        info.encoding == OutputEncoding::kUtf16Le
            ? Format(Tr("%s (with a byte-order mark)"), {info.name})
            : std::string(info.name));
  }
  return Tr("usage: lorvane-sort [OPTION]... [FILE]") + "\n\n" +
         HelpParagraph(
             Tr("Puts the Chinese names in FILE (or standard input) into "
                "stroke order and prints them, as the Lorvane window would "
                "show them.")) +
         "\n" +
         HelpEntry("--data FILE",
                   Tr("character order table (default: Data/NameIndex1.txt "
                      "beside this program)")) +
         HelpEntry("--kind KIND", kinds_text) +
         HelpEntry("--sep SEP",
                   Format(Tr("what follows each name: %s, or any other TEXT"),
                          {JoinOr(separators)})) +
         HelpEntry("--no-final-separator", Tr("nothing after the last name")) +
         HelpEntry("--columns N",
                   Tr("typeset N names to a line, two-character names spaced "
                      "out and columns lined up with U+3000")) +
         HelpEntry("--field N",
                   Tr("order whole rows by the name in field N (from 1); "
                      "they come back in the input's encoding")) +
         HelpEntry("--delimiter DELIM",
                   Tr("fields of a row: tab (default; quoted cells as Excel "
                      "writes them), comma (RFC 4180 quoting), or any other "
                      "TEXT")) +
         HelpEntry("--header", Tr("with --field: the first row stays on top")) +
         HelpEntry(
             "--encoding ENC",
             Format(Tr("input: auto (default: a byte-order mark decides, "
                       "else UTF-8 if valid and Chinese, else the reading "
                       "of GB18030, UTF-16 or Big5 that gives the most "
                       "common Han characters), %s"),
                    {JoinOr(forced)})) +
         HelpEntry("--output-encoding ENC",
                   Format(Tr("%s; default: rows as the input was written, a "
                             "list in utf-8"),
                          {JoinOr(output_encodings)})) +
         HelpEntry("--crlf", Tr("end output lines with CR LF")) +
         HelpEntry("--raw",
                   Tr("keep line ends exactly as given: no conversion of the "
                      "input, the window's CR LF in the output")) +
         HelpEntry("--help", Tr("show this text")) +
         HelpEntry("--version", Tr("show the version")) + "\n" +
         HelpParagraph(Tr("Exit status: 0 sorted; 1 no names to sort (the "
                          "message is printed on standard error); 2 error "
                          "(nothing is printed on standard output).")) +
         HelpParagraph(Tr("Messages are in Chinese when LANGUAGE, LC_ALL, "
                          "LC_MESSAGES or LANG names zh. See "
                          "lorvane-sort(1)."));
}

// LORVANE_VERSION must expand to a string literal; the compiler joins it to the literals around
// it.
const char kVersionText[] = "lorvane-sort " LORVANE_VERSION "\n";

namespace {

// from_chars accepts an optional minus and digits only. Checking stop against end refuses trailing
// text, so "3x" fails, and so do an empty text, a leading "+" or space, and a number too large for
// int. Values outside low..high fail too: "0" for --columns fails its low bound of 1.
std::optional<int> Number(const std::string& text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// The message is the only result, so callers return this directly and stop parsing.
ParsedOptions Error(std::string message) {
  return {std::nullopt, std::move(message)};
}

// A value from the command line inside a message: escaped and cut, so that
// a wrong value of a megabyte or with control characters stays one line.
std::string Shown(std::string_view value) {
  // Valid UTF-8 is cut and escaped by ExcerptForDisplay. Other bytes are cut at kExcerptCharacters
  // bytes, and each byte outside printable ASCII becomes four characters, so tab shows as "\x09"
  // and 0xC3 as "\xC3".
  if (std::optional<std::u16string> text = Utf8ToUtf16(value)) {
    return ExcerptForDisplay(*text);
  }
  std::string shown;  // not UTF-8: every byte past ASCII escaped
  for (unsigned char byte : value.substr(0, kExcerptCharacters)) {
    if (byte >= 0x20 && byte < 0x7F) {
      shown += static_cast<char>(byte);
    } else {
      // Eight bytes hold "\xFF" and the terminating NUL with room to spare.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      shown += escape;
    }
  }
  if (value.size() > kExcerptCharacters) shown += "…";
  return shown;
}

// For example: "--kind takes a, b or c, not x", with the words from ValueWords in --help order.
ParsedOptions NotAmong(std::string_view option, std::string_view value) {
  // TRANSLATORS: an option, the values it takes and the value given.
  return Error(Format(Tr("%s takes %s, not %s"),
                      {option, JoinOr(ValueWords(option)), Shown(value)}));
}

// The bad value is not echoed, only the range, so it needs no escaping.
ParsedOptions NotInRange(std::string_view option, int low, int high) {
  return Error(Format(Tr("%s takes a number from %s to %s"),
                      {option, std::to_string(low), std::to_string(high)}));
}

// Only these names may carry "=VALUE". A flag written with one, such as "--raw=1", splits to the
// name "--raw", is not found here, and is reported as an unknown option.
constexpr std::string_view kValued[] = {
    "--data",    "--kind",  "--sep",       "--encoding", "--output-encoding",
    "--columns", "--field", "--delimiter",
};

bool TakesValue(std::string_view name) {
  for (std::string_view valued : kValued) {
    if (name == valued) return true;
  }
  return false;
}

std::string DoesNotGoWith(std::string_view option, std::string_view other) {
  return Format(Tr("%s does not go with %s"), {option, other});
}

// Options that make no sense together, told before any input is read.
std::string Conflict(const SortOptions& o, bool separator_given,
                     bool delimiter_given) {
  // Only the first conflict found is reported. With --field, the list-only options --sep,
  // --columns, --raw and --no-final-separator are refused. Without it, --header and --delimiter
  // are refused, with --header named first when both are given. Then --columns refuses --sep and
  // --raw. An empty string means the options agree.
  if (o.field > 0) {
    if (separator_given) return DoesNotGoWith("--sep", "--field");
    if (o.columns > 0) return DoesNotGoWith("--columns", "--field");
    if (o.raw) return DoesNotGoWith("--raw", "--field");
    if (!o.final_separator) {
      return DoesNotGoWith("--no-final-separator", "--field");
    }
  } else if (o.header || delimiter_given) {
    return Format(Tr("%s needs %s"),
                  {o.header ? "--header" : "--delimiter", "--field"});
  }
  if (o.columns > 0) {
    if (separator_given) return DoesNotGoWith("--sep", "--columns");
    if (o.raw) return DoesNotGoWith("--raw", "--columns");
  }
  return {};
}

}  // namespace

// Repeated flags are harmless, and a repeated valued option keeps its last value. "-h" is the only
// short option, so any other argument that starts with one dash goes on to the unknown-option
// error. --help and --version do not stop parsing: a later error or conflict is still returned
// instead.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  SortOptions options;
  bool only_files = false, separator_given = false, delimiter_given = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    // After "--", and for "-", an empty argument or any word without a leading dash, the argument
    // is the input file; a second one is an error.
    if (only_files || arg == "-" || arg.empty() || arg[0] != '-') {
      if (options.input_file)
        return Error(Tr("more than one input file given"));
      options.input_file = arg;
      continue;
    }
    if (arg == "--") {
      only_files = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--version") {
      options.version = true;
      continue;
    }
    if (arg == "--raw") {
      options.raw = true;
      continue;
    }
    if (arg == "--no-final-separator") {
      options.final_separator = false;
      continue;
    }
    if (arg == "--crlf") {
      options.crlf = true;
      continue;
    }
    if (arg == "--header") {
      options.header = true;
      continue;
    }
    // The remaining options take a value: "--opt VALUE" or "--opt=VALUE".
    std::string name = arg;
    std::optional<std::string> value;
    // The split is at the first "=", so "--sep==" gives the value "=" and "--sep=" gives an empty
    // value, which --sep refuses. "--data=" is accepted with an empty file name.
    if (size_t eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    if (!TakesValue(name)) {
      return Error(Format(Tr("unknown option %s"), {Shown(arg)}));
    }
    if (!value) {
      if (i + 1 == args.size()) {
        return Error(Format(Tr("%s needs a value"), {name}));
      }
      // The next argument is taken as it stands, even if it starts with a dash: "--sep --raw"
      // makes "--raw" the separator.
      value = args[++i];
    }
    if (name == "--data") {
      options.data_file = *value;
    } else if (name == "--kind") {
      std::optional<OrderKind> kind = OrderKindOfWord(*value);
      if (!kind) return NotAmong(name, *value);
      options.order_kind = *kind;
    } else if (name == "--sep") {
      std::optional<std::u16string> text = Utf8ToUtf16(*value);
      if (!text)
        return Error(Format(Tr("%s value is not valid UTF-8"), {name}));
      if (text->empty()) {
        return Error(Tr("--sep needs a separator, not nothing"));
      }
      // A built-in separator word wins over the literal text; any other text is printed as
      // written.
      if (std::optional<Separator> built_in = SeparatorNamed(*value)) {
        options.separator = *built_in;
      } else {
        options.separator = *text;
      }
      // Recorded apart from the value, because options.separator cannot tell an explicit --sep
      // that names the default from no --sep at all.
      separator_given = true;
    } else if (name == "--encoding") {
      std::optional<TextEncoding> encoding = EncodingNamed(*value);
      if (!encoding) return NotAmong(name, *value);
      options.encoding = *encoding;
    } else if (name == "--output-encoding") {
      const OutputEncodingInfo* found = nullptr;
      for (const OutputEncodingInfo& info : kOutputEncodings) {
        // The match is exact and case-sensitive, so "UTF-8" is refused while "utf-8" is taken.
        if (info.name == *value) found = &info;
      }
      if (!found) return NotAmong(name, *value);
      options.output_encoding = found->encoding;
    } else if (name == "--columns") {
      std::optional<int> n = Number(*value, 1, kMaxColumns);
      if (!n) return NotInRange(name, 1, kMaxColumns);
      options.columns = *n;
    } else if (name == "--field") {
      std::optional<int> n = Number(*value, 1, kMaxField);
      if (!n) return NotInRange(name, 1, kMaxField);
      options.field = *n;
    } else {  // --delimiter
      if (!Utf8ToUtf16(*value)) {
        return Error(Format(Tr("%s value is not valid UTF-8"), {name}));
      }
      if (value->empty() || value->find_first_of("\r\n") != std::string::npos)
        return Error(Tr("--delimiter needs a text without line breaks"));
      delimiter_given = true;
      // Only "comma" turns on RFC 4180 quoting. A literal tab character and the word "tab" give
      // the same delimiter.
      options.csv = *value == "comma";
      options.delimiter = *value == "tab"     ? u"\t"
                          : *value == "comma" ? u","
                                              : *Utf8ToUtf16(*value);
    }
  }
  // Run on the finished options, so "--field 2 --sep x" and "--sep x --field 2" both fail alike.
  if (std::string conflict =
          Conflict(options, separator_given, delimiter_given);
      !conflict.empty()) {
    return Error(conflict);
  }
  return {options, {}};
}

}  // namespace lorvane
