/*
 * Runs the program's shell and its forms with fakes for settings, clock, messages, browser and
 * random numbers, so that a test can read back what the user was asked and which pages were
 * opened. The reminder tests call Update_Reminder alone; ShellTest starts a Shell and follows its
 * windows to the quit callback; ExitScreenTest works on one exit screen without a shell. The forms
 * are real Qt widgets, so focus, window activation and deferred deletion matter, and the fixtures
 * handle them explicitly.
 */
#include "app/shell.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include "app/mod_help.h"
#include "forms/frm_about.h"
#include "forms/frm_exit_screen.h"
#include "forms/frm_main.h"
#include "platform/qt_platform.h"
#include "support/fake_platform.h"
#include "support/form_entries.h"
#include "support/seen_by_user.h"

namespace halvarin {
namespace {

using test_support::FakeInstance;
using test_support::FakePlatform;
using test_support::FixedClock;
using test_support::MemorySettings;

const QString kPageBase = QStringLiteral("https://www.example.com/halvarin/ssd.php?page=");

// ---- The update reminder ----

struct ReminderCase {
  const char* label;
  // A missing key (nullopt) is told apart from a key stored with an empty value.
  std::optional<QString> stored;
  bool asked;
  std::optional<QString> storedAfter;
};

TEST(UpdateReminder, FifteenDaysEitherWay) {
  const QDate today(2026, 12, 15);
  // The gap counts in both directions, and 15 days is the first that asks: from 15 December, 1
  // December is 14 days back and stays stored, while 30 November is 15 back and gives way to
  // today. A missing or empty value becomes today without a question; text that is no date is left
  // as it stands.
  const ReminderCase cases[] = {
      {"first start", std::nullopt, false, "2026-12-15"},
      {"empty value", QString(), false, "2026-12-15"},
      {"today", "2026-12-15", false, "2026-12-15"},
      {"14 days ago", "2026-12-01", false, "2026-12-01"},
      {"15 days ago", "2026-11-30", true, "2026-12-15"},
      {"a year ago", "2025-12-15", true, "2026-12-15"},
      {"14 days ahead", "2026-12-29", false, "2026-12-29"},
      {"15 days ahead", "2026-12-30", true, "2026-12-15"},
      {"not a date", "someday", false, "someday"},
      {"not a real day", "2026-02-30", false, "2026-02-30"},
  };
  // Both answers go through the same cases: the opened page depends on the answer, the stored date
  // does not.
  for (const bool yes : {false, true}) {
    for (const auto& c : cases) {
      MemorySettings settings;
      if (c.stored) settings.values["Settings/Duration"] = *c.stored;
      FixedClock clock(today);
      test_support::RecordingMessages messages;
      messages.answer = yes;
      test_support::RecordingBrowser browser;
      Update_Reminder(settings, clock, messages, browser);
      ASSERT_EQ(messages.asked.size(), c.asked ? 1u : 0u) << c.label;
      EXPECT_TRUE(messages.shown.empty()) << c.label;
      if (c.asked) {
        EXPECT_EQ(messages.asked[0].text,
                  "There maybe an update to this software available\rDo you want to check for an "
                  "update?");
        EXPECT_EQ(messages.asked[0].icon, MessageIcon::Information);
      }
      const auto after = settings.Read("Settings", "Duration");
      EXPECT_EQ(after, c.storedAfter) << c.label;
      const bool opened = c.asked && yes;
      ASSERT_EQ(browser.opened.size(), opened ? 1u : 0u) << c.label;
      if (opened) {
        EXPECT_EQ(browser.opened[0].toString(), kPageBase + "download-web-page");
      }
    }
  }
}

TEST(UpdateReminder, AStoreThatCannotBeWrittenStopsNothing) {
  MemorySettings settings;
  settings.writable = false;
  FixedClock clock(QDate(2026, 12, 15));
  test_support::RecordingMessages messages;
  test_support::RecordingBrowser browser;
  Update_Reminder(settings, clock, messages, browser);
  EXPECT_EQ(settings.writes, 1);
  EXPECT_TRUE(messages.asked.empty());
}

TEST(UpdateReminder, TheRealStoreReadsBackTheSameDay) {
  QTemporaryDir folder;
  const QString file = folder.filePath("halvarin.conf");
  {
    // The inner block destroys the first store before the second opens the same file, so the date
    // read back has to come from the file.
    QtSettingsStore store(file);
    FixedClock clock(QDate(2031, 2, 28));
    test_support::RecordingMessages messages;
    test_support::RecordingBrowser browser;
    Update_Reminder(store, clock, messages, browser);
  }
  QtSettingsStore again(file);
  EXPECT_EQ(again.Read("Settings", "Duration"), QString("2031-02-28"));
  FixedClock later(QDate(2031, 3, 14));  // 14 days on: nothing asked
  test_support::RecordingMessages messages;
  test_support::RecordingBrowser browser;
  Update_Reminder(again, later, messages, browser);
  EXPECT_TRUE(messages.asked.empty());
  // A start that asks nothing must not move the date on, or someone who starts the program often
  // would never reach 15 days.
  EXPECT_EQ(again.Read("Settings", "Duration"), QString("2031-02-28"));
}

// ---- Start-up, banners and the exit flow ----

class ShellTest : public ::testing::Test {
 protected:
  FakePlatform platform;
  MemorySettings settings;
  FixedClock clock{QDate(2026, 12, 15)};
  FakeInstance instance;
  std::vector<int> quits;
  std::unique_ptr<Shell> shell;

