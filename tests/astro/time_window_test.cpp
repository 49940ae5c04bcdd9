// The birth-time window: every degree a body reaches at some whole minute of
// it. The answer is checked against asking the sky about every minute, with a
// calendar stepper of the test's own, on seeded random births in both skies
// and both numberings, across midnight, month and year ends; the speed bounds
// it rests on are checked against the skies' actual motion.
#include "astro/time_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "astro/precise_sky.h"
#include "support/births.h"
#include "support/wandering_sky.h"

namespace halvarin {
namespace {

using test_support::Birth;

// ---------------------------------------------------------------------------
// The test's own calendar: one minute forward or back at a time.

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month counts from 1 and is not range-checked, so a caller must carry or borrow into 1 to 12
// first. February comes from the leap rule, not the table: 29 in 2000, 28 in 1900 and 1999.
int Days_In_Month(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Leap(y) ? 29 : kDays[m - 1];
}

// Each unit resets and carries only when it overflows, and the function returns at the first one
// that doesn't: 1999-12-31 23:59 runs through all five and becomes 2000-01-01 00:00. Zone, place
// and daylight saving stay as they were, so the whole walk keeps one clock.
void Step_Forward(BirthData& b) {
  if (++b.BirthMinute < 60) return;
  b.BirthMinute = 0;
  if (++b.BirthHour < 24) return;
  b.BirthHour = 0;
  // The limit is that of the month still being left, so it has to be looked up before the month is
  // advanced.
  if (++b.BirthDay <= Days_In_Month(b.BirthYear, b.BirthMonth)) return;
  b.BirthDay = 1;
  if (++b.BirthMonth <= 12) return;
  b.BirthMonth = 1;
  ++b.BirthYear;
}

// The mirror of Step_Forward, borrowing instead of carrying. The oracle uses it to walk back to
// the first minute of a window.
void Step_Back(BirthData& b) {
  if (--b.BirthMinute >= 0) return;
  b.BirthMinute = 59;
  if (--b.BirthHour >= 0) return;
  b.BirthHour = 23;
  if (--b.BirthDay >= 1) return;
  // The month is settled before the day, because the new day is the length of the month being
  // entered: from 2000-03-01 00:00 the month becomes 2 and the day 29.
  if (--b.BirthMonth < 1) {
    b.BirthMonth = 12;
    --b.BirthYear;
  }
  b.BirthDay = static_cast<std::int16_t>(Days_In_Month(b.BirthYear, b.BirthMonth));
}

// The oracle: every minute of the window asked of the sky, one by one.
DegreesInWindow Minute_By_Minute(const SkyEngine& sky, const BirthData& birth,
                                 const ZoneCorrection& zone, const TimeWindow& window,
                                 Numbering numbering, int* minutesAsked = nullptr,
                                 ExactOffset offset = std::nullopt) {
  // A working copy walks the window; the birth itself stays as given for the caller's messages.
  BirthData t = birth;
  int count = 0;
  // An unknown time covers the birth's calendar date from 00:00 to 23:59. The entered hour and
  // minute and the window's width play no part.
  if (window.unknownTime) {
    t.BirthHour = 0;
    t.BirthMinute = 0;
    count = 1440;
  } else {
    // The walk starts at the earliest minute. The birth's own minute counts once, so a width of 60
    // gives 121 minutes and a width of 0 gives just one.
    for (int i = 0; i < window.minutes; ++i) Step_Back(t);
    count = 2 * window.minutes + 1;
  }
  // Sets drop repeats and keep the numbers ascending, which gives the lists a fixed order to
  // compare in, whatever order the bodies reached their degrees.
  std::array<std::set<SymbolNumber>, kBodyCount> seen;
  // The step sits in the loop's increment, so the first minute is asked before any step. The step
  // after the last minute is taken but never asked about.
  for (int i = 0; i < count; ++i, Step_Forward(t)) {
    const BodyLongitudes longitudes = sky.Longitudes(t, zone, offset).longitudes;
    for (std::size_t k = 0; k < seen.size(); ++k) {
      seen[k].insert(Degree_Number(longitudes[k], numbering));
    }
  }
  if (minutesAsked != nullptr) *minutesAsked = count;
  DegreesInWindow result;
  // Only the seven bodies are filled in. The result has places for the whole chart's points too,
  // and those stay empty.
  for (std::size_t k = 0; k < seen.size(); ++k) result[k].assign(seen[k].begin(), seen[k].end());
  return result;
}

// Puts into one line what is needed to repeat a failing case by hand: date, clock, zone correction
// with its sign, daylight saving, longitude, window and numbering.
std::string Describe(const BirthData& b, const ZoneCorrection& z, const TimeWindow& w,
                     Numbering n) {
  char text[160];
  std::snprintf(text, sizeof text,
                "%04d-%02d-%02d %02d:%02d zone %+d:%+d dst %d lon %d:%d%c window %s%d %s",
                b.BirthYear, b.BirthMonth, b.BirthDay, b.BirthHour, b.BirthMinute,
                z.CorrectionHours, z.CorrectionMinutes, b.IsDaylightSaving ? 1 : 0, b.LonDegrees,
                b.LonMinutes, b.IsEast ? 'E' : 'W', w.unknownTime ? "unknown " : "", w.minutes,
                n == Numbering::Classic ? "classic" : "traditional");
  return text;
}

// A random birth over the form's years, zones and places.
BirthData Random_Birth(std::mt19937& rng) {
  // Both ends are included, so pick(0, 3) == 0 below makes about one birth in four a daylight
  // saving one.
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int year = pick(1901, 2050);
  // Year and month are drawn before the day, because they decide how many days there are to draw
  // from; 29 February can come up, but only in leap years.
  const int month = pick(1, 12);
  BirthData b = Birth(year, month, pick(1, Days_In_Month(year, month)), pick(0, 23), pick(0, 59));
  b.ZoneHours = static_cast<std::int16_t>(pick(0, 12));
  b.ZoneMinutes = static_cast<std::int16_t>(pick(0, 1) * 30);
  b.LonDegrees = static_cast<std::int16_t>(pick(0, 179));
  b.LonMinutes = static_cast<std::int16_t>(pick(0, 59));
  b.IsEast = pick(0, 1) == 1;
  b.IsDaylightSaving = pick(0, 3) == 0;
  return b;
}

// The birth holds its zone as plain magnitudes, and the side of Greenwich gives the sign. The
// correction is what is added to the clock to reach universal time: 5:30 east becomes -5, -30,
// which takes 08:30 to 03:00.
ZoneCorrection Zone_Of(const BirthData& b) {
  const int sign = b.IsEast ? -1 : 1;
  return {static_cast<std::int16_t>(sign * b.ZoneHours),
          static_cast<std::int16_t>(sign * b.ZoneMinutes)};
}

// Built on first use and then shared by every test here, so the sky is set up once and its address
// stays good until the program ends.
const PreciseSky& Precise() {
  static const PreciseSky sky;
  return sky;
}

// The sky is borrowed, not owned. The name goes into failure messages and printed lines.
struct SkyCase {
  const char* name;
  const SkyEngine* sky;
};

std::vector<SkyCase> Both_Skies() { return {{"classic", &Classic_Sky()}, {"precise", &Precise()}}; }

// ---------------------------------------------------------------------------
// The calendar

TEST(ShiftBirthMinutes, CarriesAcrossMidnightMonthsYearsAndLeapDays) {
  struct Case {
    BirthData from;
    int minutes;
    BirthData to;
  };
  const Case cases[] = {
      {Birth(1990, 7, 15, 8, 30), 0, Birth(1990, 7, 15, 8, 30)},
      {Birth(1990, 7, 15, 8, 30), -45, Birth(1990, 7, 15, 7, 45)},
      {Birth(1990, 7, 15, 23, 50), 20, Birth(1990, 7, 16, 0, 10)},
      {Birth(1990, 7, 16, 0, 10), -20, Birth(1990, 7, 15, 23, 50)},
      {Birth(1990, 7, 31, 23, 0), 120, Birth(1990, 8, 1, 1, 0)},
      {Birth(1990, 12, 31, 23, 30), 31, Birth(1991, 1, 1, 0, 1)},
      {Birth(1901, 1, 1, 0, 5), -720, Birth(1900, 12, 31, 12, 5)},
      {Birth(2050, 12, 31, 18, 0), 720, Birth(2051, 1, 1, 6, 0)},
      {Birth(2000, 2, 28, 23, 59), 1, Birth(2000, 2, 29, 0, 0)},
      {Birth(1900 + 100, 3, 1, 0, 0), -1, Birth(2000, 2, 29, 23, 59)},
      {Birth(1999, 3, 1, 0, 0), -1, Birth(1999, 2, 28, 23, 59)},
      {Birth(1904, 2, 29, 12, 0), 720, Birth(1904, 3, 1, 0, 0)},
  };
  for (const Case& c : cases) {
    // Both sides get the same zone, longitude and daylight saving before the comparison, since a
    // shift may move only the date and the clock.
    BirthData from = c.from;
    from.ZoneHours = 5;
    from.LonDegrees = 77;
    from.IsEast = true;
    from.IsDaylightSaving = true;
    BirthData to = c.to;
    to.ZoneHours = 5;
    to.LonDegrees = 77;
    to.IsEast = true;
    to.IsDaylightSaving = true;
    EXPECT_EQ(Shift_Birth_Minutes(from, c.minutes), to)
        << Describe(c.from, {}, {false, c.minutes}, Numbering::Classic);
  }
}

// The stepped birth builds up one minute at a time while each shift starts again from the same
// evening, so a wrong carry can't hide behind an earlier one. The three days pass midnight at
// minute 163 and the year's end at minute 1603.
TEST(ShiftBirthMinutes, AgreesWithStepping) {
  BirthData stepped = Birth(1999, 12, 30, 21, 17);
  for (int m = 1; m <= 3 * 1440; ++m) {
    Step_Forward(stepped);
    ASSERT_EQ(Shift_Birth_Minutes(Birth(1999, 12, 30, 21, 17), m), stepped) << m;
  }
}

TEST(WindowMinutes, AroundTheBirthOrTheWholeDay) {
  EXPECT_EQ(Window_Minutes({false, 0}).first, 0);
  EXPECT_EQ(Window_Minutes({false, 0}).last, 0);
  EXPECT_EQ(Window_Minutes({false, 60}).first, -60);
  EXPECT_EQ(Window_Minutes({false, 60}).last, 60);
  EXPECT_EQ(Window_Minutes({false, 720}).first, -720);
  // The day is counted from noon, so -720 is 00:00 and 719 is 23:59, 1440 minutes in all. A last
  // minute of 720 would already belong to the next day, whereas a known time with a width of 720
  // does reach it and holds 1441.
  EXPECT_EQ(Window_Minutes({true, 0}).first, -720);
  EXPECT_EQ(Window_Minutes({true, 0}).last, 719);
  // A window beyond the range its entries are checked against is a fault.
  const char* fault = "a fault in the program: a birth-time window is 0 to 720 minutes";
  // A death test runs the call in a process of its own and matches the message it leaves, so the
  // fault ends that process and not the test run.
  EXPECT_DEATH((void)Window_Minutes({false, 721}), fault);
  EXPECT_DEATH((void)Window_Minutes({false, -1}), fault);
  EXPECT_DEATH((void)Degrees_In_Window(Classic_Sky(), Birth(1990, 7, 15, 8, 30), {}, {false, 1000},
                                       Numbering::Classic),
               fault);
}

// Noon is the zero from which an unknown time's minutes, -720 to 719, are counted, so the entered
// 08:30 must give way to it. A known time passes through unchanged, however wide its window.
TEST(ReadingBirth, AnUnknownTimeIsReadForNoonOfTheDay) {
  EXPECT_EQ(Reading_Birth(Birth(1990, 7, 15, 8, 30), {true, 0}), Birth(1990, 7, 15, 12, 0));
  EXPECT_EQ(Reading_Birth(Birth(1990, 7, 15, 8, 30), {false, 60}), Birth(1990, 7, 15, 8, 30));
}

// ---------------------------------------------------------------------------
// The speed bounds

// The angle from a to b in degrees, -180 to 180.
double Turn(double a, double b) {
  // The remainder keeps the sign of b - a and lies within a full turn either way, so one fold is
  // enough. From 359.9 to 0.1 it is -359.8, which folds to 0.2, a small step forward across 0
  // Aries.
  double d = std::fmod(b - a, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

TEST(SpeedBounds, NoBodyOutrunsItsBoundBetweenTwoMinutesInEitherSky) {
  for (const SkyCase& s : Both_Skies()) {
    // Seeded afresh for each sky, so both are measured on the same births.
    std::mt19937 rng(20240616);
    BodyLongitudes fastest{};
    for (int i = 0; i < 4000; ++i) {
      const BirthData birth = Random_Birth(rng);
      const ZoneCorrection zone = Zone_Of(birth);
      BirthData next = birth;
      Step_Forward(next);
      const BodyLongitudes a = s.sky->Longitudes(birth, zone).longitudes;
      const BodyLongitudes b = s.sky->Longitudes(next, zone).longitudes;
      for (std::size_t k = 0; k < kBodyCount; ++k) {
        // One minute's motion scaled to a day: 0.01 degrees in a minute counts as 14.4 a day.
        // Taking the shorter way round keeps a body crossing 0 degrees from looking like one that
        // raced round the circle.
        const double perDay = std::fabs(Turn(a[k], b[k])) * 1440;
        fastest[k] = std::max(fastest[k], perDay);
        ASSERT_LE(perDay, kMostDegreesPerDay[k])
            << s.name << " " << kBodyNames[k] << " " << Describe(birth, zone, {}, {});
      }
    }
    for (std::size_t k = 0; k < kBodyCount; ++k) {
      std::printf("%s sky, %-7s fastest %.3f deg/day, bound %.1f\n", s.name,
                  std::string(kBodyNames[k]).c_str(), fastest[k], kMostDegreesPerDay[k]);
      // The sample reaches well into each body's range of speeds, so the
      // check above tested the bounds against real motion.
      EXPECT_GT(fastest[k], 0.5 * kMostDegreesPerDay[k]) << s.name << " " << kBodyNames[k];
    }
  }
}

// ---------------------------------------------------------------------------
// Exactness

void Expect_Same_As_Every_Minute(const SkyEngine& sky, const BirthData& birth,
                                 const ZoneCorrection& zone, const TimeWindow& window,
                                 Numbering numbering) {
  int evaluated = 0;
  const DegreesInWindow fast = Degrees_In_Window(sky, birth, zone, window, numbering, &evaluated);
  int asked = 0;
  const DegreesInWindow slow = Minute_By_Minute(sky, birth, zone, window, numbering, &asked);
  // A fatal failure here leaves only this helper, so the calling test goes on to its next case.
  ASSERT_EQ(fast, slow) << Describe(birth, zone, window, numbering);
  // Equal answers are not enough: the search may not ask the sky more often than the plain walk
  // does. For an exact time both counts are 1.
  EXPECT_LE(evaluated, asked);
}

TEST(DegreesInWindow, EqualsEveryMinuteOnRandomBirthsInBothSkiesAndNumberings) {
  const TimeWindow windows[] = {{false, 0},   {false, 15},  {false, 60},
                                {false, 120}, {false, 720}, {true, 0}};
  for (const SkyCase& s : Both_Skies()) {
    std::mt19937 rng(16);
    for (int i = 0; i < 60; ++i) {
      const BirthData birth = Random_Birth(rng);
      // The six windows take turns, so each is the starting choice for ten of the sixty births.
      TimeWindow window = windows[static_cast<std::size_t>(i) % std::size(windows)];
      // Nine births get a random width instead. At i = 17 and i = 59 the window is the
      // unknown-time one, and there the extra width must change nothing, as the oracle ignores it.
      if (i % 7 == 3) window.minutes = std::uniform_int_distribution<int>(1, 720)(rng);
      for (Numbering n : {Numbering::Classic, Numbering::Traditional}) {
        SCOPED_TRACE(s.name);
        Expect_Same_As_Every_Minute(*s.sky, birth, Zone_Of(birth), window, n);
      }
    }
  }
}

TEST(DegreesInWindow, EveryMinuteKeepsTheExactOffsetOfThePlace) {
  // Offsets the zone list lacks: Nepal's +5:45, local mean time to the
  // second, Newfoundland's summer -2:30.
  const int offsets[] = {5 * 3600 + 45 * 60, 5 * 3600 + 41 * 60 + 16, -9000};
  const TimeWindow windows[] = {{false, 15}, {false, 60}, {false, 720}, {true, 0}};
  std::mt19937 rng(1905);
  for (int i = 0; i < 24; ++i) {
    const BirthData birth = Random_Birth(rng);
    // Three offsets and four windows fall into step every twelve births, so the 24 births try each
    // pair twice. The numbering follows the window: the first and third are always classic, the
    // second and fourth always traditional.
    const int offset = offsets[static_cast<std::size_t>(i) % std::size(offsets)];
    const TimeWindow window = windows[static_cast<std::size_t>(i) % std::size(windows)];
    const Numbering n = i % 2 == 0 ? Numbering::Classic : Numbering::Traditional;
    SCOPED_TRACE(Describe(birth, Zone_Of(birth), window, n) + " offset " + std::to_string(offset));
    for (const SkyCase& s : Both_Skies()) {
      int evaluated = 0;
      const DegreesInWindow fast =
          Degrees_In_Window(*s.sky, birth, Zone_Of(birth), offset, window, n, &evaluated);
      int asked = 0;
      // The oracle gets the same exact offset as the search, so both read each minute at the same
      // universal time.
      EXPECT_EQ(fast, Minute_By_Minute(*s.sky, birth, Zone_Of(birth), window, n, &asked, offset))
          << s.name;
      EXPECT_LE(evaluated, asked);
    }
    // The classic sky keeps to its entry and box.
    EXPECT_EQ(Degrees_In_Window(Classic_Sky(), birth, Zone_Of(birth), offset, window, n),
              Degrees_In_Window(Classic_Sky(), birth, Zone_Of(birth), window, n));
  }
  // The precise sky's window at +5:45 is the window at the same universal
  // times given by the entry for +5:30, a quarter of an hour earlier on the
  // clock; the Moon's degrees there differ from those of the entry's own.
  const BirthData noon = Birth(1990, 7, 15, 12, 0);
  // 11:45 less 5:30 and 12:00 less 5:45 are both 06:15 universal time. The widths are equal too,
  // so each minute of one window has its partner in the other.
  const BirthData quarterBefore = Birth(1990, 7, 15, 11, 45);
  for (const TimeWindow window : {TimeWindow{false, 0}, TimeWindow{false, 60}}) {
    const DegreesInWindow byOffset =
        Degrees_In_Window(Precise(), noon, {}, 20700, window, Numbering::Classic);
    EXPECT_EQ(byOffset,
              Degrees_In_Window(Precise(), quarterBefore, {-5, -30}, window, Numbering::Classic));
  }
  const auto moon = static_cast<std::size_t>(BodyIndex(Body::Moon));
  const DegreesInWindow asEntered =
      Degrees_In_Window(Precise(), noon, {}, {false, 0}, Numbering::Classic);
  // Without the offset, noon is read with a zero correction, 5 hours 45 minutes after 06:15. The
  // Moon covers nearly three degrees or more in that time, so it can't still be in the same one.
  EXPECT_NE(Degrees_In_Window(Precise(), noon, {}, 20700, {false, 0}, Numbering::Classic)[moon],
            asEntered[moon]);
}

TEST(DegreesInWindow, EqualsEveryMinuteAcrossMidnightMonthAndYearEnds) {
  struct Case {
    BirthData birth;
    TimeWindow window;
  };
  const Case cases[] = {
      {Birth(1990, 7, 15, 23, 40), {false, 60}},   {Birth(1990, 7, 16, 0, 20), {false, 120}},
      {Birth(1990, 7, 31, 23, 55), {false, 15}},   {Birth(2000, 2, 29, 23, 30), {false, 720}},
      {Birth(1999, 12, 31, 23, 30), {false, 120}}, {Birth(2000, 1, 1, 0, 10), {false, 60}},
      {Birth(1901, 1, 1, 0, 0), {false, 720}},     {Birth(2050, 12, 31, 23, 59), {false, 720}},
      {Birth(1999, 12, 31, 8, 0), {true, 0}},      {Birth(1901, 1, 1, 3, 0), {true, 0}},
  };
  for (const SkyCase& s : Both_Skies()) {
    for (const Case& c : cases) {
      // The side of Greenwich turns the 10:30 correction round, so the same clock time lands 21
      // hours apart in universal time, before daylight saving. At 23:40 the western birth is at
      // 10:10 on the next date and the eastern one at 13:10 on its own, so local and universal
      // dates change at different points of the window.
      for (bool east : {false, true}) {
        BirthData birth = c.birth;
        birth.ZoneHours = 10;
        birth.ZoneMinutes = 30;
        birth.LonDegrees = 151;
        birth.IsEast = east;
        birth.IsDaylightSaving = east;
        for (Numbering n : {Numbering::Classic, Numbering::Traditional}) {
          SCOPED_TRACE(s.name);
          Expect_Same_As_Every_Minute(*s.sky, birth, Zone_Of(birth), c.window, n);
        }
      }
    }
  }
}

TEST(DegreesInWindow, EqualsEveryMinuteForBodiesWanderingAtTheirBounds) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    using namespace std::chrono;
    // Real bodies are seldom at their top speed, so this sky presses on the bounds the search
    // relies on to pass over minutes. Its date is 30 December because the last window below, 37
    // minutes back from 00:01 on the 31st, begins at 23:24 the evening before.
    const WanderingSky sky(seed, kMostDegreesPerDay, kBodyCount,
                           sys_days{year{1999} / December / 30}, 4);
    for (Numbering n : {Numbering::Classic, Numbering::Traditional}) {
      Expect_Same_As_Every_Minute(sky, Birth(1999, 12, 31, 23, 30), {}, {false, 720}, n);
      Expect_Same_As_Every_Minute(sky, Birth(2000, 1, 1, 7, 0), {}, {true, 0}, n);
      Expect_Same_As_Every_Minute(sky, Birth(1999, 12, 31, 0, 1), {}, {false, 37}, n);
    }
  }
}

TEST(DegreesInWindow, AnExactTimeIsTheReadingsOwnDegrees) {
  for (const SkyCase& s : Both_Skies()) {
    for (Numbering n : {Numbering::Classic, Numbering::Traditional}) {
      const BirthData birth = Birth(1990, 7, 15, 8, 30);
      const ZoneCorrection zone{-5, -30};
      const BodyLongitudes longitudes = s.sky->Longitudes(birth, zone).longitudes;
      int evaluated = 0;
      const DegreesInWindow degrees =
          Degrees_In_Window(*s.sky, birth, zone, {false, 0}, n, &evaluated);
      // With a width of 0 there is one minute to ask and nothing to narrow down, so the sky must
      // be asked exactly once.
      EXPECT_EQ(evaluated, 1);
      for (std::size_t k = 0; k < kBodyCount; ++k) {
        EXPECT_EQ(degrees[k], std::vector<SymbolNumber>{Degree_Number(longitudes[k], n)});
      }
      // The whole chart's points are not asked for.
      for (std::size_t k = kBodyCount; k < kPointCount; ++k) EXPECT_TRUE(degrees[k].empty());
    }
  }
}

TEST(DegreesInWindow, TheExampleBirthsMoonWithinAnHour) {
  // 15 July 1990, 08:30 IST: the Moon is at 17.995 deg, a few minutes short
  // of 18 deg Aries, so an hour either way holds 17 and 18 and nothing else;
  // the Sun stays in 112 (22 deg Cancer).
  const BirthData birth = test_support::Example_Birth();
  const DegreesInWindow degrees =
      Degrees_In_Window(Classic_Sky(), birth, {-5, -30}, {false, 60}, Numbering::Classic);
  // The Moon moves a little over half a degree an hour, so the window runs from about 17.4 to 18.6
  // degrees and crosses a single degree boundary.
  EXPECT_EQ(degrees[static_cast<std::size_t>(BodyIndex(Body::Moon))],
            (std::vector<SymbolNumber>{17, 18}));
  // The Sun moves only about 0.08 degrees in the two hours.
  EXPECT_EQ(degrees[static_cast<std::size_t>(BodyIndex(Body::Sun))],
            std::vector<SymbolNumber>{112});
}

TEST(DegreesInWindow, TheWholeDayAsksFarFewerMinutesThanItHas) {
  // One generator serves both skies, so unlike the tests above, the second sky gets twenty births
  // of its own.
  std::mt19937 rng(7);
  for (const SkyCase& s : Both_Skies()) {
    int most = 0;
    for (int i = 0; i < 20; ++i) {
      const BirthData birth = Random_Birth(rng);
      int evaluated = 0;
      Degrees_In_Window(*s.sky, birth, Zone_Of(birth), {true, 0}, Numbering::Classic, &evaluated);
      most = std::max(most, evaluated);
    }
    std::printf("%s sky: at most %d of 1440 minutes asked for a whole day\n", s.name, most);
    // The worst of the twenty births has to stay under 480 minutes, so a search that slipped back
    // to asking nearly every minute would fail here even with the right degrees.
    EXPECT_LT(most, 1440 / 3) << s.name;
  }
}

}  // namespace
}  // namespace halvarin

