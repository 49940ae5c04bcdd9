/*
 * Drives the main form as a user would, with key presses, clicks and list choices, and checks the
 * messages, the stored options and the display that opens. Each test runs on a fixture that
 * supplies the form and a fake platform recording messages, settings and look-ups. A reading
 * starts with a click on cmdRashi; Display() then gives the open window, or null when a check
 * refused the entries, and Back() returns to the form for another reading. Several tests run the
 * command line with the same birth and compare its JSON with the display, control by control, so
 * both must give one result.
 */
#include "forms/frm_main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <sstream>

#include "birth/zone_table.h"
#include "cli/cli.h"
#include "reading/positions.h"
#include "reading/reading_document.h"
#include "reading/window_text.h"
#include "support/fake_platform.h"
#include "support/form_entries.h"
#include "support/sky_source.h"

namespace halvarin {
namespace {

using test_support::FakePlatform;

class FrmMainTest : public test_support::MainFormTest {
 protected:
  void SetUp() override {
    // Counts the exits reported from the display. Going back must leave the count alone, while
    // each way of leaving must raise it by exactly one.
    form.onDisplayExit = [this] { ++exits; };
    MainFormTest::SetUp();
  }

  // The Overview's example, entered on the form.
  void Enter_Example() { test_support::Enter_Example(form); }

  int exits = 0;
};

TEST_F(FrmMainTest, DefaultsAfterStart) {
  EXPECT_EQ(form.windowTitle(), "Halvarin v1.40");
  EXPECT_EQ(form.objectName(), "frmMain");
  EXPECT_EQ(form.cboMonth->count(), 12);
  EXPECT_EQ(form.cboMonth->itemText(0), "January");
  EXPECT_EQ(form.cboMonth->itemText(11), "December");
  EXPECT_EQ(form.cboDate->count(), 31);
  // 1901 to 2050 inclusive is 150 years, so the last item has index 149.
  EXPECT_EQ(form.cboYear->count(), 150);
  EXPECT_EQ(form.cboYear->itemText(149), "2050");
  EXPECT_EQ(form.cboHH->count(), 24);
  EXPECT_EQ(form.cboMM->count(), 60);
  EXPECT_EQ(form.cboSS->count(), 60);
  // The list keeps the order of ZoneTable, so a list position is also a table index. The command
  // line runs below pass the same kind of position as --zone.
  ASSERT_EQ(form.cmbTimeZone->count(), 71);
  for (int p = 0; p < 71; ++p) {
    EXPECT_EQ(form.cmbTimeZone->itemText(p).toStdString(),
              ZoneTable[static_cast<std::size_t>(p)].text);
  }
  EXPECT_EQ(form.cboMonth->currentText(), "January");
  EXPECT_EQ(form.cboDate->currentText(), "1");
  EXPECT_EQ(form.cboYear->currentText(), "1901");
  EXPECT_EQ(form.cboHH->currentText(), "0");
  EXPECT_EQ(form.cboMM->currentText(), "0");
  EXPECT_EQ(form.cboSS->currentText(), "0");
  EXPECT_EQ(form.cmbTimeZone->currentText(), "Greenwich Mean Time,GMT,0.0");
  EXPECT_TRUE(form.optLat[0]->isChecked());
  EXPECT_TRUE(form.optLong[0]->isChecked());
  EXPECT_FALSE(form.chkDST->isChecked());
  for (const char* name : {"txtName", "txtLatD", "txtLatM", "txtLonD", "txtLonM", "txtMCity",
                           "txtMState", "txtMCountry"}) {
    auto* box = form.findChild<QLineEdit*>(QLatin1String(name));
    // A missing box must end the test here, because the next line reads through the pointer.
    ASSERT_TRUE(box) << name;
    EXPECT_TRUE(box->text().isEmpty()) << name;
  }
  for (const QComboBox* list : form.findChildren<QComboBox*>()) EXPECT_FALSE(list->isEditable());
  EXPECT_EQ(form.findChild<QRadioButton*>("optLat_0")->text(), "North");
  EXPECT_EQ(form.findChild<QRadioButton*>("optLat_1")->text(), "South");
  EXPECT_EQ(form.findChild<QRadioButton*>("optLong_0")->text(), "East");
  EXPECT_EQ(form.findChild<QRadioButton*>("optLong_1")->text(), "West");
  // The degree boxes differ because latitude stops at 89 and longitude at 179. The length alone
  // still lets 99 or 999 through, which the range checks at the start of a reading catch.
  EXPECT_EQ(form.txtLatD->maxLength(), 2);
  EXPECT_EQ(form.txtLonD->maxLength(), 3);
  EXPECT_EQ(form.txtLonM->maxLength(), 2);
  EXPECT_EQ(form.cmdRashi->text(), "Find My Sabian Symbol Astrology Reading");
  EXPECT_EQ(form.mnuNext->text(), "Find My Sabian Symbol Astrology Reading");
  EXPECT_EQ(form.mnuExit->text(), "E&xit");
  // QObject is the common base of widgets and menu entries, so one loop can look for all these
  // names.
  for (const char* name : {"Frame1", "Frame2", "Frame5", "Frame6", "fraZone", "Label61",
                           "lblCobrand", "lblFullBrand", "cmdBrowser", "chkDST", "mnuDonate"}) {
    EXPECT_TRUE(form.findChild<QObject*>(QLatin1String(name))) << name;
  }
  EXPECT_EQ(form.findChild<QLabel*>("Label3")->text(), "Welcome to Halvarin!");
  // The window keeps its size.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

// The largest difference in brightness (0 to 255) between two renderings of
// the same control.
int Largest_Brightness_Change(const QImage& a, const QImage& b) {
  int largest = 0;
  // Only the area both pictures share is compared, so no pixel is read outside either one. If a
  // picture is empty, the result is 0.
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      largest = std::max(largest, std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))));
    }
  }
  return largest;
}

