// Every control a person reads or reaches with the keyboard is one they can
// see: inside its window, not covered, and every stop of the Tab key shows
// its focus.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <set>

#include "forms/frm_about.h"
#include "forms/frm_display.h"
#include "forms/frm_exit_screen.h"
#include "forms/frm_main.h"
#include "platform/form_kit.h"
#include "support/fake_platform.h"
#include "support/seen_by_user.h"

namespace halvarin {
namespace {

using test_support::FakePlatform;
using test_support::Seen_By_User;

std::string Name(const QWidget* w) {
  return (w->window()->objectName() + "." +
          (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName()))
      .toStdString();
}

QString Caption(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (const auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
  return {};
}

// The caption without its "&" marks ("&&" shows one "&").
QString Shown_Caption(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// The caption is drawn whole within the control.
bool Caption_Fits(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    const QSize needed = label->wordWrap()
                             ? QSize(label->width(), label->heightForWidth(label->width()))
                             : label->sizeHint();
    return needed.width() <= label->width() && needed.height() <= label->height();
  }
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    return w->sizeHint().width() <= w->width() && w->fontMetrics().height() <= w->height();
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
    return frame->fontMetrics().horizontalAdvance(frame->title()) + 12 <= frame->width();
  }
  if (dynamic_cast<const form_kit::WrapButton*>(w)) return true;  // wraps onto more lines
  if (const auto* button = qobject_cast<const QPushButton*>(w)) {
    return button->fontMetrics().horizontalAdvance(Shown_Caption(button->text())) + 8 <=
               button->width() &&
           button->fontMetrics().height() <= button->height();
  }
  return true;
}

// A control lying exactly under a sibling of the same place is one of a stack
// of alternatives (the two banners): the one in front is the one seen.
const QWidget* Stacked_In_Front(const QWidget* w) {
  const QWidget* window = w->window();
  const QWidget* over = window->childAt(w->mapTo(window, w->rect().center()));
  for (; over && over->parentWidget() != w->parentWidget(); over = over->parentWidget()) {
  }
  return over && over != w && over->geometry() == w->geometry() ? over : nullptr;
}

// Each shown control with a name and a caption lies inside its window, is not
// covered, and has room for its caption.
void Expect_Captions_Seen(QWidget* window) {
  int checked = 0;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || !w->isVisible() || Caption(w).isEmpty()) continue;
    ++checked;
    EXPECT_TRUE(test_support::Inside_Window(w)) << Name(w) << " lies outside its window";
    const QWidget* front = Stacked_In_Front(w);
    if (front) {
      EXPECT_TRUE(Seen_By_User(front)) << Name(w) << ": no control of its stack is seen";
    } else {
      EXPECT_TRUE(test_support::Uncovered(w)) << Name(w) << " is covered";
    }
    EXPECT_TRUE(Caption_Fits(w)) << Name(w) << ": \"" << Caption(w).toStdString()
                                 << "\" does not fit";
  }
  EXPECT_GT(checked, 5) << window->objectName().toStdString();
}

// Tab walks only controls the user sees, reaches every one the key may stop
// on, and each shows that it has the focus.
void Expect_Focus_Chain_Seen(QWidget* window, bool focusMarks) {
  const std::vector<QWidget*> walk = test_support::Tab_Walk(window);
  ASSERT_FALSE(walk.empty()) << window->objectName().toStdString();
  std::vector<QImage> focused;
  for (QWidget* w : walk) {
    EXPECT_TRUE(Seen_By_User(w)) << Name(w) << " takes the focus unseen";
    w->setFocus(Qt::TabFocusReason);
    focused.push_back(w->grab().toImage());
  }
  const std::vector<QWidget*> stops = test_support::Tab_Stops(window);
  EXPECT_EQ(std::set<QWidget*>(walk.begin(), walk.end()),
            std::set<QWidget*>(stops.begin(), stops.end()))
      << window->objectName().toStdString() << ": Tab reaches other controls than it may stop on";
  for (const QWidget* w : stops)
    EXPECT_TRUE(Seen_By_User(w)) << Name(w) << " may take the focus unseen";
  if (!focusMarks || walk.size() < 2) return;
  for (std::size_t i = 0; i < walk.size(); ++i) {
    walk[(i + 1) % walk.size()]->setFocus(Qt::TabFocusReason);
    EXPECT_NE(walk[i]->grab().toImage(), focused[i]) << Name(walk[i]) << " shows no focus mark";
  }
}

struct FormCase {
  const char* name;
  std::function<void(FakePlatform&, const std::function<void(QWidget*, bool)>&)> run;
};

const FormCase kForms[] = {
    {"frmMain",
     [](FakePlatform& p, const auto& check) {
       FrmMain form(p.Get());
       check(&form, true);
     }},
    {"frmDisplay, every tab",
     [](FakePlatform& p, const auto& check) {
       FrmDisplay display(p.Get());
       for (int tab = 1; tab <= 7; ++tab) {
         display.TabScripts_Click(tab);
         check(&display, true);
       }
     }},
    {"frmExitScreen",
     [](FakePlatform& p, const auto& check) {
       FrmExitScreen screen(p.Get(), [] {});
       check(&screen, true);
     }},
    {"frmAbout",
     [](FakePlatform& p, const auto& check) {
       FrmAbout about(p.Get(), nullptr);
       check(&about, true);
     }},
};

TEST(FormsSeen, TheFocusChainHoldsOnlyControlsTheUserSees) {
  for (const FormCase& form : kForms) {
    SCOPED_TRACE(form.name);
    FakePlatform platform;
    form.run(platform,
             [](QWidget* window, bool focusMarks) { Expect_Focus_Chain_Seen(window, focusMarks); });
  }
}

TEST(FormsSeen, EveryNamedCaptionLiesInsideItsWindowUncovered) {
  for (const FormCase& form : kForms) {
    SCOPED_TRACE(form.name);
    FakePlatform platform;
    form.run(platform, [](QWidget* window, bool) {
      window->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
      Expect_Captions_Seen(window);
    });
  }
}

}  // namespace
}  // namespace halvarin
