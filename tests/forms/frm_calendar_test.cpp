// The Sabian calendar window: from the main form's File menu the sky's
// events on the place's clock, from the reading display's Chart menu with
// the birth's transits; the kinds shown, the chosen event's three symbols,
// the export, the keys and names. The moment taken as now is set by
// HALVARIN_NOW, never the real date.
#include "forms/frm_calendar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "atlas/qt_atlas.h"
#include "forms/frm_display.h"
#include "reading/timeline.h"
#include "request/request.h"
#include "support/example_answer.h"
#include "support/fake_platform.h"

namespace halvarin {
namespace {

// Sets only the fields the clock and its caption need. West is negative, so London's -0.13 lies
// just west of Greenwich, and the zone name is what the tests later look for in the clock's label.
Place London() {
  Place place;
  place.name = "London";
  place.country = "United Kingdom";
  place.latitude = 51.5;
  place.longitude = -0.13;
  place.timeZone = "Europe/London";
  return place;
}

// Each test gets its own platform and zone history. Both are members, so they outlive a window
// held by a local of the test body, which is given pointers to them.
class FrmCalendarTest : public ::testing::Test {
 protected:
  test_support::FakePlatform platform;
  QtZoneHistory zones;

  // Noon on 1 January 2024 is in place before a test body runs, so windows opened there start from
  // that day. The last argument lets setenv replace a value already in the environment, and a
  // failure here skips the test body.
  void SetUp() override { ASSERT_EQ(setenv("HALVARIN_NOW", "2024-01-01T12:00Z", 1), 0); }
  void TearDown() override { unsetenv("HALVARIN_NOW"); }

  // Gives the test a shown window on London's clock and hands over its ownership. The exposure
  // check is an EXPECT because gtest's ASSERT macros return without a value and cannot be used in
  // a function that returns one.
  std::unique_ptr<FrmCalendar> Open_On_London() {
    auto window =
        std::make_unique<FrmCalendar>(platform.Get(), &zones, *Now_Julian_Day(), QSize(1000, 700));
    // No birth goes with this clock, and the transits box is then disabled.
    window->Set_Clock(London(), std::nullopt);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }

  // Reads one column from top to bottom, so entry i belongs to row i and two columns can be paired
  // by index. Each cell read must hold an item, since QTableWidget gives null for an empty one.
  static QStringList Column(const QTableWidget* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) texts << table->item(row, column)->text();
    return texts;
  }
};

// Starting on 1 January, the twelve months end on 31 December: the last day is the day before the
// same date a year on, not that date itself.
TEST_F(FrmCalendarTest, TheSkysEventsOfTwelveMonthsOnThePlacesClock) {
  auto window = Open_On_London();
  ASSERT_TRUE(window->Current_Calendar().has_value());
  EXPECT_EQ(window->dtpCalendarFrom->date(), QDate(2024, 1, 1));
  EXPECT_EQ(window->dtpCalendarTo->date(), QDate(2024, 12, 31));
  EXPECT_TRUE(window->lblCalendarClock->text().contains(QStringLiteral("Europe/London")));
  EXPECT_FALSE(window->chkCalendarTransits->isEnabled());
  const QStringList local = Column(window->tblCalendar, 0);
  const QStringList events = Column(window->tblCalendar, 2);
  ASSERT_EQ(events.size(), static_cast<qsizetype>(window->Current_Calendar()->events.size()));
  // The total eclipse of 8 April 2024 at 19:17 on London's summer clock.
  const qsizetype eclipse = events.indexOf(QString::fromUtf8("Total solar eclipse in 19º Aries"));
  // indexOf gives -1 when the title is absent, so the test stops here before using the result as
  // an index.
  ASSERT_GE(eclipse, 0);
  // The eclipse falls at 18:17 UTC, and summer time adds one hour. The January row below reads
  // GMT, so the offset and its abbreviation follow each event's date, not the window's.
  EXPECT_EQ(local[eclipse], QStringLiteral("2024-04-08 19:17 BST"));
  EXPECT_TRUE(local.contains(QStringLiteral("2024-01-11 11:57 GMT")));
}

TEST_F(FrmCalendarTest, TheKindsUncheckedAreLeftOutAndTheSpanIsTheOneAsked) {
  auto window = Open_On_London();
  window->chkCalendarLunations->setChecked(false);
  window->chkCalendarIngresses->setChecked(false);
  window->dtpCalendarFrom->setDate(QDate(2024, 3, 1));
  window->dtpCalendarTo->setDate(QDate(2024, 4, 30));
  QTest::mouseClick(window->cmdCalendarShow, Qt::LeftButton);
  const auto& answer = window->Current_Calendar();
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->from, (CivilDate{2024, 3, 1}));
  EXPECT_EQ(answer->to, (CivilDate{2024, 4, 30}));
  ASSERT_FALSE(answer->events.empty());
  // An eclipse happens at a new or full moon but carries its own kind, so unchecking the lunations
  // must not remove it.
  for (const CalendarEvent& c : answer->events) {
    EXPECT_NE(c.sky.kind, SkyEventKind::NewMoon);
    EXPECT_NE(c.sky.kind, SkyEventKind::FullMoon);
    EXPECT_NE(c.sky.kind, SkyEventKind::Ingress);
  }
  // Two eclipses and Mercury's retrograde station in these two months.
  EXPECT_EQ(window->tblCalendar->rowCount(), static_cast<int>(answer->events.size()));
  EXPECT_GE(answer->events.size(), 3u);
  // A span that runs back is refused, with the reason.
  window->dtpCalendarTo->setDate(QDate(2024, 2, 1));
  // The first day is still 1 March, so a last day of 1 February makes the span run backwards.
  QTest::mouseClick(window->cmdCalendarShow, Qt::LeftButton);
  ASSERT_FALSE(platform.messages.shown.empty());
  EXPECT_EQ(platform.messages.shown.back().text,
            QStringLiteral("the last day comes before the first"));
}