TEST_F(FrmMainTest, TheChosenOptionsAndDaylightSavingArePlainlyMarked) {
  const std::pair<QAbstractButton*, QAbstractButton*> choices[] = {
      {form.optLat[1], form.optLat[0]},
      {form.optLong[1], form.optLong[0]},
      {form.chkDST, nullptr},
  };
  for (const auto& [button, other] : choices) {
    // A checked radio button in an exclusive group cannot be cleared by setChecked(false);
    // choosing its partner is what clears it. The check box has no partner and is cleared directly
    // by the next line.
    if (other) other->setChecked(true);
    button->setChecked(false);
    const QImage clear = button->grab().toImage();
    button->setChecked(true);
    const QImage chosen = button->grab().toImage();
    // A dark mark on a light disc or box, not a pale one beside white.
    EXPECT_GE(Largest_Brightness_Change(clear, chosen), 150) << button->objectName().toStdString();
    EXPECT_EQ(button->palette().color(QPalette::WindowText), QColor(Qt::white))
        << "the caption stays white";
  }
}

TEST_F(FrmMainTest, NameKeyFilter) {
  // Small letters are turned into capitals as they are typed, without a message.
  QTest::keyClicks(form.txtName, "ab");
  EXPECT_EQ(form.txtName->text(), "AB");
  EXPECT_TRUE(platform.messages.shown.empty());
  QTest::keyClick(form.txtName, Qt::Key_Space);
  QTest::keyClicks(form.txtName, "Cd");
  EXPECT_EQ(form.txtName->text(), "AB CD");
  QTest::keyClick(form.txtName, Qt::Key_7);
  EXPECT_EQ(form.txtName->text(), "AB CD");
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(Last_Message(), "Please Enter only Letters");
  EXPECT_EQ(platform.messages.shown.back().icon, MessageIcon::Information);
  QTest::keyClick(form.txtName, Qt::Key_Backspace);
  EXPECT_EQ(form.txtName->text(), "AB C");
  // The digit gave the first message and the minus gives the second. A count of exactly 2 also
  // shows that the letters, the space and the backspace in between were accepted silently.
  QTest::keyClick(form.txtName, Qt::Key_Minus);
  EXPECT_EQ(platform.messages.shown.size(), 2u);
}

TEST_F(FrmMainTest, CoordinateKeyFilters) {
  for (QLineEdit* box : {form.txtLatD, form.txtLatM, form.txtLonD, form.txtLonM}) {
    // The record of messages is shared by all four boxes, so it is emptied for each to make the
    // count of 5 below hold per box.
    platform.messages.shown.clear();
    QTest::keyClicks(box, "12");
    EXPECT_EQ(box->text(), "12");
    // One message is expected for each of the five keys. The two-digit boxes are already full with
    // "12", so a wrong key must be reported even where the length limit would have kept it out
    // anyway.
    for (const Qt::Key key :
         {Qt::Key_Minus, Qt::Key_Return, Qt::Key_Space, Qt::Key_A, Qt::Key_Period}) {
      QTest::keyClick(box, key);
    }
    EXPECT_EQ(box->text(), "12") << box->objectName().toStdString();
    ASSERT_EQ(platform.messages.shown.size(), 5u);
    for (const auto& message : platform.messages.shown) {
      EXPECT_EQ(message.text, "Only Numbers Are Accepted");
      EXPECT_EQ(message.icon, MessageIcon::Critical);
    }
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "1");
  }
}

TEST_F(FrmMainTest, PastedTextWithMoreThanDigitsIsRefused) {
  form.txtLonD->setText(QStringLiteral("7"));
  QApplication::clipboard()->setText(QStringLiteral("12a"));
  // With the old text selected, an accepted paste would replace it. The refused one must leave the
  // 7 in place instead of deleting the selection first.
  form.txtLonD->selectAll();
  form.txtLonD->paste();
  EXPECT_EQ(form.txtLonD->text(), "7");
  EXPECT_EQ(Last_Message(), "Only Numbers Are Accepted");
  QApplication::clipboard()->setText(QStringLiteral("45"));
  form.txtLonD->selectAll();
  form.txtLonD->paste();
  EXPECT_EQ(form.txtLonD->text(), "45");
  // The count is still 1 from the first paste, so the accepted digits brought no message of their
  // own.
  EXPECT_EQ(platform.messages.shown.size(), 1u);
}

