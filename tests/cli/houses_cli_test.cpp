// Houses on the command line: --houses refused where it cannot go; the
// reading's JSON (cusps against Swiss Ephemeris asked here, every aspect
// within its orb and every pair within orb listed, applying as the speeds
// say), the documents, the polar fallback said, the window's degrees for the
// cusps, and the batch's columns agreeing with JSON.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/angles_between.h"
#include "astro/precise_sky.h"
#include "cli/batch.h"
#include "support/run_command.h"

namespace halvarin {
namespace {

using test_support::Batch;
using test_support::Halvarin;
using test_support::Json_Of;
using test_support::kExample;
using test_support::Plus;
using test_support::Result;

// The list ends in "--houses", so the system's name must be the first thing added after it:
// Plus(kHouses, {"placidus", "--json"}). The options before it are needed as well, since --houses
// without --whole-chart is refused.
const std::vector<std::string> kHouses = {"--sky", "precise", "--whole-chart", "--houses"};

// The example's moment and place: 1990-07-15 08:30 at +5:30 is 03:00 UT.
constexpr double kExampleDay = 2448087.625;
// Degrees and minutes as a decimal: 28:36 is 28.6. The 60.0 keeps the division in floating point;
// 36 / 60 in whole numbers would give 0.
constexpr double kExampleLatitude = 28 + 36 / 60.0;
// East is positive, as Swiss Ephemeris takes it: 77:13E is about 77.2167.
constexpr double kExampleLongitude = 77 + 13 / 60.0;

// The order is that of JSON's "bodies" and of the batch's columns, and the tests below index by
// it: 11 is the Ascendant, 13 the Descendant, 18 Chiron. The first thirteen are there without
// houses; the six from the Descendant on come with them.
const char* const kPointNames[] = {"Sun",
                                   "Moon",
                                   "Mercury",
                                   "Venus",
                                   "Mars",
                                   "Jupiter",
                                   "Saturn",
                                   "Uranus",
                                   "Neptune",
                                   "Pluto",
                                   "North Node",
                                   "Ascendant",
                                   "Midheaven",
                                   "Descendant",
                                   "Imum Coeli",
                                   "South Node",
                                   "Part of Fortune",
                                   "Vertex",
                                   "Chiron"};

// A refusal is status 2, the whole of the error output equal to the message, and nothing on
// standard output, so that no part of a reading comes out beside the error.
TEST(HousesCommand, RefusedWhereItCannotGo) {
  // The arguments of one run, and all it must write to the error output, the closing newline
  // included.
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The second command: its refusal has to begin with its own name, "halvarin batch", not
  // "halvarin reading".
  const std::vector<std::string> batch = {"batch", "-"};
  // The second case lacks --sky too, and the message still speaks of --whole-chart. "Placidus" is
  // refused like an unknown name because the names are matched by case, and the message repeats
  // what was typed.
  const Case cases[] = {
      {Plus(kExample, {"--sky", "precise", "--houses", "placidus"}),
       "halvarin reading: --houses needs --whole-chart\n"},
      {Plus(kExample, {"--houses", "koch"}), "halvarin reading: --houses needs --whole-chart\n"},
      {Plus(kExample, Plus(kHouses, {"topocentric"})),
       "halvarin reading: --houses takes placidus, koch, whole-sign, equal, porphyry, "
       "regiomontanus or campanus; got 'topocentric'\n"},
      {Plus(kExample, Plus(kHouses, {"Placidus"})),
       "halvarin reading: --houses takes placidus, koch, whole-sign, equal, porphyry, "
       "regiomontanus or campanus; got 'Placidus'\n"},
      {Plus(batch, {"--sky", "precise", "--houses", "equal"}),
       "halvarin batch: --houses needs --whole-chart\n"},
  };
  for (const Case& c : cases) {
    const Result r = Halvarin(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
  }
}

// Each system is asked of the command and then of the library directly, for the same moment and
// place, so a wrong letter, moment or sign of the longitude shows as cusps that differ.
TEST(HousesCommand, JsonCuspsAreTheLibrarysInEverySystem) {
  const struct {
    const char* name;
    // The code by which swe_houses_ex knows the system.
    char letter;
  } systems[] = {{"placidus", 'P'}, {"koch", 'K'},          {"whole-sign", 'W'}, {"equal", 'A'},
                 {"porphyry", 'O'}, {"regiomontanus", 'R'}, {"campanus", 'C'}};
  for (const auto& system : systems) {
    SCOPED_TRACE(system.name);
    const Result r = Halvarin(Plus(kExample, Plus(kHouses, {system.name, "--json"})));
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject root = Json_Of(r.out);
    const QJsonObject houses = root["houses"].toObject();
    EXPECT_EQ(houses["system"].toString().toStdString(), system.name);
    // "asked" appears when another system had to stand in for the one wanted, as in the polar test
    // below; at this latitude every system here has an answer.
    EXPECT_FALSE(houses.contains("asked"));
    // The library numbers the cusps from 1 and leaves element 0 unused, hence thirteen places for
    // twelve houses.
    double cusps[13] = {};
    double ascmc[10] = {};
    // A negative return means the system could not be computed, and the cusps would then be
    // nothing to compare with, so the test ends here.
    ASSERT_GE(swe_houses_ex(kExampleDay, 0, kExampleLatitude, kExampleLongitude, system.letter,
                            cusps, ascmc),
              0);
    const QJsonArray list = houses["cusps"].toArray();
    ASSERT_EQ(list.size(), 12);
    for (int h = 0; h < 12; ++h) {
      const QJsonObject cusp = list[h].toObject();
      EXPECT_EQ(cusp["house"].toInt(), h + 1);
      EXPECT_EQ(cusp["name"].toString().toStdString(), "House " + std::to_string(h + 1));
      const double longitude = cusp["longitude"].toDouble();
      // The remainder brings the difference into -180 to 180, so cusps on either side of 0 Aries
      // compare well: 359.9999 against 0.0001 is 0.0002 of a degree. Times 3600 that is 0.72
      // seconds of arc, within the one allowed.
      EXPECT_LT(std::fabs(std::remainder(longitude - cusps[h + 1], 360.0)) * 3600, 1.0);
      // Classic numbering: the whole degrees passed, 0 read as 360.
      const int whole = static_cast<int>(std::floor(longitude));
      EXPECT_EQ(cusp["degree"].toInt(), whole == 0 ? 360 : whole);
      EXPECT_EQ(cusp["positions"].toArray().size(), 3);
    }
  }
}

// The points are checked one by one and kept by name; then the aspects are worked out afresh from
// their longitudes and speeds, and compared with the list both ways.
TEST(HousesCommand, JsonBodiesCarryMotionAndTheAspectsAreAllThere) {
  const Result r = Halvarin(Plus(kExample, Plus(kHouses, {"placidus", "--json"})));
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject root = Json_Of(r.out);
  const QJsonArray bodies = root["bodies"].toArray();
  // The loop below indexes kPointNames by the same k, so a different count must end the test here.
  ASSERT_EQ(bodies.size(), 19) << "the thirteen, then the six the houses bring";
  std::map<std::string, QJsonObject> byName;
  for (int k = 0; k < bodies.size(); ++k) {
    const QJsonObject body = bodies[k].toObject();
    EXPECT_EQ(body["body"].toString().toStdString(), kPointNames[k]);
    // The keys are looked for by name because a missing one would otherwise read as 0 or false,
    // which is a proper value for a speed or for "retrograde".
    EXPECT_TRUE(body.contains("speed") && body.contains("retrograde") && body.contains("house"));
    EXPECT_GE(body["house"].toInt(), 1);
    EXPECT_LE(body["house"].toInt(), 12);
    byName[kPointNames[k]] = body;
  }
  // Saturn, Uranus, Neptune and Pluto went back in July 1990; the Sun never.
  for (const char* back : {"Saturn", "Uranus", "Neptune", "Pluto"}) {
    EXPECT_TRUE(byName[back]["retrograde"].toBool()) << back;
    EXPECT_LT(byName[back]["speed"].toDouble(), 0) << back;
  }
  EXPECT_FALSE(byName["Sun"]["retrograde"].toBool());
  // The Descendant is opposite the Ascendant, the South Node the North.
  const auto at = [&](const char* name) { return byName[name]["longitude"].toDouble(); };
  // Taking 180 off before the remainder makes the order of the two irrelevant: an Ascendant at 200
  // and a Descendant at 20 give 20 - 200 - 180 = -360, which folds to 0.
  EXPECT_NEAR(std::remainder(at("Descendant") - at("Ascendant") - 180, 360.0), 0, 1e-9);
  EXPECT_NEAR(std::remainder(at("South Node") - at("North Node") - 180, 360.0), 0, 1e-9);
  EXPECT_NEAR(std::remainder(at("Imum Coeli") - at("Midheaven") - 180, 360.0), 0, 1e-9);

  // Every pair within its orb is listed, and nothing else, recomputed from
  // the JSON's own longitudes and speeds.
  const std::map<std::string, OrbClass> classes = {
      {"Sun", OrbClass::Luminary},         {"Moon", OrbClass::Luminary},
      {"Mercury", OrbClass::Planet},       {"Venus", OrbClass::Planet},
      {"Mars", OrbClass::Planet},          {"Jupiter", OrbClass::Planet},
      {"Saturn", OrbClass::Planet},        {"Uranus", OrbClass::Planet},
      {"Neptune", OrbClass::Planet},       {"Pluto", OrbClass::Planet},
      {"North Node", OrbClass::Sensitive}, {"Ascendant", OrbClass::Angle},
      {"Midheaven", OrbClass::Angle},      {"Part of Fortune", OrbClass::Sensitive},
      {"Vertex", OrbClass::Sensitive},     {"Chiron", OrbClass::Chiron}};
  const struct {
    const char* name;
    double angle;
    AspectKind kind;
  } kinds[] = {{"conjunction", 0, AspectKind::Conjunction},
               {"sextile", 60, AspectKind::Sextile},
               {"square", 90, AspectKind::Square},
               {"trine", 120, AspectKind::Trine},
               {"opposition", 180, AspectKind::Opposition}};
  std::map<std::pair<std::string, std::string>, QJsonObject> listed;
  for (const auto& value : root["aspects"].toArray()) {
    const QJsonObject a = value.toObject();
    // The key is the pair in the order JSON gives it, first then second, and the search below
    // relies on the earlier point of kPointNames being the first.
    listed[{a["first"].toString().toStdString(), a["second"].toString().toStdString()}] = a;
  }
  ASSERT_FALSE(listed.empty());
  std::size_t expected = 0;
  std::vector<std::string> order;
  for (const char* name : kPointNames) {
    // The Descendant, Imum Coeli and South Node have no class and take no part: each lies opposite
    // a point already there and would only repeat its aspects. Sixteen names remain, in
    // kPointNames order.
    if (classes.count(name) != 0) order.emplace_back(name);
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      // The shorter way from the first point to the second, with its sign: from 350 to 20 is -330,
      // folded to 30. Its size is the separation, and its sign is needed below to tell whether
      // that grows.
      const double delta = std::remainder(at(order[j].c_str()) - at(order[i].c_str()), 360.0);
      for (const auto& kind : kinds) {
        // Above zero when the pair stands wider than the exact angle, below when narrower: for a
        // square, 95 degrees gives 5 and 87 gives -3.
        const double off = std::fabs(delta) - kind.angle;
        // The orb depends on both points' classes and on the aspect. A pair exactly at the limit
        // still counts.
        if (std::fabs(off) > Allowed_Orb(classes.at(order[i]), classes.at(order[j]), kind.kind)) {
          continue;
        }
        ++expected;
        SCOPED_TRACE(order[i] + " " + kind.name + " " + order[j]);
        const auto found = listed.find({order[i], order[j]});
        // The entry is read through the iterator just below, so a pair not found must end the
        // test.
        ASSERT_NE(found, listed.end());
        EXPECT_EQ(found->second["aspect"].toString().toStdString(), kind.name);
        EXPECT_NEAR(found->second["orb"].toDouble(), std::fabs(off), 1e-9);
        // Applying: the separation moving towards the exact angle.
        const double gain = (delta < 0 ? -1 : 1) * (byName[order[j]]["speed"].toDouble() -
                                                    byName[order[i]]["speed"].toDouble());
        // The gain is how fast the separation grows, in degrees a day. A trine at 123 (off is 3)
        // applies when the gain is negative, for it closes on 120; at 117 (off is -3) it applies
        // when the gain is positive.
        EXPECT_EQ(found->second["applying"].toBool(), off > 0 ? gain < 0 : gain > 0);
      }
    }
  }
  // Every expected pair was found above, so equal counts leave no room for an aspect listed beyond
  // its orb. It also means that no pair may be within orb of two angles at once, as the map holds
  // one entry for a pair.
  EXPECT_EQ(listed.size(), expected);
}

// The names are sought with their JSON quotes in the raw output, so that they are found at
// whatever depth they stand.
TEST(HousesCommand, TheWholeChartWithoutHousesStaysAsItWas) {
  const Result r = Halvarin(Plus(kExample, {"--sky", "precise", "--whole-chart", "--json"}));
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* absent :
       {"\"houses\"", "\"speed\"", "\"retrograde\"", "\"aspects\"", "\"Vertex\""}) {
    EXPECT_EQ(r.out.find(absent), std::string::npos) << absent;
  }
}

// So far north some degrees of the zodiac never rise or set, and Placidus, which divides the time
// they take to do so, has no cusps to give. The run must still succeed, and both JSON and the text
// must name the system used and the one asked for.
TEST(HousesCommand, BeyondThePolarCirclePorphyryIsUsedAndSaid) {
  const std::vector<std::string> north = {"reading", "--name", "Sami",   "--date", "1990-07-15",
                                          "--time",  "08:30",  "--zone", "16",     "--lon",
                                          "18:57E",  "--lat",  "69:39N"};
  const Result json = Halvarin(Plus(north, Plus(kHouses, {"placidus", "--json"})));
  ASSERT_EQ(json.status, 0) << json.err;
  const QJsonObject houses = Json_Of(json.out)["houses"].toObject();
  EXPECT_EQ(houses["system"].toString(), "porphyry");
  EXPECT_EQ(houses["asked"].toString(), "placidus");
  const Result text = Halvarin(Plus(north, Plus(kHouses, {"placidus"})));
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Houses: Porphyry (Placidus has no answer at this birth place)"),
            std::string::npos);
  EXPECT_NE(text.out.find("Porphyry houses (Placidus has none here)"), std::string::npos);
  // Regiomontanus answers there.
  const Result regio = Halvarin(Plus(north, Plus(kHouses, {"regiomontanus", "--json"})));
  EXPECT_EQ(Json_Of(regio.out)["houses"].toObject()["system"].toString(), "regiomontanus");
}

