/*
 * Holds the precomputed almanac to Swiss Ephemeris, first by reading longitudes straight from it
 * and then through the sky object that puts it in front of the library. Two skies run side by side
 * where it matters, one given an almanac and one given a null pointer, and the text naming the
 * source shows which of them answered. The file tests read the real almanac's bytes, change a
 * copy, mend the checksum where another check has to do the refusing, and look for the reason in
 * the error. Tests that need the built almanac skip themselves first, before Shared_Almanac is
 * dereferenced.
 */
#include "astro/almanac.h"

#include <gtest/gtest.h>
#include <swephexp.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "astro/almanac_format.h"
#include "astro/precise_sky.h"
#include "reading/reading.h"
#include "support/births.h"
#include "support/sky_source.h"

namespace halvarin {
namespace {

namespace fmt = almanac_format;

// The almanac this build made, or a skip when there is none (no ephemeris
// files at build time).
#define REQUIRE_ALMANAC()                                \
  if (!Shared_Almanac() || !Ephemeris_Files_Installed()) \
  GTEST_SKIP() << "no almanac in this build (the ephemeris files were missing)"

// The returned flags tell which ephemeris was really used. The library can fall back to its
// analytic theory without failing, so a non-negative result is not enough: the SEFLG_SWIEPH bit
// must still be set, or the comparison would be made against the wrong source.
double Library_Longitude(int body, double day) {
  double result[6] = {};
  char error[AS_MAXCH] = "";
  const int32 got = swe_calc_ut(day, body, SEFLG_SWIEPH, result, error);
  EXPECT_TRUE(got >= 0 && (got & SEFLG_SWIEPH) != 0) << error;
  return result[0];
}

// The remainder folds the difference into -180 to 180, so places on either side of 0 Aries count
// as close: 359.9999 and 0.0001 differ by 0.0002 degrees, which is 0.72 arc seconds, not nearly a
// full circle.
double Arc_Seconds(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) * 3600; }

// A file that cannot be opened gives an empty vector rather than an error.
std::vector<std::byte> File_Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(chars.size());
  std::memcpy(bytes.data(), chars.data(), chars.size());
  return bytes;
}

// The header's checksum made right again after a change, as a tool that
// meant to write the changed file would.
void Seal(std::vector<std::byte>& bytes) {
  std::uint64_t sum = fmt::kChecksumStart;
  // The sum starts after the header, so storing it in the header does not alter what it covers.
  // The body is taken in whole 8-byte words, so its length must be a multiple of 8 or the last
  // copy would run past the end.
  for (std::size_t at = sizeof(fmt::Header); at < bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    sum = fmt::Checksum_Step(sum, word);
  }
  std::memcpy(bytes.data() + offsetof(fmt::Header, checksum), &sum, sizeof sum);
}

TEST(Almanac, AgreesWithTheLibraryWithinAThousandthOfAnArcSecond) {
  REQUIRE_ALMANAC();
  // The first dereference gives the pointer that PreciseSky takes, the second the almanac itself.
  const Almanac& almanac = **Shared_Almanac();
  // This test calls the library directly, so it must set the folder itself; without it the files
  // might not be found and Library_Longitude would report the fallback.
  swe_set_ephe_path(kDefaultEphemerisFolder);
  // The seed is fixed so that a failure can be met again on the next run.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> days(almanac.First_Day(), almanac.Last_Day());
  int bodies = 0;
  for (int body = 0; body <= fmt::kLastBody; ++body) {
    if (!almanac.Holds_Body(body)) continue;
    ++bodies;
    double worst = 0;
    for (int i = 0; i < 400; ++i) {
      const double day = days(random);
      const double library = Library_Longitude(body, day);
      // Dereferenced unchecked because the body was just found to be held and the day is drawn
      // from between the almanac's own first and last days.
      const double mine = *almanac.Longitude(body, day);
      ASSERT_GE(mine, 0);
      ASSERT_LT(mine, 360);
      const double error = Arc_Seconds(mine, library);
      worst = std::max(worst, error);
      // The degree numbers agree but within 0.001" of a degree's edge.
      if (std::fabs(library - std::round(library)) * 3600 > 0.001) {
        // Without the guard a good answer could fail: 29.9999999 and 30.0000001 are 0.00072 arc
        // seconds apart, yet their floors are 29 and 30.
        EXPECT_EQ(std::floor(mine), std::floor(library)) << "body " << body << " day " << day;
      }
    }
    EXPECT_LT(worst, 0.001) << "body " << body;
  }
  // The seven of the reading, Uranus, Neptune, Pluto and the mean node.
  EXPECT_EQ(bodies, 11);
  swe_close();
}

