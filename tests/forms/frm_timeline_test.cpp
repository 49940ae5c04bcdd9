// The progressions timeline window, opened from the reading display's Chart
// menu: its table holds the timeline's entries, choosing a row or a band
// shows the degree's symbol, today's degrees are marked, Esc closes it. The
// moment taken as now is set by HALVARIN_NOW, never the real date.
#include "forms/frm_timeline.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <sstream>

#include "cli/cli.h"
#include "forms/frm_display.h"
#include "forms/frm_main.h"
#include "forms/frm_today.h"
#include "reading/timeline_painter.h"
#include "support/example_entries.h"
#include "support/fake_platform.h"
#include "support/form_entries.h"
#include "support/run_reading.h"

namespace halvarin {
namespace {

// A string_view need not end in a null byte, so the length goes along with the pointer and the
// bytes are read as UTF-8.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The members are built in the order they stand and destroyed in reverse: the platform comes
// before the display that is handed it, and so outlives it.
class FrmTimelineTest : public ::testing::Test {
 protected:
  test_support::FakePlatform platform;
  FrmDisplay display{platform.Get()};
  Reading reading = *Run_Reading(test_support::Example_Entries()).reading;
  SabianTable sabian = LoadSabianTable();

  // Giving the display a reading is what makes the Timeline item usable for Open. A failed ASSERT
  // in here keeps the test's body from running, while TearDown still does.
  void SetUp() override {
    ASSERT_EQ(setenv("HALVARIN_NOW", "2026-12-16T12:00Z", 1), 0);
    display.Set_Reading(reading, {});
    display.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
  }
  // The environment belongs to the whole process, so the value is taken out again, also when a
  // test has replaced it with a malformed one.
  void TearDown() override { unsetenv("HALVARIN_NOW"); }

  // The window as the Chart menu opens it.
  FrmTimeline* Open() {
    // ASSERT cannot be used in a function that returns a value, so a failure comes back as null
    // and the caller's ASSERT_NE stops the test. Leaving at once on a disabled item saves the
    // ten-second wait below.
    if (!display.mnuTimeline->isEnabled()) return nullptr;
    display.mnuTimeline->trigger();
    if (!QTest::qWaitFor([&] { return display.Timeline_Window() != nullptr; }, 10000)) {
      return nullptr;
    }
    FrmTimeline* window = display.Timeline_Window();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
  }

