// The birth-time window: the degrees each body reaches over a whole unknown
// day and over two hours either side, in both skies, beside asking the sky
// about every minute of the day.
#include <benchmark/benchmark.h>

#include <vector>

#include "astro/precise_sky.h"
#include "astro/time_window.h"

namespace {

using halvarin::BirthData;
using halvarin::ZoneCorrection;

// Births spread over the form's years and zones.
std::vector<BirthData> Window_Births() {
  std::vector<BirthData> births;
  for (int i = 0; i < 64; ++i) {
    BirthData b;
    b.BirthYear = static_cast<std::int16_t>(1901 + (i * 37) % 150);
    b.BirthMonth = static_cast<std::int16_t>(1 + (i * 7) % 12);
    b.BirthDay = static_cast<std::int16_t>(1 + (i * 11) % 28);
    b.BirthHour = static_cast<std::int16_t>((i * 5) % 24);
    b.BirthMinute = static_cast<std::int16_t>((i * 13) % 60);
    b.ZoneHours = static_cast<std::int16_t>(i % 13);
    b.LonDegrees = static_cast<std::int16_t>((i * 17) % 180);
    b.IsEast = i % 2 == 0;
    births.push_back(b);
  }
  return births;
}

ZoneCorrection Zone_Of(const BirthData& b) {
  const int sign = b.IsEast ? -1 : 1;
  return {static_cast<std::int16_t>(sign * b.ZoneHours), 0};
}

const halvarin::SkyEngine& Sky(int which) {
  static const halvarin::PreciseSky precise;
  return which == 0 ? halvarin::Classic_Sky() : static_cast<const halvarin::SkyEngine&>(precise);
}

// range(0): 0 classic sky, 1 precise sky; range(1): window minutes, -1 for an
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
    ->Args({0, 120})
    ->Args({1, 120})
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
BENCHMARK(BM_EveryMinuteOfADay)->ArgName("precise")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
