// The smaller faults a person meets with the keyboard and the eye: the
// births list's jump to the end, its order and count, the colours of its
// selection and hint; the timeline's lanes by keyboard, its texts in the Tab
// order, the note for a birth of unknown time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "atlas/zone_choice.h"
#include "birth/zone_table.h"
#include "forms/form_kit.h"
#include "forms/frm_births.h"
#include "forms/frm_chart.h"
#include "forms/frm_display.h"
#include "forms/frm_import_result.h"
#include "forms/frm_main.h"
#include "forms/frm_timeline.h"
#include "forms/frm_today.h"
#include "forms/save_folder.h"
#include "library/birth_store.h"
#include "platform/qt_text.h"
#include "support/example_entries.h"
#include "support/fake_platform.h"
#include "support/form_entries.h"
#include "support/run_reading.h"

namespace halvarin {
namespace {

using form_kit::Fit_Form_To_Screen;
using form_kit::Open_Within_Screen;

// Each sRGB channel, 0 to 1 from Qt, is made linear before it is weighted, since the stored values
// are not in proportion to light. The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(QColor colour) {
  const auto channel = [](double c) {
    // Below the threshold the curve is a straight line, above it a power: 0.5 comes out near
    // 0.214, not half of white.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Selected rows read at least 4.5:1, in the active window and behind it.
void Expect_Readable_Selection(const QWidget* view) {
  // Qt keeps separate colours for each group, so a highlight set for the active window alone would
  // not show in the other. The disabled group is not looked at.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    EXPECT_GE(Contrast(view->palette().color(group, QPalette::Highlight),
                       view->palette().color(group, QPalette::HighlightedText)),
              4.5)
        << view->objectName().toStdString() << " group " << group;
  }
}

// The file dialog's part: where it was told to start, and the name it
// answers.
class AnsweringFiles final : public FileDialogs {
 public:
  // An empty answer plays the cancelled dialog. The suggestion is noted before the answer is
  // given, so a cancelled save still tells where it would have started.
  std::optional<QString> Save_File_Name(QWidget*, const QString&, const QString& suggested,
                                        const QStringList&, QString*) override {
    suggestions.push_back(suggested);
    return answer;
  }
  // Notes the folder in the same list as the saves do, so the last suggestion belongs to whichever
  // dialog was asked last.
  std::optional<QString> Open_File_Name(QWidget*, const QString&, const QString& folder,
                                        const QStringList&) override {
    suggestions.push_back(folder);
    return answer;
  }
  // Given to each call until the test changes it, for opening and saving alike; a test that does
  // both must set it in between.
  std::optional<QString> answer;
  std::vector<QString> suggestions;
};

// Gives each test a library file of its own with 450 births. One birth stands apart from the rest
// by name and by date, so a test can tell from a single row whether the order is right.
class BirthsListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    StoreOpening opened =
        BirthStore::Open(folder.filePath(QStringLiteral("b.sqlite")).toStdString());
    // A fatal failure here ends the set-up and keeps the test body from running, so the store is
    // not taken out of a failed opening.
    ASSERT_TRUE(opened) << opened.error().message;
    store = *std::move(opened);
    std::vector<SavedBirth> births;
    for (int n = 0; n < 450; ++n) {
      SavedBirth b;
      // Number 7 comes last by name and first by date, so the two orders put it at opposite ends.
      // The others run from "Person 1000" to "Person 1449", all with four digits, so they sort as
      // text just as they do as numbers.
      b.name = n == 7 ? "Zed Finder" : "Person " + std::to_string(1000 + n);
      b.date = n == 7 ? "1950-01-02" : "1990-07-15";
      b.time = "08:30";
      b.zone = "Indian Time, IST, +5.3";
      b.lon = "77:13E";
      b.lat = "28:36N";
      births.push_back(b);
    }
    ASSERT_TRUE(store->Add_All(births));
  }

  // Declared before the store, and so destroyed after it: the database is closed before its folder
  // is removed.
  QTemporaryDir folder;
  std::unique_ptr<BirthStore> store;
  test_support::FakePlatform platform;
};