TEST(HousesCommand, DocumentsCarryThePointsTheCuspsAndTheGrid) {
  for (const char* format : {"text", "html"}) {
    SCOPED_TRACE(format);
    const Result r = Halvarin(Plus(kExample, Plus(kHouses, {"whole-sign", "--format", format})));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Points and Houses"), std::string::npos);
    EXPECT_NE(r.out.find("Houses: Whole Sign"), std::string::npos);
    EXPECT_NE(r.out.find("Part of Fortune: By "), std::string::npos);
    // The search goes on from just past the last name found, so the headings must stand in this
    // order, points before cusps, and not merely be somewhere in the document.
    std::size_t at = 0;
    for (const std::string name : {"Sabian Symbol For Midheaven", "Sabian Symbol For Descendant",
                                   "Sabian Symbol For Part of Fortune", "Sabian Symbol For Chiron",
                                   "Sabian Symbol For House 1", "Sabian Symbol For House 12"}) {
      const std::size_t found = r.out.find(name, at);
      ASSERT_NE(found, std::string::npos) << name;
      at = found + 1;
    }
    EXPECT_NE(r.out.find("Aspects"), std::string::npos);
  }
  // The example is born in the morning (the Sun up in Delhi at 08:30).
  const Result text = Halvarin(Plus(kExample, Plus(kHouses, {"placidus"})));
  // The loop above asks only for "By "; here the birth by day and its formula must be spelled out.
  EXPECT_NE(text.out.find("Part of Fortune: By day (the Sun above the horizon): Ascendant + "
                          "Moon - Sun"),
            std::string::npos);
}

