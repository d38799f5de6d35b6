// lorvane-sort: one sort request from the command line.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cli/exit_status.h"
#include "cli/messages.h"
#include "cli/options.h"
#include "cli/sort_command.h"
#include "core/failure.h"
#include "core/file_reading.h"
#include "core/name_index.h"
#include "layout/install_layout.h"

namespace {

bool ReadAll(std::istream& in, std::string& bytes) {
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

int Exit(lorvane::ExitStatus status) { return static_cast<int>(status); }

int Fail(const std::string& message) {
  std::cerr << "lorvane-sort: " << message << "\n";
  return Exit(lorvane::ExitStatus::kFailure);
}

}  // namespace

int Main(int argc, char** argv) {
  using namespace lorvane;
  std::ios::sync_with_stdio(false);
  // Without its catalogue the command speaks English.
  UseLanguage(LanguageOf(std::getenv), LocaleDirectoryIn(ProgramDirectory()));
  ParsedOptions parsed = ParseOptions({argv + 1, argv + argc});
  if (!parsed.options) {
    return Fail(Format(Tr("%s (see --help)"), {parsed.error}));
  }
  const SortOptions& options = *parsed.options;
  if (options.help) {
    std::cout << UsageText();
    return Exit(ExitStatus::kSorted);
  }
  if (options.version) {
    std::cout << kVersionText;
    return 0;
  }

  NameIndex index;
  try {
    index = LoadNameIndexFile(options.data_file
                                  ? std::filesystem::path(*options.data_file)
                                  : TableFileIn(ProgramDirectory()));
  } catch (const Failure& failure) {
    // The Chinese message names the table file already.
    if (CurrentLanguage() == MessageLanguage::kChinese) {
      return Fail(failure.chinese());
    }
    return Fail(std::string("cannot load the character table: ") +
                failure.what());
  }

  std::string input;
  if (options.input_file && *options.input_file != "-") {
    // A pipe is input too: lorvane-sort <(iconv -f big5 names.txt).
    FileRead read = ReadWholeFile(*options.input_file, FileKinds::kStreamsToo);
    if (read.fault != FileFault::kNone) {
      return Fail(Format(
          Tr("cannot read %s: %s"),
          {*options.input_file, CurrentLanguage() == MessageLanguage::kChinese
                                    ? FaultTextChinese(read)
                                    : FaultText(read)}));
    }
    input = std::move(read.bytes);
  } else if (!ReadAll(std::cin, input)) {
    return Fail(Tr("cannot read standard input"));
  }

  CommandResult result = RunSort(options, index, input);
  for (const std::string& note : result.notes) {
    std::cerr << "lorvane-sort: " << note << "\n";
  }
  switch (result.status) {
    case ExitStatus::kFailure:
      return Fail(result.error);
    case ExitStatus::kNoNames:
      std::cerr << result.error << "\n";
      return Exit(ExitStatus::kNoNames);
    case ExitStatus::kSorted:
      break;
  }
  std::cout << result.output;
  std::cout.flush();
  return std::cout ? Exit(ExitStatus::kSorted)
                   : Fail(lorvane::Tr("cannot write the output"));
}

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::bad_alloc&) {
    return Fail(lorvane::Tr("out of memory"));
  } catch (const std::exception& failure) {
    return Fail(failure.what());
  }
}
