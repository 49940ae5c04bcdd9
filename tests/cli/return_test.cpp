// Returns against Swiss Ephemeris asked directly: at the moment found, the
// Sun (the Moon) stands where it stood at the birth, and the return chart is
// that moment's, to the second.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace halvarin {
namespace {

using test_support::Halvarin;
using test_support::Json_Of;
using test_support::Result;

double Longitude_At(double day, int body) {
  swe_set_ephe_path("/usr/share/libswe/ephe");
  double result[6] = {};
  char error[AS_MAXCH] = "";
  EXPECT_GE(swe_calc_ut(day, body, SEFLG_SWIEPH, result, error), 0) << error;
  return result[0];
}

double Arc_Seconds(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) * 3600; }

// "2027-07-15T01:34:37Z" as a Julian day.
double Day_Of(const std::string& moment) {
  EXPECT_EQ(moment.size(), 20u) << moment;
  const int year = std::stoi(moment.substr(0, 4));
  const int month = std::stoi(moment.substr(5, 2));
  const int day = std::stoi(moment.substr(8, 2));
  const double hours = std::stoi(moment.substr(11, 2)) + std::stoi(moment.substr(14, 2)) / 60.0 +
                       std::stoi(moment.substr(17, 2)) / 3600.0;
  return swe_julday(year, month, day, hours, SE_GREG_CAL);
}

// The body of that name among the JSON's bodies; empty when none is.
QJsonObject Body_Named(const QJsonArray& bodies, const char* name) {
  for (const auto& body : bodies) {
    if (body.toObject()["body"].toString() == QLatin1String(name)) return body.toObject();
  }
  return {};
}

struct ReturnCase {
  const char* what;
  std::vector<std::string> birth;  // the reading's birth options
  double birthUtHours;             // the birth's universal time on its date
  int year, month, day;            // the birth date
  std::vector<std::string> ask;    // --year and the rest
  int body;                        // SE_SUN or SE_MOON
  double toleranceArcSeconds;      // the moment is rounded to the second
};

