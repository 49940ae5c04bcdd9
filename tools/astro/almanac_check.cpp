// Checks an almanac against Swiss Ephemeris and its files: every body it
// carries at the start, middle and end of every piece of every segment, and
// at many random moments over its days. Prints, for each body, the worst
// difference in arc seconds and how many times the degree number (whole
// degrees passed) differs, and exits 1 when any difference reaches 0.001
// arc seconds.
//   halvarin_almanac_check ALMANAC EPHEMERIS_FOLDER [RANDOM_MOMENTS]
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "astro/almanac.h"

namespace {

namespace fmt = halvarin::almanac_format;

struct Tally {
  double worst = 0;
  double worstDay = 0;
  long moments = 0;
  long degreeDisagreements = 0;
  long disagreementsAwayFromAnEdge = 0;
};

void Compare(const halvarin::Almanac& almanac, int body, double day, Tally& tally) {
  double result[6] = {};
  char error[AS_MAXCH] = "";
  const int32 got = swe_calc_ut(day, body, SEFLG_SWIEPH, result, error);
  if (got < 0 || (got & SEFLG_SWIEPH) == 0) {
    std::fprintf(stderr, "halvarin_almanac_check: the library did not read its files: %s\n", error);
    std::exit(2);
  }
  const double mine = *almanac.Longitude(body, day);
  const double difference = std::fabs(std::remainder(mine - result[0], 360.0)) * 3600;
  ++tally.moments;
  if (difference > tally.worst) {
    tally.worst = difference;
    tally.worstDay = day;
  }
  if (std::floor(mine) != std::floor(result[0])) {
    ++tally.degreeDisagreements;
    // Within 0.001" of a degree's edge either may fall either side.
    const double edge = std::fabs(result[0] - std::round(result[0])) * 3600;
    if (edge > 0.001) ++tally.disagreementsAwayFromAnEdge;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr,
                 "usage: halvarin_almanac_check ALMANAC EPHEMERIS_FOLDER [RANDOM_MOMENTS]\n");
    return 2;
  }
  const auto file = halvarin::AlmanacFile::Open(argv[1]);
  if (!file) {
    std::fprintf(stderr, "halvarin_almanac_check: %s\n", file.error().message.c_str());
    return 2;
  }
  const halvarin::Almanac& almanac = (*file)->Get();
  swe_set_ephe_path(argv[2]);
  const long randomMoments = argc == 4 ? std::atol(argv[3]) : 1000000;

  // The pieces' own days come from the file itself.
  std::vector<std::vector<double>> edges(fmt::kLastBody + 1);
  {
    std::FILE* in = std::fopen(argv[1], "rb");
    std::vector<char> bytes;
    char buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
      bytes.insert(bytes.end(), buffer, buffer + n);
    }
    std::fclose(in);
    fmt::Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    for (std::uint32_t b = 0; b < header.bodyCount; ++b) {
      fmt::BodyRecord record;
      std::memcpy(&record, bytes.data() + sizeof header + b * sizeof record, sizeof record);
      if (record.body < 0) continue;
      for (std::uint32_t p = 0; p < record.pieceCount; ++p) {
        fmt::PieceRecord piece;
        std::memcpy(&piece, bytes.data() + record.pieceOffset + p * sizeof piece, sizeof piece);
        auto& list = edges[static_cast<std::size_t>(record.body)];
        for (const double day : {piece.start, (piece.start + piece.end) / 2, piece.end}) {
          if (almanac.Holds(day)) list.push_back(day);
        }
      }
    }
  }

  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> days(almanac.First_Day(), almanac.Last_Day());
  std::vector<double> moments(static_cast<std::size_t>(randomMoments));
  for (double& day : moments) day = days(random);

  bool sound = true;
  std::printf("%-9s %12s %12s %14s %12s %14s\n", "body", "piece days", "worst \"", "random",
              "worst \"", "degree diffs");
  for (int body = 0; body <= fmt::kLastBody; ++body) {
    if (!almanac.Holds_Body(body)) continue;
    Tally atEdges, atRandom;
    for (const double day : edges[static_cast<std::size_t>(body)]) {
      Compare(almanac, body, day, atEdges);
    }
    for (const double day : moments) Compare(almanac, body, day, atRandom);
    char name[AS_MAXCH] = "";
    swe_get_planet_name(body, name);
    std::printf("%-9s %12ld %12.6f %14ld %12.6f %8ld (%ld away from an edge)\n", name,
                atEdges.moments, atEdges.worst, atRandom.moments, atRandom.worst,
                atEdges.degreeDisagreements + atRandom.degreeDisagreements,
                atEdges.disagreementsAwayFromAnEdge + atRandom.disagreementsAwayFromAnEdge);
    sound = sound && atEdges.worst < 0.001 && atRandom.worst < 0.001;
  }
  swe_close();
  return sound ? 0 : 1;
}