TEST_F(FrmMainTest, ChecksInOrderWithMessageIconAndFocus) {
  struct Case {
    const char* label;
    // Spoils a valid set of entries in one respect. The lambdas capture nothing, which lets them
    // convert to a plain function pointer.
    void (*change)(FrmMain&);
    const char* message;
    MessageIcon icon;
    const char* focus;  // objectName, or nullptr when the focus stays
  } const cases[] = {
      {"no name", [](FrmMain& f) { f.txtName->clear(); }, "Please Enter Name",
       MessageIcon::Critical, "txtName"},
      {"blank name", [](FrmMain& f) { f.txtName->setText("   "); }, "Please Enter Name",
       MessageIcon::Critical, "txtName"},
      {"lon 180", [](FrmMain& f) { f.txtLonD->setText("180"); },
       "Please Enter Value Between 0 And 179 in the Degree of Longitude", MessageIcon::Critical,
       "txtLonD"},
      {"lon min 60", [](FrmMain& f) { f.txtLonM->setText("60"); },
       "Please Enter Value Between 0 And 59 in the  Minute of Longitude", MessageIcon::Critical,
       "txtLonM"},
      {"lat 90", [](FrmMain& f) { f.txtLatD->setText("90"); },
       "Please Enter Value Between 0 And 89 in the Degree of Latitude", MessageIcon::Critical,
       "txtLatD"},
      {"lat min empty", [](FrmMain& f) { f.txtLatM->clear(); },
       "Please Enter Value Between 0 And 59 in the  Minute of Latitude", MessageIcon::Critical,
       "txtLatM"},
      {"29 February 1901",
       [](FrmMain& f) {
         // Month positions count from 0, so 1 is February. 1901 is not a leap year, so the list of
         // 31 dates offers a 29 that the month does not have.
         f.cboMonth->setCurrentIndex(1);
         f.cboDate->setCurrentText("29");
         f.cboYear->setCurrentText("1901");
       },
       "Please Enter Correct Date Or Month!", MessageIcon::Information, nullptr},
      {"31 April",
       [](FrmMain& f) {
         // Position 3 is April, which has 30 days. This message has a space before its exclamation
         // mark and the February one has none; the texts are compared exactly, so the two must not
         // be merged.
         f.cboMonth->setCurrentIndex(3);
         f.cboDate->setCurrentText("31");
       },
       "Please Enter Correct Date Or Month !", MessageIcon::Information, nullptr},
  };
  for (const auto& c : cases) {
    // Filling in the example again undoes the change of the case before, so each case has a single
    // thing wrong and the message can be traced to it.
    Enter_Example();
    c.change(form);
    platform.messages.shown.clear();
    // The focus starts on the button so that a check that moves it can be told from one that
    // leaves it. Where the case gives nullptr, the focus must still be on cmdRashi after the
    // click.
    form.cmdRashi->setFocus();
    form.cmdRashi->click();
    ASSERT_EQ(platform.messages.shown.size(), 1u) << c.label;
    EXPECT_EQ(Last_Message(), c.message) << c.label;
    EXPECT_EQ(platform.messages.shown.back().icon, c.icon) << c.label;
    ASSERT_TRUE(form.focusWidget()) << c.label;
    EXPECT_EQ(form.focusWidget()->objectName(), c.focus ? c.focus : "cmdRashi") << c.label;
    // A refused reading opens no display, and the form stays in view for the correction.
    EXPECT_FALSE(form.Display()) << c.label;
    EXPECT_TRUE(form.isVisible()) << c.label;
  }
}

TEST_F(FrmMainTest, EnterOnTheFocusedButtonStartsTheReading) {
  Enter_Example();
  form.cmdRashi->setFocus();
  // A Qt push button answers Return only if it is default or auto-default, which it is not by
  // itself outside a QDialog. Space would work without any such setting, so Return is the key
  // worth testing.
  QTest::keyClick(form.cmdRashi, Qt::Key_Return);
  EXPECT_TRUE(form.Display());
  EXPECT_TRUE(platform.messages.shown.empty());
}

TEST_F(FrmMainTest, AFailedCheckChangesNothing) {
  Enter_Example();
  form.cmdRashi->click();
  // These are the values of a reading that passed its checks. They are copied before going back,
  // to be compared after a failed attempt.
  const BirthData before = form.Birth_Data();
  const ZoneCorrection zone = form.Zone_Correction();
  Back();
  form.cmbTimeZone->setCurrentIndex(50);
  // The empty name stops the next reading, so the zone chosen just above must not reach
  // Zone_Correction(). The form has to finish its checks before it stores any part of a new birth.
  form.txtName->clear();
  form.cmdRashi->click();
  EXPECT_EQ(form.Birth_Data(), before);
  EXPECT_EQ(form.Zone_Correction(), zone);
  EXPECT_FALSE(form.Display());
}

// Runs a command and returns what it printed. ASSERT macros need a void function, so a failing
// command is only recorded here, with its error text. Output that is not JSON then parses to an
// empty document, and the callers stop at their check for seven bodies.
std::string Run_Json(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  EXPECT_EQ(Run_Command(args, out, err), 0) << err.str();
  return out.str();
}

TEST_F(FrmMainTest, AReadingEqualsTheCommandLineControlByControl) {
  Enter_Example();
  form.chkDST->setChecked(true);
  form.optLat[1]->setChecked(true);
  form.cmdRashi->click();
  FrmDisplay* display = form.Display();
  ASSERT_TRUE(display);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(display->isVisible());
  EXPECT_EQ(display->windowTitle(), "Halvarin v1.40");
  EXPECT_EQ(display->Front_Frame(), 0);

  // The arguments repeat the form's entries one by one: 34 is the zone's list position, --dst
  // stands for the check box, and the S in 28:36S for the second latitude button.
  const QJsonObject reading =
      QJsonDocument::fromJson(
          QByteArray::fromStdString(
              Run_Json({"reading", "--name", "RAVI", "--date", "1990-07-15", "--time", "08:30",
                        "--zone", "34", "--dst", "--lon", "77:13E", "--lat", "28:36S", "--json"})))
          .object();
  const QJsonArray bodies = reading["bodies"].toArray();
  ASSERT_EQ(bodies.size(), 7);
  for (int k = 0; k < 7; ++k) {
    const QJsonArray positions = bodies[k].toObject()["positions"].toArray();
    const auto i = static_cast<std::size_t>(k);
    // The three arrays follow the order of the JSON positions: Karmic, Focus, Quest. Index p
    // therefore picks the same position from the form's controls and from the command's output,
    // and reordering one array would mix them up.
    const std::array<QLabel*, 3> names = {display->lblKarmicSabianName[i],
                                          display->lblFocusSabianName[i],
                                          display->lblQuestSabianName[i]};
    const std::array<QLabel*, 3> symbols = {display->lblKarmicSabianMeaning[i],
                                            display->lblFocusSabianMeaning[i],
                                            display->lblQuestSabianMeaning[i]};
    const std::array<QLabel*, 3> numbers = {display->lblKarmicSabianNumber[i],
                                            display->lblFocusSabianNumber[i],
                                            display->lblQuestSabianNumber[i]};
    const std::array<QPlainTextEdit*, 3> descs = {display->txtKarmicSabianDesc[i],
                                                  display->txtFocusSabianDesc[i],
                                                  display->txtQuestSabianDesc[i]};
    for (std::size_t p = 0; p < 3; ++p) {
      const QJsonObject expected = positions[static_cast<int>(p)].toObject();
      EXPECT_EQ(names[p]->text(), expected["name"].toString()) << k << "/" << p;
      EXPECT_EQ(symbols[p]->text(), expected["symbol"].toString()) << k << "/" << p;
      EXPECT_EQ(numbers[p]->text(), QString::number(expected["degree"].toInt())) << k << "/" << p;
      EXPECT_EQ(descs[p]->toPlainText(), expected["interpretation"].toString()) << k << "/" << p;
    }
  }
  // Fixed values back up the comparison above, which would still pass if both sides went wrong
  // together. 114 is the 24th degree of Cancer: three whole signs of 30 degrees, then 24.
  EXPECT_EQ(display->lblKarmicSabianName[0]->text(), QString::fromUtf8("22º Cancer"));
  EXPECT_EQ(display->findChild<QLabel*>("lblQuestSabianNumber_0")->text(), "114");
}

