// Names with rare characters, name dots and odd spaces, through the core's
// sort request and through the lorvane-sort command, on a table that lists
// characters beyond code page 936 in GB18030's four-byte form and 䶮 in its
// code page 936 (private-use) form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/memory_window.h"
#include "core/name_index.h"
#include "core/name_sorter.h"
#include "core/order_kind.h"
#include "core/utf.h"
#include "tests/support/temp_dir.h"

namespace lorvane {
namespace {

// tests/fixtures/rare_table.txt: 乙 5, 甲 10, 丁 20, 力 21, 王 40, 刘 60,
// 伟 61, 李 70, 孟 80, 赵 90, 𫖯 150, 𬱖 160, 䶮 190 (as FE9F) and the
// characters of the minority names; 𠀀 is not listed.
struct Case {
  const char* label;
  std::string input;  // lines end in LF
  // An ordering index handed to the window, either kWholeNameKind or kSurnameKind.
  int16_t kind;
  std::string separator;  // the item text
  std::string output;     // lines end in LF
};

// Each case runs twice, once through the core with CRLF lines and once through the command with LF
// lines. In the expected outputs every dot form comes out as U+00B7, and spaces other than U+0020
// vanish under the comma item, while a no-break space under the line-break item comes out as a
// plain space. An emoji or an ASCII hyphen splits a line into two names.
const Case kCases[] = {
    {"the names of the report stay whole",
     "刘䶮\n赵孟𫖯\n王𬱖\n李𠀀明\n", kWholeNameKind, "换行符",
     "王𬱖\n刘䶮\n李𠀀明\n赵孟𫖯\n"},
    {"Ext A name", "刘䶮\n刘丁\n", kWholeNameKind, "换行符", "刘丁\n刘䶮\n"},
    {"supplementary name", "赵孟𫖯\n赵孟丁\n", kWholeNameKind, "换行符",
     "赵孟丁\n赵孟𫖯\n"},
    {"Ext A and supplementary mixed", "䶮𫖯\n𫖯䶮\n", kWholeNameKind, "换行符",
     "𫖯䶮\n䶮𫖯\n"},
    {"private-use form and standard are one character",
     "刘\xEE\xA1\xA3\n刘丁\n刘䶮\n", kWholeNameKind, "换行符",
     "刘丁\n刘\xEE\xA1\xA3\n刘䶮\n"},
    {"surname kind counts characters: 𫖯𫖯 is shorter", "𫖯丁丁\n𫖯𫖯\n",
     kSurnameKind, "换行符", "𫖯𫖯\n𫖯丁丁\n"},
    {"whole-name kind: 丁 before 𫖯", "𫖯𫖯\n𫖯丁丁\n", kWholeNameKind,
     "换行符", "𫖯丁丁\n𫖯𫖯\n"},
    {"unlisted supplementary between 5 and 10", "王甲\n王𠀀\n王乙\n",
     kWholeNameKind, "换行符", "王乙\n王𠀀\n王甲\n"},
    {"bullet", "买买提•吐尔逊\n艾力\n", kWholeNameKind, "换行符",
     "艾力\n买买提·吐尔逊\n"},
    {"katakana middle dot", "买买提・艾力\n", kSurnameKind, "，",
     "买买提·艾力，"},
    {"hyphenation point", "阿沛‧阿旺晋美\n", kSurnameKind, "，",
     "阿沛·阿旺晋美，"},
    {"halfwidth katakana middle dot", "买买提･艾力\n", kSurnameKind, "，",
     "买买提·艾力，"},
    {"bullet operator", "买买提∙艾力\n", kSurnameKind, "，", "买买提·艾力，"},
    {"dot operator", "买买提⋅艾力\n", kSurnameKind, "，", "买买提·艾力，"},
    {"word separator middle dot", "买买提⸱艾力\n", kSurnameKind, "，",
     "买买提·艾力，"},
    {"no-break space", "王\u00A0伟\n丁\n", kWholeNameKind, "换行符",
     "丁\n王 伟\n"},
    {"en space", "王\u2002伟\n", kWholeNameKind, "，", "王伟，"},
    {"em space", "王\u2003伟\n", kWholeNameKind, "，", "王伟，"},
    {"three-per-em space", "王\u2004伟\n", kWholeNameKind, "，", "王伟，"},
    {"four-per-em space", "王\u2005伟\n", kWholeNameKind, "，", "王伟，"},
    {"six-per-em space", "王\u2006伟\n", kWholeNameKind, "，", "王伟，"},
    {"figure space", "王\u2007伟\n", kWholeNameKind, "，", "王伟，"},
    {"punctuation space", "王\u2008伟\n", kWholeNameKind, "，", "王伟，"},
    {"thin space", "王\u2009伟\n", kWholeNameKind, "，", "王伟，"},
    {"hair space", "王\u200A伟\n", kWholeNameKind, "，", "王伟，"},
    {"narrow no-break space", "王\u202F伟\n", kWholeNameKind, "，", "王伟，"},
    {"medium mathematical space", "王\u205F伟\n", kWholeNameKind, "，",
     "王伟，"},
    {"emoji still separates", "伟😀王\n", kWholeNameKind, "，", "王，伟，"},
    {"ASCII hyphen still separates", "伟-王\n", kWholeNameKind, "，",
     "王，伟，"},
};

// Turns each LF into CRLF, the line break the core's window text uses in these tests.
std::string CrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST(RareNamesTest, ThroughTheCore) {
  // LORVANE_RARE_TABLE names the fixture table; the command below reads the same file through
  // --data.
  const NameIndex index = LoadNameIndexFile(LORVANE_RARE_TABLE);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    // The conversion result is dereferenced directly, so every input and separator here must be
    // valid UTF-8.
    MemoryWindow window(*Utf8ToUtf16(CrLf(c.input)), c.kind,
                        *Utf8ToUtf16(c.separator));
    NameSorter sorter(window, index);
    sorter.cmdOrder_Click();
    ASSERT_TRUE(window.output.has_value());
    // The core writes CRLF lines, so the expected text is converted in the same way.
    EXPECT_EQ(Utf16ToUtf8(*window.output), CrLf(c.output));
  }
}

TEST(RareNamesTest, ThroughTheCommand) {
  TempDir dir("rare_names");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const auto input = dir.Write("input.txt", c.input);
    const auto output = dir.path() / "output.txt";
    // The two item texts used in the cases are passed by their command-line names, and any other
    // item is passed as written.
    const std::string separator = c.separator == "换行符" ? "newline"
                                  : c.separator == "，"   ? "comma"
                                                          : c.separator;
    // The shell feeds the input file on standard input and sends the sorted text to the output
    // file, with each path in single quotes.
    const std::string command =
        std::string(LORVANE_SORT_EXE) + " --data '" + LORVANE_RARE_TABLE +
        "' --kind " + (c.kind == kSurnameKind ? "surname" : "whole") +
        " --sep " + separator + " < '" + input.string() + "' > '" +
        output.string() + "'";
    // A non-zero status fails this case before the output file is read.
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The command's output is compared with LF lines, unlike the core's CRLF.
    EXPECT_EQ(TempDir::Read(output), c.output);
  }
}

}  // namespace
}  // namespace lorvane