TEST(HousesCommand, TheWindowListsEachCuspsDegrees) {
  const Result r =
      Halvarin(Plus(kExample, Plus(kHouses, {"equal", "--time-window", "10", "--json"})));
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject root = Json_Of(r.out);
  // Equal cusps move with the Ascendant: each reaches the same count of
  // degrees, the Ascendant's own.
  const QJsonArray bodies = root["bodies"].toArray();
  const QJsonArray ascendant = bodies[11].toObject()["degreesInWindow"].toArray();
  // The Ascendant moves about a degree in four minutes, so twenty minutes cannot leave it within
  // one degree.
  ASSERT_GE(ascendant.size(), 2);
  const QJsonArray cusps = root["houses"].toObject()["cusps"].toArray();
  // In equal houses the first cusp is the Ascendant itself, so the two lists must be the same, not
  // just as long.
  EXPECT_EQ(cusps[0].toObject()["degreesInWindow"].toArray(), ascendant);
  for (const auto& cusp : cusps) {
    const QJsonArray degrees = cusp.toObject()["degreesInWindow"].toArray();
    // One degree more or less is allowed: with six for the Ascendant, five to seven pass.
    EXPECT_GE(degrees.size(), ascendant.size() - 1);
    EXPECT_LE(degrees.size(), ascendant.size() + 1);
    bool holds = false;
    for (const auto& d : degrees) holds = holds || d.toInt() == cusp.toObject()["degree"].toInt();
    EXPECT_TRUE(holds) << "the window holds the birth minute's degree";
  }
  // The Descendant's degrees are the Ascendant's, 180 on.
  const QJsonArray descendant = bodies[13].toObject()["degreesInWindow"].toArray();
  // Half a circle is a whole number of degrees, so both points pass from one degree to the next
  // together, and the counts match exactly.
  ASSERT_EQ(descendant.size(), ascendant.size());
  // Chiron moves a few minutes of arc a day: one degree.
  EXPECT_EQ(bodies[18].toObject()["degreesInWindow"].toArray().size(), 1);
}

