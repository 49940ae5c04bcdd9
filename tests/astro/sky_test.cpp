// The two skies behind one interface: the classic sky is the engines bit for
// bit; the precise sky is measured against facts that need no ephemeris to
// state (an equinox, a solstice, new and full moons), in arc seconds.
#include "astro/sky.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "astro/ephemeris.h"
#include "astro/planet_position.h"
#include "astro/precise_sky.h"
#include "reading/reading.h"
#include "support/births.h"
#include "support/sky_source.h"

namespace halvarin {
namespace {

// These index the longitudes and symbols arrays, and as shift counts they also pick a body's bit
// in the analyticBodies mask, so the order of the bodies is part of what the tests rely on.
constexpr std::size_t kSun = 0;
constexpr std::size_t kMoon = 1;

// The angle from a to b in arc seconds, -648000 to 648000.
double Arc_Seconds_Between(double a, double b) {
  // fmod keeps the sign of its dividend and its result lies strictly between -360 and 360, so a
  // single correction is enough. From 359.999 to 0.001 the raw difference is -359.998, which
  // becomes 0.002 degrees, or 7.2 arc seconds, rather than almost a full circle.
  double d = std::fmod(b - a, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d * 3600;
}

using test_support::Birth;

// A spread of births over the form's years.
std::vector<BirthData> Spread_Of_Births(int count) {
  std::vector<BirthData> births;
  for (int i = 0; i < count; ++i) {
    // Fixed strides stand in for random numbers, so a failure repeats exactly. 37 shares no factor
    // with 150, so the years 1901 to 2050 are each visited once before one repeats. The day stops
    // at 28, which is valid in every month. Index 1 gives 12 August 1938, 05:13.
    BirthData b = Birth(1901 + (i * 37) % 150, 1 + (i * 7) % 12, 1 + (i * 11) % 28, (i * 5) % 24,
                        (i * 13) % 60, i % 5 == 0);
    b.ZoneHours = static_cast<std::int16_t>(i % 13);
    b.ZoneMinutes = static_cast<std::int16_t>(i % 3 == 0 ? 30 : 0);
    b.LonDegrees = static_cast<std::int16_t>((i * 17) % 180);
    b.LonMinutes = static_cast<std::int16_t>((i * 23) % 60);
    // East and west alternate, so both signs of the zone correction and both hemisphere cases of
    // the classic Moon come up.
    b.IsEast = i % 2 == 0;
    births.push_back(b);
  }
  return births;
}

// A zone correction is what is added to the zone's clock to reach universal time, so it is
// negative in the east. Hours and minutes both carry the sign: 5:30 east becomes {-5, -30}, and
// 08:30 turns into 03:00.
ZoneCorrection Zone_Of(const BirthData& b) {
  const int sign = b.IsEast ? -1 : 1;
  return {static_cast<std::int16_t>(sign * b.ZoneHours),
          static_cast<std::int16_t>(sign * b.ZoneMinutes)};
}

// ---------------------------------------------------------------------------
// Numbering

TEST(Numbering, EachLongitudeInBothNumberings) {
  struct Case {
    double lambda;
    SymbolNumber classic;
    SymbolNumber traditional;
  };
  // Classic numbering drops the fraction and calls degree 0 by the number 360; traditional
  // numbering counts the degree being passed through, so it is one higher and starts at 1. 112.517
  // gives 112 and 113. The value 359.999999 guards against rounding up: it must stay in 359 and
  // not wrap round to 360.
  const Case cases[] = {
      {90 + 22 + 31 / 60.0, 112, 113},  // 22 deg 31' Cancer
      {0.0, 360, 1},                    // 0 deg 00'00" Aries exactly
      {0.4, 360, 1},
      {1.0, 1, 2},
      {29.99, 29, 30},
      {30.0, 30, 31},
      {359.0, 359, 360},
      {359 + 59 / 60.0, 359, 360},  // 29 deg 59' Pisces
      {359.999999, 359, 360},
      {360.0, 360, 1},  // the full circle is the first degree again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lambda);
    EXPECT_EQ(Degree_Number(c.lambda, Numbering::Classic), c.classic);
    // The call without a numbering has to mean classic, so callers that name none keep the classic
    // degrees.
    EXPECT_EQ(Degree_Number(c.lambda, Numbering::Classic), Degree_Number(c.lambda));
    EXPECT_EQ(Degree_Number(c.lambda, Numbering::Traditional), c.traditional);
  }
}

TEST(Numbering, TraditionalIsTheClassicDegreeAfterEverywhere) {
  // Every longitude on a fine grid: the traditional number is the degree after
  // the classic one, and both stay within 1 to 360.
  for (int i = 0; i <= 360 * 64; ++i) {
    // Sixty-fourths are exact in binary, so each 64th step lands exactly on a whole degree, where
    // the number changes, and the last step is exactly 360.0.
    const double lambda = i / 64.0;
    const SymbolNumber classic = Degree_Number(lambda, Numbering::Classic);
    const SymbolNumber traditional = Degree_Number(lambda, Numbering::Traditional);
    ASSERT_GE(traditional, 1) << lambda;
    ASSERT_LE(traditional, 360) << lambda;
    ASSERT_EQ(traditional, classic == 360 ? 1 : classic + 1) << lambda;
  }
}

// ---------------------------------------------------------------------------
// The classic sky

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Comparing bit patterns is stricter than comparing doubles: it also tells 0.0 from -0.0, so even
// a harmless-looking reordering of the arithmetic in the classic sky would show here.
TEST(ClassicSky, GivesTheEnginesLongitudesBitForBit) {
  for (const BirthData& b : Spread_Of_Births(3000)) {
    const ZoneCorrection zone = Zone_Of(b);
    const SkyPositions sky = Classic_Sky().Longitudes(b, zone);
    const BodyLongitudes planets = Planet_Longitudes(b, zone);
    for (std::size_t k = 0; k < kBodyCount; ++k) {
      // The Moon has an engine of its own that takes the birth without the zone correction, so the
      // Moon's slot of the planets' result is not used as the expected value.
      const double expected = k == kMoon ? Moon_Longitude(b) : planets[k];
      ASSERT_EQ(Bits(sky.longitudes[k]), Bits(expected)) << "body " << k;
    }
    EXPECT_EQ(Sky_Name(sky.sky), "classic");
    EXPECT_EQ(Ephemeris_Text(sky), "");
  }
}

TEST(ClassicSky, TheDefaultReadingIsTheEnginesDegreeNumbers) {
  for (const BirthData& b : Spread_Of_Births(1000)) {
    const ZoneCorrection zone = Zone_Of(b);
    const Reading reading = Compute_Reading(b, zone);
    PlanetSymbols expected = Planet_Calculation(b, zone);
    // The Moon's step takes the planets' symbols and returns the set with the Moon filled in, so
    // it has to run second and on that result.
    expected = Moon_Calculation(b, expected);
    ASSERT_EQ(reading.symbols, expected);
    EXPECT_EQ(reading.positions.sky, SkyKind::Classic);
    EXPECT_EQ(reading.numbering, Numbering::Classic);
  }
}

TEST(ClassicSky, TraditionalNumberingOfTheClassicSky) {
  // The overview example: the Sun at 112.52 is 112 classic and 113 traditional.
  const BirthData b = test_support::Example_Birth();
  const Reading classic = Compute_Reading(b, {-5, -30});
  const Reading traditional =
      Compute_Reading(b, {-5, -30}, {&Classic_Sky(), Numbering::Traditional});
  EXPECT_EQ(classic.symbols[kSun], 112);
  EXPECT_EQ(traditional.symbols[kSun], 113);
  EXPECT_EQ(classic.symbols[kMoon], 17);
  EXPECT_EQ(traditional.symbols[kMoon], 18);
  // Numbering is applied after the sky has answered: the two readings differ in their symbols
  // while the longitudes stay equal.
  EXPECT_EQ(classic.positions.longitudes, traditional.positions.longitudes);
}

// ---------------------------------------------------------------------------
// Universal time of the precise sky

TEST(PreciseTime, LocalClockMinusTheZoneOffsetMinusAnHourForDaylightSaving) {
  struct Case {
    const char* what;
    BirthData birth;
    ZoneCorrection zone;
    int year, month, day;  // the universal-time moment
    double hours;
  };
  // The expected moments are worked by hand. In the New York row 21:45 plus 5 hours is 02:45 on
  // the next day, and the hour of daylight saving brings it back to 01:45, written 1.75. The other
  // rows push the carry across a month, a year and a leap day, in both directions.
  const Case cases[] = {
      {"J2000.0", Birth(2000, 1, 1, 12, 0), {0, 0}, 2000, 1, 1, 12.0},
      {"India, east", Birth(1990, 7, 15, 8, 30), {-5, -30}, 1990, 7, 15, 3.0},
      {"India with DST", Birth(1990, 7, 15, 8, 30, true), {-5, -30}, 1990, 7, 15, 2.0},
      {"New York, DST, into the next day",
       Birth(1975, 10, 20, 21, 45, true),
       {5, 0},
       1975,
       10,
       21,
       1.75},
      {"into the year before", Birth(1901, 1, 1, 0, 30), {-10, -30}, 1900, 12, 31, 14.0},
      {"into the year after", Birth(2050, 12, 31, 23, 59), {5, 0}, 2051, 1, 1, 4 + 59 / 60.0},
      {"DST at Greenwich", Birth(1980, 6, 1, 0, 30, true), {0, 0}, 1980, 5, 31, 23.5},
      {"across 29 February", Birth(1904, 2, 29, 23, 0), {2, 0}, 1904, 3, 1, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Swiss Ephemeris's own calendar routine supplies the expected day, so the conversion under
    // test is not checked against itself. A Julian day of this size has a resolution of about 0.04
    // milliseconds in a double, which leaves the tolerance of 1e-8 day well above rounding.
    const double expected = swe_julday(c.year, c.month, c.day, c.hours, SE_GREG_CAL);
    // Within a millisecond.
    EXPECT_NEAR(Universal_Julian_Day(c.birth, c.zone), expected, 1e-8);
  }
}

TEST(PreciseTime, AnExactOffsetToTheSecondTakesThePlaceOfTheEntryAndTheBox) {
  struct Case {
    const char* what;
    BirthData birth;
    int offsetSeconds;
    int year, month, day;  // the universal-time moment
    double hours;
  };
  // Offsets are seconds east of Greenwich and are subtracted from the clock, the opposite sign to
  // a zone correction. 20476 seconds is 5:41:16, so noon becomes 06:18:44. The west row has -9000,
  // or 2:30 behind, which moves 22:00 to 00:30 on the next day.
  const Case cases[] = {
      {"Nepal +5:45", Birth(1990, 7, 15, 12, 0), 20700, 1990, 7, 15, 6.25},
      {"local mean time +5:41:16", Birth(1905, 6, 1, 12, 0), 20476, 1905, 6, 1,
       6 + 18 / 60.0 + 44 / 3600.0},
      {"the box ticked is left aside", Birth(1990, 7, 15, 12, 0, true), 20700, 1990, 7, 15, 6.25},
      {"west, into the next day", Birth(1990, 7, 15, 22, 0), -9000, 1990, 7, 16, 0.5},
      {"into the year before", Birth(1901, 1, 1, 0, 10), 37800, 1900, 12, 31, 13 + 40 / 60.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double expected = swe_julday(c.year, c.month, c.day, c.hours, SE_GREG_CAL);
    EXPECT_NEAR(Universal_Julian_Day_At(c.birth, c.offsetSeconds), expected, 1e-8);
  }
  // A whole-minute offset gives the day of the entry (and box) of that
  // offset bit for bit, whatever zone correction comes beside it.
  const PreciseSky sky;
  for (const BirthData& b : Spread_Of_Births(200)) {
    const ZoneCorrection zone = Zone_Of(b);
    // This turns entry and box into one offset: the correction's sign is flipped, and daylight
    // saving puts the clock an hour further ahead. {-5, -30} with the box ticked gives 19800 +
    // 3600 = 23400 seconds.
    const int offset = -(zone.CorrectionHours * 3600 + zone.CorrectionMinutes * 60) +
                       (b.IsDaylightSaving ? 3600 : 0);
    EXPECT_EQ(Universal_Julian_Day_At(b, offset), Universal_Julian_Day(b, zone));
    // The correction {3, 0} is unrelated to the birth on purpose. If any part of it leaked into
    // the result, the longitudes could not equal those computed from the real zone.
    const SkyPositions byOffset = sky.Longitudes(b, {3, 0}, offset);
    EXPECT_EQ(byOffset.longitudes, sky.Longitudes(b, zone).longitudes);
    EXPECT_EQ(byOffset.offsetSeconds, offset);
    // An empty offset in the answer tells a reader of the result that the entry and the box were
    // used, which an offset of 0 would not.
    EXPECT_FALSE(sky.Longitudes(b, zone).offsetSeconds);
    // The classic sky keeps its entry and box: the offset changes nothing.
    const SkyPositions classic = Classic_Sky().Longitudes(b, zone, offset + 2700);
    // The extra 2700 seconds would move the instant by 45 minutes, so equality here shows that the
    // classic sky ignores the offset, not that the offset happened to agree.
    EXPECT_EQ(classic.longitudes, Classic_Sky().Longitudes(b, zone).longitudes);
    EXPECT_FALSE(classic.offsetSeconds);
  }
  EXPECT_TRUE(sky.Takes_Exact_Offset());
  EXPECT_FALSE(Classic_Sky().Takes_Exact_Offset());
}

TEST(PreciseTime, AReadingTakesTheOffsetItsChoiceCarries) {
  const PreciseSky sky;
  const BirthData b = Birth(1990, 7, 15, 12, 0);
  // The choice holds a pointer to the sky and does not own it, so the sky must outlive the calls
  // that use the choice.
  ReadingChoice choice{&sky, Numbering::Classic};
  choice.offset = 20700;
  const Reading atOffset = Compute_Reading(b, {-5, -30}, choice);
  EXPECT_EQ(atOffset.positions.offsetSeconds, 20700);
  // Noon at +5:45 and 11:45 at +5:30 are both 06:15 universal time, so the two must give equal
  // longitudes, although the reading was also handed the entry {-5, -30}.
  EXPECT_EQ(atOffset.positions.longitudes,
            sky.Longitudes(Birth(1990, 7, 15, 11, 45), {-5, -30}).longitudes);
  // The classic reading with the same choice is the classic reading.
  choice.sky = &Classic_Sky();
  // The choice still carries the 20700 seconds here; only its sky has changed.
  const Reading classic = Compute_Reading(b, {-5, -30}, choice);
  EXPECT_FALSE(classic.positions.offsetSeconds);
  EXPECT_EQ(classic.positions.longitudes, Compute_Reading(b, {-5, -30}).positions.longitudes);
}

TEST(PreciseTime, ThePlaceAndTheMoonsHemisphereRulePlayNoPart) {
  const PreciseSky sky;
  BirthData west = Birth(1975, 10, 20, 21, 45, true);
  west.ZoneHours = 5;
  west.LonDegrees = 74;
  BirthData east = west;
  east.IsEast = true;  // the classic Moon would turn the zone round here
  east.LonDegrees = 120;
  east.LatDegrees = 33;
  east.IsSouth = true;
  // Both calls pass the same correction {5, 0} as an argument, so the birth's place and hemisphere
  // fields are the only inputs that differ, and equality means that none of them is read.
  const SkyPositions a = sky.Longitudes(west, {5, 0});
  const SkyPositions b = sky.Longitudes(east, {5, 0});
  EXPECT_EQ(a.longitudes, b.longitudes);
  // One instant for all seven bodies: that of 01:45 UT the next day.
  const SkyPositions c = sky.Longitudes(Birth(1975, 10, 21, 1, 45), {0, 0});
  EXPECT_EQ(a.longitudes, c.longitudes);
}

// ---------------------------------------------------------------------------
// The precise sky against stated facts

struct SkyFact {
  const char* what;
  int year, month, day, hour, minute;  // universal time
  std::size_t body;                    // whose longitude is stated
  double longitude;                    // degrees; or the Sun's, plus this, for the Moon
  // When this is set, the Moon is measured from the Sun of the same answer, 0 degrees for a new
  // moon and 180 for a full one. An error shared by both bodies would cancel out, which is why the
  // Sun also has facts of its own.
  bool fromSun;
  double toleranceArcSeconds;
};

// Equinoxes, solstices and lunations as almanacs give them, to the minute.
// The Sun moves 2.5" a minute and the Moon 30" a minute from the Sun, so the
// rounded minute costs at most about 1" and 15"; the Sun's tolerance is tight
// enough to miss neither aberration (20") nor nutation (up to 17").
constexpr SkyFact kFacts[] = {
    {"March equinox 2000", 2000, 3, 20, 7, 35, kSun, 0, false, 15},
    {"June solstice 2000", 2000, 6, 21, 1, 48, kSun, 90, false, 15},
    {"new moon 6 January 2000", 2000, 1, 6, 18, 14, kMoon, 0, true, 60},
    {"full moon (total eclipse) 21 January 2000", 2000, 1, 21, 4, 40, kMoon, 180, true, 60},
};

// The checks are EXPECT and not ASSERT because gtest's ASSERT macros return without a value and
// cannot be used in a function that returns a double. As a result all the facts are measured even
// after one fails.
double Worst_Error(const PreciseSky& sky, std::string_view expectedEphemeris) {
  double worst = 0;
  for (const SkyFact& f : kFacts) {
    SCOPED_TRACE(f.what);
    const SkyPositions p = sky.Longitudes(Birth(f.year, f.month, f.day, f.hour, f.minute), {0, 0});
    EXPECT_EQ(Sky_Name(p.sky), "precise");
    EXPECT_EQ(Ephemeris_Text(p), expectedEphemeris);
    // The sum may pass 360: with the Sun near 300 in late January, a full moon is expected near
    // 480. Arc_Seconds_Between folds that back, as it does a Sun just short of 360 when 0 is
    // stated.
    const double expected = f.fromSun ? p.longitudes[kSun] + f.longitude : f.longitude;
    const double error = std::fabs(Arc_Seconds_Between(expected, p.longitudes[f.body]));
    EXPECT_LE(error, f.toleranceArcSeconds);
    std::printf("  %-45s error %6.1f\" (tolerance %.0f\")\n", f.what, error, f.toleranceArcSeconds);
    worst = std::max(worst, error);
  }
  return worst;
}

TEST(PreciseSky, StatedFactsWithTheFiles) {
  if (!Ephemeris_Files_Installed())
    GTEST_SKIP() << "the ephemeris files (swe-basic-data) are not installed";
  // The null second argument keeps the almanac out, so the files are measured even in a build
  // where the one-argument constructor answers from the almanac, as the next test expects.
  const double worst = Worst_Error(PreciseSky(kDefaultEphemerisFolder, nullptr), "files");
  std::printf("worst error with the files: %.1f arc seconds\n", worst);
}

TEST(PreciseSky, StatedFactsWithTheAlmanac) {
  // The source a default precise sky should use depends on the build and the machine, so the
  // support helper is asked and the test skips where that is not the almanac.
  if (Expected_Precise_Source() != "almanac") GTEST_SKIP() << "no almanac in this build";
  const double worst = Worst_Error(PreciseSky(kDefaultEphemerisFolder), "almanac");
  std::printf("worst error with the almanac: %.1f arc seconds\n", worst);
}

TEST(PreciseSky, StatedFactsWithTheAnalyticTheory) {
  // A folder that does not exist leaves the library without files, so this measurement needs
  // nothing installed and runs on any machine.
  const double worst = Worst_Error(PreciseSky("/nonexistent/halvarin-ephemeris"), "analytic");
  std::printf("worst error, analytic: %.1f arc seconds\n", worst);
}

TEST(PreciseSky, AnalyticAgreesWithTheFilesWithinAFewArcSeconds) {
  if (!Ephemeris_Files_Installed())
    GTEST_SKIP() << "the ephemeris files (swe-basic-data) are not installed";
  const PreciseSky files(kDefaultEphemerisFolder, nullptr);
  const PreciseSky analytic("/nonexistent/halvarin-ephemeris");
  double worst = 0;
  for (const BirthData& b : Spread_Of_Births(300)) {
    const SkyPositions f = files.Longitudes(b, Zone_Of(b));
    const SkyPositions a = analytic.Longitudes(b, Zone_Of(b));
    // Both sources are asserted before comparing. If the files silently gave way to the theory,
    // the test would compare the theory with itself, find no difference and pass without having
    // checked anything.
    ASSERT_EQ(Ephemeris_Text(f), "files");
    ASSERT_EQ(Ephemeris_Text(a), "analytic");
    for (std::size_t k = 0; k < kBodyCount; ++k) {
      worst = std::max(worst, std::fabs(Arc_Seconds_Between(f.longitudes[k], a.longitudes[k])));
    }
  }
  std::printf("worst difference, analytic against files, 1901-2050: %.2f arc seconds\n", worst);
  EXPECT_LE(worst, 10.0);
}

TEST(PreciseSky, LongitudesStayOnTheCircle) {
  const PreciseSky sky;
  for (const BirthData& b : Spread_Of_Births(500)) {
    // The loop reads a data member of the returned temporary, which keeps the whole temporary
    // alive until the loop ends. The range is half open: 360 itself is refused, though
    // Degree_Number would accept it.
    for (const double lambda : sky.Longitudes(b, Zone_Of(b)).longitudes) {
      ASSERT_GE(lambda, 0);
      ASSERT_LT(lambda, 360);
    }
  }
}

TEST(PreciseSky, AnUnreadableFileFallsBackToTheAnalyticTheoryAndSaysSo) {
  // The process id in the name keeps two test runs at the same time from writing into, or
  // deleting, each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("halvarin-ephe-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (const char* name : {"sepl_18.se1", "semo_18.se1"}) {
    // These are the names under which Swiss Ephemeris looks for its planet and Moon files for the
    // centuries around the birth used below, so the library does find them and fails on their
    // content, not on their absence.
    std::ofstream file(folder / name, std::ios::binary);
    file << "not an ephemeris file\n";
    ASSERT_TRUE(file.good());
  }
  const PreciseSky broken(folder.string());
  const PreciseSky analytic("/nonexistent/halvarin-ephemeris");
  const BirthData b = Birth(1990, 7, 15, 3, 0);
  const SkyPositions p = broken.Longitudes(b, {0, 0});
  EXPECT_EQ(Ephemeris_Text(p), "analytic");
  // Exact equality, not closeness: the failed attempt to read the files must leave no trace in the
  // numbers.
  EXPECT_EQ(p.longitudes, analytic.Longitudes(b, {0, 0}).longitudes);
  std::filesystem::remove_all(folder);
}

TEST(PreciseSky, AFolderNameTooLongForTheLibraryIsAnalytic) {
  // Swiss Ephemeris keeps its path in a buffer of fixed size, shorter than these 400 characters.
  // The expected outcome is the same as for a folder without files, not an error.
  const PreciseSky sky(std::string(400, 'x'));
  EXPECT_EQ(Ephemeris_Text(sky.Longitudes(Birth(2000, 1, 1, 12, 0), {0, 0})), "analytic");
}

TEST(PreciseSky, TheEnvironmentChoosesTheFolder) {
  const char* before = std::getenv("HALVARIN_EPHE_PATH");
  // The text is copied at once because setenv may invalidate the pointer that getenv returned.
  // Afterwards the pointer is only compared with null, to remember whether the variable was set at
  // all.
  const std::string saved = before != nullptr ? before : "";
  ::setenv("HALVARIN_EPHE_PATH", "/nonexistent/halvarin-ephemeris", 1);
  EXPECT_EQ(Default_Ephemeris_Folder(), "/nonexistent/halvarin-ephemeris");
  EXPECT_EQ(Ephemeris_Text(PreciseSky().Longitudes(Birth(2000, 1, 1, 12, 0), {0, 0})), "analytic");
  ::setenv("HALVARIN_EPHE_PATH", "", 1);
  // A variable that is set but empty counts as unset and gives the built-in folder.
  EXPECT_EQ(Default_Ephemeris_Folder(), kDefaultEphemerisFolder);
  // Put back so that later tests in this process see the environment they started with. An unset
  // variable is removed again, not left as an empty one.
  if (before != nullptr) {
    ::setenv("HALVARIN_EPHE_PATH", saved.c_str(), 1);
  } else {
    ::unsetenv("HALVARIN_EPHE_PATH");
  }
}

TEST(PreciseSky, ThreadsGiveTheSameLongitudesAsOneThread) {
  // The library's state is per thread: threads computing at once, some with
  // the files and some without, each get what one thread alone gets.
  const std::vector<BirthData> births = Spread_Of_Births(400);
  const PreciseSky files(kDefaultEphemerisFolder);
  const PreciseSky analytic("/nonexistent/halvarin-ephemeris");
  // Index 0 holds the answers of the sky with the default folder, index 1 the analytic ones, all
  // computed on this thread before another one starts. The threads below pick their sky by the
  // same parity.
  std::vector<SkyPositions> alone[2];
  for (const BirthData& b : births) {
    alone[0].push_back(files.Longitudes(b, Zone_Of(b)));
    alone[1].push_back(analytic.Longitudes(b, Zone_Of(b)));
  }
  // The outer vector gets its full size before the threads start. Each thread then appends to its
  // own element and the outer storage never moves, so no lock is needed.
  std::vector<std::vector<SkyPositions>> together(6);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < together.size(); ++t) {
    // t is captured by value because the loop goes on changing it while the thread runs. The rest
    // is captured by reference, so the threads must be joined before these locals go out of scope.
    threads.emplace_back([&, t] {
      const PreciseSky& sky = t % 2 == 0 ? files : analytic;
      for (const BirthData& b : births) together[t].push_back(sky.Longitudes(b, Zone_Of(b)));
    });
  }
  // Joining comes before any result is read; it is what makes the other threads' writes visible
  // here.
  for (std::thread& thread : threads) thread.join();
  for (std::size_t t = 0; t < together.size(); ++t) {
    const auto& expected = alone[t % 2];
    // The size is asserted first because the loop below indexes both vectors by the expected
    // count.
    ASSERT_EQ(together[t].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(together[t][i].longitudes, expected[i].longitudes) << "thread " << t;
      ASSERT_EQ(Ephemeris_Text(together[t][i]), Ephemeris_Text(expected[i])) << "thread " << t;
    }
  }
}

TEST(PreciseSky, AReadingCarriesTheSkyAndTheNumbering) {
  const PreciseSky sky;
  BirthData b = Birth(1990, 7, 15, 8, 30);
  const Reading r = Compute_Reading(b, {-5, -30}, {&sky, Numbering::Traditional});
  EXPECT_EQ(r.positions.sky, SkyKind::Precise);
  EXPECT_EQ(r.numbering, Numbering::Traditional);
  EXPECT_EQ(Ephemeris_Text(r.positions), Expected_Precise_Source());
  for (std::size_t k = 0; k < kBodyCount; ++k) {
    // The symbols are worked out again from the longitudes that the same reading carries, so the
    // two parts of a reading cannot drift apart unnoticed.
    EXPECT_EQ(r.symbols[k], Degree_Number(r.positions.longitudes[k], Numbering::Traditional));
  }
  // The Sun of the overview example, in the true sky: 22 deg 31' Cancer, the 23rd.
  EXPECT_EQ(r.symbols[kSun], 113);
  // The precise part of the text depends on the source in use, so it comes from the support
  // helper: false asks for the full wording, true for the short one. The numbering part is fixed
  // and spelled out.
  EXPECT_EQ(Reading_Method_Text(r),
            Expected_Precise_Method(false) + ", traditional degree numbering");
  EXPECT_EQ(Reading_Method_Short_Text(r),
            Expected_Precise_Method(true) + ", traditional numbering");
  EXPECT_EQ(Reading_Method_Text(Compute_Reading(b, {-5, -30})),
            "Classic sky, classic degree numbering");
}

}  // namespace
}  // namespace halvarin

namespace halvarin {
namespace {

TEST(PreciseSky, AMissingMoonFileIsNamedNotHidden) {
  if (!Ephemeris_Files_Installed())
    GTEST_SKIP() << "the ephemeris files (swe-basic-data) are not installed";
  // The planets' file without the Moon's: the library takes the Moon from its
  // analytic theory while it still flags the answer as the files'.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("halvarin-planets-only-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Only the planets' file is copied. The Moon's file, semo_18.se1, is left out on purpose, which
  // gives a folder that serves some bodies and not others.
  std::filesystem::copy_file(std::filesystem::path(kDefaultEphemerisFolder) / "sepl_18.se1",
                             folder / "sepl_18.se1",
                             std::filesystem::copy_options::overwrite_existing);
  const PreciseSky mixed(folder.string());
  const PreciseSky files(kDefaultEphemerisFolder, nullptr);
  const PreciseSky analytic("/nonexistent/halvarin-ephemeris");
  const BirthData b = Birth(1990, 7, 15, 3, 0);
  const SkyPositions m = mixed.Longitudes(b, {0, 0});
  EXPECT_EQ(Ephemeris_Text(m), "files, analytic for the Moon");
  // The mask has one bit per body, so the Moon alone, index 1, is the value 2. Equality also
  // proves that no other body is marked.
  EXPECT_EQ(m.analyticBodies, 1u << kMoon);
  EXPECT_LT(std::fabs(Arc_Seconds_Between(m.longitudes[kMoon],
                                          analytic.Longitudes(b, {0, 0}).longitudes[kMoon])),
            1e-5);
  // Together with the check above this pins down where the Moon came from: it matches the theory
  // and differs from the files, so the mark is true and not merely set.
  EXPECT_NE(m.longitudes[kMoon], files.Longitudes(b, {0, 0}).longitudes[kMoon]);
  for (std::size_t k = 0; k < kBodyCount; ++k) {
    if (k == kMoon) continue;
    EXPECT_LT(
        std::fabs(Arc_Seconds_Between(m.longitudes[k], files.Longitudes(b, {0, 0}).longitudes[k])),
        0.01)
        << k;
  }
  const Reading r = Compute_Reading(b, {0, 0}, {&mixed, Numbering::Classic});
  EXPECT_EQ(Ephemeris_Text(r.positions), "files, analytic for the Moon");
  EXPECT_EQ(Reading_Method_Text(r),
            "Precise sky (Swiss Ephemeris, ephemeris files, analytic theory for the Moon), "
            "classic degree numbering");
  EXPECT_EQ(Reading_Method_Short_Text(r),
            "Precise sky (files, analytic for the Moon), classic numbering");
  // The whole chart: the true node comes from the Moon's orbit, so it too is
  // the analytic theory's; the mean node and the outer planets are not.
  const SkyPositions meanNode = mixed.Points(b, {0, 0}, std::nullopt, {true, NodeKind::Mean});
  EXPECT_EQ(Ephemeris_Text(meanNode), "files, analytic for the Moon");
  const SkyPositions trueNode = mixed.Points(b, {0, 0}, std::nullopt, {true, NodeKind::True});
  EXPECT_EQ(Ephemeris_Text(trueNode), "files, analytic for the Moon and the North Node");
  EXPECT_EQ(trueNode.analyticBodies, 1u << kMoon | 1u << BodyIndex(Body::NorthNode));
  // When the theory supplies the whole answer the text is the one word, with no list of bodies,
  // even with the true node asked for.
  EXPECT_EQ(Ephemeris_Text(analytic.Points(b, {0, 0}, std::nullopt, {true, NodeKind::True})),
            "analytic");
  std::filesystem::remove_all(folder);
}

TEST(PreciseSky, EachSourceHasItsName) {
  const std::uint32_t moon = 1u << kMoon, mars = 1u << 4, sun = 1u << kSun;
  const std::uint32_t node = 1u << BodyIndex(Body::NorthNode);
  struct Case {
    // The source is the main one; the two masks name the exceptions to it, bodies taken from the
    // theory and points taken from the files.
    SkySource source;
    std::uint32_t analytic;
    std::uint32_t files;
    const char* name;
  };
  // The rows cover the wording of the list: one name, two joined by "and", three or more with
  // commas. The same seven-body mask gives plain "analytic" under the Analytic source, but is
  // spelled out body by body under Files.
  const Case cases[] = {
      {SkySource::Formulas, 0, 0, ""},
      {SkySource::Files, 0, 0, "files"},
      {SkySource::Analytic, kSevenBodies, 0, "analytic"},
      {SkySource::Files, moon, 0, "files, analytic for the Moon"},
      {SkySource::Files, moon | mars, 0, "files, analytic for the Moon and Mars"},
      {SkySource::Files, sun | moon | mars, 0, "files, analytic for the Sun, the Moon and Mars"},
      {SkySource::Files, kSevenBodies, 0,
       "files, analytic for the Sun, the Moon, Mercury, Venus, Mars, Jupiter and Saturn"},
      {SkySource::Files, moon | node, 0, "files, analytic for the Moon and the North Node"},
      {SkySource::Almanac, 0, 0, "almanac"},
      {SkySource::Almanac, 0, node, "almanac, files for the North Node"},
  };
  for (const Case& c : cases) {
    // A fresh object for each row, with no sky asked: the text has to follow from these three
    // fields alone.
    SkyPositions positions;
    positions.source = c.source;
    positions.analyticBodies = c.analytic;
    positions.filesPoints = c.files;
    EXPECT_EQ(Ephemeris_Text(positions), c.name);
  }
}

}  // namespace
}  // namespace halvarin