  // Can be called again after TearDown within one test; the settings are kept, so the next start
  // finds the day already stored.
  void Start() {
    shell = std::make_unique<Shell>(ShellServices{platform.Get(), &settings, &clock, &instance,
                                                  [this](int status) { quits.push_back(status); }});
    started = shell->Program_Start();
  }

  // Hides the windows rather than closing them, since closing the main form or the display brings
  // up the exit screen. Deferred deletes are then sent by hand, as no event loop is running to
  // carry them out. A second call finds the shell pointer already empty, which lets a test call
  // this in a loop.
  void TearDown() override {
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    shell.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The names of the visible windows, sorted.
  static QStringList Visible() {
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && !window->objectName().isEmpty()) names << window->objectName();
    }
    names.sort();
    return names;
  }

  // Needs Start first; afterwards the display is the visible window and the main form is hidden.
  void Reading() {
    FrmMain* form = shell->Main();
    ASSERT_TRUE(test_support::Show_Example_Reading(*form));
  }

  bool started = false;
};

// The check for a running copy has to come before the reminder and the main form: the empty
// settings and the null Main show that neither was reached.
TEST_F(ShellTest, ASecondCopyShowsOnlyItsRefusalAndEnds) {
  instance.running = true;
  Start();
  EXPECT_FALSE(started);
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(platform.messages.shown[0].text, "Application is already running");
  EXPECT_EQ(platform.messages.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(quits, std::vector<int>{0});
  EXPECT_TRUE(Visible().isEmpty());
  EXPECT_FALSE(shell->Main());
  EXPECT_TRUE(settings.values.empty()) << "no reminder, nothing stored";
}

TEST_F(ShellTest, StartShowsTheMainFormWithOneBannerInFront) {
  Start();
  EXPECT_TRUE(started);
  EXPECT_EQ(Visible(), QStringList{"frmMain"});
  EXPECT_GE(platform.random.seeded, 1);
  EXPECT_EQ(settings.values["Settings/Duration"], "2026-12-15");
  const int n = shell->CoBrand_Number();
  ASSERT_GE(n, 1);
  ASSERT_LE(n, 6);
  QWidget* banners = shell->Main()->lblCobrand->parentWidget();
  // Both banners share one spot, so childAt at its centre returns the one on top; an even number
  // puts lblFullBrand there.
  QWidget* front = banners->childAt(shell->Main()->lblCobrand->geometry().center());
  EXPECT_EQ(front, n % 2 == 0 ? shell->Main()->lblFullBrand : shell->Main()->lblCobrand);
  EXPECT_TRUE(quits.empty());
}

TEST(CoBrandRandomize, EvenOddsOverManySeededRuns) {
  FakePlatform platform;
  FrmMain form(platform.Get());
  int fullBrand = 0;
  // A fair split of 2000 runs has a standard deviation of sqrt(2000 * 0.5 * 0.5), about 22.4, so
  // counts from 911 to 1089 pass. The seeds are fixed at 1 to 2000, which keeps the result the
  // same from run to run.
  const int runs = 2000;
  for (int seed = 1; seed <= runs; ++seed) {
    test_support::SeededRandom random(static_cast<std::uint32_t>(seed));
    const int n = CoBrand_Randomize(random, form);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 6);
    QWidget* front = form.lblCobrand->parentWidget()->childAt(form.lblCobrand->geometry().center());
    ASSERT_EQ(front, n % 2 == 0 ? form.lblFullBrand : form.lblCobrand);
    fullBrand += n % 2 == 0;
  }
  // Half of the runs each way, within four standard deviations.
  EXPECT_NEAR(fullBrand, runs / 2, 4 * 22.4);
}

TEST_F(ShellTest, ExitFlowFromTheMainForm) {
  Start();
  // Leaving the main form only swaps it for the exit screen; status 0 follows once that screen is
  // closed.
  shell->Main()->mnuExit->trigger();
  EXPECT_EQ(Visible(), QStringList{"frmExitScreen"});
  EXPECT_TRUE(quits.empty()) << "only the exit screen ends the program";
  EXPECT_TRUE(shell->Exit_Screen()->windowFlags() & Qt::WindowStaysOnTopHint);
  shell->Exit_Screen()->cmdClose->click();
  EXPECT_TRUE(Visible().isEmpty());
  EXPECT_EQ(quits, std::vector<int>{0});
}

TEST_F(ShellTest, ExitFlowFromTheMainFormsCloseBoxAndTheExitScreensCloseBox) {
  Start();
  shell->Main()->close();
  EXPECT_EQ(Visible(), QStringList{"frmExitScreen"});
  shell->Exit_Screen()->close();
  EXPECT_TRUE(Visible().isEmpty());
  EXPECT_EQ(quits, std::vector<int>{0});
}

TEST_F(ShellTest, ExitFlowFromTheDisplay) {
  const std::pair<const char*, void (*)(FrmDisplay*)> ways[] = {
      {"Exit button", [](FrmDisplay* d) { d->cmdExit->click(); }},
      {"Esc", [](FrmDisplay* d) { QTest::keyClick(d, Qt::Key_Escape); }},
      {"File, Exit", [](FrmDisplay* d) { d->mnuExit->trigger(); }},
      {"close box", [](FrmDisplay* d) { d->close(); }},
  };
  for (const auto& [label, leave] : ways) {
    // Each way out needs a new shell, because the one before has ended; quits is emptied below so
    // that the next row again expects exactly one 0.
    Start();
    Reading();
    EXPECT_EQ(Visible(), QStringList{"frmDisplay"}) << label;
    leave(shell->Main()->Display());
    EXPECT_EQ(Visible(), QStringList{"frmExitScreen"}) << label;
    EXPECT_TRUE(quits.empty()) << label;
    shell->Exit_Screen()->cmdClose->click();
    EXPECT_TRUE(Visible().isEmpty()) << label;
    EXPECT_EQ(quits, std::vector<int>{0}) << label;
    quits.clear();
    TearDown();
  }
}

TEST_F(ShellTest, BackLeavesOnlyTheMainFormWithNoExitScreenOnTheWay) {
  Start();
  Reading();
  // Typed while the reading is on screen: finding it again after Back shows that the same main
  // form returns, not a newly loaded one.
  shell->Main()->txtMCity->setText("Pune");
  shell->Main()->Display()->cmdOK->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Visible(), QStringList{"frmMain"});
  EXPECT_FALSE(shell->Exit_Screen()) << "the exit screen never showed";
  EXPECT_EQ(shell->Main()->txtMCity->text(), "Pune");
  EXPECT_TRUE(quits.empty());
}

