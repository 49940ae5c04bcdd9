// The Solar Return dialog from the reading display's Chart menu: the year
// asked first is this year on the program's clock (set by HALVARIN_NOW,
// never the real date), the moment it shows is the one `halvarin return`
// gives for the same birth, a place typed moves only the clock it is told
// on, and Esc closes it.
#include "forms/frm_return.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "atlas/qt_atlas.h"
#include "forms/frm_display.h"
#include "request/request.h"
#include "support/example_answer.h"
#include "support/fake_platform.h"
#include "support/run_command.h"

namespace halvarin {
namespace {

// "2027-07-15T14:02:31Z" as the dialog says it: "2027-07-15 14:02:31 UTC".
QString Said_Utc(const std::string& moment) {
  QString said = QString::fromStdString(moment);
  said.replace(QLatin1Char('T'), QLatin1Char(' '));
  said.chop(1);
  return said + QStringLiteral(" UTC");
}

std::string Command_Moment(const std::string& year) {
  using test_support::Halvarin;
  std::vector<std::string> args = test_support::kExample;
  args[0] = "return";
  args.insert(args.end(), {"--year", year, "--json"});
  const test_support::Result r = Halvarin(args);
  EXPECT_EQ(r.status, 0) << r.err;
  const QJsonObject json = test_support::Json_Of(r.out);
  return json.value(QStringLiteral("moment")).toString().toStdString();
}

class FrmReturnTest : public ::testing::Test {
 protected:
  test_support::FakePlatform platform;
  QtZoneHistory zones;

  void SetUp() override { ASSERT_EQ(setenv("HALVARIN_NOW", "2027-03-01T12:00Z", 1), 0); }
  void TearDown() override { unsetenv("HALVARIN_NOW"); }
};

TEST_F(FrmReturnTest, TheChartMenuAsksTheYearAndShowsTheCommandsMoment) {
  FrmDisplay display(platform.Get());
  const ReadingRequest request = test_support::Example_Request();
  const std::optional<RequestAnswer> answer = test_support::Answer_Of(request, &zones);
  ASSERT_TRUE(answer);
  display.Set_Reading(answer->reading, answer->choice);
  EXPECT_FALSE(display.mnuSolarReturn->isEnabled());
  display.Set_Birth_Request(request);
  ASSERT_TRUE(display.mnuSolarReturn->isEnabled());
  display.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
  display.mnuSolarReturn->trigger();
  FrmReturn* dialog = display.Return_Window();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  EXPECT_EQ(dialog->spnReturnYear->value(), 2027);
  EXPECT_EQ(dialog->lblReturnYear->buddy(), dialog->spnReturnYear);
  EXPECT_EQ(dialog->lblReturnPlace->buddy(), dialog->txtReturnPlace);
  EXPECT_FALSE(dialog->spnReturnYear->accessibleName().isEmpty());
  EXPECT_FALSE(dialog->txtReturnPlace->accessibleName().isEmpty());

  struct Case {
    int year;
    const char* place;   // typed, or empty for the birth's
    const char* offset;  // the clock the moment is told on
    int offsetSeconds;   // that clock, east of UTC
  };
  for (const Case c : {Case{2027, "", "(UTC+05:30)", 19800}, Case{2031, "", "(UTC+05:30)", 19800},
                       Case{2031, "London, United Kingdom", "(UTC+01:00)", 3600}}) {
    SCOPED_TRACE(c.year);
    SCOPED_TRACE(c.place);
    dialog->spnReturnYear->setValue(c.year);
    dialog->txtReturnPlace->setText(QString::fromUtf8(c.place));
    QTest::mouseClick(dialog->cmdReturnShow, Qt::LeftButton);
    ASSERT_TRUE(dialog->Answer().has_value())
        << (platform.messages.shown.empty() ? std::string()
                                            : platform.messages.shown.back().text.toStdString());
    const std::string moment = Command_Moment(std::to_string(c.year));
    ASSERT_FALSE(moment.empty());
    const QString shown = dialog->lblReturnMoment->text();
    EXPECT_TRUE(shown.contains(Said_Utc(moment))) << shown.toStdString() << " / " << moment;
    EXPECT_TRUE(shown.contains(QLatin1String(c.offset))) << shown.toStdString();
    // The same moment on the place's clock.
    const QDateTime utc = QDateTime::fromString(QString::fromStdString(moment), Qt::ISODate);
    ASSERT_TRUE(utc.isValid()) << moment;
    const QString local =
        utc.toUTC().addSecs(c.offsetSeconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
        QStringLiteral(" on the return place's clock");
    EXPECT_TRUE(shown.contains(local)) << shown.toStdString() << " / " << local.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Solar Return %1").arg(c.year)));
    // Every line of it in sight, none under the buttons.
    const QLabel* label = dialog->lblReturnMoment;
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << shown.toStdString();
    EXPECT_LE(label->geometry().bottom(), dialog->cmdReturnShow->mapTo(dialog, QPoint(0, 0)).y());
    FrmDisplay* chart = dialog->Return_Display();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->Point_Count(), kPointCount);
    EXPECT_TRUE(chart->windowTitle().contains(Said_Utc(moment)));
    const auto* under = chart->findChild<QLabel*>(QStringLiteral("lblReturnChartMoment"));
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->text(), shown);
    // A screen reader hears the moment itself, not only what the line is for.
    EXPECT_EQ(label->accessibleName(), shown);
    EXPECT_EQ(under->accessibleName(), QStringLiteral("Moment of the return: ") + shown);
    EXPECT_EQ(chart->Document().subtitle, "Solar Return " + std::to_string(c.year) + " for RAVI");
  }

