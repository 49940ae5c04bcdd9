#include "astro/sidereal_time.h"

#include <erfa.h>

#include <cmath>

namespace halvarin {

namespace {

// ERFA takes a Julian date in two parts; the modified Julian date's zero as
// the first keeps the second small, where a double is finest.
constexpr double kModifiedJulianZero = 2400000.5;

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

double Circle(double degrees) {
  const double reduced = std::fmod(degrees, 360.0);
  return reduced < 0 ? reduced + 360.0 : reduced;
}

}  // namespace

double Apparent_Sidereal_Degrees(double julianDayUt, double terrestrialMinusUniversalDays) {
  const double ut = julianDayUt - kModifiedJulianZero;
  const double tt = ut + terrestrialMinusUniversalDays;
  return Circle(eraGst06a(kModifiedJulianZero, ut, kModifiedJulianZero, tt) * kDegreesPerRadian);
}

double Local_Sidereal_Degrees(double julianDayUt, double terrestrialMinusUniversalDays,
                              double longitudeDegrees) {
  return Circle(Apparent_Sidereal_Degrees(julianDayUt, terrestrialMinusUniversalDays) +
                longitudeDegrees);
}

}  // namespace halvarin
