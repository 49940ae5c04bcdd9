// Every window as a screen reader finds it through the toolkit's
// accessibility tree: each control a person operates says what it is, in
// words no other control of its window uses; tabs are page tabs in a
// page-tab list, every one present; links are links that can be pressed;
// pictures are images with a text alternative.
#include "support/accessible_tree.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <functional>
#include <map>

#include "atlas/qt_atlas.h"
#include "forms/form_kit.h"
#include "forms/frm_about.h"
#include "forms/frm_births.h"
#include "forms/frm_calendar.h"
#include "forms/frm_chart.h"
#include "forms/frm_display.h"
#include "forms/frm_exit_screen.h"
#include "forms/frm_import_result.h"
#include "forms/frm_main.h"
#include "forms/frm_points.h"
#include "forms/frm_return.h"
#include "forms/frm_timeline.h"
#include "forms/frm_today.h"
#include "library/birth_store.h"
#include "platform/web_pages.h"
#include "reading/chart.h"
#include "reading/positions.h"
#include "request/request.h"
#include "support/example_answer.h"
#include "support/fake_platform.h"
#include "support/run_reading.h"
#include "support/seen_by_user.h"

namespace halvarin {
namespace {

using test_support::Accessible_Tree;
using test_support::Describe;
using test_support::FakePlatform;
using test_support::Is_Interactive;
using test_support::What_It_Is;

// Every control a person operates that is shown (or, as a tab scrolled out
// of view, there) says what it is, and no two say the same.
void Expect_Every_Control_Named(QWidget* window, std::size_t atLeast) {
  // What each control says, mapped to a description of the first control that said it.
  std::map<QString, std::string> seen;
  std::size_t interactive = 0;
  for (QAccessibleInterface* node : Accessible_Tree(window)) {
    // Only invisible nodes are passed over. A tab scrolled out of view is reported as off screen
    // instead, so it is still held to the rule.
    if (!Is_Interactive(node) || node->state().invisible) continue;
    // Counted before the name is looked at, so a control without a name fails for its silence and
    // not also for being missing from the count.
    ++interactive;
    const QString what = What_It_Is(node);
    EXPECT_FALSE(what.isEmpty()) << Describe(node) << " says nothing of what it is";
    if (what.isEmpty()) continue;
    // emplace keeps the entry already there, so on a repeat 'at' still points to the earlier
    // control and the message can name both.
    const auto [at, fresh] = seen.emplace(what, Describe(node));
    EXPECT_TRUE(fresh) << Describe(node) << " and " << at->second << " both say \""
                       << what.toStdString() << "\"";
  }
  // Without a floor, an empty tree or one cut short would pass, having no control to fault. Adding
  // controls to a window does not break this; losing some does.
  EXPECT_GE(interactive, atLeast) << window->objectName().toStdString();
}

// The interface belongs to Qt's accessibility cache, so callers use it and do not delete it.
QAccessibleInterface* Node_Of(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// A link: the link role, reached by Tab, and a press action that opens
// `pageKey` as a click does.
void Expect_Link(QWidget* widget, FakePlatform& platform, const char* pageKey) {
  // The helper runs on many widgets, and the trace says which one failed. Its ASSERTs leave only
  // the helper: the calling test goes on to its next check.
  SCOPED_TRACE(widget->objectName().toStdString());
  QAccessibleInterface* node = Node_Of(widget);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->role(), QAccessible::Link);
  EXPECT_FALSE(node->text(QAccessible::Name).isEmpty());
  // A test of the one bit, not of the whole policy, so a widget that also takes focus by click or
  // wheel passes as well.
  EXPECT_EQ(widget->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
  QAccessibleActionInterface* actions = node->actionInterface();
  ASSERT_TRUE(actions);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // Counted afresh at every call, so several links can be pressed on one platform. The press must
  // open exactly one page: neither none nor the same page twice.
  const std::size_t before = platform.browser.opened.size();
  actions->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_EQ(platform.browser.opened.size(), before + 1);
  EXPECT_EQ(platform.browser.opened.back().toString().toStdString(), Page_Address(pageKey));
}

Reading Example_Reading() { return *Run_Reading(test_support::Example_Entries()).reading; }

// The display with the example's reading written in, as the driver writes it.
void Write_Example(FrmDisplay& display) {
  // Every body's degree is spread into its positions by Body_Positions and written box by box.
  // Only the first kBodyCount points are filled, whatever number of tabs the display has.
  const Reading reading = Example_Reading();
  const SabianTable table = LoadSabianTable();
  for (int k = 0; k < kBodyCount; ++k) {
    const BodyPositions positions =
        Body_Positions(reading.symbols[static_cast<std::size_t>(k)], table);
    for (int p = 0; p < kPositionCount; ++p) {
      display.Write_Position(k, static_cast<Position>(p), positions[static_cast<std::size_t>(p)]);
    }
  }
}

TEST(AccessibleTree, EveryControlOfTheDisplayIsNamedOnceAndItsTabsArePageTabs) {
  // Run once with seven tabs and once with thirteen.
  for (const int points : {kBodyCount, kPointCount}) {
    SCOPED_TRACE(points);
    FakePlatform platform;
    FrmDisplay display(platform.Get(), points);
    // The display of thirteen is left unwritten, so its controls must have names of their own even
    // while their boxes hold no reading.
    if (points == kBodyCount) Write_Example(display);
    display.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
    // Tabs are numbered from 1. Each is brought to the front in turn, because only the controls of
    // the frame on show are visible to the check.
    for (int tab = 1; tab <= points; ++tab) {
      display.TabScripts_Click(tab);
      // The floor grows with the tabs, since all of them count whether scrolled out of view or
      // not: 3 + 7 + 4 = 14 for the short display and 3 + 13 + 4 = 20 for the long one.
      Expect_Every_Control_Named(&display, 3u + static_cast<std::size_t>(points) + 4);
    }
    // Back to the first tab, so that pressing the last one further down has something to change.
    display.TabScripts_Click(1);

    QAccessibleInterface* strip = Node_Of(display.TabScripts);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->role(), QAccessible::PageTabList);
    int tabs = 0;
    // The strip's children are tabs and scroll buttons together. Only the tabs advance the
    // counter, which therefore gives the number to ask Tab() for, and the comparison also proves
    // that the tabs come in their order.
    for (int i = 0; i < strip->childCount(); ++i) {
      QAccessibleInterface* child = strip->child(i);
      if (child->role() == QAccessible::PageTab) {
        ++tabs;
        QToolButton* tab = display.TabScripts->Tab(tabs);
        EXPECT_EQ(child->object(), tab);
        EXPECT_EQ(child->text(QAccessible::Name), tab->text());
        // Every tab is there, those scrolled out of view too: off screen,
        // not invisible.
        EXPECT_FALSE(child->state().invisible) << tab->text().toStdString();
        // A tab scrolled away is a hidden widget, yet the tree must report it as off screen only.
        // A reader passes over what is invisible, and the person would never learn that the tab
        // exists.
        EXPECT_EQ(child->state().offscreen, tab->isHidden()) << tab->text().toStdString();
        EXPECT_EQ(child->state().selected, tabs == display.TabScripts->Selected());
      } else {
        // The scroll buttons say which way they go.
        EXPECT_EQ(child->role(), QAccessible::Button);
        EXPECT_TRUE(child->text(QAccessible::Name).endsWith(QStringLiteral(" tabs")))
            << child->text(QAccessible::Name).toStdString();
      }
    }
    // Proves that no tab is missing from the tree; the loop alone could only judge those it met.
    EXPECT_EQ(tabs, points);
    // Pressing a tab out of view selects it and shows its frame.
    QAccessibleInterface* last = Node_Of(display.TabScripts->Tab(points));
    // Goes through the accessibility action, not a mouse click, since a tab out of view cannot be
    // clicked.
    last->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(display.TabScripts->Selected(), points);
    // Frames count from 0 and tabs from 1: with thirteen points the last tab is 13 and its frame
    // 12.
    EXPECT_EQ(display.Front_Frame(), points - 1);
    EXPECT_TRUE(last->state().selected);
    EXPECT_FALSE(last->state().offscreen);
  }
}

TEST(AccessibleTree, TheDisplaysLinksArePressableLinks) {
  FakePlatform platform;
  FrmDisplay display(platform.Get());
  display.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
  Expect_Link(display.Label61, platform, "home-page");
  Expect_Link(display.lblFullBrand, platform, "fully-branded");
  // Of the two banners in one place, the one in front is the Tab key's stop.
  EXPECT_EQ(display.lblCobrand->focusPolicy(), Qt::NoFocus);
  // Raising a banner must hand the Tab stop over at once. Expect_Link asks for the Tab focus, so
  // it would fail on whichever banner lies behind.
  display.lblCobrand->raise();
  EXPECT_EQ(display.lblFullBrand->focusPolicy(), Qt::NoFocus);
  Expect_Link(display.lblCobrand, platform, "co-brand");
  display.lblFullBrand->raise();
  // Only some headings are links: the first of Label1 is one and the second is not, so role and
  // focus have to be set for each label and not for the array as a whole.
  Expect_Link(display.Label1[0], platform, "fully-branded");
  Expect_Link(display.Label19[static_cast<std::size_t>(BodyIndex(Body::Mars))], platform,
              "co-brand");
  // The other headings are plain texts.
  EXPECT_EQ(Node_Of(display.Label1[1])->role(), QAccessible::StaticText);
  EXPECT_EQ(display.Label1[1]->focusPolicy(), Qt::NoFocus);
}

// The display is never shown here: the names must be right as soon as the texts are written.
TEST(AccessibleTree, EachPanelAndInterpretationSaysItsPointPositionDegreeAndSymbol) {
  FakePlatform platform;
  FrmDisplay display(platform.Get());
  Write_Example(display);
  const Reading reading = Example_Reading();
  const SabianTable table = LoadSabianTable();
  const std::size_t moon = static_cast<std::size_t>(BodyIndex(Body::Moon));
  // Worked out from the reading apart from the display, so a text written into the wrong box or
  // under the wrong point is noticed.
  const PositionTexts moonQuest =
      Body_Positions(reading.symbols[moon], table)[static_cast<std::size_t>(Position::Quest)];
  const QString name = Node_Of(display.txtQuestSabianDesc[moon])->text(QAccessible::Name);
  EXPECT_TRUE(name.startsWith(QStringLiteral("Moon, Quest interpretation: ")))
      << name.toStdString();
  EXPECT_TRUE(name.contains(QString::fromStdString(moonQuest.name))) << name.toStdString();
  // The symbol is passed with its length, so the conversion does not depend on a closing null.
  EXPECT_TRUE(name.contains(
      QString::fromUtf8(moonQuest.symbol.data(), static_cast<qsizetype>(moonQuest.symbol.size()))))
      << name.toStdString();
  // The panels are named for themselves, not for the frame that holds them.
  EXPECT_EQ(Node_Of(display.Frame3[0])->text(QAccessible::Name), "Sun, Karmic Condition");
  EXPECT_EQ(Node_Of(display.Frame1[moon])->text(QAccessible::Name), "Moon, Focus");
  EXPECT_EQ(Node_Of(display.Frame4[moon])->text(QAccessible::Name), "Moon, Quest");
}

// In Qt a key press that a widget does not accept goes on to its parent, so Return typed in a box
// could act on the whole window. The box has to keep Return and Enter, and let Esc through.
TEST(AccessibleTree, ReturnInAnInterpretationBoxStaysInTheBoxAndEscStillCancels) {
  FakePlatform platform;
  FrmDisplay display(platform.Get());
  int exits = 0;
  QObject::connect(&display, &FrmDisplay::exitRequested, [&] { ++exits; });
  Write_Example(display);
  display.show();
  display.activateWindow();
  // A widget receives the keyboard focus only in an active window, so being exposed is not enough
  // here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&display));
  QPlainTextEdit* box = display.txtFocusSabianDesc[0];
  box->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
  // Two different keys to Qt: Return on the main keyboard and Enter on the number pad.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(box, key);
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(display.isVisible());
  EXPECT_TRUE(box->hasFocus());
  QTest::keyClick(box, Qt::Key_Escape);
  // Exactly one exit proves both halves: the two earlier keys asked for none, and Esc still
  // reaches the window from inside the box.
  EXPECT_EQ(exits, 1);
}

TEST(AccessibleTree, TheExitScreensBoxesAreNamedAndItsVisitButtonIsALink) {
  FakePlatform platform;
  FrmExitScreen screen(platform.Get(), [] {});
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  EXPECT_EQ(Node_Of(&screen)->role(), QAccessible::Window);
  Expect_Every_Control_Named(&screen, 7);
  // Emptied by the focus, each box still says what it is for.
  screen.txtFriendName->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return screen.txtFriendName->text().isEmpty(); }));
  EXPECT_EQ(Node_Of(screen.txtFriendName)->text(QAccessible::Name), "Friend's Name");
  EXPECT_EQ(Node_Of(screen.txtEmail)->text(QAccessible::Name), "Your Email Address");
  Expect_Link(screen.Check1, platform, "home-page");
  // Check1 is a check box that plays the part of a link: the press opens the page and must not
  // leave it ticked.
  EXPECT_FALSE(screen.Check1->isChecked());
  // Its page is not the one Check1 opens, though the label's name suggests so.
  Expect_Link(screen.lblGoToHome, platform, "quenmoor");
}

