// The progressed timeline of a reading in a window of its own beside the
// reading display: the picture, the table of the degrees entered, and the
// symbol and interpretation of the entry chosen in either.
#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "reading/reading.h"
#include "reading/timeline.h"
#include "sabian/sabian_table.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace halvarin {

// The picture, painted by the same routine as the SVG and PNG; a click
// chooses the entry whose band it falls in. From the keyboard, Up and Down
// go from lane to lane (each to the degree its point starts in), Left and
// Right from band to band along a lane, Home and End to a lane's first and
// last band.
class TimelineView : public QWidget {
  Q_OBJECT

 public:
  explicit TimelineView(QWidget* parent = nullptr);
  void Set_Timeline(const Timeline* timeline);
  // Outlines entry `entry`'s band, or with none, the first band of
  // `startPoint` (when not -1).
  void Set_Chosen(std::optional<std::size_t> entry, int startPoint = -1);

 signals:
  // An entry's band, or (entry none) the degree a point starts in.
  void bandChosen(std::optional<std::size_t> entry, int point);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The points that have a lane, top down, and the entries of one of them.
  std::vector<int> Lanes() const;
  std::vector<std::size_t> Entries_Of(int point) const;

  const Timeline* timeline_ = nullptr;
  std::optional<std::size_t> chosen_;
  int chosenStart_ = -1;
};

class FrmTimeline : public QWidget {
  Q_OBJECT

 public:
  // Opens at `size`, centred on `parent`.
  FrmTimeline(Platform platform, QSize size, QWidget* parent = nullptr);

  // The timeline of the reading, from the birth to the default age, with
  // the degrees in force on `today` marked; refused, the window left as it
  // was, when the timeline refuses the request.
  Check Set_Reading(const Reading& reading, const ReadingChoice& choice, CivilDate today);
  const Timeline& Current_Timeline() const { return timeline_; }

  // Chooses entry `index` of the timeline: its row, its band, its symbol.
  void Choose_Entry(std::size_t index);
  // The degree point `point` stands in at the timeline's start.
  void Choose_Start(int point);

  TimelineView* picTimeline = nullptr;
  QTableWidget* tblTimeline = nullptr;
  QLabel* lblTimelineSymbol = nullptr;
  QLabel* lblTimelineInterpretation = nullptr;
  // Shown for a birth of unknown time: the dates are made for 12:00.
  QLabel* lblTimelineNote = nullptr;
  QPushButton* cmdCloseTimeline = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fill_Table();
  // The picture's text alternative: its span, each lane's first and last
  // degree, the degrees in force today.
  QString Picture_Text() const;
  void Show_Degree(const QString& heading, SymbolNumber degree);

  Platform platform_;
  // The entries' symbols are the table's own texts: it lives as long.
  SabianTable table_;
  Timeline timeline_;
};

}  // namespace halvarin
