// The main form never reads with a clock that is not the birth place's: a
// time the clocks skipped is refused, a repeated time is asked about once,
// when the reading is asked for, and an offset the zone list lacks is refused
// with the classic sky. The zone line names the place's own entry and is
// read whole; what the place gives shows from its start.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "atlas/qt_atlas.h"
#include "birth/zone_table.h"
#include "cli/cli.h"
#include "forms/frm_display.h"
#include "forms/frm_main.h"
#include "reading/reading_document.h"
#include "support/fake_platform.h"
#include "support/form_entries.h"

namespace halvarin {
namespace {

using test_support::FakePlatform;

class PlaceClockTest : public test_support::MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    form.txtName->setText(QStringLiteral("RAVI"));
  }

  void Set_Birth(int month, int day, int year, int hour, int minute) {
    test_support::Set_Birth(form, month, day, year, hour, minute);
  }

  static std::uint32_t Index_Of(const char* query) { return test_support::Place_Index(query); }
};

TEST_F(PlaceClockTest, AnotherPlacesZoneEntryIsNeverTakenForAnOffsetTheListLacks) {
  Set_Birth(7, 15, 1990, 12, 0);
  form.Choose_Place(Index_Of("Sao Paulo"));
  ASSERT_EQ(Zone_Entry_Offset_Minutes(form.cmbTimeZone->currentIndex()), -180);
  // Kathmandu's +5:45 has no entry; the precise sky is declined.
  platform.messages.answer = false;
  form.Choose_Place(Index_Of("Kathmandu"));
  ASSERT_FALSE(form.mnuPreciseSky->isChecked());
  const std::size_t before = platform.messages.shown.size();
  form.cmdRashi->click();
  EXPECT_FALSE(form.Display()) << "read with Sao Paulo's entry";
  ASSERT_EQ(platform.messages.shown.size(), before + 1);
  const QString refusal = Last_Message();
  EXPECT_TRUE(refusal.contains("+5:45")) << refusal.toStdString();
  EXPECT_TRUE(refusal.contains("by hand")) << refusal.toStdString();
  EXPECT_TRUE(refusal.contains("Precise Sky Positions")) << refusal.toStdString();
  EXPECT_EQ(platform.messages.shown.back().icon, MessageIcon::Critical);
  EXPECT_EQ(form.focusWidget(), form.cmbTimeZone);
  // The command line refuses the same birth.
  std::ostringstream out, err;
  EXPECT_NE(Run_Command({"reading", "--name", "RAVI", "--date", "1990-07-15", "--time", "12:00",
                         "--place", "Kathmandu"},
                        out, err),
            0);
  EXPECT_NE(err.str().find("+5:45"), std::string::npos) << err.str();

  // The precise sky, chosen afterwards, takes the offset itself.
  form.mnuPreciseSky->setChecked(true);
  form.cmdRashi->click();
  ASSERT_TRUE(form.Display());
  Back();
  form.mnuPreciseSky->setChecked(false);
  form.cmdRashi->click();
  EXPECT_FALSE(form.Display());
  // An entry picked by hand wins, as always.
  form.cmbTimeZone->setFocus();
  form.cmbTimeZone->setCurrentIndex(33);
  QTest::keyClick(form.cmbTimeZone, Qt::Key_Down);
  ASSERT_EQ(form.cmbTimeZone->currentIndex(), 34);
  form.cmdRashi->click();
  ASSERT_TRUE(form.Display());
  EXPECT_NE(Render_Text(form.Display()->Document()).find("Zone: Indian Time, IST, +5.3"),
            std::string::npos);
}

TEST_F(PlaceClockTest, ATimeTheClocksSkippedIsRefusedWithTheFocusOnTheHour) {
  form.Choose_Place(Index_Of("New York"));
  Set_Birth(4, 1, 1990, 2, 30);
  form.txtName->setFocus();
  form.cmdRashi->click();
  EXPECT_FALSE(form.Display());
  ASSERT_FALSE(platform.messages.shown.empty());
  EXPECT_TRUE(Last_Message().contains("from 02:00 to 03:00")) << Last_Message().toStdString();
  EXPECT_TRUE(Last_Message().contains("02:30 never happened")) << Last_Message().toStdString();
  EXPECT_EQ(form.focusWidget(), form.cboHH);
  // The next minute after the jump is read.
  Set_Birth(4, 1, 1990, 3, 30);
  form.cmdRashi->click();
  EXPECT_TRUE(form.Display());
}

