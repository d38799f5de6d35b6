#include "cli/options.h"

#include <charconv>
#include <string_view>

#include "core/utf.h"

namespace lorvane {

const char kUsage[] =
    "usage: lorvane-sort [OPTION]... [FILE]\n"
    "\n"
    "Puts the Chinese names in FILE (or standard input) into stroke order and\n"
    "prints them, as the Lorvane window would show them.\n"
    "\n"
    "  --data FILE        character order table (default: Data/NameIndex1.txt\n"
    "                     beside this program)\n"
    "  --kind KIND        surname: surname first, then length, then the rest\n"
    "                     (default); whole: the whole name, character by\n"
    "                     character\n"
    "  --sep SEP          newline (default), tab, space, comma (\"，\"), or "
    "any\n"
    "                     other TEXT to put after each name, e.g. --sep 、\n"
    "  --no-final-separator\n"
    "                     nothing after the last name\n"
    "  --columns N        typeset N names to a line, two-character names\n"
    "                     spaced out and columns lined up with U+3000\n"
    "  --field N          order whole rows by the name in field N (from 1)\n"
    "  --delimiter DELIM  fields of a row: tab (default), comma (RFC 4180\n"
    "                     quoting), or any other TEXT\n"
    "  --header           with --field: the first row stays on top\n"
    "  --encoding ENC     input: auto (default: a byte-order mark decides,\n"
    "                     else UTF-8 if valid, else GB18030), utf-8,\n"
    "                     utf-16le, utf-16be, gb18030 or gbk\n"
    "  --output-encoding ENC\n"
    "                     utf-8 (default), gb18030 or utf-16le (with a\n"
    "                     byte-order mark)\n"
    "  --crlf             end output lines with CR LF\n"
    "  --raw              keep line ends exactly as given: no conversion of\n"
    "                     the input, the window's CR LF in the output\n"
    "  --help             show this text\n"
    "  --version          show the version\n"
    "\n"
    "Exit status: 0 sorted; 1 no names to sort (the message is printed on\n"
    "standard error); 2 error (nothing is printed on standard output).\n"
    "See lorvane-sort(1).\n";

const char kVersionText[] = "lorvane-sort " LORVANE_VERSION "\n";

namespace {

ListSeparator SeparatorNamed(const std::u16string& value) {
  if (value == u"newline" || value == u"换行符") return {};
  if (value == u"tab" || value == u"制表符") return {Separator::kTab, {}};
  if (value == u"space" || value == u"空格") return {Separator::kSpace, {}};
  if (value == u"comma" || value == u"，") return {Separator::kComma, {}};
  return {Separator::kNone, value};
}

std::optional<int> Number(const std::string& text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

ParsedOptions Error(std::string message) { return {std::nullopt, message}; }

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
      if (*value == "surname") {
        options.order_kind = 0;
      } else if (*value == "whole") {
        options.order_kind = 1;
      } else {
        return Error("--kind takes surname or whole, not " + *value);
      }
    } else if (name == "--sep") {
      std::optional<std::u16string> text = Utf8ToUtf16(*value);
      if (!text) return Error("--sep value is not valid UTF-8");
      if (text->empty()) return Error("--sep needs a separator, not nothing");
      options.separator = SeparatorNamed(*text);
      separator_given = true;
    } else if (name == "--encoding") {
      std::optional<TextEncoding> encoding = EncodingNamed(*value);
      if (!encoding) {
        return Error(
            "--encoding takes auto, utf-8, utf-16le, utf-16be, gb18030 or "
            "gbk, not " +
            *value);
      }
      options.encoding = *encoding;
    } else if (name == "--output-encoding") {
      if (*value == "utf-8") {
        options.output_encoding = OutputEncoding::kUtf8;
      } else if (*value == "gb18030") {
        options.output_encoding = OutputEncoding::kGb18030;
      } else if (*value == "utf-16le") {
        options.output_encoding = OutputEncoding::kUtf16Le;
      } else {
        return Error(
            "--output-encoding takes utf-8, gb18030 or utf-16le, not " +
            *value);
      }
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
      options.delimiter = *value == "tab"     ? "\t"
                          : *value == "comma" ? ","
                                              : *value;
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