TEST(AccessibleTree, TheAboutBoxsLinksArePressableLinks) {
  FakePlatform platform;
  FrmAbout about(platform.Get(), nullptr);
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  Expect_Every_Control_Named(&about, 3);
  Expect_Link(about.lblHomePage, platform, "home-page");
  Expect_Link(about.lblCoBrand, platform, "fully-branded");
}

TEST(AccessibleTree, TheChartAndTimelineAreImagesWithTextAlternatives) {
  FakePlatform platform;
  FrmChart chart(platform.Get(), QSize(714, 537));
  chart.Set_Chart(
      Reading_Chart(Example_Reading(), LoadSabianTable(), "Chart for RAVI", "15 July 1990, 08:30"));
  chart.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
  Expect_Every_Control_Named(&chart, 1);
  QAccessibleInterface* wheel = Node_Of(chart.picChart);
  EXPECT_EQ(wheel->role(), QAccessible::Graphic);
  // A bare title would be far shorter than 300 characters, so this asks for a real description
  // while leaving its wording free.
  EXPECT_GT(wheel->text(QAccessible::Description).size(), 300);

  FrmTimeline timeline(platform.Get(), QSize(960, 720));
  // The day is handed in, so what the picture says of today does not depend on the clock.
  ASSERT_TRUE(timeline.Set_Reading(Example_Reading(), {}, CivilDate{2026, 12, 16}));
  timeline.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&timeline));
  EXPECT_EQ(Node_Of(&timeline)->role(), QAccessible::Window);
  Expect_Every_Control_Named(&timeline, 3);
  QAccessibleInterface* picture = Node_Of(timeline.picTimeline);
  EXPECT_EQ(picture->role(), QAccessible::Graphic);
  const QString alternative = picture->text(QAccessible::Description);
  // It says what the picture shows: each point's first degree, and the
  // degrees in force on the day.
  for (const char* said : {"Sun starts in", "Moon starts in", "Saturn starts in", "Today"}) {
    EXPECT_TRUE(alternative.contains(QLatin1String(said))) << said << "\n"
                                                           << alternative.toStdString();
  }
}