  // Builds the timeline a second time, straight from the same reading and without the window, so
  // the tests have something to compare the table with. The date in it has to stay the day SetUp
  // puts in HALVARIN_NOW, or the marked degrees would differ.
  Timeline Expected() const {
    TimelineRequest request;
    request.on = {2026, 12, 16};
    Outcome<Timeline> made = Make_Timeline(reading, {}, request, sabian);
    // The error is read only when the check fails, as the streamed part is not evaluated
    // otherwise. The empty Timeline returned then has no entries, so callers must not index it
    // unchecked.
    EXPECT_TRUE(made) << made.error().message;
    return made ? std::move(made).value() : Timeline{};
  }
};

// A plain TEST without the fixture, whose SetUp would already have given the display a reading and
// enabled the item.
TEST(FrmTimelineMenu, TheItemWaitsForAReading) {
  test_support::FakePlatform platform;
  FrmDisplay display{platform.Get()};
  EXPECT_EQ(display.mnuTimeline->text(), "Progressions &Timeline...");
  EXPECT_EQ(display.mnuTimeline->objectName(), "mnuTimeline");
  EXPECT_FALSE(display.mnuTimeline->isEnabled());
}

TEST_F(FrmTimelineTest, TheTableHoldsTheTimelinesEntries) {
  FrmTimeline* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->objectName(), "frmTimeline");
  const Timeline expected = Expected();
  // Without this an empty timeline and an empty table would agree, and the loop below would pass
  // having compared nothing.
  ASSERT_GT(expected.entries.size(), 100u);
  QTableWidget* table = window->tblTimeline;
  // Row n of the table stands for entry n of the timeline. The loops index both with one number,
  // so a different count has to stop the test here.
  ASSERT_EQ(table->rowCount(), static_cast<int>(expected.entries.size()));
  for (int row = 0; row < table->rowCount(); ++row) {
    const TimelineEntry& e = expected.entries[static_cast<std::size_t>(row)];
    EXPECT_EQ(table->item(row, 1)->text(), QString::fromStdString(Iso_Date_Text(e.date))) << row;
    EXPECT_EQ(table->item(row, 4)->text(), QString::fromStdString(e.name)) << row;
    EXPECT_EQ(table->item(row, 5)->text(), Text(e.symbol)) << row;
  }
  // Today's degrees: one entry a point that has entered a degree by then,
  // each the degree in force.
  ASSERT_TRUE(expected.onDegrees);
  int marked = 0;
  for (int row = 0; row < table->rowCount(); ++row) {
    if (table->item(row, 0)->text() != "Today") continue;
    ++marked;
    const TimelineEntry& e = expected.entries[static_cast<std::size_t>(row)];
    // The entry's point is the index into onDegrees, so a mark on a degree the point has already
    // left, or not yet reached, fails here.
    EXPECT_EQ(e.degree, (*expected.onDegrees)[static_cast<std::size_t>(e.point)]) << row;
    // Written as "not before" so that the day itself counts: an entry dated 2026-12-16 may be
    // marked, one dated 2026-12-17 may not.
    EXPECT_FALSE(expected.on < e.date) << row;
  }
  EXPECT_EQ(marked, 7);
  // Opened again, the same window comes to the front.
  display.mnuTimeline->trigger();
  EXPECT_EQ(display.Timeline_Window(), window);
}

// A program clock that cannot be read opens no window: the message says why
// in the clock's own words.
TEST_F(FrmTimelineTest, AMalformedClockOpensNoWindowAndSaysWhy) {
  // SetUp has already shown the display with a good clock; the bad value matters because the clock
  // is read when the item is triggered.
  ASSERT_EQ(setenv("HALVARIN_NOW", "later", 1), 0);
  display.mnuTimeline->trigger();
  // Waiting for the message first gives the check for no window its meaning: before the action had
  // run there would be no window either.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !platform.messages.shown.empty(); }, 10000));
  EXPECT_EQ(display.Timeline_Window(), nullptr);
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.shown[0].text,
            "HALVARIN_NOW must be a moment in universal time, YYYY-MM-DDTHH:MM[:SS]Z, or a date");
  EXPECT_EQ(platform.messages.shown[0].icon, MessageIcon::Critical);
}

TEST_F(FrmTimelineTest, ChoosingARowShowsItsSymbolAndTheArrowsStep) {
  FrmTimeline* window = Open();
  ASSERT_NE(window, nullptr);
  const Timeline expected = Expected();
  const auto symbol_of = [&](int row) {
    return Text(expected.entries[static_cast<std::size_t>(row)].symbol);
  };
  window->tblTimeline->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->tblTimeline->hasFocus(); }, 10000));
  window->tblTimeline->setCurrentCell(10, 1);
  // Just the end of the label is compared, so whatever stands before the symbol is left open here.
  EXPECT_TRUE(window->lblTimelineSymbol->text().endsWith(symbol_of(10)))
      << window->lblTimelineSymbol->text().toStdString();
  EXPECT_EQ(window->lblTimelineInterpretation->text(),
            Text(sabian.SabianDesc(expected.entries[10].degree)));
  QTest::keyClick(window->tblTimeline, Qt::Key_Down);
  EXPECT_EQ(window->tblTimeline->currentRow(), 11);
  EXPECT_TRUE(window->lblTimelineSymbol->text().endsWith(symbol_of(11)))
      << window->lblTimelineSymbol->text().toStdString();
}

