// Every control a person reads or reaches with the keyboard is one they can
// see: inside its window, not covered, and every stop of the Tab key shows
// its focus.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <functional>
#include <set>

#include "atlas/place_fill.h"
#include "atlas/qt_atlas.h"
#include "atlas/zone_choice.h"
#include "birth/zone_table.h"
#include "forms/form_kit.h"
#include "forms/frm_about.h"
#include "forms/frm_chart.h"
#include "forms/frm_display.h"
#include "forms/frm_exit_screen.h"
#include "forms/frm_main.h"
#include "reading/reading_document.h"
#include "support/fake_platform.h"
#include "support/seen_by_user.h"

namespace halvarin {
namespace {

using test_support::FakePlatform;
using test_support::Seen_By_User;

// Identifies a control in failure messages as window name, dot, control name. A control without a
// name is given by its class instead, so the message still says what kind it is.
std::string Name(const QWidget* w) {
  return (w->window()->objectName() + "." +
          (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName()))
      .toStdString();
}

// Gives an empty string for kinds other than labels, buttons and group boxes, such as text fields
// and lists, and Expect_Captions_Seen passes over those.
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
    // Skips the mark and copies the character after it unexamined, which is what turns "A && B"
    // into "A & B". A "&" at the very end has nothing after it and is kept.
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// The caption is drawn whole within the control.
bool Caption_Fits(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    // The size hint of a wrapping label is not made for its present width, so the height needed at
    // that width is asked for. The width then always agrees, and only the height decides.
    const QSize needed = label->wordWrap()
                             ? QSize(label->width(), label->heightForWidth(label->width()))
                             : label->sizeHint();
    return needed.width() <= label->width() && needed.height() <= label->height();
  }
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    // The size hint covers the indicator as well as the text, so it is used for the width. For the
    // height one line of text is enough, even if the style would like more.
    return w->sizeHint().width() <= w->width() && w->fontMetrics().height() <= w->height();
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
    // Leaves 12 pixels beside the title: one that is 80 pixels wide needs a frame of at least 92.
    return frame->fontMetrics().horizontalAdvance(frame->title()) + 12 <= frame->width();
  }
  // Tested before the push buttons, so that a caption free to wrap is not held to the single-line
  // width asked for there.
  if (dynamic_cast<const form_kit::WrapButton*>(w)) return true;  // wraps onto more lines
  if (const auto* button = qobject_cast<const QPushButton*>(w)) {
    // The "&" marks take no room on screen, so they are removed before measuring. With the 8
    // pixels added, a 60 pixel caption needs a button of 68.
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
  // Asks the window what lies at the middle of the control, which may be a widget nested deep
  // inside another.
  const QWidget* over = window->childAt(w->mapTo(window, w->rect().center()));
  // Climbs from there to the level of the control's siblings. If that level is never met, the
  // climb ends in null.
  for (; over && over->parentWidget() != w->parentWidget(); over = over->parentWidget()) {
  }
  // Null when the control is itself in front, and also when what covers it has another geometry.
  // The second case is no stack, and the caller's Uncovered check then judges it.
  return over && over != w && over->geometry() == w->geometry() ? over : nullptr;
}

// Each shown control with a name and a caption lies inside its window, is not
// covered, and has room for its caption.
void Expect_Captions_Seen(QWidget* window) {
  int checked = 0;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    // Hidden controls are left out, such as those of a tab that is not in front. The window must
    // therefore be shown before this is called, or nothing would be checked.
    if (w->objectName().isEmpty() || !w->isVisible() || Caption(w).isEmpty()) continue;
    ++checked;
    EXPECT_TRUE(test_support::Inside_Window(w)) << Name(w) << " lies outside its window";
    const QWidget* front = Stacked_In_Front(w);
    // A control behind another of its stack cannot be uncovered, so the one in front is judged in
    // its place.
    if (front) {
      EXPECT_TRUE(Seen_By_User(front)) << Name(w) << ": no control of its stack is seen";
    } else {
      EXPECT_TRUE(test_support::Uncovered(w)) << Name(w) << " is covered";
    }
    EXPECT_TRUE(Caption_Fits(w)) << Name(w) << ": \"" << Caption(w).toStdString()
                                 << "\" does not fit";
  }
  // Guards against passing with little or nothing checked: at least six captions must have been
  // looked at.
  EXPECT_GT(checked, 5) << window->objectName().toStdString();
}

