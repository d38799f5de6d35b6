#include "cli/options.h"

#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/utf.h"

namespace lorvane {

namespace {

constexpr std::string_view kDelimiterWords[] = {"tab", "comma"};

// "a, b or c".
std::string JoinOr(const std::vector<std::string_view>& words) {
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += i + 1 == words.size() ? " or " : ", ";
    out += words[i];
  }
  return out;
}

// One option of --help: `name` in a column of 19, then `text` wrapped at 78
// columns under itself.
std::string HelpEntry(std::string_view name, std::string_view text) {
  constexpr size_t kIndent = 21, kWidth = 78;
  std::string out = "  " + std::string(name);
  size_t column = out.size();
  if (column + 1 >= kIndent) {
    out += "\n";
    column = 0;
  }
  out.append(kIndent - column, ' ');
  column = kIndent;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(at, end - at);
    if (column > kIndent && column + 1 + word.size() > kWidth) {
      out += "\n" + std::string(kIndent, ' ');
      column = kIndent;
    } else if (column > kIndent) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    at = end + 1;
  }
  return out + "\n";
}

}  // namespace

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

std::string UsageText() {
  std::string kinds;
  for (const OrderKindInfo& info : kOrderKinds) {
    if (!kinds.empty()) kinds += "; ";
    kinds += std::string(info.word) + ": " + std::string(info.help);
    if (info.kind == OrderKind::kSurname) kinds += " (default)";
  }
  std::string separators;
  for (const SeparatorInfo& info : kSeparators) {
    separators += std::string(info.word) + " (" + std::string(info.help);
    if (info.separator == Separator::kLineBreak) separators += ", the default";
    separators += "), ";
  }
  std::vector<std::string_view> forced = EncodingNames();
  forced.erase(forced.begin());  // auto, told first
  // The default first, then the others; UTF-16 carries a byte-order mark.
  std::vector<std::string> output_encodings;
  for (const OutputEncodingInfo& info : kOutputEncodings) {
    std::string name(info.name);
    if (info.encoding == OutputEncoding::kUtf8) name += " (default)";
    if (info.encoding == OutputEncoding::kUtf16Le) {
      name += " (with a byte-order mark)";
    }
    output_encodings.push_back(std::move(name));
  }
  return "usage: lorvane-sort [OPTION]... [FILE]\n"
         "\n"
         "Puts the Chinese names in FILE (or standard input) into stroke "
         "order and\n"
         "prints them, as the Lorvane window would show them.\n"
         "\n" +
         HelpEntry("--data FILE",
                   "character order table (default: Data/NameIndex1.txt "
                   "beside this program)") +
         HelpEntry("--kind KIND", kinds) +
         HelpEntry("--sep SEP", "what follows each name: " + separators +
                                    "or any other TEXT, such as 、") +
         HelpEntry("--no-final-separator", "nothing after the last name") +
         HelpEntry("--columns N",
                   "typeset N names to a line, two-character names spaced "
                   "out and columns lined up with U+3000") +
         HelpEntry("--field N",
                   "order whole rows by the name in field N (from 1)") +
         HelpEntry("--delimiter DELIM",
                   "fields of a row: tab (default), comma (RFC 4180 "
                   "quoting), or any other TEXT") +
         HelpEntry("--header", "with --field: the first row stays on top") +
         HelpEntry("--encoding ENC",
                   "input: auto (default: a byte-order mark decides, else "
                   "UTF-8 if valid, else GB18030), " +
                       JoinOr(forced)) +
         HelpEntry("--output-encoding ENC",
                   JoinOr({output_encodings.begin(), output_encodings.end()})) +
         HelpEntry("--crlf", "end output lines with CR LF") +
         HelpEntry("--raw",
                   "keep line ends exactly as given: no conversion of the "
                   "input, the window's CR LF in the output") +
         HelpEntry("--help", "show this text") +
         HelpEntry("--version", "show the version") +
         "\n"
         "Exit status: 0 sorted; 1 no names to sort (the message is printed "
         "on\n"
         "standard error); 2 error (nothing is printed on standard output).\n"
         "See lorvane-sort(1).\n";
}