TEST(AccessibleTree, TheTimelinesChosenSymbolIsReadAsItsText) {
  FakePlatform platform;
  FrmTimeline timeline(platform.Get(), QSize(960, 720));
  ASSERT_TRUE(timeline.Set_Reading(Example_Reading(), {}, CivilDate{2026, 12, 16}));
  timeline.Choose_Entry(3);
  const QString symbol = Node_Of(timeline.lblTimelineSymbol)->text(QAccessible::Name);
  // The reader gets the label's own text with nothing put before it, unlike the texts of the
  // Points view, which begin with what they are.
  EXPECT_EQ(symbol, timeline.lblTimelineSymbol->text());
  // Also makes sure that an entry was really chosen: two empty strings would pass the comparison
  // above.
  EXPECT_TRUE(symbol.contains(QStringLiteral(" enters "))) << symbol.toStdString();
  EXPECT_EQ(Node_Of(timeline.lblTimelineInterpretation)->text(QAccessible::Name),
            timeline.lblTimelineInterpretation->text());
}

TEST(AccessibleTree, EveryControlOfTheMainFormIsNamedOnceAndTheListsHaveLabels) {
  FakePlatform platform;
  FrmMain form(platform.Get());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The same 23 are asked for when the form has been fitted to a small screen, so the two floors
  // change together.
  Expect_Every_Control_Named(&form, 23);
  // Each list has a label of its own and a description, whatever it holds.
  for (QComboBox* list : {form.cboMonth, form.cboDate, form.cboYear, form.cboHH, form.cboMM,
                          form.cboSS, form.cboTimeWindow, form.cmbTimeZone}) {
    SCOPED_TRACE(list->objectName().toStdString());
    QAccessibleInterface* node = Node_Of(list);
    EXPECT_FALSE(test_support::Label_Texts(node).isEmpty());
    EXPECT_FALSE(node->text(QAccessible::Description).isEmpty());
  }
  // The whole list is compared, so City must be the only label of the box.
  EXPECT_EQ(test_support::Label_Texts(Node_Of(form.txtMCity)), QStringList{"City"});
  EXPECT_EQ(Node_Of(form.txtLatM)->text(QAccessible::Name), "Latitude minutes");
  Expect_Link(form.Label61, platform, "home-page");
}

