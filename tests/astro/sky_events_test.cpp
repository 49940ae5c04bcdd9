// The sky's events against references that share no code with Swiss
// Ephemeris: the lunations of a decade from Meeus' series of the Moon's
// phases, the eclipses and equinoxes of a few years as the almanacs list
// them, Mercury's stations from the program's own mean orbits, and the
// entries into a birth's degrees from stepping the sky ten minutes at a time.
#include "astro/sky_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/ephemeris.h"
#include "astro/planet_position.h"
#include "astro/precise_sky.h"
#include "atlas/offset.h"
#include "support/sky_source.h"

namespace halvarin {
namespace {

// Runs Find_Sky_Events over fixed spans and pairs its events one by one with a reference list of
// moments. Times on both sides are Julian days in Universal Time: Day_Of makes them, Moment_Text
// writes them in messages, and a difference of two is scaled to seconds or hours, or held against
// kMinute, for the tolerance. Because the i-th event is held against the i-th reference, both
// lists must be in order of time and of equal length, which is asserted before the pairing. The
// last cases check the refusals and the degree arithmetic of aspects.
constexpr double kMinute = 1.0 / 1440;

// The Julian day (UT) of a moment of the Gregorian calendar.
double Day_Of(int year, int month, int day, int hour = 0, int minute = 0) {
  // Julian days turn at noon, so half a day is taken off to reach midnight: 1 January 2000 is
  // 2451545 at noon and 2451544.5 at 0h.
  return Julian_Day(month, day, year) - 0.5 + (hour * 60 + minute) / 1440.0;
}

std::string Moment_Text(double day) {
  // 2440587.5 is 1 January 1970 at 0h, so this gives Unix seconds. Rounding to the nearest second
  // keeps a moment a hair under the minute from being printed as the minute before.
  const auto seconds = static_cast<long long>(std::llround((day - 2440587.5) * 86400));
  const LocalTime t = Local_Time_Of(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute);
  return text;
}

std::vector<SkyEvent> Events(double first, double last, unsigned kinds) {
  const PreciseSky sky;
  EventSearch search;
  search.firstDay = first;
  search.lastDay = last;
  search.kinds = kinds;
  Outcome<std::vector<SkyEvent>> found = Find_Sky_Events(sky, search);
  // ASSERT cannot be used in a function that returns a value, so a refused search is noted here
  // and an empty list returned; the caller's own size check then stops the test.
  EXPECT_TRUE(found) << found.error().message;
  return found ? std::move(found).value() : std::vector<SkyEvent>{};
}

std::vector<SkyEvent> Of_Kind(const std::vector<SkyEvent>& events, SkyEventKind kind) {
  std::vector<SkyEvent> kept;
  for (const SkyEvent& e : events) {
    if (e.kind == kind) kept.push_back(e);
  }
  return kept;
}

// The difference of dynamical from universal time, seconds, by Espenak and
// Meeus' polynomial for 2005 to 2050 (within a few seconds in the 2020s).
double Delta_T_Seconds(double year) {
  // For 2024, t is 24 and the result about 73.9 s. That is more than the minute allowed against
  // Meeus' series, so the correction cannot be left out.
  const double t = year - 2000;
  return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

// A New (phase 0) or Full (phase 0.5) Moon by Meeus' series (Astronomical
// Algorithms, chapter 49): the mean phase, the periodic terms of the Sun's
// and the Moon's anomalies, the Moon's argument of latitude and its node,
// and the fourteen planetary terms; dynamical time turned universal.
double Meeus_Phase(double k) {
  const double rad = 3.14159265358979323846 / 180;
  // k counts lunations from the New Moon of 6 January 2000, which is k = 0; 1236.85 of them make a
  // Julian century, the unit of T.
  const double T = k / 1236.85;
  const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  double jde =
      2451550.09766 + 29.530588861 * k + 0.00015437 * T2 - 0.000000150 * T3 + 0.00000000073 * T4;
  const double E = 1 - 0.002516 * T - 0.0000074 * T2;
  const double M = (2.5534 + 29.10535670 * k - 0.0000014 * T2 - 0.00000011 * T3) * rad;
  const double Mp =
      (201.5643 + 385.81693528 * k + 0.0107582 * T2 + 0.00001238 * T3 - 0.000000058 * T4) * rad;
  const double F =
      (160.7108 + 390.67050284 * k - 0.0016118 * T2 - 0.00000227 * T3 + 0.000000011 * T4) * rad;
  const double Om = (124.7746 - 1.56375588 * k + 0.0020672 * T2 + 0.00000215 * T3) * rad;
  // A k that ends in a half is a Full Moon. Comparing with 0.25 leaves room for rounding, and
  // floor keeps it right below zero: -0.5 has a floor of -1, which leaves 0.5.
  const bool full = k - std::floor(k) > 0.25;
  using std::sin;
  double c = 0;
  if (!full) {
    c = -0.40720 * sin(Mp) + 0.17241 * E * sin(M) + 0.01608 * sin(2 * Mp) + 0.01039 * sin(2 * F) +
        0.00739 * E * sin(Mp - M) - 0.00514 * E * sin(Mp + M) + 0.00208 * E * E * sin(2 * M);
  } else {
    c = -0.40614 * sin(Mp) + 0.17302 * E * sin(M) + 0.01614 * sin(2 * Mp) + 0.01043 * sin(2 * F) +
        0.00734 * E * sin(Mp - M) - 0.00515 * E * sin(Mp + M) + 0.00209 * E * E * sin(2 * M);
  }
  c += -0.00111 * sin(Mp - 2 * F) - 0.00057 * sin(Mp + 2 * F) + 0.00056 * E * sin(2 * Mp + M) -
       0.00042 * sin(3 * Mp) + 0.00042 * E * sin(M + 2 * F) + 0.00038 * E * sin(M - 2 * F) -
       0.00024 * E * sin(2 * Mp - M) - 0.00017 * sin(Om) - 0.00007 * sin(Mp + 2 * M) +
       0.00004 * sin(2 * Mp - 2 * F) + 0.00004 * sin(3 * M) + 0.00003 * sin(Mp + M - 2 * F) +
       0.00003 * sin(2 * Mp + 2 * F) - 0.00003 * sin(Mp + M + 2 * F) +
       0.00003 * sin(Mp - M + 2 * F) - 0.00002 * sin(Mp - M - 2 * F) - 0.00002 * sin(3 * Mp + M) +
       0.00002 * sin(4 * Mp);
  // These arguments stay in degrees until the loop turns them into radians, unlike M, Mp, F and Om
  // above. Each shares its index with its amplitude in W, which is in days.
  const double A[14] = {299.77 + 0.107408 * k - 0.009173 * T2,
                        251.88 + 0.016321 * k,
                        251.83 + 26.651886 * k,
                        349.42 + 36.412478 * k,
                        84.66 + 18.206239 * k,
                        141.74 + 53.303771 * k,
                        207.14 + 2.453732 * k,
                        154.84 + 7.306860 * k,
                        34.52 + 27.261239 * k,
                        207.19 + 0.121824 * k,
                        291.34 + 1.844379 * k,
                        161.72 + 24.198154 * k,
                        239.56 + 25.513099 * k,
                        331.55 + 3.592518 * k};
  const double W[14] = {0.000325, 0.000165, 0.000164, 0.000126, 0.000110, 0.000062, 0.000060,
                        0.000056, 0.000047, 0.000042, 0.000040, 0.000037, 0.000035, 0.000023};
  for (int i = 0; i < 14; ++i) c += W[i] * sin(A[i] * rad);
  jde += c;
  const double year = 2000 + (jde - 2451545.0) / 365.25;
  return jde - Delta_T_Seconds(year) / 86400;
}

TEST(SkyEvents, EveryLunationOfADecadeIsWithinAMinuteOfMeeusSeries) {
  const double first = Day_Of(2020, 1, 1);
  const double last = Day_Of(2030, 1, 1);
  const std::vector<SkyEvent> events = Events(first, last, kLunationEvents);
  for (const bool full : {false, true}) {
    std::vector<double> reference;
    // A tenth of a year is added at either end, so k runs from 246 to 372; phases outside the span
    // are dropped by the half-open check below, first day in, last day out.
    for (double k = std::floor((2019.9 - 2000) * 12.3685); k < (2030.1 - 2000) * 12.3685; ++k) {
      const double day = Meeus_Phase(full ? k + 0.5 : k);
      if (day >= first && day < last) reference.push_back(day);
    }
    const std::vector<SkyEvent> found =
        Of_Kind(events, full ? SkyEventKind::FullMoon : SkyEventKind::NewMoon);
    ASSERT_EQ(found.size(), reference.size()) << (full ? "full" : "new");
    double worst = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
      const double off = std::abs(found[i].julianDayUt - reference[i]) * 86400;
      worst = std::max(worst, off);
      EXPECT_LT(off, 60) << Moment_Text(found[i].julianDayUt) << " against "
                         << Moment_Text(reference[i]);
      // The Moon's degree is the Sun's at a New Moon, opposite it at a Full.
      const double apart = std::remainder(found[i].longitude - found[i].otherLongitude, 360.0);
      // The remainder of an opposition may come out near +180 or -180, hence the absolute value.
      // The tolerance is one arc second.
      EXPECT_NEAR(std::abs(apart), full ? 180 : 0, 1.0 / 3600);
    }
    std::printf("%s moons 2020-2029: %zu, worst %.0f s from Meeus' series\n", full ? "full" : "new",
                found.size(), worst);
  }
}

TEST(SkyEvents, TheEclipsesOfFiveYearsByDateAndKind) {
  struct Listed {
    int year, month, day, hour, minute;
    SkyEventKind kind;
    EclipseKind eclipse;
  };
  using K = SkyEventKind;
  using E = EclipseKind;
  // Greatest eclipse, universal time, as the almanacs list them.
  const std::vector<Listed> listed = {
      {2022, 4, 30, 20, 41, K::SolarEclipse, E::Partial},
      {2022, 5, 16, 4, 11, K::LunarEclipse, E::Total},
      {2022, 10, 25, 11, 0, K::SolarEclipse, E::Partial},
      {2022, 11, 8, 11, 0, K::LunarEclipse, E::Total},
      {2023, 4, 20, 4, 17, K::SolarEclipse, E::Hybrid},
      {2023, 5, 5, 17, 23, K::LunarEclipse, E::Penumbral},
      {2023, 10, 14, 18, 0, K::SolarEclipse, E::Annular},
      {2023, 10, 28, 20, 14, K::LunarEclipse, E::Partial},
      {2024, 3, 25, 7, 13, K::LunarEclipse, E::Penumbral},
      {2024, 4, 8, 18, 17, K::SolarEclipse, E::Total},
      {2024, 9, 18, 2, 44, K::LunarEclipse, E::Partial},
      {2024, 10, 2, 18, 45, K::SolarEclipse, E::Annular},
      {2025, 3, 14, 6, 59, K::LunarEclipse, E::Total},
      {2025, 3, 29, 10, 48, K::SolarEclipse, E::Partial},
      {2025, 9, 7, 18, 12, K::LunarEclipse, E::Total},
      {2025, 9, 21, 19, 43, K::SolarEclipse, E::Partial},
      {2026, 2, 17, 12, 13, K::SolarEclipse, E::Annular},
      {2026, 3, 3, 11, 34, K::LunarEclipse, E::Total},
      {2026, 8, 12, 17, 47, K::SolarEclipse, E::Total},
      {2026, 8, 28, 4, 13, K::LunarEclipse, E::Partial},
  };
  const std::vector<SkyEvent> found =
      Events(Day_Of(2022, 1, 1), Day_Of(2027, 1, 1), kEclipseEvents);
  ASSERT_EQ(found.size(), listed.size());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const Listed& l = listed[i];
    const double day = Day_Of(l.year, l.month, l.day, l.hour, l.minute);
    SCOPED_TRACE(Moment_Text(day));
    EXPECT_EQ(found[i].kind, l.kind);
    ASSERT_TRUE(found[i].eclipse.has_value());
    EXPECT_EQ(*found[i].eclipse, l.eclipse);
    EXPECT_NEAR(found[i].julianDayUt, day, 3 * kMinute);
  }
  // 8 April 2024: the Sun at about 19 deg 24' Aries.
  EXPECT_NEAR(found[9].longitude, 19 + 24.0 / 60, 2.0 / 60);
  // Index 9 is the tenth row of the list, so a row added before it would shift this check and the
  // one on the longitude.
  EXPECT_EQ(found[9].body, BodyIndex(Body::Sun));
}

TEST(SkyEvents, TheSunEntersAriesAtTheMinuteTheAlmanacsGive) {
  // The March equinoxes, universal time, as the almanacs list them.
  const int listed[][3] = {{2020, 3, 50},  {2021, 9, 37}, {2022, 15, 33},
                           {2023, 21, 24}, {2024, 3, 6},  {2025, 9, 1}};
  const std::vector<SkyEvent> events =
      Events(Day_Of(2020, 1, 1), Day_Of(2026, 1, 1), kIngressEvents);
  std::vector<SkyEvent> aries;
  for (const SkyEvent& e : events) {
    // The degree from 0 to 1 Aries is numbered 360 here, so the Sun's entry into Aries is the
    // entry into 360 and not into 1.
    if (e.body == BodyIndex(Body::Sun) && !e.retrograde && e.degree == 360) aries.push_back(e);
  }
  ASSERT_EQ(aries.size(), std::size(listed));
  for (std::size_t i = 0; i < aries.size(); ++i) {
    const double day = Day_Of(listed[i][0], 3, 20, listed[i][1], listed[i][2]);
    EXPECT_NEAR(aries[i].julianDayUt, day, 1.5 * kMinute) << Moment_Text(aries[i].julianDayUt);
    // The moment found must lie just after the crossing: a hair before it the longitude would be
    // near 360 and fail this.
    EXPECT_LT(aries[i].longitude, 1.0 / 3600);
    EXPECT_FALSE(aries[i].again);
  }
}

// Mercury's stations from the classic sky's mean orbit: the speed read each
// day, halved to the second where it changes sign.
std::vector<double> Classic_Mercury_Stations(double first, double last) {
  // The change of longitude over 0.02 day centred on the moment, not scaled to a day, since only
  // its sign is used. The remainder keeps a step across 0 Aries small. The orbit takes days from
  // 2451545, noon on 1 January 2000.
  const auto speed = [](double day) {
    const double d = day - 2451545.0;
    return std::remainder(
        Planet_Longitude(kMercury, d + 0.01) - Planet_Longitude(kMercury, d - 0.01), 360.0);
  };
  std::vector<double> stations;
  for (double a = first; a < last; a += 1) {
    // A day with the same direction at both ends is passed over. Two turns inside one day would be
    // missed, but Mercury's stations lie weeks apart.
    if ((speed(a) > 0) == (speed(a + 1) > 0)) continue;
    double low = a, high = a + 1;
    const bool before = speed(a) > 0;
    while (high - low > 1.0 / 86400) {
      // The low end keeps the direction from before the turn and the high end the one after.
      // Seventeen halvings bring one day under a second.
      const double m = (low + high) / 2;
      ((speed(m) > 0) == before ? low : high) = m;
    }
    stations.push_back(high);
  }
  return stations;
}

TEST(SkyEvents, MercurysStationsAreWithinTheHourOfItsMeanOrbit) {
  const double first = Day_Of(2023, 1, 1);
  const double last = Day_Of(2026, 1, 1);
  std::vector<SkyEvent> found;
  for (const SkyEvent& e : Events(first, last, kStationEvents)) {
    if (e.body == BodyIndex(Body::Mercury)) found.push_back(e);
  }
  const std::vector<double> reference = Classic_Mercury_Stations(first, last);
  ASSERT_EQ(found.size(), reference.size());
  // Two short lists could agree, so a floor is set: Mercury turns retrograde about three times a
  // year, with two stations each time, which makes about 18 in three years.
  ASSERT_GE(found.size(), 16u);
  double worst = 0;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const double off = std::abs(found[i].julianDayUt - reference[i]) * 24;
    worst = std::max(worst, off);
    EXPECT_LT(off, 1.0) << Moment_Text(found[i].julianDayUt) << " against "
                        << Moment_Text(reference[i]);
    // Retrograde and direct take turns.
    if (i > 0) {
      EXPECT_NE(found[i].kind, found[i - 1].kind);
    }
  }
  std::printf("Mercury's stations 2023-2025: %zu, worst %.2f h from the mean orbit\n", found.size(),
              worst);
  // 1 April 2024: Mercury turns retrograde at about 27 deg Aries.
  const auto april = std::find_if(found.begin(), found.end(), [&](const SkyEvent& e) {
    return std::abs(e.julianDayUt - Day_Of(2024, 4, 1, 22, 14)) < 0.5;
  });
  ASSERT_NE(april, found.end());
  EXPECT_EQ(april->kind, SkyEventKind::StationRetrograde);
  EXPECT_NEAR(april->longitude, 27.2, 0.2);
}

