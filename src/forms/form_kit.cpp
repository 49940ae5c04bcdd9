/*
 * Builds the program's windows and controls with one look and adds keyboard behaviour to them. The
 * Make_ functions create a child under the given parent, which owns it, and set its name and look
 * in one go. Small event filters, each a child of the widget it watches, centre a window once,
 * keep focus marks on or turn typed digits into a list choice. The tab strip ties selection,
 * scrolling and focus together through one exclusive button group, whose toggles run before a
 * tab's click is announced.
 */
#include "forms/form_kit.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include "forms/accessible_kit.h"

namespace halvarin::form_kit {

QFont Form_Font(double points, bool bold, bool underline) {
  // Where Verdana is not installed, the nearest wide sans-serif stands in.
  QFont::insertSubstitutions(QStringLiteral("Verdana"),
                             {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                              QStringLiteral("Noto Sans")});
  QFont font(QStringLiteral("Verdana"));
  // The floating-point setter keeps sizes such as the 8.25 of the buttons, which a whole number of
  // points would lose.
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setUnderline(underline);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void Style_Form(QWidget* form, QSize clientSize) {
  form->setFont(Form_Font());
  QPalette palette = form->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  form->setPalette(palette);
  // A child widget leaves its ground to its parent unless told to fill it, so without this the
  // black of the palette would not be painted.
  form->setAutoFillBackground(true);
  // Sets minimum and maximum alike, so no layout stretches the form. Fit_Form_To_Screen later
  // reads this size back from the client.
  form->setFixedSize(clientSize);
}

QWidget* Make_Form_Client(QMainWindow* form, const QString& objectName, QSize clientSize) {
  auto* client = new QWidget(form);
  client->setObjectName(objectName);
  form->setCentralWidget(client);
  Style_Form(client, clientSize);
  form->setFont(Form_Font());
  // With CustomizeWindowHint only the parts listed here appear, so the window has no minimize or
  // maximize button. Changing the flags hides a window that is already showing, so this belongs
  // before the first show.
  form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  return client;
}

// Puts the client into a scroll area when the form is larger than `available`, and returns true
// only then. An empty size means the work area of the form's screen. The client must have its
// final size by now, since the limits are taken from it.
bool Fit_Form_To_Screen(QMainWindow* form, QSize available) {
  if (available.isEmpty()) {
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen) return false;
    available = screen->availableGeometry().size();
  }
  // The window manager's title bar and frame, which the window's own size
  // leaves out.
  constexpr int kFrameRoom = 32;
  QWidget* client = form->centralWidget();
  if (!client) return false;
  const int menu = form->menuWidget() ? form->menuWidget()->sizeHint().height() : 0;
  // A client of 800 by 600 with a menu 22 high needs 808 by 654. A screen of 1024 by 640 is wide
  // enough but too low, so the form gets the scroll area.
  const QSize needed(client->width() + 8, client->height() + menu + kFrameRoom);
  if (needed.width() <= available.width() && needed.height() <= available.height()) return false;
  auto* area = new QScrollArea;
  area->setObjectName(client->objectName() + QStringLiteral("Scroll"));
  area->setFrameShape(QFrame::NoFrame);
  // The client keeps its fixed size inside the area and is scrolled, not squeezed.
  area->setWidgetResizable(false);
  area->setAlignment(Qt::AlignCenter);
  // The form's own controls take the focus, and the area scrolls each into
  // view as it does: the area is no stop of its own with nothing to say.
  area->setFocusPolicy(Qt::NoFocus);
  QPalette palette = area->palette();
  palette.setColor(QPalette::Window, client->palette().color(QPalette::Window));
  area->setPalette(palette);
  area->setAutoFillBackground(true);
  // Taking the client out hands its ownership back without deleting it. It then belongs to the
  // area, and the area to the form.
  form->takeCentralWidget();
  area->setWidget(client);
  form->setCentralWidget(area);
  // A layout constraint that ties the window to its size hint would override the limits set below.
  if (form->layout()) form->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  const int bar = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
  // The client plus room for both scroll bars, past which growing shows nothing more. With the 800
  // by 600 client, the 22 of menu and a bar of 18 this is 818 by 640. On the 1024 by 640 screen
  // the room is 1024 by 608, so the window opens at 818 by 608.
  const QSize whole(client->width() + bar, client->height() + menu + bar);
  const QSize room(available.width(), available.height() - kFrameRoom);
  // Bounded by the room, so that the minimum does not push the window past a very small screen.
  form->setMinimumSize(QSize(200, 150).boundedTo(room));
  form->setMaximumSize(whole);
  form->resize(whole.boundedTo(room));
  return true;
}

void Open_Within_Screen(QWidget* window, QSize size, const QWidget* parent) {
  const QScreen* screen = window->screen();
  // The size comes first, because the centring on the next line uses the window's rectangle.
  // Without a screen the asked size is taken as it is.
  window->resize(screen ? size.boundedTo(screen->availableGeometry().size()) : size);
  if (parent) window->move(parent->geometry().center() - window->rect().center());
}

void Centre_On_Screen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The frame rectangle takes in the title bar once the window has one, and move() places the
  // frame's corner, so the two fit together.
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

namespace {

void Apply_Look(QLabel* label, const QString& objectName, const QRect& geometry,
                const LabelLook& look) {
  label->setObjectName(objectName);
  label->setGeometry(geometry);
  label->setFont(Form_Font(look.points, look.bold, look.underline));
  label->setAlignment(look.alignment);
  label->setWordWrap(look.wrap);
  // Texts are shown letter for letter; by default a label would render a text that looks like
  // markup.
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, look.colour);
  label->setPalette(palette);
}

}  // namespace

