/*
 * Builds the display form on a fake platform and checks its labels and captions without a user.
 * One test puts the symbol texts of all 360 degrees into two labels and measures whether they fit;
 * the other finds the widgets of the seven bodies by object name and compares fixed captions. Each
 * test declares its platform before the form, so the platform outlives the form that uses it.
 */
#include "sabian/frm_display.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>

#include "sabian/sabian_table.h"
#include "support/fake_platform.h"

namespace halvarin {
namespace {

TEST(FrmDisplay, EverySymbolAndNameFitsItsLabel) {
  test_support::FakePlatform platform;
  FrmDisplay display(platform.Get());
  const SabianTable table = LoadSabianTable();
  const auto fits = [](QLabel* label) {
    // A wrapping label keeps its width and grows downwards, so the height decides there; a label
    // that does not wrap must hold its size hint both ways.
    const QSize needed = label->wordWrap()
                             ? QSize(label->width(), label->heightForWidth(label->width()))
                             : label->sizeHint();
    return needed.width() <= label->width() && needed.height() <= label->height();
  };
  // The left-hand frames and the narrower "Quest" frame.
  for (QLabel* symbol : {display.lblKarmicSabianMeaning[0], display.lblQuestSabianMeaning[0]}) {
    for (int n = 1; n <= 360; ++n) {
      symbol->setText(QString::fromUtf8(table.SabianMeaning(n).data(),
                                        static_cast<qsizetype>(table.SabianMeaning(n).size())));
      EXPECT_TRUE(fits(symbol)) << symbol->objectName().toStdString() << " degree " << n;
    }
  }
  for (QLabel* name : {display.lblKarmicSabianName[0], display.lblQuestSabianName[0]}) {
    // Two digits with the longest sign name make the longest heading.
    name->setText(QString::fromUtf8("30º Sagittarius"));
    EXPECT_TRUE(fits(name)) << name->objectName().toStdString();
  }
}

TEST(FrmDisplay, NamesAndCaptions) {
  test_support::FakePlatform platform;
  FrmDisplay display(platform.Get());
  const char* const bodies[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"};
  for (int k = 0; k < 7; ++k) {
    // Tabs count from 1 and widget suffixes from 0: Moon is k = 1, on tab 2, with fraSabian_1.
    EXPECT_EQ(display.TabScripts->Tab(k + 1)->text(),
              QStringLiteral("Sabian Symbol For ") + bodies[k]);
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

}  // namespace
}  // namespace halvarin