  // A return before the birth is refused, said, and nothing new is shown.
  const std::size_t said = platform.messages.shown.size();
  dialog->spnReturnYear->setValue(1985);
  dialog->txtReturnPlace->clear();
  QTest::mouseClick(dialog->cmdReturnShow, Qt::LeftButton);
  EXPECT_EQ(platform.messages.shown.size(), said + 1);

  QPointer<FrmReturn> alive(dialog);
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 10000));
}

// The return chart's window is a child window of the display, as the wheel,
// the timeline and the calendar are: its Close (button, File menu, Ctrl+W,
// Esc) closes it alone, the display and the dialog stay and nobody leaves
// the program; it has no Back. The display itself keeps Back and Exit.
TEST_F(FrmReturnTest, TheReturnChartsCloseClosesItAlone) {
  FrmDisplay display(platform.Get());
  const ReadingRequest request = test_support::Example_Request();
  const std::optional<RequestAnswer> answer = test_support::Answer_Of(request, &zones);
  ASSERT_TRUE(answer);
  display.Set_Reading(answer->reading, answer->choice);
  display.Set_Birth_Request(request);
  int exits = 0;
  QObject::connect(&display, &FrmDisplay::exitRequested, [&exits] { ++exits; });
  display.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
  EXPECT_FALSE(display.Is_Child_Window());
  EXPECT_EQ(display.cmdExit->text(), QStringLiteral("&Exit"));
  EXPECT_EQ(display.mnuExit->text(), QStringLiteral("E&xit"));
  EXPECT_TRUE(display.cmdOK->isVisible());
  EXPECT_TRUE(display.mnuFileBack->isVisible());

  display.mnuSolarReturn->trigger();
  FrmReturn* dialog = display.Return_Window();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

  // Each way of closing it: the button, the File menu, Ctrl+W and Esc.
  const std::function<void(FrmDisplay&)> ways[] = {
      [](FrmDisplay& chart) { QTest::mouseClick(chart.cmdExit, Qt::LeftButton); },
      [](FrmDisplay& chart) { chart.mnuExit->trigger(); },
      [](FrmDisplay& chart) { QTest::keyClick(&chart, Qt::Key_W, Qt::ControlModifier); },
      [](FrmDisplay& chart) { QTest::keyClick(&chart, Qt::Key_Escape); },
  };
  int way = 0;
  for (const auto& close : ways) {
    SCOPED_TRACE(way++);
    ASSERT_TRUE(dialog->Show_Return());
    QPointer<FrmDisplay> chart(dialog->Return_Display());
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
    chart->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
    int chartExits = 0;
    QObject::connect(chart, &FrmDisplay::exitRequested, [&chartExits] { ++chartExits; });
    EXPECT_TRUE(chart->Is_Child_Window());
    EXPECT_EQ(chart->cmdExit->text(), QStringLiteral("Cl&ose"));
    EXPECT_TRUE(chart->cmdExit->isVisible());
    EXPECT_EQ(chart->mnuExit->text(), QStringLiteral("Cl&ose"));
    EXPECT_EQ(chart->mnuExit->shortcuts(), QKeySequence::keyBindings(QKeySequence::Close));
    EXPECT_FALSE(chart->cmdOK->isVisible());
    EXPECT_FALSE(chart->mnuFileBack->isVisible());
    close(*chart);
    // Closed and gone (it deletes itself on closing).
    EXPECT_TRUE(QTest::qWaitFor([&] { return chart.isNull(); }, 10000));
    EXPECT_EQ(chartExits, 0);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(display.isVisible());
  }
  // The display's own Exit still leaves.
  QTest::mouseClick(display.cmdExit, Qt::LeftButton);
  EXPECT_EQ(exits, 1);
}

// The dialog shows the year the request gives for the program's clock: at
// 23:30 UT on New Year's Eve it is already the new year on the birth's
// (Delhi's) clock, but the year asked first is the old one, in universal
// time.
TEST_F(FrmReturnTest, TheYearAskedFirstIsTheClocksInUniversalTime) {
  for (const auto& [now, year] :
       {std::pair{"2026-12-31T23:30Z", 2026}, std::pair{"2027-01-01T00:00Z", 2027},
        std::pair{"2399-12-31T23:59Z", 2399}}) {
    SCOPED_TRACE(now);
    ASSERT_EQ(setenv("HALVARIN_NOW", now, 1), 0);
    FrmDisplay display(platform.Get());
    display.Set_Birth_Request(test_support::Example_Request());
    display.mnuSolarReturn->trigger();
    FrmReturn* dialog = display.Return_Window();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->spnReturnYear->value(), year);
    EXPECT_EQ(dialog->spnReturnYear->minimum(), kFirstReturnYear);
    EXPECT_EQ(dialog->spnReturnYear->maximum(), kLastReturnYear);
  }
  // A clock the program cannot read opens no dialog and says why.
  ASSERT_EQ(setenv("HALVARIN_NOW", "yesterday", 1), 0);
  FrmDisplay display(platform.Get());
  display.Set_Birth_Request(test_support::Example_Request());
  const std::size_t said = platform.messages.shown.size();
  display.mnuSolarReturn->trigger();
  EXPECT_EQ(display.Return_Window(), nullptr);
  ASSERT_EQ(platform.messages.shown.size(), said + 1);
  EXPECT_TRUE(platform.messages.shown.back().text.contains(QStringLiteral("HALVARIN_NOW")));
}

}  // namespace
}  // namespace halvarin