namespace {

// Works once: it centres the window at its first Show event and then goes away, so a window the
// user has moved stays there when it is shown again.
class FirstShowCentring : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      Centre_On_Screen(static_cast<QWidget*>(watched));
      // The deletion waits for the event loop, so the filter is taken off at once; a second Show
      // before then would centre the window again.
      watched->removeEventFilter(this);
      deleteLater();
    }
    // The event is only observed; returning true would keep it from the window.
    return false;
  }
};

}  // namespace

void Centre_On_First_Show(QWidget* window) {
  window->installEventFilter(new FirstShowCentring(window));
}

namespace {

// Showing a window clears the toolkit's record of keyboard focus changes, so
// it is set again each time the window shows or becomes active.
class FocusMarks : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
      static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    return false;
  }
};

}  // namespace

// The filter is a child of the window and lives as long as it does.
void Show_Focus_Marks(QWidget* window) { window->installEventFilter(new FocusMarks(window)); }

QLabel* Make_Label(QWidget* parent, const QString& objectName, const QString& text,
                   const QRect& geometry, const LabelLook& look) {
  auto* label = new QLabel(text, parent);
  Apply_Look(label, objectName, geometry, look);
  return label;
}

namespace {

// The whole frame, its caption strip included, is painted in its ground
// colour, so that a frame in front covers the frames stacked behind it.
class SolidFrame : public QGroupBox {
 public:
  SolidFrame(const QString& caption, QWidget* parent, QColor ground)
      : QGroupBox(caption, parent), ground_(std::move(ground)) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The temporary painter ends with this statement. It has to, because the base class opens its
    // own painter on the same widget, and only one may be active at a time.
    QPainter(this).fillRect(rect(), ground_);
    QGroupBox::paintEvent(event);
  }

 private:
  QColor ground_;
};

}  // namespace

