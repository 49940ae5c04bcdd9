// Shared look of the program's forms: black ground, Verdana (or the nearest
// sans-serif a Linux desktop has), positions given in twips.
#pragma once

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QRect>
#include <QString>

class QMainWindow;
class QWidget;

namespace halvarin::form_kit {

// Fifteen twips make a pixel at the usual 96 dots per inch.
constexpr int Px(int twips) { return (twips + 7) / 15; }
constexpr QRect Twips(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(width), Px(height)};
}

inline const QColor kLightYellow{0xFF, 0xFF, 0xC0};
inline const QColor kLightGreen{0x80, 0xFF, 0x80};
inline const QColor kLightGrey{0xE0, 0xE0, 0xE0};
inline const QColor kWhite{Qt::white};

// Verdana 8.25 by default; bold and underline as asked.
QFont Form_Font(double points = 8.25, bool bold = false, bool underline = false);

// Black ground, the form font and a fixed size for a form's client area.
void Style_Form(QWidget* form, QSize clientSize);

// The black client area of a main window with a menu bar: the window keeps
// the size of the client and its menu, with a close box but no minimise or
// maximise buttons.
QWidget* Make_Form_Client(QMainWindow* form, const QString& objectName, QSize clientSize);

// A form made by Make_Form_Client keeps its specified size where it fits
// the free area of its screen (`available`; the screen's own when empty),
// with room for a title bar. Where it does not (a small screen, a large
// scale), its client scrolls inside a window no larger than that area.
// True when the client was put in a scroll area.
bool Fit_Form_To_Screen(QMainWindow* form, QSize available = {});

// Places a top-level window in the middle of its screen.
void Centre_On_Screen(QWidget* window);

// Sizes a top-level window to `size`, no larger than the free area of the
// screen it opens on, and centres it on `parent` when it has one.
void Open_Within_Screen(QWidget* window, QSize size, const QWidget* parent);

// Centres a top-level window on its screen the first time it is shown; later
// showings keep wherever the user moved it.
void Centre_On_First_Show(QWidget* window);

// The platform look draws a control's focus mark only after the keyboard has
// moved the focus within its window; a window that opens with a control
// already focused would show no mark at all. This one shows them from the
// start.
void Show_Focus_Marks(QWidget* window);

struct LabelLook {
  QColor colour = kWhite;
  bool bold = false;
  bool underline = false;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  double points = 8.25;
  bool wrap = false;
};

QLabel* Make_Label(QWidget* parent, const QString& objectName, const QString& text,
                   const QRect& geometry, const LabelLook& look = {});

// A frame with an optional caption, its caption in the given colour.
QGroupBox* Make_Frame(QWidget* parent, const QString& objectName, const QString& caption,
                      const QRect& geometry, const QColor& captionColour = kWhite,
                      bool boldCaption = false, const QColor& background = Qt::black);

// Colours that read at least 4.5:1 where the platform's default does not:
// the selected rows of a list or table (white on a dark blue, 6.7:1, also
// while the window is not active), and a box's placeholder (dark grey on
// white, 7:1).
void Use_Readable_Selection(QWidget* view);
void Use_Readable_Placeholder(QWidget* box);

}  // namespace halvarin::form_kit

class QComboBox;

namespace halvarin::form_kit {

// Digits typed into a closed list of numbers select the number typed, as in
// any time field: "1" selects 1, "1" then "0" selects 10, "2" then "5" (no
// 25 among the hours) starts again at 5. A pause longer than the platform's
// keyboard interval starts a new number, as the list's own search does.
void Take_Typed_Numbers(QComboBox* list);

// The program's icon: a zodiac wheel of twelve signs around a star.
QIcon Program_Icon();

// "name_k", the objectName of element k of a control array.
QString Array_Name(const QString& name, int index);

}  // namespace halvarin::form_kit

#include <QPushButton>

namespace halvarin::form_kit {

// A push button whose caption wraps onto several lines when the button is
// narrower than the caption. "&&" in the caption shows a single "&".
class WrapButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Grey push buttons, bold where asked.
QPushButton* Make_Button(QWidget* parent, const QString& objectName, const QString& caption,
                         const QRect& geometry, bool bold = false, bool wrap = false);

}  // namespace halvarin::form_kit

namespace halvarin::form_kit {

// A label that runs `clicked` when the user clicks it. One that takes the
// keyboard focus (Reach_By_Keyboard) runs it on Enter or Space too, and
// shows the focus as a frame in its text's colour.
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // What a click does, for the keyboard and a screen reader's press.
  void Activate() { emit clicked(); }

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// Lets Tab reach a link label, as it reaches a button, and tells a screen
// reader that it is a link that can be pressed.
void Reach_By_Keyboard(ClickLabel* label);

// A push button that opens a page: a screen reader hears a link with a
// press action, whatever it looks like.
class LinkButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;
};

// A label that opens something when clicked: underlined, with a hand pointer
// when `hand` is set, reached by Tab (Reach_By_Keyboard).
ClickLabel* Make_Link_Label(QWidget* parent, const QString& objectName, const QString& text,
                            const QRect& geometry, const LabelLook& look, bool hand = true);

}  // namespace halvarin::form_kit

#include <QButtonGroup>
#include <QToolButton>
#include <algorithm>
#include <vector>

namespace halvarin::form_kit {

// A strip of tabs in as many rows as their captions need, numbered from 1.
// One tab is always selected. The strip is one stop of the Tab key, on the
// selected tab; the arrow keys select the tab before or after it.
//
// With `visibleColumns` fewer than `tabsPerRow`, only that many columns are
// in view at a time, each as wide as a strip of `visibleColumns` tabs a row
// makes them, and two scroll buttons at the strip's right end (as a tab bar
// too narrow for its tabs has) bring the others into view; selecting a tab
// brings its column into view.
class TabStrip : public QWidget {
  Q_OBJECT

 public:
  TabStrip(const QString& objectName, const QStringList& captions, int tabsPerRow,
           QWidget* parent = nullptr, int visibleColumns = 0);

  int Selected() const { return group_.checkedId(); }
  // Selects tab `index` as a click does; outside 1 to count nothing changes.
  void Click(int index);
  QToolButton* Tab(int index) const;
  int Count() const { return static_cast<int>(tabs_.size()); }
  // The first column in view (0 when every column is), and the scroll
  // buttons (null when every column is in view).
  int First_Column() const { return firstColumn_; }
  QToolButton* Scroll_Left() const { return scrollLeft_; }
  QToolButton* Scroll_Right() const { return scrollRight_; }

 signals:
  // A tab was clicked (also when it was already selected).
  void tabClicked(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Only the selected tab is a stop of the Tab key; when the focus was in
  // the strip, it goes to the selected tab.
  void Update_Focus_Stop(bool focusInStrip);
  int Columns() const { return std::min(tabsPerRow_, Count()); }
  void Scroll_To(int firstColumn);
  void Lay_Out();

  QButtonGroup group_;
  std::vector<QToolButton*> tabs_;
  int tabsPerRow_;
  int visibleColumns_;
  int firstColumn_ = 0;
  QToolButton* scrollLeft_ = nullptr;
  QToolButton* scrollRight_ = nullptr;
};

}  // namespace halvarin::form_kit