TEST_F(FrmTimelineTest, ClickingABandChoosesItsEntry) {
  FrmTimeline* window = Open();
  ASSERT_NE(window, nullptr);
  TimelineView* picture = window->picTimeline;
  // The widget's own rectangle starts at 0,0, so the points tried below are in the same
  // coordinates that mouseClick takes.
  const QRectF area(picture->rect());
  // A point inside some entry's band, as the painter lays it out, on the
  // Moon's lane (the busiest).
  std::optional<QPoint> at;
  // Set together with the point, so once the point is known to be there the entry can be read too.
  std::optional<std::size_t> entry;
  const Timeline& shown = window->Current_Timeline();
  // Tries points row by row, 2 pixels down and 3 across, from a third of the width rightwards: in
  // a picture 900 wide x runs 300, 303, 306 and so on. Both loops end at the first hit, so a band
  // slipping between two steps does no harm while another is met.
  for (int y = 0; y < picture->height() && !at; y += 2) {
    for (int x = picture->width() / 3; x < picture->width() && !at; x += 3) {
      const TimelineHit hit = Timeline_Hit(shown, area, QPointF(x, y));
      if (hit.entry && hit.point == 1) {
        at = QPoint(x, y);
        entry = hit.entry;
      }
    }
  }
  ASSERT_TRUE(at);
  QTest::mouseClick(picture, Qt::LeftButton, {}, *at);
  EXPECT_EQ(window->tblTimeline->currentRow(), static_cast<int>(*entry));
  EXPECT_TRUE(window->lblTimelineSymbol->text().endsWith(Text(shown.entries[*entry].symbol)));
}

TEST_F(FrmTimelineTest, EscapeClosesTheWindowAndLeavesTheDisplay) {
  FrmTimeline* window = Open();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // Tab walks from the picture to the table and on to Close.
  window->picTimeline->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->picTimeline->hasFocus(); }, 10000));
  QTest::keyClick(window->picTimeline, Qt::Key_Tab);
  EXPECT_TRUE(window->tblTimeline->hasFocus());
  // The key goes to whichever widget has the focus by then, as it moves on with each Tab. The
  // limit of three makes a wrong tab order fail the check below instead of looping for ever.
  for (int step = 0; step < 3 && !window->cmdCloseTimeline->hasFocus(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_TRUE(window->cmdCloseTimeline->hasFocus());
  EXPECT_FALSE(window->picTimeline->accessibleName().isEmpty());
  EXPECT_FALSE(window->tblTimeline->accessibleName().isEmpty());
  // Esc is sent to the table, not to the window, so it has to work from a child widget as well.
  QTest::keyClick(window->tblTimeline, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return display.Timeline_Window() == nullptr; }, 10000));
  EXPECT_TRUE(display.isVisible());
}

// There is no waiting here, unlike the test above with "later": the message must be there by the
// time trigger() returns.
TEST_F(FrmTimelineTest, AMalformedNowIsSaidNotGuessed) {
  ASSERT_EQ(setenv("HALVARIN_NOW", "tomorrow", 1), 0);
  display.mnuTimeline->trigger();
  EXPECT_EQ(display.Timeline_Window(), nullptr);
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_TRUE(platform.messages.shown[0].text.contains("HALVARIN_NOW"))
      << platform.messages.shown[0].text.toStdString();
}

// The main form's "Today's Symbols" says what `halvarin now` says for the
// place on the form, at the moment HALVARIN_NOW sets.
class TodaysSymbolsTest : public ::testing::Test {
 protected:
  test_support::FakePlatform platform;
  FrmMain form{platform.Get()};

  void SetUp() override { ASSERT_EQ(setenv("HALVARIN_NOW", "2026-12-16T12:00Z", 1), 0); }
  void TearDown() override { unsetenv("HALVARIN_NOW"); }

  // Runs the command inside this process, so it sees the same HALVARIN_NOW as the form, and
  // returns what it wrote to its output. A status other than 0 fails the test with the command's
  // error text.
  static QString Now_Command(const std::vector<std::string>& options) {
    std::vector<std::string> args = {"now"};
    args.insert(args.end(), options.begin(), options.end());
    std::ostringstream out, err;
    EXPECT_EQ(Run_Command(args, out, err), 0) << err.str();
    return QString::fromStdString(out.str());
  }