QGroupBox* Make_Frame(QWidget* parent, const QString& objectName, const QString& caption,
                      const QRect& geometry, const QColor& captionColour, bool boldCaption,
                      const QColor& background) {
  auto* frame = new SolidFrame(caption, parent, background);
  frame->setObjectName(objectName);
  frame->setGeometry(geometry);
  frame->setFlat(false);
  frame->setAutoFillBackground(true);
  QFont font = frame->font();
  font.setBold(boldCaption);
  frame->setFont(font);
  // The rules name the frame by its object name, so they do not spread to group boxes inside it,
  // and the name has to be usable as a style sheet identifier. A captioned frame starts its border
  // 6 pixels down to leave room for the title; one without a caption uses its full height.
  frame->setStyleSheet(
      QStringLiteral("QGroupBox#%1 { border: 1px solid #808080; background: %5; "
                     "margin-top: %2px; }"
                     "QGroupBox#%1::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; "
                     "color: %3; %4 }")
          .arg(objectName, caption.isEmpty() ? QStringLiteral("0") : QStringLiteral("6"),
               captionColour.name(), boldCaption ? QStringLiteral("font-weight: bold;") : QString(),
               background.name()));
  return frame;
}

namespace {

// Lets typed digits choose the list item with that number. In a list of 1 to 31, typing 1 selects
// 1, and a quick 2 makes 12 and selects it. A quick 5 after that makes 125, which is not in the
// list, so 5 alone is tried and selected.
class TypedNumbers : public QObject {
 public:
  explicit TypedNumbers(QComboBox* list) : QObject(list), list_(list) {
    list->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Digits held with Ctrl or Alt go on to the list as usual; those of the keypad count as typed.
    if (text.size() != 1 || !text[0].isDigit() ||
        (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) {
      return false;
    }
    // A pause longer than the toolkit's typing interval starts a new number. The timer is invalid
    // until the first digit.
    if (!typed_.isValid() || typed_.elapsed() > QApplication::keyboardInputInterval()) {
      number_.clear();
    }
    typed_.start();
    // The digits so far, then the new one alone, whichever the list holds.
    for (const QString& candidate : {number_ + text, text}) {
      const int found = Find(candidate);
      if (found >= 0) {
        number_ = candidate;
        // Signals currentIndexChanged when the index differs, but not activated, which the toolkit
        // keeps for a choice made by the user in the list.
        list_->setCurrentIndex(found);
        return true;
      }
    }
    number_.clear();
    // A digit without a match is used up too, so that the list's own search by leading letters
    // does not jump to another item.
    return true;
  }

 private:
  // The item whose number is `digits` ("05" is 5).
  int Find(const QString& digits) const {
    bool ok = false;
    const int wanted = digits.toInt(&ok);
    // Anything beyond four digits counts as not found, which also stops a run of leading zeros
    // from growing.
    if (!ok || digits.size() > 4) return -1;
    for (int i = 0; i < list_->count(); ++i) {
      bool number = false;
      // A text that is no number converts to 0, so without the check of `number` a typed 0 would
      // select the first such item.
      if (list_->itemText(i).toInt(&number) == wanted && number) return i;
    }
    return -1;
  }

  QComboBox* list_;
  QString number_;
  QElapsedTimer typed_;
};

}  // namespace

void Take_Typed_Numbers(QComboBox* list) { new TypedNumbers(list); }

void Use_Readable_Selection(QWidget* view) {
  QPalette palette = view->palette();
  // Both groups get the colours, so the selection looks the same when the window is not the active
  // one; the disabled group keeps its own. White on this blue has a contrast of about 6.7 to one.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, QColor(0x1F, 0x5F, 0x99));
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  view->setPalette(palette);
}

void Use_Readable_Placeholder(QWidget* box) {
  QPalette palette = box->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    // This grey has a contrast of about 7 to one on a white ground.
    palette.setColor(group, QPalette::PlaceholderText, QColor(0x59, 0x59, 0x59));
  }
  box->setPalette(palette);
}