TEST_F(FrmMainTest, TheOptionsMenuAndItsChoicesSurviveARestart) {
  ASSERT_TRUE(form.mnuOptions);
  EXPECT_EQ(form.mnuOptions->objectName(), "mnuOptions");
  EXPECT_EQ(form.mnuOptions->title(), "&Options");
  // The two choices of the sky and the numbering, then, apart, the whole
  // chart, its node and its houses.
  ASSERT_EQ(form.mnuOptions->actions().size(), 6);
  EXPECT_TRUE(form.mnuOptions->actions()[2]->isSeparator());
  EXPECT_EQ(form.mnuOptions->actions()[3], form.mnuWholeChart);
  EXPECT_EQ(form.mnuOptions->actions()[4], form.mnuTrueNode);
  // A submenu is listed among its parent's actions by its menuAction(), not by the QMenu itself.
  EXPECT_EQ(form.mnuOptions->actions()[5], form.mnuHouses->menuAction());
  EXPECT_EQ(form.mnuOptions->actions()[0], form.mnuPreciseSky);
  EXPECT_EQ(form.mnuPreciseSky->text(), "&Precise Sky Positions");
  EXPECT_EQ(form.mnuTraditionalNumbering->text(), "T&raditional Degree Numbering");
  EXPECT_EQ(form.findChild<QAction*>("mnuPreciseSky"), form.mnuPreciseSky);
  EXPECT_EQ(form.findChild<QAction*>("mnuTraditionalNumbering"), form.mnuTraditionalNumbering);
  for (QAction* item : {form.mnuPreciseSky, form.mnuTraditionalNumbering}) {
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked()) << "the classic reading is the default";
  }
  // The sky is compared by address: the classic reading uses the one object that Classic_Sky()
  // returns. The loop below treats any other address as the precise sky.
  EXPECT_EQ(form.Reading_Choice().sky, &Classic_Sky());

  // Each choice alone, then both, then none: a new form over the same store
  // (a restart) finds what the last run left.
  const std::pair<bool, bool> choices[] = {
      {true, false}, {false, true}, {true, true}, {false, false}};
  for (const auto& [precise, traditional] : choices) {
    form.mnuPreciseSky->setChecked(precise);
    form.mnuTraditionalNumbering->setChecked(traditional);
    // The second form shares only the platform with the first, so what it shows must have come
    // through the settings store. It is built while the first form still exists, so a choice has
    // to be stored when it is made, not when the form closes.
    FrmMain restarted(platform.Get());
    EXPECT_EQ(restarted.mnuPreciseSky->isChecked(), precise);
    EXPECT_EQ(restarted.mnuTraditionalNumbering->isChecked(), traditional);
    EXPECT_EQ(restarted.Reading_Choice().sky != &Classic_Sky(), precise);
    EXPECT_EQ(restarted.Reading_Choice().numbering,
              traditional ? Numbering::Traditional : Numbering::Classic);
  }
  // The last pair turned both choices off. Off is stored as "0" and not by removing the entry;
  // at() would throw if the key were missing.
  EXPECT_EQ(platform.settings.values.at("Options/PreciseSky"), "0");
}

