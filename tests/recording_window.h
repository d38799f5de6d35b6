// A window for tests: holds the texts and selections in memory and records
// every call the ordering logic makes, in order.
#ifndef LORVANE_TESTS_RECORDING_WINDOW_H_
#define LORVANE_TESTS_RECORDING_WINDOW_H_

#include <string>
#include <vector>

#include "core/window_ops.h"

namespace lorvane {

struct ShownMessage {
  std::u16string prompt;
  std::u16string title;
};

class RecordingWindow : public WindowOps {
 public:
  std::u16string GetInputText() override {
    calls.push_back("GetInputText");
    return input;
  }
  void SetInputText(const std::u16string& text) override {
    calls.push_back("SetInputText");
    input = text;
  }
  int16_t GetOrderKindIndex() override {
    calls.push_back("GetOrderKindIndex");
    return order_kind;
  }
  std::u16string GetSeparatorText() override {
    calls.push_back("GetSeparatorText");
    return separator;
  }
  void SetOutputText(const std::u16string& text) override {
    calls.push_back("SetOutputText");
    output = text;
  }
  void ShowInfoMessage(const std::u16string& prompt,
                       const std::u16string& title) override {
    calls.push_back("ShowInfoMessage");
    messages.push_back({prompt, title});
  }

  std::u16string input;
  int16_t order_kind = 0;
  std::u16string separator = u"换行符";
  std::u16string output;
  std::vector<ShownMessage> messages;
  std::vector<std::string> calls;
};

}  // namespace lorvane

#endif  // LORVANE_TESTS_RECORDING_WINDOW_H_