// Tab walks only controls the user sees, reaches every one the key may stop
// on, and each shows that it has the focus.
void Expect_Focus_Chain_Seen(QWidget* window, bool focusMarks) {
  const std::vector<QWidget*> walk = test_support::Tab_Walk(window);
  ASSERT_FALSE(walk.empty()) << window->objectName().toStdString();
  // What shows where the control lies and just around it: the ring the
  // program draws round the focus lies there (a dialog's default button
  // looks the same focused or not; the ring tells them apart).
  const auto seen = [window](QWidget* w) {
    return window
        ->grab(QRect(w->mapTo(window, QPoint(0, 0)), w->size()).adjusted(-3, -3, 3, 3) &
               window->rect())
        .toImage();
  };
  std::vector<QImage> focused;
  for (QWidget* w : walk) {
    EXPECT_TRUE(Seen_By_User(w)) << Name(w) << " takes the focus unseen";
    w->setFocus(Qt::TabFocusReason);
    focused.push_back(seen(w));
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
    EXPECT_NE(seen(walk[i]), focused[i]) << Name(walk[i]) << " shows no focus mark";
  }
}

// One window to test. Its run function builds the window as a local and calls the check while it
// exists, so a check must not keep the pointer. The flag passed along says whether focus marks are
// to be compared.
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
       // One window serves all seven tabs and is checked after each switch, since a tab change
       // alters which controls can be seen and reached.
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
    // Each window gets a platform of its own, so nothing one of them leaves behind can affect the
    // next.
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
      // A failure here leaves only this lambda, so the remaining windows and tabs are still tried.
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
      Expect_Captions_Seen(window);
    });
  }
}

// The longest texts the zone line can get: the longest zone name of the
// atlas with the longest name the zone database gives any zone, a local mean
// time to the second, a skipped and a repeated time, on the longest date.
std::vector<std::string> Longest_Zone_Lines() {
  const Outcome<const Atlas*> shared = Shared_Atlas();
  if (!shared) return {};
  const Atlas* atlas = *shared;
  std::set<std::string_view> zones;
  std::string_view longestZone;
  for (std::uint32_t i = 0; i < atlas->Place_Count(); ++i) {
    const std::string_view zone = atlas->Place_At(i).timeZone;
    zones.insert(zone);
    if (zone.size() > longestZone.size()) longestZone = zone;
  }
  const QtZoneHistory history;
  std::string longestName;
  for (const std::string_view zone : zones) {
    for (const std::int64_t at : {-2208988800LL, -820540800LL, 631152000LL, 647740800LL}) {
      if (const auto state = history.State_At(zone, at)) {
        if (state->name.size() > longestName.size()) longestName = state->name;
      }
    }
  }
  Place place;
  place.name = "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch";
  place.timeZone = longestZone;
  const LocalTime date{2050, 9, 30, 23, 45, 0};
  std::vector<std::string> lines;
  for (const bool precise : {false, true}) {
    ZoneOutcome named;
    named.state = {-10 * 3600 - 30 * 60, -11 * 3600 - 30 * 60, true, "", longestName};
    lines.push_back(Zone_Line(place, named, date, precise).text);  // no entry
    named.choice = ZoneEntryChoice{32, true, false};
    lines.push_back(Zone_Line(place, named, date, precise).text);  // an hour off
    ZoneOutcome mean;
    mean.state = {-(11 * 3600 + 59 * 60 + 59), -(11 * 3600 + 59 * 60 + 59), false, "LMT", ""};
    lines.push_back(Zone_Line(place, mean, date, precise).text);
    ZoneOutcome skipped;
    skipped.finding = ZoneFinding::Skipped;
    OffsetAt jump;
    jump.jumpFrom = "23:00";
    jump.jumpTo = "00:00";
    skipped.message = Skipped_Time_Message(jump, date);
    lines.push_back(Zone_Line(place, skipped, date, precise).text);
    ZoneOutcome repeated;
    repeated.finding = ZoneFinding::Repeated;
    lines.push_back(Zone_Line(place, repeated, date, precise).text);
  }
  return lines;
}

