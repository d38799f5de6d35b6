// The six operations through which the ordering logic reaches the main
// window. The Qt window implements them on its controls; tests and the
// tests implement them in memory.
#ifndef LORVANE_APP_WINDOW_OPS_H_
#define LORVANE_APP_WINDOW_OPS_H_

#include <cstdint>
#include <string>

namespace lorvane {

class WindowOps {
 public:
  virtual ~WindowOps() = default;

  // The whole text of the input area; a line break is CR LF.
  virtual std::u16string GetInputText() = 0;
  // Replaces the whole text of the input area.
  virtual void SetInputText(const std::u16string& text) = 0;
  // Selected index of the ordering list: 0 surname kind, 1 whole-name kind.
  virtual int16_t GetOrderKindIndex() = 0;
  // Text of the selected separator item, a label of kSeparators ("换行符",
  // "制表符", "空格", "，", "、").
  virtual std::u16string GetSeparatorText() = 0;
  // Replaces the whole text of the output area.
  virtual void SetOutputText(const std::u16string& text) = 0;
  // Modal information box with one OK button; returns once it is closed.
  virtual void ShowInfoMessage(const std::u16string& prompt,
                               const std::u16string& title) = 0;
};

}  // namespace lorvane

#endif  // LORVANE_APP_WINDOW_OPS_H_
