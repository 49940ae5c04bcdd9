// The whole chart on the forms: the Options entries and their tie to the
// precise sky, kept between runs; a reading of thirteen tabs that equals the
// command line's; and a strip of thirteen tabs that keeps the seven's
// captions, shows every tab it selects and reaches each from the keyboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <set>
#include <sstream>

#include "cli/cli.h"
#include "forms/frm_display.h"
#include "forms/frm_main.h"
#include "reading/positions.h"
#include "support/fake_platform.h"
#include "support/form_entries.h"
#include "support/sky_source.h"

namespace halvarin {
namespace {

using test_support::FakePlatform;

const char* const kNames[] = {"Sun",        "Moon",      "Mercury",  "Venus",   "Mars",
                              "Jupiter",    "Saturn",    "Uranus",   "Neptune", "Pluto",
                              "North Node", "Ascendant", "Midheaven"};

TEST(WholeChartOptions, TheWholeChartTakesThePreciseSkyAndBothAreKept) {
  FakePlatform platform;
  FrmMain form(platform.Get());
  EXPECT_EQ(form.mnuWholeChart->text(), "&Whole Chart");
  EXPECT_EQ(form.mnuTrueNode->text(), "True &Node");
  EXPECT_EQ(form.findChild<QAction*>("mnuWholeChart"), form.mnuWholeChart);
  EXPECT_EQ(form.findChild<QAction*>("mnuTrueNode"), form.mnuTrueNode);
  EXPECT_FALSE(form.mnuWholeChart->isChecked());
  EXPECT_FALSE(form.Reading_Choice().chart.wholeChart);

  // Ticking the whole chart ticks the precise sky.
  form.mnuWholeChart->setChecked(true);
  EXPECT_TRUE(form.mnuPreciseSky->isChecked());
  EXPECT_TRUE(form.Reading_Choice().chart.wholeChart);
  EXPECT_NE(form.Reading_Choice().sky, &Classic_Sky());
  EXPECT_EQ(form.Reading_Choice().chart.node, NodeKind::Mean);
  form.mnuTrueNode->setChecked(true);
  EXPECT_EQ(form.Reading_Choice().chart.node, NodeKind::True);
  {
    FrmMain restarted(platform.Get());
    EXPECT_TRUE(restarted.mnuWholeChart->isChecked());
    EXPECT_TRUE(restarted.mnuPreciseSky->isChecked());
    EXPECT_TRUE(restarted.mnuTrueNode->isChecked());
    EXPECT_EQ(restarted.Reading_Choice().chart, (ChartPoints{true, NodeKind::True}));
  }
  // Unticking the precise sky unticks the whole chart, and that is kept.
  form.mnuPreciseSky->setChecked(false);
  EXPECT_FALSE(form.mnuWholeChart->isChecked());
  EXPECT_FALSE(form.Reading_Choice().chart.wholeChart);
  EXPECT_EQ(form.Reading_Choice().sky, &Classic_Sky());
  EXPECT_EQ(platform.settings.values.at("Options/WholeChart"), "0");
  FrmMain again(platform.Get());
  EXPECT_FALSE(again.mnuWholeChart->isChecked());
  EXPECT_FALSE(again.mnuPreciseSky->isChecked());
  // Ticking the precise sky alone leaves the whole chart as it is.
  again.mnuPreciseSky->setChecked(true);
  EXPECT_FALSE(again.mnuWholeChart->isChecked());
}

TEST(WholeChartOptions, AStoredWholeChartBringsItsSky) {
  FakePlatform platform;
  platform.settings.values["Options/WholeChart"] = "1";
  platform.settings.values["Options/PreciseSky"] = "0";
  FrmMain form(platform.Get());
  EXPECT_TRUE(form.mnuWholeChart->isChecked());
  EXPECT_TRUE(form.mnuPreciseSky->isChecked());
}

TEST(WholeChartReading, ThirteenTabsAsTheCommandLineGivesThem) {
  FakePlatform platform;
  FrmMain form(platform.Get());
  form.show();
  test_support::Enter_Example(form);
  form.cboTimeWindow->setCurrentIndex(1);  // within 15 minutes
  form.mnuWholeChart->setChecked(true);
  form.mnuTrueNode->setChecked(true);
  form.cmdRashi->click();
  FrmDisplay* display = form.Display();
  ASSERT_TRUE(display);
  EXPECT_EQ(display->Point_Count(), kPointCount);
  EXPECT_EQ(display->TabScripts->Count(), kPointCount);
  std::ostringstream out, err;
  ASSERT_EQ(
      Run_Command({"reading",       "--name", "RAVI",    "--date",        "1990-07-15", "--time",
                   "08:30",         "--zone", "34",      "--lon",         "77:13E",     "--lat",
                   "28:36N",        "--sky",  "precise", "--whole-chart", "--node",     "true",
                   "--time-window", "15",     "--json"},
                  out, err),
      0)
      << err.str();
  const QJsonArray bodies =
      QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object()["bodies"].toArray();
  ASSERT_EQ(bodies.size(), kPointCount);
  for (int k = 0; k < kPointCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const QJsonObject body = bodies[k].toObject();
    EXPECT_EQ(display->TabScripts->Tab(k + 1)->text(),
              QStringLiteral("Sabian Symbol For ") + kNames[k]);
    EXPECT_EQ(display->fraSabian[i]->title(), QStringLiteral("Sabian Symbol For ") + kNames[k]);
    EXPECT_EQ(display->lblKarmicSabianNumber[i]->text(), QString::number(body["degree"].toInt()))
        << kNames[k];
    EXPECT_EQ(display->lblQuestSabianNumber[i]->text(),
              QString::number(Next_Degree(Next_Degree(body["degree"].toInt()))));
    EXPECT_EQ(display->lblExactPosition[i]->text().toStdString(),
              Exact_Position_Text(k, body["longitude"].toDouble()));
    EXPECT_EQ(display->lblReadingMethod[i]->text().toStdString(),
              Expected_Precise_Method(true) + ", classic numbering, true node");
    // Its tool tip says in full where the points came from.
    EXPECT_EQ(display->lblReadingMethod[i]->toolTip().toStdString(),
              Expected_Whole_Chart_Source(NodeKind::True) == "almanac, files for the North Node"
                  ? "Precise sky (Swiss Ephemeris, almanac from its ephemeris files, ephemeris "
                    "files for the North Node), classic degree numbering, whole chart with the "
                    "true node"
                  : Expected_Precise_Method(false) +
                        ", classic degree numbering, whole chart with the true node");
    // The method fits beside the longest captions.
    EXPECT_GE(display->lblReadingMethod[i]->width(),
              display->lblReadingMethod[i]->sizeHint().width())
        << kNames[k];
    EXPECT_EQ(display->lblWindowLine[i]->isVisibleTo(display->fraSabian[i]),
              body["degreesInWindow"].toArray().size() > 1)
        << kNames[k];
  }
  // A longer method than the reading's (traditional numbering, the analytic
  // theory) does not fit beside every caption: where it does not, it ends in
  // an ellipsis inside its room, and the tool tip says it whole.
  const QString longest = "Precise sky (analytic), traditional numbering, true node";
  int elided = 0;
  for (int k = 0; k < kPointCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const QString exact = display->lblExactPosition[i]->text();
    display->Write_Exact_Position(k, exact, longest, "in full");
    const QLabel* method = display->lblReadingMethod[i];
    const QString shown = method->text();
    EXPECT_EQ(method->toolTip(), "in full");
    if (shown != longest) {
      ++elided;
      EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
      EXPECT_TRUE(longest.startsWith(shown.chopped(1))) << shown.toStdString();
    }
    EXPECT_GE(method->width(), method->sizeHint().width()) << kNames[k];
    EXPECT_LE(method->geometry().right(), display->lblExactPosition[i]->x()) << kNames[k];
    EXPECT_GE(method->x(), QFontMetrics(display->fraSabian[i]->font())
                               .horizontalAdvance(display->fraSabian[i]->title()))
        << kNames[k];
  }
  EXPECT_GT(elided, 0);
  EXPECT_LT(elided, kPointCount);
  // Within a quarter of an hour the Ascendant's degree is open.
  EXPECT_TRUE(display->lblWindowLine[BodyIndex(Body::Ascendant)]->toolTip().startsWith(
      "Born within 15 minutes of 08:30, the Ascendant could be at"));
  // The documents carry the thirteen.
  EXPECT_EQ(display->Document().bodies.size(), static_cast<std::size_t>(kPointCount));
  EXPECT_EQ(display->Document().bodies.back().heading, "Sabian Symbol For Midheaven");
}

class WholeChartDisplay : public ::testing::Test {
 protected:
  FakePlatform platform;
  FrmDisplay display{platform.Get(), kPointCount};