namespace halvarin {
namespace {

// The angles' stretches of minutes, each degree from its first minute to its
// last, against the angles asked at every minute of the window: at a middle
// latitude, near the polar circle where the Ascendant has no bound, and over
// an unknown time's whole day.
TEST(WindowRuns, EachAngleHoldsEachDegreeFromItsFirstMinuteToItsLast) {
  const struct {
    const char* what;
    int latDegrees, latMinutes;
    bool south;
    TimeWindow window;
  } cases[] = {
      {"Delhi, an hour", 28, 36, false, {false, 60}},
      {"Delhi, exact", 28, 36, false, {false, 0}},
      {"near the polar circle, two hours", 66, 50, false, {false, 120}},
      {"far south, unknown time", 60, 10, true, {true, 0}},
  };
  const ChartPoints chart{true, NodeKind::Mean};
  // One bit for each point, at its body index. Only the two angles are asked for, both in the
  // search and in the check.
  const PointMask angles =
      (PointMask{1} << BodyIndex(Body::Ascendant)) | (PointMask{1} << BodyIndex(Body::Midheaven));
  for (const auto& c : cases) {
    // Each case starts from a fresh copy of the example birth, so no latitude or hemisphere is
    // carried over from the case before.
    BirthData b = test_support::Example_Birth();
    b.LatDegrees = static_cast<std::int16_t>(c.latDegrees);
    b.LatMinutes = static_cast<std::int16_t>(c.latMinutes);
    b.IsSouth = c.south;
    const ZoneCorrection zone = Zone_Of(b);
    WindowRuns runs;
    const DegreesInWindow degrees = Degrees_In_Window(Precise(), b, zone, std::nullopt, c.window,
                                                      Numbering::Classic, chart, angles, runs);
    // Every minute asked.
    const MinuteSpan span = Window_Minutes(c.window);
    WindowRuns every;
    for (int m = span.first; m <= span.last; ++m) {
      // A run's minutes are counted from the reading's birth, which is noon for an unknown time,
      // so the shift has to start there and not at the entered hour.
      const SkyPositions at = Precise().Points(Shift_Birth_Minutes(Reading_Birth(b, c.window), m),
                                               zone, std::nullopt, chart, angles);
      for (const Body body : {Body::Ascendant, Body::Midheaven}) {
        const auto k = static_cast<std::size_t>(BodyIndex(body));
        const SymbolNumber d = Degree_Number(at.longitudes[k], Numbering::Classic);
        // A run grows only while the degree stays the same from one minute to the next. Degrees
        // 10, 10, 11 at minutes -1, 0, 1 give 10 from -1 to 0 and 11 from 1 to 1; a degree met
        // again later opens a new run.
        if (!every[k].empty() && every[k].back().degree == d) {
          every[k].back().lastMinute = m;
        } else {
          every[k].push_back({d, m, m});
        }
      }
    }
    // Points outside the mask are compared as well: the check holds no runs for them, so the
    // search must have left theirs empty.
    for (std::size_t k = 0; k < kPointCount; ++k) {
      EXPECT_EQ(runs[k], every[k]) << c.what << " " << kBodyNames[k];
      if ((angles >> k & 1u) == 0) continue;
      // The same degrees as the window's list.
      std::set<SymbolNumber> held;
      // A degree can have more than one run. The Midheaven goes full circle in about 1436 minutes,
      // so over a whole day's 1440 it comes back to its first degree; the set counts that once and
      // sorts the rest, like the window's list.
      for (const DegreeRun& run : runs[k]) held.insert(run.degree);
      EXPECT_EQ(std::vector<SymbolNumber>(held.begin(), held.end()), degrees[k]) << c.what;
    }
  }
}

}  // namespace
}  // namespace halvarin
