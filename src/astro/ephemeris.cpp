#include "astro/ephemeris.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/planet_position.h"

namespace halvarin {

namespace {

// One periodic term: coefficient in degrees, the multiples of D, M, M' and F,
// and whether the term scales with the eccentricity factor E.
struct LunarTerm {
  double coefficient;
  int d, m, mp, f;
  bool timesE;
};

constexpr std::array<LunarTerm, 25> kLunarTerms = {{
    {+6.288774, 0, 0, 1, 0, false},  {+1.274027, 2, 0, -1, 0, false},
    {+0.658314, 2, 0, 0, 0, false},  {+0.213618, 0, 0, 2, 0, false},
    {-0.185116, 0, 1, 0, 0, true},   {-0.114332, 0, 0, 0, 2, false},
    {+0.058793, 2, 0, -2, 0, false}, {+0.057066, 2, -1, -1, 0, true},
    {+0.053322, 2, 0, 1, 0, false},  {+0.045758, 2, -1, 0, 0, true},
    {-0.040923, 0, 1, -1, 0, true},  {-0.034720, 1, 0, 0, 0, false},
    {-0.030383, 0, 1, 1, 0, true},   {+0.015327, 2, 0, 0, -2, false},
    {-0.012528, 0, 0, 1, 2, false},  {+0.010980, 0, 0, 1, -2, false},
    {+0.010675, 4, 0, -1, 0, false}, {+0.010034, 0, 0, 3, 0, false},
    {+0.008548, 4, 0, -2, 0, false}, {-0.007888, 2, 1, -1, 0, true},
    {-0.006766, 2, 1, 0, 0, true},   {-0.005163, 1, 0, -1, 0, false},
    {+0.004987, 1, 1, 0, 0, true},   {+0.004036, 2, -1, 1, 0, true},
    {+0.003994, 2, 0, 2, 0, false},
}};

double Floor_Div(double a, double b) { return std::floor(a / b); }

// Below this every whole multiple of 360 is a multiple of a longitude's unit
// in the last place, which makes the steps below exact.
constexpr double kExactStepLimit = 0x1p50;

}  // namespace

double Raise_By_Turns(double L) {
  if (!(L < 0)) return L;
  if (!(L > -kExactStepLimit)) {
    while (L < 0) L += 360;
    return L;
  }
  // Adding 360 n times takes the smallest n >= 1 with L + 360 n >= 0. Every
  // step but the last leaves a value no larger in size than L and on L's grid
  // of representable numbers, so it is exact: the first n - 1 steps are the
  // one exact sum L + 360 (n - 1), and only the last step rounds. The sign of
  // a rounded sum is that of the exact sum, so the tests on n are exact too.
  double n = std::max(1.0, std::floor(-L / 360));
  while (L + 360 * n < 0) n += 1;
  while (n > 1 && L + 360 * (n - 1) >= 0) n -= 1;
  return (L + 360 * (n - 1)) + 360;
}

double Lower_By_Turns(double L) {
  if (!(L > 360)) return L;
  if (!(L < kExactStepLimit)) {
    while (L > 360) L -= 360;
    return L;
  }
  // Subtracting 360 n times takes the smallest n >= 1 with L - 360 n <= 360.
  // Every step leaves a positive value smaller than L on L's grid, so each is
  // exact and together they are the one exact difference L - 360 n.
  double n = std::max(1.0, std::floor(L / 360));
  while (L - 360 * n > 360) n += 1;
  while (n > 1 && L - 360 * (n - 1) <= 360) n -= 1;
  return L - 360 * n;
}

double Julian_Day(int month, int day, int year) {
  const double c = (year + 4800.0) * 12 + month - 3;
  double J =
      Floor_Div(2 * (c - 12 * Floor_Div(c, 12)) + 7 + 365 * c, 12) + day + Floor_Div(c, 48) - 32083;
  // The count so far reads the date in the Julian calendar; from the
  // Gregorian reform on, the century rule is added.
  if (J > 2299171) J = J + Floor_Div(c, 4800) - Floor_Div(c, 1200) + 38;
  return J;
}

double Moon_Longitude(const BirthData& birth) { return Moon_Longitude_At(Moon_Centuries(birth)); }

double Moon_Centuries(const BirthData& birth) {
  const double H = birth.BirthHour + birth.BirthMinute / 60.0;
  double Z = birth.ZoneHours + birth.ZoneMinutes / 60.0;
  double lambda = birth.LonDegrees + birth.LonMinutes / 60.0;  // West positive
  if (birth.IsEast) lambda = -lambda;
  if (birth.IsDaylightSaving) Z = lambda < 0 ? Z + 1 : Z - 1;
  // Not brought into 0 to 24: an hour outside moves the moment into the
  // previous or the next day through T.
  const double UT = lambda < 0 ? H - Z : H + Z;
  const double J = Julian_Day(birth.BirthMonth, birth.BirthDay, birth.BirthYear);
  return (J - 2451545 + UT / 24 - 0.5) / 36525;
}

double Moon_Longitude_At(double T) {
  const double Lp = 218.3164591 + 481267.88134236 * T;
  const double D = (297.8502042 + 445267.1115168 * T) * kDegreesToRadians;
  const double M = (357.5291092 + 35999.0502909 * T) * kDegreesToRadians;
  const double Mp = (134.9634114 + 477198.8676313 * T) * kDegreesToRadians;
  const double F = (93.2720993 + 483202.0175273 * T) * kDegreesToRadians;
  const double E = 1 - 0.002516 * T - 0.0000074 * (T * T);

  double sum = 0;
  for (const LunarTerm& term : kLunarTerms) {
    const double argument = term.d * D + term.m * M + term.mp * Mp + term.f * F;
    const double e = term.timesE ? E : 1;
    sum += term.coefficient * e * std::sin(argument);
  }

  // Into 0 to 360 as by adding or taking away 360 until it fits, step by step.
  return Lower_By_Turns(Raise_By_Turns(Lp + sum));
}

PlanetSymbols Moon_Calculation(const BirthData& birth, PlanetSymbols symbols) {
  symbols[static_cast<std::size_t>(BodyIndex(Body::Moon))] = Degree_Number(Moon_Longitude(birth));
  return symbols;
}

}  // namespace halvarin
