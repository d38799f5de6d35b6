/*
 * Checks how names are found in pasted text. ExtractNamesFrom cuts text at marks, digits, tabs and
 * symbols, turns name dots into · and odd spaces into U+0020, and drops numbering, bullets and
 * invisible characters. It keeps remarks in brackets whole and joins the names with CR LF; a piece
 * without a Han character is no name. ForEachName hands over the same names one at a time,
 * NameTextOf reads a single field as one name, and SplitAtLineBreaks cuts only at CR LF.
 */
#include "core/name_extraction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lorvane {
namespace {

// A space keeps its neighbours in one name, so "张三 李四" stays whole, while a comma, digit, TAB or
// emoji starts a new one. A CR LF follows a name only when text came after it: "张三(boss)" gives
// "张三\r\n", and "Tom, 李四" gives just "李四".
TEST(ExtractNamesTest, FindsNamesInFreeText) {
  struct Case {
    const char* label;
    std::u16string text;
    std::u16string names;
  } cases[] = {
      {"ASCII remark", u"张三 (主任)", u"张三 (主任)"},
      {"full-width remark", u"张三（主任）", u"张三（主任）"},
      {"full-width comma separates", u"张三，李四", u"张三\r\n李四"},
      {"enumeration comma separates", u"张三、李四", u"张三\r\n李四"},
      {"full-width semicolon separates", u"张三；李四", u"张三\r\n李四"},
      {"enumeration comma inside a remark stays", u"张三（办公室、人事处）",
       u"张三（办公室、人事处）"},
      {"ASCII comma separates", u"张三,李四", u"张三\r\n李四"},
      {"ASCII semicolon separates", u"张三;李四", u"张三\r\n李四"},
      {"digit separates", u"张三1李四", u"张三\r\n李四"},
      {"TAB separates", u"张三\t李四", u"张三\r\n李四"},
      {"space joins", u"张三 李四", u"张三 李四"},
      {"ideographic space becomes a space", u"张三\u3000李四", u"张三 李四"},
      {"letters before a name", u"Tom, 李四", u"李四"},
      {"ASCII remark in letters splits", u"张三(boss)", u"张三\r\n"},
      {"line breaks", u"张三\r\n李四", u"张三\r\n李四"},
      {"final line break kept", u"张三\r\n李四\r\n", u"张三\r\n李四\r\n"},
      {"blank lines vanish", u"\r\n\r\n张三\r\n\r\n", u"张三\r\n"},
      {"line of spaces is no name", u"张三\r\n   \r\n李四", u"张三\r\n李四"},
      {"two words are no name", u"Tom Lee", u""},
      {"spaces around a name fall away", u"  张三  \r\n李四", u"张三\r\n李四"},
      {"letters only", u"Tom", u""},
      {"no-break space becomes a space", u"王\u00A0伟", u"王 伟"},
      {"emoji separates", u"张三\U0001F600李四", u"张三\r\n李四"},
      {"character beyond the BMP joins", u"李\U00020000明", u"李\U00020000明"},
      {"user-defined area alone is no name", u"\uE000", u""},
      {"user-defined area after a Han character stays", u"王\uE000",
       u"王\uE000"},
      {"empty", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ExtractNamesFrom(c.text), c.names);
  }
}

// Rare characters and the marks that names written elsewhere carry.
TEST(ExtractNamesTest, KeepsEveryHanCharacterAndNameDotWhole) {
  struct Case {
    const char* label;
    std::u16string text;
    std::u16string names;
  } cases[] = {
      {"Ext A", u"刘䶮", u"刘䶮"},
      {"Ext B beyond the BMP", u"赵孟𫖯", u"赵孟𫖯"},
      {"Ext A and Ext B mixed", u"䶮𫖯,𠀀", u"䶮𫖯\r\n𠀀"},
      {"URO beyond code page 936", u"王\u9FA6\u9FFF", u"王\u9FA6\u9FFF"},
      {"Ext H, the newest block", u"王\U00031350", u"王\U00031350"},
      {"compatibility ideograph outside code page 936", u"王\uF900",
       u"王\uF900"},
      {"compatibility supplement", u"王\U0002F800", u"王\U0002F800"},
      {"private-use form of 䶮 as typed", u"刘\uE863", u"刘\uE863"},
      {"bullet", u"买买提\u2022吐尔逊", u"买买提·吐尔逊"},
      {"katakana middle dot", u"买买提\u30FB艾力", u"买买提·艾力"},
      {"hyphenation point", u"阿沛\u2027阿旺晋美", u"阿沛·阿旺晋美"},
      {"halfwidth katakana middle dot", u"甲\uFF65乙", u"甲·乙"},
      {"bullet operator", u"甲\u2219乙", u"甲·乙"},
      {"dot operator", u"甲\u22C5乙", u"甲·乙"},
      {"word separator middle dot", u"甲\u2E31乙", u"甲·乙"},
      {"the name dot itself stays", u"甲\u00B7乙", u"甲·乙"},
      {"a dot alone is no name", u"\u2022", u""},
      {"en space", u"王\u2002伟", u"王 伟"},
      {"em space", u"王\u2003伟", u"王 伟"},
      {"three-per-em space", u"王\u2004伟", u"王 伟"},
      {"four-per-em space", u"王\u2005伟", u"王 伟"},
      {"six-per-em space", u"王\u2006伟", u"王 伟"},
      {"figure space", u"王\u2007伟", u"王 伟"},
      {"punctuation space", u"王\u2008伟", u"王 伟"},
      {"thin space", u"王\u2009伟", u"王 伟"},
      {"hair space", u"王\u200A伟", u"王 伟"},
      {"narrow no-break space", u"王\u202F伟", u"王 伟"},
      {"medium mathematical space", u"王\u205F伟", u"王 伟"},
      {"zero-width space is dropped", u"王\u200B伟", u"王伟"},
      {"ASCII hyphen between Han characters is a name dot", u"王-伟", u"王·伟"},
      {"ASCII point between Han characters is a name dot", u"王.伟", u"王·伟"},
      {"a hyphen before a space separates", u"王- 伟", u"王\r\n伟"},
      {"emoji beyond the BMP separates", u"王\U0001F600𫖯", u"王\r\n𫖯"},
      {"lone high surrogate separates",
       std::u16string(u"王") + char16_t{0xD86D} + u"伟", u"王\r\n伟"},
      {"lone low surrogate separates",
       std::u16string(u"王") + char16_t{0xDDAF} + u"伟", u"王\r\n伟"},
      {"reversed pair separates twice",
       std::u16string(u"王") + char16_t{0xDDAF} + char16_t{0xD86D} + u"伟",
       u"王\r\n伟"},
      {"high surrogate at the end", std::u16string(u"王") + char16_t{0xD86D},
       u"王\r\n"},
      {"Tangut is no Han character", u"王\U00017000伟", u"王\r\n伟"},
      {"Kangxi radical is its ideograph", u"王\u2F00伟", u"王一伟"},
      {"radical supplement is its ideograph", u"\u2EE9渤", u"黄渤"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ExtractNamesFrom(c.text), c.names);
  }
}

// The lists people copy from documents, chats and web pages: numbering,
// bullets, enumeration marks and invisible characters around the names.
TEST(ExtractNamesTest, ReadsTheListsPeopleBring) {
  // Numbering and bullets before a name fall away. A remark with no name before it is dropped, so
  // "（美国）张三" gives 张三, while a remark left open keeps its text. A variation selector stays after a
  // Han character but vanishes before any name.
  struct Case {
    const char* label;
    std::u16string text;
    std::u16string names;
  } cases[] = {
      {"numbered with an enumeration comma", u"1、王小明\r\n2、李四",
       u"王小明\r\n李四"},
      {"numbered with a point", u"1.张三\r\n2.李四", u"张三\r\n李四"},
      {"circled numbers on one line", u"①王五 ②李四 ③丁一",
       u"王五\r\n李四\r\n丁一"},
      {"parenthesised numbers", u"⑴王五⑵李四", u"王五\r\n李四"},
      {"numbers with a full stop", u"⒈王五 ⒉李四", u"王五\r\n李四"},
      {"numbered in full-width brackets", u"（1）王五\r\n（2）李四",
       u"王五\r\n李四"},
      {"bullets", u"★丁一\r\n●李四", u"丁一\r\n李四"},
      {"an enumeration", u"张三、李四、王五", u"张三\r\n李四\r\n王五"},
      {"the command's comma output", u"张三，李四，", u"张三\r\n李四\r\n"},
      {"a remark with marks inside stays whole",
       u"张三（办公室，人事处）、李四", u"张三（办公室，人事处）\r\n李四"},
      {"a remark left open keeps its text", u"张三（办公室", u"张三（办公室"},
      {"a mark after the name separates", u"张三。", u"张三\r\n"},
      {"a remark with no name", u"John Smith（美国）", u""},
      {"a name in brackets with no name before it", u"（美国）张三", u"张三"},
      {"kana after a Han character stay", u"田中さくら", u"田中さくら"},
      {"name dot typed as a hyphen", u"买买提-艾力", u"买买提·艾力"},
      {"byte-order mark, soft hyphen and direction marks vanish",
       u"\uFEFF王\u00AD小\u200E明\u2060", u"王小明"},
      {"a variation selector stays after a Han character", u"葛\U000E0100亮",
       u"葛\U000E0100亮"},
      {"a variation selector before any name vanishes", u"\uFE00王", u"王"},
      {"radicals from a PDF copy", u"⻩渤\r\n⾼圆圆\r\n⽅芳",
       u"黄渤\r\n高圆圆\r\n方芳"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ExtractNamesFrom(c.text), c.names);
  }
}

// A field is one name: the marks around it fall away as on a line, and
// what would separate names stays.
TEST(NameTextOfTest, ReadsAFieldAsOneName) {
  struct Case {
    const char* label;
    std::u16string field;
    std::u16string name;
  } cases[] = {
      {"plain", u"张三", u"张三"},
      {"numbering before it", u"1、张三", u"张三"},
      {"remark", u"张三（主任）", u"张三（主任）"},
      {"enumeration stays", u"张三、李四", u"张三、李四"},
      {"letters stay", u"张三 Tom", u"张三 Tom"},
      {"hyphen between Han characters", u"努尔-白克力", u"努尔·白克力"},
      {"radical and invisible space", u"⻩\u200B渤", u"黄渤"},
      {"no Han character: kept whole", u"Tom\u3000Lee", u"Tom Lee"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(NameTextOf(c.field), c.name);
  }
}

// For typesetting, an ideographic space stays itself; every other space is
// still U+0020, and the names are cut exactly as for the ordering.
TEST(ExtractNamesTest, KeepsIdeographicSpacesForTypesetting) {
  struct Case {
    const char* label;
    std::u16string text;
    std::u16string names;
  } cases[] = {
      {"inside a name", u"王\u3000伟", u"王\u3000伟"},
      {"other spaces are ASCII", u"王\u00A0伟 明\u2003李", u"王 伟 明 李"},
      {"cut as for the ordering", u"Tom\u3000王,\u3000\u3000丁1",
       u"王\r\n丁\r\n"},
      {"inside a remark", u"王伟（\u3000主任）", u"王伟（\u3000主任）"},
      {"a name dot is still ·", u"买买提・艾力", u"买买提·艾力"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::u16string names =
        ExtractNamesFrom(c.text, NameSpaces::kKeepIdeographic);
    EXPECT_EQ(names, c.names);
    // Mapping U+3000 back to U+0020 must give the default extraction, so the two modes differ only
    // in that one space.
    std::u16string as_ordered = names;
    for (char16_t& unit : as_ordered) {
      if (unit == u'\u3000') unit = u' ';
    }
    EXPECT_EQ(as_ordered, ExtractNamesFrom(c.text));
  }
}

// Names handed over one by one are the names ExtractNamesFrom joins, and
// the answer says whether its result ends with CR LF. Each name is written
// where the one before it was: a short name after a long one, and a name
// whose marks are cut off, must carry nothing of what came before.
TEST(ForEachNameTest, HandsOverTheNamesExtractionJoins) {
  using Names = std::vector<std::u16string>;
  struct Case {
    const char* label;
    std::u16string text;
    Names names;
    // ForEachName's answer. "张三\r\nTom" hands over one name and answers true, because a piece
    // without a name follows it.
    bool final_line_break;
  } cases[] = {
      {"empty", u"", {}, false},
      {"no name", u"Tom, 1、 ★", {}, false},
      {"one name", u"张三", {u"张三"}, false},
      {"final line break", u"张三\r\n李四\r\n", {u"张三", u"李四"}, true},
      {"only marks after the last name",
       u"张三、李四、★",
       {u"张三", u"李四"},
       true},
      {"a later piece without a name", u"张三\r\nTom", {u"张三"}, true},
      {"short after long", u"欧阳修文、李", {u"欧阳修文", u"李"}, false},
      {"marks cut after a name", u"王五★★★\t丁", {u"王五", u"丁"}, false},
      {"remark kept whole",
       u"张三（办公室，人事处）、李四",
       {u"张三（办公室，人事处）", u"李四"},
       false},
      {"radical beyond the BMP",
       u"\u2E87\u2E87\u2E87、王",
       {u"\U00020628\U00020628\U00020628", u"王"},
       false},
      {"every space as U+0020", u"王\u3000伟", {u"王 伟"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Names names;
    // The view is copied at once, since the storage behind it is rewritten for the next name.
    auto take = [&names](std::u16string_view name) {
      names.emplace_back(name);
    };
    EXPECT_EQ(ForEachName(c.text, take), c.final_line_break);
    EXPECT_EQ(names, c.names);
    std::u16string joined;
    for (const std::u16string& name : names) {
      if (!joined.empty()) joined += u"\r\n";
      joined += name;
    }
    // For "张三、李四、★", the two names and a true answer rebuild "张三\r\n李四\r\n".
    if (c.final_line_break) joined += u"\r\n";
    EXPECT_EQ(joined, ExtractNamesFrom(c.text));
  }
}

// n CR LFs in nonempty text give n+1 pieces, with an empty last one when the text ends in CR LF;
// empty text gives no pieces at all.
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