TEST_F(FrmCalendarTest, ChoosingAnEventShowsItsDegreesThreeSymbols) {
  auto window = Open_On_London();
  window->tblCalendar->setFocus();
  // The choice is made by key, not by a call, so this also covers the keyboard path from the list
  // to the symbols.
  QTest::keyClick(window->tblCalendar, Qt::Key_Down);
  const int row = window->tblCalendar->currentRow();
  ASSERT_GE(row, 0);
  // Rows stand in the order of the calendar's events, so the row number serves as the index of the
  // event.
  const CalendarEvent& c = window->Current_Calendar()->events[static_cast<std::size_t>(row)];
  const QString text = window->lblCalendarSymbols->text();
  EXPECT_TRUE(text.startsWith(QString::fromStdString(c.title))) << text.toStdString();
  const SabianTable table = LoadSabianTable();
  // Degrees run from 1 to 360 with no 0, so the remainder is taken before adding one. From 359 the
  // next is 360 and the one after is 360 % 360 + 1 = 1.
  const SymbolNumber next = c.sky.degree % 360 + 1;
  const SymbolNumber after = next % 360 + 1;
  for (const SymbolNumber n : {c.sky.degree, next, after}) {
    const std::string_view symbol = table.SabianMeaning(n);
    EXPECT_TRUE(text.contains(QString::fromUtf8(symbol.data(), qsizetype(symbol.size()))));
  }
  // Three symbols are shown, but the interpretation is that of the event's own degree alone.
  const std::string_view interpretation = table.SabianDesc(c.sky.degree);
  EXPECT_EQ(window->lblCalendarInterpretation->text(),
            QString::fromUtf8(interpretation.data(), qsizetype(interpretation.size())));
}

TEST_F(FrmCalendarTest, ExportWritesTheICalendarFileAndTheCsv) {
  auto window = Open_On_London();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString ics = folder.filePath(QStringLiteral("events.ics"));
  const QString csv = folder.filePath(QStringLiteral("events.csv"));
  // The flag picks the format: true writes iCalendar, false writes CSV.
  ASSERT_TRUE(window->Export_To(ics, true));
  ASSERT_TRUE(window->Export_To(csv, false));
  QFile icsFile(ics), csvFile(csv);
  // Opened without QIODevice::Text, so line endings are not translated and the files are compared
  // byte for byte.
  ASSERT_TRUE(icsFile.open(QIODevice::ReadOnly));
  ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(icsFile.readAll().toStdString(), Calendar_Ics(*window->Current_Calendar()));
  EXPECT_EQ(csvFile.readAll().toStdString(), Calendar_Csv(*window->Current_Calendar()));
  // A folder that is not there: said, and false.
  EXPECT_FALSE(window->Export_To(folder.filePath(QStringLiteral("none/events.ics")), true));
  ASSERT_FALSE(platform.messages.shown.empty());
  EXPECT_TRUE(
      platform.messages.shown.back().text.contains(QStringLiteral("could not be exported")));
}

