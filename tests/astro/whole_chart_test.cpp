// The whole chart in the precise sky: Uranus, Neptune, Pluto and the node
// against Swiss Ephemeris asked directly, the Ascendant and the Midheaven
// against the library's houses of another system and against their own
// formula, in arc seconds; the speed bounds of the six; and the windows of
// all thirteen points against asking every minute, at every latitude the
// form takes, the polar circles and the last minute before the pole included.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

#include "astro/precise_sky.h"
#include "astro/sky.h"
#include "astro/time_window.h"
#include "reading/reading.h"
#include "support/births.h"
#include "support/sky_source.h"
#include "support/wandering_sky.h"

namespace halvarin {
namespace {

using test_support::Birth;

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadians = kPi / 180;

// The angle from a to b in arc seconds, -648000 to 648000.
double Arc_Seconds_Between(double a, double b) {
  double d = std::fmod(b - a, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d * 3600;
}

const PreciseSky& Sky() {
  static const PreciseSky sky(kDefaultEphemerisFolder);
  return sky;
}

// The latitudes the issue of high latitudes turns on: the equator, the
// middle latitudes, just inside the polar circle, on it, beyond it, and the
// last minute the form takes before the pole.
struct Latitude {
  int degrees;
  int minutes;
};
constexpr Latitude kLatitudes[] = {{0, 0},   {45, 0}, {60, 0}, {66, 0},
                                   {66, 33}, {70, 0}, {89, 0}, {89, 59}};

ZoneCorrection Zone_Of(const BirthData& b) {
  const int sign = b.IsEast ? -1 : 1;
  return {static_cast<std::int16_t>(sign * b.ZoneHours),
          static_cast<std::int16_t>(sign * b.ZoneMinutes)};
}

BirthData Random_Birth(std::mt19937& rng, Latitude latitude, bool south) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  BirthData b = Birth(pick(1901, 2050), pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59));
  b.ZoneHours = static_cast<std::int16_t>(pick(0, 12));
  b.ZoneMinutes = static_cast<std::int16_t>(pick(0, 1) * 30);
  b.LonDegrees = static_cast<std::int16_t>(pick(0, 179));
  b.LonMinutes = static_cast<std::int16_t>(pick(0, 59));
  b.IsEast = pick(0, 1) == 1;
  b.IsDaylightSaving = pick(0, 3) == 0;
  b.LatDegrees = static_cast<std::int16_t>(latitude.degrees);
  b.LatMinutes = static_cast<std::int16_t>(latitude.minutes);
  b.IsSouth = south;
  return b;
}

std::string Describe(const BirthData& b) {
  char text[128];
  std::snprintf(text, sizeof text,
                "%04d-%02d-%02d %02d:%02d zone %d:%d dst %d lon %d:%d%c lat %d:%d%c", b.BirthYear,
                b.BirthMonth, b.BirthDay, b.BirthHour, b.BirthMinute, b.ZoneHours, b.ZoneMinutes,
                b.IsDaylightSaving ? 1 : 0, b.LonDegrees, b.LonMinutes, b.IsEast ? 'E' : 'W',
                b.LatDegrees, b.LatMinutes, b.IsSouth ? 'S' : 'N');
  return text;
}

// ---------------------------------------------------------------------------
// Against the library

TEST(WholeChart, EveryPointIsWithinAnArcSecondOfTheLibrary) {
  std::mt19937 rng(20261216);
  double worst[kPointCount] = {};
  int births = 0;
  for (int i = 0; i < 240; ++i) {
    // Random births over the form's years, at the latitudes above and at
    // random ones, north and south.
    const Latitude latitude =
        i % 2 == 0 ? kLatitudes[static_cast<std::size_t>(i / 2) % std::size(kLatitudes)]
                   : Latitude{std::uniform_int_distribution<int>(0, 89)(rng),
                              std::uniform_int_distribution<int>(0, 59)(rng)};
    const BirthData b = Random_Birth(rng, latitude, i % 3 == 0);
    const ZoneCorrection zone = Zone_Of(b);
    const NodeKind node = i % 4 < 2 ? NodeKind::Mean : NodeKind::True;
    const SkyPositions got = Sky().Points(b, zone, std::nullopt, {true, node});
    ASSERT_EQ(got.count, kPointCount);
    ASSERT_EQ(Ephemeris_Text(got), Expected_Whole_Chart_Source(node));
    const double day = Universal_Julian_Day(b, zone);
    double expected[kPointCount] = {};
    for (int k = 0; k <= BodyIndex(Body::NorthNode); ++k) {
      const int body = k < BodyIndex(Body::NorthNode) ? k
                       : node == NodeKind::Mean       ? SE_MEAN_NODE
                                                      : SE_TRUE_NODE;
      double x[6] = {};
      char error[AS_MAXCH] = "";
      ASSERT_GE(swe_calc_ut(day, body, SEFLG_SWIEPH, x, error), 0) << error;
      expected[k] = x[0];
    }
    // Another house system than the sky's own: the angles are the same in
    // every system, and Placidus' fails beyond the polar circles, where
    // the equal houses still stand.
    const double lat = (b.LatDegrees + b.LatMinutes / 60.0) * (b.IsSouth ? -1 : 1);
    const double lon = (b.LonDegrees + b.LonMinutes / 60.0) * (b.IsEast ? 1 : -1);
    double cusps[13] = {};
    double angles[10] = {};
    swe_houses_ex(day, SEFLG_SWIEPH, lat, lon, std::fabs(lat) < 60 ? 'P' : 'E', cusps, angles);
    expected[BodyIndex(Body::Ascendant)] = angles[SE_ASC];
    expected[BodyIndex(Body::Midheaven)] = angles[SE_MC];
    for (std::size_t k = 0; k < kPointCount; ++k) {
      const double error = std::fabs(Arc_Seconds_Between(expected[k], got.longitudes[k]));
      worst[k] = std::max(worst[k], error);
      EXPECT_LE(error, 1.0) << kBodyNames[k] << " " << Describe(b);
      EXPECT_GE(got.longitudes[k], 0.0);
      EXPECT_LE(got.longitudes[k], 360.0);
    }
    // The seven are the seven's own, bit for bit.
    const SkyPositions seven = Sky().Longitudes(b, zone);
    for (std::size_t k = 0; k < kBodyCount; ++k) EXPECT_EQ(got.longitudes[k], seven.longitudes[k]);
    ++births;
  }
  for (std::size_t k = 0; k < kPointCount; ++k) {
    std::printf("  %-10s worst %.6f\" from the library over %d births\n",
                std::string(kBodyNames[k]).c_str(), worst[k], births);
  }
}

// The sidereal time (Meeus, Astronomical Algorithms, 12.4), the mean
// obliquity (22.2) and the nutation's four largest terms (22, within half an
// arc second): none of it from the library.
struct TurningSky {
  double ramc;       // the right ascension of the meridian, degrees
  double obliquity;  // the true obliquity, degrees
};

TurningSky Turning_Sky(double julianDayUt, double eastLongitude) {
  const double t = (julianDayUt - 2451545.0) / 36525;
  const double omega = (125.04452 - 1934.136261 * t) * kRadians;
  const double sunMean = (280.4665 + 36000.7698 * t) * kRadians;
  const double moonMean = (218.3165 + 481267.8813 * t) * kRadians;
  const double nutationLongitude = (-17.20 * std::sin(omega) - 1.32 * std::sin(2 * sunMean) -
                                    0.23 * std::sin(2 * moonMean) + 0.21 * std::sin(2 * omega)) /
                                   3600;
  const double nutationObliquity = (9.20 * std::cos(omega) + 0.57 * std::cos(2 * sunMean) +
                                    0.10 * std::cos(2 * moonMean) - 0.09 * std::cos(2 * omega)) /
                                   3600;
  const double meanObliquity =
      23 + 26 / 60.0 + (21.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t) / 3600;
  const double obliquity = meanObliquity + nutationObliquity;
  const double meanSidereal = 280.46061837 + 360.98564736629 * (julianDayUt - 2451545.0) +
                              0.000387933 * t * t - t * t * t / 38710000;
  const double apparent = meanSidereal + nutationLongitude * std::cos(obliquity * kRadians);
  return {std::fmod(apparent + eastLongitude + 3600, 360.0), obliquity};
}

// The ecliptic point rising in the east: tan Asc = cos RAMC / -(sin RAMC
// cos e + tan phi sin e); the Midheaven: tan MC = sin RAMC / (cos RAMC cos e).
double Ascendant_Formula(const TurningSky& sky, double latitude) {
  const double r = sky.ramc * kRadians;
  const double e = sky.obliquity * kRadians;
  const double asc = std::atan2(
      std::cos(r), -(std::sin(r) * std::cos(e) + std::tan(latitude * kRadians) * std::sin(e)));
  return std::fmod(asc / kRadians + 360, 360.0);
}

double Midheaven_Formula(const TurningSky& sky) {
  const double r = sky.ramc * kRadians;
  const double mc = std::atan2(std::sin(r), std::cos(r) * std::cos(sky.obliquity * kRadians));
  return std::fmod(mc / kRadians + 360, 360.0);
}

TEST(WholeChart, TheAnglesAgreeWithTheirFormulaFromTheTurningSky) {
  // The form's own example and births far apart in time and place. The
  // formula's nutation is within half an arc second, which the Ascendant
  // at 60 degrees magnifies up to fourfold.
  struct Case {
    BirthData birth;
    ZoneCorrection zone;
  };
  BirthData delhi = test_support::Example_Birth();
  delhi.LatDegrees = 28;
  delhi.LatMinutes = 36;
  BirthData london = Birth(1901, 1, 1, 0, 0);
  london.LatDegrees = 51;
  london.LatMinutes = 30;
  london.LonMinutes = 7;
  BirthData lima = Birth(2050, 12, 31, 23, 59);
  lima.ZoneHours = 5;
  lima.LonDegrees = 77;
  lima.LonMinutes = 2;
  lima.LatDegrees = 12;
  lima.LatMinutes = 3;
  lima.IsSouth = true;
  BirthData oslo = Birth(1969, 7, 20, 21, 17);
  oslo.ZoneHours = 1;
  oslo.IsEast = true;
  oslo.LonDegrees = 10;
  oslo.LonMinutes = 45;
  oslo.LatDegrees = 59;
  oslo.LatMinutes = 55;
  BirthData quito = Birth(2000, 3, 20, 7, 35);
  quito.LonDegrees = 78;
  quito.LonMinutes = 31;
  const Case cases[] = {
      {delhi, {-5, -30}}, {london, {0, 0}}, {lima, {5, 0}}, {oslo, {-1, 0}}, {quito, {0, 0}}};
  for (const Case& c : cases) {
    const SkyPositions got = Sky().Points(c.birth, c.zone, std::nullopt, {true, NodeKind::Mean});
    const GeoPlace place = Birth_Place(c.birth);
    const TurningSky sky = Turning_Sky(Universal_Julian_Day(c.birth, c.zone), place.longitude);
    const double asc = Ascendant_Formula(sky, place.latitude);
    const double mc = Midheaven_Formula(sky);
    EXPECT_LE(std::fabs(Arc_Seconds_Between(
                  asc, got.longitudes[static_cast<std::size_t>(BodyIndex(Body::Ascendant))])),
              3.0)
        << Describe(c.birth);
    EXPECT_LE(std::fabs(Arc_Seconds_Between(
                  mc, got.longitudes[static_cast<std::size_t>(BodyIndex(Body::Midheaven))])),
              2.0)
        << Describe(c.birth);
  }
  // The form's example, written out: 15 July 1990, 03:00 UT at 77 13 E,
  // 28 36 N; the Ascendant lies in Leo, the Midheaven in Aries.
  const SkyPositions example = Sky().Points(delhi, {-5, -30}, std::nullopt, {true, NodeKind::Mean});
  std::printf("  example: Ascendant %.4f, Midheaven %.4f\n",
              example.longitudes[static_cast<std::size_t>(BodyIndex(Body::Ascendant))],
              example.longitudes[static_cast<std::size_t>(BodyIndex(Body::Midheaven))]);
}

TEST(WholeChart, BeyondThePolarCirclesTheAscendantIsTheEasternPoint) {
  // Where part of the ecliptic never rises, the formula's point may lie on
  // the western horizon; the library then takes the opposite point, so the
  // Ascendant always follows the Midheaven within half a circle.
  std::mt19937 rng(66);
  for (const Latitude latitude :
       {Latitude{66, 33}, Latitude{70, 0}, Latitude{80, 0}, Latitude{89, 59}}) {
    int flipped = 0;
    for (int i = 0; i < 200; ++i) {
      const BirthData b = Random_Birth(rng, latitude, i % 2 == 1);
      const SkyPositions got = Sky().Points(b, Zone_Of(b), std::nullopt, {true, NodeKind::Mean});
      const double asc = got.longitudes[static_cast<std::size_t>(BodyIndex(Body::Ascendant))];
      const double mc = got.longitudes[static_cast<std::size_t>(BodyIndex(Body::Midheaven))];
      const double after = std::fmod(asc - mc + 720, 360.0);
      EXPECT_GT(after, 0.0) << Describe(b);
      EXPECT_LT(after, 180.0) << Describe(b);
      const TurningSky sky =
          Turning_Sky(Universal_Julian_Day(b, Zone_Of(b)), Birth_Place(b).longitude);
      const double formula = Ascendant_Formula(sky, Birth_Place(b).latitude);
      // Either the formula's point or its opposite, to a few arc seconds
      // (more near the pole, where the Ascendant turns fastest).
      const double off = std::fabs(Arc_Seconds_Between(formula, asc));
      const double tolerance = latitude.degrees >= 80 ? 120.0 : 10.0;
      EXPECT_TRUE(off <= tolerance || std::fabs(off - 648000) <= tolerance)
          << Describe(b) << " off " << off;
      if (off > 324000) ++flipped;
    }
    std::printf("  latitude %d:%02d: the opposite point %d times in 200\n", latitude.degrees,
                latitude.minutes, flipped);
  }
}

TEST(WholeChart, OnlyTheSkyThatGivesItReadsTheWholeChart) {
  const BirthData b = test_support::Example_Birth();
  EXPECT_TRUE(Sky().Gives_Whole_Chart());
  EXPECT_FALSE(Classic_Sky().Gives_Whole_Chart());
  // Asked of it anyway, the program stops and says which fault it met.
  EXPECT_DEATH((void)Classic_Sky().Points(b, {-5, -30}, std::nullopt, {true, NodeKind::Mean}),
               "a fault in the program: this sky gives only the seven bodies");
  ReadingChoice choice;
  choice.chart.wholeChart = true;
  EXPECT_DEATH((void)Compute_Reading(b, {-5, -30}, choice),
               "a fault in the program: the whole chart needs the precise sky");
  // The seven through the chart's door are the seven.
  const SkyPositions seven = Classic_Sky().Points(b, {-5, -30}, std::nullopt, {});
  EXPECT_EQ(seven.longitudes, Classic_Sky().Longitudes(b, {-5, -30}).longitudes);
  EXPECT_EQ(seven.count, kBodyCount);
}

TEST(WholeChart, AReadingGivesThirteenPointsAndSaysWhichNode) {
  const BirthData b = test_support::Example_Birth();
  for (const NodeKind node : {NodeKind::Mean, NodeKind::True}) {
    ReadingChoice choice{&Sky(), Numbering::Traditional};
    choice.chart = {true, node};
    const Reading reading = Compute_Reading(b, {-5, -30}, choice);
    EXPECT_EQ(reading.pointCount, kPointCount);
    EXPECT_EQ(reading.node, node);
    const SkyPositions points = Sky().Points(b, {-5, -30}, std::nullopt, choice.chart);
    for (std::size_t k = 0; k < kPointCount; ++k) {
      EXPECT_EQ(reading.positions.longitudes[k], points.longitudes[k]) << kBodyNames[k];
      EXPECT_EQ(reading.symbols[k], Degree_Number(points.longitudes[k], Numbering::Traditional));
    }
    EXPECT_EQ(Reading_Method_Short_Text(reading), Expected_Precise_Method(true) +
                                                      ", traditional numbering, " +
                                                      std::string(Node_Name(node)) + " node");
    if (Expected_Whole_Chart_Source(node) == "almanac, files for the North Node") {
      // The almanac holds no series of the true node: the long words name
      // the point the files gave, the short ones leave it to them.
      EXPECT_EQ(Reading_Method_Text(reading),
                "Precise sky (Swiss Ephemeris, almanac from its ephemeris files, ephemeris "
                "files for the North Node), traditional degree numbering, whole chart with the "
                "true node");
      EXPECT_EQ(reading.positions.filesPoints, 1u << BodyIndex(Body::NorthNode));
    }
  }
  // The seven alone say nothing of a node.
  const Reading seven = Compute_Reading(b, {-5, -30}, ReadingChoice{&Sky(), Numbering::Classic});
  EXPECT_EQ(seven.pointCount, kBodyCount);
  EXPECT_FALSE(seven.node);
  EXPECT_EQ(Reading_Method_Text(seven),
            Expected_Precise_Method(false) + ", classic degree numbering");
}

// ---------------------------------------------------------------------------
// The speed bounds

// The bounds hold over every year the precise sky reads, where the library
// answers beyond the almanac: from one minute to the next at moments spread
// over 1800 to 2399, at latitudes to 65 degrees.
TEST(WholeChartSpeedBounds, NoPointOutrunsItsBoundFrom1800To2399) {
  std::mt19937 rng(1800);
  const double first = swe_julday(1800, 1, 2, 0.0, SE_GREG_CAL);
  const double last = swe_julday(2399, 12, 31, 23.0, SE_GREG_CAL);
  std::uniform_real_distribution<double> moment(first, last);
  const ChartPoints chart{true, NodeKind::Mean};
  for (int i = 0; i < 1500; ++i) {
    BirthData where;
    where.LatDegrees = static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, 64)(rng));
    where.LatMinutes = 59;
    const GeoPlace place{(i % 2 == 0 ? 1 : -1) * (where.LatDegrees + 59 / 60.0),
                         std::uniform_real_distribution<double>(-180, 180)(rng)};
    const double day = moment(rng);
    const BodyLongitudes bounds = Most_Degrees_Per_Day(where, NodeKind::Mean);
    const SkyPositions a = Sky().Points_At(day, place, chart, Every_Point(kPointCount));
    const SkyPositions b =
        Sky().Points_At(day + 1 / 1440.0, place, chart, Every_Point(kPointCount));
    for (std::size_t k = 0; k < kPointCount; ++k) {
      const double perDay =
          std::fabs(Arc_Seconds_Between(a.longitudes[k], b.longitudes[k])) / 3600 * 1440;
      ASSERT_LE(perDay, bounds[k]) << kBodyNames[k] << " at Julian day " << day;
    }
  }
}

