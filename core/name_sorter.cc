/*
 * Handlers of the sorting window. cmdOrder_Click trims the input, extracts its names joined by CR
 * LF, splits them into pieces, checks the piece limit, then ranks a fresh list and stores it in
 * people_ before showing it. ComSepChar_Click and ShowResult only render what people_ holds, so a
 * list is shown only after one sort has succeeded.
 */
#include "core/name_sorter.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/failure.h"
#include "core/limits.h"
#include "core/name_extraction.h"
#include "core/ranking.h"
#include "core/rendering.h"

namespace lorvane {
namespace {

constexpr std::u16string_view kPromptEmpty = u"请先输入要排序的人名！";
constexpr std::u16string_view kPromptNoNames =
    u"请先输入要排序的人名（必须中文姓名）！";
constexpr std::u16string_view kPromptTitle = u"操作提示";

// Strips only U+0020 at both ends; text of spaces alone becomes empty.
std::u16string TrimSpaces(std::u16string_view text) {
  size_t begin = text.find_first_not_of(u' ');
  if (begin == std::u16string_view::npos) return {};
  size_t end = text.find_last_not_of(u' ');
  return std::u16string(text.substr(begin, end - begin + 1));
}

Failure TooManyPieces(const std::vector<std::u16string_view>& pieces) {
  const std::string limit = std::to_string(kMaxPieces);
  std::string detail =
      "too many names: at most " + limit + " can be sorted at once";
  std::string chinese;
  // n names followed by a CR LF split into n + 1 pieces, the last one empty, so the message
  // reports n names but n + 1 lines.
  if (pieces.back().empty()) {
    const std::string names = std::to_string(pieces.size() - 1);
    detail += ", and the input holds " + names +
              " lines of names followed by a line break, which counts as one "
              "more";
    chinese = "输入了 " + names +
              " 行人名，最后一个人名后面还有一个换行符，它也算作一行，合计 " +
              std::to_string(pieces.size()) + " 行；一次最多只能排序 " + limit +
              " 行。请删去最后的换行符，或把名单分几次排序。";
  } else {
    detail += ", and the input holds " + std::to_string(pieces.size());
    chinese = "输入了 " + std::to_string(pieces.size()) +
              " 个人名，一次最多只能排序 " + limit +
              " 个。请把名单分几次排序。";
  }
  return Failure::Overflow(detail, chinese);
}

}  // namespace

void NameSorter::cmdOrder_Click() {
  // The trimmed text is written back to the window first, so input of spaces alone is cleared
  // before the empty prompt.
  window_.SetInputText(TrimSpaces(window_.GetInputText()));
  if (window_.GetInputText().empty()) {
    window_.ShowInfoMessage(std::u16string(kPromptEmpty),
                            std::u16string(kPromptTitle));
    return;
  }
  const std::u16string names = ExtractNames();
  const std::vector<std::u16string_view> pieces = SplitAtLineBreaks(names);
  // Nonempty names always give at least one piece, so no pieces means extraction found no name at
  // all.
  if (pieces.empty()) {
    window_.ShowInfoMessage(std::u16string(kPromptNoNames),
                            std::u16string(kPromptTitle));
    return;
  }
  // Piece indexes are 16-bit, so one request takes at most 32,767 pieces.
  if (pieces.size() > kMaxPieces) throw TooManyPieces(pieces);

  // The new list is built and ranked aside: a request that fails on a limit
  // leaves the last result in place.
  std::vector<PersonEntry> people;
  people.reserve(pieces.size());
  for (std::u16string_view piece : pieces) {
    // The empty piece after a final CR LF gets no entry, although it counted toward the limit
    // above.
    if (!piece.empty()) people.push_back({std::u16string(piece), {}, 0});
  }
  RankPeople(people, index_, window_.GetOrderKindIndex());
  people_ = std::move(people);
  ShowResult();
}

void NameSorter::ComSepChar_Click() {
  try {
    ShowResult();
  } catch (const Failure&) {
    // A separator change has nothing to report: before the first sort there
    // is simply nothing to show.
  }
}

std::u16string NameSorter::ExtractNames() {
  return ExtractNamesFrom(window_.GetInputText());
}

void NameSorter::ShowResult() {
  // Empty until a sort has succeeded; ComSepChar_Click swallows this failure.
  if (!people_) {
    throw Failure::OutOfRange("there is no sorted list to show yet");
  }
  const std::vector<PersonEntry>& people = *people_;
  std::u16string output;
  // Each position indexes people, and every entry is appended with the separator the window holds
  // now.
  for (size_t position : RenderOrder(people)) {
    AppendRendered(people[position], SeparatorOf(window_.GetSeparatorText()),
                   output);
  }
  window_.SetOutputText(output);
}

}  // namespace lorvane
