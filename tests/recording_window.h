// The in-memory window, recording every call the ordering logic makes, in
// order, so a test can check the sequence of a request.
#ifndef LORVANE_TESTS_RECORDING_WINDOW_H_
#define LORVANE_TESTS_RECORDING_WINDOW_H_

#include <string>
#include <vector>

#include "tests/support/memory_window.h"

namespace lorvane {

class RecordingWindow : public MemoryWindow {
 public:
  std::u16string GetInputText() override {
    calls.push_back("GetInputText");
    return MemoryWindow::GetInputText();
  }
  void SetInputText(const std::u16string& text) override {
    calls.push_back("SetInputText");
    MemoryWindow::SetInputText(text);
  }
  int16_t GetOrderKindIndex() override {
    calls.push_back("GetOrderKindIndex");
    return MemoryWindow::GetOrderKindIndex();
  }
  std::u16string GetSeparatorText() override {
    calls.push_back("GetSeparatorText");
    return MemoryWindow::GetSeparatorText();
  }
  void SetOutputText(const std::u16string& text) override {
    calls.push_back("SetOutputText");
    MemoryWindow::SetOutputText(text);
  }
  void ShowInfoMessage(const std::u16string& prompt,
                       const std::u16string& title) override {
    calls.push_back("ShowInfoMessage");
    MemoryWindow::ShowInfoMessage(prompt, title);
  }

  std::vector<std::string> calls;
};

}  // namespace lorvane

#endif  // LORVANE_TESTS_RECORDING_WINDOW_H_
