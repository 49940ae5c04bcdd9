// Searching the atlas as the form's completer and --place do: a query from
// its first letters to the whole name, narrowed or not, 10 matches each.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <cstdlib>
#include <span>
#include <string>

#include "atlas/place_fill.h"
#include "atlas/qt_atlas.h"

namespace {

void BM_FindPlaces(benchmark::State& state, const char* query) {
  const halvarin::Outcome<const halvarin::Atlas*> shared = halvarin::Shared_Atlas();
  if (!shared) {
    state.SkipWithError(shared.error().message.c_str());
    return;
  }
  const halvarin::Atlas* atlas = *shared;
  for (auto _ : state) benchmark::DoNotOptimize(atlas->Find_Places(query, 10));
}

// One letter matches the most names: the slowest case.
BENCHMARK_CAPTURE(BM_FindPlaces, one_letter, "s")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, two_letters, "sa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, name, "Springfield")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, narrowed, "Springfield, Illinois, United States")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, accents, "sao paulo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, region_without_comma, "Portland Oregon")
    ->Unit(benchmark::kMillisecond);
// The ways people name a place beyond its name, region and country.
BENCHMARK_CAPTURE(BM_FindPlaces, region_code, "Sydney, N.S.W.")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, second_region, "Salisbury, Wiltshire")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, former_country, "Leningrad, USSR")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, larger_place_nearby, "Bronx, New York City")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, one_letter_by_a_city, "s, London")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, full_label, "Mount Vernon, Posey County, Indiana, United States")
    ->Unit(benchmark::kMillisecond);
// A part after a comma taken as a country, by name or code, or as a region by
// its code, and a slip with the country given: each part is looked up among
// every country's names.
BENCHMARK_CAPTURE(BM_FindPlaces, comma_country, "Pune, India")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, country_code, "London, CA")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, comma_region_code, "Portland, OR")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, typo_with_country, "Torronto, Canada")
    ->Unit(benchmark::kMillisecond);
// Nothing matches: every name of the same first letter is measured against it.
BENCHMARK_CAPTURE(BM_FindPlaces, suggestion, "Sprngfielt")->Unit(benchmark::kMillisecond);
// The longest and most divided queries the search takes.
const std::string kLongest(300, 's');
BENCHMARK_CAPTURE(BM_FindPlaces, longest_query, kLongest.c_str())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, most_parts, "s, s, s, s, s, s, s, s")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, many_words,
                  "s a s a s a s a s a s a s a s a s a s a s a s a s a s a s a s a s a s a s a s a "
                  "s a s a s a s a s a s a s a s a s a s a s a s a s a s a s a s a s a s a s a s a")
    ->Unit(benchmark::kMillisecond);

// The first look-up: the file read into memory, its checksum and every offset
// in it checked, one search.
void BM_FirstLookUp(benchmark::State& state) {
  QFile file(QString::fromStdString(halvarin::Atlas_Path()));
  if (!file.open(QIODevice::ReadOnly)) {
    state.SkipWithError("no atlas file");
    return;
  }
  for (auto _ : state) {
    file.seek(0);
    const QByteArray bytes = file.readAll();
    const auto atlas = halvarin::Atlas::From_Bytes(
        std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    if (!atlas) {
      state.SkipWithError(atlas.error().message.c_str());
      return;
    }
    benchmark::DoNotOptimize(atlas->Find_Places("Pune", 10));
  }
}
BENCHMARK(BM_FirstLookUp)->Unit(benchmark::kMillisecond);

// A batch row with a place: the search, then the offset in force at the
// birth time (each zone's periods read once, on the first row).
void BM_PlaceRow(benchmark::State& state) {
  const halvarin::Outcome<const halvarin::Atlas*> shared = halvarin::Shared_Atlas();
  if (!shared) {
    state.SkipWithError(shared.error().message.c_str());
    return;
  }
  const halvarin::Atlas* atlas = *shared;
  const halvarin::QtZoneHistory zones;
  int year = 1950;
  for (auto _ : state) {
    const auto match = halvarin::Find_Place(*atlas, "Pune");
    const halvarin::LocalTime time{1950 + year % 70, 1 + year % 12, 15, 12, 0, 0};
    benchmark::DoNotOptimize(
        halvarin::Place_Zone(zones, match->place, time, halvarin::DaylightSaid::Nothing));
    ++year;
  }
}
BENCHMARK(BM_PlaceRow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