TEST(AccessibleTree, SouthAndWestComeInTheTabOrderWhereNorthAndEastStand) {
  FakePlatform platform;
  FrmMain form(platform.Get());
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // Chosen as a person chooses them: a click, which focuses the option.
  for (QRadioButton* option : {form.optLat[1], form.optLong[1]}) {
    // A radio button reacts to clicks on its circle and text, not on the blank rest of its width,
    // so the click goes near the left edge, at half the height.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    ASSERT_TRUE(option->isChecked()) << option->objectName().toStdString();
  }
  // The clicks left the focus on an option; it is moved to the name box before the walk.
  form.txtName->setFocus(Qt::TabFocusReason);
  const std::vector<QWidget*> walk = test_support::Tab_Walk(&form);
  // A widget that is not in the walk gets the walk's size as its place. The two ASSERTs compare
  // with that, since the sums below would mean nothing for a missing option.
  const auto at = [&](QWidget* w) {
    return static_cast<long>(std::find(walk.begin(), walk.end(), w) - walk.begin());
  };
  const long end = static_cast<long>(walk.size());
  ASSERT_LT(at(form.optLat[1]), end);
  ASSERT_LT(at(form.optLong[1]), end);
  // The order asked for is latitude minutes, South, longitude degrees, and later longitude
  // minutes, West, city, with nothing in between at either place.
  EXPECT_EQ(at(form.optLat[1]), at(form.txtLatM) + 1);
  EXPECT_EQ(at(form.txtLonD), at(form.optLat[1]) + 1);
  EXPECT_EQ(at(form.optLong[1]), at(form.txtLonM) + 1);
  EXPECT_EQ(at(form.txtMCity), at(form.optLong[1]) + 1);
}