// The model begins with one page of rows, and Ctrl+End has to bring in the rest before it moves.
// This shows something only while kPage is below 450.
TEST_F(BirthsListTest, CtrlEndGoesToTheLastBirthFoundNotTheLastPageRead) {
  FrmBirths list(*store, platform.Get());
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  ASSERT_EQ(list.Model()->rowCount(), BirthsModel::kPage);
  list.grdBirths->setFocus();
  QTest::keyClick(list.grdBirths, Qt::Key_End, Qt::ControlModifier);
  // All 450 rows are read by now; rows count from 0, so the last one is 449.
  EXPECT_EQ(list.Model()->rowCount(), 450);
  EXPECT_EQ(list.grdBirths->currentIndex().row(), 449);
  EXPECT_EQ(list.Model()->Birth_At(449)->name, "Zed Finder");  // names sort "P" before "Z"
}

TEST_F(BirthsListTest, ASortStartsAtTheTopAndTheCountSaysHowManyMatch) {
  FrmBirths list(*store, platform.Get());
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  EXPECT_EQ(list.lblCount->text(), "450 births saved");
  // The list is moved away from the top first, and the bar is checked to have moved, or a value of
  // 0 after the sort would prove nothing.
  list.grdBirths->scrollToBottom();
  ASSERT_GT(list.grdBirths->verticalScrollBar()->value(), 0);
  // Moving the header's indicator is what sets off the sort; the test calls nothing on the model.
  // By rising date the birth of 1950 comes before the 449 of 1990.
  list.grdBirths->horizontalHeader()->setSortIndicator(BirthsModel::kDateColumn,
                                                       Qt::AscendingOrder);
  EXPECT_EQ(list.grdBirths->verticalScrollBar()->value(), 0);
  EXPECT_EQ(list.grdBirths->currentIndex().row(), 0);
  EXPECT_EQ(list.Model()->Birth_At(0)->name, "Zed Finder");
  // Typed in small letters, it still finds "Zed Finder". A single match takes the verb in the
  // singular.
  QTest::keyClicks(list.txtSearch, QStringLiteral("zed"));
  EXPECT_EQ(list.lblCount->text(), "1 of 450 births matches");
  // The other 449 names hold "Person", so the two searches between them account for all 450
  // births.
  list.txtSearch->setText(QStringLiteral("person"));
  EXPECT_EQ(list.lblCount->text(), "449 of 450 births match");
  // The grid carries the same words as the label, so a screen reader tells the count when it
  // reaches the list.
  EXPECT_EQ(list.grdBirths->accessibleDescription(), list.lblCount->text());
}

TEST_F(BirthsListTest, SelectedRowsAndTheSearchHintReadAtLeastFourAndAHalfToOne) {
  FrmBirths list(*store, platform.Get());
  Expect_Readable_Selection(list.grdBirths);
  // The hint has its own palette role and is drawn on the box's base colour, so the selection
  // check above does not cover it.
  EXPECT_GE(Contrast(list.txtSearch->palette().color(QPalette::PlaceholderText),
                     list.txtSearch->palette().color(QPalette::Base)),
            4.5);
}

class TimelineKeysTest : public ::testing::Test {
 protected:
  test_support::FakePlatform platform;
  // The platform is declared above, so it is built before the window that is given it and outlives
  // that window.
  FrmTimeline window{platform.Get(), QSize(960, 720)};