TEST(WholeChartSpeedBounds, NoPointOutrunsItsBoundBetweenTwoMinutes) {
  std::mt19937 rng(1846);
  double fastest[kPointCount] = {};
  double fastestTrueNode = 0;
  for (int i = 0; i < 3000; ++i) {
    const Latitude latitude{std::uniform_int_distribution<int>(0, 65)(rng),
                            std::uniform_int_distribution<int>(0, 59)(rng)};
    BirthData b = Random_Birth(rng, latitude, i % 2 == 0);
    const ZoneCorrection zone = Zone_Of(b);
    const SkyPositions a = Sky().Points(b, zone, std::nullopt, {true, NodeKind::Mean});
    const SkyPositions c =
        Sky().Points(Shift_Birth_Minutes(b, 1), zone, std::nullopt, {true, NodeKind::Mean});
    const BodyLongitudes bounds = Most_Degrees_Per_Day(b, NodeKind::Mean);
    for (std::size_t k = kBodyCount; k < kPointCount; ++k) {
      const double perDay =
          std::fabs(Arc_Seconds_Between(a.longitudes[k], c.longitudes[k])) / 3600 * 1440;
      ASSERT_LE(perDay, bounds[k]) << kBodyNames[k] << " " << Describe(b);
      // The angles are measured against the bound at the equator, the
      // others against their fixed bounds.
      fastest[k] = std::max(fastest[k], k >= BodyIndex(Body::Ascendant)
                                            ? perDay / bounds[k] * Most_Degrees_Per_Day({})[k]
                                            : perDay);
    }
    // The true node strays well past the mean node's bound.
    const double trueNode = [&] {
      const ChartPoints chart{true, NodeKind::True};
      const auto node = static_cast<std::size_t>(BodyIndex(Body::NorthNode));
      return std::fabs(Arc_Seconds_Between(
                 Sky().Points(b, zone, std::nullopt, chart).longitudes[node],
                 Sky()
                     .Points(Shift_Birth_Minutes(b, 1), zone, std::nullopt, chart)
                     .longitudes[node])) /
             3600 * 1440;
    }();
    fastestTrueNode = std::max(fastestTrueNode, trueNode);
  }
  const BodyLongitudes equator = Most_Degrees_Per_Day({});
  for (std::size_t k = kBodyCount; k < kPointCount; ++k) {
    std::printf("  %-10s fastest %.4f deg/day, bound %.4f\n", std::string(kBodyNames[k]).c_str(),
                fastest[k], equator[k]);
    // Each bound is within a factor of two of the fastest seen.
    EXPECT_GT(fastest[k], 0.5 * equator[k]) << kBodyNames[k];
  }
  std::printf("  true node  fastest %.4f deg/day, no bound\n", fastestTrueNode);
  EXPECT_GT(fastestTrueNode, 2 * equator[static_cast<std::size_t>(BodyIndex(Body::NorthNode))]);
  EXPECT_TRUE(std::isinf(Most_Degrees_Per_Day(
      {}, NodeKind::True)[static_cast<std::size_t>(BodyIndex(Body::NorthNode))]));
}

