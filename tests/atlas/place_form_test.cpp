// The main form with the atlas: typing in City offers places, choosing one
// fills the place's entries and the zone for the birth date and time.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "atlas/place_completer.h"
#include "atlas/qt_atlas.h"
#include "entry/frm_main.h"
#include "support/fake_platform.h"

namespace halvarin {
namespace {

using test_support::FakePlatform;

// GoogleTest builds a new fixture for each test, so no place, zone or message carries over from
// one test to the next. The platform is declared before the form because the form is built from
// it, and members are destroyed in reverse order.
class PlaceFormTest : public ::testing::Test {
 protected:
  FakePlatform platform;
  FrmMain form{platform.Get()};

  void SetUp() override { form.show(); }

  // Months come in counted from 1 while the month list counts from 0, so July (7) selects position
  // 6. The entries are set one after another, so the form passes through dates in between before
  // it reaches the one asked for.
  void Set_Birth(int month, int day, int year, int hour, int minute) {
    form.cboMonth->setCurrentIndex(month - 1);
    form.cboDate->setCurrentText(QString::number(day));
    form.cboYear->setCurrentText(QString::number(year));
    form.cboHH->setCurrentText(QString::number(hour));
    form.cboMM->setCurrentText(QString::number(minute));
  }

  // The atlas index of the first match of `query`.
  static std::uint32_t Index_Of(const char* query) {
    const Atlas* atlas = Shared_Atlas();
    EXPECT_TRUE(atlas);
    const auto matches = atlas->Find_Places(query, 1);
    EXPECT_FALSE(matches.empty()) << query;
    // A missing place is already recorded as a failure above; the 0 only keeps front() from being
    // called on an empty list.
    return matches.empty() ? 0 : matches.front().index;
  }
};

TEST_F(PlaceFormTest, TypingOffersPlacesAndChoosingOneFillsTheEntries) {
  Set_Birth(7, 15, 1990, 8, 30);
  form.txtMCity->setFocus();
  // Key clicks go through the field as a person's typing does, which setText would not. The older
  // name Poona has to lead to Pune.
  QTest::keyClicks(form.txtMCity, QStringLiteral("Poona"));
  QAbstractItemView* popup = form.placeCompleter->popup();
  ASSERT_TRUE(popup->isVisible());
  ASSERT_GE(popup->model()->rowCount(), 1);
  EXPECT_EQ(popup->model()->index(0, 0).data().toString(), "Pune, Maharashtra, India");
  // The person picks the first offer.
  popup->setCurrentIndex(popup->model()->index(0, 0));
  // Return goes to the popup, which holds the current row, not to the City field.
  QTest::keyClick(popup, Qt::Key_Return);
  QCoreApplication::processEvents();

  EXPECT_EQ(form.txtMCity->text(), "Pune");
  EXPECT_EQ(form.txtMState->text(), "Maharashtra");
  EXPECT_EQ(form.txtMCountry->text(), "India");
  EXPECT_EQ(form.txtLatD->text(), "18");
  EXPECT_EQ(form.txtLatM->text(), "31");
  // Pune lies north and east, so button 0 of each pair is the one expected.
  EXPECT_TRUE(form.optLat[0]->isChecked());
  EXPECT_EQ(form.txtLonD->text(), "73");
  EXPECT_EQ(form.txtLonM->text(), "51");
  EXPECT_TRUE(form.optLong[0]->isChecked());
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 34);
  // The whole +5:30 is carried by the list position, 34, so the box stays clear.
  EXPECT_FALSE(form.chkDST->isChecked());
  EXPECT_TRUE(form.lblZoneFound->text().startsWith("Asia/Kolkata: "));
  EXPECT_TRUE(form.lblZoneFound->text().endsWith(", +5:30 on 15 July 1990"))
      << form.lblZoneFound->text().toStdString();
  EXPECT_TRUE(platform.messages.shown.empty());
}

TEST_F(PlaceFormTest, TheZoneFollowsTheBirthDateWhileThePlaceStands) {
  form.Choose_Place(Index_Of("New York"));
  // In July the expected zone moves from 27 to 24 while the DST box stays clear: summer time shows
  // in the list position alone. 1:59 on 1 April is the last minute before the clocks go forward.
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

  // 01:30 came twice on 28 October: the form asks which time round it was.
  platform.messages.answer = true;
  // Coming from 1 April 2:30, month and day lead to 28 October 2:30, which happened once. Only
  // setting the hour to 1 makes the doubled 1:30, and the minute is 30 already, so exactly one
  // question is expected.
  Set_Birth(10, 28, 1990, 1, 30);
  ASSERT_EQ(platform.messages.asked.size(), 1u);
  EXPECT_TRUE(platform.messages.asked.front().text.contains("came twice"));
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 24);  // summer time, -4:00
}

TEST_F(PlaceFormTest, AnOffsetTheListLacksIsSaidAndOffersThePreciseSky) {
  // Empty until the callback runs, so a call that never came differs from an offset of 0.
  std::optional<int> offered;
  form.onOffsetBeyondZoneList = [&](int seconds) { offered = seconds; };
  Set_Birth(7, 15, 1990, 12, 0);
  form.cmbTimeZone->setCurrentIndex(29);
  form.Choose_Place(Index_Of("Kathmandu"));
  ASSERT_TRUE(offered);
  // 5:45 is 18000 + 2700 = 20700 seconds.
  EXPECT_EQ(*offered, 5 * 3600 + 45 * 60);
  EXPECT_TRUE(form.lblZoneFound->text().contains("+5:45"));
  EXPECT_TRUE(form.lblZoneFound->text().contains("the classic sky cannot give a right reading"));
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 29);
}

TEST_F(PlaceFormTest, TypingOverThePlaceLetsItGoAndHandEntryStands) {
  Set_Birth(7, 15, 1990, 8, 30);
  form.Choose_Place(Index_Of("Pune, India"));
  ASSERT_EQ(form.cmbTimeZone->currentIndex(), 34);
  form.txtMCity->setFocus();
  // Moves the cursor to the end without selecting, so Backspace takes one letter and leaves "Pun".
  form.txtMCity->end(false);
  QTest::keyClick(form.txtMCity, Qt::Key_Backspace);
  EXPECT_TRUE(form.lblZoneFound->text().isEmpty());
  // The zone chosen by hand now stays whatever the date.
  form.cmbTimeZone->setCurrentIndex(29);
  // A place still held would bring back 34 here, since India keeps +5:30 in January too.
  Set_Birth(1, 15, 1990, 8, 30);
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 29);
  EXPECT_EQ(form.txtLatD->text(), "18");  // what the place gave stays, to change by hand
}

TEST_F(PlaceFormTest, WithoutTheAtlasTheFormSaysSoAndWorksByHand) {
  // Replaced after the form is built but before any typing, so the form has to ask for its atlas
  // at the time of use.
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