TEST(AccessibleTree, EveryControlOfTheBirthsListIsNamedOnce) {
  // Declared first and so destroyed last: the list and the store that use the file are gone before
  // the folder is removed.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  StoreOpening opened = BirthStore::Open(folder.filePath(QStringLiteral("b.sqlite")).toStdString());
  ASSERT_TRUE(opened) << opened.error().message;
  // A borrowed pointer: 'opened' goes on owning the store and has to outlive the list made from
  // it.
  BirthStore* store = opened->get();
  FakePlatform platform;
  FrmBirths list(*store, platform.Get());
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  // The store is new and holds no births, so the controls must have their names with an empty list
  // as well.
  Expect_Every_Control_Named(&list, 7);
}

// The windows a reading opens from its Chart menu, each as a reader finds
// it: the Points view (whose texts say what they are and then what they
// hold), the timeline before anything is chosen, the calendar (a window,
// not a filler) and Solar Return.
class ReadingWindows : public ::testing::Test {
 protected:
  FakePlatform platform;
  QtZoneHistory zones;
  // Set before each test body, so the windows opened from the menu share one fixed moment. The
  // last argument overwrites a value already in the environment.
  void SetUp() override { ASSERT_EQ(setenv("HALVARIN_NOW", "2027-03-01T12:00Z", 1), 0); }
  // The environment belongs to the whole process; left set, the moment would reach the tests that
  // run afterwards.
  void TearDown() override { unsetenv("HALVARIN_NOW"); }
};

