// The main form with the atlas: typing in City offers places, choosing one
// fills the place's entries and the zone for the birth date and time.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <optional>
#include <sstream>
#include <variant>

#include "atlas/qt_atlas.h"
#include "atlas/zone_choice.h"
#include "birth/zone_table.h"
#include "cli/cli.h"
#include "forms/frm_display.h"
#include "forms/frm_main.h"
#include "forms/place_completer.h"
#include "reading/positions.h"
#include "reading/reading_document.h"
#include "request/request.h"
#include "support/fake_platform.h"
#include "support/form_entries.h"

namespace halvarin {
namespace {

using test_support::FakePlatform;

class PlaceFormTest : public ::testing::Test {
 protected:
  FakePlatform platform;
  FrmMain form{platform.Get()};

  void SetUp() override { form.show(); }

  void Set_Birth(int month, int day, int year, int hour, int minute) {
    test_support::Set_Birth(form, month, day, year, hour, minute);
  }

  static std::uint32_t Index_Of(const char* query) { return test_support::Place_Index(query); }

  // The place's offset the reading button would take, as the request decides
  // it: nothing when the zone is the person's own or the reading would stop.
  std::optional<int> Place_Offset() {
    ReadingRequest request = form.Gathered_Request();
    request.hourOffAccepted = true;
    if (request.entries.name.empty()) request.entries.name = "RAVI";
    const RequestOutcome outcome = Request_Reading(request, form.zoneHistory);
    const auto* answer = std::get_if<RequestAnswer>(&outcome);
    if (!answer || !answer->place || !answer->place->zoneFromPlace) return std::nullopt;
    return answer->place->offsetSeconds;
  }
};

TEST_F(PlaceFormTest, ASlipOfTheKeysOffersTheNearNamesAsSuggestions) {
  Set_Birth(7, 15, 1990, 12, 0);
  form.txtMCity->setFocus();
  QTest::keyClicks(form.txtMCity, QStringLiteral("Philadelpia"));
  QAbstractItemView* popup = form.placeCompleter->popup();
  ASSERT_TRUE(popup->isVisible());
  ASSERT_GE(popup->model()->rowCount(), 1);
  EXPECT_EQ(popup->model()->index(0, 0).data().toString(),
            "Philadelphia, Pennsylvania, United States (did you mean this?)");
  popup->setCurrentIndex(popup->model()->index(0, 0));
  QTest::keyClick(popup, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.txtMCity->text(), "Philadelphia");
  EXPECT_EQ(form.txtMState->text(), "Pennsylvania");
}

TEST_F(PlaceFormTest, TypingOffersPlacesAndChoosingOneFillsTheEntries) {
  Set_Birth(7, 15, 1990, 8, 30);
  form.txtMCity->setFocus();
  QTest::keyClicks(form.txtMCity, QStringLiteral("Poona"));
  QAbstractItemView* popup = form.placeCompleter->popup();
  ASSERT_TRUE(popup->isVisible());
  ASSERT_GE(popup->model()->rowCount(), 1);
  // Met by its former name, which the offer says.
  EXPECT_EQ(popup->model()->index(0, 0).data().toString(), "Pune, Maharashtra, India (Poona)");
  // The person picks the first offer.
  popup->setCurrentIndex(popup->model()->index(0, 0));
  QTest::keyClick(popup, Qt::Key_Return);
  QCoreApplication::processEvents();

  EXPECT_EQ(form.txtMCity->text(), "Pune");
  EXPECT_EQ(form.txtMState->text(), "Maharashtra");
  EXPECT_EQ(form.txtMCountry->text(), "India");
  EXPECT_EQ(form.txtLatD->text(), "18");
  EXPECT_EQ(form.txtLatM->text(), "31");
  EXPECT_TRUE(form.optLat[0]->isChecked());
  EXPECT_EQ(form.txtLonD->text(), "73");
  EXPECT_EQ(form.txtLonM->text(), "51");
  EXPECT_TRUE(form.optLong[0]->isChecked());
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 34);
  EXPECT_FALSE(form.chkDST->isChecked());
  EXPECT_TRUE(form.lblZoneFound->text().startsWith("Asia/Kolkata: "));
  EXPECT_TRUE(form.lblZoneFound->text().endsWith(", +5:30 on 15 July 1990"))
      << form.lblZoneFound->text().toStdString();
  EXPECT_TRUE(platform.messages.shown.empty());
}

// An offer met by another of its names shows that name; one met by its own
// shows none.
TEST_F(PlaceFormTest, AnOfferMetByAnotherOfItsNamesSaysWhich) {
  form.txtMCity->setFocus();
  QTest::keyClicks(form.txtMCity, QStringLiteral("Bondi"));
  QAbstractItemView* popup = form.placeCompleter->popup();
  ASSERT_TRUE(popup->isVisible());
  QStringList offers;
  for (int row = 0; row < popup->model()->rowCount(); ++row) {
    offers << popup->model()->index(row, 0).data().toString();
  }
  EXPECT_TRUE(offers.contains(QStringLiteral("Bondy, Île-de-France, France (Bondi)")))
      << offers.join(QStringLiteral("; ")).toStdString();
  EXPECT_TRUE(offers.contains(QStringLiteral("Bondi, New South Wales, Australia")))
      << offers.join(QStringLiteral("; ")).toStdString();
  // What goes into the box is the label alone.
  EXPECT_EQ(popup->model()->index(0, 0).data(Qt::EditRole).toString().contains('('), false);
}

// A place picked that has namesakes close beside it in other clocks: the zone
// line names them; one without says nothing more.
TEST_F(PlaceFormTest, TheZoneLineNamesCloseNamesakesInOtherClocks) {
  Set_Birth(7, 15, 1990, 12, 0);
  form.Choose_Place(Index_Of("Springfield, Missouri"));
  EXPECT_TRUE(form.lblZoneFound->text().startsWith("America/Chicago: "))
      << form.lblZoneFound->text().toStdString();
  EXPECT_TRUE(form.lblZoneFound->text().contains("\nAlso Springfield, Massachusetts"))
      << form.lblZoneFound->text().toStdString();
  form.Choose_Place(Index_Of("Pune"));
  EXPECT_FALSE(form.lblZoneFound->text().contains("Also"))
      << form.lblZoneFound->text().toStdString();
}

TEST_F(PlaceFormTest, TheZoneFollowsTheBirthDateWhileThePlaceStands) {
  form.Choose_Place(Index_Of("New York"));
  const struct {
    int month, day, year, hour, minute;
    int zone;
    bool dst;
    const char* found;
  } cases[] = {
      {7, 15, 1990, 12, 0, 24, false, "-4:00 on 15 July 1990"},
      {1, 15, 1990, 12, 0, 27, false, "-5:00 on 15 January 1990"},
      {4, 1, 1990, 1, 59, 27, false, "-5:00 on 1 April 1990"},
  };
  for (const auto& c : cases) {
    Set_Birth(c.month, c.day, c.year, c.hour, c.minute);
    EXPECT_EQ(form.cmbTimeZone->currentIndex(), c.zone) << c.found;
    EXPECT_EQ(form.chkDST->isChecked(), c.dst) << c.found;
    EXPECT_TRUE(form.lblZoneFound->text().endsWith(c.found))
        << form.lblZoneFound->text().toStdString();
  }
  // 02:30 never happened that night: the line says so, the zone stays.
  Set_Birth(4, 1, 1990, 2, 30);
  EXPECT_TRUE(form.lblZoneFound->text().contains("from 02:00 to 03:00"));
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 27);

