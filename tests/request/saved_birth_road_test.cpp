// A saved birth is read on one road: every option a birth keeps gives, saved
// and read back by the reading command, the timeline command, the batch and
// the main form, the same reading as the same entries typed on the command
// line, byte for byte.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "atlas/qt_atlas.h"
#include "library/birth_store.h"
#include "reading/reading_document.h"
#include "request/request.h"
#include "request/saved_birth.h"
#include "sabian/sabian_table.h"
#include "support/form_entries.h"
#include "support/run_command.h"

namespace halvarin {
namespace {

using test_support::Halvarin;
using test_support::Plus;
using test_support::Result;

struct RoadCase {
  const char* what;
  std::vector<std::string> entries;  // as 'reading' and 'births add' take them
  const char* sky;                   // the birth's own, as the form names it
  const char* numbering;
};

// Each option a saved birth keeps, alone or beside the others.
const RoadCase kCases[] = {
    {"a zone entry and coordinates",
     {"--name", "Ravi", "--date", "1990-07-15", "--time", "08:30", "--zone", "34", "--lon",
      "77:13E", "--lat", "28:36N"},
     "classic",
     "classic"},
    {"the box ticked, seconds",
     {"--name", "Ada", "--date", "1955-03-02", "--time", "14:05:09", "--zone",
      "Eastern Standard Time,EST,-5.0", "--dst", "--lon", "74:00W", "--lat", "40:43N"},
     "classic",
     "classic"},
    {"an unknown time",
     {"--name", "Tomas", "--date", "2001-01-09", "--time", "unknown", "--zone", "34", "--lon",
      "14:25E", "--lat", "50:05S"},
     "classic",
     "classic"},
    {"a window of an hour",
     {"--name", "Mina", "--date", "1978-11-20", "--time", "06:45", "--time-window", "60", "--zone",
      "34", "--lon", "73:51E", "--lat", "18:31N"},
     "classic",
     "classic"},
    {"a window the form's list does not name",
     {"--name", "Mina", "--date", "1978-11-20", "--time", "06:45", "--time-window", "30", "--zone",
      "34", "--lon", "73:51E", "--lat", "18:31N"},
     "classic",
     "classic"},
    {"a place and its summer clock",
     {"--name", "Siobhan", "--date", "1990-07-15", "--time", "08:30", "--place", "Dublin, Ireland"},
     "classic",
     "classic"},
    {"a place in winter, standard time said",
     {"--name", "Siobhan", "--date", "1990-02-15", "--time", "08:30", "--place", "Dublin, Ireland",
      "--no-dst"},
     "classic",
     "classic"},
    {"a repeated hour, summer time said",
     {"--name", "Siobhan", "--date", "1990-10-28", "--time", "01:30", "--place", "Dublin, Ireland",
      "--dst"},
     "classic",
     "classic"},
    {"a zone set by hand beside a place",
     {"--name", "Siobhan", "--date", "1990-07-15", "--time", "08:30", "--place", "Dublin, Ireland",
      "--zone", "Greenwich Mean Time,GMT,0.0", "--dst"},
     "classic",
     "classic"},
    {"coordinates by hand beside a place",
     {"--name", "Siobhan", "--date", "1990-07-15", "--time", "08:30", "--place", "Dublin, Ireland",
      "--lon", "6:00W", "--lat", "53:00N"},
     "classic",
     "classic"},
    {"a place whose name begins with dashes",
     {"--name", "Asha", "--date", "1990-07-15", "--time", "08:30", "--place=--Pune, India"},
     "classic",
     "classic"},
    {"the precise sky and the traditional numbering in the far north",
     {"--name", "Ingrid", "--date", "1985-12-01", "--time", "23:10", "--place", "Tromso, Norway",
      "--sky", "precise", "--numbering", "traditional"},
     "precise",
     "traditional"},
    {"the whole chart with the true node and a window",
     {"--name", "Ravi", "--date", "1990-07-15", "--time", "08:30", "--time-window", "15", "--zone",
      "34", "--lon", "77:13E", "--lat", "28:36N", "--sky", "precise", "--whole-chart", "--node",
      "true"},
     "precise",
     "classic"},
    {"the whole chart with Koch houses, a window and a place",
     {"--name", "Siobhan", "--date", "1990-07-15", "--time", "08:30", "--time-window", "20",
      "--place", "Dublin, Ireland", "--sky", "precise", "--whole-chart", "--houses", "koch"},
     "precise",
     "classic"},
    {"Placidus houses in the far north, where Porphyry stands in",
     {"--name", "Ingrid", "--date", "1985-12-01", "--time", "23:10", "--place", "Tromso, Norway",
      "--sky", "precise", "--numbering", "traditional", "--whole-chart", "--node", "true",
      "--houses", "placidus"},
     "precise",
     "traditional"},
};

// The options of a reading that are not the timeline's.
std::vector<std::string> Timeline_Entries(const std::vector<std::string>& entries) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] == "--time-window" || entries[i] == "--houses") {
      ++i;
      continue;
    }
    kept.push_back(entries[i]);
  }
  return kept;
}

