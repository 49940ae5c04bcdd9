// The example's name and coordinates typed into the main form: enough, with
// the form's defaults, for a reading.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <vector>

#include "atlas/qt_atlas.h"
#include "forms/frm_display.h"
#include "forms/frm_main.h"
#include "support/fake_platform.h"

namespace halvarin::test_support {

inline void Type_Name_And_Coordinates(FrmMain& form) {
  form.txtName->setText(QStringLiteral("RAVI"));
  form.txtLonD->setText(QStringLiteral("77"));
  form.txtLonM->setText(QStringLiteral("13"));
  form.txtLatD->setText(QStringLiteral("28"));
  form.txtLatM->setText(QStringLiteral("36"));
}

// The example's name and coordinates typed and Rashi pressed: the reading
// shown, or nothing (and the test failed) where none is.
inline FrmDisplay* Show_Example_Reading(FrmMain& form) {
  Type_Name_And_Coordinates(form);
  form.cmdRashi->click();
  EXPECT_TRUE(form.Display()) << "no reading shown";
  return form.Display();
}

// The birth date and clock time chosen in the form's lists.
inline void Set_Birth(FrmMain& form, int month, int day, int year, int hour, int minute) {
  form.cboMonth->setCurrentIndex(month - 1);
  form.cboDate->setCurrentText(QString::number(day));
  form.cboYear->setCurrentText(QString::number(year));
  form.cboHH->setCurrentText(QString::number(hour));
  form.cboMM->setCurrentText(QString::number(minute));
}

// The example birth, 15 July 1990 at 08:30 Indian Time, with the example's
// name and coordinates.
inline void Enter_Example(FrmMain& form) {
  Type_Name_And_Coordinates(form);
  Set_Birth(form, 7, 15, 1990, 8, 30);
  form.cmbTimeZone->setCurrentIndex(34);
}

// A main form shown on the test platform, for tests that fill it in, ask for
// readings and go back.
class MainFormTest : public ::testing::Test {
 protected:
  FakePlatform platform;
  FrmMain form{platform.Get()};

  void SetUp() override { form.show(); }

  // The text of the last message box shown; empty when none was.
  QString Last_Message() const {
    return platform.messages.shown.empty() ? QString() : platform.messages.shown.back().text;
  }

  // From the reading back to the form, the display gone.
  void Back() {
    ASSERT_TRUE(form.Display());
    form.Display()->cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// The atlas index of the first match of `query` (a test failure, and 0, when
// there is none).
inline std::uint32_t Place_Index(const char* query) {
  const Outcome<const Atlas*> atlas = Shared_Atlas();
  EXPECT_TRUE(atlas) << atlas.error().message;
  const auto matches = atlas ? (*atlas)->Find_Places(query, 1) : std::vector<PlaceMatch>{};
  EXPECT_FALSE(matches.empty()) << query;
  return matches.empty() ? 0 : matches.front().index;
}

}  // namespace halvarin::test_support