  // What the window shows, as the text `halvarin now` writes: its first
  // line, then a line a row of its table.
  QString Shown() {
    // A message left from an earlier refusal would otherwise be taken for one from this trigger,
    // and the result would be "(none)".
    platform.messages.shown.clear();
    form.mnuTodaySymbols->trigger();
    if (!platform.messages.shown.empty() || !form.todaySymbols) return QStringLiteral("(none)");
    const std::optional<QString> text = form.Todays_Symbols_Text();
    if (!text) return QStringLiteral("(no text)");
    FrmTodaySymbols* window = form.todaySymbols;
    const QStringList lines = text->split(QLatin1Char('\n'));
    EXPECT_EQ(window->lblTodayNow->text(), lines.front());
    int rows = 0;
    for (const QString& line : lines) {
      // Counts the lines that should be table rows. The first line is the heading, lines indented
      // by four spaces belong to the row above, and a newline at the end of the text leaves an
      // empty last piece after the split.
      if (!line.isEmpty() && line != lines.front() && !line.startsWith(QStringLiteral("    "))) {
        ++rows;
      }
    }
    EXPECT_EQ(window->tblToday->rowCount(), rows);
    for (int row = 0; row < window->tblToday->rowCount(); ++row) {
      // The newline in front ties the name to the start of a line, so a name that merely occurs
      // inside another line does not count.
      EXPECT_TRUE(text->contains(QStringLiteral("\n") + window->tblToday->item(row, 0)->text() +
                                 QStringLiteral("  ") + window->tblToday->item(row, 1)->text()))
          << row;
    }
    return *text;
  }
};

TEST_F(TodaysSymbolsTest, ThePlaceFromTheAtlasOnItsOwnClock) {
  EXPECT_EQ(form.mnuTodaySymbols->objectName(), "mnuTodaySymbols");
  test_support::Set_Birth(form, 7, 15, 1990, 12, 0);
  form.Choose_Place(test_support::Place_Index("Pune, India"));
  const QString shown = Shown();
  EXPECT_EQ(shown, Now_Command({"--place", "Pune, India"}));
  // 12:00 in universal time plus 5 hours 30 minutes is 17:30 on the same day. The birth's date and
  // time set above play no part in this line.
  EXPECT_TRUE(shown.startsWith("Now: 2026-12-16 17:30 (UTC+05:30) at Pune")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("Midheaven")) << shown.toStdString();
}

TEST_F(TodaysSymbolsTest, WithoutAPlaceTheSunAndTheMoon) {
  const QString shown = Shown();
  const Entries entries = form.Gathered_Request().entries;
  // Makes sure the form really holds no longitude, as the absence of a place is what the test is
  // about.
  ASSERT_TRUE(entries.lonDegrees.empty());
  EXPECT_TRUE(shown.contains("\nSun  ")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("\nMoon  ")) << shown.toStdString();
  EXPECT_FALSE(shown.contains("Mercury")) << shown.toStdString();
}

TEST_F(TodaysSymbolsTest, AMalformedNowIsSaid) {
  ASSERT_EQ(setenv("HALVARIN_NOW", "soon", 1), 0);
  form.mnuTodaySymbols->trigger();
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.shown[0].icon, MessageIcon::Critical);
  EXPECT_TRUE(platform.messages.shown[0].text.contains("HALVARIN_NOW"));
}

// The coordinates typed on the form are checked as the reading button
// checks them: 180 degrees East is refused with the reading's own message,
// and the focus goes where the reading's would; good ones give what 'now'
// gives for them.
TEST_F(TodaysSymbolsTest, TheCoordinatesAreCheckedAsAReadingChecksThem) {
  form.show();
  form.txtLonD->setText(QStringLiteral("180"));
  form.txtLonM->setText(QStringLiteral("00"));
  form.txtLatD->setText(QStringLiteral("0"));
  form.txtLatM->setText(QStringLiteral("00"));
  form.mnuTodaySymbols->trigger();
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(platform.messages.shown[0].text,
            QStringLiteral("Please Enter Value Between 0 And 179 in the Degree of Longitude"));
  std::ostringstream out, err;
  // The command refuses the same coordinates with status 2 and the same sentence, after its own
  // name and before a newline.
  EXPECT_EQ(Run_Command({"now", "--lon", "180:00E", "--lat", "0:00N"}, out, err), 2);
  EXPECT_EQ(err.str(),
            "halvarin now: Please Enter Value Between 0 And 179 in the Degree of Longitude\n");
  // One degree less is the highest the message allows. The other three fields keep their values
  // from above.
  form.txtLonD->setText(QStringLiteral("179"));
  // The list's index is the number the command takes as --zone, so this 34 and the one below must
  // change together.
  form.cmbTimeZone->setCurrentIndex(34);
  EXPECT_EQ(Shown(), Now_Command({"--lon", "179:00E", "--lat", "0:00N", "--zone", "34"}));
}

}  // namespace
}  // namespace halvarin