  // 01:30 came twice on 28 October: the line says so; the reading will ask
  // which time round it was, not the hour list while it is being stepped.
  platform.messages.answer = true;
  Set_Birth(10, 28, 1990, 1, 30);
  EXPECT_TRUE(platform.messages.asked.empty());
  EXPECT_TRUE(form.lblZoneFound->text().contains("came twice"));
}

TEST_F(PlaceFormTest, AnOffsetTheListLacksIsSaidAndOffersThePreciseSky) {
  Set_Birth(7, 15, 1990, 12, 0);
  form.cmbTimeZone->setCurrentIndex(29);
  form.Choose_Place(Index_Of("Kathmandu"));
  // Nothing is asked while the person is still entering the birth: the
  // reading button asks.
  EXPECT_TRUE(platform.messages.asked.empty());
  EXPECT_TRUE(form.lblZoneFound->text().contains("+5:45"));
  EXPECT_TRUE(form.lblZoneFound->toolTip().contains("the classic sky cannot give a right reading"));
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 29);
  // The warning has a row of its own, in its own colour.
  EXPECT_TRUE(form.lblZoneFound->text().startsWith("Asia/Kathmandu: "));
  EXPECT_TRUE(form.lblZoneFound->text().contains("\nPrecise sky only: "));
  const QColor warning = form.lblZoneFound->palette().color(QPalette::WindowText);
  // A place the list holds is said plainly, in the line's usual colour.
  form.Choose_Place(Index_Of("Pune, India"));
  EXPECT_TRUE(form.lblZoneFound->text().startsWith("Asia/Kolkata: "));
  EXPECT_NE(form.lblZoneFound->palette().color(QPalette::WindowText), warning);
  // Nor does a warning's colour or tool tip outlive it when the place goes.
  form.Choose_Place(Index_Of("Kathmandu"));
  ASSERT_EQ(form.lblZoneFound->palette().color(QPalette::WindowText), warning);
  form.txtMCity->setFocus();
  form.txtMCity->end(false);
  QTest::keyClick(form.txtMCity, Qt::Key_Backspace);
  EXPECT_TRUE(form.lblZoneFound->text().isEmpty());
  EXPECT_TRUE(form.lblZoneFound->toolTip().isEmpty());
  EXPECT_NE(form.lblZoneFound->palette().color(QPalette::WindowText), warning);
}

