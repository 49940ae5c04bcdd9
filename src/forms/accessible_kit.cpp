#include "forms/accessible_kit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include "forms/form_kit.h"

namespace halvarin {

namespace {

constexpr const char* kLinkMark = "halvarinLink";

// Class names as the toolkit hands them to a factory.
constexpr const char* kClickLabel = "halvarin::form_kit::ClickLabel";
constexpr const char* kLinkButton = "halvarin::form_kit::LinkButton";
constexpr const char* kTabStrip = "halvarin::form_kit::TabStrip";
constexpr const char* kPictures[] = {"halvarin::ChartView", "halvarin::TimelineView"};
constexpr const char* kWindows[] = {"halvarin::FrmExitScreen", "halvarin::FrmTimeline",
                                    "halvarin::FrmCalendar"};

QString Without_Marks(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;  // "&&" shows "&"
    shown += caption[i];
  }
  return shown;
}

// A label or a button that opens something: the link role, its text as the
// name (or the accessible name, where one is given), and the press action
// besides the focus. A click label not marked as a link is a plain text.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}

  QAccessible::Role role() const override {
    return Is_Link() ? QAccessible::Link : QAccessible::StaticText;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) {
      if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
      if (const auto* label = qobject_cast<const QLabel*>(widget())) return label->text();
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) {
        return Without_Marks(button->text());
      }
    }
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Is_Link()) {
      state.linked = true;
      // A button drawn as a check box that never stays pressed.
      state.checkable = false;
      state.checked = false;
    }
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Is_Link() && widget()->isEnabled()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (action == pressAction() && Is_Link() && widget()->isEnabled()) {
      if (auto* label = qobject_cast<form_kit::ClickLabel*>(widget())) {
        label->Activate();
      } else if (auto* button = qobject_cast<QAbstractButton*>(widget())) {
        button->click();
      }
      return;
    }
    QAccessibleWidget::doAction(action);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction() && Is_Link()) return {QStringLiteral("Return")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }

 private:
  bool Is_Link() const {
    return qobject_cast<const form_kit::LinkButton*>(widget()) ||
           widget()->property(kLinkMark).toBool();
  }
};

// The strip itself: a page-tab list.
class TabListAccessible : public QAccessibleWidget {
 public:
  explicit TabListAccessible(QWidget* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}
};

// A tab of a strip: a page tab, selected when it is the strip's choice,
// there for a screen reader even while scrolled out of view (off screen,
// not missing); pressing it selects it, as a click does. The strip's scroll
// buttons stay buttons.
class PageTabAccessible : public QAccessibleWidget {
 public:
  explicit PageTabAccessible(QWidget* button) : QAccessibleWidget(button, QAccessible::PageTab) {}

  QAccessible::Role role() const override {
    return Is_Tab() ? QAccessible::PageTab : QAccessible::Button;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return Without_Marks(Button()->text());
    }
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (!Is_Tab()) return state;
    state.checkable = false;
    state.checked = false;
    state.selectable = true;
    state.selected = Button()->isChecked();
    const QWidget* strip = widget()->parentWidget();
    if (strip && strip->isVisible() && Button()->isHidden()) {
      state.invisible = false;
      state.offscreen = true;
    }
    return state;
  }

  QStringList actionNames() const override {
    if (!Button()->isEnabled()) return {};
    return {pressAction()};
  }

  void doAction(const QString& action) override {
    if (action == pressAction() && Button()->isEnabled()) Button()->click();
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
  bool Is_Tab() const { return Button()->isCheckable(); }
};

QAccessibleInterface* Program_Roles(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (className == QLatin1String(kClickLabel) || className == QLatin1String(kLinkButton)) {
    return new LinkAccessible(widget);
  }
  if (className == QLatin1String(kTabStrip)) return new TabListAccessible(widget);
  if (className == QLatin1String("QToolButton") && widget->parentWidget() &&
      widget->parentWidget()->inherits(kTabStrip)) {
    return new PageTabAccessible(widget);
  }
  for (const char* picture : kPictures) {
    if (className == QLatin1String(picture)) {
      return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
  }
  for (const char* window : kWindows) {
    if (className == QLatin1String(window)) {
      return new QAccessibleWidget(widget, QAccessible::Window);
    }
  }
  return nullptr;
}

}  // namespace

void Install_Accessible_Roles() {
  // After the toolkit's own factory, so that this one is asked first.
  static const bool installed = [] {
    QAccessible::installFactory(&Program_Roles);
    return true;
  }();
  (void)installed;
}

void Mark_As_Link(QWidget* label) {
  Install_Accessible_Roles();
  label->setProperty(kLinkMark, true);
  label->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace halvarin