// The entries with the houses of `system`, in place of their own if they
// name some.
std::vector<std::string> With_Houses(std::vector<std::string> entries, const std::string& system) {
  const auto named = std::find(entries.begin(), entries.end(), "--houses");
  if (named == entries.end()) return Plus(entries, {"--houses", system});
  *(named + 1) = system;
  return entries;
}

class SavedBirthRoad : public test_support::MainFormTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    path = folder.filePath(QStringLiteral("births.sqlite")).toStdString();
    ::setenv("HALVARIN_BIRTHS", path.c_str(), 1);
    MainFormTest::SetUp();
  }
  void TearDown() override { ::unsetenv("HALVARIN_BIRTHS"); }

  // Saves the entries with 'births add': the new birth's id.
  std::string Add(const std::vector<std::string>& entries) {
    const Result added = Halvarin(Plus({"births", "add"}, Plus(entries, {"--again"})));
    EXPECT_EQ(added.status, 0) << added.err;
    return added.out.substr(0, added.out.find('\n'));
  }
  SavedBirth Find(const std::string& id) {
    StoreOpening opened = BirthStore::Open(path);
    EXPECT_TRUE(opened) << opened.error().message;
    if (!opened) return {};
    const auto birth = (*opened)->Find(std::stoll(id));
    EXPECT_TRUE(birth) << id << ": " << birth.error().message;
    return birth ? *birth : SavedBirth{};
  }
  // The text the form's reading button gives for what the form holds.
  std::string Form_Reading() {
    static const QtZoneHistory zones;
    const RequestOutcome outcome = Request_Reading(form.Gathered_Request(), &zones);
    if (const auto* refusal = std::get_if<RequestRefusal>(&outcome)) return refusal->message;
    if (const auto* question = std::get_if<RequestQuestion>(&outcome)) return question->message;
    return Render_Text(Request_Document(std::get<RequestAnswer>(outcome), LoadSabianTable()));
  }

  QTemporaryDir folder;
  std::string path;
};