const char kVersionText[] = "lorvane-sort " LORVANE_VERSION "\n";

namespace {

std::optional<int> Number(const std::string& text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

ParsedOptions Error(std::string message) {
  return {std::nullopt, std::move(message)};
}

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

// Options that make no sense together, told before any input is read.
std::string Conflict(const SortOptions& o, bool separator_given,
                     bool delimiter_given) {
  if (o.field > 0) {
    if (separator_given) return "--sep does not go with --field";
    if (o.columns > 0) return "--columns does not go with --field";
    if (o.raw) return "--raw does not go with --field";
    if (!o.final_separator) {
      return "--no-final-separator does not go with --field";
    }
  } else if (o.header || delimiter_given) {
    return o.header ? "--header needs --field" : "--delimiter needs --field";
  }
  if (o.columns > 0) {
    if (separator_given) return "--sep does not go with --columns";
    if (o.raw) return "--raw does not go with --columns";
  }
  return {};
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  SortOptions options;
  bool only_files = false, separator_given = false, delimiter_given = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    if (only_files || arg == "-" || arg.empty() || arg[0] != '-') {
      if (options.input_file) return Error("more than one input file given");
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
    if (size_t eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    if (!TakesValue(name)) return Error("unknown option " + arg);
    if (!value) {
      if (i + 1 == args.size()) return Error(name + " needs a value");
      value = args[++i];
    }
    if (name == "--data") {
      options.data_file = *value;
    } else if (name == "--kind") {
      std::optional<OrderKind> kind = OrderKindOfWord(*value);
      if (!kind) {
        return Error("--kind takes " + JoinOr(ValueWords(name)) + ", not " +
                     *value);
      }
      options.order_kind = *kind;
    } else if (name == "--sep") {
      std::optional<std::u16string> text = Utf8ToUtf16(*value);
      if (!text) return Error("--sep value is not valid UTF-8");
      if (text->empty()) return Error("--sep needs a separator, not nothing");
      if (std::optional<Separator> built_in = SeparatorNamed(*value)) {
        options.separator = *built_in;
      } else {
        options.separator = *text;
      }
      separator_given = true;
    } else if (name == "--encoding") {
      std::optional<TextEncoding> encoding = EncodingNamed(*value);
      if (!encoding) {
        return Error("--encoding takes " + JoinOr(ValueWords(name)) + ", not " +
                     *value);
      }
      options.encoding = *encoding;
    } else if (name == "--output-encoding") {
      const OutputEncodingInfo* found = nullptr;
      for (const OutputEncodingInfo& info : kOutputEncodings) {
        if (info.name == *value) found = &info;
      }
      if (!found) {
        return Error("--output-encoding takes " + JoinOr(ValueWords(name)) +
                     ", not " + *value);
      }
      options.output_encoding = found->encoding;
    } else if (name == "--columns") {
      std::optional<int> n = Number(*value, 1, kMaxColumns);
      if (!n) return Error("--columns takes a number from 1 to 100");
      options.columns = *n;
    } else if (name == "--field") {
      std::optional<int> n = Number(*value, 1, kMaxField);
      if (!n) return Error("--field takes a number from 1 to 32767");
      options.field = *n;
    } else {  // --delimiter
      if (!Utf8ToUtf16(*value)) return Error("--delimiter is not valid UTF-8");
      if (value->empty() || value->find_first_of("\r\n") != std::string::npos)
        return Error("--delimiter needs a text without line breaks");
      delimiter_given = true;
      options.csv = *value == "comma";
      options.delimiter = *value == "tab"     ? u"\t"
                          : *value == "comma" ? u","
                                              : *Utf8ToUtf16(*value);
    }
  }
  if (std::string conflict =
          Conflict(options, separator_given, delimiter_given);
      !conflict.empty()) {
    return Error(conflict);
  }
  return {options, {}};
}

}  // namespace lorvane
