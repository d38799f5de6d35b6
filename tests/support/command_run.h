// Running the command's sort in-process for tests: the tests' small table
// (丁 3, 王 5, 李 12) and options parsed from arguments as on the command
// line.
#ifndef LORVANE_TESTS_SUPPORT_COMMAND_RUN_H_
#define LORVANE_TESTS_SUPPORT_COMMAND_RUN_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/sort_command.h"
#include "core/name_index.h"

#ifndef LORVANE_TEST_TABLE
#error "LORVANE_TEST_TABLE must name tests/fixtures/small_table.txt"
#endif

namespace lorvane {

inline const NameIndex& SmallTable() {
  static const NameIndex index = LoadNameIndexFile(LORVANE_TEST_TABLE);
  return index;
}

// The options of `args`; a test failure when they do not parse.
inline SortOptions Options(const std::vector<std::string>& args) {
  ParsedOptions parsed = ParseOptions(args);
  EXPECT_TRUE(parsed.options.has_value()) << parsed.error;
  return parsed.options.value_or(SortOptions{});
}

// One run of the command with `args` on `input`, with the small table.
inline CommandResult Sort(const std::vector<std::string>& args,
                          const std::string& input) {
  return RunSort(Options(args), SmallTable(), input);
}

}  // namespace lorvane

#endif  // LORVANE_TESTS_SUPPORT_COMMAND_RUN_H_
