// One table of cases run through every way of sorting: the core's
// functions, the window's handlers, lorvane-sort's list mode and its rows
// mode, so that the four agree. The cases are names with rare characters,
// name dots and odd spaces, on a table that lists characters beyond code
// page 936 in GB18030's four-byte form and 䶮 in its code page 936
// (private-use) form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/name_sorter.h"
#include "core/name_index.h"
#include "core/order_kind.h"
#include "core/rendering.h"
#include "core/separators.h"
#include "core/sort_request.h"
#include "core/utf.h"
#include "tests/support/memory_window.h"
#include "tests/support/temp_dir.h"

namespace lorvane {
namespace {

// tests/fixtures/rare_table.txt: 乙 5, 甲 10, 丁 20, 力 21, 王 40, 刘 60,
// 伟 61, 李 70, 孟 80, 赵 90, 𫖯 150, 𬱖 160, 䶮 190 (as FE9F) and the
// characters of the minority names; 𠀀 is not listed.
struct Case {
  const char* label;
  std::string input;  // lines end in LF
  OrderKind kind;
  // A separator label as the window lists it, such as 换行符 or ，. Each test maps it to a Separator,
  // or to the separator's word for the command.
  std::string separator;  // the item text
  std::string output;     // lines end in LF
  // Each line is one name, so the lines also sort as rows of a table.
  bool rows = true;
};

// Worked through the rare table above. 𫖯𫖯 against 𫖯丁丁 puts 𫖯丁丁 first by whole name, since 丁 20 is
// below 𫖯 150. By surname, 𫖯𫖯 comes first, because that kind counts characters and finds two
// against three. 王𠀀 falls between 王乙 (5) and 王甲 (10) although 𠀀 is unlisted. Cases where one line
// gives two names, or two lines give one, set rows to false.
const Case kCases[] = {
    {"the names of the report stay whole",
     "刘䶮\n赵孟𫖯\n王𬱖\n李𠀀明\n", OrderKind::kWholeName,
     "换行符", "王𬱖\n刘䶮\n李𠀀明\n赵孟𫖯\n"},
    {"Ext A name", "刘䶮\n刘丁\n", OrderKind::kWholeName, "换行符",
     "刘丁\n刘䶮\n"},
    {"supplementary name", "赵孟𫖯\n赵孟丁\n", OrderKind::kWholeName, "换行符",
     "赵孟丁\n赵孟𫖯\n"},
    {"Ext A and supplementary mixed", "䶮𫖯\n𫖯䶮\n", OrderKind::kWholeName,
     "换行符", "𫖯䶮\n䶮𫖯\n"},
    {"private-use form and standard are one character",
     "刘\xEE\xA1\xA3\n刘丁\n刘䶮\n", OrderKind::kWholeName, "换行符",
     "刘丁\n刘\xEE\xA1\xA3\n刘䶮\n"},
    {"surname kind counts characters: 𫖯𫖯 is shorter", "𫖯丁丁\n𫖯𫖯\n",
     OrderKind::kSurname, "换行符", "𫖯𫖯\n𫖯丁丁\n"},
    {"whole-name kind: 丁 before 𫖯", "𫖯𫖯\n𫖯丁丁\n", OrderKind::kWholeName,
     "换行符", "𫖯丁丁\n𫖯𫖯\n"},
    {"unlisted supplementary between 5 and 10", "王甲\n王𠀀\n王乙\n",
     OrderKind::kWholeName, "换行符", "王乙\n王𠀀\n王甲\n"},
    {"bullet", "买买提•吐尔逊\n艾力\n", OrderKind::kWholeName, "换行符",
     "艾力\n买买提·吐尔逊\n"},
    {"katakana middle dot", "买买提・艾力\n", OrderKind::kSurname, "，",
     "买买提·艾力，"},
    {"hyphenation point", "阿沛‧阿旺晋美\n", OrderKind::kSurname, "，",
     "阿沛·阿旺晋美，"},
    {"halfwidth katakana middle dot", "买买提･艾力\n", OrderKind::kSurname,
     "，", "买买提·艾力，"},
    {"bullet operator", "买买提∙艾力\n", OrderKind::kSurname, "，",
     "买买提·艾力，"},
    {"dot operator", "买买提⋅艾力\n", OrderKind::kSurname, "，",
     "买买提·艾力，"},
    {"word separator middle dot", "买买提⸱艾力\n", OrderKind::kSurname, "，",
     "买买提·艾力，"},
    {"no-break space", "王\u00A0伟\n丁\n", OrderKind::kWholeName, "换行符",
     "丁\n王 伟\n"},
    {"en space", "王\u2002伟\n", OrderKind::kWholeName, "，", "王伟，"},
    {"em space", "王\u2003伟\n", OrderKind::kWholeName, "，", "王伟，"},
    {"three-per-em space", "王\u2004伟\n", OrderKind::kWholeName, "，",
     "王伟，"},
    {"four-per-em space", "王\u2005伟\n", OrderKind::kWholeName, "，",
     "王伟，"},
    {"six-per-em space", "王\u2006伟\n", OrderKind::kWholeName, "，", "王伟，"},
    {"figure space", "王\u2007伟\n", OrderKind::kWholeName, "，", "王伟，"},
    {"punctuation space", "王\u2008伟\n", OrderKind::kWholeName, "，",
     "王伟，"},
    {"thin space", "王\u2009伟\n", OrderKind::kWholeName, "，", "王伟，"},
    {"hair space", "王\u200A伟\n", OrderKind::kWholeName, "，", "王伟，"},
    {"narrow no-break space", "王\u202F伟\n", OrderKind::kWholeName, "，",
     "王伟，"},
    {"medium mathematical space", "王\u205F伟\n", OrderKind::kWholeName, "，",
     "王伟，"},
    {"emoji still separates", "伟😀王\n", OrderKind::kWholeName, "，",
     "王，伟，", false},
    {"ASCII hyphen between Han characters is a name dot", "伟-王\n王\n",
     OrderKind::kWholeName, "，", "王，伟·王，"},
    {"a point after a number still separates", "1.李\n2.王\n",
     OrderKind::kWholeName, "换行符", "王\n李\n"},
    {"numbered with enumeration commas", "1、李甲\n2、王乙\n3、丁\n",
     OrderKind::kSurname, "换行符", "丁\n王乙\n李甲\n"},
    {"numbered in brackets and bulleted", "（1）王\n★丁\n⒈李\n",
     OrderKind::kSurname, "换行符", "丁\n王\n李\n"},
    {"circled numbers on one line", "①王 ②李 ③丁\n", OrderKind::kSurname, "，",
     "丁，王，李，", false},
    {"an enumeration reads back", "李、王，丁；刘\n", OrderKind::kSurname, "，",
     "丁，王，刘，李，", false},
    {"a remark keeps its enumeration comma", "王（甲、乙）\n丁\n",
     OrderKind::kSurname, "换行符", "丁\n王（甲、乙）\n"},
    {"a remark without a name is none", "John（美国）\n丁\n",
     OrderKind::kSurname, "换行符", "丁\n", false},
    {"invisible characters inside a name vanish", "王\u200B伟\n王\uFEFF丁\n",
     OrderKind::kWholeName, "换行符", "王丁\n王伟\n"},
    {"a variation selector is passed over for the order",
     "王\U000E0100伟\n王丁\n", OrderKind::kSurname, "换行符",
     "王丁\n王\U000E0100伟\n"},
    {"radicals are their ideographs", "\u2F12伟\n王\n", OrderKind::kSurname,
     "换行符", "力伟\n王\n"},
    {"a no-break space ties with no space", "王丁\n王\u00A0丁\n",
     OrderKind::kSurname, "换行符", "王丁\n王 丁\n"},
    {"no space ties with a no-break space", "王\u00A0丁\n王丁\n",
     OrderKind::kSurname, "换行符", "王 丁\n王丁\n"},
    {"the whole-name kind ties them too", "王丁\n王\u00A0丁\n",
     OrderKind::kWholeName, "换行符", "王丁\n王 丁\n"},
    {"a katakana middle dot ties with the name dot",
     "买买提·艾力\n买买提・艾力\n", OrderKind::kSurname, "换行符",
     "买买提·艾力\n买买提·艾力\n"},
};

// Puts a CR before each LF, so "a\nb\n" becomes "a\r\nb\r\n". The core and the window take and
// give CR LF lines, while the command is fed LF and compared in LF.
std::string CrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Loaded once, on the first call, and shared by every test in this file, so each mode sorts
// against the same table.
const NameIndex& RareTable() {
  static const NameIndex index = LoadNameIndexFile(LORVANE_RARE_TABLE);
  return index;
}

TEST(EveryModeTest, TheCoreFunctions) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    SortOutcome outcome =
        Sort(RareTable(), *Utf8ToUtf16(CrLf(c.input)), c.kind);
    // Each case must sort without a prompt; the assert ends this test at the first case that gets
    // one.
    ASSERT_FALSE(outcome.prompt.has_value());
    // The label is looked up as the window shows it. Every label in the table must name a
    // separator, which the command modes rely on when they dereference the same lookup.
    const std::optional<Separator> separator =
        SeparatorOfLabel(*Utf8ToUtf16(c.separator));
    ASSERT_TRUE(separator.has_value());
    // Render joins the sorted people with the separator. Comparing against the CR LF form of the
    // expected text checks the core's own line ends.
    EXPECT_EQ(Utf16ToUtf8(Render(outcome.people, *separator)), CrLf(c.output));
  }
}