  void SetUp() override {
    display.show();
    display.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&display));
  }

  // The selected tab is shown whole within the strip.
  void Expect_Selected_In_View(const char* how) {
    const int selected = display.TabScripts->Selected();
    QToolButton* tab = display.TabScripts->Tab(selected);
    EXPECT_TRUE(tab->isVisible()) << how << " tab " << selected;
    EXPECT_TRUE(display.TabScripts->rect().contains(tab->geometry())) << how << " tab " << selected;
    EXPECT_FALSE(tab->geometry().intersects(display.TabScripts->Scroll_Left()->geometry()))
        << how << " tab " << selected;
    EXPECT_EQ(display.Front_Frame(), selected - 1) << how;
    EXPECT_TRUE(display.fraSabian[static_cast<std::size_t>(selected - 1)]->isVisible()) << how;
  }
};

TEST_F(WholeChartDisplay, TheFormKeepsItsSizeAndEveryCaptionFits) {
  // The same client area as the seven's display.
  FrmDisplay seven(platform.Get());
  EXPECT_EQ(display.centralWidget()->size(), seven.centralWidget()->size());
  EXPECT_EQ(display.TabScripts->geometry(), seven.TabScripts->geometry());
  for (int index = 1; index <= kPointCount; ++index) {
    QToolButton* tab = display.TabScripts->Tab(index);
    // Selected, its caption in bold, it still fits.
    display.TabScripts_Click(index);
    QApplication::processEvents();
    EXPECT_GE(tab->width(), tab->sizeHint().width()) << tab->text().toStdString();
  }
}

