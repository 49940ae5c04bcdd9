// The precise sky's houses: Swiss Ephemeris' house routines for the cusps,
// the angles, the Vertex and their speeds; its planets for the speeds and the
// Sun's height; its asteroid file for Chiron.
#include <swephexp.h>

#include <cmath>
#include <string>

#include "astro/precise_sky.h"
#include "birth/fault.h"

namespace halvarin {

namespace {

constexpr int32 kFilesSpeedFlags = SEFLG_SWIEPH | SEFLG_SPEED;
constexpr int32 kAnalyticSpeedFlags = SEFLG_MOSEPH | SEFLG_SPEED;

// The library's answer for a body with its speed: from the files, or from
// the analytic theory where they fail (it has no asteroids).
struct Motion {
  double longitude = 0;
  double latitude = 0;
  double speed = 0;
};

Motion Body_Motion(double day, int ephemerisBody, bool files) {
  double result[6] = {};
  char error[AS_MAXCH] = "";
  int32 got = -1;
  if (files) got = swe_calc_ut(day, ephemerisBody, kFilesSpeedFlags, result, error);
  if (got < 0) got = swe_calc_ut(day, ephemerisBody, kAnalyticSpeedFlags, result, error);
  // The analytic theory answers every moment of the years the entries are
  // checked against: failing too, it was asked outside them.
  if (got < 0) Program_Fault(std::string("Swiss Ephemeris: ") + error);
  return {result[0], result[1], result[3]};
}

}  // namespace

std::optional<HouseChart> PreciseSky::Houses(const BirthData& birth, const ZoneCorrection& zone,
                                             ExactOffset offset, const ChartPoints& chart,
                                             HouseSystem system,
                                             const BodyLongitudes& longitudes) const {
  const double day =
      offset ? Universal_Julian_Day_At(birth, *offset) : Universal_Julian_Day(birth, zone);
  return Houses_At(day, Birth_Place(birth), chart.node, system, longitudes);
}

HouseChart PreciseSky::Houses_At(double day, GeoPlace place, NodeKind node, HouseSystem system,
                                 const BodyLongitudes& longitudes) const {
  Use_Folder();
  HouseChart chart;
  chart.asked = system;
  chart.used = system;
  // The library writes cusps 1 to 12 from index 1 (Gauquelin's sectors need
  // 37 places) and the angles, the Vertex among them, in ascmc.
  double cusps[37] = {};
  double ascmc[10] = {};
  double cuspSpeeds[37] = {};
  double ascmcSpeeds[10] = {};
  char error[AS_MAXCH] = "";
  // The angles' own sidereal time and obliquity, as the chart's Ascendant
  // and Midheaven take them.
  const double meridian = Meridian_At(day, place.longitude);
  const double obliquity = Obliquity_At(day);
  if (swe_houses_armc_ex2(meridian, place.latitude, obliquity, House_System_Letter(system), cusps,
                          ascmc, cuspSpeeds, ascmcSpeeds, error) < 0) {
    // Placidus and Koch have no answer where parts of the ecliptic never
    // rise (beyond the polar circles): Porphyry's trisected quadrants, which
    // every latitude has, stand in and are named.
    chart.used = HouseSystem::Porphyry;
    error[0] = '\0';
    if (swe_houses_armc_ex2(meridian, place.latitude, obliquity,
                            House_System_Letter(HouseSystem::Porphyry), cusps, ascmc, cuspSpeeds,
                            ascmcSpeeds, error) < 0) {
      Program_Fault(std::string("Swiss Ephemeris: no houses for this moment and place") +
                    (error[0] != '\0' ? std::string(": ") + error : std::string()));
    }
  }
  for (int house = 0; house < kHouseCount; ++house) {
    chart.cusps[static_cast<std::size_t>(house)] = cusps[house + 1];
    chart.cuspSpeeds[static_cast<std::size_t>(house)] = cuspSpeeds[house + 1];
  }

  // The bodies' speeds, Sun to the node, from the library (the almanac keeps
  // longitudes only); the angles' from the house routine.
  const bool files = usable_;
  const int nodeIndex = BodyIndex(Body::NorthNode);
  Motion sun;
  for (int k = 0; k <= nodeIndex; ++k) {
    const int ephemerisBody =
        k != nodeIndex ? k : (node == NodeKind::Mean ? SE_MEAN_NODE : SE_TRUE_NODE);
    const Motion motion = Body_Motion(day, ephemerisBody, files);
    chart.speeds[static_cast<std::size_t>(k)] = motion.speed;
    if (k == BodyIndex(Body::Sun)) sun = motion;
  }
  chart.speeds[static_cast<std::size_t>(BodyIndex(Body::Ascendant))] = ascmcSpeeds[SE_ASC];
  chart.speeds[static_cast<std::size_t>(BodyIndex(Body::Midheaven))] = ascmcSpeeds[SE_MC];

  // Day is the Sun's centre above the horizon: its true altitude, without
  // refraction, from its place on the ecliptic of date.
  double where[3] = {place.longitude, place.latitude, 0};
  double ecliptic[3] = {sun.longitude, sun.latitude, 1};
  double horizon[3] = {};
  swe_azalt(day, SE_ECL2HOR, where, 0, 0, ecliptic, horizon);
  chart.sunAltitude = horizon[1];
  chart.daytime = horizon[1] > 0;

  const auto at = [&longitudes](Body body) {
    return longitudes[static_cast<std::size_t>(BodyIndex(body))];
  };
  const auto speed = [&chart](Body body) {
    return chart.speeds[static_cast<std::size_t>(BodyIndex(body))];
  };
  const auto set = [&chart](ExtraPoint point, double longitude, double degreesPerDay) {
    chart.extras[static_cast<std::size_t>(ExtraIndex(point))] = longitude;
    chart.extraSpeeds[static_cast<std::size_t>(ExtraIndex(point))] = degreesPerDay;
  };
  set(ExtraPoint::Descendant, Opposite_Longitude(ascmc[SE_ASC]), ascmcSpeeds[SE_ASC]);
  set(ExtraPoint::ImumCoeli, Opposite_Longitude(ascmc[SE_MC]), ascmcSpeeds[SE_MC]);
  set(ExtraPoint::SouthNode, Opposite_Longitude(at(Body::NorthNode)), speed(Body::NorthNode));
  const double lunarGain = speed(Body::Moon) - speed(Body::Sun);
  set(ExtraPoint::PartOfFortune,
      Part_Of_Fortune(ascmc[SE_ASC], at(Body::Sun), at(Body::Moon), chart.daytime),
      ascmcSpeeds[SE_ASC] + (chart.daytime ? lunarGain : -lunarGain));
  set(ExtraPoint::Vertex, ascmc[SE_VERTEX], ascmcSpeeds[SE_VERTEX]);

  // Chiron only from the asteroid file: the analytic theory has none, and a
  // wrong number is worse than none.
  if (!files) {
    chart.chironMissing = "the ephemeris folder " + folder_ + " cannot be used";
  } else {
    double result[6] = {};
    error[0] = '\0';
    const int32 got = swe_calc_ut(day, SE_CHIRON, kFilesSpeedFlags, result, error);
    if (got < 0 || (got & SEFLG_SWIEPH) == 0) {
      chart.chironMissing = "the library cannot read the asteroid file seas_18.se1 in " + folder_;
    } else {
      set(ExtraPoint::Chiron, result[0], result[3]);
    }
  }
  return chart;
}

}  // namespace halvarin