TEST(FormsSeen, TheZoneLineIsReadWholeWithItsLongestTexts) {
  FakePlatform platform;
  FrmMain form(platform.Get());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  std::vector<std::string> lines = Longest_Zone_Lines();
  ASSERT_GE(lines.size(), 10u);
  // The form's own texts: a zone set by hand beside a local mean time, and
  // the atlas missing.
  form.cboYear->setCurrentText(QStringLiteral("1905"));
  form.cboHH->setCurrentText(QStringLiteral("12"));
  const auto matches = (*Shared_Atlas())->Find_Places("Kathmandu", 1);
  ASSERT_FALSE(matches.empty());
  form.Choose_Place(matches.front().index);
  form.chkDST->click();
  ASSERT_TRUE(form.lblZoneFound->text().contains("+5:41:17"));
  lines.push_back(form.lblZoneFound->text().toStdString());
  // Set by hand to the summer-time entry of the longest name, with the box.
  std::string longest;
  for (int position = 0; position < kZoneCount; ++position) {
    if (Summer_Entry_Note(position, true).empty()) continue;
    const std::string line = By_Hand_Zone_Line(position, true, 5 * 3600 + 41 * 60 + 17);
    if (line.size() > longest.size()) longest = line;
  }
  ASSERT_TRUE(longest.find("+5:41:17") != std::string::npos) << longest;
  lines.push_back(longest);
  form.atlasSource = [] { return static_cast<const Atlas*>(nullptr); };
  form.txtMCity->setFocus();
  QTest::keyClicks(form.txtMCity, QStringLiteral("Xy"));
  ASSERT_TRUE(form.lblZoneFound->text().contains("unavailable"));
  lines.push_back(form.lblZoneFound->text().toStdString());
  for (const std::string& line : lines) {
    form.lblZoneFound->setText(QString::fromStdString(line));
    EXPECT_TRUE(Caption_Fits(form.lblZoneFound)) << "\"" << line << "\" does not fit";
    EXPECT_TRUE(test_support::Inside_Window(form.lblZoneFound));
  }
  // It stays clear of the frames above and below it.
  const QRect line = form.lblZoneFound->geometry();
  for (const char* name : {"fraZone", "Frame3", "Frame4"}) {
    const auto* frame = form.findChild<QWidget*>(QLatin1String(name));
    ASSERT_TRUE(frame) << name;
    EXPECT_FALSE(line.intersects(frame->geometry())) << name;
  }
}

// The relative luminance of a colour and the contrast of two, as the web's
// accessibility rules define them.
double Luminance(QRgb rgb) {
  // Turns a channel from 0 to 255 into linear light: proportional for dark values, a power curve
  // above them. The weights below add up to 1, so black gives 0 and white gives 1.
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The lighter colour is always divided by the darker, so the order of the arguments does not
// matter. Equal colours give 1, and black with white gives 1.05 / 0.05 = 21.
double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Each stop of the Tab key, focused, shows a mark that stands out at least
// 3:1 against what the same pixels show without the focus: a line at least
// as long as the control is wide or tall (a text cursor is not).
void Expect_Focus_Marks_Stand_Out(QWidget* window) {
  const std::vector<QWidget*> walk = test_support::Tab_Walk(window);
  ASSERT_FALSE(walk.empty()) << window->objectName().toStdString();
  // Qt sets this attribute when the focus moves by a key, and styles may draw the focus mark only
  // then. Here the focus is moved by code, so it has to be set by hand.
  window->setAttribute(Qt::WA_KeyboardFocusChange);
  for (std::size_t i = 0; i < walk.size(); ++i) {
    QWidget* w = walk[i];
    // What the person sees where the control lies and just around it, with
    // what the window draws there.
    const QRect place =
        QRect(w->mapTo(window, QPoint(0, 0)), w->size()).adjusted(-3, -3, 3, 3) & window->rect();
    // The control must first be seen without the focus. Another stop takes it, or, where there is
    // no other, the control simply gives it up.
    if (walk.size() > 1) {
      walk[(i + 1) % walk.size()]->setFocus(Qt::TabFocusReason);
    } else {
      w->clearFocus();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->hasFocus(); })) << Name(w);
    // Grabbed from the window and not from the control, so a mark drawn around it by its parent
    // counts too. Both pictures get the same format, so that their pixels can be compared.
    const QImage before = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    w->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->hasFocus(); })) << Name(w);
    const QImage after = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    // The loops below read both pictures at the same coordinates, so they must be equally large.
    ASSERT_EQ(before.size(), after.size());
    int marked = 0;
    for (int y = 0; y < after.height(); ++y) {
      for (int x = 0; x < after.width(); ++x) {
        if (Contrast(after.pixel(x, y), before.pixel(x, y)) >= 3.0) ++marked;
      }
    }
    // The picture is counted in device pixels, hence the ratio: a control of 100 by 24 needs 100
    // marked pixels at ratio 1 and 200 at ratio 2. A thin text cursor of its height would fall
    // short.
    const int needed = std::max(w->width(), w->height()) * after.devicePixelRatio();
    EXPECT_GE(marked, needed) << Name(w) << ": the focus mark stands out too little";
  }
}