TEST(Almanac, ThePreciseSkyAnswersFromItWithinTheSameAccuracy) {
  REQUIRE_ALMANAC();
  // With no second argument the sky finds the shared almanac by itself; the null pointer below
  // keeps the other sky on the library.
  const PreciseSky sky(kDefaultEphemerisFolder);
  const PreciseSky library(kDefaultEphemerisFolder, nullptr);
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> days(swe_julday(1901, 1, 1, 0, SE_GREG_CAL),
                                              swe_julday(2051, 1, 1, 0, SE_GREG_CAL));
  for (int i = 0; i < 300; ++i) {
    const double day = days(random);
    const SkyPositions fast = sky.Longitudes_At(day);
    const SkyPositions slow = library.Longitudes_At(day);
    // The sources are asserted before the numbers, since two skies answering from the same source
    // would agree and prove nothing. It also means that every day drawn has to lie within the
    // almanac's span.
    ASSERT_EQ(Ephemeris_Text(fast), "almanac");
    ASSERT_EQ(Ephemeris_Text(slow), "files");
    EXPECT_EQ(Sky_Name(fast.sky), "precise");
    for (std::size_t k = 0; k < kBodyCount; ++k) {
      EXPECT_LT(Arc_Seconds(fast.longitudes[k], slow.longitudes[k]), 0.001) << k << " " << day;
    }
  }
}

