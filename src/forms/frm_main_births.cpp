// The main form's saved births: Save Birth, Open Birth, Recent Births, and
// the form filled from a saved birth through the request.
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

#include "forms/form_kit.h"
#include "forms/frm_births.h"
#include "forms/frm_main.h"
#include "forms/frm_main_parts.h"
#include "platform/qt_text.h"
#include "request/saved_birth.h"

namespace halvarin {

using namespace form_kit;
using frm_main_parts::Sentence;

namespace {

QString Birth_Text(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

BirthStore* FrmMain::Births() {
  if (births_) return births_.get();
  StoreOpening opened = BirthStore::Open(Default_Births_Path());
  if (!opened) {
    platform_.messages->Show(Birth_Text(opened.error().message), MessageIcon::Critical);
    return nullptr;
  }
  births_ = *std::move(opened);
  if (births_->Read_Only()) {
    platform_.messages->Show(Birth_Text(births_->Notice()), MessageIcon::Information);
  }
  Update_Save_Birth();
  return births_.get();
}

void FrmMain::Update_Save_Birth() {
  // A library that cannot be written greys out what would write to it.
  const bool readOnly = births_ ? births_->Read_Only() : !Library_Writable(Default_Births_Path());
  mnuSaveBirth->setEnabled(!readOnly);
  mnuSaveBirth->setStatusTip(readOnly ? QStringLiteral("The library is read-only") : QString());
}

SavedBirth FrmMain::Birth_Of_Entries() const { return Saved_Birth_Of(Gathered_Request()); }

void FrmMain::Save_Birth() {
  // The entries are checked as the reading button checks them; a question
  // the reading would ask is asked when the birth is read.
  const ReadingRequest request = Gathered_Request();
  const RequestOutcome outcome = Request_Reading(request, zoneHistory);
  if (const auto* refusal = std::get_if<RequestRefusal>(&outcome)) {
    platform_.messages->Show(To_QString(refusal->message), refusal->icon);
    Focus_Field(refusal->field);
    return;
  }
  BirthStore* store = Births();
  if (!store) return;
  if (store->Read_Only()) return;  // said when it was opened
  SavedBirth birth = Saved_Birth_Of(request);
  const auto same = store->Same_Births(birth);
  if (!same) {
    platform_.messages->Show(Birth_Text(same.error().message), MessageIcon::Critical);
    return;
  }
  const QString named = QStringLiteral("%1, %2").arg(
      Birth_Text(birth.name),
      To_QString(Date_Text(Request_Local_Time(request).value_or(LocalTime{}))));
  std::optional<SavedBirth> replaced;
  if (!same->empty()) {
    // The library holds this birth already (the name in any case).
    const std::int64_t held = same->front();
    const std::size_t answer = platform_.messages->Choose(
        QStringLiteral("The library holds this birth already: %1 is saved birth %2. Replace it "
                       "with these entries, or keep both?")
            .arg(named)
            .arg(held),
        MessageIcon::Information,
        {QStringLiteral("Replace"), QStringLiteral("Keep Both"), QStringLiteral("Cancel")});
    if (answer == 2) return;
    if (answer == 0) {
      auto found = store->Find(held);
      if (!found) {
        platform_.messages->Show(Birth_Text(found.error().message), MessageIcon::Critical);
        return;
      }
      replaced = *std::move(found);
      birth.id = held;
      birth.note = replaced->note;
    }
  }
  StoreOutcome<> saved;
  if (replaced) {
    saved = store->Replace(birth);
  } else if (auto id = store->Add(birth)) {
    birth.id = *id;
  } else {
    saved = Refused{std::move(id).error()};
  }
  if (!saved) {
    platform_.messages->Show(Birth_Text(saved.error().message), MessageIcon::Critical);
    return;
  }
  Remember_Birth(birth.id);
  platform_.messages->Show(
      replaced ? QStringLiteral("Replaced saved birth %1 (%2, saved %3) with these entries.")
                     .arg(birth.id)
                     .arg(Birth_Text(replaced->name), Birth_Text(replaced->saved))
               : QStringLiteral("Saved %1 as birth %2.").arg(named).arg(birth.id),
      MessageIcon::Information);
}

void FrmMain::Open_Birth() {
  BirthStore* store = Births();
  if (!store) return;
  FrmBirths list(*store, platform_, this);
  list.onOpen = [this](const SavedBirth& birth) {
    Fill_From_Birth(birth);
    Remember_Birth(birth.id);
  };
  list.exec();
}

namespace {

// The recent births are kept in the settings as their ids, newest first.
const QString kBirthsSection = QStringLiteral("Births");
const QString kRecentKey = QStringLiteral("Recent");
constexpr std::size_t kRecentBirths = 6;

}  // namespace

std::vector<std::int64_t> FrmMain::Recent_Births() const {
  std::vector<std::int64_t> ids;
  if (!platform_.settings) return ids;
  const std::optional<QString> stored = platform_.settings->Read(kBirthsSection, kRecentKey);
  if (!stored) return ids;
  for (const QString& part : stored->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const qlonglong id = part.trimmed().toLongLong(&ok);
    if (ok && id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end() &&
        ids.size() < kRecentBirths) {
      ids.push_back(id);
    }
  }
  return ids;
}

void FrmMain::Remember_Birth(std::int64_t id, bool keep) {
  if (!platform_.settings || id <= 0) return;
  std::vector<std::int64_t> ids = Recent_Births();
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  if (keep) ids.insert(ids.begin(), id);
  if (ids.size() > kRecentBirths) ids.resize(kRecentBirths);
  QStringList parts;
  for (const std::int64_t n : ids) parts.push_back(QString::number(n));
  platform_.settings->Write(kBirthsSection, kRecentKey, parts.join(QLatin1Char(',')));
  Update_Recent_Births();
}

void FrmMain::Update_Recent_Births() {
  mnuRecentBirths->clear();
  const std::vector<std::int64_t> ids = Recent_Births();
  mnuRecentBirths->setEnabled(!ids.empty());
  if (ids.empty()) return;
  // The names are read from the library, read-only or not. A menu says
  // nothing of a library that cannot be opened: choosing a birth does.
  if (!births_) {
    StoreOpening opened = BirthStore::Open(Default_Births_Path());
    if (opened) {
      births_ = *std::move(opened);
      Update_Save_Birth();
    }
  }
  BirthStore* store = births_.get();
  int number = 0;
  for (const std::int64_t id : ids) {
    ++number;
    QString label = QStringLiteral("Saved birth %1").arg(id);
    if (store) {
      if (const auto birth = store->Find(id)) {
        label = QStringLiteral("%1, %2").arg(Birth_Text(birth->name), Birth_Text(birth->date));
      }
    }
    label.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* action = mnuRecentBirths->addAction(QStringLiteral("&%1 %2").arg(number).arg(label));
    action->setObjectName(QStringLiteral("mnuRecentBirth%1").arg(number));
    connect(action, &QAction::triggered, this, [this, id] { Open_Recent_Birth(id); });
  }
}

void FrmMain::Open_Recent_Birth(std::int64_t id) {
  BirthStore* store = Births();
  if (!store) return;
  const StoreOutcome<SavedBirth> birth = store->Find(id);
  if (!birth) {
    if (birth.error().problem == StoreProblem::NotFound) {
      Remember_Birth(id, false);
      platform_.messages->Show(QStringLiteral("The saved birth %1 is no longer in the library: it "
                                              "was removed, and is taken off Recent Births.")
                                   .arg(id),
                               MessageIcon::Information);
    } else {
      platform_.messages->Show(Birth_Text(birth.error().message), MessageIcon::Critical);
    }
    return;
  }
  Fill_From_Birth(*birth);
  Remember_Birth(id);
}

void FrmMain::Fill_From_Birth(const SavedBirth& b) {
  // The request reads the birth; the form shows what it reads.
  const auto atlas = [this]() -> Outcome<const Atlas*> {
    if (const Atlas* held = atlasSource ? atlasSource() : nullptr) return held;
    return Refuse("it could not be opened");
  };
  std::optional<PreciseSky> sky;  // the form's own precise sky is ticked, not this one
  const auto made = Saved_Birth_Request(b, atlas, sky);
  if (!made) {
    platform_.messages->Show(To_QString(made.error().message), MessageIcon::Critical);
    return;
  }
  Fill_From_Request(made->request);
}

void FrmMain::Fill_From_Request(const ReadingRequest& request) {
  Forget_Place();
  const Entries& e = request.entries;
  const ReadingChoice& choice = request.choice;
  txtName->setText(To_QString(e.name));
  // The window first: leaving Unknown gives the time lists back the time
  // they held before, which the birth's own time then replaces.
  Set_Time_Window(choice.window);
  // The sky before the year: its year list must hold the birth's year.
  mnuPreciseSky->setChecked(choice.sky != &Classic_Sky());
  Choose_Year(e.year);
  cboMonth->setCurrentIndex(e.monthPosition);
  cboDate->setCurrentText(QString::number(e.day));
  if (!choice.window || !choice.window->unknownTime) {
    cboHH->setCurrentIndex(e.hour);
    cboMM->setCurrentIndex(e.minute);
    cboSS->setCurrentIndex(e.second);
  }
  if (e.zonePosition >= 0) cmbTimeZone->setCurrentIndex(e.zonePosition);
  chkDST->setChecked(e.isDaylightSaving);
  const auto longitude = [&] {
    txtLonD->setText(To_QString(e.lonDegrees));
    txtLonM->setText(To_QString(e.lonMinutes));
    optLong[e.isEast ? 0 : 1]->setChecked(true);
  };
  const auto latitude = [&] {
    txtLatD->setText(To_QString(e.latDegrees));
    txtLatM->setText(To_QString(e.latMinutes));
    optLat[e.isSouth ? 1 : 0]->setChecked(true);
  };
  mnuPreciseSky->setChecked(choice.sky != &Classic_Sky());
  mnuTraditionalNumbering->setChecked(choice.numbering == Numbering::Traditional);
  mnuWholeChart->setChecked(choice.chart.wholeChart);
  if (choice.chart.wholeChart) mnuTrueNode->setChecked(choice.chart.node == NodeKind::True);
  mnuHouseSystem[choice.houses ? static_cast<std::size_t>(*choice.houses) + 1 : 0]->setChecked(
      true);
  if (!request.place) {
    for (QLineEdit* box : {txtMCity, txtMState, txtMCountry}) box->clear();
    longitude();
    latitude();
    return;
  }
  // The place as if picked in the atlas: its names, coordinates and clock
  // at the birth date and time; then what was set by hand beside it.
  Choose_Place(*request.place);
  if (!request.lonFromPlace) longitude();
  if (!request.latFromPlace) latitude();
  if (request.said != DaylightSaid::Nothing) {
    if (const std::optional<LocalTime> time = Request_Local_Time(Gathered_Request())) {
      repeatedAnswer_ = std::pair(Seconds_Of(*time), request.said);
    }
    Show_Place_Clock();
  }
  if (request.zoneSetByHand) {
    cmbTimeZone->setCurrentIndex(e.zonePosition);
    chkDST->setChecked(e.isDaylightSaving);
    Zone_Changed_By_Hand();
  }
}

}  // namespace halvarin