  void SetUp() override {
    // The date is given outright and not read from the clock, so the day on which the test runs
    // does not come in here.
    ASSERT_TRUE(window.Set_Reading(*Run_Reading(test_support::Example_Entries()).reading, {},
                                   CivilDate{2026, 12, 16}));
    window.show();
    window.activateWindow();
    // Keyboard focus is only held by a widget in the active window; without this wait the focus
    // checks below could fail on a slow desktop.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};

// Up and Down change the lane and land on its start, Right and Left step through the lane's
// entries, and End goes to its last one. The symbol's text tells the two apart: "in" at a start,
// "enters" at an entry. Each key goes on from where the one before it left off, so their order
// matters.
TEST_F(TimelineKeysTest, TheLanesStartsAndBandsAreReachedByKeys) {
  Expect_Readable_Selection(window.tblTimeline);
  window.picTimeline->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.picTimeline->hasFocus(); }));
  const auto symbol = [&] { return window.lblTimelineSymbol->text().toStdString(); };
  window.Choose_Start(BodyIndex(Body::Sun));
  EXPECT_TRUE(symbol().starts_with("Sun in ")) << symbol();
  QTest::keyClick(window.picTimeline, Qt::Key_Down);
  EXPECT_TRUE(symbol().starts_with("Moon in ")) << symbol();
  // A lane's start is not a row of the table, so nothing there stays current.
  EXPECT_EQ(window.tblTimeline->currentRow(), -1);
  QTest::keyClick(window.picTimeline, Qt::Key_Right);
  EXPECT_TRUE(symbol().starts_with("Moon enters ")) << symbol();
  const int first = window.tblTimeline->currentRow();
  ASSERT_GE(first, 0);
  // Table rows and timeline entries share one index, which lets the row be traced back to its
  // body.
  EXPECT_EQ(window.Current_Timeline().entries[static_cast<std::size_t>(first)].point,
            BodyIndex(Body::Moon));
  QTest::keyClick(window.picTimeline, Qt::Key_Right);
  // Only a later row is asked for, not the very next, since rows of other bodies may lie between
  // two of the Moon's.
  EXPECT_GT(window.tblTimeline->currentRow(), first);
  QTest::keyClick(window.picTimeline, Qt::Key_Left);
  EXPECT_EQ(window.tblTimeline->currentRow(), first);
  // From the first entry, Left goes back to the start of the lane and not to another lane.
  QTest::keyClick(window.picTimeline, Qt::Key_Left);
  EXPECT_TRUE(symbol().starts_with("Moon in ")) << symbol();
  QTest::keyClick(window.picTimeline, Qt::Key_End);
  EXPECT_TRUE(symbol().starts_with("Moon enters ")) << symbol();
  // Up leaves from the Moon's last entry, yet arrives at the Sun's start and not at one of its
  // entries.
  QTest::keyClick(window.picTimeline, Qt::Key_Up);
  EXPECT_TRUE(symbol().starts_with("Sun in ")) << symbol();
}

TEST_F(TimelineKeysTest, TabReachesTheSymbolAndTheInterpretation) {
  window.Choose_Entry(2);
  window.tblTimeline->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.tblTimeline->hasFocus(); }));
  std::vector<QWidget*> reached;
  for (int i = 0; i < 3; ++i) {
    // The key goes to whichever widget holds the focus at that moment, so each Tab carries on from
    // the last one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached.push_back(QApplication::focusWidget());
  }
  const std::vector<QWidget*> expected = {
      window.lblTimelineSymbol, window.lblTimelineInterpretation, window.cmdCloseTimeline};
  EXPECT_EQ(reached, expected);
  // The fixture's reading has a known birth time, so the note has nothing to say; the next test
  // covers the other case.
  EXPECT_FALSE(window.lblTimelineNote->isVisible());
}

TEST(TimelineNote, ABirthOfUnknownTimeSaysItsDatesAreMadeForNoon) {
  test_support::FakePlatform platform;
  FrmTimeline window(platform.Get(), QSize(960, 720));
  // The time window's first value marks the birth time as unknown. The check that follows makes
  // sure the reading took it up, or the note would be tested on the wrong reading.
  Reading reading = *Run_Reading(test_support::Example_Entries(), {},
                                 ReadingChoice{.window = TimeWindow{true, 0}})
                         .reading;
  ASSERT_TRUE(reading.window && reading.window->unknownTime);
  ASSERT_TRUE(window.Set_Reading(reading, {}, CivilDate{2026, 12, 16}));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(window.lblTimelineNote->isVisible());
  EXPECT_TRUE(window.lblTimelineNote->text().contains(QStringLiteral("12:00")));
}