TEST(SkyEvents, TransitsAreTheEntriesSteppingTheSkyFinds) {
  const PreciseSky sky;
  EventSearch search;
  search.firstDay = Day_Of(2024, 6, 1);
  search.lastDay = Day_Of(2025, 6, 1);
  search.kinds = kTransitEvents;
  search.transiting = kDefaultTransitingBodies | (1u << BodyIndex(Body::Mars));
  search.aspects = Aspect_Bit(AspectKind::Conjunction) | Aspect_Bit(AspectKind::Opposition) |
                   Aspect_Bit(AspectKind::Square);
  // 16 deg Gemini (classic 75), which Jupiter passes three times; degrees
  // for the others to reach.
  search.natal = {{0, 75}, {1, 330}, {4, 272}, {5, 1}};
  const Outcome<std::vector<SkyEvent>> searched = Find_Sky_Events(sky, search);
  ASSERT_TRUE(searched) << searched.error().message;
  const std::vector<SkyEvent>& found = *searched;

  // Every ten minutes, each body's degree; an entry is a change into one
  // of the target degrees, found within the ten minutes before.
  std::vector<SymbolNumber> targets;
  for (const NatalPoint& p : search.natal) {
    for (const AspectKind a :
         {AspectKind::Conjunction, AspectKind::Opposition, AspectKind::Square}) {
      // A conjunction and an opposition give one degree and a square two, so four natal points
      // make 16 targets. A degree that came up twice would stay twice in the list, which the loop
      // below counts on to book an entry for each.
      for (const SymbolNumber n : Aspect_Degrees(p.degree, a)) targets.push_back(n);
    }
  }
  std::vector<std::pair<int, double>> stepped;  // body, moment
  constexpr double kStep = 10 * kMinute;
  for (int k = BodyIndex(Body::Mars); k <= BodyIndex(Body::Pluto); ++k) {
    if ((search.transiting >> k & 1u) == 0) continue;
    const auto degree = [&](double day) {
      return Degree_Number(
          sky.Points_At(day, {}, ChartPoints{true, NodeKind::Mean}, 1u << k).longitudes[k],
          Numbering::Classic);
    };
    // The degree held at the start of the span is not an entry; only a change after it counts.
    SymbolNumber before = degree(search.firstDay);
    for (double day = search.firstDay + kStep; day < search.lastDay; day += kStep) {
      const SymbolNumber now = degree(day);
      if (now != before && std::count(targets.begin(), targets.end(), now) > 0) {
        // One entry for each natal degree and aspect the degree stands for.
        for (const SymbolNumber t : targets) {
          if (t == now) stepped.push_back({k, day});
        }
      }
      before = now;
    }
  }
  ASSERT_EQ(found.size(), stepped.size());
  // The stepping went body by body, while the search gives its events by time, so the reference is
  // sorted by moment, with the body deciding a tie.
  std::sort(stepped.begin(), stepped.end(), [](const auto& a, const auto& b) {
    return std::tie(a.second, a.first) < std::tie(b.second, b.first);
  });
  for (std::size_t i = 0; i < found.size(); ++i) {
    SCOPED_TRACE(Moment_Text(found[i].julianDayUt));
    EXPECT_EQ(found[i].body, stepped[i].first);
    // The stepping sees the new degree at the end of a step, so the true entry lies in the ten
    // minutes up to it: after the step before, and no later than this one.
    EXPECT_LE(found[i].julianDayUt, stepped[i].second);
    EXPECT_GT(found[i].julianDayUt, stepped[i].second - kStep);
    EXPECT_EQ(found[i].kind, SkyEventKind::Transit);
  }

  // Jupiter's three passes over 16 Gemini: forward, back in its loop, and
  // forward again.
  std::vector<SkyEvent> jupiter;
  for (const SkyEvent& e : found) {
    if (e.body == BodyIndex(Body::Jupiter) && e.natalPoint == 0 &&
        e.aspect == AspectKind::Conjunction) {
      jupiter.push_back(e);
    }
  }
  ASSERT_EQ(jupiter.size(), 3u);
  // Going forward Jupiter comes into 75 from 74, going back from 76. The second and third entries
  // are marked as repeats whatever their direction, and the first is not.
  EXPECT_FALSE(jupiter[0].retrograde);
  EXPECT_FALSE(jupiter[0].again);
  EXPECT_TRUE(jupiter[1].retrograde);
  EXPECT_TRUE(jupiter[1].again);
  EXPECT_FALSE(jupiter[2].retrograde);
  EXPECT_TRUE(jupiter[2].again);
  for (const SkyEvent& e : jupiter) EXPECT_EQ(e.degree, 75);
}