TEST(ReturnCommand, TheBodyIsBackAtItsBirthLongitudeAtTheMoment) {
  const std::vector<std::string> pune = {"--name", "RAVI",  "--date",  "1990-07-15",
                                         "--time", "08:30", "--place", "Pune, India"};
  const std::vector<std::string> london = {"--name", "ANN",   "--date", "1850-03-10",
                                           "--time", "09:15", "--zone", "29",
                                           "--lon",  "0:07W", "--lat",  "51:30N"};
  const ReturnCase cases[] = {
      // The Sun turns 0.04" a second, the Moon 0.55".
      {"Pune, 2027", pune, 3.0, 1990, 7, 15, {"--year", "2027"}, SE_SUN, 0.1},
      {"Pune, 2100", pune, 3.0, 1990, 7, 15, {"--year", "2100"}, SE_SUN, 0.1},
      {"London 1850, 1900", london, 9.25, 1850, 3, 10, {"--year", "1900"}, SE_SUN, 0.1},
      {"Pune, the Moon, March 2027",
       pune,
       3.0,
       1990,
       7,
       15,
       {"--year", "2027", "--kind", "lunar", "--month", "3"},
       SE_MOON,
       0.3},
  };
  for (const ReturnCase& c : cases) {
    std::vector<std::string> args = {"return"};
    args.insert(args.end(), c.birth.begin(), c.birth.end());
    args.insert(args.end(), c.ask.begin(), c.ask.end());
    args.push_back("--json");
    const Result r = Halvarin(args);
    ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
    const QJsonObject json = Json_Of(r.out);
    const std::string moment = json["moment"].toString().toStdString();
    const double at = Day_Of(moment);
    const double birth = swe_julday(c.year, c.month, c.day, c.birthUtHours, SE_GREG_CAL);
    const double natal = Longitude_At(birth, c.body);
    EXPECT_LT(Arc_Seconds(json["birthLongitude"].toDouble(), natal), 0.001) << c.what;
    EXPECT_LT(Arc_Seconds(Longitude_At(at, c.body), natal), c.toleranceArcSeconds)
        << c.what << " at " << moment;
    // The nearest second: a second either side is no nearer.
    for (const double side : {-1.0, 1.0}) {
      EXPECT_GE(Arc_Seconds(Longitude_At(at + side / 86400, c.body), natal) + 1e-6,
                Arc_Seconds(Longitude_At(at, c.body), natal))
          << c.what;
    }
    // In the year (and month) asked, in universal time.
    EXPECT_EQ(moment.substr(0, 4), c.ask[1]) << c.what;
    if (c.body == SE_MOON) {
      EXPECT_EQ(moment.substr(5, 2), "03") << c.what;
    }
    // The return chart is the moment's, to the second: the Moon would be a
    // quarter of an arc minute off at the minute.
    const QJsonArray bodies = json["bodies"].toArray();
    ASSERT_EQ(bodies.size(), 13) << c.what;
    const char* const names[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"};
    for (int k = 0; k < 7; ++k) {
      const QJsonObject body = Body_Named(bodies, names[k]);
      ASSERT_FALSE(body.isEmpty()) << c.what << " " << names[k];
      EXPECT_LT(Arc_Seconds(body["longitude"].toDouble(), Longitude_At(at, k)), 0.001)
          << c.what << " " << names[k];
    }
  }
}

TEST(ReturnCommand, TheDocumentPutsTheAnglesAndTheMoonFirst) {
  const Result r = Halvarin({"return", "--name", "RAVI", "--date", "1990-07-15", "--time", "08:30",
                             "--place", "Pune, India", "--year", "2027"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Solar Return 2027 for RAVI\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nSolar Return 2027: 2027-07-15T"), std::string::npos) << r.out;
  const auto at = [&](const char* heading) { return r.out.find(heading); };
  const std::size_t ascendant = at("Sabian Symbol For Ascendant");
  ASSERT_NE(ascendant, std::string::npos);
  EXPECT_LT(ascendant, at("Sabian Symbol For Midheaven"));
  EXPECT_LT(at("Sabian Symbol For Midheaven"), at("Sabian Symbol For Moon"));
  EXPECT_LT(at("Sabian Symbol For Moon"), at("Sabian Symbol For Sun"));
}

// The return's JSON gives its bodies as its documents do, the Ascendant,
// the Midheaven and the Moon first and the rest in the reading's order;
// each is the body it names (the same as the reading of the same moment
// and place gives under that name), and a reading's own order stays.
TEST(ReturnCommand, TheJsonPutsTheAnglesAndTheMoonFirst) {
  const Result r =
      Halvarin({"return", "--name", "RAVI", "--date", "1990-07-15", "--time", "08:30", "--zone",
                "34", "--lon", "77:13E", "--lat", "28:36N", "--year", "2027", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject json = Json_Of(r.out);
  const QJsonArray bodies = json["bodies"].toArray();
  const std::vector<std::string> expected = {
      "Ascendant", "Midheaven", "Moon",   "Sun",     "Mercury", "Venus",     "Mars",
      "Jupiter",   "Saturn",    "Uranus", "Neptune", "Pluto",   "North Node"};
  ASSERT_EQ(bodies.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(bodies[static_cast<qsizetype>(i)].toObject()["body"].toString().toStdString(),
              expected[i])
        << i;
  }
  // The reading of the return's moment on the birth place's clock names the
  // same points with the same degrees: the order moved, not the contents.
  const std::string moment = json["moment"].toString().toStdString();
  // 2027's moment in universal time, on the +5:30 clock of the zone entry.
  const double local = Day_Of(moment) + 5.5 / 24;
  int year = 0, month = 0, day = 0;
  double hours = 0;
  swe_revjul(local, SE_GREG_CAL, &year, &month, &day, &hours);
  const int minutes = static_cast<int>(hours * 60);
  char date[16], time[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
  std::snprintf(time, sizeof time, "%02d:%02d", minutes / 60, minutes % 60);
  const Result reading = Halvarin({"reading", "--name", "RAVI", "--date", date, "--time", time,
                                   "--zone", "34", "--lon", "77:13E", "--lat", "28:36N", "--sky",
                                   "precise", "--whole-chart", "--json"});
  ASSERT_EQ(reading.status, 0) << reading.err;
  const QJsonArray read = Json_Of(reading.out)["bodies"].toArray();
  ASSERT_EQ(read.size(), bodies.size());
  for (qsizetype i = 0; i < read.size(); ++i) {
    const QJsonObject inReading = read[i].toObject();
    const std::string name = inReading["body"].toString().toStdString();
    // The reading keeps the usual order: the Sun first, the Midheaven last.
    if (i == 0) {
      EXPECT_EQ(name, "Sun");
    }
    if (i == read.size() - 1) {
      EXPECT_EQ(name, "Midheaven");
    }
    const QJsonObject inReturn = Body_Named(bodies, name.c_str());
    ASSERT_FALSE(inReturn.isEmpty()) << name;
    // The reading is made for the minute, the return for the second: the
    // Moon and the angles may stand a degree apart, the rest not.
    if (name != "Moon" && name != "Ascendant" && name != "Midheaven") {
      EXPECT_EQ(inReturn["degree"].toInt(), inReading["degree"].toInt()) << name;
    }
    EXPECT_LT(Arc_Seconds(inReturn["longitude"].toDouble(), inReading["longitude"].toDouble()),
              3600.0)
        << name;
  }
}

TEST(ReturnCommand, RefusesWhatItCannotFind) {
  const std::vector<std::string> birth = {"return", "--name", "RAVI",    "--date",     "1990-07-15",
                                          "--time", "08:30",  "--place", "Pune, India"};
  const struct {
    std::vector<std::string> more;
    const char* message;
  } cases[] = {
      {{}, "halvarin return: --year is missing: the year of the return, YYYY\n"},
      {{"--year", "27"}, "halvarin return: --year takes a year, YYYY; got '27'\n"},
      {{"--year", "2027", "--kind", "lunar"},
       "halvarin return: --kind lunar needs --month M, the month of the return, 1 to 12\n"},
      {{"--year", "2027", "--month", "3"}, "halvarin return: --month goes with --kind lunar\n"},
      {{"--year", "1980"},
       "halvarin return: that return would come before the birth: ask for a later year\n"},
      {{"--year", "2400"}, "halvarin return: the year must be from 1800 to 2399; got 2400\n"},
      {{"--year", "2027", "--houses", "topocentric"},
       "halvarin return: --houses takes placidus, koch, whole-sign, equal, porphyry, "
       "regiomontanus or campanus; got 'topocentric'\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = birth;
    args.insert(args.end(), c.more.begin(), c.more.end());
    const Result r = Halvarin(args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, c.message);
  }
}

// The houses of the return chart are the moment's, to the second, at the
// place it is cast at: the cusps as Swiss Ephemeris gives them asked
// directly (within 1", where a minute off would move the Ascendant by
// about a quarter of a degree); the birth's own houses are not asked for.
TEST(ReturnCommand, TheHousesAreTheMomentsAtThePlace) {
  const std::vector<std::string> birth = {"return", "--name", "RAVI",   "--date", "1990-07-15",
                                          "--time", "08:30",  "--zone", "34",     "--lon",
                                          "77:13E", "--lat",  "28:36N", "--year", "2027"};
  const struct {
    const char* name;
    int letter;
  } systems[] = {{"placidus", 'P'}, {"whole-sign", 'W'}, {"regiomontanus", 'R'}};
  for (const auto& system : systems) {
    std::vector<std::string> args = birth;
    args.insert(args.end(), {"--houses", system.name, "--json"});
    const Result r = Halvarin(args);
    ASSERT_EQ(r.status, 0) << system.name << ": " << r.err;
    const QJsonObject json = Json_Of(r.out);
    const QJsonObject houses = json["houses"].toObject();
    EXPECT_EQ(houses["system"].toString().toStdString(), system.name);
    const QJsonArray cusps = houses["cusps"].toArray();
    ASSERT_EQ(cusps.size(), 12) << system.name;
    const double at = Day_Of(json["moment"].toString().toStdString());
    double expected[13] = {}, angles[10] = {};
    ASSERT_GE(swe_houses_ex(at, 0, 28 + 36 / 60.0, 77 + 13 / 60.0, system.letter, expected, angles),
              0);
    for (int h = 0; h < 12; ++h) {
      EXPECT_LT(Arc_Seconds(cusps[h].toObject()["longitude"].toDouble(), expected[h + 1]), 1.0)
          << system.name << " house " << h + 1;
    }
    // The Ascendant among the points is the same moment's.
    const QJsonArray bodies = json["bodies"].toArray();
    bool seen = false;
    for (const auto& body : bodies) {
      if (body.toObject()["body"].toString() != QStringLiteral("Ascendant")) continue;
      seen = true;
      EXPECT_LT(Arc_Seconds(body.toObject()["longitude"].toDouble(), angles[0]), 1.0);
    }
    EXPECT_TRUE(seen);
  }
  // Without --houses, no houses.
  std::vector<std::string> args = birth;
  args.push_back("--json");
  const Result r = Halvarin(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(Json_Of(r.out).contains(QStringLiteral("houses")));
}

}  // namespace
}  // namespace halvarin