// The command line's reading for the same birth and place, as JSON.
QJsonObject Command_Reading(const char* place, const char* date, const char* time) {
  std::ostringstream out, err;
  const int status = Run_Command({"reading", "--name", "RAVI", "--date", date, "--time", time,
                                  "--place", place, "--sky", "precise", "--json"},
                                 out, err);
  EXPECT_EQ(status, 0) << err.str();
  return QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
}

TEST_F(PlaceFormTest, AnOffsetTheListLacksOffersThePreciseSkyWhichTakesIt) {
  platform.messages.answer = true;
  form.txtName->setText(QStringLiteral("RAVI"));
  Set_Birth(7, 15, 1990, 12, 0);
  ASSERT_FALSE(form.mnuPreciseSky->isChecked());
  form.Choose_Place(Index_Of("Kathmandu"));
  // Nothing is asked while the birth is entered; the reading button asks.
  EXPECT_TRUE(platform.messages.asked.empty());
  EXPECT_FALSE(Place_Offset());
  form.cmdRashi->click();
  ASSERT_EQ(platform.messages.asked.size(), 1u);
  const QString question = platform.messages.asked.front().text;
  EXPECT_TRUE(question.contains("+5:45")) << question.toStdString();
  EXPECT_TRUE(question.contains("Use the precise sky for this reading?"));
  EXPECT_TRUE(form.mnuPreciseSky->isChecked());
  EXPECT_EQ(platform.settings.values.at("Options/PreciseSky"), "1");
  EXPECT_EQ(Place_Offset(), 5 * 3600 + 45 * 60);

  // The reading's exact positions are the command line's for the place.
  FrmDisplay* display = form.Display();
  ASSERT_TRUE(display);
  const QJsonArray bodies = Command_Reading("Kathmandu", "1990-07-15", "12:00")["bodies"].toArray();
  ASSERT_EQ(bodies.size(), kBodyCount);
  for (int k = 0; k < kBodyCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const QJsonObject body = bodies[k].toObject();
    EXPECT_EQ(display->lblExactPosition[i]->text().toStdString(),
              Exact_Position_Text(k, body["longitude"].toDouble()));
    EXPECT_EQ(display->lblKarmicSabianNumber[i]->text(), QString::number(body["degree"].toInt()));
  }
  EXPECT_NE(Render_Text(display->Document()).find("UTC Offset: +5:45, in force at the birth place"),
            std::string::npos);
}