TEST_F(PlaceClockTest, ARepeatedTimeIsAskedOnceWhenTheReadingIsAskedFor) {
  form.Choose_Place(Index_Of("New York"));
  Set_Birth(10, 28, 1990, 0, 30);
  // Stepping through the hours asks nothing and swallows no key.
  form.cboHH->setFocus();
  for (int i = 0; i < 3; ++i) QTest::keyClick(form.cboHH, Qt::Key_Down);
  EXPECT_EQ(form.cboHH->currentText(), "3");
  EXPECT_TRUE(platform.messages.asked.empty());
  form.cboHH->setCurrentText(QStringLiteral("1"));
  EXPECT_TRUE(platform.messages.asked.empty());
  EXPECT_TRUE(form.lblZoneFound->text().contains("came twice"))
      << form.lblZoneFound->text().toStdString();

  // Esc cancels the reading rather than choosing.
  platform.messages.cancel = true;
  form.cmdRashi->click();
  ASSERT_EQ(platform.messages.asked.size(), 1u);
  EXPECT_TRUE(platform.messages.asked.back().text.contains("came twice"));
  EXPECT_FALSE(form.Display());

  // Yes: the first time round, summer time.
  platform.messages.cancel = false;
  platform.messages.answer = true;
  form.cmdRashi->click();
  ASSERT_EQ(platform.messages.asked.size(), 2u);
  ASSERT_TRUE(form.Display());
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 24);  // Eastern Daylight Time, -4:00
  Back();
  // Asked once for that time: a second reading takes the answer.
  form.cmdRashi->click();
  EXPECT_EQ(platform.messages.asked.size(), 2u);
  ASSERT_TRUE(form.Display());
  Back();
  // No: the second time round, standard time.
  Set_Birth(10, 28, 1990, 1, 45);
  platform.messages.answer = false;
  form.cmdRashi->click();
  ASSERT_EQ(platform.messages.asked.size(), 3u);
  ASSERT_TRUE(form.Display());
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 27);  // Eastern Standard Time, -5:00
}

TEST_F(PlaceClockTest, TheEntryNamedIsThePlacesOwn) {
  const struct {
    const char* place;
    int month, day, year;
    int zone;
    const char* said;  // on the zone line
  } cases[] = {
      {"Sao Paulo", 7, 15, 1990, 14, nullptr},
      {"Beijing", 7, 15, 1995, 23, nullptr},  // China kept summer time until 1991
      {"Khartoum", 7, 15, 1990, 26, nullptr},
      {"Dublin, Ireland", 7, 15, 1990, 16, nullptr},
      {"London, United Kingdom", 7, 15, 1943, 15, "British Double Summer Time, +2:00"},
      {"New York", 7, 15, 1943, 28, nullptr},  // Eastern War Time, in the war
      {"Moscow", 7, 15, 1990, 63, nullptr},
  };
  for (const auto& c : cases) {
    Set_Birth(c.month, c.day, c.year, 12, 0);
    form.Choose_Place(Index_Of(c.place));
    EXPECT_EQ(form.cmbTimeZone->currentIndex(), c.zone)
        << c.place << ": " << form.cmbTimeZone->currentText().toStdString();
    if (c.said) {
      EXPECT_TRUE(form.lblZoneFound->text().contains(QString::fromUtf8(c.said)))
          << form.lblZoneFound->text().toStdString();
    }
  }
}

TEST_F(PlaceClockTest, AStandardEntryWithTheBoxSaysTheClassicPlanetsRunAnHourOff) {
  Set_Birth(7, 15, 1990, 12, 0);
  form.Choose_Place(Index_Of("St. John's, Canada"));
  ASSERT_EQ(form.cmbTimeZone->currentIndex(), 50);
  ASSERT_TRUE(form.chkDST->isChecked());
  EXPECT_TRUE(form.lblZoneFound->text().contains("Precise sky only"));
  EXPECT_TRUE(form.lblZoneFound->text().contains("one hour off"));
  // The command line says it on standard error and reads all the same.
  std::ostringstream out, err;
  EXPECT_EQ(Run_Command({"reading", "--name", "RAVI", "--date", "1990-07-15", "--time", "12:00",
                         "--place", "St. John's, Canada"},
                        out, err),
            0);
  EXPECT_FALSE(out.str().empty());
  EXPECT_NE(err.str().find("halvarin reading: warning: "), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("one hour off"), std::string::npos) << err.str();
  EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << "one line: " << err.str();
  // With the precise sky, nothing to warn of.
  std::ostringstream preciseOut, preciseErr;
  EXPECT_EQ(Run_Command({"reading", "--name", "RAVI", "--date", "1990-07-15", "--time", "12:00",
                         "--place", "St. John's, Canada", "--sky", "precise"},
                        preciseOut, preciseErr),
            0);
  EXPECT_EQ(preciseErr.str(), "");
}

