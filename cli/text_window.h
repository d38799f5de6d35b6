// A window held in memory: the command runs one sort request against it as
// if the text had been typed into the input area.
#ifndef LORVANE_CLI_TEXT_WINDOW_H_
#define LORVANE_CLI_TEXT_WINDOW_H_

#include <optional>
#include <string>
#include <utility>

#include "core/window_ops.h"

namespace lorvane {

class TextWindow : public WindowOps {
 public:
  TextWindow(std::u16string input, int16_t order_kind, std::u16string separator)
      : input_(std::move(input)),
        order_kind_(order_kind),
        separator_(std::move(separator)) {}

  std::u16string GetInputText() override { return input_; }
  void SetInputText(const std::u16string& text) override { input_ = text; }
  int16_t GetOrderKindIndex() override { return order_kind_; }
  std::u16string GetSeparatorText() override { return separator_; }
  void SetOutputText(const std::u16string& text) override { output_ = text; }
  void ShowInfoMessage(const std::u16string& prompt,
                       const std::u16string&) override {
    message_ = prompt;
  }

  // The output area's text, nullopt when nothing was ever written to it.
  const std::optional<std::u16string>& output() const { return output_; }
  // The prompt of the message shown, if any.
  const std::optional<std::u16string>& message() const { return message_; }

 private:
  std::u16string input_;
  int16_t order_kind_;
  std::u16string separator_;
  std::optional<std::u16string> output_;
  std::optional<std::u16string> message_;
};

}  // namespace lorvane

#endif  // LORVANE_CLI_TEXT_WINDOW_H_