TEST_F(ShellTest, EndProgramEndsWhateverTheHandlersDo) {
  Start();
  Reading();
  shell->Main()->Display()->close();  // the exit screen shows
  // Called while the exit screen is up, whose own closing also asks to quit; one status must still
  // be recorded, and the repeated call adds none.
  shell->End_Program();
  EXPECT_TRUE(Visible().isEmpty());
  EXPECT_EQ(quits, std::vector<int>{0});
  shell->End_Program();  // once only
  EXPECT_EQ(quits.size(), 1u);
}

// ---- Links ----

TEST_F(ShellTest, EveryLinkOpensItsPage) {
  Start();
  FrmMain* form = shell->Main();
  const auto click = [](QLabel* label) { QTest::mouseClick(label, Qt::LeftButton); };
  const auto action = [](QWidget* window, const char* name) {
    QAction* found = window->findChild<QAction*>(name);
    EXPECT_TRUE(found) << name;
    if (found) found->trigger();
  };
  // Each comma pair below performs an action and then notes its page, so the list grows in the
  // order of the clicks. The comparison at the end covers order and count, and a click that opens
  // an unexpected page fails there too.
  std::vector<QString> expected;
  const auto expect = [&](const char* key) { expected.push_back(kPageBase + key); };

  click(form->Label61), expect("home-page");
  click(form->lblCobrand), expect("co-brand");
  click(form->lblFullBrand), expect("fully-branded");
  action(form, "mnuOnline"), expect("help-web-page");
  action(form, "mnuVisit"), expect("home-page");
  action(form, "mnuUpdate"), expect("download-web-page");
  action(form, "mnuDonate"), expect("donate");
  action(form, "mkmoney"), expect("fully-branded");
  EXPECT_FALSE(form->findChild<QAction*>("mkmoney")->isVisible());

  Reading();
  FrmDisplay* display = form->Display();
  click(display->Label61), expect("home-page");
  click(display->lblCobrand), expect("co-brand");
  click(display->lblFullBrand), expect("fully-branded");
  action(display, "mnuOnline"), expect("help-web-page");
  action(display, "mnuVisit"), expect("home-page");
  action(display, "mnuUpdate"), expect("download-web-page");
  action(display, "mnuDonate"), expect("donate");
  EXPECT_EQ(display->findChild<QAction*>("mnuUpdate")->text(), "&Check for Software Update");
  EXPECT_EQ(form->findChild<QAction*>("mnuUpdate")->text(), "Check for Software &Update");
  // Of the "Interpretation" headings only two open pages.
  for (int k = 0; k < 7; ++k) {
    // All fourteen headings are clicked, though only Label19[4] and Label1[0] add a page; the
    // other twelve must leave the browser's list as it is.
    click(display->Label19[static_cast<std::size_t>(k)]);
    if (k == 4) {
      expect("co-brand");
    }
    click(display->Label1[static_cast<std::size_t>(k)]);
    if (k == 0) {
      expect("fully-branded");
    }
  }

  action(display, "mnuAbout");
  // The box is still open when trigger returns, so it is modal without blocking its caller;
  // otherwise these lines could not reach it.
  auto* about = qobject_cast<FrmAbout*>(QApplication::activeModalWidget());
  ASSERT_TRUE(about);
  EXPECT_TRUE(about->isModal());
  EXPECT_EQ(about->Label2->text(), "Halvarin v1.40");
  click(about->lblHomePage), expect("home-page");
  click(about->lblCoBrand), expect("fully-branded");

  std::vector<QString> opened;
  for (const QUrl& url : platform.browser.opened) opened.push_back(url.toString());
  EXPECT_EQ(opened, expected);
}