TEST(TimelineSize, TheTableStaysInSightAtTheSmallestWindow) {
  test_support::FakePlatform platform;
  FrmTimeline window(platform.Get(), QSize(960, 720));
  ASSERT_TRUE(window.Set_Reading(*Run_Reading(test_support::Example_Entries()).reading, {},
                                 CivilDate{2026, 12, 16}));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.resize(window.minimumSizeHint());
  // A shown window may take its new size only after the window system has answered, so the heights
  // are measured once it has arrived.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == window.minimumSizeHint(); }));
  QTableWidget* table = window.tblTimeline;
  const int header = table->horizontalHeader()->height();
  // The viewport leaves out the header, so this is room for three full rows of the default height.
  // The header's height is only printed on failure.
  EXPECT_GE(table->viewport()->height(), 3 * table->verticalHeader()->defaultSectionSize())
      << "header " << header;
}

TEST_F(BirthsListTest, AnImportListsEveryRefusedRowAndSavesTheList) {
  AnsweringFiles files;
  // A copy of the platform is changed, so only this list gets the answering dialogs; the other
  // services remain those of the fake.
  Platform withFiles = platform.Get();
  withFiles.files = &files;
  FrmBirths list(*store, withFiles);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  // Forty rows with no date and one good row.
  QByteArray csv = "name,date,time,zone,dst,lon,lat\n";
  for (int n = 0; n < 40; ++n)
    csv += "Bad " + QByteArray::number(n) + ",,08:30,34,0,77:13E,28:36N\n";
  csv += "Good,1990-07-15,08:30,34,0,77:13E,28:36N\n";
  const QString path = folder.filePath(QStringLiteral("in.csv"));
  {
    // The inner block closes the file, which writes out what is still buffered before the import
    // reads it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(csv), csv.size());
  }
  files.answer = path;
  list.cmdImport->click();
  // Without a result window the test cannot go on, so the failure prints the last message shown to
  // the person, if there was one.
  ASSERT_TRUE(list.importResult) << (platform.messages.shown.empty()
                                         ? std::string("no message")
                                         : platform.messages.shown.back().text.toStdString());
  FrmImportResult* result = list.importResult;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(result));
  EXPECT_TRUE(result->lblImportSummary->text().contains(QStringLiteral("40 rows were refused")));
  ASSERT_EQ(result->lstRefused->count(), 40);
  EXPECT_TRUE(result->lstRefused->item(39)->text().startsWith(QStringLiteral("Line 41: ")));
  // It fits a small screen's free area.
  const QRect screen = result->screen()->availableGeometry();
  EXPECT_LE(result->frameGeometry().height(), screen.height());
  // Saved as a text file, every row on its line.
  files.answer = folder.filePath(QStringLiteral("refused"));
  result->cmdSaveRefused->click();
  // The dialog answered a name without an ending, and the form adds ".txt" itself.
  QFile saved(*files.answer + QStringLiteral(".txt"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = saved.readAll().split('\n');
  ASSERT_EQ(lines.size(), 41);  // the last line ends in a line feed
  EXPECT_TRUE(lines[0].startsWith("Line 2: "));
  EXPECT_TRUE(lines[39].startsWith("Line 41: "));
}

TEST(ImportWords, AWindowsRefusalNamesTheOptionsMenuNotACommandsOption) {
  // The same advice has two wordings: the window's must send a person to a menu, while the batch's
  // must name an option of the command line.
  const std::string_view window = Window_Import_Answers().sayZone;
  EXPECT_EQ(window.find("--"), std::string_view::npos) << window;
  EXPECT_NE(window.find("Options menu"), std::string_view::npos) << window;
  EXPECT_NE(Batch_Answers().sayZone.find("--sky precise"), std::string_view::npos);
}

TEST(FocusRing, TheWheelsRingFollowsAResize) {
  test_support::FakePlatform platform;
  FrmChart chart(platform.Get(), QSize(714, 537));
  chart.show();
  chart.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&chart));
  chart.picChart->setFocus(Qt::TabFocusReason);
  // The ring is a child of the wheel's widget, so its geometry is in that widget's own coordinates
  // and can be compared with rect() directly.
  auto* ring = chart.picChart->findChild<QWidget*>(QStringLiteral("focusRing"));
  ASSERT_TRUE(ring);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ring->isVisible(); }));
  EXPECT_EQ(ring->geometry(), chart.picChart->rect());
  chart.resize(chart.size() + QSize(200, 150));
  // The wheel must have grown before the ring is measured, or the old ring would be compared with
  // the old size and pass.
  ASSERT_TRUE(QTest::qWaitFor([&] { return chart.picChart->width() > 714; }));
  EXPECT_TRUE(ring->isVisible());
  EXPECT_EQ(ring->geometry(), chart.picChart->rect());
}