// Array_Name("box", 3) gives "box_3".
QString Array_Name(const QString& name, int index) {
  return QStringLiteral("%1_%2").arg(name).arg(index);
}

}  // namespace halvarin::form_kit

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace halvarin::form_kit {

// A push button draws its caption on one line, so the style draws the button without a text and
// the caption is then laid over it with word wrap.
void WrapButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // Only the option's copy is emptied. The button keeps its text, and with it the Alt shortcut.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  QString shown;
  // Drops the shortcut marks, which would otherwise be drawn: "&Save && exit" becomes "Save &
  // exit". A single mark at the very end has nothing to mark and is kept.
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;  // "&&" shows "&"
    shown += caption[i];
  }
  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.drawItemText(area.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, palette(),
                       isEnabled(), shown, QPalette::ButtonText);
}

QPushButton* Make_Button(QWidget* parent, const QString& objectName, const QString& caption,
                         const QRect& geometry, bool bold, bool wrap) {
  QPushButton* button = wrap ? new WrapButton(caption, parent) : new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setGeometry(geometry);
  button->setFont(Form_Font(8.25, bold));
  // In a dialog, push buttons take the Enter key by default once focused or first in line; this
  // leaves Enter to a button made default on purpose.
  button->setAutoDefault(false);
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
  palette.setColor(QPalette::ButtonText, Qt::black);
  button->setPalette(palette);
  return button;
}

}  // namespace halvarin::form_kit

#include <QKeyEvent>
#include <QMouseEvent>

namespace halvarin::form_kit {

// The press has already bound the mouse to this label, so the release arrives even when the
// pointer has left it. Letting go outside therefore cancels the click. The base handler still runs
// after the signal, so a slot that wants the label gone has to use deleteLater.
void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Space) {
    emit clicked();
    // The key ends here and does not travel on to the parent, where Enter might press a dialog's
    // default button.
    return;
  }
  QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  // A one-pixel pen draws the right and bottom sides one pixel beyond the rectangle, so the
  // rectangle is made smaller to keep them in view.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Reach_By_Keyboard(ClickLabel* label) { Mark_As_Link(label); }

ClickLabel* Make_Link_Label(QWidget* parent, const QString& objectName, const QString& text,
                            const QRect& geometry, const LabelLook& look, bool hand) {
  Install_Accessible_Roles();
  auto* label = new ClickLabel(text, parent);
  Apply_Look(label, objectName, geometry, look);
  // Opaque, so that the label in front hides one lying under it.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::black);
  label->setPalette(palette);
  if (hand) label->setCursor(Qt::PointingHandCursor);
  // Sets the link mark and the focus policy. Without the mark a screen reader would be told that
  // this is plain text.
  Reach_By_Keyboard(label);
  return label;
}

}  // namespace halvarin::form_kit

#include <QKeyEvent>
#include <QStyle>

