// The example's name and coordinates typed into the main form: enough, with
// the form's defaults, for a reading.
#pragma once

#include <QLineEdit>

#include "forms/frm_main.h"

namespace halvarin::test_support {

inline void Type_Name_And_Coordinates(FrmMain& form) {
  form.txtName->setText(QStringLiteral("RAVI"));
  form.txtLonD->setText(QStringLiteral("77"));
  form.txtLonM->setText(QStringLiteral("13"));
  form.txtLatD->setText(QStringLiteral("28"));
  form.txtLatM->setText(QStringLiteral("36"));
}

}  // namespace halvarin::test_support
