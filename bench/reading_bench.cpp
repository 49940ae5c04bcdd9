// One birth's seven degree numbers, both engines, from BirthData.
#include <benchmark/benchmark.h>

#include "entry/reading.h"

namespace {

using halvarin::BirthData;
using halvarin::ZoneCorrection;

void BM_SevenDegreeNumbers(benchmark::State& state) {
  // Births spread over the supported years so that no one path is favoured.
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
  std::size_t i = 0;
  for (auto _ : state) {
    const BirthData& birth = births[i++ & 1023];
    const ZoneCorrection zone{
        static_cast<std::int16_t>(birth.IsEast ? -birth.ZoneHours : birth.ZoneHours),
        static_cast<std::int16_t>(birth.IsEast ? -birth.ZoneMinutes : birth.ZoneMinutes)};
    benchmark::DoNotOptimize(halvarin::Compute_Reading(birth, zone).symbols);
  }
}
BENCHMARK(BM_SevenDegreeNumbers);

}  // namespace

BENCHMARK_MAIN();