TEST(FormsSeen, EveryFocusMarkOnEveryWindowStandsOutAtLeastThreeToOne) {
  FakePlatform platform;
  {
    SCOPED_TRACE("frmMain");
    FrmMain form(platform.Get());
    // The helper only asks for a walk that is not empty, so this makes sure that most of the form
    // is not dropping out unnoticed.
    ASSERT_GT(test_support::Tab_Walk(&form).size(), 10u);
    Expect_Focus_Marks_Stand_Out(&form);
  }
  for (const int points : {7, 13}) {
    SCOPED_TRACE(points == 7 ? "frmDisplay" : "frmDisplay, the whole chart");
    FrmDisplay display(platform.Get(), points);
    // Checks tabs 1 and 7 of the first window, and tabs 1 and 13 of the second.
    for (const int tab : {1, points}) {
      display.TabScripts_Click(tab);
      Expect_Focus_Marks_Stand_Out(&display);
    }
  }
  {
    SCOPED_TRACE("frmChart");
    FrmChart chart(platform.Get(), QSize(714, 537));
    Expect_Focus_Marks_Stand_Out(&chart);
  }
  {
    SCOPED_TRACE("frmAbout");
    FrmAbout about(platform.Get(), nullptr);
    Expect_Focus_Marks_Stand_Out(&about);
  }
  {
    SCOPED_TRACE("frmExitScreen");
    FrmExitScreen screen(platform.Get(), [] {});
    const std::vector<QWidget*> walk = test_support::Tab_Walk(&screen);
    // The helper judges only what Tab reaches, so a button that fell out of the chain would go
    // unnoticed. These three are therefore required by name.
    for (QWidget* button :
         {static_cast<QWidget*>(screen.Check1), static_cast<QWidget*>(screen.cmdClose),
          static_cast<QWidget*>(screen.cmdSubmit)}) {
      EXPECT_NE(std::find(walk.begin(), walk.end(), button), walk.end()) << Name(button);
    }
    Expect_Focus_Marks_Stand_Out(&screen);
  }
}

// While the birth time is unknown the reading takes 12:00, and the disabled
// time lists show it; the earlier time comes back when a time is chosen.
TEST(FormsSeen, TheDisabledTimeListsShowTheTimeTheReadingTakes) {
  FakePlatform platform;
  FrmMain form(platform.Get());
  form.cboHH->setCurrentText(QStringLiteral("22"));
  form.cboMM->setCurrentText(QStringLiteral("30"));
  form.cboSS->setCurrentText(QStringLiteral("15"));
  // Reads the lists whether or not they are enabled, so the same check serves before, during and
  // after the unknown time.
  const auto shown = [&] {
    return (form.cboHH->currentText() + ":" + form.cboMM->currentText() + ":" +
            form.cboSS->currentText())
        .toStdString();
  };
  ASSERT_EQ(shown(), "22:30:15");
  form.cboTimeWindow->setCurrentIndex(4);
  // The item is picked by position and then confirmed by its text, so a reordered list fails here
  // and not in a puzzling way further on.
  ASSERT_EQ(form.cboTimeWindow->currentText(), "Unknown");
  EXPECT_FALSE(form.cboHH->isEnabled());
  EXPECT_EQ(shown(), "12:0:0");
  // Any window other than Unknown must enable the lists and bring back 22:30:15, which the 12:0:0
  // on show must not have overwritten.
  form.cboTimeWindow->setCurrentIndex(2);
  EXPECT_TRUE(form.cboHH->isEnabled());
  EXPECT_EQ(shown(), "22:30:15");
}