TEST_F(SavedBirthRoad, EveryOptionABirthKeepsGivesTheSameReadingOnEveryFrontEnd) {
  test_support::Moment now("2027-01-04T06:00:00Z");
  int n = 0;
  for (const RoadCase& c : kCases) {
    SCOPED_TRACE(c.what);
    ++n;
    const Result typed = Halvarin(Plus({"reading"}, c.entries));
    ASSERT_EQ(typed.status, 0) << typed.err;
    const std::string id = Add(c.entries);

    // The reading command, in text and in JSON.
    const Result read = Halvarin({"reading", "--birth", id});
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, typed.out);
    EXPECT_EQ(read.err, typed.err);
    EXPECT_EQ(Halvarin({"reading", "--birth", id, "--json"}).out,
              Halvarin(Plus({"reading", "--json"}, c.entries)).out);

    // The command line's own options go beside the birth's, or in place of
    // them.
    if (std::find(c.entries.begin(), c.entries.end(), "--whole-chart") != c.entries.end()) {
      const Result houses = Halvarin({"reading", "--birth", id, "--houses", "campanus"});
      EXPECT_EQ(houses.status, 0) << houses.err;
      EXPECT_EQ(houses.out, Halvarin(Plus({"reading"}, With_Houses(c.entries, "campanus"))).out);
    }

    // The batch of the saved births reads each birth straight from the
    // library, with its own sky, numbering, window, points and houses: a
    // library of its own holds this birth alone.
    {
      const std::string own =
          folder.filePath(QStringLiteral("case-%1.sqlite").arg(n)).toStdString();
      ::setenv("HALVARIN_BIRTHS", own.c_str(), 1);
      const std::string alone = Add(c.entries);
      const Result batch = Halvarin({"batch", "--births", "--json"});
      EXPECT_EQ(batch.status, 0) << batch.err;
      const QJsonObject line = test_support::Json_Of(batch.out);
      const QJsonObject single =
          test_support::Json_Of(Halvarin({"reading", "--birth", alone, "--json"}).out);
      for (const char* key : {"bodies", "houses", "aspects", "sky", "numbering"}) {
        EXPECT_EQ(line.contains(key), single.contains(key)) << key;
        EXPECT_EQ(line[key], single[key]) << key << "\n" << batch.out;
      }
      ::setenv("HALVARIN_BIRTHS", path.c_str(), 1);
    }

    // The timeline command.
    const std::vector<std::string> span = {"--to-age", "3", "--on", "1995-01-01"};
    const Result timeline = Halvarin(Plus({"timeline", "--birth", id}, span));
    const Result typedTimeline =
        Halvarin(Plus(Plus({"timeline"}, Timeline_Entries(c.entries)), span));
    EXPECT_EQ(timeline.status, typedTimeline.status) << timeline.err;
    EXPECT_EQ(timeline.out, typedTimeline.out);

    // The form, opened on the birth, reads what the command reads naming the
    // birth's sky and numbering (the form always says which made it); saved
    // from the form, the birth reads the same again.
    form.Fill_From_Birth(Find(id));
    const Result named =
        Halvarin({"reading", "--birth", id, "--sky", c.sky, "--numbering", c.numbering});
    EXPECT_EQ(Form_Reading(), named.out);
    const SavedBirth fromForm = form.Birth_Of_Entries();
    StoreOpening opened = BirthStore::Open(path);
    ASSERT_TRUE(opened) << opened.error().message;
    const auto again = (*opened)->Add(fromForm);
    ASSERT_TRUE(again);
    EXPECT_EQ(Halvarin({"reading", "--birth", std::to_string(*again)}).out, typed.out);
  }
}

// A birth opened on the form is exactly what was saved, whatever the form
// held before it.
TEST_F(SavedBirthRoad, OpeningAKnownTimeAfterAnUnknownOneShowsItsOwnTime) {
  const std::string unknown = Add({"--name", "Tomas", "--date", "2001-01-09", "--time", "unknown",
                                   "--zone", "34", "--lon", "14:25E", "--lat", "50:05N"});
  const std::string known = Add({"--name", "Ravi", "--date", "1990-07-15", "--time", "14:20",
                                 "--zone", "34", "--lon", "77:13E", "--lat", "28:36N"});
  form.Fill_From_Birth(Find(unknown));
  EXPECT_EQ(form.cboTimeWindow->currentText(), QStringLiteral("Unknown"));
  form.Fill_From_Birth(Find(known));
  EXPECT_EQ(form.cboTimeWindow->currentText(), QStringLiteral("Exact"));
  EXPECT_EQ(form.cboHH->currentText(), QStringLiteral("14"));
  EXPECT_EQ(form.cboMM->currentText(), QStringLiteral("20"));
  EXPECT_TRUE(form.cboHH->isEnabled());
  EXPECT_EQ(
      Form_Reading(),
      Halvarin({"reading", "--birth", known, "--sky", "classic", "--numbering", "classic"}).out);
}