TEST_F(ReadingWindows, EachSaysWhatItsControlsAreOnce) {
  FrmDisplay display(platform.Get());
  const ReadingRequest request = test_support::Example_Request();
  const std::optional<RequestAnswer> answer = test_support::Answer_Of(request, &zones);
  ASSERT_TRUE(answer);
  // All three are given before any menu is triggered, as the windows opened below have nothing but
  // the display to take their birth and reading from.
  display.Set_Reading(answer->reading, answer->choice);
  display.Set_Answer(*answer);
  display.Set_Birth_Request(request);
  display.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));

  display.mnuPoints->trigger();
  FrmPoints* points = display.Points_Window();
  ASSERT_TRUE(points);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(points));
  Expect_Every_Control_Named(points, 10);
  // The pane that holds the texts is no stop with nothing to say.
  EXPECT_EQ(points->findChild<QScrollArea*>()->focusPolicy(), Qt::NoFocus);
  // Choosing a row fills the position, symbol and interpretation labels that the loop reads.
  points->grdPoints->setCurrentCell(1, 0);
  for (int i = 0; i < kPositionCount; ++i) {
    SCOPED_TRACE(i);
    const auto at = static_cast<std::size_t>(i);
    const QString caption = QString::fromUtf8(kPositionCaptions[at].data(),
                                              static_cast<qsizetype>(kPositionCaptions[at].size()));
    for (const auto& [label, what] :
         {std::pair{points->lblPointPosition[at], " degree: "},
          std::pair{points->lblPointSymbol[at], " symbol: "},
          std::pair{points->lblPointInterpretation[at], " interpretation: "}}) {
      // With an empty label the comparison below would still pass on the caption alone, so the
      // text is required first.
      ASSERT_FALSE(label->text().isEmpty());
      EXPECT_EQ(Node_Of(label)->text(QAccessible::Name),
                caption + QLatin1String(what) + label->text());
    }
  }
  // Checked again now that the labels are filled: their names include their texts, and must still
  // differ from one another.
  Expect_Every_Control_Named(points, 10);

  display.mnuTimeline->trigger();
  FrmTimeline* timeline = display.Timeline_Window();
  ASSERT_TRUE(timeline);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(timeline));
  Expect_Every_Control_Named(timeline, 4);

  display.mnuCalendar->trigger();
  // The calendar's window may come some time after the menu is triggered, so it is waited for, up
  // to ten seconds. The other windows are expected as soon as trigger() returns.
  ASSERT_TRUE(QTest::qWaitFor([&] { return display.Calendar_Window() != nullptr; }, 10000));
  FrmCalendar* calendar = display.Calendar_Window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar));
  EXPECT_EQ(Node_Of(calendar)->role(), QAccessible::Window);
  Expect_Every_Control_Named(calendar, 10);
  calendar->tblCalendar->setCurrentCell(0, 0);
  EXPECT_TRUE(calendar->lblCalendarInterpretation->isVisible());
  // One more than before the choice: the interpretation has become visible and now counts as a
  // control that needs a name.
  Expect_Every_Control_Named(calendar, 11);

  display.mnuSolarReturn->trigger();
  FrmReturn* solar = display.Return_Window();
  ASSERT_TRUE(solar);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(solar));
  Expect_Every_Control_Named(solar, 4);
}