TEST_F(PlaceFormTest, ADeclinedPreciseSkyRefusesTheReadingAtEachOffset) {
  form.txtName->setText(QStringLiteral("RAVI"));
  Set_Birth(7, 15, 1990, 12, 0);
  form.Choose_Place(Index_Of("Kathmandu"));
  EXPECT_TRUE(platform.messages.asked.empty());
  form.cmdRashi->click();  // declined
  ASSERT_EQ(platform.messages.asked.size(), 1u);
  EXPECT_FALSE(form.mnuPreciseSky->isChecked());
  EXPECT_FALSE(form.Display());
  // Local mean time is another offset, which the question names.
  Set_Birth(6, 1, 1905, 12, 0);
  EXPECT_EQ(platform.messages.asked.size(), 1u);
  form.cmdRashi->click();
  ASSERT_EQ(platform.messages.asked.size(), 2u);
  EXPECT_TRUE(platform.messages.asked.back().text.contains("+5:41:17"));
  EXPECT_FALSE(form.Display());
  // With the precise sky chosen there is nothing to ask; the line still says it.
  form.mnuPreciseSky->setChecked(true);
  form.Choose_Place(Index_Of("Kolkata"));
  Set_Birth(7, 15, 1943, 12, 0);  // India's war time, +6:30, has an entry
  form.Choose_Place(Index_Of("Kathmandu"));
  Set_Birth(7, 15, 1975, 12, 0);
  Set_Birth(7, 15, 1990, 12, 0);
  EXPECT_EQ(Place_Offset(), 5 * 3600 + 45 * 60);
  form.cmdRashi->click();
  EXPECT_TRUE(form.Display());
  EXPECT_EQ(platform.messages.asked.size(), 2u);
  EXPECT_TRUE(form.lblZoneFound->text().contains("the precise sky can"));
}

TEST_F(PlaceFormTest, SummerTimeTheListLacksSaysTheClassicPlanetsAreAnHourOff) {
  // Newfoundland's summer time, -2:30: the standard entry -3:30 with the box,
  // which the classic planets ignore.
  Set_Birth(7, 15, 1990, 12, 0);
  form.Choose_Place(Index_Of("St. John's, Canada"));
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 50);
  EXPECT_TRUE(form.chkDST->isChecked());
  EXPECT_TRUE(form.lblZoneFound->text().contains("-2:30"));
  EXPECT_TRUE(form.lblZoneFound->text().contains("the classic planets run one hour off"));
  // Said on the line; asked only when the reading is asked for.
  EXPECT_TRUE(platform.messages.asked.empty());
  EXPECT_EQ(Place_Offset(), -9000);
  // In winter the entry holds the whole offset: nothing to say or offer.
  Set_Birth(1, 15, 1990, 12, 0);
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 50);
  EXPECT_FALSE(form.chkDST->isChecked());
  EXPECT_FALSE(form.lblZoneFound->text().contains("classic"));
  // Nor for a place whose entry holds the offset.
  form.Choose_Place(Index_Of("Pune, India"));
  EXPECT_TRUE(platform.messages.asked.empty());
  EXPECT_EQ(Place_Offset(), 19800);
}