TEST_F(PlaceClockTest, ALongStateOrCountryShowsItsStart) {
  Set_Birth(7, 15, 1990, 12, 0);
  form.Choose_Place(Index_Of("St. John's, Canada"));
  ASSERT_EQ(form.txtMState->text(), "Newfoundland and Labrador");
  for (QLineEdit* box : {form.txtMCity, form.txtMState, form.txtMCountry}) {
    EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
  }
  // The box shows its start: the first letters lie inside it.
  const QRect shown = form.txtMState->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  EXPECT_LT(shown.left(), form.txtMState->width() / 4);
  // Tabbing through selects each box's whole text, which scrolls to its end;
  // a box the focus has left shows its start again.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.txtMCity->setFocus(Qt::TabFocusReason);
  for (QLineEdit* box : {form.txtMCity, form.txtMState, form.txtMCountry}) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }))
        << box->objectName().toStdString();
    QTest::keyClick(box, Qt::Key_Tab);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.cmdBrowser->hasFocus(); }));
  for (QLineEdit* box : {form.txtMCity, form.txtMState, form.txtMCountry}) {
    EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
    EXPECT_LT(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), box->width() / 4)
        << box->objectName().toStdString();
  }
}

TEST_F(PlaceClockTest, DocumentsNameTheBirthPlaceAndTheCoordinates) {
  Set_Birth(7, 15, 1990, 8, 30);
  form.Choose_Place(Index_Of("Pune, India"));
  form.cmdRashi->click();
  ASSERT_TRUE(form.Display());
  const std::string text = Render_Text(form.Display()->Document());
  EXPECT_NE(text.find("Birth Place: Pune, Maharashtra, India\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Longitude: 73\u00B051' East\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Latitude: 18\u00B031' North\n"), std::string::npos) << text;
  Back();
  // A place typed by hand, as entered.
  form.txtMCity->setText(QStringLiteral("Springfield"));
  form.txtMState->clear();
  form.txtMCountry->setText(QStringLiteral("Freedonia"));
  form.cmdRashi->click();
  ASSERT_TRUE(form.Display());
  EXPECT_NE(Render_Text(form.Display()->Document()).find("Birth Place: Springfield, Freedonia\n"),
            std::string::npos);
}

// The form, the reading command and a batch row say the same of the same
// birth: one road decides for all three.
TEST_F(PlaceClockTest, TheFormTheCommandAndABatchRowSayTheSame) {
  const struct {
    const char* place;
    int month, day, year, hour, minute;
    bool precise;
    std::optional<bool> summer;        // the answer to the repeated time, on the form
    std::vector<std::string> options;  // the same for the command and the batch row
    const char* csvDst;
  } rows[] = {
      {"Pune, India", 7, 15, 1990, 8, 30, false, std::nullopt, {}, ""},
      {"New York", 11, 7, 2010, 1, 30, false, true, {"--dst"}, "1"},
      {"New York", 11, 7, 2010, 1, 30, false, false, {"--no-dst"}, "0"},
      {"Kathmandu", 7, 15, 1990, 10, 0, true, std::nullopt, {}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.place);
    form.mnuPreciseSky->setChecked(row.precise);
    Set_Birth(row.month, row.day, row.year, row.hour, row.minute);
    form.Choose_Place(Index_Of(row.place));
    if (row.summer) platform.messages.answer = *row.summer;
    form.cmdRashi->click();
    ASSERT_TRUE(form.Display());
    const std::string onForm = Render_Text(form.Display()->Document());
    Back();

    char date[16], time[8];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", row.year, row.month, row.day);
    std::snprintf(time, sizeof time, "%02d:%02d", row.hour, row.minute);
    std::vector<std::string> args = {"reading",
                                     "--name",
                                     "RAVI",
                                     "--date",
                                     date,
                                     "--time",
                                     time,
                                     "--place",
                                     row.place,
                                     "--sky",
                                     row.precise ? "precise" : "classic"};
    args.insert(args.end(), row.options.begin(), row.options.end());
    std::ostringstream out, err;
    ASSERT_EQ(Run_Command(args, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), onForm);

    // The batch row gives the degree numbers the document shows.
    std::ostringstream json, jsonErr;
    args.emplace_back("--json");
    ASSERT_EQ(Run_Command(args, json, jsonErr), 0) << jsonErr.str();
    const std::string csv = std::string("name,date,time,place,dst\nRAVI,") + date + "," + time +
                            ",\"" + row.place + "\"," + row.csvDst + "\n";
    const std::string path = ::testing::TempDir() + "row.csv";
    {
      std::ofstream file(path);
      file << csv;
    }
    std::ostringstream batch, batchErr;
    ASSERT_EQ(Run_Command({"batch", path, "--json", "--sky", row.precise ? "precise" : "classic"},
                          batch, batchErr),
              0)
        << batchErr.str();
    for (const char* member :
         {"\"zone\": ", "\"dst\": ", "\"utcOffsetMinutes\": ", "\"summerTime\": "}) {
      const auto value = [&](const std::string& text) {
        const std::size_t at = text.find(member);
        return at == std::string::npos ? std::string("missing")
                                       : text.substr(at, text.find_first_of(",\n", at) - at);
      };
      EXPECT_EQ(value(batch.str()), value(json.str())) << member;
    }
  }
}