TEST(TypedNumbers, DigitsSelectTheNumberTypedAsInATimeField) {
  QComboBox hours;
  // Each hour sits at the index of its own number, 0 to 23.
  for (int h = 0; h <= 23; ++h) hours.addItem(QString::number(h));
  form_kit::Take_Typed_Numbers(&hours);
  hours.show();
  hours.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&hours));
  // No pause between the keys of a number: the interval is set long, so a
  // busy machine cannot make one.
  const int interval = QApplication::keyboardInputInterval();
  // The interval belongs to the whole application, so the old value is kept and put back at the
  // end for the tests that follow.
  QApplication::setKeyboardInputInterval(1000000);
  // The cases run on from one another. "1" then "0" make 10; "5" would make 105, no hour, so it
  // starts again at 5; "7" after it gives 7, since 57 is too large. "2" then "3" make 23, "9"
  // starts again, and "0" then "5" end at 5. Moving a case changes the ones after it.
  const struct {
    const char* keys;
    const char* selected;
  } cases[] = {{"1", "1"},  {"0", "10"}, {"5", "5"}, {"7", "7"}, {"2", "2"},
               {"3", "23"}, {"9", "9"},  {"0", "0"}, {"5", "5"}};
  for (const auto& c : cases) {
    QTest::keyClicks(&hours, QLatin1String(c.keys));
    EXPECT_EQ(hours.currentText(), QLatin1String(c.selected)) << "after " << c.keys;
  }
  // "1" twice with no pause is 11; after a pause, "1" is 1 again.
  QApplication::setKeyboardInputInterval(1000000);
  // The zero takes the selection off the 5 left by the cases, so the 11 is built up from the two
  // keys that follow.
  QTest::keyClicks(&hours, QStringLiteral("0"));
  QTest::keyClicks(&hours, QStringLiteral("11"));
  EXPECT_EQ(hours.currentText(), "11");
  QApplication::setKeyboardInputInterval(-1);
  QTest::keyClicks(&hours, QStringLiteral("1"));
  EXPECT_EQ(hours.currentText(), "1");
  QApplication::setKeyboardInputInterval(interval);
}

