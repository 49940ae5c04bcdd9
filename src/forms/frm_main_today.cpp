// The main form's Today's Symbols: the request's answer for the place on the
// form, shown.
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
#include "forms/form_kit.h"
#include "forms/frm_calendar.h"
#include "forms/frm_main.h"
#include "forms/frm_main_parts.h"
#include "forms/frm_today.h"
#include "forms/program_clock.h"
#include "platform/qt_text.h"
#include "reading/timeline.h"
#include "request/today.h"
#include "sabian/sabian_table.h"

namespace halvarin {

using namespace form_kit;
using frm_main_parts::Sentence;

std::optional<TodayAnswer> FrmMain::Todays_Answer() const {
  const std::optional<double> now = Now_Or_Say_Why(*platform_.messages);
  if (!now) return std::nullopt;
  TodayRequest today;
  today.now = *now;
  // The place's own clock now when the atlas named it; otherwise the
  // coordinates, when the four boxes hold any, and the zone entry's offset.
  today.entries = Gathered_Request().entries;
  today.place = place_;
  const Entries& e = today.entries;
  today.coordinatesGiven = !place_ && !(e.lonDegrees.empty() && e.lonMinutes.empty() &&
                                        e.latDegrees.empty() && e.latMinutes.empty());
  today.zoneGiven = !place_;
  today.numbering =
      mnuTraditionalNumbering->isChecked() ? Numbering::Traditional : Numbering::Classic;
  const TodayOutcome outcome = Request_Today(today, zoneHistory, preciseSky_);
  if (!outcome) {
    platform_.messages->Show(To_QString(outcome.error().message), outcome.error().icon);
    Focus_Field(outcome.error().field);
    return std::nullopt;
  }
  return *outcome;
}

std::optional<QString> FrmMain::Todays_Symbols_Text() const {
  const std::optional<TodayAnswer> answer = Todays_Answer();
  if (!answer) return std::nullopt;
  return QString::fromStdString(Today_Answer_Text(*answer, LoadSabianTable()));
}

void FrmMain::Show_Calendar() {
  if (!calendarWindow_) {
    const std::optional<double> now = Now_Or_Say_Why(*platform_.messages);
    if (!now) return;
    // The sky's events on the clock of the place on the form, or of its
    // zone entry.
    const Entries entries = Gathered_Request().entries;
    auto* window = new FrmCalendar(platform_, zoneHistory, *now, QSize(1040, 720), this);
    window->Set_Clock(
        place_, place_ ? std::nullopt
                       : std::optional<int>(60 * Zone_Entry_Offset_Minutes(entries.zonePosition)));
    calendarWindow_ = window;
  }
  calendarWindow_->show();
  calendarWindow_->raise();
  calendarWindow_->activateWindow();
}

void FrmMain::Show_Todays_Symbols() {
  const std::optional<TodayAnswer> answer = Todays_Answer();
  if (!answer) return;
  // One window: asked again, it shows the moment anew.
  if (!todaySymbols) {
    todaySymbols = new FrmTodaySymbols(this);
    todaySymbols->setAttribute(Qt::WA_DeleteOnClose);
  }
  todaySymbols->Set_Points(answer->points, answer->now, answer->offsetSeconds, answer->label,
                           LoadSabianTable());
  todaySymbols->show();
  todaySymbols->raise();
  todaySymbols->activateWindow();
}

}  // namespace halvarin