TEST(EveryModeTest, TheWindowsHandlers) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    // The kind goes in as the window's choice position: 0 for the surname kind, and 1 for the
    // whole-name kind, the only other kind the cases use.
    MemoryWindow window(*Utf8ToUtf16(CrLf(c.input)),
                        c.kind == OrderKind::kSurname ? 0 : 1,
                        *Utf8ToUtf16(c.separator));
    NameSorter sorter(window, RareTable());
    // Runs the same path as a click on the order button; the handler must set the window's output
    // for the assert below to pass.
    sorter.cmdOrder_Click();
    ASSERT_TRUE(window.output.has_value());
    EXPECT_EQ(Utf16ToUtf8(*window.output), CrLf(c.output));
  }
}

// lorvane-sort with `args` on `input`, with the rare table; its output.
std::string RunCommand(TempDir& dir, const std::string& args,
                       const std::string& input) {
  // Input goes through a file and the shell's redirection, so the command reads standard input and
  // writes standard output as it would in a pipe. The paths are in single quotes so that spaces in
  // them survive the shell.
  const auto input_file = dir.Write("input.txt", input);
  const auto output_file = dir.path() / "output.txt";
  const std::string command = std::string(LORVANE_SORT_EXE) + " --data '" +
                              LORVANE_RARE_TABLE + "' " + args + " < '" +
                              input_file.string() + "' > '" +
                              output_file.string() + "'";
  // A nonzero exit fails the case and prints the whole command line, so it can be rerun by hand.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return TempDir::Read(output_file);
}