TEST(Almanac, TheLibraryAnswersJustOutsideItsDays) {
  REQUIRE_ALMANAC();
  const Almanac& almanac = **Shared_Almanac();
  const PreciseSky sky(kDefaultEphemerisFolder, &almanac);
  const PreciseSky library(kDefaultEphemerisFolder, nullptr);
  // A double holding a present-day Julian day resolves about 40 microseconds, so a step of one
  // second lands clearly on the intended side of the boundary.
  constexpr double kSecond = 1.0 / 86400;
  struct Case {
    const char* what;
    double day;
    bool inside;
  };
  const Case cases[] = {
      {"the first day", almanac.First_Day(), true},
      {"a second after the first day", almanac.First_Day() + kSecond, true},
      {"a second before the first day", almanac.First_Day() - kSecond, false},
      {"the last day", almanac.Last_Day(), true},
      {"a second before the last day", almanac.Last_Day() - kSecond, true},
      {"a second after the last day", almanac.Last_Day() + kSecond, false},
      {"a year before", almanac.First_Day() - 365, false},
      {"a year after", almanac.Last_Day() + 365, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SkyPositions got = sky.Longitudes_At(c.day);
    const SkyPositions expected = library.Longitudes_At(c.day);
    EXPECT_EQ(almanac.Holds(c.day), c.inside);
    if (c.inside) {
      EXPECT_EQ(Ephemeris_Text(got), "almanac");
      for (std::size_t k = 0; k < kBodyCount; ++k) {
        EXPECT_LT(Arc_Seconds(got.longitudes[k], expected.longitudes[k]), 0.001) << k;
      }
    } else {
      EXPECT_EQ(Ephemeris_Text(got), "files");
      // Exact equality, with no tolerance, because outside the span both skies get their numbers
      // from the library.
      EXPECT_EQ(got.longitudes, expected.longitudes);
      EXPECT_FALSE(almanac.Longitude(0, c.day));
    }
  }
  // NaN compares false with both ends, so a check written as "neither before the first day nor
  // after the last" would let it in.
  EXPECT_FALSE(almanac.Holds(NAN));
  // The true node is left to the library.
  EXPECT_FALSE(almanac.Holds_Body(SE_TRUE_NODE));
  EXPECT_FALSE(almanac.Longitude(SE_TRUE_NODE, 2451545.0));
  // Many bodies at once are each body's own answer, bit for bit; a body it
  // does not carry, or a day outside, leaves them all untouched.
  const std::uint32_t carried = (1u << (SE_MEAN_NODE + 1)) - 1;
  BodyLongitudes many{};
  // The mask has one bit for each body number. SE_MEAN_NODE is 10, so carried is (1 << 11) - 1,
  // bits 0 to 10 set, and SE_TRUE_NODE, 11, is the first bit beyond it.
  ASSERT_TRUE(almanac.Longitudes(2451545.3, carried, many));
  for (int k = 0; k <= SE_MEAN_NODE; ++k) {
    EXPECT_EQ(many[static_cast<std::size_t>(k)], *almanac.Longitude(k, 2451545.3)) << k;
  }
  BodyLongitudes untouched{};
  EXPECT_FALSE(almanac.Longitudes(2451545.3, carried | 1u << SE_TRUE_NODE, untouched));
  EXPECT_FALSE(almanac.Longitudes(almanac.Last_Day() + 1, carried, untouched));
  // The same array went through both refused calls, so a partial write by either would show here.
  EXPECT_EQ(untouched, BodyLongitudes{});
}

TEST(Almanac, ADamagedFileIsRefusedAndSaysWhy) {
  REQUIRE_ALMANAC();
  const std::vector<std::byte> sound = File_Bytes(Almanac_Path());
  ASSERT_GT(sound.size(), 100000u);
  {
    // The unchanged bytes must be accepted first; otherwise the refusals below could have some
    // cause other than the change made.
    const Outcome<Almanac> almanac = Almanac::From_Bytes(sound);
    ASSERT_TRUE(almanac) << almanac.error().message;
  }

  struct Case {
    const char* what;
    std::size_t keep;  // bytes kept from the start
    std::size_t flip;  // a byte turned over, or none
    bool sealed;       // the checksum made right after the change
    const char* why;   // in the refusal
  };
  // Zero cannot stand for "no flip", because byte 0 is a real target, the first of the magic.
  const std::size_t none = static_cast<std::size_t>(-1);
  // Rounded down to a multiple of 8 so that Seal reads whole words: a file of 100020 bytes would
  // be cut at 50008, not 50010.
  const std::size_t half = sound.size() / 2 / 8 * 8;
  const Case cases[] = {
      {"empty", 0, none, false, "empty"},
      {"the header cut", 40, none, false, "too short"},
      {"cut in half", half, none, false, "cut short"},
      {"cut in half and sealed", half, none, true, "cut short"},
      {"a coefficient's byte changed", sound.size(), sound.size() - 3, false, "checksum"},
      {"a record's byte changed", sound.size(), sizeof(fmt::Header) + 9, false, "checksum"},
      {"another magic", sound.size(), 0, false, "not a Halvarin almanac"},
      {"another version", sound.size(), offsetof(fmt::Header, version), false, "version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::byte> bytes(sound.begin(), sound.begin() + static_cast<long>(c.keep));
    // Exclusive or with a nonzero value changes the byte whatever it held. The flip comes before
    // the sealing, so a sealed case carries a checksum of the changed bytes.
    if (c.flip != none) bytes[c.flip] ^= std::byte{0x5a};
    if (c.sealed) Seal(bytes);
    const Outcome<Almanac> almanac = Almanac::From_Bytes(bytes);
    ASSERT_FALSE(almanac);
    EXPECT_NE(almanac.error().message.find(c.why), std::string::npos) << almanac.error().message;
  }
}

// A file far longer than its header says (a sparse tail of many gigabytes)
// is refused from its header and length, before its body is read.
TEST(Almanac, AFileLongerThanItsHeaderSaysIsRefusedUnread) {
  REQUIRE_ALMANAC();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("halvarin-almanac-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path longer = folder / "almanac.bin";
  std::filesystem::copy_file(Almanac_Path(), longer);
  // Taken before the file grows, since the error has to quote the length the header implies.
  const auto sound = std::filesystem::file_size(longer);
  // 20 << 30 is 21474836480 bytes, too many for a 32-bit int, hence the wide type before the
  // shift.
  std::filesystem::resize_file(longer, std::uintmax_t{20} << 30);
  const auto file = AlmanacFile::Open(longer.string());
  ASSERT_FALSE(file);
  const std::string& error = file.error().message;
  EXPECT_NE(error.find("longer than its header says"), std::string::npos) << error;
  EXPECT_NE(error.find(std::to_string(sound)), std::string::npos) << error;
  std::filesystem::remove_all(folder);
}

TEST(Almanac, OneMadeFromTheAnalyticTheoryOrAnotherLibraryNeverPassesForTheFiles) {
  REQUIRE_ALMANAC();
  const std::vector<std::byte> sound = File_Bytes(Almanac_Path());
  std::vector<std::byte> analytic = sound;
  const std::uint32_t source = fmt::kFromAnalyticTheory;
  std::memcpy(analytic.data() + offsetof(fmt::Header, source), &source, sizeof source);
  // With the checksum matching the body, the refusal has to come from the source field.
  Seal(analytic);
  const Outcome<Almanac> fromTheory = Almanac::From_Bytes(analytic);
  ASSERT_FALSE(fromTheory);
  EXPECT_NE(fromTheory.error().message.find("analytic theory"), std::string::npos)
      << fromTheory.error().message;

  std::vector<std::byte> other = sound;
  // The array is zero-filled after the text and copied whole, so nothing of the former version
  // string is left behind it. The case relies on the linked library being some other version.
  const char version[16] = "1.80.00";
  std::memcpy(other.data() + offsetof(fmt::Header, library), version, sizeof version);
  Seal(other);
  const Outcome<Almanac> fromOther = Almanac::From_Bytes(other);
  ASSERT_FALSE(fromOther);
  EXPECT_NE(fromOther.error().message.find("made with Swiss Ephemeris 1.80.00"), std::string::npos)
      << fromOther.error().message;
}

TEST(Almanac, AMissingOrDamagedFileLeavesTheLibraryToAnswer) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("halvarin-almanac-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    // The inner block closes the stream, so the bytes are on disk before AlmanacFile opens the
    // file.
    std::ofstream out(folder / "damaged.bin", std::ios::binary);
    out << "HALVALMC and then nothing a reader could use";
    ASSERT_TRUE(out.good());
  }
  // Joining the folder with an empty name gives the folder itself, which is how the last row
  // offers a directory in place of a file.
  const struct {
    const char* name;
    const char* why;
  } refused[] = {{"missing.bin", "cannot be opened"},
                 {"damaged.bin", "cannot be used"},
                 {"", "is not a file"}};
  for (const auto& r : refused) {
    const auto file = AlmanacFile::Open((folder / r.name).string());
    ASSERT_FALSE(file) << r.name;
    EXPECT_NE(file.error().message.find(r.why), std::string::npos) << file.error().message;
  }
  std::filesystem::remove_all(folder);
  // Without an almanac the sky is the library's, as it always was.
  const PreciseSky sky(kDefaultEphemerisFolder, nullptr);
  const SkyPositions p = sky.Longitudes(test_support::Birth(1990, 7, 15, 3, 0), {0, 0});
  EXPECT_EQ(Ephemeris_Text(p), Ephemeris_Files_Installed() ? "files" : "analytic");
}

TEST(Almanac, ItStandsForTheFilesOnly) {
  REQUIRE_ALMANAC();
  // Where the library would answer from its analytic theory, the almanac
  // does not answer for it.
  const PreciseSky analytic("/nonexistent/halvarin-ephemeris", *Shared_Almanac());
  EXPECT_EQ(Ephemeris_Text(analytic.Longitudes_At(2451545.0)), "analytic");
  // 400 characters is more than the library's AS_MAXCH of 256; such a folder must count as having
  // no files, so the almanac stays silent here too.
  const PreciseSky tooLong(std::string(400, 'x'), *Shared_Almanac());
  EXPECT_EQ(Ephemeris_Text(tooLong.Longitudes_At(2451545.0)), "analytic");
}

TEST(Almanac, TheFileIsFoundWhereTheEnvironmentSays) {
  const char* before = std::getenv("HALVARIN_ALMANAC");
  // Copied at once, because the setenv calls below may invalidate the pointer from getenv.
  // Afterwards the pointer is only compared with null, which tells a variable that was unset from
  // one that was empty.
  const std::string saved = before != nullptr ? before : "";
  ::setenv("HALVARIN_ALMANAC", "/somewhere/else.bin", 1);
  EXPECT_EQ(Almanac_Path(), "/somewhere/else.bin");
  ::setenv("HALVARIN_ALMANAC", "", 1);
  // An empty variable counts as unset: the path falls back to a default instead of becoming empty.
  EXPECT_NE(Almanac_Path(), "");
  EXPECT_NE(Almanac_Path(), "/somewhere/else.bin");
  if (before != nullptr) {
    ::setenv("HALVARIN_ALMANAC", saved.c_str(), 1);
  } else {
    ::unsetenv("HALVARIN_ALMANAC");
  }
}

}  // namespace
}  // namespace halvarin