// Save Birth keeps the house system Options > Houses has chosen, and Open
// Birth chooses it again, whatever the menu held before; a birth saved
// without houses opens with None.
TEST_F(SavedBirthRoad, SaveBirthKeepsTheHousesAndOpenBirthChoosesThemAgain) {
  test_support::Enter_Example(form);
  form.mnuPreciseSky->setChecked(true);
  form.mnuHouseSystem[1 + static_cast<std::size_t>(HouseSystem::Regiomontanus)]->trigger();
  ASSERT_TRUE(form.mnuWholeChart->isChecked());
  form.mnuSaveBirth->trigger();
  ASSERT_TRUE(Last_Message().startsWith(QStringLiteral("Saved "))) << Last_Message().toStdString();
  form.mnuHouseSystem[0]->trigger();
  form.mnuSaveBirth->trigger();
  ASSERT_TRUE(Last_Message().startsWith(QStringLiteral("Saved "))) << Last_Message().toStdString();
  StoreOpening opened = BirthStore::Open(path);
  ASSERT_TRUE(opened) << opened.error().message;
  const auto saved = (*opened)->List("", BirthOrder::Id, false, 0, 2);
  ASSERT_TRUE(saved && saved->size() == 2);
  EXPECT_EQ((*saved)[0].houses, "regiomontanus");
  EXPECT_TRUE((*saved)[0].wholeChart);
  EXPECT_EQ((*saved)[1].houses, "");
  form.mnuHouseSystem[1 + static_cast<std::size_t>(HouseSystem::Koch)]->trigger();
  form.Fill_From_Birth((*saved)[0]);
  EXPECT_EQ(form.Chosen_Houses(), HouseSystem::Regiomontanus);
  EXPECT_TRUE(
      form.mnuHouseSystem[1 + static_cast<std::size_t>(HouseSystem::Regiomontanus)]->isChecked());
  const std::string id = std::to_string((*saved)[0].id);
  EXPECT_EQ(Form_Reading(), Halvarin({"reading", "--birth", id, "--numbering", "classic"}).out);
  EXPECT_NE(Form_Reading().find("Regiomontanus houses"), std::string::npos);
  form.Fill_From_Birth((*saved)[1]);
  EXPECT_EQ(form.Chosen_Houses(), std::nullopt);
  EXPECT_TRUE(form.mnuHouseSystem[0]->isChecked());
}

// A birth saved from the form with a place reopens with the place as the
// atlas names it and its clock, which follows the date as for a place
// picked by hand: February in Dublin is Greenwich Mean Time.
TEST_F(SavedBirthRoad, APlaceReopensWithItsClockAndTheClockFollowsTheDate) {
  for (const char* query : {"Dublin, Ireland", "Tromso, Norway"}) {
    SCOPED_TRACE(query);
    test_support::Enter_Example(form);
    form.Choose_Place(test_support::Place_Index(query));
    const QString city = form.txtMCity->text(), state = form.txtMState->text(),
                  country = form.txtMCountry->text();
    const QString summer = form.cmbTimeZone->currentText();
    form.mnuSaveBirth->trigger();
    ASSERT_TRUE(Last_Message().startsWith(QStringLiteral("Saved ")))
        << Last_Message().toStdString();
    // Something else on the form, then the birth again.
    form.txtMCity->clear();
    QTest::keyClicks(form.txtMCity, QStringLiteral("Elsewhere"));
    form.txtMState->clear();
    form.cmbTimeZone->setCurrentIndex(10);
    StoreOpening opened = BirthStore::Open(path);
    ASSERT_TRUE(opened) << opened.error().message;
    const auto saved = (*opened)->List("", BirthOrder::Id, true, 0, 1);
    ASSERT_TRUE(saved && saved->size() == 1);
    form.Fill_From_Birth(saved->front());
    EXPECT_EQ(form.txtMCity->text(), city);
    EXPECT_EQ(form.txtMState->text(), state);
    EXPECT_EQ(form.txtMCountry->text(), country);
    EXPECT_EQ(form.cmbTimeZone->currentText(), summer);
    EXPECT_FALSE(form.lblZoneFound->text().isEmpty());
    // February: the clock of the date, not the summer's.
    form.cboMonth->setCurrentIndex(1);
    const std::string february =
        Halvarin({"reading", "--name", "RAVI", "--date", "1990-02-15", "--time", "08:30", "--place",
                  query, "--sky", "classic", "--numbering", "classic"})
            .out;
    EXPECT_NE(form.cmbTimeZone->currentText(), summer);
    EXPECT_EQ(Form_Reading(), february);
  }
}

}  // namespace
}  // namespace halvarin
