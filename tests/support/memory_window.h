// A window held in memory: the input and output areas are strings and the
// two lists are fixed selections. The command runs its sort request against
// one; tests and fuzzers use it to run the ordering logic without a screen.
#ifndef LORVANE_TESTS_SUPPORT_MEMORY_WINDOW_H_
#define LORVANE_TESTS_SUPPORT_MEMORY_WINDOW_H_

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/window_ops.h"
#include "core/order_kind.h"

namespace lorvane {

struct ShownMessage {
  std::u16string prompt;
  std::u16string title;
};

class MemoryWindow : public WindowOps {
 public:
  MemoryWindow() = default;
  MemoryWindow(std::u16string input_text, int16_t order_kind_index,
               std::u16string separator_text)
      : input(std::move(input_text)),
        order_kind(order_kind_index),
        separator(std::move(separator_text)) {}

  std::u16string GetInputText() override { return input; }
  void SetInputText(const std::u16string& text) override { input = text; }
  int16_t GetOrderKindIndex() override { return order_kind; }
  std::u16string GetSeparatorText() override { return separator; }
  void SetOutputText(const std::u16string& text) override { output = text; }
  // Records the message; a box shown in memory is closed at once.
  void ShowInfoMessage(const std::u16string& prompt,
                       const std::u16string& title) override {
    messages.push_back({prompt, title});
  }

  std::u16string input;
  int16_t order_kind = 0;
  std::u16string separator = u"换行符";
  // nullopt until the output area is first written.
  std::optional<std::u16string> output;
  std::vector<ShownMessage> messages;
};

}  // namespace lorvane

#endif  // LORVANE_TESTS_SUPPORT_MEMORY_WINDOW_H_
