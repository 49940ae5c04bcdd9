// The mark of the keyboard focus that every window of the program shows: a
// ring just outside the focused control, in yellow on a dark ground and in
// navy on a light one, so that it stands out at least three to one against
// whatever it is drawn over. The platform's own marks are drawn in the
// window's colours and hardly show on the program's black, navy and white
// grounds.
#pragma once

class QWidget;

namespace halvarin {

// The ring's distance outside the control; the gaps between the program's
// controls are at least twice as wide.
constexpr int kFocusRingGap = 3;

// Rings the control of `surface` (or `surface` itself) that has the focus.
// Where the control reaches the surface's edge, the ring runs along the
// edge, over the control.
void Add_Focus_Ring(QWidget* surface);

}  // namespace halvarin
