// The reading display: one tab per body, each with its three Sabian symbols;
// seven tabs, or thirteen for the whole chart.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <optional>

#include "birth/records.h"
#include "forms/form_kit.h"
#include "forms/frm_calendar.h"
#include "forms/frm_chart.h"
#include "forms/frm_points.h"
#include "forms/frm_return.h"
#include "forms/frm_timeline.h"
#include "platform/platform.h"
#include "reading/positions.h"
#include "reading/reading.h"
#include "reading/reading_document.h"

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace halvarin {

class FrmDisplay : public QMainWindow {
  Q_OBJECT

 public:
  explicit FrmDisplay(Platform platform, QWidget* parent = nullptr)
      : FrmDisplay(std::move(platform), kBodyCount, parent) {}
  // A display of `pointCount` tabs: the seven bodies (kBodyCount) or the
  // whole chart (kPointCount).
  FrmDisplay(Platform platform, int pointCount, QWidget* parent = nullptr);

  // How many tabs, one a point, from the Sun on.
  int Point_Count() const { return pointCount_; }

  // Writes the four texts of one position of body k: name, symbol, number,
  // interpretation, in that order.
  void Write_Position(int k, Position position, const PositionTexts& texts);

  // Shows body k's exact place in its sign ("Sun 22°31'07\" Cancer") and
  // what made the reading, at the head of the body's frame, in the short
  // words that fit there; its tool tip says it in full (`methodInFull`, the
  // short words when empty).
  void Write_Exact_Position(int k, const QString& exactPosition, const QString& method,
                            const QString& methodInFull = {});

  // Shows what the birth-time window leaves open for body k under its Quest
  // symbol: its degrees ("In the window: 16º, 17º or 18º Aries"), the whole
  // line ("Born within 1 hour of 08:30, the Moon could be at 16º, 17º or 18º
  // Aries") as its tooltip and description. An empty line shows nothing.
  void Write_Window_Line(int k, const QString& line, const QString& degrees);

  // Brings the frame of tab `index` (1 to the number of tabs) to the front
  // and hides the others behind it; any other index changes nothing.
  void TabScripts_Click(int index);

  // The frame that lies in front of the others.
  int Front_Frame() const { return front_; }

  // Unloads the form without counting as leaving the program (Back).
  void Unload();

  // The display as a child window of another, as the return chart is
  // shown: like the program's other child windows it has Close (the Exit
  // button and File menu item, renamed; Ctrl+W, Esc) for its own window
  // alone and no Back, and closing it never leaves the program.
  void Make_Child_Window();
  bool Is_Child_Window() const { return childWindow_; }

  // Shows a reading: every tab fills itself from `document` (each
  // position's texts, the exact place and the window's line), the method
  // from `reading`; the document is kept for saving, printing and copying,
  // and the reading with its choice for the timeline.
  void Show_Reading(ReadingDocument document, Reading reading, ReadingChoice choice);
  // The reading as a document, for saving, printing and copying.
  void Set_Document(ReadingDocument document);
  const ReadingDocument& Document() const { return document_; }

  // The document as it is saved, printed and copied: with the progressed
  // timeline at its end (to the 100th birthday, every point, today's degrees
  // in force) when the File menu's "Include Progressions Timeline" is
  // checked. Nothing when the timeline cannot be made; the user is told why.
  std::optional<ReadingDocument> Document_To_Keep();

  // File menu: save as PDF, HTML or text; print; copy the text.
  void Save_Reading_As();
  void Print_Reading();
  void Copy_Reading();

  // Chart menu: the wheel and the summary in a window of their own, which
  // can be resized and maximised. Opened again, the same window comes to the
  // front.
  void Show_Chart();
  FrmChart* Chart_Window() const { return chartWindow_; }

  // Chart menu: every point of the reading in a table with the chosen
  // point's three symbols beside it. Opened again, the same window comes to
  // the front.
  void Show_Points();
  FrmPoints* Points_Window() const { return pointsWindow_; }

  // The reading the display shows and the choice that made it, for the
  // progressions timeline.
  void Set_Reading(Reading reading, ReadingChoice choice);

  // Chart menu: the progressed timeline of the reading in a window of its
  // own. Opened again, the same window comes to the front.
  void Show_Timeline();
  FrmTimeline* Timeline_Window() const { return timelineWindow_; }

  // The request's answer the reading came from, for the calendar's
  // transits to the birth, on the birth place's clock.
  void Set_Answer(const RequestAnswer& answer);
  // Chart menu: the Sabian calendar with the birth's transits. Opened again,
  // the same window comes to the front.
  void Show_Calendar();
  FrmCalendar* Calendar_Window() const { return calendarWindow_; }

  // The request the reading came from, for the solar return.
  void Set_Birth_Request(const ReadingRequest& request);
  // Chart menu: the Solar Return dialog for the shown birth. Opened again,
  // the same dialog comes to the front.
  void Show_Solar_Return();
  FrmReturn* Return_Window() const { return returnWindow_; }

  // One control a point; those past Point_Count() are null.
  template <typename T>
  using PerBody = std::array<T*, kPointCount>;

  form_kit::TabStrip* TabScripts = nullptr;
  PerBody<QGroupBox> fraSabian{};
  PerBody<QGroupBox> Frame3{};  // Karmic Condition
  PerBody<QGroupBox> Frame1{};  // Focus
  PerBody<QGroupBox> Frame4{};  // Quest
  PerBody<QLabel> lblKarmicSabianName{}, lblFocusSabianName{}, lblQuestSabianName{};
  PerBody<QLabel> lblKarmicSabianMeaning{}, lblFocusSabianMeaning{}, lblQuestSabianMeaning{};
  PerBody<QLabel> lblKarmicSabianNumber{}, lblFocusSabianNumber{}, lblQuestSabianNumber{};
  PerBody<QPlainTextEdit> txtKarmicSabianDesc{}, txtFocusSabianDesc{}, txtQuestSabianDesc{};
  PerBody<QLabel> lblExactPosition{};  // the body's exact place, right of the frame's caption
  PerBody<QLabel> lblReadingMethod{};  // the sky and the numbering that made the reading
  PerBody<QLabel> lblWindowLine{};     // what the birth-time window leaves open
  PerBody<QLabel> Label19{};           // "Interpretation" heading of each Karmic Condition frame
  PerBody<QLabel> Label1{};            // "Interpretation" heading of each Focus frame
  QPushButton* cmdOK = nullptr;        // &Back
  QPushButton* cmdExit = nullptr;      // &Exit (Cl&ose in a child window)
  QLabel* Label61 = nullptr;
  QLabel* lblCobrand = nullptr;
  QLabel* lblFullBrand = nullptr;
  QAction* mnuSaveAs = nullptr;
  QAction* mnuPrint = nullptr;
  QAction* mnuCopy = nullptr;
  QAction* mnuIncludeTimeline = nullptr;  // checkable, off: the documents carry the timeline
  QAction* mnuChartWheel = nullptr;
  QAction* mnuTimeline = nullptr;
  QAction* mnuPoints = nullptr;       // "Points...": the points' table
  QAction* mnuCalendar = nullptr;     // "Sabian Calendar..."
  QAction* mnuSolarReturn = nullptr;  // "Solar Return..."
  QAction* mnuFileBack = nullptr;
  QAction* mnuExit = nullptr;

 signals:
  // Back: the reading is left and the main form comes back.
  void backRequested();
  // Exit or the close box: the form has closed and the user leaves the
  // program. Never from a child window.
  void exitRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct PositionControls {
    QGroupBox* frame;
    QLabel* name;
    QLabel* symbol;
    QLabel* number;
    QLabel* interpretationHeading;
    QPlainTextEdit* interpretation;
  };
  PositionControls Build_Position(QGroupBox* parent, int k, Position position);
  void Build_Body_Frame(QWidget* parent, int k);
  void Build_Menus();
  void Show_Front_Frame();
  // Selects the tab `by` places after the selected one, round the strip.
  void Step_Tabs(int by);

  Platform platform_;
  int pointCount_ = kBodyCount;
  ReadingDocument document_;
  QPointer<FrmChart> chartWindow_;
  std::optional<Reading> reading_;
  ReadingChoice choice_;
  QPointer<FrmTimeline> timelineWindow_;
  QPointer<FrmPoints> pointsWindow_;
  std::optional<RequestAnswer> answer_;
  QPointer<FrmCalendar> calendarWindow_;
  std::optional<ReadingRequest> birthRequest_;
  QPointer<FrmReturn> returnWindow_;
  int front_ = 0;
  bool unloading_ = false;
  bool childWindow_ = false;
};

}  // namespace halvarin