// On a screen too small for them the main form and the reading scroll:
// the scroll area is no stop of its own with nothing to say.
TEST(AccessibleTree, AFormThatScrollsToFitTheScreenAddsNoEmptyStop) {
  FakePlatform platform;
  FrmMain form(platform.Get());
  // The ASSERT makes sure that the form really was fitted to the small screen; if it had been left
  // alone, the rest would only repeat the ordinary check.
  ASSERT_TRUE(form_kit::Fit_Form_To_Screen(&form, QSize(960, 510)));
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  Expect_Every_Control_Named(&form, 23);
  FrmDisplay display(platform.Get());
  Write_Example(display);
  ASSERT_TRUE(form_kit::Fit_Form_To_Screen(&display, QSize(960, 510)));
  display.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
  // 3 + 7 + 4 = 14, the same floor as for the display of seven that does not scroll.
  Expect_Every_Control_Named(&display, 3u + kBodyCount + 4);
}

// Before anything is chosen there is no interpretation to read, and no
// empty text for the Tab key and the reader to stop at.
TEST(AccessibleTree, AnInterpretationNotYetChosenIsNoStop) {
  FakePlatform platform;
  FrmTimeline timeline(platform.Get(), QSize(960, 720));
  ASSERT_TRUE(timeline.Set_Reading(Example_Reading(), {}, CivilDate{2026, 12, 16}));
  EXPECT_TRUE(timeline.lblTimelineInterpretation->text().isEmpty());
  // Asks whether the label would be seen if the window were shown. The window never is, so
  // isVisible() would be false whatever the label's own state, and the check after the choice
  // could not pass.
  EXPECT_FALSE(timeline.lblTimelineInterpretation->isVisibleTo(&timeline));
  timeline.Choose_Entry(2);
  EXPECT_FALSE(timeline.lblTimelineInterpretation->text().isEmpty());
  EXPECT_TRUE(timeline.lblTimelineInterpretation->isVisibleTo(&timeline));

  QtZoneHistory zones;
  // The calendar is given the address of the zones, which are therefore declared first and
  // destroyed after it.
  FrmCalendar calendar(platform.Get(), &zones, 2461100.5, QSize(1000, 700));
  calendar.Set_Clock(std::nullopt, 0);
  EXPECT_FALSE(calendar.lblCalendarInterpretation->isVisibleTo(&calendar));
}

TEST(AccessibleTree, TodaysSymbolsAndTheImportResultAreNamedOnce) {
  std::vector<TodayPoint> points(2);
  // The two points differ on purpose: the first carries a value and the degree 97 where the second
  // has nothing and 0, so both kinds of entry are named. In each, the third value is the second
  // rounded up: 95.5 gives 96 and 200.25 gives 201.
  points[0] = {BodyIndex(Body::Sun), 95.5, 96, 2461000.75, 97, std::nullopt};
  points[1] = {BodyIndex(Body::Moon), 200.25, 201, std::nullopt, 0, std::nullopt};
  FrmTodaySymbols today;
  today.Set_Points(points, 2461000.5, 3600, "London", LoadSabianTable());
  today.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&today));
  Expect_Every_Control_Named(&today, 2);

  FakePlatform platform;
  // The two refused rows of the summary match the two entries of the list, so the window is
  // checked with refusals to show.
  FrmImportResult result(platform.Get(), QStringLiteral("1 birth saved; 2 rows refused."),
                         {{3, "Please Enter Correct Date Or Month!"}, {4, "Bad hour"}});
  result.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&result));
  Expect_Every_Control_Named(&result, 3);
}

}  // namespace
}  // namespace halvarin