TEST(SkyEvents, EveryDegreeOfTheSunAndTheSignsOfTheOthers) {
  const PreciseSky sky;
  EventSearch search;
  search.firstDay = Day_Of(2024, 1, 1);
  search.lastDay = Day_Of(2025, 1, 1);
  search.kinds = kIngressEvents;
  search.everyDegree = BodyIndex(Body::Sun);
  const Outcome<std::vector<SkyEvent>> searched = Find_Sky_Events(sky, search);
  ASSERT_TRUE(searched) << searched.error().message;
  const std::vector<SkyEvent>& found = *searched;
  int sunDegrees = 0, sunSigns = 0, moonSigns = 0;
  SymbolNumber previous = 0;
  for (const SkyEvent& e : found) {
    if (e.body == BodyIndex(Body::Sun)) {
      (e.oneDegree ? sunDegrees : sunSigns) += 1;
      // One degree after another, none missed, none twice.
      if (previous != 0) {
        // 359 is followed by 360 and 360 by 1, so the chain passes the start of the circle. A sign
        // boundary reported twice, once as a sign and once as a degree, would break it.
        EXPECT_EQ(e.degree, previous % 360 + 1);
      }
      previous = e.degree;
      EXPECT_FALSE(e.retrograde);
    }
    if (e.body == BodyIndex(Body::Moon)) ++moonSigns;
  }
  EXPECT_EQ(sunSigns, 12);
  // A degree a day, a little less: the Sun comes round once a year.
  EXPECT_GE(sunSigns + sunDegrees, 359);
  // 2024 has 366 days; at about 0.9856 degrees a day the Sun moves some 360.7 degrees.
  EXPECT_LE(sunSigns + sunDegrees, 361);
  // 366 days are about 13.4 circuits of the Moon at 27.32 days each, and twelve signs to a circuit
  // make about 161.
  EXPECT_GE(moonSigns, 160);
  EXPECT_LE(moonSigns, 165);
}