TEST(TodaysSymbols, ASmallWindowWithATableThatFitsTheScreen) {
  const SabianTable table = LoadSabianTable();
  std::vector<TodayPoint> points(2);
  // At 95.5 the Sun is within the 96th degree, hence symbol 96, and a moment is given for its
  // change to 97. The Moon, at 200.25 in the 201st, has no such moment.
  points[0] = {BodyIndex(Body::Sun), 95.5, 96, 2461000.75, 97, std::nullopt};
  points[1] = {BodyIndex(Body::Moon), 200.25, 201, std::nullopt, 0, std::nullopt};
  FrmTodaySymbols window;
  // The offset is in seconds: 3600 is one hour, which the heading shows as UTC+01:00.
  window.Set_Points(points, 2461000.5, 3600, "London", table);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(window.lblTodayNow->text().startsWith(QStringLiteral("Now: ")));
  EXPECT_TRUE(window.lblTodayNow->text().endsWith(QStringLiteral("(UTC+01:00) at London")))
      << window.lblTodayNow->text().toStdString();
  ASSERT_EQ(window.tblToday->rowCount(), 2);
  EXPECT_EQ(window.tblToday->item(0, 0)->text(), "Sun");
  EXPECT_EQ(window.tblToday->item(0, 2)->text(), "96");
  EXPECT_EQ(window.tblToday->item(0, 4)->text(), To_QString(table.SabianMeaning(96)));
  EXPECT_TRUE(window.tblToday->item(0, 5)->text().startsWith(QStringLiteral("97 at ")));
  // With no moment for the next symbol the cell stays empty, rather than showing the 0 that stands
  // in the point.
  EXPECT_TRUE(window.tblToday->item(1, 5)->text().isEmpty());
  const QRect screen = window.screen()->availableGeometry();
  EXPECT_LE(window.frameGeometry().height(), screen.height());
  EXPECT_LE(window.frameGeometry().width(), screen.width());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST(FitTheScreen, AWindowOpensNoLargerThanItsScreenAndCentredOnItsParent) {
  QWidget parent;
  parent.setGeometry(100, 80, 400, 300);
  // The free area excludes panels and docks, so the cases below follow the machine they run on and
  // not a fixed screen size.
  const QSize room = parent.screen()->availableGeometry().size();
  struct Case {
    QSize asked;
    QSize opened;
  };
  // Width and height are limited separately: the first size fits and is kept, the second is cut
  // both ways, and the third loses only its 50 extra pixels of height.
  const Case cases[] = {
      {QSize(320, 200), QSize(320, 200)},
      {room + QSize(500, 400), room},
      {QSize(240, room.height() + 50), QSize(240, room.height())},
  };
  for (const Case& c : cases) {
    QWidget window;
    Open_Within_Screen(&window, c.asked, &parent);
    EXPECT_EQ(window.size(), c.opened) << c.asked.width() << "x" << c.asked.height();
    EXPECT_EQ(window.geometry().center(), parent.geometry().center())
        << c.asked.width() << "x" << c.asked.height();
  }
  // With no parent there is nothing to centre on, so the window keeps the position it already had
  // and takes only the size.
  QWidget alone;
  alone.move(30, 40);
  Open_Within_Screen(&alone, QSize(320, 200), nullptr);
  EXPECT_EQ(alone.geometry(), QRect(30, 40, 320, 200));
}

TEST(FitTheScreen, TheDisplayKeepsItsSizeWhereItFitsAndScrollsWhereItDoesNot) {
  test_support::FakePlatform platform;
  {
    FrmDisplay display(platform.Get());
    QWidget* client = display.centralWidget();
    // False means nothing was changed: the form keeps the very same central widget. Otherwise that
    // widget is moved into a scroll area, which becomes the central one.
    EXPECT_FALSE(Fit_Form_To_Screen(&display, QSize(1366, 728)));
    EXPECT_EQ(display.centralWidget(), client);
  }
  // QT_SCALE_FACTOR=2 on 1920 by 1080: 960 by 540 with a panel.
  FrmDisplay display(platform.Get());
  QWidget* client = display.centralWidget();
  const QSize specified = client->size();
  ASSERT_TRUE(Fit_Form_To_Screen(&display, QSize(960, 510)));
  auto* area = qobject_cast<QScrollArea*>(display.centralWidget());
  ASSERT_TRUE(area);
  EXPECT_EQ(area->widget(), client);
  EXPECT_EQ(client->size(), specified);  // the specified layout, scrolled
  display.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
  EXPECT_LE(display.height(), 510 - 32);
  EXPECT_LE(display.width(), 960);
  // The focus brings what it reaches into view.
  display.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&display));
  // The focus steps back from Exit and forward again by keys, so it arrives there as it does for a
  // person using Tab, and the scroll area has to follow it.
  display.cmdExit->setFocus(Qt::TabFocusReason);
  QTest::keyClick(display.cmdExit, Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), display.cmdExit);
  // The button and the viewport have different parents, so both are mapped to the screen before
  // one is looked for inside the other.
  const QRect shown(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
  const QRect exit(display.cmdExit->mapToGlobal(QPoint(0, 0)), display.cmdExit->size());
  EXPECT_TRUE(shown.contains(exit));
}

