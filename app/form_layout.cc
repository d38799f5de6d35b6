#include "app/form_layout.h"

#include <algorithm>

namespace lorvane {
namespace {

// The natural layout, in pixels at 96 dots per inch; Qt scales them at other
// densities.
constexpr QRect kImage1(0, 0, 974, 135);  // wider than the window: cut off
constexpr QRect kFrame1(12, 145, 393, 444);
constexpr QRect kTxt1(17, 29, 358, 364);
constexpr QRect kComOrderKind(17, 408, 137, 20);
constexpr QRect kCmdOrder(237, 403, 136, 31);
constexpr QRect kFrame2(422, 145, 393, 444);
constexpr QRect kTxt2(20, 29, 358, 364);
constexpr QPoint kLabel1(20, 411);
constexpr QRect kComSepChar(63, 408, 75, 20);
// From a gap after the separator list to the output area's right edge: the
// one place under the output area with room for a line of text.
constexpr QRect kLabelUnlisted(QPoint(kComSepChar.right() + 9,
                                      kComSepChar.top()),
                               QPoint(kTxt2.right(), kComSepChar.bottom()));

// What each part may give up: the text areas down to 120 high, then the
// banner down to 40; the text areas are as narrow as the frames may be with
// the list and the button still side by side.
constexpr int kTextAreaHeightToGive = 364 - 120;
constexpr int kBannerHeightToGive = 135 - 40;

}  // namespace

FormLayout LayOutForm(QSize client) {
  const int width = std::clamp(client.width(), kMinimumClientSize.width(),
                               kNaturalClientSize.width());
  const int height = std::clamp(client.height(), kMinimumClientSize.height(),
                                kNaturalClientSize.height());
  // Width: each frame and its text area give half, the left one the odd
  // pixel; the button keeps its place from the frame's right edge.
  const int narrower = kNaturalClientSize.width() - width;
  const int left = (narrower + 1) / 2, right = narrower / 2;
  // Height: the text areas first, then the banner.
  const int lower = kNaturalClientSize.height() - height;
  const int text_lower = std::min(lower, kTextAreaHeightToGive);
  const int banner_lower = std::min(lower - text_lower, kBannerHeightToGive);

  FormLayout layout;
  // The banner keeps its proportions; its right part is cut off anyway.
  const int banner_height = kImage1.height() - banner_lower;
  layout.image1 = QRect(
      0, 0, kImage1.width() * banner_height / kImage1.height(), banner_height);
  layout.frame1 =
      kFrame1.adjusted(0, -banner_lower, -left, -banner_lower - text_lower);
  layout.txt1 = kTxt1.adjusted(0, 0, -left, -text_lower);
  layout.com_order_kind = kComOrderKind.translated(0, -text_lower);
  layout.cmd_order = kCmdOrder.translated(-left, -text_lower);
  layout.frame2 = kFrame2.adjusted(-left, -banner_lower, -left - right,
                                   -banner_lower - text_lower);
  layout.txt2 = kTxt2.adjusted(0, 0, -right, -text_lower);
  layout.label1 = kLabel1 - QPoint(0, text_lower);
  layout.com_sep_char = kComSepChar.translated(0, -text_lower);
  layout.label_unlisted =
      kLabelUnlisted.adjusted(0, 0, -right, 0).translated(0, -text_lower);
  return layout;
}

QSize FittedClientSize(QSize available, QMargins frame) {
  const QSize room = available.shrunkBy(frame);
  return room.boundedTo(kNaturalClientSize).expandedTo(kMinimumClientSize);
}

QRect PlacedClientArea(QRect available, QSize client, QMargins frame) {
  const QSize framed = client.grownBy(frame);
  QPoint corner(
      available.x() + std::max(0, (available.width() - framed.width()) / 2),
      available.y() + std::max(0, (available.height() - framed.height()) / 2));
  return QRect(corner + QPoint(frame.left(), frame.top()), client);
}

}  // namespace lorvane