// Entering the date never opens a question under the keys being typed: the
// reading button asks, once, what the zone line said it would.
TEST_F(PlaceClockTest, NoQuestionOpensWhileTheBirthIsTyped) {
  Set_Birth(6, 15, 1990, 12, 0);
  form.Choose_Place(Index_Of("St. John's, Canada"));
  form.cboMonth->setFocus();
  QTest::keyClicks(form.cboMonth, QStringLiteral("jul"));
  EXPECT_EQ(form.cboMonth->currentIndex(), 6) << "the l of jul was lost";
  form.cboDate->setFocus();
  for (int i = 0; i < 3; ++i) QTest::keyClick(form.cboDate, Qt::Key_Down);
  form.txtMCity->setFocus();
  QTest::keyClick(form.txtMCity, Qt::Key_Return);
  EXPECT_TRUE(platform.messages.asked.empty());
  EXPECT_FALSE(form.mnuPreciseSky->isChecked());
  EXPECT_TRUE(form.lblZoneFound->text().contains("one hour off"))
      << form.lblZoneFound->text().toStdString();
  // The button asks; declined, the reading goes on with the entry and the box.
  platform.messages.answer = false;
  form.cmdRashi->click();
  ASSERT_EQ(platform.messages.asked.size(), 1u);
  EXPECT_TRUE(platform.messages.asked.back().text.contains("Use the precise sky"));
  ASSERT_TRUE(form.Display());
  Back();
  // Asked once for that zone and offset.
  form.cmdRashi->click();
  EXPECT_EQ(platform.messages.asked.size(), 1u);
  EXPECT_TRUE(form.Display());
}

}  // namespace
}  // namespace halvarin

namespace halvarin {
namespace {

// Moscow's clocks went back from +4:00 to +3:00 on 26 October 2014, neither
// of them summer time: the question and its answers name the two clocks.
TEST_F(PlaceClockTest, ARepeatedTimeWithoutSummerTimeIsAskedByItsClocks) {
  form.mnuPreciseSky->setChecked(true);
  form.Choose_Place(Index_Of("Moscow"));
  Set_Birth(10, 26, 2014, 1, 30);
  platform.messages.answer = false;
  form.cmdRashi->click();
  ASSERT_EQ(platform.messages.asked.size(), 1u);
  const std::string asked = platform.messages.asked.back().text.toStdString();
  EXPECT_NE(asked.find("neither of them summer time"), std::string::npos) << asked;
  EXPECT_NE(asked.find("Was it the first time round, on +4:00 (MSK)? (Yes: the first time round, "
                       "+4:00 (MSK); No: the second time round, +3:00 (Moscow Standard Time);"),
            std::string::npos)
      << asked;
  EXPECT_EQ(asked.find("summer time?"), std::string::npos) << asked;
  ASSERT_TRUE(form.Display());
  EXPECT_NE(Render_Text(form.Display()->Document()).find("UTC Offset: +3:00"), std::string::npos);
}

}  // namespace
}  // namespace halvarin
