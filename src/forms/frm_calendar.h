// The Sabian calendar in a window of its own: the span and the kinds of
// event to show, the list of events on the chosen clock, and for the event
// chosen its degree's three symbols and interpretation; the list exported as
// an iCalendar file or CSV. Opened from the main form (the sky's events on
// the place's clock) and from a reading (with the birth's transits). The
// calendar's rules are the request's: this window only gathers and shows.
#pragma once

#include <QWidget>
#include <optional>

#include "astro/precise_sky.h"
#include "platform/platform.h"
#include "request/calendar.h"
#include "sabian/sabian_table.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

namespace halvarin {

class FrmCalendar : public QWidget {
  Q_OBJECT

 public:
  // Opens at `size`, centred on `parent`, for the twelve months from `now`
  // (a Julian day, UT). `zones` gives a place's clock; it must outlive this.
  FrmCalendar(Platform platform, const ZoneHistory* zones, double now, QSize size,
              QWidget* parent = nullptr);

  // The sky's events on a place's clock, or a zone entry's offset, or UTC.
  void Set_Clock(std::optional<Place> place, std::optional<int> zoneOffsetSeconds);
  // The events with the transits to a birth already read, on its clock.
  void Set_Birth(const RequestAnswer& birth);

  // Makes the calendar for the span and kinds shown; false (and the reason
  // shown) when the request refuses.
  bool Show_Events();
  const std::optional<CalendarAnswer>& Current_Calendar() const { return answer_; }
  // Chooses event `index`: its row, its three symbols.
  void Choose_Event(int index);
  // Writes the list as an iCalendar file or CSV to `path`; false after
  // saying why when it cannot.
  bool Export_To(const QString& path, bool ics);

  QDateEdit* dtpCalendarFrom = nullptr;
  QDateEdit* dtpCalendarTo = nullptr;
  QCheckBox* chkCalendarLunations = nullptr;
  QCheckBox* chkCalendarEclipses = nullptr;
  QCheckBox* chkCalendarStations = nullptr;
  QCheckBox* chkCalendarIngresses = nullptr;
  QCheckBox* chkCalendarTransits = nullptr;
  // The transits to the degrees opposite and square too.
  QCheckBox* chkCalendarAspects = nullptr;
  QPushButton* cmdCalendarShow = nullptr;
  QLabel* lblCalendarClock = nullptr;
  QTableWidget* tblCalendar = nullptr;
  QLabel* lblCalendarSymbols = nullptr;
  QLabel* lblCalendarInterpretation = nullptr;
  QPushButton* cmdCalendarExportIcs = nullptr;
  QPushButton* cmdCalendarExportCsv = nullptr;
  QPushButton* cmdCloseCalendar = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fill_Table();
  void Export_Click(bool ics);

  Platform platform_;
  const ZoneHistory* zones_;
  double now_;
  SabianTable table_;
  PreciseSky sky_;
  CalendarRequest request_;
  std::optional<CalendarAnswer> answer_;
};

}  // namespace halvarin
