// The houses and the added points against Swiss Ephemeris asked directly, in
// arc seconds, for every system at latitudes from the equator to beyond the
// polar circle; stated facts at the equinox (the Equal and Whole Sign cusps)
// and at sunrise (the Part of Fortune changes formula); Chiron left out, and
// said, without its asteroid file.
#include "astro/houses.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "astro/precise_sky.h"
#include "support/sky_source.h"

namespace halvarin {
namespace {

constexpr double kArcSecond = 1.0 / 3600;

// The angle from a to b in degrees, -180 to 180.
double Between(double a, double b) { return std::remainder(b - a, 360.0); }

const PreciseSky& Sky() {
  static const PreciseSky sky(kDefaultEphemerisFolder, nullptr);
  return sky;
}

int32 Library_Flags() { return Ephemeris_Files_Installed() ? SEFLG_SWIEPH : SEFLG_MOSEPH; }

double Library_Longitude(double day, int body) {
  double result[6] = {};
  char error[AS_MAXCH] = "";
  EXPECT_GE(swe_calc_ut(day, body, Library_Flags(), result, error), 0) << error;
  return result[0];
}

// The whole chart's longitudes as the sky gives them, the angles included.
BodyLongitudes Chart_Longitudes(double day, GeoPlace place, NodeKind node) {
  return Sky()
      .Library_Points_At(day, place, ChartPoints{true, node}, Every_Point(kPointCount))
      .longitudes;
}

struct Moment {
  const char* what;
  double day;  // Julian day, universal time
  GeoPlace place;
};
// Noon and midnight at the equator, the middle latitudes of both
// hemispheres, the far north inside the polar circle and beyond it.
constexpr Moment kMoments[] = {
    {"equator", 2451545.0, {0.0, 0.0}},
    {"London 1970", 2440588.25, {51.5, -0.1167}},
    {"Buenos Aires 1986", 2446470.9, {-34.6, -58.38}},
    {"Tokyo 2024", 2460400.6, {35.68, 139.69}},
    {"Reykjavik 1955", 2435200.3, {64.13, -21.9}},
    {"Tromso 1999", 2451300.1, {69.65, 18.96}},
    {"Svalbard 2010", 2455200.7, {78.2, 15.6}},
    {"Antarctic 1931", 2426500.5, {-75.0, 100.0}},
};

constexpr HouseSystem kSystems[] = {
    HouseSystem::Placidus, HouseSystem::Koch,          HouseSystem::WholeSign, HouseSystem::Equal,
    HouseSystem::Porphyry, HouseSystem::Regiomontanus, HouseSystem::Campanus};

TEST(Houses, EveryCuspWithinAnArcSecondOfTheLibraryInEverySystem) {
  double worst = 0;
  for (const Moment& m : kMoments) {
    for (const HouseSystem system : kSystems) {
      SCOPED_TRACE(std::string(m.what) + ", " + std::string(House_System_Name(system)));
      const HouseChart chart = Sky().Houses_At(m.day, m.place, NodeKind::Mean, system,
                                               Chart_Longitudes(m.day, m.place, NodeKind::Mean));
      double cusps[13] = {};
      double ascmc[10] = {};
      const int got = swe_houses_ex(m.day, 0, m.place.latitude, m.place.longitude,
                                    House_System_Letter(system), cusps, ascmc);
      // Where the library has no answer the chart is Porphyry's, and says so.
      const bool fails = got < 0;
      EXPECT_EQ(chart.Fell_Back(), fails);
      EXPECT_EQ(chart.used, fails ? HouseSystem::Porphyry : system);
      EXPECT_EQ(chart.asked, system);
      if (fails) {
        swe_houses_ex(m.day, 0, m.place.latitude, m.place.longitude, 'O', cusps, ascmc);
      }
      for (int h = 0; h < kHouseCount; ++h) {
        const double off =
            std::fabs(Between(cusps[h + 1], chart.cusps[static_cast<std::size_t>(h)]));
        worst = std::fmax(worst, off);
        EXPECT_LT(off, kArcSecond) << "house " << h + 1;
      }
    }
  }
  std::printf("worst cusp difference: %.6f\"\n", worst * 3600);
}

TEST(Houses, PlacidusAndKochFallBackOnlyBeyondThePolarCircles) {
  struct Case {
    double latitude;
    bool fallsBack;
  };
  // The polar circle lies at 90 degrees less the obliquity, about 66.56.
  for (const Case c : {Case{0, false}, Case{45, false}, Case{66, false}, Case{67, true},
                       Case{-70, true}, Case{89.9, true}}) {
    for (const HouseSystem system : {HouseSystem::Placidus, HouseSystem::Koch}) {
      SCOPED_TRACE(std::to_string(c.latitude) + " " + std::string(House_System_Name(system)));
      // Any moment: somewhere in the day the ecliptic's far parts stay up.
      bool fellBack = false;
      for (double hour = 0; hour < 24; hour += 1) {
        const double day = 2451545.0 + hour / 24;
        const GeoPlace place{c.latitude, 10};
        fellBack = fellBack || Sky()
                                   .Houses_At(day, place, NodeKind::Mean, system,
                                              Chart_Longitudes(day, place, NodeKind::Mean))
                                   .Fell_Back();
      }
      EXPECT_EQ(fellBack, c.fallsBack);
    }
  }
  // The other systems answer everywhere.
  for (const HouseSystem system : {HouseSystem::WholeSign, HouseSystem::Equal,
                                   HouseSystem::Regiomontanus, HouseSystem::Campanus}) {
    const GeoPlace place{80, 10};
    EXPECT_FALSE(Sky()
                     .Houses_At(2451545.0, place, NodeKind::Mean, system,
                                Chart_Longitudes(2451545.0, place, NodeKind::Mean))
                     .Fell_Back());
  }
}

TEST(Houses, DerivedPointsWithinAnArcSecondOfTheirDefinitions) {
  for (const Moment& m : kMoments) {
    for (const NodeKind node : {NodeKind::Mean, NodeKind::True}) {
      SCOPED_TRACE(m.what);
      const BodyLongitudes at = Chart_Longitudes(m.day, m.place, node);
      const HouseChart chart = Sky().Houses_At(m.day, m.place, node, HouseSystem::Placidus, at);
      double cusps[13] = {};
      double ascmc[10] = {};
      swe_houses_ex(m.day, 0, m.place.latitude, m.place.longitude, 'O', cusps, ascmc);
      const double sun = Library_Longitude(m.day, SE_SUN);
      const double moon = Library_Longitude(m.day, SE_MOON);
      const double north =
          Library_Longitude(m.day, node == NodeKind::Mean ? SE_MEAN_NODE : SE_TRUE_NODE);
      // The Sun's true altitude, asked of the library's own horizon routine.
      double sunEcliptic[6] = {};
      char error[AS_MAXCH] = "";
      swe_calc_ut(m.day, SE_SUN, Library_Flags(), sunEcliptic, error);
      double where[3] = {m.place.longitude, m.place.latitude, 0};
      double horizon[3] = {};
      swe_azalt(m.day, SE_ECL2HOR, where, 0, 0, sunEcliptic, horizon);
      const bool day = horizon[1] > 0;
      EXPECT_EQ(chart.daytime, day);
      const double fortune = day ? ascmc[SE_ASC] + moon - sun : ascmc[SE_ASC] + sun - moon;
      const struct {
        ExtraPoint point;
        double expected;
      } cases[] = {
          {ExtraPoint::Descendant, ascmc[SE_ASC] + 180},
          {ExtraPoint::ImumCoeli, ascmc[SE_MC] + 180},
          {ExtraPoint::SouthNode, north + 180},
          {ExtraPoint::PartOfFortune, fortune},
          {ExtraPoint::Vertex, ascmc[SE_VERTEX]},
      };
      for (const auto& c : cases) {
        const double got = chart.extras[static_cast<std::size_t>(ExtraIndex(c.point))];
        EXPECT_GE(got, 0);
        EXPECT_LT(got, 360);
        EXPECT_LT(std::fabs(Between(c.expected, got)), kArcSecond)
            << kExtraPointNames[static_cast<std::size_t>(ExtraIndex(c.point))];
      }
      if (Ephemeris_Files_Installed() &&
          std::filesystem::exists(std::filesystem::path(kDefaultEphemerisFolder) / "seas_18.se1")) {
        ASSERT_TRUE(chart.Has(ExtraPoint::Chiron)) << *chart.chironMissing;
        EXPECT_LT(std::fabs(Between(
                      Library_Longitude(m.day, SE_CHIRON),
                      chart.extras[static_cast<std::size_t>(ExtraIndex(ExtraPoint::Chiron))])),
                  kArcSecond);
      }
    }
  }
}

TEST(Houses, SpeedsAndRetrogradeMarksFollowTheLibrary) {
  // Mercury turned back on 1999-05-... is found by looking: any day the
  // library's speed is negative for Mercury must mark it, and the Sun and
  // the Moon never are.
  const GeoPlace place{51.5, 0};
  int marked = 0;
  for (int d = 0; d < 120; d += 3) {
    const double day = 2451545.0 + d;
    const HouseChart chart = Sky().Houses_At(day, place, NodeKind::Mean, HouseSystem::Placidus,
                                             Chart_Longitudes(day, place, NodeKind::Mean));
    for (int k = 0; k <= BodyIndex(Body::NorthNode); ++k) {
      double result[6] = {};
      char error[AS_MAXCH] = "";
      const int body = k == BodyIndex(Body::NorthNode) ? SE_MEAN_NODE : k;
      swe_calc_ut(day, body, Library_Flags() | SEFLG_SPEED, result, error);
      const double speed = chart.speeds[static_cast<std::size_t>(k)];
      EXPECT_NEAR(speed, result[3], 1e-9) << kBodyNames[static_cast<std::size_t>(k)];
      const bool expected =
          k >= BodyIndex(Body::Mercury) && k <= BodyIndex(Body::Pluto) && result[3] < 0;
      EXPECT_EQ(Marked_Retrograde(k, speed), expected);
      if (expected) ++marked;
    }
    // The Ascendant turns with the sky, some hundreds of degrees a day.
    EXPECT_GT(chart.speeds[static_cast<std::size_t>(BodyIndex(Body::Ascendant))], 200);
  }
  // Between them Mercury, Mars and the outer planets go back somewhere in
  // four months.
  EXPECT_GT(marked, 0);
  EXPECT_FALSE(Marked_Retrograde(BodyIndex(Body::NorthNode), -0.05));
  EXPECT_FALSE(Marked_Retrograde(BodyIndex(Body::Moon), -1));
  EXPECT_TRUE(Marked_Retrograde(ExtraPoint::Chiron, -0.01));
  EXPECT_FALSE(Marked_Retrograde(ExtraPoint::Vertex, -100));
}

// The March equinox of 2000: the universal time the Sun's apparent
// longitude is 0, halved out of the day around it.
double March_Equinox_2000() {
  double low = 2451623.0;
  double high = 2451624.5;
  for (int i = 0; i < 60; ++i) {
    const double middle = (low + high) / 2;
    (Between(0, Library_Longitude(middle, SE_SUN)) < 0 ? low : high) = middle;
  }
  return (low + high) / 2;
}

TEST(Houses, AtTheEquinoxSunriseOnTheEquatorEqualCuspsFallOnTheSigns) {
  // At the equinox the Sun stands at 0 Aries on the equator of the sky; on
  // the Earth's equator it rises where the local sidereal time is 18 hours,
  // and there the Ascendant is the Sun's place: 0 Aries, and every Equal
  // cusp starts a sign, in order from Aries.
  const double day = March_Equinox_2000();
  const double siderealDegrees = swe_sidtime(day) * 15;
  const GeoPlace place{0, std::remainder(270 - siderealDegrees, 360.0)};
  const HouseChart equal = Sky().Houses_At(day, place, NodeKind::Mean, HouseSystem::Equal,
                                           Chart_Longitudes(day, place, NodeKind::Mean));
  for (int h = 0; h < kHouseCount; ++h) {
    EXPECT_LT(std::fabs(Between(30.0 * h, equal.cusps[static_cast<std::size_t>(h)])), kArcSecond)
        << "house " << h + 1;
  }
  // The Sun on the horizon: neither day nor night by more than the
  // arc seconds its latitude off the ecliptic gives.
  EXPECT_LT(std::fabs(equal.sunAltitude), 2 * kArcSecond);

  // An hour later the Ascendant is well into Aries: the Whole Sign houses
  // are the signs themselves, house 1 Aries, exactly.
  const double later = day + 1.0 / 24;
  const HouseChart whole = Sky().Houses_At(later, place, NodeKind::Mean, HouseSystem::WholeSign,
                                           Chart_Longitudes(later, place, NodeKind::Mean));
  const double ascendant = Chart_Longitudes(
      later, place, NodeKind::Mean)[static_cast<std::size_t>(BodyIndex(Body::Ascendant))];
  ASSERT_GT(ascendant, 10);
  ASSERT_LT(ascendant, 30);
  for (int h = 0; h < kHouseCount; ++h) {
    EXPECT_EQ(whole.cusps[static_cast<std::size_t>(h)], 30.0 * h) << "house " << h + 1;
  }
  // And the Equal houses then keep 30 degrees from the Ascendant.
  const HouseChart equalLater = Sky().Houses_At(later, place, NodeKind::Mean, HouseSystem::Equal,
                                                Chart_Longitudes(later, place, NodeKind::Mean));
  for (int h = 0; h < kHouseCount; ++h) {
    EXPECT_LT(
        std::fabs(Between(ascendant + 30.0 * h, equalLater.cusps[static_cast<std::size_t>(h)])),
        kArcSecond);
  }
}

TEST(Houses, PartOfFortuneChangesFormulaAtSunrise) {
  struct Case {
    const char* what;
    double from;  // a Julian day before the sunrise sought
    GeoPlace place;
  };
  for (const Case c : {Case{"London midsummer 2000", 2451716.5, {51.5, -0.12}},
                       Case{"Quito 1980", 2444239.5, {-0.22, -78.5}},
                       Case{"Sydney 2030", 2462502.5, {-33.87, 151.2}}}) {
    SCOPED_TRACE(c.what);
    double geopos[3] = {c.place.longitude, c.place.latitude, 0};
    double rise = 0;
    char error[AS_MAXCH] = "";
    // The Sun's centre on the true horizon, without refraction: the moment
    // its true altitude passes 0.
    ASSERT_GE(swe_rise_trans(c.from, SE_SUN, nullptr, Library_Flags(),
                             SE_CALC_RISE | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION, geopos, 0, 0,
                             &rise, error),
              0)
        << error;
    const double minute = 1.0 / 1440;
    for (const double day : {rise - minute, rise + minute}) {
      const bool daytime = day > rise;
      const BodyLongitudes at = Chart_Longitudes(day, c.place, NodeKind::Mean);
      const HouseChart chart =
          Sky().Houses_At(day, c.place, NodeKind::Mean, HouseSystem::Placidus, at);
      EXPECT_EQ(chart.daytime, daytime);
      const double asc = at[static_cast<std::size_t>(BodyIndex(Body::Ascendant))];
      const double sun = at[static_cast<std::size_t>(BodyIndex(Body::Sun))];
      const double moon = at[static_cast<std::size_t>(BodyIndex(Body::Moon))];
      const double expected = daytime ? asc + moon - sun : asc + sun - moon;
      EXPECT_LT(std::fabs(Between(
                    expected,
                    chart.extras[static_cast<std::size_t>(ExtraIndex(ExtraPoint::PartOfFortune))])),
                kArcSecond);
    }
  }
  // The rule itself, both ways.
  EXPECT_DOUBLE_EQ(Part_Of_Fortune(100, 10, 50, true), 140);
  EXPECT_DOUBLE_EQ(Part_Of_Fortune(100, 10, 50, false), 60);
  EXPECT_DOUBLE_EQ(Part_Of_Fortune(350, 10, 50, true), 30);
  EXPECT_DOUBLE_EQ(Part_Of_Fortune(10, 50, 10, true), 330);
}

TEST(Houses, ChironIsLeftOutAndSaidWithoutTheAsteroidFile) {
  if (!Ephemeris_Files_Installed()) GTEST_SKIP() << "no ephemeris files";
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("halvarin-no-asteroids-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  for (const char* file : {"sepl_18.se1", "semo_18.se1"}) {
    std::filesystem::create_symlink(std::filesystem::path(kDefaultEphemerisFolder) / file,
                                    folder / file);
  }
  {
    const PreciseSky sky(folder.string(), nullptr);
    const GeoPlace place{51.5, 0};
    const HouseChart chart =
        sky.Houses_At(2451545.0, place, NodeKind::Mean, HouseSystem::Placidus,
                      sky.Library_Points_At(2451545.0, place, ChartPoints{true, NodeKind::Mean},
                                            Every_Point(kPointCount))
                          .longitudes);
    EXPECT_FALSE(chart.Has(ExtraPoint::Chiron));
    ASSERT_TRUE(chart.chironMissing);
    EXPECT_NE(chart.chironMissing->find("seas_18.se1"), std::string::npos);
    // The rest are all there.
    EXPECT_TRUE(chart.Has(ExtraPoint::Vertex));
  }
  std::filesystem::remove_all(folder);
}

TEST(Houses, SystemNamesGoBothWays) {
  for (const HouseSystem system : kSystems) {
    EXPECT_EQ(House_System_Named(House_System_Name(system)), system);
  }
  EXPECT_EQ(House_System_Named("Placidus"), std::nullopt);
  EXPECT_EQ(House_System_Named("whole sign"), std::nullopt);
  EXPECT_EQ(House_System_Choices(),
            "placidus, koch, whole-sign, equal, porphyry, regiomontanus or campanus");
}

TEST(Houses, HouseOfALongitudeCountsFromTheCuspPassed) {
  HouseChart chart;
  // Cusps that cross 0 Aries inside house 3.
  for (int h = 0; h < kHouseCount; ++h) {
    chart.cusps[static_cast<std::size_t>(h)] = std::fmod(300 + 30.0 * h, 360.0);
  }
  EXPECT_EQ(House_Of(chart, 300), 1);
  EXPECT_EQ(House_Of(chart, 329.99), 1);
  EXPECT_EQ(House_Of(chart, 330), 2);
  EXPECT_EQ(House_Of(chart, 359.5), 2);
  EXPECT_EQ(House_Of(chart, 0), 3);
  EXPECT_EQ(House_Of(chart, 360), 3);
  EXPECT_EQ(House_Of(chart, 299.9), 12);
}

}  // namespace
}  // namespace halvarin