namespace halvarin::form_kit {

// `tabsPerRow` must be above zero, as rows and columns are found by dividing by it. A
// `visibleColumns` of zero or less means that a full row is in view. Tabs are numbered from 1, in
// the group's ids, the object names and the signal alike.
TabStrip::TabStrip(const QString& objectName, const QStringList& captions, int tabsPerRow,
                   QWidget* parent, int visibleColumns)
    : QWidget(parent),
      tabsPerRow_(tabsPerRow),
      visibleColumns_(visibleColumns > 0 ? visibleColumns : tabsPerRow) {
  Install_Accessible_Roles();
  setObjectName(objectName);
  group_.setExclusive(true);
  setStyleSheet(QStringLiteral(
      "QToolButton { color: black; background: #c0c0c0; border: 1px solid #808080; "
      "border-top-left-radius: 4px; border-top-right-radius: 4px; padding: 2px; }"
      "QToolButton:checked { background: #ffffff; font-weight: bold; border-bottom: none; }"
      "QToolButton:focus { border: 1px dotted black; }"
      "QToolButton:disabled { color: #808080; }"));
  for (int i = 0; i < captions.size(); ++i) {
    auto* tab = new QToolButton(this);
    tab->setText(captions[i]);
    tab->setCheckable(true);
    tab->setObjectName(objectName + QStringLiteral("_%1").arg(i + 1));
    group_.addButton(tab, i + 1);
    tabs_.push_back(tab);
    // Sent for a click by mouse, key or Click(), also on the tab already selected, but not when a
    // tab is merely checked by code.
    connect(tab, &QToolButton::clicked, this, [this, i] { emit tabClicked(i + 1); });
    tab->installEventFilter(this);
  }
  if (visibleColumns_ < Columns()) {
    // A tab bar's scroll buttons: they scroll by one column, repeat while
    // held, and take no focus, since the selection itself scrolls too. The
    // arrows are characters of the font, so they grow with it at any scale.
    const auto arrow = [this, &objectName](QChar glyph, const char* name, int by) {
      auto* button = new QToolButton(this);
      button->setObjectName(objectName + QLatin1String(name));
      button->setText(glyph);
      button->setAutoRepeat(true);
      button->setFocusPolicy(Qt::NoFocus);
      button->setStyleSheet(QStringLiteral("QToolButton { border-radius: 0px; padding: 0px; }"));
      connect(button, &QToolButton::clicked, this, [this, by] { Scroll_To(firstColumn_ + by); });
      return button;
    };
    scrollLeft_ = arrow(QChar(0x25C0), "_ScrollLeft", -1);  // a black left-pointing triangle
    scrollRight_ = arrow(QChar(0x25B6), "_ScrollRight", 1);
    for (auto [button, words] :
         {std::pair{scrollLeft_, "Earlier tabs"}, std::pair{scrollRight_, "Later tabs"}}) {
      button->setToolTip(QLatin1String(words));
      button->setAccessibleName(QLatin1String(words));
    }
  }
  // Connected after the tabs are in the group and before the first is checked, so the first
  // selection sets the focus stop as well.
  connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    // A change of tab toggles two buttons, the old one off and the new one on; only the second is
    // acted on.
    if (!checked) return;
    // The selected tab's column comes into view. A focused tab that scrolls
    // out of view loses the focus, so ask first.
    const bool focusInStrip =
        std::any_of(tabs_.begin(), tabs_.end(), [](QToolButton* tab) { return tab->hasFocus(); });
    // With 6 tabs a row, tab 8 lies in column (8 - 1) % 6 = 1 of the second row.
    const int column = (id - 1) % tabsPerRow_;
    if (column < firstColumn_) Scroll_To(column);
    // Scrolls just far enough to make the column the last one in view: with 4 in view from column
    // 0, column 5 gives a first column of 2, showing 2 to 5.
    if (column >= firstColumn_ + visibleColumns_) Scroll_To(column - visibleColumns_ + 1);
    Update_Focus_Stop(focusInStrip);
  });
  // Checking by code sends no tabClicked, so whoever uses the strip has to show the first page on
  // their own.
  if (!tabs_.empty()) tabs_.front()->setChecked(true);
}

void TabStrip::Scroll_To(int firstColumn) {
  // With 10 columns and 4 in view the first runs from 0 to 6. The scroll buttons rely on this
  // limit, since they simply add or take one. The inner max keeps the upper limit from falling
  // below the lower, which std::clamp does not allow.
  firstColumn_ = std::clamp(firstColumn, 0, std::max(0, Columns() - visibleColumns_));
  Lay_Out();
}

void TabStrip::Update_Focus_Stop(bool focusInStrip) {
  for (QToolButton* tab : tabs_) {
    // A click still focuses any tab; the Tab key stops on the selected one.
    tab->setFocusPolicy(tab->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
  QAbstractButton* selected = group_.checkedButton();
  // The focus follows the selection only if a tab had it before, so selecting a tab from code does
  // not take it from another control.
  if (focusInStrip && selected) selected->setFocus(Qt::TabFocusReason);
}

bool TabStrip::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    int by = 0;
    if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up) by = -1;
    if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down) by = 1;
    if (by != 0 && key->modifiers() == Qt::NoModifier && Count() > 0) {
      // Wraps at both ends. With 5 tabs, left from tab 1 gives (0 - 1 + 5) % 5 + 1 = 5, and right
      // from tab 5 gives (4 + 1 + 5) % 5 + 1 = 1. Adding the count keeps the remainder from going
      // negative.
      Click((Selected() - 1 + by + Count()) % Count() + 1);
      // Used up here, so the tool button does not also move the focus by its own arrow key
      // handling.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TabStrip::Click(int index) {
  if (index < 1 || index > Count()) return;
  // Acts like a user's click: the toggle first scrolls the tab into view and moves the focus stop,
  // then tabClicked goes out. A number outside 1 to Count() does nothing.
  tabs_[static_cast<std::size_t>(index - 1)]->click();
}

