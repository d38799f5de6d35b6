// The command's language: which one the environment asks for, how messages
// are put together, and how text is measured and wrapped for a terminal.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cli/messages.h"
#include "cli/terminal_text.h"

namespace lorvane {
namespace {

// The cases require this order: LC_ALL, then LC_MESSAGES, then LANG choose the locale. LANGUAGE
// comes first unless that locale is C or POSIX. Its entries are tried in order, and those with no
// catalogue are skipped. An empty variable counts as unset.
TEST(LanguageOfTest, ChineseWhenTheEnvironmentNamesIt) {
  constexpr MessageLanguage kEnglish = MessageLanguage::kEnglish;
  constexpr MessageLanguage kChinese = MessageLanguage::kChinese;
  struct Case {
    const char* label;
    std::map<std::string, std::string> environment;
    MessageLanguage language;
  } cases[] = {
      {"nothing set", {}, kEnglish},
      {"LANG", {{"LANG", "zh_CN.UTF-8"}}, kChinese},
      {"LANG without a territory", {{"LANG", "zh"}}, kChinese},
      {"traditional Chinese reads the simplified catalogue",
       {{"LANG", "zh_TW.UTF-8"}},
       kChinese},
      {"LC_MESSAGES before LANG",
       {{"LC_MESSAGES", "zh_CN.GB18030"}, {"LANG", "en_US.UTF-8"}},
       kChinese},
      {"LC_ALL before LC_MESSAGES",
       {{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}},
       kEnglish},
      {"LANGUAGE before the locale",
       {{"LANGUAGE", "zh_CN:en"}, {"LANG", "en_US.UTF-8"}},
       kChinese},
      {"LANGUAGE asks for English first",
       {{"LANGUAGE", "en:zh_CN"}, {"LANG", "zh_CN.UTF-8"}},
       kEnglish},
      {"a LANGUAGE without a catalogue here passes on",
       {{"LANGUAGE", "fr:zh"}, {"LANG", "en_US.UTF-8"}},
       kChinese},
      {"LANGUAGE with no language of ours leaves it to the locale",
       {{"LANGUAGE", "fr:de"}, {"LANG", "zh_CN.UTF-8"}},
       kChinese},
      {"LANGUAGE alone", {{"LANGUAGE", "zh_CN"}}, kChinese},
      {"the C locale asks for English whatever LANGUAGE says",
       {{"LC_ALL", "C"}, {"LANGUAGE", "zh_CN"}, {"LANG", "zh_CN.UTF-8"}},
       kEnglish},
      {"POSIX too", {{"LANG", "POSIX"}, {"LANGUAGE", "zh_CN"}}, kEnglish},
      {"C.UTF-8 is no C locale",
       {{"LANG", "C.UTF-8"}, {"LANGUAGE", "zh_CN"}},
       kChinese},
      {"an empty variable counts as unset",
       {{"LC_ALL", ""}, {"LANG", "zh_CN.UTF-8"}},
       kChinese},
      {"zh must be the whole language", {{"LANG", "zha_CN"}}, kEnglish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The lambda answers from the case's map and returns nullptr for a missing name, so no real
    // environment variable is read.
    EXPECT_EQ(LanguageOf([&](const char* name) -> const char* {
                auto it = c.environment.find(name);
                return it == c.environment.end() ? nullptr : it->second.c_str();
              }),
              c.language);
  }
}

// Every case gets the arguments --kind, a, b. %s takes them in turn and %N$s takes the Nth. %%
// prints one percent, while %d and a trailing % stay as written. A %s past the last argument
// prints nothing, as "%s %s %s %s" shows.
TEST(FormatTest, PutsArgumentsInPlace) {
  struct Case {
    const char* pattern;
    std::string formatted;
  } cases[] = {
      {"%s takes %s, not %s", "--kind takes a, not b"},
      {"从 %2$s 起不是 %1$s", "从 a 起不是 --kind"},
      {"100%% %s", "100% --kind"},
      {"%d stays", "%d stays"},
      {"%s %s %s %s", "--kind a b "},
      {"at the end %", "at the end %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(Format(c.pattern, {"--kind", "a", "b"}), c.formatted);
  }
}

// Widths are in terminal cells. For example, 买买提·艾力 is five wide characters at 2 cells each plus
// the narrow dot at 1, which makes 11.
TEST(CellWidthTest, AsTerminalsDrawIt) {
  struct Case {
    const char* label;
    std::u16string text;
    size_t cells;
  } cases[] = {
      {"Han ideographs are wide", u"王伟", 4},
      {"a rare ideograph beyond the BMP is one wide character", u"𫖯", 2},
      {"the ideographic space is wide", u"\u3000", 2},
      {"the full-width comma is wide", u"，", 2},
      {"the name dot is narrow", u"·", 1},
      {"a name with a dot", u"买买提·艾力", 11},
      {"ASCII is narrow", u"ab c", 4},
      {"a combining mark takes no cell", u"e\u0301", 1},
      {"a lone surrogate takes one", std::u16string(1, u'\xD800'), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(CellWidth(c.text), c.cells);
  }
}

// Lines break at spaces, which are dropped, or between Han characters, counted in cells. A word
// longer than the width stands whole on its own line. At width 6, 排序数据库文件 takes three 2-cell
// ideographs per line. At width 4, 序， stays together because no line begins with the full-width
// comma.
TEST(WrapToCellsTest, BreaksWhereLinesMayBreak) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* label;
    std::string text;
    size_t width;
    Lines lines;
  } cases[] = {
      {"fits", "one two", 7, {"one two"}},
      {"at spaces", "one two three", 8, {"one two", "three"}},
      {"never after a hyphen",
       "a enumeration-comma",
       14,
       {"a", "enumeration-comma"}},
      {"a long word stands alone", "abcdefghij xy", 4, {"abcdefghij", "xy"}},
      {"between Han characters, by cells",
       "排序数据库文件",
       6,
       {"排序数", "据库文", "件"}},
      {"never before a full-width comma",
       "排序，数据",
       4,
       {"排", "序，", "数据"}},
      {"empty", "", 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Empty text gives no lines at all, not one empty line.
    EXPECT_EQ(WrapToCells(c.text, c.width), c.lines);
  }
}

}  // namespace
}  // namespace lorvane
