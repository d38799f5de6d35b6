// lorvane-sort: one sort request from the command line.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "cli/options.h"
#include "cli/sort_command.h"
#include "core/failure.h"
#include "core/name_index.h"
#include "core/name_sorter.h"

namespace {

std::filesystem::path ProgramDirectory() {
  std::error_code error;
  std::filesystem::path exe =
      std::filesystem::canonical("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : exe.parent_path();
}

bool ReadAll(std::istream& in, std::string& bytes) {
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

int Fail(const std::string& message) {
  std::cerr << "lorvane-sort: " << message << "\n";
  return 2;
}

}  // namespace

int Main(int argc, char** argv) {
  using namespace lorvane;
  std::ios::sync_with_stdio(false);
  ParsedOptions parsed = ParseOptions({argv + 1, argv + argc});
  if (!parsed.options) return Fail(parsed.error + " (see --help)");
  const SortOptions& options = *parsed.options;
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  if (options.version) {
    std::cout << kVersionText;
    return 0;
  }

  NameIndex index;
  try {
    index = LoadNameIndexFile(
        options.data_file ? std::filesystem::path(*options.data_file)
                          : NameSorter::DataFilePath(ProgramDirectory()));
  } catch (const Failure& failure) {
    return Fail(std::string("cannot load the character table: ") +
                failure.what());
  }

  std::string input;
  if (options.input_file && *options.input_file != "-") {
    std::ifstream file(*options.input_file, std::ios::binary);
    if (std::filesystem::is_directory(*options.input_file) || !file ||
        !ReadAll(file, input)) {
      return Fail("cannot read " + *options.input_file);
    }
  } else if (!ReadAll(std::cin, input)) {
    return Fail("cannot read standard input");
  }

  CommandResult result = RunSort(options, index, input);
  if (result.exit_code == 2) return Fail(result.error);
  if (result.exit_code == 1) {
    std::cerr << result.error << "\n";
    return 1;
  }
  std::cout << result.output;
  std::cout.flush();
  return std::cout ? 0 : Fail("cannot write the output");
}

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::bad_alloc&) {
    return Fail("out of memory");
  } catch (const std::exception& failure) {
    return Fail(failure.what());
  }
}