TEST_F(WholeChartDisplay, EveryTabIsReachedByTheKeyboardAndComesIntoView) {
  struct Case {
    const char* label;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int by;
  } const cases[] = {
      {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
      {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier, 1},
      {"Ctrl+PageUp", Qt::Key_PageUp, Qt::ControlModifier, -1},
      {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
  };
  for (const Case& c : cases) {
    display.TabScripts_Click(1);
    std::set<int> reached;
    for (int step = 0; step < kPointCount; ++step) {
      QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &display;
      const int from = display.TabScripts->Selected();
      QTest::keyClick(focused, c.key, c.modifiers);
      EXPECT_EQ(display.TabScripts->Selected(), (from - 1 + c.by + kPointCount) % kPointCount + 1)
          << c.label;
      Expect_Selected_In_View(c.label);
      reached.insert(display.TabScripts->Selected());
    }
    EXPECT_EQ(reached.size(), static_cast<std::size_t>(kPointCount)) << c.label;
  }
  // The arrow keys on the strip go round all thirteen too.
  display.TabScripts_Click(7);
  display.TabScripts->Tab(7)->setFocus();
  QTest::keyClick(display.TabScripts->Tab(7), Qt::Key_Right);
  EXPECT_EQ(display.TabScripts->Selected(), 8);
  Expect_Selected_In_View("Right");
  EXPECT_EQ(QApplication::focusWidget(), display.TabScripts->Tab(8));
}

TEST_F(WholeChartDisplay, TheScrollButtonsBringTheOtherColumnsIntoView) {
  form_kit::TabStrip* strip = display.TabScripts;
  ASSERT_TRUE(strip->Scroll_Left());
  ASSERT_TRUE(strip->Scroll_Right());
  EXPECT_EQ(strip->First_Column(), 0);
  EXPECT_FALSE(strip->Scroll_Left()->isEnabled());
  EXPECT_TRUE(strip->Scroll_Right()->isEnabled());
  // Sun to Mercury above, Uranus to Pluto below.
  for (int index = 1; index <= kPointCount; ++index) {
    const int column = (index - 1) % kBodyCount;
    EXPECT_EQ(strip->Tab(index)->isVisible(), column < 3) << index;
  }
  EXPECT_EQ(strip->Tab(8)->y(), strip->Tab(1)->y() + strip->height() / 2);
  for (int click = 0; click < 5; ++click) strip->Scroll_Right()->click();
  EXPECT_EQ(strip->First_Column(), 4);  // no further than the last column
  EXPECT_FALSE(strip->Scroll_Right()->isEnabled());
  EXPECT_TRUE(strip->Tab(7)->isVisible());
  EXPECT_TRUE(strip->Tab(13)->isVisible());
  EXPECT_FALSE(strip->Tab(1)->isVisible());
  // Scrolling changes no selection; a click on a tab in view selects it.
  EXPECT_EQ(strip->Selected(), 1);
  QTest::mouseClick(strip->Tab(13), Qt::LeftButton);
  EXPECT_EQ(strip->Selected(), 13);
  EXPECT_EQ(display.Front_Frame(), 12);
  strip->Scroll_Left()->click();
  EXPECT_EQ(strip->First_Column(), 3);
  // The scroll buttons are no stop of the Tab key.
  EXPECT_EQ(strip->Scroll_Left()->focusPolicy(), Qt::NoFocus);
  // Selecting the Sun brings its column back.
  display.TabScripts_Click(1);
  EXPECT_EQ(strip->First_Column(), 0);
  // The seven's strip has no scroll buttons: every tab in view.
  FrmDisplay seven(platform.Get());
  EXPECT_FALSE(seven.TabScripts->Scroll_Left());
}

}  // namespace
}  // namespace halvarin
