// The main form: the birth-data entries, the coordinates look-up and the
// button that starts a reading. Its jobs live in files of their own:
//   frm_main.cpp              the layout, the menus and the entries gathered
//   frm_main_births.cpp       Save Birth, Open Birth, Recent Births
//   frm_main_reading.cpp      the reading road: request, questions, display
//   frm_main_today.cpp        Today's Symbols
//   frm_main_place_clock.cpp  the atlas's place and its clock on the zone line
//   frm_main_keys.cpp         the name and digit key filters
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "astro/precise_sky.h"
#include "atlas/offset.h"
#include "atlas/place_fill.h"
#include "birth/check_entries.h"
#include "birth/records.h"
#include "forms/frm_display.h"
#include "library/birth_store.h"
#include "platform/platform.h"
#include "reading/reading.h"
#include "request/request.h"
#include "request/today.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace halvarin {

class FrmTodaySymbols;

class Atlas;
class PlaceCompleter;

class FrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit FrmMain(Platform platform, QWidget* parent = nullptr);
  ~FrmMain() override;

  // The entries as they stand on the form.
  Entries Gathered_Entries() const;

  // The correction the last reading took from the zone list.
  ZoneCorrection Zone_Correction() const { return zoneCorrection_; }
  // The birth data of the last reading (all zero before the first).
  const BirthData& Birth_Data() const { return birthData_; }

  // Sets the correction from the selected zone entry; with none selected the
  // correction stays as it was.
  void Zone_Calculation();

  // The display of the current reading, while one is shown.
  FrmDisplay* Display() const { return display_; }

  // Runs when the user leaves the display with Exit or its close box. The
  // shell sets it; by default the program ends.
  std::function<void()> onDisplayExit;
  // Runs when the main form is closed (File, Exit or its close box).
  std::function<void()> onClose;

  // The sky and the numbering the Options menu has chosen, and the window.
  ReadingChoice Reading_Choice() const;
  // The house system Options > Houses has checked; nothing for None.
  std::optional<HouseSystem> Chosen_Houses() const;
  // The birth-time window chosen in cboTimeWindow; none for "Exact".
  std::optional<TimeWindow> Time_Window() const;
  // Chooses `window` in cboTimeWindow; a number of minutes the list does
  // not name gets an entry of its own ("Within 30 Minutes") while chosen.
  void Set_Time_Window(const std::optional<TimeWindow>& window);

  // The reading road (frm_main_reading.cpp).
  // The reading: the button and the File menu entry both run it.
  void cmdRashi_Click();
  // The coordinates look-up.
  void cmdBrowser_Click();

  // Saved births (frm_main_births.cpp).
  // File, Save Birth: the entries, checked as the reading button checks
  // them, saved in the library of births, and a notice that names the birth
  // and its id. A birth the library holds already (the same entries, the
  // name in any case) asks Replace, Keep Both or Cancel; Replace says what
  // it replaced.
  void Save_Birth();
  // File, Open Birth...: the list of saved births.
  void Open_Birth();

  // Today's symbols (frm_main_today.cpp).
  // File menu: the degrees and symbols of the sky at this moment, as
  // `halvarin now` gives them, for the place on the form (its coordinates,
  // and its clock: the atlas place's zone, or the zone entry); the Sun and
  // the Moon alone when the form has no place.
  // They open in a small window of their own with a table (todaySymbols).
  void Show_Todays_Symbols();
  // File menu: the Sabian calendar, the sky's events on the clock of the
  // place on the form (or of its zone entry). Opened again, the same window
  // comes to the front.
  void Show_Calendar();
  FrmCalendar* Calendar_Window() const { return calendarWindow_; }
  // The same as `halvarin now` writes it; nothing (after saying why) when
  // the moment taken as now is malformed or the form's place refused.
  std::optional<QString> Todays_Symbols_Text() const;
  // The window Show_Todays_Symbols opened, while it is open.
  QPointer<FrmTodaySymbols> todaySymbols;
  // Puts a saved birth on the form exactly as it was saved, whatever the
  // form held before: the request reads it (Saved_Birth_Request) and the
  // form shows the request; a birth the request refuses is said and left.
  void Fill_From_Birth(const SavedBirth& birth);
  // The form shows `request`: its entries, window, sky, numbering and
  // points, and its place as if picked in the atlas (names, coordinates and
  // the clock at the birth time, which follows the date from then on), with
  // what was set by hand beside it.
  void Fill_From_Request(const ReadingRequest& request);
  // File, Recent Births: the births last opened or saved, newest first, by
  // id, kept in the settings.
  std::vector<std::int64_t> Recent_Births() const;
  // Puts the recent births in their menu again.
  void Update_Recent_Births();
  // Save Birth greyed out while the library cannot be written.
  void Update_Save_Birth();
  // Opens the recent birth `id` as Open does; one that was removed is taken
  // off the list, after saying so.
  void Open_Recent_Birth(std::int64_t id);
  // The saved birth of the form's entries.
  SavedBirth Birth_Of_Entries() const;
  // The library of births, opened at first use (nothing, after saying why,
  // when it cannot be).
  BirthStore* Births();

  // The place and its clock (frm_main_place_clock.cpp).
  // Takes the atlas's place `index` as the birth place: its name, region and
  // country, its coordinates, and the zone entry and box for the birth date
  // and time (again whenever those change, while the place stands).
  void Choose_Place(std::uint32_t index);
  void Choose_Place(const Place& place);

  // What the form hands the request: the entries, the place and what stands
  // beside it, the answers given, the choices.
  ReadingRequest Gathered_Request() const;

  // Where the form finds the atlas and the zone history; the program's own
  // by default.
  std::function<const Atlas*()> atlasSource;
  const ZoneHistory* zoneHistory = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load();
  // The year list holds the chosen sky's years (the classic sky's 1901 to
  // 2050, the precise sky's 1800 to 2399). A year chosen that the list no
  // longer holds stays chosen, alone beyond the list's end, and the reading
  // refuses it by name.
  void Fit_Year_List();
  // Chooses `year` in the list, added beyond its end when it lacks it.
  void Choose_Year(int year);
  void Build_Menus();
  // The request's answer for today's symbols; nothing after saying why.
  std::optional<TodayAnswer> Todays_Answer() const;
  void Build_Entry_Area(QGroupBox* frame);
  void Build_Coordinate_Frame(QGroupBox* frame, QLineEdit*& degrees, QLineEdit*& minutes,
                              int degreeLength, const char* optionName, const QString& firstOption,
                              const QString& secondOption, std::array<QRadioButton*, 2>& options);
  void Watch_Pasted_Digits(QLineEdit* box);
  bool Filter_Name_Key(QKeyEvent* key);
  bool Filter_Digit_Key(QKeyEvent* key);
  void Focus_Field(RequestField field) const;
  // Asks what the request asked; false when the reading stops here.
  bool Answer_Question(const RequestQuestion& question, ReadingRequest& request);
  void Show_Reading(const RequestAnswer& answer);
  void Back_From_Display();
  void Build_Options_Menu();

  PreciseSky preciseSky_;

  void Build_Place_Search();
  // Shows on the zone line what the request makes of the place's clock at
  // the birth time, and sets the zone entry and the box it takes.
  void Update_Zone_From_Place();
  void Show_Place_Clock();
  // The line under the zone frame; a warning in a colour of its own. The
  // tool tip says it at length.
  void Show_Zone_Found(const QString& text, bool warning, const QString& toolTip = {});
  DaylightSaid Said_About(const LocalTime& time) const;
  void Forget_Place();
  // Asks whether to take the precise sky; true when it is (then) chosen.
  bool Offer_Precise_Sky(const QString& found);
  void Zone_Changed_By_Hand();
  // Where the readings take the zone entry and the box as they stand
  // (without a place, or with a place whose zone was set by hand), the
  // zone line says what a summer-time entry with the daylight-saving box
  // ticked too makes of the clock.
  void Say_Zone_Entry();
  // Tells a screen reader what a place pick filled in: the city box, where
  // the focus is back, describes it, and the toolkit hears of the change.
  void Announce_Place_Filled();

  Platform platform_;
  ZoneCorrection zoneCorrection_{};
  BirthData birthData_{};
  QPointer<FrmDisplay> display_;
  QPointer<FrmCalendar> calendarWindow_;
  // The place chosen from the atlas, while City still holds its name.
  std::optional<Place> place_;
  // The zone line's row naming the picked place's close namesakes in other
  // clocks, or empty.
  QString namesakesLine_;
  // The answer to "was summer time still in force?" for a repeated time,
  // kept for that place and time.
  std::optional<std::pair<std::int64_t, DaylightSaid>> repeatedAnswer_;
  std::unique_ptr<BirthStore> births_;
  // Puts `id` first among the recent births (or takes it off).
  void Remember_Birth(std::int64_t id, bool keep = true);
  // The zones and offsets for which the precise sky was offered: each once.
  std::set<std::pair<std::string, int>> preciseSkyOffered_;
  // The zone entry or the box was changed by hand since the place set them.
  bool zoneByHand_ = false;
  // While the place sets the zone entry and the box: their changes are not
  // the person's.
  bool placeSetsZone_ = false;
  // When they were: the offset the atlas had found for the place, and the
  // zone line the place had given (said again where the atlas found none).
  std::optional<int> atlasOffsetBeforeHand_;
  QString placeLineBeforeHand_;
  bool placeLineWarned_ = false;
  // The hour, minute and second lists' positions while "Unknown" shows
  // 12:00 in them, to be shown again when a time is chosen.
  std::optional<std::array<int, 3>> heldTime_;

 public:
  // The form's controls, under the names the program gives them.
  QLineEdit* txtName = nullptr;
  QComboBox* cboMonth = nullptr;
  QComboBox* cboDate = nullptr;
  QComboBox* cboYear = nullptr;
  QComboBox* cboHH = nullptr;
  QComboBox* cboMM = nullptr;
  QComboBox* cboSS = nullptr;
  QComboBox* cboTimeWindow = nullptr;  // Exact, Within 15 Minutes, 1 Hour, 2 Hours, Unknown
  QLabel* lblTimeWindow = nullptr;     // its caption
  QCheckBox* chkDST = nullptr;
  QComboBox* cmbTimeZone = nullptr;
  QLineEdit* txtLatD = nullptr;
  QLineEdit* txtLatM = nullptr;
  QLineEdit* txtLonD = nullptr;
  QLineEdit* txtLonM = nullptr;
  std::array<QRadioButton*, 2> optLat{};   // North, South
  std::array<QRadioButton*, 2> optLong{};  // East, West
  QLineEdit* txtMCity = nullptr;
  QLineEdit* txtMState = nullptr;
  QLineEdit* txtMCountry = nullptr;
  QPushButton* cmdBrowser = nullptr;
  QLabel* lblZoneFound = nullptr;  // what the atlas found for the zone
  PlaceCompleter* placeCompleter = nullptr;
  QPushButton* cmdRashi = nullptr;
  QLabel* Label61 = nullptr;
  QLabel* lblCobrand = nullptr;
  QLabel* lblFullBrand = nullptr;
  QAction* mnuNext = nullptr;
  QAction* mnuTodaySymbols = nullptr;  // "Today's Symbols..."
  QAction* mnuCalendar = nullptr;      // "Sabian Calendar..."
  QAction* mnuSaveBirth = nullptr;     // "Save Birth", Ctrl+S
  QAction* mnuOpenBirth = nullptr;     // "Open Birth...", Ctrl+O
  QMenu* mnuRecentBirths = nullptr;    // "Recent Births": one entry a birth
  QAction* mnuExit = nullptr;
  QMenu* mnuOptions = nullptr;
  QAction* mnuPreciseSky = nullptr;            // "Precise Sky Positions"
  QAction* mnuTraditionalNumbering = nullptr;  // "Traditional Degree Numbering"
  QAction* mnuWholeChart = nullptr;            // "Whole Chart": six more points, precise sky only
  QAction* mnuTrueNode = nullptr;              // "True Node" instead of the mean node
  QMenu* mnuHouses = nullptr;                  // "Houses": none, or a system beside the whole chart
  // "None", then "Placidus" ... "Campanus", one of them checked.
  std::array<QAction*, kHouseSystemCount + 1> mnuHouseSystem{};
};

}  // namespace halvarin
