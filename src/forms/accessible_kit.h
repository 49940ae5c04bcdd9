// What a screen reader is told about the program's own kinds of control: a
// label or a button that opens a page is a link with an action, the tabs of
// a tab strip are page tabs in a page-tab list (every one of them, those
// scrolled out of view too), a painted picture (the chart, the timeline) is
// an image with its text alternative, and a plain widget made a window (the
// exit screen, the timeline, the calendar) is a window.
#pragma once

class QWidget;

namespace halvarin {

// Hands the toolkit the descriptions above. Safe to call any number of
// times; the controls that need it call it when they are made, after the
// application object, so that they come before the toolkit's own.
void Install_Accessible_Roles();

// `label`, a form_kit::ClickLabel, opens something when pressed: a link with
// the press action, reached by Tab.
void Mark_As_Link(QWidget* label);

}  // namespace halvarin
