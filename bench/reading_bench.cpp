// One birth's seven degree numbers, both engines, from BirthData; and one
// precise reading side by side with Swiss Ephemeris alone for the same seven
// bodies at the same instants.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include "astro/precise_sky.h"
#include "entry/reading.h"

namespace {

using halvarin::BirthData;
using halvarin::ZoneCorrection;

// Births spread over the supported years so that no one path is favoured.
std::vector<BirthData> Spread_Of_Births() {
  std::vector<BirthData> births;
  for (int i = 0; i < 1024; ++i) {
    BirthData b;
    b.BirthYear = static_cast<std::int16_t>(1901 + (i * 37) % 150);
    b.BirthMonth = static_cast<std::int16_t>(1 + (i * 7) % 12);
    b.BirthDay = static_cast<std::int16_t>(1 + (i * 11) % 28);
    b.BirthHour = static_cast<std::int16_t>((i * 5) % 24);
    b.BirthMinute = static_cast<std::int16_t>((i * 13) % 60);
    b.ZoneHours = static_cast<std::int16_t>(i % 13);
    b.ZoneMinutes = static_cast<std::int16_t>(i % 3 == 0 ? 30 : 0);
    b.LonDegrees = static_cast<std::int16_t>((i * 17) % 180);
    b.IsEast = i % 2 == 0;
    b.IsDaylightSaving = i % 5 == 0;
    births.push_back(b);
  }
  return births;
}

ZoneCorrection Zone_Of(const BirthData& birth) {
  return {static_cast<std::int16_t>(birth.IsEast ? -birth.ZoneHours : birth.ZoneHours),
          static_cast<std::int16_t>(birth.IsEast ? -birth.ZoneMinutes : birth.ZoneMinutes)};
}

void BM_SevenDegreeNumbers(benchmark::State& state) {
  const std::vector<BirthData> births = Spread_Of_Births();
  std::size_t i = 0;
  for (auto _ : state) {
    const BirthData& birth = births[i++ & 1023];
    benchmark::DoNotOptimize(halvarin::Compute_Reading(birth, Zone_Of(birth)).symbols);
  }
}
BENCHMARK(BM_SevenDegreeNumbers);

// The library alone: seven apparent longitudes of date at instants worked out
// beforehand, with the ephemeris files.
void BM_SwissEphemerisAlone(benchmark::State& state) {
  const std::vector<BirthData> births = Spread_Of_Births();
  std::vector<double> instants;
  for (const BirthData& b : births) {
    instants.push_back(halvarin::Universal_Julian_Day(b, Zone_Of(b)));
  }
  swe_set_ephe_path(halvarin::Default_Ephemeris_Folder().c_str());
  std::size_t i = 0;
  for (auto _ : state) {
    const double instant = instants[i++ & 1023];
    double longitudes[7];
    for (int body = SE_SUN; body <= SE_SATURN; ++body) {
      double result[6];
      char error[AS_MAXCH];
      swe_calc_ut(instant, body, SEFLG_SWIEPH, result, error);
      longitudes[body] = result[0];
    }
    benchmark::DoNotOptimize(longitudes);
  }
}
BENCHMARK(BM_SwissEphemerisAlone);

// A precise reading: the universal time, the library's seven longitudes, how
// they were found, and the degree numbers.
void BM_PreciseSevenDegreeNumbers(benchmark::State& state) {
  const std::vector<BirthData> births = Spread_Of_Births();
  const halvarin::PreciseSky sky;
  const halvarin::ReadingChoice choice{&sky, halvarin::Numbering::Traditional};
  std::size_t i = 0;
  for (auto _ : state) {
    const BirthData& birth = births[i++ & 1023];
    benchmark::DoNotOptimize(halvarin::Compute_Reading(birth, Zone_Of(birth), choice).symbols);
  }
}
BENCHMARK(BM_PreciseSevenDegreeNumbers);

}  // namespace

BENCHMARK_MAIN();
