#include "cli/options.h"

#include <string_view>

#include "core/utf.h"

namespace lorvane {

const char kUsage[] =
    "usage: lorvane-sort [--data FILE] [--kind surname|whole]\n"
    "                    [--sep newline|tab|space|comma|TEXT] [--raw] [FILE]\n"
    "\n"
    "Puts the Chinese names in FILE (or standard input) into stroke order and\n"
    "prints them, as the Lorvane window would show them.\n"
    "\n"
    "  --data FILE  character order table (default: Data/NameIndex1.txt\n"
    "               beside this program)\n"
    "  --kind KIND  surname: surname first, then length, then the rest\n"
    "               (default); whole: the whole name, character by character\n"
    "  --sep SEP    newline (default), tab, space or comma (\"，\"); any "
    "other\n"
    "               TEXT is taken as the separator item itself\n"
    "  --raw        take the input and give the output exactly as UTF-8 text,\n"
    "               with no line-end conversion\n"
    "  --help       show this text\n"
    "  --version    show the version\n"
    "\n"
    "Exit status: 0 sorted; 1 no names to sort (the message is printed on\n"
    "standard error); 2 error.\n";

const char kVersionText[] = "lorvane-sort " LORVANE_VERSION "\n";

namespace {

std::optional<std::u16string> SeparatorItem(const std::string& value) {
  if (value == "newline") return u"换行符";
  if (value == "tab") return u"制表符";
  if (value == "space") return u"空格";
  if (value == "comma") return u"，";
  return Utf8ToUtf16(value);
}

ParsedOptions Error(std::string message) { return {std::nullopt, message}; }

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  SortOptions options;
  bool only_files = false;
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
    // The remaining options take a value: "--opt VALUE" or "--opt=VALUE".
    std::string name = arg;
    std::optional<std::string> value;
    if (size_t eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    if (name != "--data" && name != "--kind" && name != "--sep") {
      return Error("unknown option " + arg);
    }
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
    } else {
      std::optional<std::u16string> separator = SeparatorItem(*value);
      if (!separator) return Error("--sep value is not valid UTF-8");
      options.separator = *separator;
    }
  }
  return {options, {}};
}

}  // namespace lorvane