TEST_F(ShellTest, AboutBoxClosesWithEscAndEnter) {
  Start();
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    shell->Main()->findChild<QAction*>("mnuAbout")->trigger();
    // A QPointer turns null when its object is destroyed, so after the deferred deletes it tells a
    // deleted box from a merely hidden one.
    QPointer<FrmAbout> about = qobject_cast<FrmAbout*>(QApplication::activeModalWidget());
    ASSERT_TRUE(about);
    QTest::keyClick(about, key);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(about) << key;
  }
}

// ---- The exit screen ----

class ExitScreenTest : public ::testing::Test {
 protected:
  FakePlatform platform;
  int ended = 0;
  // Built from platform and counting into ended, so it must stay declared after both.
  FrmExitScreen screen{platform.Get(), [this] { ++ended; }};

  void SetUp() override {
    screen.show();
    screen.activateWindow();
    // Without an active window Qt gives no widget the application's focus, and the tests of focus
    // and placeholders would have nothing to see.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
  }

  // Sets the texts directly, past the key handling, so a test can put in blanks that typing would
  // refuse.
  void Fill(const char* name, const char* email, const char* friendName, const char* friendEmail) {
    screen.txtName->setText(name);
    screen.txtEmail->setText(email);
    screen.txtFriendName->setText(friendName);
    screen.txtFriendEmail->setText(friendEmail);
  }

  // Returns the last message of this click alone, as older ones are cleared first; an empty string
  // means the referral brought up none.
  QString Submit() {
    platform.messages.shown.clear();
    screen.cmdSubmit->click();
    return platform.messages.shown.empty() ? QString() : platform.messages.shown.back().text;
  }
};