TEST(WholeChartSpeedBounds, TheAscendantsBoundGrowsTowardThePolarCircleAndEndsThere) {
  EXPECT_NEAR(Most_Ascendant_Degrees_Per_Day(0), 361 / std::cos(23.5 * kRadians), 1e-9);
  EXPECT_NEAR(Most_Midheaven_Degrees_Per_Day(), 361 / std::cos(23.5 * kRadians), 1e-9);
  double before = 0;
  for (int latitude = 0; latitude <= 66; ++latitude) {
    const double bound = Most_Ascendant_Degrees_Per_Day(latitude);
    EXPECT_GT(bound, before) << latitude;
    EXPECT_EQ(bound, Most_Ascendant_Degrees_Per_Day(-latitude)) << latitude;
    before = bound;
  }
  // From 66 deg 03' on, the bound would be over 12.5 degrees a minute.
  EXPECT_GT(Most_Ascendant_Degrees_Per_Day(66), 16000);
  for (const double latitude : {66 + 3 / 60.0, 66.5, 70.0, 89.0, 89 + 59 / 60.0, -70.0}) {
    EXPECT_TRUE(std::isinf(Most_Ascendant_Degrees_Per_Day(latitude))) << latitude;
  }
}

// ---------------------------------------------------------------------------
// Windows

