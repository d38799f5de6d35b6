// The core's sort request as every front end calls it: the trim, the two
// prompts, the limit of one list, and fields sorted as names.
#include "core/sort_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/failure.h"
#include "core/rendering.h"
#include "tests/support/expect_failure.h"

namespace lorvane {
namespace {

// Parsed once and shared by every test in the file: three records of a character, a tab and its
// value, each ended by CR LF, so 丁 3, 王 5 and 李 12.
const NameIndex& Table() {
  static const NameIndex index =
      NameIndex::Parse(u"丁\t3\r\n王\t5\r\n李\t12\r\n");
  return index;
}

// Each case checks the trim twice, alone and as the outcome reports it, then the first entry's
// RawText; in the last two rows the trim keeps U+3000, a tab and CR LF, yet RawText holds only 王,
// so the name is cut out of its line apart from the trim.
TEST(SortRequestTest, TrimsOnlyPlainSpacesAtTheEnds) {
  struct Case {
    const char* label;
    std::u16string input, trimmed, first_raw_text;
  } cases[] = {
      {"spaces around", u"  王丁  ", u"王丁", u"王丁"},
      {"spaces inside stay", u" 王 丁 ", u"王 丁", u"王 丁"},
      {"ideographic spaces at the ends stay in the input, not in the name",
       u"\u3000王\u3000", u"\u3000王\u3000", u"王"},
      {"a tab and a line break at the ends stay", u"\t王\r\n", u"\t王\r\n",
       u"王"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(TrimSpaces(c.input), c.trimmed);
    SortOutcome outcome = Sort(Table(), c.input, OrderKind::kSurname);
    EXPECT_EQ(outcome.trimmed_input, c.trimmed);
    ASSERT_FALSE(outcome.people.empty());
    EXPECT_EQ(outcome.people[0].RawText, c.first_raw_text);
  }
}

// The two prompts part on what the trim leaves: nothing at all gives the first, while anything
// left that holds no Chinese name gives the second, and a lone CR LF is such a remainder because
// only plain spaces are trimmed.
TEST(SortRequestTest, PromptsWhenThereIsNothingToSort) {
  struct Case {
    const char* label;
    std::u16string input;
    std::u16string_view prompt;
  } cases[] = {
      {"empty", u"", u"请先输入要排序的人名！"},
      {"only spaces", u"   ", u"请先输入要排序的人名！"},
      {"only a line break", u"\r\n", u"请先输入要排序的人名（必须中文姓名）！"},
      {"letters and digits", u"Tom,12",
       u"请先输入要排序的人名（必须中文姓名）！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SortOutcome outcome = Sort(Table(), c.input, OrderKind::kWholeName);
    EXPECT_EQ(outcome.prompt, c.prompt);
    EXPECT_TRUE(outcome.people.empty());
  }
}

// Builds `count` lines of 王 joined by CR LF, with one more CR LF at the end when `final_break` is
// set; Lines(2, true) is 王, CR LF, 王, CR LF.
std::u16string Lines(int count, bool final_break) {
  std::u16string text;
  for (int i = 0; i < count; ++i) text += i > 0 ? u"\r\n王" : u"王";
  if (final_break) text += u"\r\n";
  return text;
}

// 32767 lines pass; the same lines with a trailing break count as 32768 and fail with a message
// that names the break, while SortFields keeps the same limit on a count of fields.
TEST(SortRequestTest, OneListTakesAtMost32767Lines) {
  EXPECT_EQ(
      Sort(Table(), Lines(32767, false), OrderKind::kSurname).people.size(),
      32767u);
  EXPECT_FAILURE(
      Sort(Table(), Lines(32767, true), OrderKind::kSurname),
      Failure::Kind::kOverflow,
      "overflow failure: too many names: at most 32767 can be sorted at "
      "once, and the input holds 32767 lines of names followed by a line "
      "break, which counts as one more");
  EXPECT_FAILURE(Sort(Table(), Lines(32768, false), OrderKind::kSurname),
                 Failure::Kind::kOverflow,
                 "overflow failure: too many names: at most 32767 can be "
                 "sorted at once, and the input holds 32768");
  EXPECT_FAILURE(
      SortFields(Table(), std::vector<std::u16string>(32768, u"王"),
                 OrderKind::kSurname),
      Failure::Kind::kOverflow,
      "overflow failure: too many names: at most 32767 can be sorted at "
      "once, and the input holds 32768");
}

TEST(SortRequestTest, AFieldSortsAsTheSameNameOnALineOfItsOwn) {
  const std::vector<std::u16string> fields = {
      u"王\u00A0丁", u"王丁",       u"王\u3000丁（主任）",
      u"李",         u"买买提・丁", u"买买提·丁",
      u"1、王丁",    u"王-丁",      u"⻩\u200B丁"};
  std::u16string lines;
  for (const std::u16string& field : fields) lines += field + u"\r\n";
  for (OrderKind kind : {OrderKind::kSurname, OrderKind::kWholeName}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // Every field in `lines` is followed by CR LF, yet both calls are expected to give the same
    // number of entries, so the final break adds no entry; RawText and Rank must then agree at
    // every position.
    const std::vector<PersonEntry> as_fields =
        SortFields(Table(), fields, kind);
    const std::vector<PersonEntry> as_lines = Sort(Table(), lines, kind).people;
    ASSERT_EQ(as_fields.size(), as_lines.size());
    for (size_t i = 0; i < as_fields.size(); ++i) {
      EXPECT_EQ(as_fields[i].RawText, as_lines[i].RawText) << i;
      EXPECT_EQ(as_fields[i].Rank, as_lines[i].Rank) << i;
    }
  }
  // A field is one name even where a line would part two.
  EXPECT_EQ(SortFields(Table(), {u"王、丁"}, OrderKind::kSurname)[0].RawText,
            u"王、丁");
}

// The table lists 丁 王 李: each name holding another Han character is
// named once with those characters, each once; marks and remarks are not.
TEST(SortRequestTest, NamesTheCharactersTheTableLacks) {
  const SortOutcome outcome = Sort(
      Table(), u"王𠮷𠮷甲\r\n丁（赵）\r\n李·王\r\n甲", OrderKind::kSurname);
  const std::vector<UnlistedName> unlisted =
      NamesWithUnlistedCharacters(outcome.people, Table());
  ASSERT_EQ(unlisted.size(), 2u);
  EXPECT_EQ(unlisted[0].name, u"王𠮷𠮷甲");
  // Each character is named once though 𠮷 appears twice in the name, and a listed character such
  // as 王 is left out.
  EXPECT_EQ(unlisted[0].characters, u"𠮷甲");
  EXPECT_EQ(unlisted[1].name, u"甲");
  EXPECT_EQ(unlisted[1].characters, u"甲");
}

}  // namespace
}  // namespace lorvane
