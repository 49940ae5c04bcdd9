// The birth-time window: the degrees each body reaches over a whole unknown
// day and over two hours either side, in both skies, beside asking the sky
// about every minute of the day.
#include <benchmark/benchmark.h>

#include <vector>

#include "astro/precise_sky.h"
#include "astro/time_window.h"
#include "support/births.h"

namespace {

using halvarin::BirthData;

using halvarin::bench_support::Zone_Of;
using halvarin::bench_support::Zones;

std::vector<BirthData> Window_Births() {
  return halvarin::bench_support::Spread_Of_Births(64, Zones::WholeHours);
}

// 0 the classic sky, 1 the precise sky from the library alone, 2 the precise
// sky from the almanac (the library where it has none).
const halvarin::SkyEngine& Sky(int which) {
  static const halvarin::PreciseSky library(halvarin::Default_Ephemeris_Folder(), nullptr);
  static const halvarin::PreciseSky almanac;
  if (which == 0) return halvarin::Classic_Sky();
  return which == 1 ? library : almanac;
}

// range(0): the sky as Sky numbers it; range(1): window minutes, -1 for an
// unknown time.
void BM_DegreesInWindow(benchmark::State& state) {
  const auto births = Window_Births();
  const halvarin::SkyEngine& sky = Sky(static_cast<int>(state.range(0)));
  const halvarin::TimeWindow window{state.range(1) < 0,
                                    static_cast<int>(std::max<std::int64_t>(0, state.range(1)))};
  std::size_t i = 0;
  double evaluated = 0;
  for (auto _ : state) {
    const BirthData& birth = births[i++ % births.size()];
    int minutes = 0;
    benchmark::DoNotOptimize(halvarin::Degrees_In_Window(sky, birth, Zone_Of(birth), window,
                                                         halvarin::Numbering::Classic, &minutes));
    evaluated += minutes;
  }
  state.counters["minutesAsked"] =
      benchmark::Counter(evaluated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DegreesInWindow)
    ->ArgNames({"precise", "window"})
    ->Args({0, -1})
    ->Args({1, -1})
    ->Args({2, -1})
    ->Args({0, 120})
    ->Args({1, 120})
    ->Args({2, 120})
    ->Unit(benchmark::kMillisecond);

// The whole chart's thirteen points over an unknown day in the precise sky,
// at a latitude (range(0), degrees north): the planets and the node by their
// bounds, the angles every minute near and beyond the polar circles.
void BM_WholeChartUnknownDay(benchmark::State& state) {
  auto births = Window_Births();
  for (BirthData& b : births) b.LatDegrees = static_cast<std::int16_t>(state.range(0));
  const halvarin::SkyEngine& sky = Sky(1);
  const halvarin::ChartPoints chart{true, halvarin::NodeKind::True};
  std::size_t i = 0;
  double evaluated = 0;
  for (auto _ : state) {
    const BirthData& birth = births[i++ % births.size()];
    int minutes = 0;
    benchmark::DoNotOptimize(halvarin::Degrees_In_Window(sky, birth, Zone_Of(birth), std::nullopt,
                                                         {true, 0}, halvarin::Numbering::Classic,
                                                         chart, &minutes));
    evaluated += minutes;
  }
  state.counters["minutesAsked"] =
      benchmark::Counter(evaluated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeChartUnknownDay)
    ->ArgName("latitude")
    ->Arg(0)
    ->Arg(45)
    ->Arg(70)
    ->Arg(89)
    ->Unit(benchmark::kMillisecond);

// The same day asked minute by minute, for comparison.
void BM_EveryMinuteOfADay(benchmark::State& state) {
  const auto births = Window_Births();
  const halvarin::SkyEngine& sky = Sky(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    const BirthData& birth = births[i++ % births.size()];
    for (int m = -720; m < 720; ++m) {
      benchmark::DoNotOptimize(
          sky.Longitudes(halvarin::Shift_Birth_Minutes(birth, m), Zone_Of(birth)).longitudes);
    }
  }
}
BENCHMARK(BM_EveryMinuteOfADay)
    ->ArgName("precise")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