TEST_F(FrmCalendarTest, EveryControlHasANameAndEscCloses) {
  auto window = Open_On_London();
  for (QWidget* w : std::initializer_list<QWidget*>{
           window->dtpCalendarFrom, window->dtpCalendarTo, window->tblCalendar,
           window->cmdCalendarShow, window->cmdCalendarExportIcs, window->cmdCalendarExportCsv}) {
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
  }
  // The check boxes are tested by their captions instead: the "&" gives each one an Alt key.
  for (QCheckBox* box :
       {window->chkCalendarLunations, window->chkCalendarEclipses, window->chkCalendarStations,
        window->chkCalendarIngresses, window->chkCalendarTransits}) {
    EXPECT_TRUE(box->text().contains(QLatin1Char('&'))) << box->objectName().toStdString();
  }
  // Tab runs from the dates to the list and on, through every text.
  window->activateWindow();
  // QApplication::focusWidget() is null while no window of the program is active, and the loop
  // below dereferences it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->dtpCalendarFrom->setFocus();
  QStringList reached;
  // (Tab first runs through a date's year, month and day.)
  for (int i = 0; i < 20; ++i) {
    // The key goes to whichever control has the focus now, as each press may have moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached << QApplication::focusWidget()->objectName();
  }
  EXPECT_TRUE(reached.contains(QStringLiteral("tblCalendar"))) << reached.join(' ').toStdString();
  EXPECT_TRUE(reached.contains(QStringLiteral("cmdCalendarExportIcs")))
      << reached.join(' ').toStdString();
  // The window deletes itself once closed, so the unique_ptr must give it up first or it would be
  // deleted twice. The QPointer turns null at that deletion, which is how the test sees it.
  FrmCalendar* raw = window.release();
  QPointer<FrmCalendar> alive(raw);
  raw->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(raw));
  QTest::keyClick(raw, Qt::Key_Escape);
  // Closed, it deletes itself.
  EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 10000));
}

TEST_F(FrmCalendarTest, TheReadingsChartMenuOpensItWithTheBirthsTransits) {
  FrmDisplay display(platform.Get());
  const ReadingRequest request = test_support::Example_Request();
  const std::optional<RequestAnswer> answer = test_support::Answer_Of(request, &zones);
  ASSERT_TRUE(answer);
  display.Set_Reading(answer->reading, answer->choice);
  // A reading alone does not enable the menu entry; it takes the whole answer, set next.
  EXPECT_FALSE(display.mnuCalendar->isEnabled());
  display.Set_Answer(*answer);
  ASSERT_TRUE(display.mnuCalendar->isEnabled());
  display.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
  display.mnuCalendar->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return display.Calendar_Window() != nullptr; }, 10000));
  FrmCalendar* window = display.Calendar_Window();
  EXPECT_TRUE(window->chkCalendarTransits->isEnabled());
  EXPECT_TRUE(window->chkCalendarTransits->isChecked());
  // No slow planet reaches these seven degrees themselves in 2024: the
  // degrees opposite and square are asked for too.
  window->chkCalendarAspects->setChecked(true);
  QTest::mouseClick(window->cmdCalendarShow, Qt::LeftButton);
  const auto& calendar = window->Current_Calendar();
  ASSERT_TRUE(calendar.has_value());
  ASSERT_TRUE(calendar->birth.has_value());
  // The zone entry's clock (+5:30), and the transits reach the birth's
  // degrees.
  EXPECT_TRUE(window->lblCalendarClock->text().contains(QStringLiteral("+05:30")));
  // Without this flag the loop's checks would pass on a calendar holding no transit at all.
  bool transit = false;
  for (const CalendarEvent& c : calendar->events) {
    if (c.sky.kind != SkyEventKind::Transit) continue;
    transit = true;
    // The natal point is an index into the reading's symbols, so the degree the transit names must
    // be the one the reading gave that point.
    EXPECT_EQ(c.sky.natalDegree,
              answer->reading.symbols[static_cast<std::size_t>(c.sky.natalPoint)]);
    EXPECT_NE(c.sky.aspect, AspectKind::Trine);
  }
  EXPECT_TRUE(transit);
  window->close();
}

}  // namespace
}  // namespace halvarin