// The oracle: every minute of the window, every point, one by one.
DegreesInWindow Minute_By_Minute(const BirthData& birth, const ZoneCorrection& zone,
                                 const TimeWindow& window, const ChartPoints& chart) {
  const BirthData reading = Reading_Birth(birth, window);
  const MinuteSpan span = Window_Minutes(window);
  std::array<std::set<SymbolNumber>, kPointCount> seen;
  for (int m = span.first; m <= span.last; ++m) {
    const SkyPositions p = Sky().Points(Shift_Birth_Minutes(reading, m), zone, std::nullopt, chart);
    for (std::size_t k = 0; k < kPointCount; ++k) {
      seen[k].insert(Degree_Number(p.longitudes[k], Numbering::Classic));
    }
  }
  DegreesInWindow result;
  for (std::size_t k = 0; k < kPointCount; ++k) result[k].assign(seen[k].begin(), seen[k].end());
  return result;
}

TEST(WholeChartWindow, EqualsEveryMinuteAtEveryLatitude) {
  std::mt19937 rng(2050);
  for (const int degrees : {0, 45, 60, 66, 70, 89}) {
    for (int i = 0; i < 2; ++i) {
      const BirthData b = Random_Birth(rng, {degrees, i == 0 ? 0 : 59}, i == 1);
      const ZoneCorrection zone = Zone_Of(b);
      const ChartPoints chart{true, i == 0 ? NodeKind::Mean : NodeKind::True};
      for (const TimeWindow window : {TimeWindow{true, 0}, TimeWindow{false, 90}}) {
        int evaluated = 0;
        const DegreesInWindow fast = Degrees_In_Window(Sky(), b, zone, std::nullopt, window,
                                                       Numbering::Classic, chart, &evaluated);
        const DegreesInWindow slow = Minute_By_Minute(b, zone, window, chart);
        for (std::size_t k = 0; k < kPointCount; ++k) {
          EXPECT_EQ(fast[k], slow[k]) << kBodyNames[k] << " " << Describe(b) << " window "
                                      << (window.unknownTime ? -1 : window.minutes);
        }
        if (window.unknownTime) {
          std::printf(
              "  latitude %2d:%02d: %4d minutes asked; the Ascendant %3zu degrees, the "
              "Midheaven %3zu\n",
              b.LatDegrees, b.LatMinutes, evaluated,
              fast[static_cast<std::size_t>(BodyIndex(Body::Ascendant))].size(),
              fast[static_cast<std::size_t>(BodyIndex(Body::Midheaven))].size());
        }
      }
    }
  }
}

