// The progressed timeline: a hundred years of every degree entry for the
// seven (classic sky, and the precise sky from its almanac) and for the
// whole chart (precise sky); today's symbols at a place beside one precise
// reading of the whole chart, which is what `now` is measured against.
#include <benchmark/benchmark.h>

#include <vector>

#include "astro/precise_sky.h"
#include "astro/progression.h"
#include "reading/reading.h"
#include "reading/timeline.h"
#include "support/births.h"

namespace {

using halvarin::BirthData;
using halvarin::bench_support::Zone_Of;
using halvarin::bench_support::Zones;

std::vector<BirthData> Timeline_Births() {
  std::vector<BirthData> births = halvarin::bench_support::Spread_Of_Births(16, Zones::WholeHours);
  // Latitudes from the tropics to the middle north and south.
  for (std::size_t i = 0; i < births.size(); ++i) {
    births[i].LatDegrees = static_cast<std::int16_t>((i * 13) % 60);
    births[i].IsSouth = i % 3 == 0;
  }
  return births;
}

const halvarin::PreciseSky& Precise() {
  static const halvarin::PreciseSky sky;
  return sky;
}

constexpr int kHundredYears = 36525;

// range(0): 0 the seven in the classic sky, 1 the seven in the precise sky,
// 2 the whole chart (precise).
void BM_HundredYearTimeline(benchmark::State& state) {
  const auto births = Timeline_Births();
  const int which = static_cast<int>(state.range(0));
  const halvarin::SkyEngine& sky =
      which == 0 ? halvarin::Classic_Sky() : static_cast<const halvarin::SkyEngine&>(Precise());
  const halvarin::ChartPoints chart{which == 2, halvarin::NodeKind::Mean};
  std::size_t i = 0;
  double entries = 0, asked = 0;
  for (auto _ : state) {
    const BirthData& birth = births[i++ % births.size()];
    const halvarin::Progression progression(sky, birth, Zone_Of(birth), std::nullopt, chart);
    int evaluations = 0;
    const auto found = halvarin::Degree_Entries(progression, halvarin::Numbering::Classic,
                                                halvarin::Every_Point(chart.Count()), 0,
                                                kHundredYears, &evaluations);
    entries += static_cast<double>(found.size());
    asked += evaluations;
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["entries"] = benchmark::Counter(entries, benchmark::Counter::kAvgIterations);
  state.counters["momentsAsked"] = benchmark::Counter(asked, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HundredYearTimeline)
    ->ArgNames({"sky"})
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// The moments `now` is measured at: from 2026-12-16 on, a little over a
// third of a day apart, round ten years, so that however many iterations run
// they stay in the years the almanac holds (as now does).
constexpr double kFirstNow = 2461390.5;
double Next_Now(double day) {
  day += 0.37;
  return day >= kFirstNow + 3652 ? day - 3652 : day;
}

// Today's symbols at a place: the whole chart's points and when each enters
// its next degree.
void BM_NowAtAPlace(benchmark::State& state) {
  double day = kFirstNow;
  for (auto _ : state) {
    benchmark::DoNotOptimize(halvarin::Today_Points(Precise(), day, halvarin::GeoPlace{51.5, -0.1},
                                                    halvarin::Numbering::Classic));
    day = Next_Now(day);
  }
}
BENCHMARK(BM_NowAtAPlace)->Unit(benchmark::kMicrosecond);

// The Sun and the Moon alone.
void BM_NowSunAndMoon(benchmark::State& state) {
  double day = kFirstNow;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        halvarin::Today_Points(Precise(), day, std::nullopt, halvarin::Numbering::Classic));
    day = Next_Now(day);
  }
}
BENCHMARK(BM_NowSunAndMoon)->Unit(benchmark::kMicrosecond);

// One precise reading of the whole chart, for comparison with `now`.
void BM_WholeChartReading(benchmark::State& state) {
  const auto births = Timeline_Births();
  halvarin::ReadingChoice choice{&Precise(), halvarin::Numbering::Classic};
  choice.chart = {true, halvarin::NodeKind::Mean};
  std::size_t i = 0;
  for (auto _ : state) {
    const BirthData& birth = births[i++ % births.size()];
    benchmark::DoNotOptimize(halvarin::Compute_Reading(birth, Zone_Of(birth), choice).symbols);
  }
}
BENCHMARK(BM_WholeChartReading)->Unit(benchmark::kMicrosecond);

}  // namespace
