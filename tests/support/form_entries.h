// The example's name and coordinates typed into the main form: enough, with
// the form's defaults, for a reading.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <cstdint>
#include <vector>

#include "atlas/qt_atlas.h"
#include "forms/frm_main.h"

namespace halvarin::test_support {

inline void Type_Name_And_Coordinates(FrmMain& form) {
  form.txtName->setText(QStringLiteral("RAVI"));
  form.txtLonD->setText(QStringLiteral("77"));
  form.txtLonM->setText(QStringLiteral("13"));
  form.txtLatD->setText(QStringLiteral("28"));
  form.txtLatM->setText(QStringLiteral("36"));
}

// The birth date and clock time chosen in the form's lists.
inline void Set_Birth(FrmMain& form, int month, int day, int year, int hour, int minute) {
  form.cboMonth->setCurrentIndex(month - 1);
  form.cboDate->setCurrentText(QString::number(day));
  form.cboYear->setCurrentText(QString::number(year));
  form.cboHH->setCurrentText(QString::number(hour));
  form.cboMM->setCurrentText(QString::number(minute));
}

// The atlas index of the first match of `query` (a test failure, and 0, when
// there is none).
inline std::uint32_t Place_Index(const char* query) {
  const Atlas* atlas = Shared_Atlas();
  EXPECT_TRUE(atlas);
  const auto matches = atlas ? atlas->Find_Places(query, 1) : std::vector<PlaceMatch>{};
  EXPECT_FALSE(matches.empty()) << query;
  return matches.empty() ? 0 : matches.front().index;
}

}  // namespace halvarin::test_support
