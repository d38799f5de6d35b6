// The logic of the main window: the sort request, the separator change and
// the steps they share, working on the window's list and character table.
// It reaches the window only through WindowOps.
#ifndef LORVANE_CORE_NAME_SORTER_H_
#define LORVANE_CORE_NAME_SORTER_H_

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/name_index.h"
#include "core/person_entry.h"
#include "core/window_ops.h"

namespace lorvane {

class NameSorter {
 public:
  // `app_path` is the program directory; the table is Data/NameIndex1.txt
  // inside it.
  NameSorter(WindowOps& window, std::filesystem::path app_path);

  NameSorter(const NameSorter&) = delete;
  NameSorter& operator=(const NameSorter&) = delete;

  // The table file of a program directory.
  static std::filesystem::path DataFilePath(
      const std::filesystem::path& app_path);

  // The sort request. Trims spaces around the input and writes it back;
  // answers an empty input or one without names with a message; otherwise
  // ranks the names and shows them. Throws an overflow failure when the input
  // passes a limit (more than 32,767 names, a name over 32,767 units, a "（"
  // beyond position 32,767); People and the output area then keep the last
  // successful result.
  void cmdOrder_Click();

  // The separator change: renders People again. Never throws; before the
  // first successful request it changes nothing.
  void ComSepChar_Click() noexcept;

  // The names of the current input text, one per line (CR LF between them).
  std::u16string ExtractNames();

  // Writes People to the output area in rank order with the chosen separator.
  // Throws an out-of-range failure, touching nothing, when People is absent.
  void ShowResult();

  // Ranks `people` with the order kind selected in the window.
  void RankPeople(std::vector<PersonEntry>& people);

  // Replaces the table with the one at DataFilePath(app_path); throws the
  // loader's failures, leaving the table as it was.
  void LoadNameIndex();
  // The same from any table file.
  void LoadNameIndexFrom(const std::filesystem::path& file);
  // Uses a table loaded elsewhere.
  void UseNameIndex(lorvane::NameIndex index) {
    name_index_ = std::move(index);
  }

  std::optional<int16_t> FindOrderValue(char16_t unit) const {
    return name_index_.FindOrderValue(unit);
  }

  // The list of the last request that found names; nullopt before the first.
  const std::optional<std::vector<PersonEntry>>& People() const {
    return people_;
  }
  const lorvane::NameIndex& NameIndex() const { return name_index_; }
  const std::filesystem::path& AppPath() const { return app_path_; }

 private:
  WindowOps& window_;
  const std::filesystem::path app_path_;
  std::optional<std::vector<PersonEntry>> people_;
  lorvane::NameIndex name_index_;
};

}  // namespace lorvane

#endif  // LORVANE_CORE_NAME_SORTER_H_