// The cusps by the clock: JSON's "windowDegrees" for each cusp, the same
// stretches in the text's and the web page's window line of the cusp, and
// none for the cusps without houses.
TEST(HousesCommand, TheWindowSaysEachCuspsDegreesByTheClock) {
  // Neither --json nor a format is given here, so the same list serves all three runs and they
  // speak of the same window.
  const std::vector<std::string> asked =
      Plus(kExample, Plus(kHouses, {"placidus", "--time-window", "10"}));
  const Result json = Halvarin(Plus(asked, {"--json"}));
  ASSERT_EQ(json.status, 0) << json.err;
  const QJsonArray cusps = Json_Of(json.out)["houses"].toObject()["cusps"].toArray();
  ASSERT_EQ(cusps.size(), 12);
  const Result text = Halvarin(asked);
  const Result html = Halvarin(Plus(asked, {"--format", "html"}));
  ASSERT_EQ(text.status, 0) << text.err;
  ASSERT_EQ(html.status, 0) << html.err;
  for (const auto& value : cusps) {
    const QJsonObject cusp = value.toObject();
    const int house = cusp["house"].toInt();
    SCOPED_TRACE(house);
    const QJsonArray held = cusp["windowDegrees"].toArray();
    const QJsonArray degrees = cusp["degreesInWindow"].toArray();
    // Twenty-one minutes, each in one stretch, in time order from 08:20 to
    // 08:40; a degree per stretch, the window's degrees in turn.
    ASSERT_EQ(held.size(), degrees.size());
    ASSERT_GE(held.size(), 2);
    EXPECT_EQ(held.first().toObject()["from"].toString(), "08:20");
    EXPECT_EQ(held.last().toObject()["to"].toString(), "08:40");
    // The words after the number keep house 1 from matching the lines of houses 10, 11 and 12.
    std::string line = "the cusp of house " + std::to_string(house) + " could be at ";
    // The phrase is built from JSON's stretches and then sought in both documents, which ties
    // their wording, times and order to the JSON.
    std::string byClock = "; by the clock, ";
    for (qsizetype i = 0; i < held.size(); ++i) {
      const QJsonObject one = held[i].toObject();
      EXPECT_EQ(one["degree"].toInt(), degrees[i].toInt());
      const std::string from = one["from"].toString().toStdString();
      const std::string to = one["to"].toString().toStdString();
      // Times written as HH:MM sort as text in the order of the clock. The two are equal when a
      // degree is held for a single minute.
      EXPECT_LE(from, to);
      if (i > 0) {
        // Both ends belong to their stretch, so the next one must start at a later minute, never
        // at the same one.
        EXPECT_LT(held[i - 1].toObject()["to"].toString().toStdString(), from);
        byClock += ", ";
      }
      const int n = one["degree"].toInt();
      // Taking 1 off before dividing keeps a sign's 30th degree in that sign: 30 gives 30 Aries,
      // 31 gives 1 Taurus, 360 gives 30 Pisces.
      const char* signs[] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                             "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
      // Classic numbering: degree n is n whole degrees passed, 30 at a sign's end.
      byClock += std::to_string((n - 1) % 30 + 1) + "\u00BA " + signs[(n - 1) / 30] + " " +
                 (from == to ? "at " + from : "from " + from + " to " + to);
    }
    const std::size_t at = text.out.find(line);
    ASSERT_NE(at, std::string::npos);
    // Cut at the line's end, so the clock phrase has to stand in this cusp's own line and not in
    // another's.
    const std::string said = text.out.substr(at, text.out.find('\n', at) - at);
    EXPECT_NE(said.find(byClock), std::string::npos) << said << "\n" << byClock;
    EXPECT_NE(html.out.find(byClock), std::string::npos) << byClock;
  }
  // Without houses only the angles say it.
  const Result whole = Halvarin(
      Plus(kExample, {"--sky", "precise", "--whole-chart", "--time-window", "10", "--json"}));
  ASSERT_EQ(whole.status, 0) << whole.err;
  std::size_t count = 0;
  for (std::size_t at = whole.out.find("\"windowDegrees\""); at != std::string::npos;
       at = whole.out.find("\"windowDegrees\"", at + 1)) {
    ++count;
  }
  // The Ascendant and the Midheaven, the two angles among the thirteen points that need no houses.
  EXPECT_EQ(count, 2u);
}