TEST(FitTheScreen, TheMainFormScrollsOnAScreenTooSmallForIt) {
  test_support::FakePlatform platform;
  // Fitting can change a form for good, so the large and the small screen each get a new one.
  FrmMain fits(platform.Get());
  EXPECT_FALSE(Fit_Form_To_Screen(&fits, QSize(1920, 1040)));
  FrmMain small(platform.Get());
  QWidget* client = small.centralWidget();
  ASSERT_TRUE(Fit_Form_To_Screen(&small, QSize(960, 510)));
  auto* area = qobject_cast<QScrollArea*>(small.centralWidget());
  ASSERT_TRUE(area);
  EXPECT_EQ(area->widget(), client);
  small.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&small));
  EXPECT_LE(small.height(), 510 - 32);
  // The form's entries still work inside the scroll area.
  QTest::keyClicks(small.txtName, QStringLiteral("Ravi"));
  // The name box turns what is typed into capitals, which also shows that the keys went through
  // the box's own handling.
  EXPECT_EQ(small.txtName->text(), "RAVI");
}

TEST(ZoneWords, ASummerTimeEntryWithTheBoxTickedSaysTheClockItMakes) {
  test_support::FakePlatform platform;
  FrmMain form(platform.Get());
  // These are positions in the zone table. The two checks that follow stop the test if the table
  // is reordered, before the words are compared for the wrong zones.
  const int bst = 16, gmt = 29;
  ASSERT_EQ(Zone_Entry_Name(bst), "British Summer Time");
  ASSERT_FALSE(Is_Summer_Time_Entry(gmt));
  form.cmbTimeZone->setCurrentIndex(bst);
  // The box is cleared first, so that ticking it is a real change. Summer time alone needs no
  // words.
  form.chkDST->setChecked(false);
  EXPECT_TRUE(form.lblZoneFound->text().isEmpty()) << form.lblZoneFound->text().toStdString();
  // British Summer Time is +1:00 and the box adds another hour, hence the +2:00 in the words.
  form.chkDST->setChecked(true);
  EXPECT_EQ(form.lblZoneFound->text(),
            "British Summer Time is summer time already: with the Daylight Saving box ticked "
            "too, the reading takes +2:00.");
  form.cmbTimeZone->setCurrentIndex(gmt);  // standard time and the box: the usual summer time
  EXPECT_TRUE(form.lblZoneFound->text().isEmpty()) << form.lblZoneFound->text().toStdString();
  // The words for a half-hour entry.
  EXPECT_EQ(Summer_Entry_Note(48, true),
            "New Zealand Summer Time is summer time already: with the Daylight Saving box ticked "
            "too, the reading takes +13:30.");
  // The hour added by the box is what brings New Zealand's entry to +13:30, from 12:30; without
  // the box there is no note. The indexes -1 and kZoneCount lie just outside the table on either
  // side and give no words instead of reading past it.
  EXPECT_EQ(Summer_Entry_Note(48, false), "");
  EXPECT_EQ(Summer_Entry_Note(-1, true), "");
  EXPECT_EQ(Summer_Entry_Note(kZoneCount, true), "");
}

