// The engines' shortcuts give the very bits of the formulas as written: each
// is checked against a plain transcription of its formula over many births.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "astro/ephemeris.h"
#include "astro/planet_position.h"

namespace halvarin {
namespace {

// Comparing bit patterns is stricter than ==: 0.0 and -0.0 count as different, and a difference in
// the last binary digit fails the test.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The sum is rounded after each added turn, so a one-step shortcut must reproduce those roundings
// too. A tiny negative such as -1e-300 becomes exactly 360, while -0.0 is not below 0 and comes
// back with its sign kept.
double Raise_Step_By_Step(double L) {
  while (L < 0) L += 360;
  return L;
}

// The strict comparison leaves 360 in place, so 720 ends at 360 and not at 0. Negative input
// passes through unchanged.
double Lower_Step_By_Step(double L) {
  while (L > 360) L -= 360;
  return L;
}

// The Moon's formula as written: mean longitude, the 25 terms, then 360 added
// or taken away one step at a time.
double Moon_As_Written(const BirthData& birth) {
  // One row of the sum: the whole numbers multiply the angles D, M, Mp and F, and timesE is set on
  // exactly the rows whose m is not 0.
  struct Term {
    double coefficient;
    int d, m, mp, f;
    bool timesE;
  };
  // Keep the rows in this order. The sum is rounded after each addition, so another order could
  // change its last bits and break the bit-for-bit comparison.
  static constexpr std::array<Term, 25> kTerms = {{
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
  const double H = birth.BirthHour + birth.BirthMinute / 60.0;
  double Z = birth.ZoneHours + birth.ZoneMinutes / 60.0;
  double lambda = birth.LonDegrees + birth.LonMinutes / 60.0;
  // For 0 degrees 0 minutes East this gives -0.0, which is not below 0, so such a birth takes the
  // western branch in the two lines that follow.
  if (birth.IsEast) lambda = -lambda;
  // Both branches make UT one hour earlier: East gives H - (Z + 1), West gives H + (Z - 1).
  if (birth.IsDaylightSaving) Z = lambda < 0 ? Z + 1 : Z - 1;
  // UT is not folded into 0 to 24. A local 21:45 with Z = 4 in the west gives 25.75, and the extra
  // day simply flows into T.
  const double UT = lambda < 0 ? H - Z : H + Z;
  const double J = Julian_Day(birth.BirthMonth, birth.BirthDay, birth.BirthYear);
  // The day number belongs to noon, so 0.5 is taken off to count from midnight. For 1 January 2000
  // at UT 12 the bracket is 0 + 0.5 - 0.5, and T is 0.
  const double T = (J - 2451545 + UT / 24 - 0.5) / 36525;
  const double Lp = 218.3164591 + 481267.88134236 * T;
  const double D = (297.8502042 + 445267.1115168 * T) * kDegreesToRadians;
  const double M = (357.5291092 + 35999.0502909 * T) * kDegreesToRadians;
  const double Mp = (134.9634114 + 477198.8676313 * T) * kDegreesToRadians;
  const double F = (93.2720993 + 483202.0175273 * T) * kDegreesToRadians;
  const double E = 1 - 0.002516 * T - 0.0000074 * (T * T);
  double sum = 0;
  for (const Term& term : kTerms) {
    const double argument = term.d * D + term.m * M + term.mp * Mp + term.f * F;
    const double e = term.timesE ? E : 1;
    sum += term.coefficient * e * std::sin(argument);
  }
  double L = Lp + sum;
  while (L < 0) L += 360;
  while (L > 360) L -= 360;
  return L;
}

TEST(EngineIdentity, TurnsInOneStepEqualTheLoops) {
  // Edge values: both zeros, exact turns, numbers too small to survive adding 360, and the
  // neighbours of 360.
  std::vector<double> values = {0.0,
                                -0.0,
                                360.0,
                                -360.0,
                                720.0,
                                -720.0,
                                1e-300,
                                -1e-300,
                                359.99999999999994,
                                360.00000000000006,
                                -1e-17,
                                -359.9999999,
                                481267.88134236,
                                -481267.88134236};
  // Every whole number of turns near the Moon's range, and its neighbours.
  for (int k = -1500; k <= 1500; ++k) {
    // With k up to 1500 the turns reach 540000 on both sides of zero, and 360 * k is exact in a
    // double.
    const double turn = 360.0 * k;
    for (const double x : {turn, std::nextafter(turn, -1e300), std::nextafter(turn, 1e300),
                           turn + 0.5, turn - 1e-9, turn + 1e-9}) {
      values.push_back(x);
    }
  }
  // And spread values: a simple generator with a fixed seed.
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  for (int i = 0; i < 100000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    // Dropping 11 bits leaves 53, as many as a double holds exactly, so the conversion does not
    // round and unit cannot reach 1.
    const double unit = static_cast<double>(state >> 11) * 0x1p-53;  // 0 <= unit < 1
    // The scale is a power of two from 1 to 2048, so the values spread over many sizes, up to
    // 737280 either way.
    const double scale = std::ldexp(1.0, static_cast<int>(state % 12));
    values.push_back((unit - 0.5) * 2 * 360 * scale);
  }
  for (const double x : values) {
    ASSERT_EQ(Bits(Raise_By_Turns(x)), Bits(Raise_Step_By_Step(x))) << x;
    ASSERT_EQ(Bits(Lower_By_Turns(x)), Bits(Lower_Step_By_Step(x))) << x;
    // Raising and then lowering is the order the Moon's formula uses, so the pair is checked
    // together as well.
    const double inRange = Lower_Step_By_Step(Raise_Step_By_Step(x));
    ASSERT_EQ(Bits(Lower_By_Turns(Raise_By_Turns(x))), Bits(inRange)) << x;
  }
}

TEST(EngineIdentity, MoonEqualsItsFormulaForManyBirths) {
  // Every year of the range, every month, hours and minutes and zones spread
  // out, both hemispheres, with and without daylight saving.
  std::uint64_t state = 12345;
  // The state is captured by reference and the seed is fixed, so every run draws the same births,
  // as long as the order of the calls below stays the same. The result lies in 0 to n - 1.
  const auto next = [&state](int n) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
  };
  int births = 0;
  for (int year = 1901; year <= 2050; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int i = 0; i < 100; ++i) {
        BirthData b;
        b.BirthYear = static_cast<std::int16_t>(year);
        b.BirthMonth = static_cast<std::int16_t>(month);
        // Days run to 31 in every month, so dates such as 31 February occur too.
        b.BirthDay = static_cast<std::int16_t>(1 + next(31));
        b.BirthHour = static_cast<std::int16_t>(next(24));
        b.BirthMinute = static_cast<std::int16_t>(next(60));
        b.ZoneHours = static_cast<std::int16_t>(next(14));
        b.ZoneMinutes = static_cast<std::int16_t>(next(2) * 30);
        b.LonDegrees = static_cast<std::int16_t>(next(180));
        b.LonMinutes = static_cast<std::int16_t>(next(60));
        b.IsEast = next(2) == 1;
        b.IsDaylightSaving = next(2) == 1;
        ASSERT_EQ(Bits(Moon_Longitude(b)), Bits(Moon_As_Written(b)))
            << year << "-" << month << "-" << b.BirthDay << " " << b.BirthHour << ":"
            << b.BirthMinute;
        ++births;
      }
    }
  }
  // Confirms that the loops ran in full: 180000 births.
  EXPECT_EQ(births, 150 * 12 * 100);
}

}  // namespace
}  // namespace halvarin
