// The Sabian calendar's events: a year of the sky's events (lunations,
// eclipses, stations, ingresses), the eclipses alone, and a year of
// transits of Jupiter to Pluto to thirty birth degrees in every aspect.
#include <benchmark/benchmark.h>

#include <vector>

#include "astro/precise_sky.h"
#include "astro/sky_events.h"

namespace {

const halvarin::PreciseSky& Precise() {
  static const halvarin::PreciseSky sky;
  return sky;
}

// Years within the almanac, one after another.
constexpr double kFirstYear = 2451544.5;  // 2000-01-01
double Year_Start(std::size_t i) { return kFirstYear + 365.25 * static_cast<double>(i % 40); }

// range(0): the kinds of event, as EventKinds bits.
void BM_YearOfSkyEvents(benchmark::State& state) {
  halvarin::EventSearch search;
  search.kinds = static_cast<unsigned>(state.range(0));
  std::size_t i = 0;
  double events = 0;
  for (auto _ : state) {
    search.firstDay = Year_Start(i++);
    search.lastDay = search.firstDay + 365.25;
    const auto found = halvarin::Find_Sky_Events(Precise(), search);
    if (!found) {
      state.SkipWithError(found.error().message.c_str());
      return;
    }
    events += static_cast<double>(found->size());
    benchmark::DoNotOptimize(found->data());
  }
  state.counters["events"] = benchmark::Counter(events, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_YearOfSkyEvents)
    ->Arg(halvarin::kLunationEvents | halvarin::kEclipseEvents | halvarin::kStationEvents |
          halvarin::kIngressEvents)
    ->Arg(halvarin::kLunationEvents)
    ->Arg(halvarin::kEclipseEvents)
    ->Arg(halvarin::kStationEvents)
    ->Arg(halvarin::kIngressEvents)
    ->Unit(benchmark::kMillisecond);

// range(0): how many birth degrees; Jupiter to Pluto in conjunction,
// opposition and square to each.
void BM_YearOfTransits(benchmark::State& state) {
  halvarin::EventSearch search;
  search.kinds = halvarin::kTransitEvents;
  search.aspects = halvarin::Aspect_Bit(halvarin::AspectKind::Conjunction) |
                   halvarin::Aspect_Bit(halvarin::AspectKind::Opposition) |
                   halvarin::Aspect_Bit(halvarin::AspectKind::Square);
  for (int k = 0; k < state.range(0); ++k) {
    search.natal.push_back({k % 13, static_cast<halvarin::SymbolNumber>(1 + (k * 47) % 360)});
  }
  std::size_t i = 0;
  double events = 0;
  for (auto _ : state) {
    search.firstDay = Year_Start(i++);
    search.lastDay = search.firstDay + 365.25;
    const auto found = halvarin::Find_Sky_Events(Precise(), search);
    if (!found) {
      state.SkipWithError(found.error().message.c_str());
      return;
    }
    events += static_cast<double>(found->size());
    benchmark::DoNotOptimize(found->data());
  }
  state.counters["events"] = benchmark::Counter(events, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_YearOfTransits)->Arg(13)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