TEST_F(PlaceFormTest, AZoneOrBoxChangedByHandWinsOverThePlacesOffset) {
  form.txtName->setText(QStringLiteral("RAVI"));
  form.mnuPreciseSky->setChecked(true);
  Set_Birth(7, 15, 1990, 12, 0);
  form.Choose_Place(Index_Of("Kathmandu"));
  ASSERT_EQ(Place_Offset(), 20700);
  // The person takes India's entry for Nepal: the reading takes it.
  form.cmbTimeZone->setFocus();
  form.cmbTimeZone->setCurrentIndex(33);
  QTest::keyClick(form.cmbTimeZone, Qt::Key_Down);
  ASSERT_EQ(form.cmbTimeZone->currentIndex(), 34);
  EXPECT_FALSE(Place_Offset());
  EXPECT_TRUE(form.lblZoneFound->text().contains("set by hand"))
      << form.lblZoneFound->text().toStdString();
  form.cmdRashi->click();
  ASSERT_TRUE(form.Display());
  std::ostringstream out, err;
  ASSERT_EQ(
      Run_Command({"reading", "--name", "RAVI", "--date", "1990-07-15", "--time", "12:00", "--zone",
                   "34", "--lon", "85:19E", "--lat", "27:42N", "--sky", "precise", "--json"},
                  out, err),
      0)
      << err.str();
  const QJsonArray bodies =
      QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object()["bodies"].toArray();
  ASSERT_EQ(bodies.size(), kBodyCount);
  EXPECT_EQ(form.Display()->lblExactPosition[1]->text().toStdString(),
            Exact_Position_Text(1, bodies[1].toObject()["longitude"].toDouble()));
  form.Display()->cmdOK->click();

  // A new birth time lets the place set the zone and box again.
  Set_Birth(7, 15, 1990, 12, 5);
  EXPECT_EQ(Place_Offset(), 20700);
  // The box clicked by hand wins too.
  form.chkDST->click();
  EXPECT_FALSE(Place_Offset());
  // Typing over the place's name lets the place go with its offset.
  Set_Birth(7, 15, 1990, 12, 10);
  ASSERT_EQ(Place_Offset(), 20700);
  form.txtMCity->setFocus();
  form.txtMCity->end(false);
  QTest::keyClick(form.txtMCity, Qt::Key_Backspace);
  EXPECT_FALSE(Place_Offset());
}

