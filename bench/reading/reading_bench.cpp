// One birth's seven degree numbers, both engines, from BirthData; and one
// precise reading side by side with Swiss Ephemeris alone for the same seven
// bodies at the same instants, and the same for the whole chart's thirteen
// points.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include "astro/precise_sky.h"
#include "reading/reading.h"
#include "support/births.h"

namespace {

using halvarin::BirthData;

using halvarin::bench_support::Zone_Of;
using halvarin::bench_support::Zones;

std::vector<BirthData> Spread_Of_Births() {
  return halvarin::bench_support::Spread_Of_Births(1024, Zones::WithHalfHoursAndSummerTime);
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

// A precise reading: the universal time, the seven longitudes, how they were
// found, and the degree numbers; range(0): 0 the library alone, 1 the
// almanac.
void BM_PreciseSevenDegreeNumbers(benchmark::State& state) {
  const std::vector<BirthData> births = Spread_Of_Births();
  const bool almanac = state.range(0) == 1;
  if (almanac && !halvarin::Shared_Almanac()) {
    state.SkipWithError("no almanac in this build");
    return;
  }
  const halvarin::PreciseSky sky =
      almanac ? halvarin::PreciseSky()
              : halvarin::PreciseSky(halvarin::Default_Ephemeris_Folder(), nullptr);
  const halvarin::ReadingChoice choice{&sky, halvarin::Numbering::Traditional};
  std::size_t i = 0;
  for (auto _ : state) {
    const BirthData& birth = births[i++ & 1023];
    benchmark::DoNotOptimize(halvarin::Compute_Reading(birth, Zone_Of(birth), choice).symbols);
  }
}
BENCHMARK(BM_PreciseSevenDegreeNumbers)->ArgName("almanac")->Arg(0)->Arg(1);

// Births with latitudes from the equator to 89 degrees, for the angles.
std::vector<BirthData> Births_With_Latitudes() {
  std::vector<BirthData> births = Spread_Of_Births();
  for (std::size_t i = 0; i < births.size(); ++i) {
    births[i].LatDegrees = static_cast<std::int16_t>((i * 29) % 90);
    births[i].LatMinutes = static_cast<std::int16_t>((i * 7) % 60);
    births[i].IsSouth = i % 3 == 0;
  }
  return births;
}

// The library alone for the whole chart: the ten bodies and the node, then
// the houses for the Ascendant and the Midheaven, at instants and places
// worked out beforehand.
void BM_SwissEphemerisAloneWholeChart(benchmark::State& state) {
  const std::vector<BirthData> births = Births_With_Latitudes();
  std::vector<double> instants;
  std::vector<halvarin::GeoPlace> places;
  for (const BirthData& b : births) {
    instants.push_back(halvarin::Universal_Julian_Day(b, Zone_Of(b)));
    places.push_back(halvarin::Birth_Place(b));
  }
  swe_set_ephe_path(halvarin::Default_Ephemeris_Folder().c_str());
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 1023;
    double longitudes[13];
    for (int body = SE_SUN; body <= SE_MEAN_NODE; ++body) {
      double result[6];
      char error[AS_MAXCH];
      swe_calc_ut(instants[k], body, SEFLG_SWIEPH, result, error);
      longitudes[body] = result[0];
    }
    double cusps[13];
    double angles[10];
    swe_houses_ex(instants[k], SEFLG_SWIEPH, places[k].latitude, places[k].longitude, 'O', cusps,
                  angles);
    longitudes[11] = angles[SE_ASC];
    longitudes[12] = angles[SE_MC];
    benchmark::DoNotOptimize(longitudes);
  }
}
BENCHMARK(BM_SwissEphemerisAloneWholeChart);

// A whole-chart precise reading: the universal time and place, the library's
// thirteen points, and the degree numbers.
void BM_PreciseWholeChartDegreeNumbers(benchmark::State& state) {
  const std::vector<BirthData> births = Births_With_Latitudes();
  const halvarin::PreciseSky sky;
  halvarin::ReadingChoice choice{&sky, halvarin::Numbering::Traditional};
  choice.chart = {true, halvarin::NodeKind::Mean};
  std::size_t i = 0;
  for (auto _ : state) {
    const BirthData& birth = births[i++ & 1023];
    benchmark::DoNotOptimize(halvarin::Compute_Reading(birth, Zone_Of(birth), choice).symbols);
  }
}
BENCHMARK(BM_PreciseWholeChartDegreeNumbers);

}  // namespace

BENCHMARK_MAIN();
