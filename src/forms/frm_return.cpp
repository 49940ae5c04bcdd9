/*
 * Asks for a year and an optional place, works out the solar return for a birth, and shows its
 * chart in a separate display. The constructor lays out the dialog; its Show button runs
 * Show_Return, which gathers the request, has it answered and opens the chart. The dialog stays
 * open between requests and keeps the last answer and its display. Failures are told in a message
 * and leave the earlier result standing.
 */
#include "forms/frm_return.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

#include "atlas/qt_atlas.h"
#include "forms/frm_display.h"
#include "sabian/sabian_table.h"

namespace halvarin {

// Takes its own copy of the birth request, so later changes on the caller's side don't reach it.
// The zone history is held only as a pointer and has to outlive the dialog.
FrmReturn::FrmReturn(Platform platform, ReadingRequest birth, const ZoneHistory* zones,
                     int firstYear, QWidget* parent)
    : QDialog(parent), platform_(std::move(platform)), birth_(std::move(birth)), zones_(zones) {
  setObjectName(QStringLiteral("frmReturn"));
  setWindowTitle(QStringLiteral("Solar Return"));
  setAccessibleName(QStringLiteral("Solar Return"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  spnReturnYear = new QSpinBox(this);
  spnReturnYear->setObjectName(QStringLiteral("spnReturnYear"));
  // The range comes before the value: a spin box starts with a maximum of 99, and a first year
  // such as 2024 would be cut down to that.
  spnReturnYear->setRange(kFirstReturnYear, kLastReturnYear);
  spnReturnYear->setValue(firstYear);
  spnReturnYear->setAccessibleName(QStringLiteral("Year of the return"));
  lblReturnYear = new QLabel(QStringLiteral("&Year:"), this);
  lblReturnYear->setObjectName(QStringLiteral("lblReturnYear"));
  // The buddy is what makes the ampersand in the label work, taking Alt+Y to the year box.
  lblReturnYear->setBuddy(spnReturnYear);
  form->addRow(lblReturnYear, spnReturnYear);

  txtReturnPlace = new QLineEdit(this);
  txtReturnPlace->setObjectName(QStringLiteral("txtReturnPlace"));
  txtReturnPlace->setPlaceholderText(QStringLiteral("The birth's place"));
  txtReturnPlace->setAccessibleName(QStringLiteral("Place of the return"));
  txtReturnPlace->setAccessibleDescription(
      QStringLiteral("A city as the City box takes it, for example Pune, India; empty: the "
                     "birth's place"));
  txtReturnPlace->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
  lblReturnPlace = new QLabel(QStringLiteral("&Place:"), this);
  lblReturnPlace->setObjectName(QStringLiteral("lblReturnPlace"));
  lblReturnPlace->setBuddy(txtReturnPlace);
  form->addRow(lblReturnPlace, txtReturnPlace);

  lblReturnMoment = new QLabel(this);
  lblReturnMoment->setObjectName(QStringLiteral("lblReturnMoment"));
  lblReturnMoment->setWordWrap(true);
  lblReturnMoment->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
  // A label's accessible name stands in for its text: until a return is
  // shown it says what the line is for, then the line itself.
  lblReturnMoment->setAccessibleName(QStringLiteral("Moment of the return"));
  layout->addWidget(lblReturnMoment);

  auto* buttons = new QDialogButtonBox(this);
  cmdReturnShow = buttons->addButton(QStringLiteral("&Show Return"), QDialogButtonBox::AcceptRole);
  cmdReturnShow->setObjectName(QStringLiteral("cmdReturnShow"));
  // As the default button it also answers Enter pressed in the place box.
  cmdReturnShow->setDefault(true);
  cmdReturnClose = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
  cmdReturnClose->setObjectName(QStringLiteral("cmdReturnClose"));
  layout->addWidget(buttons);
  // Show keeps the dialog open, to ask another year; Close and Esc close it.
  connect(cmdReturnShow, &QPushButton::clicked, this, [this] { Show_Return(); });
  connect(cmdReturnClose, &QPushButton::clicked, this, &QDialog::reject);
  spnReturnYear->setFocus(Qt::OtherFocusReason);
}

// Gives true once a chart is on screen. Each false return comes before answer_, the moment line
// and the open chart are touched.
bool FrmReturn::Show_Return() {
  ReturnAsk ask;
  ask.birth = birth_;
  ask.kind = ReturnKind::Solar;
  ask.year = spnReturnYear->value();
  // Spaces alone count as empty; ask.place then stays unset, which stands for the birth's place.
  const QString typed = txtReturnPlace->text().trimmed();
  if (!typed.isEmpty()) {
    // The atlas is fetched only for a typed place, so a return at the birth's place doesn't depend
    // on it.
    const Outcome<const Atlas*> atlas = Shared_Atlas();
    if (!atlas) {
      platform_.messages->Show(QStringLiteral("The place atlas is unavailable: %1")
                                   .arg(QString::fromStdString(atlas.error().message)),
                               MessageIcon::Critical);
      return false;
    }
    auto found = Find_Request_Place(**atlas, typed.toStdString());
    if (!found) {
      platform_.messages->Show(QString::fromStdString(found.error().message), found.error().icon);
      txtReturnPlace->setFocus(Qt::OtherFocusReason);
      return false;
    }
    ask.place = std::move(found)->place;
  }
  // Made by the first request that gets this far and then kept, so asking for another year doesn't
  // build it again.
  static const PreciseSky sky;
  auto made = Request_Return(ask, sky, zones_);
  if (!made) {
    platform_.messages->Show(QString::fromStdString(made.error().message), made.error().icon);
    spnReturnYear->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // Moves the result out of made, which is not to be used after this; the lines below read answer_
  // instead.
  answer_ = *std::move(made);
  const QString title = QString::fromStdString(Return_Title(*answer_));
  const QString moment = QString::fromStdString(Return_Moment_Line(*answer_));
  lblReturnMoment->setText(title + QStringLiteral(": ") + moment);
  lblReturnMoment->setAccessibleName(lblReturnMoment->text());
  // The moment wraps over more lines than the empty label took: the dialog
  // grows to show them all.
  adjustSize();

  // The return chart in a display of its own, the tabs in the reading's
  // order; what is saved and printed is the return's document.
  if (display_) display_->Unload();
  const SabianTable table = LoadSabianTable();
  // With the dialog as parent, the chart is destroyed along with it at the latest.
  auto* display = new FrmDisplay(platform_, answer_->chart.reading.pointCount, this);
  display->setAttribute(Qt::WA_DeleteOnClose);
  // Keeps the display a window of its own although it has a parent.
  display->setWindowFlag(Qt::Window);
  // A child window: its Close closes the return chart alone.
  display->Make_Child_Window();
  display->Show_Reading(Request_Document(answer_->chart, table), answer_->chart.reading,
                        answer_->chart.choice);
  // Has to follow Show_Reading, which is handed the chart's plain reading document; in the other
  // order that one would come last.
  display->Set_Document(Return_Document(*answer_, table));
  display->setWindowTitle(title + QStringLiteral(" — ") + moment);
  // The moment stays in sight under the chart's tabs.
  auto* said = new QLabel(lblReturnMoment->text(), display);
  said->setObjectName(QStringLiteral("lblReturnChartMoment"));
  said->setAccessibleName(QStringLiteral("Moment of the return: ") + lblReturnMoment->text());
  said->setTextInteractionFlags(Qt::TextSelectableByMouse);
  display->statusBar()->addWidget(said, 1);
  // Remembered so that the next request can unload this chart.
  display_ = display;
  display->show();
  display->raise();
  return true;
}

}  // namespace halvarin