QToolButton* TabStrip::Tab(int index) const {
  if (index < 1 || index > Count()) return nullptr;
  return tabs_[static_cast<std::size_t>(index - 1)];
}

void TabStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Lay_Out();
}

void TabStrip::Lay_Out() {
  // Rounded up: 13 tabs with 6 a row need (13 + 5) / 6 = 3 rows. An empty strip has 0 rows, which
  // the next line keeps out of the division.
  const int rows = (Count() + tabsPerRow_ - 1) / tabsPerRow_;
  const int rowHeight = rows ? height() / rows : height();
  if (!scrollLeft_) {
    for (int i = 0; i < Count(); ++i) {
      const int row = i / tabsPerRow_;
      // A last row that is not full shares the whole width among its tabs, so a single thirteenth
      // tab spans the strip.
      const int inRow = std::min(tabsPerRow_, Count() - row * tabsPerRow_);
      const int column = i % tabsPerRow_;
      const int width = this->width() / inRow;
      // The last tab of a row takes what the division leaves over: 3 tabs in a width of 100 get
      // 33, 33 and 34.
      tabs_[static_cast<std::size_t>(i)]->setGeometry(
          column * width, row * rowHeight,
          column == inRow - 1 ? this->width() - column * width : width, rowHeight - 1);
    }
    return;
  }
  // The scroll buttons side by side at the right end, the full height of
  // the strip; the columns in view share the rest.
  const int arrowWidth =
      std::max(style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, this),
               fontMetrics().height());
  const int tabsWidth = width() - 2 * arrowWidth;
  scrollLeft_->setGeometry(tabsWidth, 0, arrowWidth, height() - 1);
  scrollRight_->setGeometry(tabsWidth + arrowWidth, 0, arrowWidth, height() - 1);
  // Each scroll button is disabled once its end is reached, which also shows that there are no
  // more tabs that way.
  scrollLeft_->setEnabled(firstColumn_ > 0);
  scrollRight_->setEnabled(firstColumn_ + visibleColumns_ < Columns());
  const int width = tabsWidth / visibleColumns_;
  for (int i = 0; i < Count(); ++i) {
    QToolButton* tab = tabs_[static_cast<std::size_t>(i)];
    // The place relative to the first column in view, negative for tabs scrolled off to the left.
    // Tabs of all rows in the same column scroll together.
    const int column = i % tabsPerRow_ - firstColumn_;
    const bool inView = column >= 0 && column < visibleColumns_;
    if (inView) {
      tab->setGeometry(column * width, (i / tabsPerRow_) * rowHeight,
                       column == visibleColumns_ - 1 ? tabsWidth - column * width : width,
                       rowHeight - 1);
    }
    // Hiding a tab takes the focus from it, which is why the toggle handler looks for the focus
    // before it scrolls. Screen readers still find a hidden tab, reported as off screen by the
    // accessible kit.
    tab->setVisible(inView);
  }
}

}  // namespace halvarin::form_kit

// Resources are registered from the global namespace.
static void Register_Icon_Resources() { Q_INIT_RESOURCE(icons); }

namespace halvarin::form_kit {

QIcon Program_Icon() {
  // Renderings of data/icons/halvarin.svg, compiled into the program.
  Register_Icon_Resources();
  QIcon icon;
  // An icon is scaled down to a requested size but not up, so the sizes run as high as 256, and
  // the small ones have renderings of their own.
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace halvarin::form_kit