TEST(HousesBatch, CsvColumnsHoldWhatJsonSays) {
  // The settings hold this object's address, so it must outlive both runs below.
  const PreciseSky sky;
  BatchSettings settings;
  settings.choice = {&sky, Numbering::Classic};
  settings.choice.chart = {true, NodeKind::Mean};
  settings.choice.houses = HouseSystem::Koch;
  const std::string input =
      "name,date,time,zone,dst,lon,lat\nRavi,1990-07-15,08:30,34,no,77:13E,28:36N\n";
  const Result csv = Batch(input, settings);
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::istringstream lines(csv.out);
  std::string header, row;
  std::getline(lines, header);
  std::getline(lines, row);
  // Compared from the midheaven to the end of the line, so a column added, dropped or moved after
  // it fails the test.
  EXPECT_EQ(header.substr(header.find(",midheaven,")),
            ",midheaven,descendant,imum_coeli,south_node,part_of_fortune,vertex,chiron,house_1,"
            "house_2,house_3,house_4,house_5,house_6,house_7,house_8,house_9,house_10,house_11,"
            "house_12,house_system");
  std::vector<std::string> cells;
  std::stringstream split(row);
  // A plain split at commas is enough, as no cell of this row holds a comma within quotes.
  for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
  // The seven columns of the input, the thirteen points, the six that houses bring, twelve cusps
  // and the system: 39.
  ASSERT_EQ(cells.size(), 7u + 13 + 6 + 12 + 1);
  EXPECT_EQ(cells.back(), "koch");

  // Nothing else in the settings changes, so both outputs describe the same reading.
  settings.json = true;
  const Result json = Batch(input, settings);
  ASSERT_EQ(json.status, 0) << json.err;
  const QJsonObject root = Json_Of(json.out);
  const QJsonArray bodies = root["bodies"].toArray();
  ASSERT_EQ(bodies.size(), 19);
  for (int k = 0; k < 19; ++k) {
    // The points follow the seven input cells: the Sun is cell 7, the Ascendant 18, Chiron 25.
    EXPECT_EQ(cells[static_cast<std::size_t>(7 + k)],
              std::to_string(bodies[k].toObject()["degree"].toInt()))
        << kPointNames[k];
  }
  const QJsonArray cusps = root["houses"].toObject()["cusps"].toArray();
  for (int h = 0; h < 12; ++h) {
    // The cusps start after 7 + 19 cells, at 26; house 12 is cell 37, just before the system's
    // name.
    EXPECT_EQ(cells[static_cast<std::size_t>(26 + h)],
              std::to_string(cusps[h].toObject()["degree"].toInt()));
  }
}

}  // namespace
}  // namespace halvarin