TEST(PlacePick, TheCityBoxSaysWhatThePickFilledIn) {
  test_support::FakePlatform platform;
  FrmMain form(platform.Get());
  // The place is looked up by name, so the test does not depend on its position in the atlas.
  form.Choose_Place(test_support::Place_Index("Pune, India"));
  const QString said = form.txtMCity->accessibleDescription();
  EXPECT_TRUE(said.startsWith(QStringLiteral("Filled in from the atlas: Pune, ")))
      << said.toStdString();
  // The description is compared with what the boxes hold, not with fixed words, so the two cannot
  // drift apart unnoticed.
  for (QLineEdit* box : {form.txtMState, form.txtMCountry, form.txtLatD, form.txtLonD}) {
    EXPECT_TRUE(said.contains(box->text())) << box->objectName().toStdString();
  }
  EXPECT_TRUE(said.contains(QStringLiteral(" North, longitude "))) << said.toStdString();
  EXPECT_TRUE(said.endsWith(form.lblZoneFound->text())) << said.toStdString();
  // Typing over the city lets the place go, and the description with it.
  form.txtMCity->setFocus();
  // The change is made by keys because Qt tells an edit by a person from a setText; End puts the
  // cursor after the last letter, so Backspace has one to take away.
  QTest::keyClick(form.txtMCity, Qt::Key_End);
  QTest::keyClick(form.txtMCity, Qt::Key_Backspace);
  EXPECT_TRUE(form.txtMCity->accessibleDescription().isEmpty());
}

TEST(SaveFolders, SavesStartInDocumentsThenWhereTheLastOneWent) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // A home with a Documents folder of its own, and the program started
  // from somewhere else.
  const QByteArray oldHome = qgetenv("HOME"), oldDocuments = qgetenv("XDG_DOCUMENTS_DIR");
  // The environment is shared by the whole process, so both values are read first and put back at
  // the end.
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_DOCUMENTS_DIR", home.filePath(QStringLiteral("Documents")).toUtf8());
  ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
  ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("elsewhere")));
  // Qt is asked for the folder after the variables are set, and the check that it exists makes
  // sure the forms have a real one to start in.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  ASSERT_TRUE(QDir(documents).exists()) << documents.toStdString();

  test_support::FakePlatform fake;
  AnsweringFiles files;
  Platform platform = fake.Get();
  platform.files = &files;
  FrmDisplay display(platform);
  FrmChart chart(platform, QSize(714, 537));
  // Looks at the last suggestion only, so it must come after a save has been asked for; on an
  // empty list back() would not be valid.
  const auto started_in = [&] { return QFileInfo(files.suggestions.back()).absolutePath(); };

  // No answer is set yet, so both saves are cancelled and leave no folder to remember.
  display.Save_Reading_As();  // cancelled
  EXPECT_EQ(started_in(), documents);
  chart.Save_Chart_As();
  EXPECT_EQ(started_in(), documents);
  // A reading saved elsewhere: the next reading starts there, the chart
  // keeps its own folder, and so does a run that comes after (the settings
  // are kept).
  const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
  files.answer = elsewhere + QStringLiteral("/reading.txt");
  display.Save_Reading_As();
  EXPECT_TRUE(QFileInfo::exists(*files.answer));
  // The next save is cancelled again; it only shows where the dialog starts and writes no second
  // file.
  files.answer.reset();
  display.Save_Reading_As();
  EXPECT_EQ(started_in(), elsewhere);
  chart.Save_Chart_As();
  EXPECT_EQ(started_in(), documents);
  // A new form on the same platform stands for the later run: it can know the folder only from
  // what was kept outside the first form.
  FrmDisplay later(platform);
  later.Save_Reading_As();
  EXPECT_EQ(started_in(), elsewhere);
  // A remembered folder that is gone gives way to Documents.
  ASSERT_TRUE(QDir(elsewhere).removeRecursively());
  later.Save_Reading_As();
  EXPECT_EQ(started_in(), documents);

  qputenv("HOME", oldHome);
  // An empty value here stands for a variable that was not set, so it is removed again and not
  // left behind as an empty one.
  if (oldDocuments.isEmpty()) {
    qunsetenv("XDG_DOCUMENTS_DIR");
  } else {
    qputenv("XDG_DOCUMENTS_DIR", oldDocuments);
  }
}

}  // namespace
}  // namespace halvarin
