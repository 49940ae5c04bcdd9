#include "forms/main_form_access.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "forms/form_kit.h"
#include "forms/frm_main.h"

namespace halvarin {

namespace {

// A label of the list's own, beside it and unseen (the form shows one
// caption for the three lists of a date), that tells a screen reader what
// the list is; the description says more.
void Say_List(QComboBox* list, const QString& name, const QString& description) {
  if (!list) return;
  auto* label = new QLabel(name, list->parentWidget());
  label->setObjectName(list->objectName() + QStringLiteral("Label"));
  label->hide();
  label->setBuddy(list);
  list->setAccessibleName(name);
  list->setAccessibleDescription(description);
}

void Give_Buddy(FrmMain& form, const char* labelName, QWidget* box) {
  if (auto* label = form.findChild<QLabel*>(QLatin1String(labelName))) label->setBuddy(box);
}

}  // namespace

void Make_Main_Form_Accessible(FrmMain& form) {
  Give_Buddy(form, "lblName", form.txtName);
  Give_Buddy(form, "lblCity", form.txtMCity);
  Give_Buddy(form, "lblState", form.txtMState);
  Give_Buddy(form, "lblCountry", form.txtMCountry);
  // The two boxes of a coordinate share their frame's caption.
  form.txtLatD->setAccessibleName(QStringLiteral("Latitude degrees"));
  form.txtLatM->setAccessibleName(QStringLiteral("Latitude minutes"));
  form.txtLonD->setAccessibleName(QStringLiteral("Longitude degrees"));
  form.txtLonM->setAccessibleName(QStringLiteral("Longitude minutes"));

  Say_List(form.cboMonth, QStringLiteral("Month of birth"), QStringLiteral("Date of Birth: month"));
  Say_List(form.cboDate, QStringLiteral("Day of birth"), QStringLiteral("Date of Birth: day"));
  Say_List(form.cboYear, QStringLiteral("Year of birth"), QStringLiteral("Date of Birth: year"));
  Say_List(form.cboHH, QStringLiteral("Hour of birth"), QStringLiteral("Time of Birth: hours"));
  Say_List(form.cboMM, QStringLiteral("Minute of birth"), QStringLiteral("Time of Birth: minutes"));
  Say_List(form.cboSS, QStringLiteral("Second of birth"), QStringLiteral("Time of Birth: seconds"));
  Say_List(form.cboTimeWindow, QStringLiteral("Birth time is"),
           QStringLiteral("How sure the time of birth is"));
  Say_List(form.cmbTimeZone, QStringLiteral("Time zone"),
           QStringLiteral("The clock's zone at the birth, its offset from Greenwich"));

  // After choosing South or West, Tab reaches it beside the other option.
  QWidget::setTabOrder(form.optLat[0], form.optLat[1]);
  QWidget::setTabOrder(form.optLat[1], form.txtLonD);
  QWidget::setTabOrder(form.optLong[0], form.optLong[1]);
  QWidget::setTabOrder(form.optLong[1], form.txtMCity);

  for (QComboBox* list : {form.cboDate, form.cboYear, form.cboHH, form.cboMM, form.cboSS}) {
    form_kit::Take_Typed_Numbers(list);
  }
  form_kit::Fit_Form_To_Screen(&form);
}

}  // namespace halvarin
