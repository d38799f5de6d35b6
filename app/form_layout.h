// Where Form1's controls stand. At its natural size, 827 x 599 pixels at 96
// dots per inch, the window is laid out as it always was; on a screen whose
// available area is smaller (a 1080p screen at 200 % has 960 x 540), it
// takes the room there is, and the two text areas give up width and height
// first, then the banner height, so that every control stays in reach.
#ifndef LORVANE_APP_FORM_LAYOUT_H_
#define LORVANE_APP_FORM_LAYOUT_H_

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace lorvane {

// The client area at natural size, and the smallest the window is laid out
// for: the lists and the button side by side under text areas of 285 x 120.
inline constexpr QSize kNaturalClientSize(827, 599);
inline constexpr QSize kMinimumClientSize(681, 260);

// The geometry of every control; those in a frame are placed from the
// frame's outer corner. Label1 sizes itself to its caption. The notice of
// unlisted characters takes the rest of the separator list's row.
struct FormLayout {
  QRect image1, frame1, txt1, com_order_kind, cmd_order;
  QRect frame2, txt2, com_sep_char, label_unlisted;
  QPoint label1;
};

// The layout for a client area of `client`, each side taken between the
// minimum and the natural size. At the natural size, the natural layout.
FormLayout LayOutForm(QSize client);

// The client size for a screen area of `available` when the window frame
// takes `frame` around the client area: the natural size when the framed
// window fits, else what fits, but never less than the minimum.
QSize FittedClientSize(QSize available, QMargins frame);

// Where the client area goes: the framed window centred in `available`,
// but with its top-left corner inside it when it is larger.
QRect PlacedClientArea(QRect available, QSize client, QMargins frame);

}  // namespace lorvane

#endif  // LORVANE_APP_FORM_LAYOUT_H_
