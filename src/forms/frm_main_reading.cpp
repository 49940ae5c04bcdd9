// The main form's reading road: the request gathered from the form, the
// questions it asks answered, and the reading shown on the display.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <variant>

#include "atlas/zone_choice.h"
#include "birth/zone_table.h"
#include "forms/form_kit.h"
#include "forms/frm_display.h"
#include "forms/frm_main.h"
#include "forms/frm_main_parts.h"
#include "platform/qt_text.h"
#include "reading/reading_document.h"
#include "sabian/sabian_table.h"

namespace halvarin {

using namespace form_kit;
using frm_main_parts::Sentence;

// Feeds the correction now held back in together with the zone list's position. The halvarin::
// qualifier is needed because this member's own name hides the free function.
void FrmMain::Zone_Calculation() {
  zoneCorrection_ = halvarin::Zone_Calculation(cmbTimeZone->currentIndex(), zoneCorrection_);
}

// Puts the keyboard focus where a refused request can be mended; Daylight shares the zone list
// with Zone. The kinds without a control return inside the switch, because widget starts null and
// is dereferenced after it. A new RequestField therefore needs a case of its own here.
void FrmMain::Focus_Field(RequestField field) const {
  QWidget* widget = nullptr;
  switch (field) {
    case RequestField::Name:
      widget = txtName;
      break;
    case RequestField::LonDegrees:
      widget = txtLonD;
      break;
    case RequestField::LonMinutes:
      widget = txtLonM;
      break;
    case RequestField::LatDegrees:
      widget = txtLatD;
      break;
    case RequestField::LatMinutes:
      widget = txtLatM;
      break;
    case RequestField::Time:
      widget = cboHH;
      break;
    case RequestField::Zone:
    case RequestField::Daylight:
      widget = cmbTimeZone;
      break;
    case RequestField::Date:
    case RequestField::Place:
    case RequestField::Sky:
    case RequestField::None:
      return;
  }
  widget->setFocus(Qt::OtherFocusReason);
}

ReadingRequest FrmMain::Gathered_Request() const {
  ReadingRequest request;
  request.entries = Gathered_Entries();
  request.place = place_;
  request.zoneSetByHand = zoneByHand_;
  request.choice = Reading_Choice();
  // The display says which sky and numbering made the reading.
  request.describe = true;
  // What is said about summer time belongs to one local time, so entries that make no local time
  // leave request.said at its default.
  if (const std::optional<LocalTime> time = Request_Local_Time(request)) {
    request.said = Said_About(*time);
  }
  return request;
}

// Returns true when the request has been changed and can be put again, false when the reading is
// to be dropped. The form's own state may change as well: the remembered answer, the zone, or the
// precise sky's menu tick.
bool FrmMain::Answer_Question(const RequestQuestion& question, ReadingRequest& request) {
  switch (question.kind) {
    case QuestionKind::RepeatedHour: {
      // Where neither clock was summer time the answers name the clocks.
      const QString answers =
          question.firstClock.empty()
              ? QStringLiteral(
                    ".\n\nWas it the first time round, on summer time? (Yes: summer "
                    "time; No: the second time round, on standard time; Cancel: no "
                    "reading now.)")
              : QStringLiteral(
                    ".\n\nWas it the first time round, on %1? (Yes: the first time "
                    "round, %1; No: the second time round, %2; Cancel: no reading "
                    "now.)")
                    .arg(To_QString(question.firstClock), To_QString(question.secondClock));
      // The answer has three values: empty for Cancel, true for the first time round, false for
      // the second. Daylight and Standard stand for first and second even when the question named
      // two clocks and neither was summer time.
      const std::optional<bool> summer = platform_.messages->Ask_Or_Cancel(
          To_QString(question.message) + answers, MessageIcon::Information);
      if (!summer) return false;
      const std::optional<LocalTime> time = Request_Local_Time(request);
      if (!time) return false;
      // The answer is kept with the seconds of the local time it was given for, which ties it to
      // that one moment. The request in hand was gathered before the answer, so it's set there
      // directly too.
      repeatedAnswer_ =
          std::pair(Seconds_Of(*time), *summer ? DaylightSaid::Daylight : DaylightSaid::Standard);
      request.said = repeatedAnswer_->second;
      Update_Zone_From_Place();
      return true;
    }
    case QuestionKind::OffsetBeyondZoneList: {
      const QString found = Sentence(question.message) + QLatin1Char('.');
      if (Offer_Precise_Sky(found)) {
        // Accepting ticks the menu item after the request was gathered; the choice is read again,
        // or the retry would carry the old one.
        request.choice = Reading_Choice();
        return true;
      }
      // The list's entry would be another place's clock: no reading with it.
      platform_.messages->Show(
          found + QStringLiteral("\n\nChoose a zone entry by hand, or the precise sky (Options, "
                                 "Precise Sky Positions), which takes %1 itself.")
                      .arg(QString::fromStdString(Offset_Text(question.offsetSeconds))),
          MessageIcon::Critical);
      cmbTimeZone->setFocus(Qt::OtherFocusReason);
      return false;
    }
    case QuestionKind::HourOff:
      // Offered once for each zone and offset; declined, the reading goes on
      // with the entry and the box.
      if (preciseSkyOffered_.emplace(question.timeZone, question.offsetSeconds).second &&
          Offer_Precise_Sky(Sentence(question.message) + QLatin1Char('.'))) {
        request.choice = Reading_Choice();
      } else {
        request.hourOffAccepted = true;
      }
      return true;
  }
  return false;
}

// Puts the same request again until it is refused, dropped or answered. Answers gather in request
// between passes: a repeated hour followed by an hour that is off would take three passes, the
// third giving the reading.
void FrmMain::cmdRashi_Click() {
  ReadingRequest request = Gathered_Request();
  for (;;) {
    RequestOutcome outcome = Request_Reading(request, zoneHistory);
    if (const auto* refusal = std::get_if<RequestRefusal>(&outcome)) {
      platform_.messages->Show(To_QString(refusal->message), refusal->icon);
      Focus_Field(refusal->field);
      return;
    }
    if (const auto* question = std::get_if<RequestQuestion>(&outcome)) {
      if (!Answer_Question(*question, request)) return;
      continue;
    }
    // Refusal and question are ruled out above, so std::get finds the answer here.
    Show_Reading(std::get<RequestAnswer>(std::move(outcome)));
    // Must follow Show_Reading, which replaces display_. The request handed over holds the answers
    // given in the loop, not just what the form said at the start.
    if (display_) display_->Set_Birth_Request(request);
    return;
  }
}

void FrmMain::Show_Reading(const RequestAnswer& answer) {
  const Reading& reading = answer.reading;
  zoneCorrection_ = reading.zone;
  birthData_ = reading.birth;
  const SabianTable table = LoadSabianTable();

  // Every reading writes into a freshly loaded display.
  if (display_) delete display_.data();
  auto* display = new FrmDisplay(platform_, reading.pointCount);
  display_ = display;
  connect(display, &FrmDisplay::backRequested, this, [this] { Back_From_Display(); });
  connect(display, &FrmDisplay::exitRequested, this, [this] {
    // The display unloads on the way out; the main form stays hidden.
    if (display_) {
      // The display is still emitting its signal while this runs, so its deletion waits for the
      // event loop; clearing display_ keeps other code from reaching it meanwhile.
      display_->deleteLater();
      display_.clear();
    }
    // A handler set in onDisplayExit takes the place of quitting the application.
    if (onDisplayExit) {
      onDisplayExit();
    } else {
      QApplication::quit();
    }
  });
  // The display fills itself from the reading's document.
  display->Show_Reading(Request_Document(answer, table), reading, answer.choice);
  display->Set_Answer(answer);
  hide();
  display->show();
}

// The way back differs from the exit in that the hidden main form is shown again, even when no
// display is left to unload.
void FrmMain::Back_From_Display() {
  if (display_) {
    display_->Unload();
    display_->deleteLater();
    display_.clear();
  }
  show();
}

// Gives true at once, with no dialog, when the precise sky is already ticked. A Yes ticks the menu
// item itself, so the choice holds for later readings until it is unticked.
bool FrmMain::Offer_Precise_Sky(const QString& found) {
  if (mnuPreciseSky->isChecked()) return true;
  const bool accepted = platform_.messages->Ask(
      found + QStringLiteral("\n\nUse the precise sky for this reading? (Yes ticks Options, "
                             "Precise Sky Positions.)"),
      MessageIcon::Information);
  if (accepted) mnuPreciseSky->setChecked(true);
  return accepted;
}

}  // namespace halvarin