TEST(FormsSeen, TheTimeWindowListHasAVisibleCaptionAndUnknownDisablesTheTime) {
  FakePlatform platform;
  FrmMain form(platform.Get());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_TRUE(form.lblTimeWindow);
  EXPECT_TRUE(Seen_By_User(form.lblTimeWindow));
  EXPECT_FALSE(form.lblTimeWindow->text().isEmpty());
  // With a shared parent, the positions on the next line are measured from the same origin.
  EXPECT_EQ(form.lblTimeWindow->parentWidget(), form.cboTimeWindow->parentWidget());
  EXPECT_LE(form.lblTimeWindow->geometry().bottom(), form.cboTimeWindow->y());
  EXPECT_TRUE(Caption_Fits(form.lblTimeWindow));
  for (int item = 0; item < form.cboTimeWindow->count(); ++item) {
    form.cboTimeWindow->setCurrentIndex(item);
    // Recognised by its text, so each of the other items is also shown to leave the three lists
    // enabled.
    const bool unknown = form.cboTimeWindow->currentText() == "Unknown";
    for (QComboBox* list : {form.cboHH, form.cboMM, form.cboSS}) {
      EXPECT_EQ(list->isEnabled(), !unknown) << form.cboTimeWindow->currentText().toStdString();
    }
  }
  // The document says the time is unknown and the reading is made for 12:00.
  form.txtName->setText(QStringLiteral("RAVI"));
  // The values only fill fields the reading needs; the coordinates play no part in what is
  // checked.
  for (QLineEdit* box : {form.txtLonD, form.txtLonM, form.txtLatD, form.txtLatM})
    box->setText(QStringLiteral("10"));
  // A time is chosen before the window is set to Unknown, so that the last check can show that
  // 08:30 does not slip into the document.
  form.cboHH->setCurrentText(QStringLiteral("8"));
  form.cboMM->setCurrentText(QStringLiteral("30"));
  form.cboTimeWindow->setCurrentIndex(4);
  form.cmdRashi->click();
  ASSERT_TRUE(form.Display());
  const std::string text = Render_Text(form.Display()->Document());
  EXPECT_NE(text.find("Time of Birth: Unknown (the reading is made for 12:00)\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("08:30"), std::string::npos) << text;
}

TEST(FormsSeen, TheExitScreensLinkIsReachedAndOpenedByKeyboard) {
  FakePlatform platform;
  FrmExitScreen screen(platform.Get(), [] {});
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  const std::vector<QWidget*> walk = test_support::Tab_Walk(&screen);
  ASSERT_NE(std::find(walk.begin(), walk.end(), screen.lblGoToHome), walk.end());
  screen.lblGoToHome->setFocus(Qt::TabFocusReason);
  // Counting from here shows that each key opens the page exactly once: Return makes it one more,
  // Space two more.
  const std::size_t opened = platform.browser.opened.size();
  QTest::keyClick(screen.lblGoToHome, Qt::Key_Return);
  ASSERT_EQ(platform.browser.opened.size(), opened + 1);
  EXPECT_TRUE(platform.browser.opened.back().toString().endsWith("?page=quenmoor"));
  QTest::keyClick(screen.lblGoToHome, Qt::Key_Space);
  EXPECT_EQ(platform.browser.opened.size(), opened + 2);
}

TEST(FormsSeen, TheAboutBoxNamesTheLicenseAndCreditsWhatItCarries) {
  FakePlatform platform;
  FrmAbout about(platform.Get(), nullptr);
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  ASSERT_TRUE(about.lblLicense && about.lblCredits);
  EXPECT_TRUE(about.lblLicense->text().contains("GNU AGPL 3.0 or later"));
  EXPECT_TRUE(about.lblCredits->text().contains("Swiss Ephemeris"));
  EXPECT_TRUE(about.lblCredits->text().contains("GeoNames"));
  // The specified texts stay as they were, each where it was.
  EXPECT_EQ(about.Label2->text(), "Halvarin v1.40");
  EXPECT_EQ(about.Label2->geometry(), QRect(64, 22, 300, 20));
  EXPECT_EQ(about.Label1->y(), 60);
  EXPECT_EQ(about.lblCoBrand->y(), 204);
  for (QLabel* added : {about.lblLicense, about.lblCredits}) {
    EXPECT_TRUE(Seen_By_User(added));
    EXPECT_TRUE(Caption_Fits(added)) << added->text().toStdString();
    for (QWidget* other :
         {static_cast<QWidget*>(about.Label2), static_cast<QWidget*>(about.Label1),
          static_cast<QWidget*>(about.lblHomePage), static_cast<QWidget*>(about.Label3),
          static_cast<QWidget*>(about.lblCoBrand), static_cast<QWidget*>(about.cmdOK)}) {
      // Each of the two added labels is held against all six older controls, since text may fit
      // its own label and still run into a neighbour.
      EXPECT_FALSE(added->geometry().intersects(other->geometry()))
          << added->objectName().toStdString() << " and " << other->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace halvarin