TEST_F(ExitScreenTest, LoadsWithItsAppealAndPlaceholders) {
  EXPECT_EQ(screen.windowTitle(), "Halvarin v1.40");
  EXPECT_EQ(screen.lblTitle->text(), "Halvarin v1.40");
  ASSERT_GE(screen.Appeal(), 0);
  ASSERT_LE(screen.Appeal(), 3);
  EXPECT_EQ(screen.Label2->text(), kExitAppeals[static_cast<std::size_t>(screen.Appeal())]);
  EXPECT_GE(platform.random.seeded, 1);
  EXPECT_EQ(screen.txtName->text(), "Your Name");
  EXPECT_EQ(screen.txtEmail->text(), "Your Email Address");
  EXPECT_EQ(screen.txtFriendName->text(), "Friend's Name");
  EXPECT_EQ(screen.txtFriendEmail->text(), "Friend's Email Address");
  EXPECT_EQ(screen.txtMessage->toPlainText(), "Your Message\n");
  // The box holds a bare line feed, while the referral carries the carriage return and line feed
  // that end up in the address.
  EXPECT_EQ(screen.Referral().message, "Your Message\r\n");
  EXPECT_EQ(screen.Frame2->title(), "Refer A Friend");
  EXPECT_EQ(screen.Frame6->title(), "Download Quenmoor");
  EXPECT_EQ(screen.cmdSubmit->text(), "Refer A Friend &Now");
}

TEST_F(ExitScreenTest, TheVisitButtonHasTheFirstFocusAndShowsIt) {
  // No key has been pressed yet: the mark shows from the start.
  EXPECT_EQ(QApplication::focusWidget(), screen.Check1);
  const QImage focused = screen.Check1->grab().toImage();
  screen.cmdClose->setFocus();
  EXPECT_NE(screen.Check1->grab().toImage(), focused) << "no focus mark";
}

TEST_F(ExitScreenTest, TheUnseenMessageBoxTakesNoFocusAndNoTyping) {
  // It lies outside the visible part of its frame.
  EXPECT_FALSE(test_support::Inside_Window(screen.txtMessage));
  for (int i = 0; i < 12; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), screen.txtMessage) << "after " << i + 1 << " Tabs";
  }
  // Even when the focus is forced onto it, keys and pastes change nothing.
  screen.txtMessage->setFocus();
  QTest::keyClicks(screen.txtMessage, "a secret nobody saw");
  QTest::keyClick(screen.txtMessage, Qt::Key_Backspace);
  QTest::keyClick(screen.txtMessage, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(screen.txtMessage->toPlainText(), "Your Message\n");
  Fill("Ann", "ann@x.org", "Bob", "bob@x.org");
  EXPECT_EQ(Submit(), "");
  ASSERT_EQ(platform.browser.opened.size(), 1u);
  EXPECT_EQ(QUrlQuery(platform.browser.opened[0]).queryItemValue("taf3", QUrl::FullyDecoded),
            "Your Message\r\n");
}

TEST_F(ExitScreenTest, AppealsAreDrawnEvenly) {
  std::array<int, 4> seen{};
  for (int seed = 1; seed <= 200; ++seed) {
    FakePlatform other;
    // The engine is seeded before the screen is built, since the appeal is drawn during
    // construction. An even draw gives about 50 of each in 200 screens, so the bound of 25 leaves
    // wide room for chance.
    other.random.engine.seed(static_cast<std::uint32_t>(seed));
    FrmExitScreen loaded(other.Get(), [] {});
    ++seen[static_cast<std::size_t>(loaded.Appeal())];
  }
  for (const int count : seen) EXPECT_GT(count, 25);
}

TEST_F(ExitScreenTest, VisitButtonNeverStaysPressed) {
  screen.Check1->click();
  screen.Check1->click();
  EXPECT_FALSE(screen.Check1->isChecked());
  QTest::mouseClick(screen.lblGoToHome, Qt::LeftButton);
  ASSERT_EQ(platform.browser.opened.size(), 3u);
  EXPECT_EQ(platform.browser.opened[0].toString(), kPageBase + "home-page");
  EXPECT_EQ(platform.browser.opened[1].toString(), kPageBase + "home-page");
  EXPECT_EQ(platform.browser.opened[2].toString(), kPageBase + "quenmoor");
}