TEST(EveryModeTest, TheCommandsListMode) {
  TempDir dir("every_mode_list");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    // The command takes the separator's word, not its label, so the label goes through
    // SeparatorOfLabel and then InfoOf.
    const std::string separator =
        std::string(InfoOf(*SeparatorOfLabel(*Utf8ToUtf16(c.separator))).word);
    EXPECT_EQ(RunCommand(dir,
                         "--kind " + std::string(InfoOf(c.kind).word) +
                             " --sep " + separator,
                         c.input),
              c.output);
  }
}

TEST(EveryModeTest, TheCommandsRowsMode) {
  // Rows come back as written, so the expected output is the input's lines
  // in the order the core gives their names.
  TempDir dir("every_mode_rows");
  // Only cases with rows set are run. The expected rows come from pairing each input line with one
  // person, which fails when a line gives two names or none.
  for (const Case& c : kCases) {
    if (!c.rows) continue;
    SCOPED_TRACE(c.label);
    std::vector<std::string> lines;
    std::istringstream in(c.input);
    // getline drops each LF and yields no empty last line, so "a\nb\n" gives two lines to match
    // two people.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const SortOutcome outcome =
        Sort(RareTable(), *Utf8ToUtf16(CrLf(c.input)), c.kind);
    ASSERT_EQ(outcome.people.size(), lines.size());
    std::string expected;
    // RenderOrder gives input positions in sorted order. For the radicals case, the rows come back
    // as the input line with its radical, while list mode writes 力伟.
    for (size_t position : RenderOrder(outcome.people)) {
      expected += lines[position] + "\n";
    }
    // --field 1 sorts each row by its first field.
    EXPECT_EQ(
        RunCommand(dir, "--field 1 --kind " + std::string(InfoOf(c.kind).word),
                   c.input),
        expected);
  }
}

}  // namespace
}  // namespace lorvane