TEST_F(FrmMainTest, APreciseTraditionalReadingShowsExactPositionsAsTheCommandLineGivesThem) {
  Enter_Example();
  form.mnuPreciseSky->setChecked(true);
  form.mnuTraditionalNumbering->setChecked(true);
  form.cmdRashi->click();
  FrmDisplay* display = form.Display();
  ASSERT_TRUE(display);
  std::ostringstream out, err;
  ASSERT_EQ(Run_Command({"reading", "--name", "RAVI", "--date", "1990-07-15", "--time", "08:30",
                         "--zone", "34", "--lon", "77:13E", "--lat", "28:36N", "--sky", "precise",
                         "--numbering", "traditional", "--json"},
                        out, err),
            0);
  const QJsonArray bodies =
      QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object()["bodies"].toArray();
  ASSERT_EQ(bodies.size(), 7);
  for (int k = 0; k < 7; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const QJsonObject body = bodies[k].toObject();
    EXPECT_EQ(display->lblKarmicSabianNumber[i]->text(), QString::number(body["degree"].toInt()));
    // The expected text is built from the longitude in the JSON, so the label must agree down to
    // the second of arc, not just in its degree.
    EXPECT_EQ(display->lblExactPosition[i]->text().toStdString(),
              Exact_Position_Text(k, body["longitude"].toDouble()));
    EXPECT_EQ(display->lblExactPosition[i]->objectName(),
              QStringLiteral("lblExactPosition_%1").arg(k));
    EXPECT_EQ(display->lblReadingMethod[i]->text().toStdString(),
              Expected_Precise_Method(true) + ", traditional numbering");
    // Both lines fit whole in the caption row, right of the caption, apart.
    const QLabel* method = display->lblReadingMethod[i];
    const QLabel* exact = display->lblExactPosition[i];
    const QGroupBox* frame = display->fraSabian[i];
    // A label narrower than its size hint would cut its text off.
    EXPECT_GE(method->width(), method->sizeHint().width()) << k;
    EXPECT_GE(exact->width(), exact->sizeHint().width()) << k;
    // The frame draws its caption in the same row, so the method label has to start beyond the
    // width of the title as measured in the frame's own font.
    EXPECT_GT(method->x(), QFontMetrics(frame->font()).horizontalAdvance(frame->title())) << k;
    EXPECT_LE(method->geometry().right(), exact->x()) << k;
    EXPECT_LE(exact->geometry().right(), frame->width()) << k;
  }
  EXPECT_EQ(display->lblExactPosition[0]->text(), QString::fromUtf8("Sun 22°23'18\" Cancer"));
  // Traditional numbering counts the degree under way: 22°23'18" lies in the 23rd degree. The
  // classic reading further down drops the part degree instead.
  EXPECT_EQ(display->lblKarmicSabianName[0]->text(), QString::fromUtf8("23º Cancer"));
  // The saved documents say the same.
  const std::string text = Render_Text(display->Document());
  // The newline belongs to the searched text, so the line must end here; extra words after the
  // numbering would fail.
  EXPECT_NE(
      text.find("Sky: " + Expected_Precise_Method(false) + ", traditional degree numbering\n"),
      std::string::npos);
  EXPECT_NE(text.find("Sun 22°23'18\" Cancer\n"), std::string::npos);

  // The classic reading shows its exact positions too.
  Back();
  // Turning the choices off affects the next reading, so the form is brought back and a new
  // reading is made before the labels are checked.
  form.mnuPreciseSky->setChecked(false);
  form.mnuTraditionalNumbering->setChecked(false);
  form.cmdRashi->click();
  ASSERT_TRUE(form.Display());
  EXPECT_EQ(form.Display()->lblExactPosition[0]->text(),
            QString::fromUtf8("Sun 22°31'13\" Cancer"));
  EXPECT_EQ(form.Display()->lblReadingMethod[0]->text(), "Classic sky, classic numbering");
  // Classic numbering drops the 31 minutes: three whole signs before Cancer make 90, plus 22 gives
  // 112.
  EXPECT_EQ(form.Display()->lblKarmicSabianNumber[0]->text(), "112");
}

TEST_F(FrmMainTest, BackKeepsTheEntriesAndASecondReadingIsIdentical) {
  Enter_Example();
  form.chkDST->setChecked(true);
  form.optLong[1]->setChecked(true);
  // Seconds start at 0, so position 42 is also the value 42. Like the two choices above, it
  // differs from the default, so a form that reset itself on the way back would be noticed.
  form.cboSS->setCurrentIndex(42);
  form.cmdRashi->click();
  // Writes every label and text box of the display as "name=text". The lines are sorted so that
  // two displays compare equal whatever order their controls are listed in.
  const auto snapshot = [](FrmDisplay* d) {
    QStringList texts;
    for (QLabel* label : d->findChildren<QLabel*>())
      texts << label->objectName() + "=" + label->text();
    for (QPlainTextEdit* box : d->findChildren<QPlainTextEdit*>()) {
      texts << box->objectName() + "=" + box->toPlainText();
    }
    texts.sort();
    return texts;
  };
  const QStringList first = snapshot(form.Display());
  // A QPointer becomes null when its object is deleted, so it can be tested after Back(), where a
  // plain pointer would dangle.
  QPointer<FrmDisplay> firstDisplay = form.Display();
  const Entries entries = form.Gathered_Entries();
  Back();
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(firstDisplay) << "Back unloads the display";
  EXPECT_EQ(exits, 0);
  const Entries after = form.Gathered_Entries();
  EXPECT_EQ(after.name, entries.name);
  EXPECT_EQ(after.lonDegrees, entries.lonDegrees);
  EXPECT_EQ(after.zonePosition, 34);
  EXPECT_EQ(after.second, 42);
  EXPECT_TRUE(form.chkDST->isChecked());
  EXPECT_TRUE(form.optLong[1]->isChecked());

  form.mnuNext->trigger();  // the menu entry runs the same reading
  ASSERT_TRUE(form.Display());
  EXPECT_EQ(snapshot(form.Display()), first);
}