TEST_F(ExitScreenTest, PlaceholdersGoAndComeBackWithTheFocus) {
  screen.txtName->setFocus();
  EXPECT_EQ(screen.txtName->text(), "");
  screen.txtEmail->setFocus();
  EXPECT_EQ(screen.txtName->text(), "Your Name");
  // Blanks alone count as empty, so the placeholder comes back on leaving the box.
  screen.txtEmail->setText("  ");
  screen.txtName->setFocus();
  EXPECT_EQ(screen.txtEmail->text(), "Your Email Address");
  screen.txtMessage->setFocus();  // its start text is not the bare placeholder
  EXPECT_EQ(screen.txtMessage->toPlainText(), "Your Message\n");
  // Only now is the box empty, so leaving it puts in the placeholder, without the line end the
  // form started with.
  screen.txtMessage->clear();
  screen.txtName->setFocus();
  EXPECT_EQ(screen.txtMessage->toPlainText(), "Your Message");
}

TEST_F(ExitScreenTest, NoBlankTypedIntoTheEmailFields) {
  for (QLineEdit* box : {screen.txtEmail, screen.txtFriendEmail}) {
    // Focus takes the placeholder away first, so only the a and the b remain once the blank is
    // refused.
    box->setFocus();
    QTest::keyClicks(box, "a b");
    EXPECT_EQ(box->text(), "ab");
    EXPECT_EQ(platform.messages.shown.back().text, "Email Address Cannot Contain Space");
    EXPECT_EQ(platform.messages.shown.back().icon, MessageIcon::Critical);
    EXPECT_EQ(screen.focusWidget(), box);
  }
  // The name box never had the focus, so its placeholder is still there and the keys are added
  // after it; the blank is accepted here.
  QTest::keyClicks(screen.txtName, "A B");
  EXPECT_EQ(screen.txtName->text(), "Your NameA B");
}

TEST_F(ExitScreenTest, ReferralChecksInOrder) {
  // The names are untouched as well, yet the refusal reported is the one about the addresses.
  EXPECT_EQ(Submit(), "Please Enter Proper Email Address");  // untouched fields
  Fill("Ann", " ann@x.org", "Bob", "ann@x.org  ");
  EXPECT_EQ(Submit(), "Please Enter Distinct Email Addresses");
  Fill("Ann", "ann@x.org", "Bob", "bob@xorg");
  EXPECT_EQ(Submit(), "Please Enter Proper Email Address");
  Fill("Ann", "annx.org", "Bob", "bob@x.org");
  EXPECT_EQ(Submit(), "Please Enter Proper Email Address");
  Fill("Ann", ".ann@x", "Bob", "b.ob@x");  // wherever the two stand
  EXPECT_EQ(Submit(), "");
  Fill("Your Name", "ann@x.org", "Bob", "bob@x.org");
  EXPECT_EQ(Submit(), "Please Enter Your Name");
  Fill("  ", "ann@x.org", "Bob", "bob@x.org");
  EXPECT_EQ(Submit(), "Please Enter Your Name");
  Fill("Ann", "ann@x.org", "Friend's Name", "bob@x.org");
  EXPECT_EQ(Submit(), "Please Enter Your Friend's Name");
  // The friend's name is still its placeholder from the case above, yet the refusal reported is
  // now the one about the message.
  screen.txtMessage->setPlainText("Your Message");
  EXPECT_EQ(Submit(), "Please Enter Your Message");
  for (const auto& message : platform.messages.shown)
    EXPECT_EQ(message.icon, MessageIcon::Critical);
}

TEST_F(ExitScreenTest, AValidReferralOpensTheExactAddress) {
  // The temporary UTF-8 bytes live until the call ends, long enough for setText to read them. The
  // texts hold characters with a meaning of their own in a query: a bare & would start a new field
  // and a bare + is often read as a blank, so they must appear as %26 and %2B.
  Fill("Ann Lee", "ann@x.org", QString::fromUtf8("Zoë & Co").toUtf8().constData(), "bob+1@x.org");
  EXPECT_EQ(Submit(), "");
  ASSERT_EQ(platform.browser.opened.size(), 1u);
  EXPECT_EQ(platform.browser.opened[0].toEncoded(),
            "https://www.example.com/halvarin/ssd.php?page=quenmoor-refer-a-friend"
            "&taf1=Ann%20Lee&taf2=ann%40x.org&taf3=Your%20Message%0D%0A"
            "&taf4=Zo%C3%AB%20%26%20Co&taf5=bob%2B1%40x.org"
            "&taf6=https%3A%2F%2Fwww.example.com%2Fhalvarin%2F");
  // Nothing is cleared: the user may send again.
  EXPECT_EQ(Submit(), "");
  EXPECT_EQ(platform.browser.opened.size(), 2u);
  EXPECT_EQ(ended, 0);
  screen.cmdClose->click();
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace halvarin
