#include "core/name_extraction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lorvane {
namespace {

TEST(ExtractNamesTest, FindsNamesInFreeText) {
  struct Case {
    const char* label;
    std::u16string text;
    std::u16string names;
  } cases[] = {
      {"ASCII remark", u"张三 (主任)", u"张三 (主任)"},
      {"full-width remark", u"张三（主任）", u"张三（主任）"},
      {"full-width comma joins", u"张三，李四", u"张三，李四"},
      {"enumeration comma joins", u"张三、李四", u"张三、李四"},
      {"ASCII comma separates", u"张三,李四", u"张三\r\n李四"},
      {"ASCII semicolon separates", u"张三;李四", u"张三\r\n李四"},
      {"digit separates", u"张三1李四", u"张三\r\n李四"},
      {"TAB separates", u"张三\t李四", u"张三\r\n李四"},
      {"space joins", u"张三 李四", u"张三 李四"},
      {"ideographic space becomes a space", u"张三\u3000李四", u"张三 李四"},
      {"letters before a name", u"Tom, 李四", u" 李四"},
      {"ASCII remark in letters splits", u"张三(boss)", u"张三(\r\n)"},
      {"line breaks", u"张三\r\n李四", u"张三\r\n李四"},
      {"final line break kept", u"张三\r\n李四\r\n", u"张三\r\n李四\r\n"},
      {"blank lines vanish", u"\r\n\r\n张三\r\n\r\n", u"张三\r\n"},
      {"line of spaces is a name", u"张三\r\n   \r\n李四",
       u"张三\r\n   \r\n李四"},
      {"two words give a single space", u"Tom Lee", u" \r\n"},
      {"letters only", u"Tom", u""},
      {"no-break space separates", u"张三\u00A0李四", u"张三\r\n李四"},
      {"surrogate pair separates", u"张三\U00020000李四", u"张三\r\n李四"},
      {"user-defined area is a name", u"\uE000", u"\uE000"},
      {"empty", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ExtractNamesFrom(c.text), c.names);
  }
}

TEST(SplitAtLineBreaksTest, CutsAtEveryCrLf) {
  using Pieces = std::vector<std::u16string_view>;
  EXPECT_EQ(SplitAtLineBreaks(u""), Pieces{});
  EXPECT_EQ(SplitAtLineBreaks(u"张三"), Pieces{u"张三"});
  EXPECT_EQ(SplitAtLineBreaks(u"张三\r\n李四"), (Pieces{u"张三", u"李四"}));
  EXPECT_EQ(SplitAtLineBreaks(u"张三\r\n"), (Pieces{u"张三", u""}));
  EXPECT_EQ(SplitAtLineBreaks(u"\r\n"), (Pieces{u"", u""}));
  // A lone CR or LF is no line break.
  EXPECT_EQ(SplitAtLineBreaks(u"a\rb\nc\n\r"), Pieces{u"a\rb\nc\n\r"});
}

}  // namespace
}  // namespace lorvane
