/*
 * Checks the display window on its own, with no main form and no reading behind it. The first two
 * tests build a FrmDisplay and inspect its labels and captions without showing it. The key tests
 * share a fixture that shows and activates the window first, since keyboard focus depends on that.
 * Tabs count from 1 to 7 while the control arrays count from 0 to 6, so tab t goes with index t -
 * 1 throughout.
 */
#include "forms/frm_display.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "sabian/sabian_table.h"
#include "support/fake_platform.h"
#include "support/seen_by_user.h"

namespace halvarin {
namespace {

TEST(FrmDisplay, EverySymbolAndNameFitsItsLabel) {
  test_support::FakePlatform platform;
  FrmDisplay display(platform.Get());
  const SabianTable table = LoadSabianTable();
  // A wrapped label's height depends on its width, so the height is asked for at the width the
  // label has now, and only the height can fail. A one-line label must hold its whole size hint in
  // both directions.
  const auto fits = [](QLabel* label) {
    const QSize needed = label->wordWrap()
                             ? QSize(label->width(), label->heightForWidth(label->width()))
                             : label->sizeHint();
    return needed.width() <= label->width() && needed.height() <= label->height();
  };
  // The left-hand frames and the narrower "Quest" frame.
  for (QLabel* symbol : {display.lblKarmicSabianMeaning[0], display.lblQuestSabianMeaning[0]}) {
    // Symbol numbers run from 1 to 360 with no 0, hence the start at 1 and the inclusive end.
    for (int n = 1; n <= 360; ++n) {
      symbol->setText(QString::fromUtf8(table.SabianMeaning(n).data(),
                                        static_cast<qsizetype>(table.SabianMeaning(n).size())));
      EXPECT_TRUE(fits(symbol)) << symbol->objectName().toStdString() << " degree " << n;
    }
  }
  for (QLabel* name : {display.lblKarmicSabianName[0], display.lblQuestSabianName[0]}) {
    // Two digits with the longest sign name make the widest name a label has to hold.
    name->setText(QString::fromUtf8("30º Sagittarius"));
    EXPECT_TRUE(fits(name)) << name->objectName().toStdString();
  }
}

TEST(FrmDisplay, NamesAndCaptions) {
  test_support::FakePlatform platform;
  FrmDisplay display(platform.Get());
  const char* const bodies[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"};
  for (int k = 0; k < 7; ++k) {
    // Index k = 4 is tab 5, "Sabian Symbol For Mars".
    EXPECT_EQ(display.TabScripts->Tab(k + 1)->text(),
              QStringLiteral("Sabian Symbol For ") + bodies[k]);
    // Object names join the array's name and index, as in "txtQuestSabianDesc_6". findChild gives
    // null for a name that does not exist, which fails the check.
    for (const char* name : {"fraSabian", "Frame3", "Frame1", "Frame4", "lblKarmicSabianName",
                             "lblFocusSabianMeaning", "lblQuestSabianNumber", "txtKarmicSabianDesc",
                             "txtFocusSabianDesc", "txtQuestSabianDesc", "Label19", "Label1"}) {
      EXPECT_TRUE(display.findChild<QWidget*>(QStringLiteral("%1_%2").arg(name).arg(k)))
          << name << "_" << k;
    }
  }
  EXPECT_EQ(display.cmdOK->text(), "&Back");
  EXPECT_EQ(display.cmdExit->text(), "&Exit");
  EXPECT_EQ(display.mnuFileBack->text(), "&Back");
  EXPECT_EQ(display.mnuExit->text(), "E&xit");
  EXPECT_TRUE(display.txtKarmicSabianDesc[0]->isReadOnly());
  EXPECT_EQ(display.TabScripts->Selected(), 1);
}

class FrmDisplayKeys : public ::testing::Test {
 protected:
  test_support::FakePlatform platform;
  FrmDisplay display{platform.Get()};

  void SetUp() override {
    display.show();
    display.activateWindow();
    // A fatal failure in SetUp skips the test body, so no key is sent to a window that never
    // became active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&display));
  }
};

TEST_F(FrmDisplayKeys, TabWalksTheStripTheVisibleBoxesBackAndExit) {
  // Tab 1 has the Focus link, tab 5 the Karmic Condition link and tab 7 neither, so the three
  // cover each form the walk can take here.
  for (const int tab : {1, 5, 7}) {
    display.TabScripts_Click(tab);
    display.TabScripts->Tab(tab)->setFocus();
    const auto k = static_cast<std::size_t>(tab - 1);
    // The two headings that are links are stops where they stand (Mars's
    // Karmic Condition, the Sun's Focus); the banner in front and the
    // slogan come round after Exit.
    std::vector<QWidget*> expected = {display.TabScripts->Tab(tab)};
    if (tab == 5) expected.push_back(display.Label19[k]);
    expected.push_back(display.txtKarmicSabianDesc[k]);
    if (tab == 1) expected.push_back(display.Label1[k]);
    for (QWidget* w :
         {static_cast<QWidget*>(display.txtFocusSabianDesc[k]),
          static_cast<QWidget*>(display.txtQuestSabianDesc[k]),
          static_cast<QWidget*>(display.cmdOK), static_cast<QWidget*>(display.cmdExit),
          static_cast<QWidget*>(display.lblFullBrand), static_cast<QWidget*>(display.Label61)}) {
      expected.push_back(w);
    }
    // The lists are compared whole and in order, so an extra stop fails just as a missing one
    // does.
    EXPECT_EQ(test_support::Tab_Walk(&display), expected) << "tab " << tab;
    for (std::size_t other = 0; other < 7; ++other)
      EXPECT_EQ(display.fraSabian[other]->isVisible(), other == k) << "tab " << tab;
  }
}

TEST_F(FrmDisplayKeys, ControlKeysStepThroughTheTabsFromAnyControl) {
  struct Case {
    const char* label;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Tabs to move by: 1 for the next, -1 for the previous.
    int by;
  } const cases[] = {
      {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
      {"Ctrl+Shift+Tab as Backtab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
      {"Ctrl+Shift+Tab as Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1},
      {"Ctrl+Backtab", Qt::Key_Backtab, Qt::ControlModifier, -1},
      {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier, 1},
      {"Ctrl+PageUp", Qt::Key_PageUp, Qt::ControlModifier, -1},
  };
  for (const auto& c : cases) {
    // The two ends try the wrap in each direction; 4 tries a plain step.
    for (const int from : {1, 4, 7}) {
      display.TabScripts_Click(from);
      const auto k = static_cast<std::size_t>(from - 1);
      for (QWidget* focused : {static_cast<QWidget*>(display.TabScripts->Tab(from)),
                               static_cast<QWidget*>(display.txtQuestSabianDesc[k]),
                               static_cast<QWidget*>(display.cmdOK)}) {
        // The key press of the pass before moved the selection. The starting tab is chosen again
        // before setFocus, because a box in a hidden frame cannot take the focus.
        display.TabScripts_Click(from);
        focused->setFocus();
        QTest::keyClick(focused, c.key, c.modifiers);
        // Adding 7 keeps the left side of % from going negative. From tab 1 by -1: (0 - 1 + 7) % 7
        // + 1 = 7. From tab 7 by 1: (6 + 1 + 7) % 7 + 1 = 1.
        const int expected = (from - 1 + c.by + 7) % 7 + 1;
        EXPECT_EQ(display.TabScripts->Selected(), expected)
            << c.label << " from tab " << from << " on " << focused->objectName().toStdString();
        EXPECT_EQ(display.Front_Frame(), expected - 1) << c.label;
      }
    }
  }
}

TEST_F(FrmDisplayKeys, TheFocusStaysOnWhatTheUserSees) {
  // In a box, stepping to another tab hands the focus to the same box there.
  display.txtFocusSabianDesc[0]->setFocus();
  QTest::keyClick(display.txtFocusSabianDesc[0], Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), display.txtFocusSabianDesc[1]);
  // On the strip, the arrow keys select the next or previous tab, round the
  // strip, and the focus goes with the selection.
  display.TabScripts_Click(1);
  display.TabScripts->Tab(1)->setFocus();
  // Left from the first tab must wrap to the seventh, and Right from there must come back.
  QTest::keyClick(display.TabScripts->Tab(1), Qt::Key_Left);
  EXPECT_EQ(display.TabScripts->Selected(), 7);
  EXPECT_EQ(QApplication::focusWidget(), display.TabScripts->Tab(7));
  QTest::keyClick(display.TabScripts->Tab(7), Qt::Key_Right);
  EXPECT_EQ(display.TabScripts->Selected(), 1);
  EXPECT_EQ(QApplication::focusWidget(), display.TabScripts->Tab(1));
  EXPECT_EQ(display.Front_Frame(), 0);
}

}  // namespace
}  // namespace halvarin
