// The angles' sidereal time: one model over every year the precise sky
// reads, checked against the standard formula written out here, and the
// Midheaven smooth where the library changes its own model.
#include "astro/sidereal_time.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "astro/precise_sky.h"

namespace halvarin {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadians = kPi / 180.0;
constexpr double kArcSecondsPerDegree = 3600.0;

double Signed_Degrees(double a, double b) { return std::remainder(a - b, 360.0); }

// The library's difference between dynamical and universal time, days.
double Delta_T(double day) {
  char error[AS_MAXCH] = "";
  return swe_deltat_ex(day, SEFLG_SWIEPH, error);
}

// The library's nutation and obliquity: true obliquity, mean obliquity,
// nutation in longitude, degrees.
struct Nutation {
  double trueObliquity, meanObliquity, longitude;
};
Nutation Nutation_At(double day) {
  double result[6] = {};
  char error[AS_MAXCH] = "";
  swe_calc_ut(day, SE_ECL_NUT, 0, result, error);
  return {result[0], result[1], result[2]};
}

// Greenwich apparent sidereal time by the IAU 2006 formula as the
// conventions print it: the Earth rotation angle, the polynomial in
// dynamical time of Capitaine, Wallace and Chapront (2003), and the
// equation of the equinoxes from the library's own nutation (its
// complementary terms, under 0.003", left out).
double Standard_Apparent_Sidereal_Degrees(double day) {
  const double du = day - 2451545.0;
  double era = 0.7790572732640 + 0.00273781191135448 * du + std::fmod(du, 1.0);
  era = std::fmod(era, 1.0) * 360.0;
  const double t = (day + Delta_T(day) - 2451545.0) / 36525.0;
  const double polynomialArcSeconds =
      0.014506 +
      t * (4612.156534 + t * (1.3915817 + t * (-0.00000044 + t * (-0.000029956 + t * -3.68e-8))));
  const Nutation n = Nutation_At(day);
  const double equinoxes = n.longitude * std::cos(n.meanObliquity * kRadians);
  const double gast = era + polynomialArcSeconds / kArcSecondsPerDegree + equinoxes;
  return std::fmod(std::fmod(gast, 360.0) + 360.0, 360.0);
}

// The Midheaven from the sidereal time: the ecliptic point on the meridian.
double Standard_Midheaven(double day, double longitude) {
  const double ramc = (Standard_Apparent_Sidereal_Degrees(day) + longitude) * kRadians;
  const double e = Nutation_At(day).trueObliquity * kRadians;
  const double mc = std::atan2(std::sin(ramc), std::cos(ramc) * std::cos(e)) / kRadians;
  return mc < 0 ? mc + 360.0 : mc;
}

TEST(SiderealTime, AgreesWithTheStandardFormulaFrom1800To2399) {
  const double first = swe_julday(1800, 1, 1, 0.0, SE_GREG_CAL);
  const double last = swe_julday(2399, 12, 31, 23.99, SE_GREG_CAL);
  double worst = 0;
  int count = 0;
  // Every 41 days and a few hours: every time of day and season.
  for (double day = first; day <= last; day += 41.173) {
    const double ours = Apparent_Sidereal_Degrees(day, Delta_T(day));
    const double gap = std::fabs(Signed_Degrees(ours, Standard_Apparent_Sidereal_Degrees(day))) *
                       kArcSecondsPerDegree;
    worst = std::max(worst, gap);
    ASSERT_LT(gap, 0.01) << "Julian day " << day;
    ++count;
  }
  EXPECT_GT(count, 5000);
  std::printf("sidereal time against the standard formula, %d moments 1800-2399: worst %.5f\"\n",
              count, worst);
  // The place's meridian is the longitude east of Greenwich's.
  const double day = swe_julday(1930, 5, 1, 9.3, SE_GREG_CAL);
  EXPECT_NEAR(Signed_Degrees(Local_Sidereal_Degrees(day, Delta_T(day), 39.1858),
                             Apparent_Sidereal_Degrees(day, Delta_T(day))),
              39.1858, 1e-9);
  EXPECT_NEAR(Signed_Degrees(Local_Sidereal_Degrees(day, Delta_T(day), -43.1729),
                             Apparent_Sidereal_Degrees(day, Delta_T(day))),
              -43.1729, 1e-9);
}

// Around each date where the library changes its sidereal-time model, the
// sky's Midheaven minute by minute: each within 0.01" of the standard
// formula, and each minute's step bending as the formula's does (the
// Midheaven runs faster and slower as the ecliptic leans). The library's own
// houses jump at 2050, which is why the sky does not take them.
TEST(SiderealTime, TheMidheavenIsSmoothAcross1850And2050) {
  const PreciseSky sky;
  const ChartPoints chart{true, NodeKind::Mean};
  const PointMask angles =
      (PointMask{1} << BodyIndex(Body::Ascendant)) | (PointMask{1} << BodyIndex(Body::Midheaven));
  const GeoPlace place{51.4779, -0.0015};
  for (const int year : {1850, 2050}) {
    const double seam = swe_julday(year, 1, 1, 0.0, SE_GREG_CAL);
    // The Midheaven at each minute from five before to five after, by the
    // sky, by the library's houses and by the formula.
    std::vector<double> ours, library, standard;
    for (int minute = -5; minute <= 5; ++minute) {
      const double day = seam + minute / 1440.0;
      const SkyPositions at = sky.Points_At(day, place, chart, angles);
      ours.push_back(at.longitudes[static_cast<std::size_t>(BodyIndex(Body::Midheaven))]);
      double cusps[13] = {}, ascmc[10] = {};
      swe_houses_ex(day, SEFLG_SWIEPH, place.latitude, place.longitude, 'O', cusps, ascmc);
      library.push_back(ascmc[SE_MC]);
      standard.push_back(Standard_Midheaven(day, place.longitude));
      EXPECT_LT(std::fabs(Signed_Degrees(ours.back(), standard.back())) * kArcSecondsPerDegree,
                0.01)
          << year << " minute " << minute;
    }
    // How much more a minute's step bends than the formula's, arc seconds.
    const auto worst_bend = [&standard](const std::vector<double>& mc) {
      double worst = 0;
      for (std::size_t i = 2; i < mc.size(); ++i) {
        const auto bend = [&](const std::vector<double>& v) {
          return Signed_Degrees(v[i], v[i - 1]) - Signed_Degrees(v[i - 1], v[i - 2]);
        };
        worst = std::max(worst, std::fabs(bend(mc) - bend(standard)) * kArcSecondsPerDegree);
      }
      return worst;
    };
    EXPECT_LT(worst_bend(ours), 0.01) << year;
    if (year == 2050) {
      EXPECT_GT(worst_bend(library), 1.0);
    }
    std::printf(
        "%d-01-01: the Midheaven's minute steps bend from the formula's by at most %.5f\" "
        "(the library's own houses: %.4f\")\n",
        year, worst_bend(ours), worst_bend(library));
  }
}

// The cusps and the angles of the houses take the same sidereal time as the
// chart's Ascendant and Midheaven, and their speeds are the sky's turning.
TEST(SiderealTime, TheHousesTakeTheSameAngles) {
  const PreciseSky sky;
  const GeoPlace place{21.4858, 39.1858};
  const double day = swe_julday(2210, 6, 15, 7.25, SE_GREG_CAL);
  const ChartPoints chart{true, NodeKind::Mean};
  const SkyPositions at = sky.Points_At(day, place, chart, Every_Point(kPointCount));
  const HouseChart houses =
      sky.Houses_At(day, place, NodeKind::Mean, HouseSystem::Placidus, at.longitudes);
  EXPECT_NEAR(Signed_Degrees(houses.cusps[0],
                             at.longitudes[static_cast<std::size_t>(BodyIndex(Body::Ascendant))]),
              0.0, 1e-9);
  EXPECT_NEAR(Signed_Degrees(houses.cusps[9],
                             at.longitudes[static_cast<std::size_t>(BodyIndex(Body::Midheaven))]),
              0.0, 1e-9);
  // The Midheaven turns with the sky: about 361 degrees a day, more or
  // less as the ecliptic leans.
  const double speed = houses.speeds[static_cast<std::size_t>(BodyIndex(Body::Midheaven))];
  EXPECT_GT(speed, 300.0);
  EXPECT_LT(speed, 420.0);
}

}  // namespace
}  // namespace halvarin