// With a place whose zone or box is set by hand the readings take the zone
// entry and the box as they stand, as without a place: the zone line says
// what a summer-time entry with the box ticked too makes of the clock.
TEST_F(PlaceFormTest, ASummerEntryWithTheBoxTickedByHandSaysTheClockItMakes) {
  const int bst = 16, gmt = 29;
  ASSERT_EQ(Zone_Entry_Name(bst), "British Summer Time");
  // (The precise sky, which takes an offset as it is: the classic sky's
  // arithmetic of the entry and the box is its own.)
  form.mnuPreciseSky->setChecked(true);
  Set_Birth(7, 15, 1990, 12, 0);
  form.Choose_Place(Index_Of("London, United Kingdom"));
  // The place sets the summer entry on its own, the box left empty.
  ASSERT_EQ(form.cmbTimeZone->currentIndex(), bst);
  ASSERT_FALSE(form.chkDST->isChecked());
  const QString placeLine = form.lblZoneFound->text();
  EXPECT_TRUE(placeLine.startsWith("Europe/London: ")) << placeLine.toStdString();
  EXPECT_FALSE(placeLine.contains("summer time already"));

  const QString byHand = QStringLiteral(
      "Zone set by hand: the readings take the zone list and the box as they stand (the atlas "
      "found +1:00).");
  const QString summerByHand = QStringLiteral(
      "Zone set by hand: British Summer Time is summer time already, and with the box ticked too "
      "the readings take +2:00 (the atlas found +1:00).");
  struct Step {
    const char* what;
    std::function<void()> act;
    QString line;  // the zone line after it
  } const steps[] = {
      {"the box ticked by hand", [&] { form.chkDST->click(); }, summerByHand},
      {"and left again", [&] { form.chkDST->click(); }, byHand},
      {"ticked again", [&] { form.chkDST->click(); }, summerByHand},
      {"Greenwich Mean Time with the box, the usual summer time",
       [&] {
         form.cmbTimeZone->setFocus();
         QTest::keyClicks(form.cmbTimeZone, QStringLiteral("Greenwich"));
         ASSERT_EQ(form.cmbTimeZone->currentIndex(), gmt);
       },
       byHand},
      {"the summer entry chosen by hand again",
       [&] {
         for (int i = 0; i < kZoneCount && form.cmbTimeZone->currentIndex() != bst; ++i) {
           QTest::keyClick(form.cmbTimeZone, Qt::Key_Up);
         }
         ASSERT_EQ(form.cmbTimeZone->currentIndex(), bst);
       },
       summerByHand},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(form.lblZoneFound->text(), step.line);
    EXPECT_TRUE(form.Gathered_Request().zoneSetByHand);
  }
  // What the line says is what the reading takes: the same sky as a
  // standard +2:00 entry without the box.
  ReadingRequest asSet = form.Gathered_Request();
  asSet.entries.name = "RAVI";
  ReadingRequest plusTwo = asSet;
  plusTwo.place.reset();
  plusTwo.zoneSetByHand = false;
  plusTwo.entries.isDaylightSaving = false;
  plusTwo.entries.zonePosition = -1;
  for (int i = 0; i < kZoneCount; ++i) {
    if (Zone_Entry_Offset_Minutes(i) == 120 && !Is_Summer_Time_Entry(i)) {
      plusTwo.entries.zonePosition = i;
      break;
    }
  }
  ASSERT_GE(plusTwo.entries.zonePosition, 0);
  const RequestOutcome taken = Request_Reading(asSet, form.zoneHistory);
  const RequestOutcome expected = Request_Reading(plusTwo, form.zoneHistory);
  ASSERT_TRUE(std::holds_alternative<RequestAnswer>(taken));
  ASSERT_TRUE(std::holds_alternative<RequestAnswer>(expected));
  const std::size_t moon = static_cast<std::size_t>(BodyIndex(Body::Moon));
  EXPECT_EQ(std::get<RequestAnswer>(taken).reading.positions.longitudes[moon],
            std::get<RequestAnswer>(expected).reading.positions.longitudes[moon]);
  // A new birth time lets the place set the zone and box again, and its
  // line says its clock.
  Set_Birth(7, 15, 1990, 12, 5);
  ASSERT_FALSE(form.Gathered_Request().zoneSetByHand);
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), bst);
  EXPECT_FALSE(form.chkDST->isChecked());
  EXPECT_TRUE(form.lblZoneFound->text().startsWith("Europe/London: "))
      << form.lblZoneFound->text().toStdString();
  EXPECT_FALSE(form.lblZoneFound->text().contains("summer time already"));
  // A screen reader's toggle action (which toggles without a click) is the
  // person's own change too.
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form.chkDST);
  ASSERT_TRUE(box && box->actionInterface());
  box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  ASSERT_TRUE(form.chkDST->isChecked());
  EXPECT_TRUE(form.Gathered_Request().zoneSetByHand);
  EXPECT_EQ(form.lblZoneFound->text(), summerByHand);
}

TEST_F(PlaceFormTest, TypingOverThePlaceLetsItGoAndHandEntryStands) {
  Set_Birth(7, 15, 1990, 8, 30);
  form.Choose_Place(Index_Of("Pune, India"));
  ASSERT_EQ(form.cmbTimeZone->currentIndex(), 34);
  form.txtMCity->setFocus();
  form.txtMCity->end(false);
  QTest::keyClick(form.txtMCity, Qt::Key_Backspace);
  EXPECT_TRUE(form.lblZoneFound->text().isEmpty());
  // The zone chosen by hand now stays whatever the date.
  form.cmbTimeZone->setCurrentIndex(29);
  Set_Birth(1, 15, 1990, 8, 30);
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 29);
  EXPECT_EQ(form.txtLatD->text(), "18");  // what the place gave stays, to change by hand
}

TEST_F(PlaceFormTest, WithoutTheAtlasTheFormSaysSoAndWorksByHand) {
  form.atlasSource = [] { return static_cast<const Atlas*>(nullptr); };
  form.txtMCity->setFocus();
  QTest::keyClicks(form.txtMCity, QStringLiteral("Pune"));
  EXPECT_FALSE(form.placeCompleter->popup()->isVisible());
  EXPECT_TRUE(form.lblZoneFound->text().contains("atlas is unavailable"));
  EXPECT_EQ(form.txtMCity->text(), "Pune");
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 29);
}

}  // namespace
}  // namespace halvarin