TEST_F(FrmMainTest, DisplayTabsBringTheirFrameToTheFront) {
  Enter_Example();
  form.cmdRashi->click();
  FrmDisplay* display = form.Display();
  ASSERT_TRUE(display);
  QWidget* client = display->centralWidget();
  // Which body's frame is on top where the frames lie.
  const auto on_top = [&]() -> int {
    const QPoint inside = display->fraSabian[0]->geometry().center();
    for (QWidget* w = client->childAt(inside); w; w = w->parentWidget()) {
      for (int k = 0; k < 7; ++k) {
        if (w == display->fraSabian[static_cast<std::size_t>(k)]) return k;
      }
    }
    return -1;
  };
  EXPECT_EQ(on_top(), 0);
  // Tab 5 belongs to index 4, which is what on_top() and Front_Frame() return.
  display->TabScripts->Tab(5)->click();  // "Sabian Symbol For Mars"
  EXPECT_EQ(display->TabScripts->Tab(5)->text(), "Sabian Symbol For Mars");
  EXPECT_EQ(on_top(), 4);
  EXPECT_EQ(display->Front_Frame(), 4);
  for (int k = 0; k < 7; ++k)  // the frames behind are hidden, not only covered
    EXPECT_EQ(display->fraSabian[static_cast<std::size_t>(k)]->isVisible(), k == 4) << k;
  // Clicking the selected tab must neither deselect it nor hide its frame.
  display->TabScripts->Tab(5)->click();  // the selected tab again
  EXPECT_EQ(on_top(), 4);
  display->TabScripts_Click(8);  // outside 1 to 7: nothing
  display->TabScripts_Click(0);
  EXPECT_EQ(on_top(), 4);
  display->TabScripts->Tab(1)->click();
  EXPECT_EQ(on_top(), 0);
  EXPECT_EQ(display->TabScripts->Selected(), 1);
  EXPECT_EQ(display->fraSabian[6]->title(), "Sabian Symbol For Saturn");
  EXPECT_EQ(display->Frame3[6]->title(), "Karmic Condition");
  EXPECT_EQ(display->Frame1[6]->title(), "Focus");
  EXPECT_EQ(display->Frame4[6]->title(), "Quest");
}

TEST_F(FrmMainTest, LeavingTheDisplay) {
  Enter_Example();
  const std::pair<const char*, void (*)(FrmDisplay*)> ways[] = {
      {"Exit button", [](FrmDisplay* d) { d->cmdExit->click(); }},
      {"File, Exit", [](FrmDisplay* d) { d->mnuExit->trigger(); }},
      {"Esc", [](FrmDisplay* d) { QTest::keyClick(d, Qt::Key_Escape); }},
      {"Enter", [](FrmDisplay* d) { QTest::keyClick(d, Qt::Key_Return); }},
      {"close box", [](FrmDisplay* d) { d->close(); }},
  };
  int expected = 0;
  // The entries stay on the form between passes, so they are filled in only once. The form remains
  // hidden after an exit, but click() is a direct call and works on a hidden button as well.
  for (const auto& [label, leave] : ways) {
    form.cmdRashi->click();
    QPointer<FrmDisplay> display = form.Display();
    ASSERT_TRUE(display) << label;
    leave(display);
    // Qt carries out a deferred delete from its event loop, and none is running at this point. The
    // event is sent by hand; without it the display would still exist and the check of the pointer
    // below would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The count goes up once per way of leaving. A way that reported the exit twice, say once for
    // the button and again for the closing window, would fail here.
    EXPECT_EQ(exits, ++expected) << label;
    EXPECT_FALSE(display) << label << ": the display unloads";
    EXPECT_FALSE(form.isVisible()) << label << ": the main form stays hidden";
  }
  form.cmdRashi->click();
  form.Display()->mnuFileBack->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Back is not an exit: the count stays where the five ways left it, and the main form is shown
  // again.
  EXPECT_EQ(exits, expected);
  EXPECT_FALSE(form.Display());
  EXPECT_TRUE(form.isVisible());
}

TEST_F(FrmMainTest, CoordinatesLookup) {
  struct Case {
    // Each case fills one more box than the last, so the message shows which empty box is asked
    // for first: city, then state, then country.
    const char *city, *state, *country, *message, *focus;
  } const cases[] = {
      {"", "", "", "Please Enter City", "txtMCity"},
      {"Pune", "", "", "Please Enter State", "txtMState"},
      {"Pune", "Maharashtra", "", "Please Enter Country", "txtMCountry"},
  };
  for (const auto& c : cases) {
    form.txtMCity->setText(c.city);
    form.txtMState->setText(c.state);
    form.txtMCountry->setText(c.country);
    platform.messages.shown.clear();
    form.cmdBrowser->click();
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(Last_Message(), c.message);
    EXPECT_EQ(platform.messages.shown.back().icon, MessageIcon::Information);
    EXPECT_EQ(form.focusWidget()->objectName(), c.focus);
  }
  // None of the refused clicks may have started a look-up.
  EXPECT_TRUE(platform.lookups.empty());
  form.txtMCountry->setText("India");
  form.cmdBrowser->click();
  form.cmdBrowser->click();
  // The index reads below need both entries, so a wrong count must end the test first.
  ASSERT_EQ(platform.lookups.size(), 2u);
  EXPECT_EQ(platform.lookupsMade, 2) << "a fresh look-up per click";
  // The three boxes are joined by single spaces, followed by the fixed words.
  EXPECT_EQ(platform.lookups[0].searchText, "Pune Maharashtra India Latitude Longitude");
  EXPECT_EQ(platform.lookups[0].pageAddress,
            "https://www.example.com/halvarin/ssd.php?page=home-page");
  // Blanks count as filled; nothing is trimmed. The coordinates stay as they were.
  form.txtMState->setText(" ");
  form.cmdBrowser->click();
  // The state is itself one space, with a joining space on either side, which makes three between
  // Pune and India.
  EXPECT_EQ(platform.lookups.back().searchText, "Pune   India Latitude Longitude");
  EXPECT_TRUE(form.txtLatD->text().isEmpty());
  // A look-up that cannot be made ends the click quietly.
  platform.lookupAvailable = false;
  platform.messages.shown.clear();
  form.cmdBrowser->click();
  EXPECT_TRUE(platform.messages.shown.empty());
  // Two look-ups with Maharashtra and one with the blank state make three; the click that could
  // not look anything up added none.
  EXPECT_EQ(platform.lookups.size(), 3u);
}

}  // namespace
}  // namespace halvarin