TEST(SkyEvents, ASpanThatRunsBackOrTooFarIsRefused) {
  const PreciseSky sky;
  EventSearch search;
  search.firstDay = Day_Of(2024, 1, 1);
  // The search is captured by reference, so a call reads the settings as last changed.
  const auto refusal = [&] {
    const Outcome<std::vector<SkyEvent>> found = Find_Sky_Events(sky, search);
    return found ? std::string("(found)") : found.error().message;
  };
  search.lastDay = search.firstDay;
  EXPECT_EQ(refusal(), "the span must run forward, twenty years at the most");
  search.lastDay = search.firstDay + kMostEventSpanDays + 1;
  EXPECT_EQ(refusal(), "the span must run forward, twenty years at the most");
  // A valid span is put back first, so that the next refusal comes from everyDegree; the reset
  // further down clears the way for the transiting bodies in the same manner.
  search.lastDay = search.firstDay + 30;
  search.everyDegree = BodyIndex(Body::NorthNode);
  EXPECT_EQ(refusal(), "every degree is found for the Sun to Pluto");
  search.everyDegree.reset();
  search.transiting = PointMask{1} << BodyIndex(Body::NorthNode);
  EXPECT_EQ(refusal(), "transits are found for the Sun to Pluto");
}

TEST(SkyEvents, AspectDegreesRunInACircle) {
  EXPECT_EQ(Aspect_Degrees(75, AspectKind::Conjunction), std::vector<SymbolNumber>({75}));
  EXPECT_EQ(Aspect_Degrees(200, AspectKind::Opposition), std::vector<SymbolNumber>({20}));
  // 180 + 180 stays 360; a plain remainder would give 0, which is not a degree number.
  EXPECT_EQ(Aspect_Degrees(180, AspectKind::Opposition), std::vector<SymbolNumber>({360}));
  // 300 + 90 is 390, which comes round to 30, and 300 - 90 is 210. Vectors compare element by
  // element, so the order of the two degrees is part of the check.
  EXPECT_EQ(Aspect_Degrees(300, AspectKind::Square), std::vector<SymbolNumber>({30, 210}));
  EXPECT_EQ(Aspect_Degrees(10, AspectKind::Trine), std::vector<SymbolNumber>({130, 250}));
  EXPECT_EQ(Aspect_Degrees(340, AspectKind::Sextile), std::vector<SymbolNumber>({40, 280}));
}

}  // namespace
}  // namespace halvarin
