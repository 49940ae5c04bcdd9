// The main form's place and its clock: the atlas's place picked in City, the
// zone line that says what the request makes of its clock, the zone set by
// hand beside it, and the web look-up of a place the atlas lacks.
#include <QAccessible>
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
#include <QScopedValueRollback>
#include <algorithm>
#include <variant>

#include "atlas/qt_atlas.h"
#include "atlas/zone_choice.h"
#include "forms/form_kit.h"
#include "forms/frm_main.h"
#include "forms/frm_main_parts.h"
#include "forms/place_completer.h"
#include "platform/qt_text.h"
#include "platform/web_pages.h"

namespace halvarin {

using namespace form_kit;
using frm_main_parts::Sentence;

void FrmMain::Build_Place_Search() {
  static const QtZoneHistory systemZones;
  zoneHistory = &systemZones;
  atlasSource = []() -> const Atlas* {
    const Outcome<const Atlas*> atlas = Shared_Atlas();
    return atlas ? *atlas : nullptr;
  };
  placeCompleter = new PlaceCompleter(
      txtMCity,
      [this]() -> const Atlas* {
        const Atlas* atlas = atlasSource ? atlasSource() : nullptr;
        if (!atlas) {
          Show_Zone_Found(QStringLiteral("The place atlas is unavailable: enter the "
                                         "coordinates and the zone by hand."),
                          false);
        }
        return atlas;
      },
      [this](std::uint32_t index) { Choose_Place(index); });
  // Typing over the chosen place's name lets it go: the entries stay as they
  // are, to be changed by hand.
  connect(txtMCity, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (place_ && text != To_QString(place_->name)) Forget_Place();
  });
  for (QComboBox* list : {cboMonth, cboDate, cboYear, cboHH, cboMM, cboTimeWindow}) {
    connect(list, &QComboBox::currentIndexChanged, this, [this] { Update_Zone_From_Place(); });
  }
  // Only the person's own changes: the place's are made without these. The
  // box counts every change the place did not make, so that a screen
  // reader's toggle action (which toggles without a click) is the person's
  // own too.
  connect(cmbTimeZone, &QComboBox::activated, this, [this] { Zone_Changed_By_Hand(); });
  connect(chkDST, &QCheckBox::toggled, this, [this] {
    if (!placeSetsZone_) Zone_Changed_By_Hand();
  });
  connect(cmbTimeZone, &QComboBox::currentIndexChanged, this, [this] { Say_Zone_Entry(); });
  connect(chkDST, &QCheckBox::toggled, this, [this] { Say_Zone_Entry(); });
}

void FrmMain::Say_Zone_Entry() {
  // The place's line says its clock, until its zone is set by hand.
  if (place_ && !zoneByHand_) return;
  const int position = cmbTimeZone->currentIndex();
  const bool box = chkDST->isChecked();
  const QString note = To_QString(Summer_Entry_Note(position, box));
  if (place_ && atlasOffsetBeforeHand_) {
    Show_Zone_Found(To_QString(By_Hand_Zone_Line(position, box, *atlasOffsetBeforeHand_)),
                    !note.isEmpty());
  } else if (place_ && note.isEmpty()) {
    // The place's own line stands, as it was.
    if (lblZoneFound->text() != placeLineBeforeHand_) {
      Show_Zone_Found(placeLineBeforeHand_, placeLineWarned_);
    }
  } else {
    Show_Zone_Found(note, !note.isEmpty());
  }
}

