/*
 * Drives NameSorter through a RecordingWindow, which logs each window call and stores the input
 * text, ordering index, separator item, output text and prompts. Each test fills the window, then
 * fires cmdOrder_Click to rank or ComSepChar_Click to re-join, and checks the output, the call
 * log, the prompts and the People() list the sorter keeps. A request rejected by a prompt or
 * failing on a limit must leave the previous output and People() as they were.
 */
#include "app/name_sorter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/failure.h"
#include "core/sort_request.h"
#include "tests/recording_window.h"
#include "tests/support/expect_failure.h"

namespace lorvane {
namespace {

class NameSorterTest : public ::testing::Test {
 protected:
  // The table lists 王 twice, with 5 and 40; the keys in ranking_test.cc show that 5 is the value
  // used.
  NameSorterTest()
      : index_(NameIndex::Parse(u"丁\t3\r\n王\t5\r\n李\t12\r\n王\t40\r\n")),
        sorter_(window_, index_) {}

  // Runs a request on `input` and returns the output area's text.
  std::u16string Sort(const std::u16string& input) {
    window_.input = input;
    sorter_.cmdOrder_Click();
    // The output area is an empty optional until the sorter writes it, so an area that was never
    // written reads here as empty text.
    return window_.output.value_or(u"");
  }

  // Members are built in declaration order, so window_ and index_ exist before sorter_ receives
  // them in the initializer; moving sorter_ above them would hand it unbuilt objects.
  RecordingWindow window_;
  NameIndex index_;
  NameSorter sorter_;
};

TEST_F(NameSorterTest, SuccessfulRequestCallsTheWindowInOrder) {
  window_.input = u"  王丁丁\r\n丁鑫(副)\r\n李  ";
  sorter_.cmdOrder_Click();
  // The trimmed input is written back before it is read again, and the separator item is read
  // three times before the single output write.
  EXPECT_EQ(window_.calls,
            (std::vector<std::string>{
                "GetInputText", "SetInputText", "GetInputText", "GetInputText",
                "GetOrderKindIndex", "GetSeparatorText", "GetSeparatorText",
                "GetSeparatorText", "SetOutputText"}));
  EXPECT_EQ(window_.input, u"王丁丁\r\n丁鑫(副)\r\n李");
  EXPECT_EQ(window_.output, u"丁鑫(副)\r\n王丁丁\r\n李\r\n");
  ASSERT_TRUE(sorter_.People().has_value());
  EXPECT_EQ(sorter_.People()->size(), 3u);
}

TEST_F(NameSorterTest, WorkedExampleInBothKinds) {
  const std::u16string input =
      u"王丁丁\r\n王 李（组长）\r\n丁鑫(副)\r\n王李\r\n李\r\n";
  // Index 1 ranks by the whole name: 丁鑫 (3) first, then 王丁丁 (5,3,3), then the two names that clean
  // to 王李 (5,12), which tie and keep their input order, then 李 (12).
  window_.order_kind = 1;
  EXPECT_EQ(Sort(input),
            u"丁鑫(副)\r\n王丁丁\r\n王 李（组长）\r\n王李\r\n李\r\n");
  // Index 0 puts the length right after the surname, so 王李 (2 characters) now comes before 王丁丁
  // (3).
  window_.order_kind = 0;
  EXPECT_EQ(Sort(input),
            u"丁鑫(副)\r\n王 李（组长）\r\n王李\r\n王丁丁\r\n李\r\n");
  window_.separator = u"，";
  // Re-joins the list last ranked by index 0; under the comma item the clean names are joined, so
  // the inner space and the remark are gone.
  sorter_.ComSepChar_Click();
  EXPECT_EQ(window_.output, u"丁鑫，王李，王李，王丁丁，李，");
}

TEST_F(NameSorterTest, MessagesLeaveTheLastResult) {
  EXPECT_EQ(Sort(u"王\r\n丁"), u"丁\r\n王\r\n");
  struct Case {
    const char* label;
    std::u16string input, trimmed, prompt;
  } cases[] = {
      {"empty", u"", u"", u"请先输入要排序的人名！"},
      {"only spaces", u"   ", u"", u"请先输入要排序的人名！"},
      {"only a line break", u"\r\n", u"\r\n",
       u"请先输入要排序的人名（必须中文姓名）！"},
      {"only tabs", u" \t\t ", u"\t\t",
       u"请先输入要排序的人名（必须中文姓名）！"},
      {"letters", u"Tom", u"Tom", u"请先输入要排序的人名（必须中文姓名）！"},
      {"digits and comma", u"12,34", u"12,34",
       u"请先输入要排序的人名（必须中文姓名）！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    window_.messages.clear();
    window_.calls.clear();
    EXPECT_EQ(Sort(c.input), u"丁\r\n王\r\n");
    // Only spaces are trimmed, so a lone line break or tabs stay in the input area and draw the
    // second prompt rather than the first.
    EXPECT_EQ(window_.input, c.trimmed);
    ASSERT_EQ(window_.messages.size(), 1u);
    EXPECT_EQ(window_.messages[0].prompt, c.prompt);
    EXPECT_EQ(window_.messages[0].title, u"操作提示");
    EXPECT_EQ(window_.calls.back(), "ShowInfoMessage");
    EXPECT_EQ(sorter_.People()->size(), 2u);
  }
  window_.separator = u"空格";
  sorter_.ComSepChar_Click();
  EXPECT_EQ(window_.output, u"丁 王 ");
}

TEST_F(NameSorterTest, TrimsOnlyOuterSpaces) {
  window_.input = u"  王 丁\r\n  李  \r\n ";
  sorter_.cmdOrder_Click();
  // The space after the last line break is trimmed but the break stays, and the inner spaces of
  // the second line are kept.
  EXPECT_EQ(window_.input, u"王 丁\r\n  李  \r\n");
  // The spaces around each name are not part of it.
  EXPECT_EQ(window_.output, u"王 丁\r\n李\r\n");
}

// Words without a Han character hold no name: the prompt, and the last
// result stays.
TEST_F(NameSorterTest, WordsWithoutHanAreNoNames) {
  EXPECT_EQ(Sort(u"李\r\n王"), u"王\r\n李\r\n");
  window_.messages.clear();
  EXPECT_EQ(Sort(u"Tom Lee"), u"王\r\n李\r\n");
  ASSERT_EQ(window_.messages.size(), 1u);
  EXPECT_EQ(window_.messages[0].prompt, kPromptNoNames);
  EXPECT_EQ(sorter_.People()->size(), 2u);
}

TEST_F(NameSorterTest, SeparatorChangeBeforeAnySortChangesNothing) {
  window_.output = u"typed by hand";
  // With no ranked list yet, the change makes no window call at all, so text typed into the output
  // area survives.
  sorter_.ComSepChar_Click();
  EXPECT_EQ(window_.output, u"typed by hand");
  EXPECT_EQ(window_.calls, std::vector<std::string>{});
  EXPECT_FALSE(sorter_.People().has_value());
}

TEST_F(NameSorterTest, ListIndexesAndItemTexts) {
  // Any ordering index but 0 ranks by the whole name.
  window_.order_kind = 7;
  EXPECT_EQ(Sort(u"王李\r\n王丁丁"), u"王丁丁\r\n王李\r\n");
  // An item that names no separator shows an empty output area.
  for (const char16_t* item : {u"", u"换行", u"，，"}) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(item)));
    window_.separator = item;
    sorter_.ComSepChar_Click();
    EXPECT_EQ(window_.output, u"");
  }
}

