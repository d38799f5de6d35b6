// Whole rows ordered by the name in one field: tab-separated rows as a
// spreadsheet copies them, rows parted by any text, and CSV with RFC 4180
// quoting. Rows come back as written. The table is the tests' small one:
// 丁 3, 王 5, 李 12; other characters sort after 王 and before 李.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/sort_command.h"
#include "core/name_index.h"
#include "tests/support/command_run.h"

namespace lorvane {
namespace {

// One sort run that must succeed: the label names it in failure traces, args are the command-line
// words, and input and output are compared as exact bytes, so line ends, quotes and byte-order
// marks all count.
struct Case {
  const char* label;
  std::vector<std::string> args;
  std::string input, output;
};

// Every case must end in kSorted with exactly the expected output and an empty error; on a wrong
// status the error text is streamed into the failure message, and SCOPED_TRACE adds the case label
// to whichever expectation fails.
void Check(const Case& c) {
  SCOPED_TRACE(c.label);
  CommandResult result = Sort(c.args, c.input);
  EXPECT_EQ(result.status, ExitStatus::kSorted) << result.error;
  EXPECT_EQ(result.output, c.output);
  EXPECT_EQ(result.error, "");
}

// Rows are never rewritten, only moved, and their line ends are kept as written; ties keep input
// order, so the three 王伟 rows stay a, b, d. In the two kind cases the names differ in the second
// character: surname order puts 王李 first because it is shorter, while whole-name order compares 丁
// (3) with 李 (12) and puts 王丁丁 first. Sorting by the third field, every value is unlisted, so code
// order alone decides and the output is the reverse of the input.
TEST(RowsTest, TabAndTextDelimitedRows) {
  const Case cases[] = {
      {"by name; each row keeps its line end; the last one gets one",
       {"--field", "1"},
       "张三\t办公室\t主任\n王伟\t财务处\t处长\r\n丁一\t人事处\t科员",
       "丁一\t人事处\t科员\n王伟\t财务处\t处长\r\n张三\t办公室\t主任\n"},
      {"CR LF rows: the last row gets CR LF too",
       {"--field", "1"},
       "张三\tx\r\n王伟\ty\r\n丁一\tz",
       "丁一\tz\r\n王伟\ty\r\n张三\tx\r\n"},
      {"by the third field (all unlisted: by code)",
       {"--field", "3"},
       "丁一\t人事处\t科员\n王伟\t财务处\t处长\n张三\t办公室\t主任\n",
       "张三\t办公室\t主任\n王伟\t财务处\t处长\n丁一\t人事处\t科员\n"},
      {"header stays on top",
       {"--field", "1", "--header"},
       "姓名\t部门\n王伟\t甲\n丁一\t乙\n",
       "姓名\t部门\n丁一\t乙\n王伟\t甲\n"},
      {"a header may be short",
       {"--field", "2", "--header"},
       "序号\n1\t王伟\n2\t丁一\n",
       "序号\n2\t丁一\n1\t王伟\n"},
      {"ties keep input order",
       {"--field", "1"},
       "王伟\ta\n王伟\tb\n丁\tc\n王伟\td\n",
       "丁\tc\n王伟\ta\n王伟\tb\n王伟\td\n"},
      {"the remark is cut, spaces dropped",
       {"--field", "1"},
       "王伟（主任）\tx\n丁 一 (副)\ty\n",
       "丁 一 (副)\ty\n王伟（主任）\tx\n"},
      // As a name on its own line: 王　丁 is 王丁, shorter than 王丁丁.
      {"an ideographic space is a space",
       {"--field", "1"},
       "王丁丁\ty\n王　丁\tx\n",
       "王　丁\tx\n王丁丁\ty\n"},
      {"blank lines are not rows",
       {"--field", "1"},
       "王伟\ta\n\n \t \n丁一\tb\n\n",
       "丁一\tb\n王伟\ta\n"},
      {"enumeration comma as delimiter",
       {"--field", "2", "--delimiter", "、"},
       "甲、王伟、x\n乙、丁一\n",
       "乙、丁一\n甲、王伟、x\n"},
      {"a comma without --delimiter comma is part of the field",
       {"--field", "1"},
       "王,丁\n丁,王\n",
       "丁,王\n王,丁\n"},
      {"CR LF for every row",
       {"--field", "1", "--crlf"},
       "王\ta\n丁\tb",
       "丁\tb\r\n王\ta\r\n"},
      {"whole-name order",
       {"--field", "1", "--kind", "whole"},
       "王丁丁\ta\n王李\tb\n",
       "王丁丁\ta\n王李\tb\n"},
      {"surname order: shorter first",
       {"--field", "1"},
       "王丁丁\ta\n王李\tb\n",
       "王李\tb\n王丁丁\ta\n"},
      // Excel's "Text (Tab delimited)" quotes a cell holding a line break, a
      // tab or a quote, and doubles the quotes inside.
      {"Excel: a quoted cell with a line break stays in its row",
       {"--field", "2", "--header"},
       "序号\t姓名\t部门\r\n1\t王伟\t\"区政府\n办公室\"\r\n2\t丁一\t人事处\r\n",
       "序号\t姓名\t部门\r\n2\t丁一\t人事处\r\n1\t王伟\t\"区政府\n办公室\"\r"
       "\n"},
      {"Excel: a quoted cell with a tab and doubled quotes",
       {"--field", "2"},
       "\"a\tb\"\t王\n\"\"\"c\"\"\"\t丁\n",
       "\"\"\"c\"\"\"\t丁\n\"a\tb\"\t王\n"},
      {"Excel: the name itself quoted",
       {"--field", "1"},
       "\"王伟\"\tx\n丁一\ty\n",
       "丁一\ty\n\"王伟\"\tx\n"},
      {"a quote inside an unquoted cell is a character",
       {"--field", "1"},
       "王\"伟\"\tx\n丁一\ty\n",
       "丁一\ty\n王\"伟\"\tx\n"},
      // Quoted, the second row's field would be 李, after 王.
      {"quotes mean nothing with any other delimiter",
       {"--field", "2", "--delimiter", "|"},
       "x|王\n\"李|丁\"|李\n",
       "\"李|丁\"|李\nx|王\n"},
  };
  // Each case runs on its own; the trace label shows which one failed.
  for (const Case& c : cases) Check(c);
}

// With --delimiter comma, quoting decides where fields start and end. The quotes and any spaces
// around a field stay in the output, so " 王伟 " is sorted as 王伟 and comes after "丁一" yet is written
// back with its spaces.
TEST(RowsTest, CsvRows) {
  const Case cases[] = {
      {"a comma inside quotes",
       {"--field", "1", "--delimiter", "comma"},
       "\"王,伟\",a\n丁一,b\n",
       "丁一,b\n\"王,伟\",a\n"},
      {"quotes decide which field is the second",
       {"--field", "2", "--delimiter", "comma"},
       "\"a,b\",王\n\"c\",丁\n",
       "\"c\",丁\n\"a,b\",王\n"},
      {"a line break inside quotes",
       {"--field", "1", "--delimiter", "comma"},
       "\"王\n伟\",x\r\n丁,y\r\n",
       "丁,y\r\n\"王\n伟\",x\r\n"},
      {"doubled quotes",
       {"--field", "1", "--delimiter", "comma"},
       "王,y\n\"丁\"\"乙\"\"\",x\n",
       "\"丁\"\"乙\"\"\",x\n王,y\n"},
      {"header, spaces around fields, CR LF kept",
       {"--field", "2", "--delimiter", "comma", "--header"},
       "序号,姓名\r\n1, 王伟 \r\n2,\"丁一\"\r\n",
       "序号,姓名\r\n2,\"丁一\"\r\n1, 王伟 \r\n"},
      {"blank lines are not rows",
       {"--field", "1", "--delimiter", "comma"},
       "\n王,a\n\n  \n丁,b",
       "丁,b\n王,a\n"},
  };
  // Each CSV case goes through the same Check as the tab-separated cases.
  for (const Case& c : cases) Check(c);
}

// The bytes of `text` in UTF-16, big-endian or little-endian, without a
// byte-order mark.
std::string Utf16(std::u16string_view text, bool big_endian) {
  // Each UTF-16 code unit becomes two bytes; a character outside the BMP is already two surrogate
  // units in the string view and is written as four bytes.
  std::string bytes;
  for (char16_t unit : text) {
    // The unit is split into its upper and lower byte: for 0x1234, high is 0x12 and low is 0x34.
    const char high = static_cast<char>(unit >> 8),
               low = static_cast<char>(unit);
    // Big-endian writes the high byte first (12 34); little-endian writes the low byte first (34
    // 12).
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

// Rows come back in the form their file was written in: the encoding and
// the byte-order mark, so that Excel reads its own CSV back; a list is a new
// text, in UTF-8; --output-encoding overrides both.
TEST(RowsTest, KeepTheirFilesForm) {
  // 王 CD F5, 丁 B6 A1 in GBK; 𠀀 95 32 82 36 in GB18030.
  const Case cases[] = {
      {"UTF-8 with its mark, as Excel saves CSV UTF-8",
       {"--field", "2", "--delimiter", "comma", "--header"},
       "\xEF\xBB\xBF序号,姓名\r\n1,王伟\r\n2,丁一\r\n",
       "\xEF\xBB\xBF序号,姓名\r\n2,丁一\r\n1,王伟\r\n"},
      {"UTF-8 without a mark stays without",
       {"--field", "1"},
       "王\ta\n丁\tb\n",
       "丁\tb\n王\ta\n"},
      {"GBK stays GBK",
       {"--field", "1", "--delimiter", "comma"},
       "\xCD\xF5,a\r\n\xB6\xA1,b\r\n",
       "\xB6\xA1,b\r\n\xCD\xF5,a\r\n"},
      {"GB18030 four-byte characters come back as they were",
       {"--field", "1"},
       "\x95\x32\x82\x36\ta\n\xB6\xA1\tb\n",
       "\xB6\xA1\tb\n\x95\x32\x82\x36\ta\n"},
      {"forced GBK stays GBK",
       {"--field", "1", "--encoding", "gbk"},
       "\xCD\xF5\ta\n\xB6\xA1\tb\n",
       "\xB6\xA1\tb\n\xCD\xF5\ta\n"},
      {"UTF-16LE with its mark, as Excel saves Unicode text",
       {"--field", "1"},
       "\xFF\xFE" + Utf16(u"王\ta\n丁\tb\n", false),
       "\xFF\xFE" + Utf16(u"丁\tb\n王\ta\n", false)},
      {"UTF-16BE with its mark",
       {"--field", "1"},
       "\xFE\xFF" + Utf16(u"王\ta\n丁\tb\n", true),
       "\xFE\xFF" + Utf16(u"丁\tb\n王\ta\n", true)},
      {"forced UTF-16LE without a mark stays without",
       {"--field", "1", "--encoding", "utf-16le"},
       Utf16(u"王\ta\n丁\tb\n", false),
       Utf16(u"丁\tb\n王\ta\n", false)},
      {"--output-encoding utf-8 drops the mark",
       {"--field", "1", "--output-encoding", "utf-8"},
       "\xEF\xBB\xBF王\ta\n丁\tb\n",
       "丁\tb\n王\ta\n"},
      {"--output-encoding utf-16le turns GBK into UTF-16LE",
       {"--field", "1", "--output-encoding", "utf-16le"},
       "\xCD\xF5\n\xB6\xA1\n",
       "\xFF\xFE" + Utf16(u"丁\n王\n", false)},
      {"a list from GBK is UTF-8", {}, "\xCD\xF5\n\xB6\xA1\n", "丁\n王\n"},
      {"a list drops the mark",
       {"--sep", "comma"},
       "\xEF\xBB\xBF王\n丁",
       "丁，王，"},
  };
  // The last two cases are lists, with no --field: the GBK list comes back as UTF-8 and the marked
  // list loses its mark, and with --sep comma each name, including the last, is followed by a
  // full-width comma.
  for (const Case& c : cases) Check(c);
}

TEST(RowsTest, RefusedTables) {
  // Like Case, but each refusal states its own expected exit status and exact error text.
  const struct {
    const char* label;
    std::vector<std::string> args;
    std::string input;
    ExitStatus status;
    std::string error;
  } cases[] = {
      {"a short row",
       {"--field", "2"},
       "王伟\ta\n丁一\n",
       ExitStatus::kFailure,
       "line 2 has no field 2"},
      {"a short row after a blank line",
       {"--field", "2"},
       "王伟\ta\n\n丁一\n",
       ExitStatus::kFailure,
       "line 3 has no field 2"},
      {"a short CSV row after a line break in quotes",
       {"--field", "2", "--delimiter", "comma"},
       "\"王\n伟\",a\n丁\n",
       ExitStatus::kFailure,
       "line 3 has no field 2"},
      {"a quote inside an unquoted field",
       {"--field", "1", "--delimiter", "comma"},
       "王,a\n丁\"x\",b\n",
       ExitStatus::kFailure,
       "line 2: a double quote out of place (RFC 4180 quoting)"},
      {"text after a closing quote",
       {"--field", "1", "--delimiter", "comma"},
       "王,a\n\"丁\"x,b\n",
       ExitStatus::kFailure,
       "line 2: a double quote out of place (RFC 4180 quoting)"},
      {"a quote never closed",
       {"--field", "1", "--delimiter", "comma"},
       "王,a\n\"丁,b\n李,c\n",
       ExitStatus::kFailure,
       "line 2: a double quote out of place (RFC 4180 quoting)"},
      {"a tab-separated quote never closed",
       {"--field", "1"},
       "王\ta\n\"丁\tb\n李\tc\n",
       ExitStatus::kFailure,
       "line 2: a double quote out of place (RFC 4180 quoting)"},
      {"no rows",
       {"--field", "1"},
       "\n\n",
       ExitStatus::kNoNames,
       "请先输入要排序的人名！"},
      {"only the header",
       {"--field", "1", "--header"},
       "姓名\n",
       ExitStatus::kNoNames,
       "请先输入要排序的人名！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CommandResult result = Sort(c.args, c.input);
    EXPECT_EQ(result.status, c.status);
    // Even when the refusal comes only after good rows, none of them is written.
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.error, c.error);
  }
}

// 32768 rows are one too many: the run fails with an error starting "overflow failure: " and
// writes nothing, while 32767 rows still sort.
TEST(RowsTest, MoreRowsThanOneSortTakes) {
  std::string input;
  for (int i = 0; i < 32768; ++i) input += "王\ta\n";
  CommandResult result = Sort({"--field", "1"}, input);
  EXPECT_EQ(result.status, ExitStatus::kFailure);
  EXPECT_EQ(result.output, "");
  // rfind from position 0 can only match at the start, so this is a prefix test on the error.
  EXPECT_EQ(result.error.rfind("overflow failure: ", 0), 0u) << result.error;
  // Cutting exactly the bytes of one row leaves 32767 whole rows, each still ending in its line
  // break.
  input.resize(input.size() - std::string("王\ta\n").size());
  EXPECT_EQ(Sort({"--field", "1"}, input).status, ExitStatus::kSorted);
}

}  // namespace
}  // namespace lorvane