namespace halvarin {
namespace {

// Each choice of the time-window list gives, under each body's symbols, the
// line the command line's text rule makes from its JSON degreesInWindow, and
// nothing where the degree cannot change.
TEST_F(FrmMainTest, TheTimeWindowListAndTheDisplaysWindowLines) {
  ASSERT_EQ(form.cboTimeWindow->objectName(), "cboTimeWindow");
  ASSERT_EQ(form.cboTimeWindow->count(), 5);
  const char* const items[] = {"Exact", "Within 15 Minutes", "Within 1 Hour", "Within 2 Hours",
                               "Unknown"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(form.cboTimeWindow->itemText(i), items[i]);
  EXPECT_EQ(form.cboTimeWindow->currentIndex(), 0);
  EXPECT_FALSE(form.cboTimeWindow->isEditable());
  // It fits its room: whole items, clear of the daylight-saving box and the
  // zone list, inside the zone frame.
  const QRect list = form.cboTimeWindow->geometry();
  EXPECT_GE(list.width(), form.cboTimeWindow->sizeHint().width());
  EXPECT_FALSE(list.intersects(form.chkDST->geometry()));
  EXPECT_FALSE(list.intersects(form.cmbTimeZone->geometry()));
  EXPECT_TRUE(form.cboTimeWindow->parentWidget()->rect().contains(list));

  Enter_Example();
  const SabianTable table = LoadSabianTable();
  struct Case {
    int item;
    // Extra arguments that give the command line the same window as the list item. They are empty
    // for the exact time, where the window below is nullopt too.
    std::vector<std::string> windowArgs;
    std::optional<TimeWindow> window;
  };
  const Case cases[] = {
      {0, {}, std::nullopt},
      {1, {"--time-window", "15"}, TimeWindow{false, 15}},
      {2, {"--time-window", "60"}, TimeWindow{false, 60}},
      {3, {"--time-window", "120"}, TimeWindow{false, 120}},
      {4, {"--time", "unknown"}, TimeWindow{true, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(items[c.item]);
    // The entries survive Back(), so between passes only the window changes.
    form.cboTimeWindow->setCurrentIndex(c.item);
    EXPECT_EQ(form.Time_Window(), c.window);
    form.cmdRashi->click();
    FrmDisplay* display = form.Display();
    ASSERT_TRUE(display);
    std::vector<std::string> args = {"reading",    "--name", "RAVI",   "--date",
                                     "1990-07-15", "--zone", "34",     "--lon",
                                     "77:13E",     "--lat",  "28:36N", "--json"};
    // For the unknown time the case brings its own "--time unknown", so the clock time must be
    // left out or the option would be given twice.
    if (c.item != 4) args.insert(args.end(), {"--time", "08:30"});
    args.insert(args.end(), c.windowArgs.begin(), c.windowArgs.end());
    const QJsonArray bodies = QJsonDocument::fromJson(QByteArray::fromStdString(Run_Json(args)))
                                  .object()["bodies"]
                                  .toArray();
    ASSERT_EQ(bodies.size(), 7);
    // The same birth as entered on the form. It is needed here only because Window_Line takes the
    // birth to word its sentence.
    BirthData birth;
    birth.BirthYear = 1990;
    birth.BirthMonth = 7;
    birth.BirthDay = 15;
    birth.BirthHour = 8;
    birth.BirthMinute = 30;
    int shown = 0;
    for (int k = 0; k < 7; ++k) {
      QLabel* label = display->lblWindowLine[static_cast<std::size_t>(k)];
      ASSERT_TRUE(label);
      EXPECT_EQ(label->objectName(), QStringLiteral("lblWindowLine_%1").arg(k));
      const QJsonObject body = bodies[k].toObject();
      // The reading itself is the command line's, for 12:00 when the time
      // is unknown.
      EXPECT_EQ(display->lblKarmicSabianNumber[static_cast<std::size_t>(k)]->text(),
                QString::number(body["degree"].toInt()))
          << k;
      // With an exact time the JSON has no degreesInWindow at all, and the label must be hidden.
      // The remaining checks read c.window, so they are skipped for this case.
      if (!c.window) {
        EXPECT_FALSE(body.contains("degreesInWindow"));
        EXPECT_TRUE(label->isHidden()) << k;
        continue;
      }
      std::vector<SymbolNumber> degrees;
      for (const QJsonValue d : body["degreesInWindow"].toArray()) degrees.push_back(d.toInt());
      ASSERT_FALSE(degrees.empty()) << k;
      const std::string expected = Window_Line(k, birth, *c.window, degrees, table);
      // The tooltip carries the whole sentence, while the label shows a shorter text with only the
      // degrees. Window_Line returns an empty string when the degree cannot change, and then the
      // tooltip is empty and the label hidden.
      EXPECT_EQ(label->toolTip().toStdString(), expected) << k;
      if (!expected.empty()) {
        EXPECT_EQ(label->text().toStdString(), "In the window: " + Degree_List_Text(degrees, table))
            << k;
      }
      EXPECT_EQ(label->isHidden(), expected.empty()) << k;
      if (!expected.empty()) ++shown;
    }
    // The Moon, a few minutes short of 18 deg Aries, always has a line.
    if (c.window && c.item > 1) {
      EXPECT_FALSE(display->lblWindowLine[1]->isHidden());
    }
    // In a whole day the Sun moves by nearly a degree, so at least one body besides the Moon
    // should have a line.
    if (c.item == 4) {
      EXPECT_GE(shown, 2);
    }
    // The line stays clear of the Quest symbol above it and of the "Number"
    // heading below it, a few pixels from each.
    QLabel* line = display->lblWindowLine[1];
    EXPECT_GE(line->y(), display->lblQuestSabianMeaning[1]->geometry().bottom() + 2);
    const QLabel* heading = nullptr;
    // The heading is found by its text within the Moon's Quest frame, and the ASSERT after the
    // loop guards the pointer.
    for (const QLabel* l : display->Frame4[1]->findChildren<QLabel*>()) {
      if (l->text() == QStringLiteral("Number")) heading = l;
    }
    ASSERT_TRUE(heading);
    EXPECT_LE(line->geometry().bottom() + 4, heading->y());
    // The longest degrees a reading can give fit the room whole, at the
    // symbol's size; the far north's Ascendant at least at 7.5 points.
    struct Longest {
      const char* line;
      const char* degrees;
      // The smallest font size allowed for this text. The label may shrink its font to fit the
      // room, but not below this.
      double points;
    };
    // The first text counts both ends: 17º to 30º Sagittarius is 14 degrees, and 1º and 2º
    // Capricorn make 16.
    const Longest longest[] = {
        {"Born at an unknown time on 30 September 2050, the Moon could be at any of the 16 "
         "degrees from 17º Sagittarius to 2º Capricorn",
         "any of the 16 degrees from 17º Sagittarius to 2º Capricorn", 8.25},
        {"Born at an unknown time on 1 June 1990, the Ascendant could be at every degree but 2º "
         "Gemini to 29º Cancer and 2º Sagittarius to 29º Capricorn",
         "every degree but 2º Gemini to 29º Cancer and 2º Sagittarius to 29º Capricorn", 7.5},
    };
    for (const Longest& l : longest) {
      // The texts are written straight to the Moon's label, since the birth on the form would not
      // produce them. This comes after the checks of the real line because it overwrites it.
      display->Write_Window_Line(1, QString::fromUtf8(l.line), QString::fromUtf8(l.degrees));
      EXPECT_EQ(line->text(), QStringLiteral("In the window: ") + QString::fromUtf8(l.degrees));
      EXPECT_EQ(line->toolTip(), QString::fromUtf8(l.line));
      EXPECT_GE(line->font().pointSizeF(), l.points);
      // Wrapped at the label's width, the text must not need more height than the label has, or
      // its last row would be cut.
      EXPECT_LE(line->heightForWidth(line->width()), line->height());
    }
    Back();
  }
}

}  // namespace
}  // namespace halvarin

namespace halvarin {
namespace {

// The year list holds the chosen sky's years: it grows to the precise sky's
// 1800 to 2399 and shrinks back to 1901 to 2050, where a year it no longer
// holds stays chosen and the reading refuses it by name.
TEST_F(FrmMainTest, TheYearListGrowsWithThePreciseSkyAndShrinksBack) {
  Enter_Example();
  ASSERT_EQ(form.cboYear->count(), 150);
  form.mnuPreciseSky->setChecked(true);
  // 1800 to 2399 inclusive is 600 years.
  EXPECT_EQ(form.cboYear->count(), 600);
  EXPECT_EQ(form.cboYear->itemText(0), "1800");
  EXPECT_EQ(form.cboYear->itemText(599), "2399");
  // The chosen year has to be kept by its text, not by its position: 1990 is at index 89 in the
  // classic list and at index 190 in the precise one.
  EXPECT_EQ(form.cboYear->currentText(), "1990");
  for (const char* year : {"1850", "2300"}) {
    form.cboYear->setCurrentText(QLatin1String(year));
    // setCurrentText on a list that cannot be edited does nothing when no item matches, so the
    // choice is confirmed before the reading depends on it.
    ASSERT_EQ(form.cboYear->currentText(), QLatin1String(year));
    form.cmdRashi->click();
    ASSERT_TRUE(form.Display()) << year << ": " << Last_Message().toStdString();
    std::ostringstream out, err;
    // The same year goes to the command line with --sky precise; both years lie outside the
    // classic range.
    ASSERT_EQ(Run_Command({"reading", "--name", "RAVI", "--date", std::string(year) + "-07-15",
                           "--time", "08:30", "--zone", "34", "--lon", "77:13E", "--lat", "28:36N",
                           "--sky", "precise", "--json"},
                          out, err),
              0)
        << err.str();
    const QJsonArray bodies =
        QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object()["bodies"].toArray();
    ASSERT_EQ(bodies.size(), 7);
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(form.Display()->lblKarmicSabianNumber[static_cast<std::size_t>(k)]->text(),
                QString::number(bodies[k].toObject()["degree"].toInt()))
          << year << " " << k;
    }
    Back();
  }
  // Back to the classic sky: 2300 stays, alone after 2050, and is refused.
  form.mnuPreciseSky->setChecked(false);
  // The 150 classic years plus the kept 2300, which takes index 150.
  EXPECT_EQ(form.cboYear->count(), 151);
  EXPECT_EQ(form.cboYear->itemText(0), "1901");
  EXPECT_EQ(form.cboYear->itemText(149), "2050");
  EXPECT_EQ(form.cboYear->currentText(), "2300");
  platform.messages.shown.clear();
  form.cmdRashi->click();
  EXPECT_FALSE(form.Display());
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_EQ(Last_Message().toStdString(),
            "the year must be from 1901 to 2050; got 2300 (the precise sky reads 1800 to 2399)");
  // A year of the list reads again; the precise sky's list is whole again.
  form.cboYear->setCurrentText(QStringLiteral("1990"));
  // Going back to an accepted year is enough to read again; the refusal leaves nothing behind that
  // blocks the form.
  form.cmdRashi->click();
  ASSERT_TRUE(form.Display());
  Back();
  form.mnuPreciseSky->setChecked(true);
  // Exactly 600 means the kept 2300 did not end up in the list a second time.
  EXPECT_EQ(form.cboYear->count(), 600);
  form.mnuPreciseSky->setChecked(false);
  // 1990 lies within the classic years, so no extra item is kept this time and the list is back to
  // its size at the start.
  EXPECT_EQ(form.cboYear->count(), 150);
}

}  // namespace
}  // namespace halvarin