TEST_F(NameSorterTest, SeparatorChangeDoesNotRankAgain) {
  window_.order_kind = 1;
  EXPECT_EQ(Sort(u"王李\r\n王丁丁"), u"王丁丁\r\n王李\r\n");
  window_.order_kind = 0;
  window_.input = u"李";
  window_.separator = u"制表符";
  // Joins the list ranked under index 1 with tabs; neither the new index nor the new input is
  // read.
  sorter_.ComSepChar_Click();
  EXPECT_EQ(window_.output, u"王丁丁\t王李\t");
  EXPECT_EQ(Sort(u"王李\r\n王丁丁"), u"王李\t王丁丁\t");
}

std::u16string Lines(int count, bool final_break) {
  std::u16string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += u"\r\n";
    text += u"王丁";
  }
  if (final_break) text += u"\r\n";
  return text;
}

TEST_F(NameSorterTest, LimitsFailWholeAndKeepTheLastResult) {
  EXPECT_EQ(Sort(u"李\r\n王"), u"王\r\n李\r\n");
  // In the last case 王丁( is 3 units and 39996 李 follow, so （ sits at 1-based position 40000, even
  // though the ( at 3 comes first.
  struct Case {
    const char* label;
    std::u16string input;
    std::string message_part;
  } cases[] = {
      {"32,767 names and a final line break", Lines(32767, true),
       "holds 32767 lines of names followed by a line break"},
      {"40,000 names", Lines(40000, false), "the input holds 40000"},
      {"a 40,000-unit name", std::u16string(40000, u'王'),
       "a name is 40000 characters long"},
      {"（ at 40,000 after ( at 3",
       u"王丁(" + std::u16string(39996, u'李') + u"（丁",
       "first \"（\" at position 40000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Two leading spaces are added so that the check on window_.input shows the trim was written
    // back before the failure was raised.
    window_.input = u"  " + c.input;
    std::optional<Failure> failure =
        CaughtFailure([&] { sorter_.cmdOrder_Click(); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind(), Failure::Kind::kOverflow);
    EXPECT_NE(std::string(failure->what()).find(c.message_part),
              std::string::npos)
        << failure->what();
    EXPECT_EQ(window_.input, c.input);
    EXPECT_EQ(window_.output, u"王\r\n李\r\n");
    ASSERT_EQ(sorter_.People()->size(), 2u);
    EXPECT_EQ(sorter_.People()->at(0).RawText, u"李");
  }
  window_.separator = u"，";
  sorter_.ComSepChar_Click();
  EXPECT_EQ(window_.output, u"王，李，");
}

TEST_F(NameSorterTest, LargestListPasses) {
  std::u16string output = Sort(Lines(32767, false));
  EXPECT_EQ(output.size(), 32767u * 4);
  // All names are equal, so every entry, the last one included, shares rank 1.
  EXPECT_EQ(sorter_.People()->back().Rank, 1);
}

}  // namespace
}  // namespace lorvane