TEST(WholeChartWindow, EqualsEveryMinuteForPointsWanderingAtTheirBounds) {
  for (const int degrees : {0, 45, 60}) {
    BirthData b = Birth(2000, 1, 2, 12, 0);
    b.LatDegrees = static_cast<std::int16_t>(degrees);
    for (unsigned seed = 1; seed <= 6; ++seed) {
      // The points wander at up to their bounds at the birth's latitude.
      using namespace std::chrono;
      const WanderingSky sky(seed, Most_Degrees_Per_Day(b), kPointCount,
                             sys_days{year{2000} / January / 1}, 3);
      for (const TimeWindow window : {TimeWindow{true, 0}, TimeWindow{false, 41}}) {
        const DegreesInWindow fast = Degrees_In_Window(sky, b, {}, std::nullopt, window,
                                                       Numbering::Classic, {true, NodeKind::Mean});
        std::array<std::set<SymbolNumber>, kPointCount> seen;
        const MinuteSpan span = Window_Minutes(window);
        for (int m = span.first; m <= span.last; ++m) {
          const SkyPositions p = sky.Points(Shift_Birth_Minutes(Reading_Birth(b, window), m), {},
                                            std::nullopt, {true, NodeKind::Mean});
          for (std::size_t k = 0; k < kPointCount; ++k) {
            seen[k].insert(Degree_Number(p.longitudes[k], Numbering::Classic));
          }
        }
        for (std::size_t k = 0; k < kPointCount; ++k) {
          EXPECT_EQ(fast[k], std::vector<SymbolNumber>(seen[k].begin(), seen[k].end()))
              << kBodyNames[k] << " latitude " << degrees << " seed " << seed;
        }
      }
    }
  }
}

}  // namespace
}  // namespace halvarin