void FrmMain::Announce_Place_Filled() {
  if (!place_) {
    txtMCity->setAccessibleDescription({});
    return;
  }
  const QString north = optLat[1]->isChecked() ? QStringLiteral("South") : QStringLiteral("North");
  const QString east = optLong[1]->isChecked() ? QStringLiteral("West") : QStringLiteral("East");
  QString filled =
      QStringLiteral(
          "Filled in from the atlas: %1, %2, %3; latitude %4 %5 %6, "
          "longitude %7 %8 %9.")
          .arg(txtMCity->text(), txtMState->text(), txtMCountry->text(), txtLatD->text(),
               txtLatM->text(), north, txtLonD->text(), txtLonM->text(), east);
  if (!lblZoneFound->text().isEmpty()) filled += QLatin1Char(' ') + lblZoneFound->text();
  // (The toolkit tells a screen reader of the new description itself.)
  txtMCity->setAccessibleDescription(filled);
  // The list of places has closed: the reader's focus comes back to the box.
  if (txtMCity->hasFocus()) {
    QAccessibleEvent focus(txtMCity, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

// A line the person must not miss, on the form's black ground.
const QColor kWarningAmber{0xFF, 0xB0, 0x40};

void FrmMain::Forget_Place() {
  place_.reset();
  namesakesLine_.clear();
  repeatedAnswer_.reset();
  zoneByHand_ = false;
  Show_Zone_Found({}, false);
  Announce_Place_Filled();
  Say_Zone_Entry();
}

void FrmMain::Zone_Changed_By_Hand() {
  // The zone and the box as set by hand win over the offset the place gave,
  // until the birth date or time changes and the place sets them again.
  if (!place_) return;
  if (!zoneByHand_) {
    const std::optional<PlaceClockView> view = Place_Clock_View(Gathered_Request(), *zoneHistory);
    zoneByHand_ = true;
    atlasOffsetBeforeHand_.reset();
    if (view && view->zone.finding == ZoneFinding::Found) {
      atlasOffsetBeforeHand_ = view->zone.state.offsetSeconds;
    }
    placeLineBeforeHand_ = lblZoneFound->text();
    placeLineWarned_ = lblZoneFound->palette().color(QPalette::WindowText) == kWarningAmber;
  }
  Say_Zone_Entry();
}

void FrmMain::Show_Zone_Found(const QString& text, bool warning, const QString& toolTip) {
  QPalette palette = lblZoneFound->palette();
  palette.setColor(QPalette::WindowText, warning ? kWarningAmber : kLightYellow);
  lblZoneFound->setPalette(palette);
  // A screen reader hears the line when it changes, as it would a status:
  // a label without a name of its own is named by its text, and the
  // toolkit says that name changed as the text does, once.
  lblZoneFound->setText(text);
  lblZoneFound->setToolTip(toolTip.isEmpty() ? text : toolTip);
}

void FrmMain::Choose_Place(std::uint32_t index) {
  const Atlas* atlas = atlasSource ? atlasSource() : nullptr;
  if (!atlas || index >= atlas->Place_Count()) return;
  Choose_Place(atlas->Place_At(index));
}

void FrmMain::Choose_Place(const Place& place) {
  place_ = place;
  repeatedAnswer_.reset();
  // Places of its name close beside it in other clocks are named under the
  // zone line, so that a pick of the wrong one is seen before the reading.
  namesakesLine_.clear();
  if (const Atlas* atlas = atlasSource ? atlasSource() : nullptr) {
    constexpr std::size_t kLooked = 6;
    const std::vector<PlaceMatch> sameName = atlas->Find_Places(place.name, kLooked);
    // No two places share a label: it tells which of them this is.
    const std::string label = Place_Label(place);
    for (std::size_t i = 0; i < sameName.size(); ++i) {
      if (Place_Label(sameName[i].place) != label) continue;
      if (const std::vector<PlaceMatch> namesakes = Close_Namesakes(sameName, i);
          !namesakes.empty()) {
        namesakesLine_ = To_QString(Namesakes_Line(place, namesakes));
      }
      break;
    }
  }
  // Long names show their start, where the person reads them from.
  for (auto [box, text] : {std::pair{txtMCity, place.name}, std::pair{txtMState, place.region},
                           std::pair{txtMCountry, place.country}}) {
    box->setText(To_QString(text));
    box->setCursorPosition(0);
  }
  Entries coordinates;
  Fill_Coordinates(place, coordinates);
  txtLatD->setText(QString::fromStdString(coordinates.latDegrees));
  txtLatM->setText(QString::fromStdString(coordinates.latMinutes));
  txtLonD->setText(QString::fromStdString(coordinates.lonDegrees));
  txtLonM->setText(QString::fromStdString(coordinates.lonMinutes));
  optLat[coordinates.isSouth ? 1 : 0]->setChecked(true);
  optLong[coordinates.isEast ? 0 : 1]->setChecked(true);
  Update_Zone_From_Place();
  Announce_Place_Filled();
}

DaylightSaid FrmMain::Said_About(const LocalTime& time) const {
  if (repeatedAnswer_ && repeatedAnswer_->first == Seconds_Of(time)) return repeatedAnswer_->second;
  return DaylightSaid::Nothing;
}

void FrmMain::Update_Zone_From_Place() {
  zoneByHand_ = false;
  Show_Place_Clock();
}

void FrmMain::Show_Place_Clock() {
  // A zone set by hand keeps its own line until the place sets it again.
  if (!place_ || !zoneHistory || zoneByHand_) return;
  // What the reading button would take: the request decides, the form shows.
  const std::optional<PlaceClockView> view = Place_Clock_View(Gathered_Request(), *zoneHistory);
  if (!view) {
    Show_Zone_Found(QStringLiteral("%1: no such date").arg(To_QString(place_->timeZone)), false);
    return;
  }
  // A repeated time, a skipped one or an offset the list lacks is asked
  // about or refused when the reading is asked for, never while the person
  // is still typing: the line says beforehand what will be asked.
  if (view->zone.finding == ZoneFinding::Found && view->zone.choice) {
    const QScopedValueRollback<bool> placeSets(placeSetsZone_, true);
    cmbTimeZone->setCurrentIndex(view->zone.choice->position);
    chkDST->setChecked(view->zone.choice->daylightSaving);
  }
  QString toolTip = To_QString(view->line.text);
  if (view->note) {
    toolTip = view->zone.finding == ZoneFinding::Found ? Sentence(*view->note) + QLatin1Char('.')
                                                       : To_QString(*view->note);
  }
  QString text = To_QString(view->line.text);
  if (!namesakesLine_.isEmpty()) {
    text += QLatin1Char('\n') + namesakesLine_;
    toolTip += QLatin1Char('\n') + namesakesLine_;
  }
  Show_Zone_Found(text, view->line.warning, toolTip);
}

void FrmMain::cmdBrowser_Click() {
  const std::pair<QLineEdit*, const char*> required[] = {
      {txtMCity, "Please Enter City"},
      {txtMState, "Please Enter State"},
      {txtMCountry, "Please Enter Country"},
  };
  for (const auto& [box, message] : required) {
    // A text of blanks counts as filled: nothing is trimmed here.
    if (box->text().isEmpty()) {
      platform_.messages->Show(QLatin1String(message), MessageIcon::Information);
      box->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  const QString searchText = txtMCity->text() + QLatin1Char(' ') + txtMState->text() +
                             QLatin1Char(' ') + txtMCountry->text() +
                             QStringLiteral(" Latitude Longitude");
  if (!platform_.coordinateLookup) return;
  // A fresh component per look-up; if it cannot be made, the click ends quietly.
  if (std::unique_ptr<CoordinateLookup> lookup = platform_.coordinateLookup()) {
    lookup->Lookup(searchText, QString::fromStdString(Page_Address("home-page")));
  }
}

}  // namespace halvarin
