// Builds the almanac: for each body of the table below, Chebyshev series of
// its apparent geocentric tropical longitude of date as a function of
// universal time, from Swiss Ephemeris and its files, over every universal
// time a birth from 1901 to 2050 can have, with a year to spare either side.
//   halvarin_almanac_build EPHEMERIS_FOLDER OUTPUT
// The output is written whole or not at all; the exit status says which.
// Where the library could not read its files for some moment and fell back to
// its analytic theory, the file says so in its header, and the program does
// not use it.
#include <swephexp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "astro/almanac_format.h"

namespace {

namespace fmt = halvarin::almanac_format;

// The bodies the almanac carries, the library's number for each, and how its
// series are cut: segment length in days and the polynomials' degree. Short
// segments for what moves fast (the Moon, Mercury); every geocentric body wobbles with
// the Earth's monthly turn about the Earth-Moon barycentre, which bounds the
// segments of even the slowest planet.
struct BodyPlan {
  int body;
  const char* name;
  double segmentDays;
  int degree;
  bool flickers = false;  // the Moon's light time flickers (see below)
};
constexpr BodyPlan kPlan[] = {
    {SE_ECL_NUT, "nutation", 16, 12},  // the nutation in longitude, added to every body
    {SE_SUN, "Sun", 16, 12},
    {SE_MOON, "Moon", 4, 12, true},
    {SE_MERCURY, "Mercury", 8, 12},
    {SE_VENUS, "Venus", 16, 12},
    {SE_MARS, "Mars", 16, 12},
    {SE_JUPITER, "Jupiter", 16, 12},
    {SE_SATURN, "Saturn", 16, 12},
    {SE_URANUS, "Uranus", 16, 12},
    {SE_NEPTUNE, "Neptune", 16, 12},
    {SE_PLUTO, "Pluto", 16, 12},
    {SE_MEAN_NODE, "mean node", 64, 8},
    // The true node is left to the library: it follows the Moon's osculating
    // orbit, whose wobbles would cost the almanac a million more questions
    // to the library and a third more bytes.
};

// Each piece is cut in two until the library and the polynomial agree within
// this at every test point (the piece's ends and the middles between its
// nodes), which leaves room within the promised 0.001 arc seconds.
constexpr double kToleranceArcSeconds = 0.0003;
// The library's light time for the Moon flickers between two values where
// its iteration takes one more or one fewer step, which moves the Moon by
// about 0.0007 arc seconds back and forth, every few minutes. Its polynomial
// is fitted by least squares to four times as many moments as it has
// coefficients, so that it runs between the two values rather than through
// whichever one each node happened to meet; a piece of the Moon that misses
// the library by no more than this is taken.
constexpr double kFlickerToleranceArcSeconds = 0.0006;
constexpr int kFlickerSamplesPerCoefficient = 4;
// A jump smaller than this is not sought out: the tolerance takes it. The
// Moon's flicker is no jump to cut at, so for the Moon only jumps beyond it
// are sought.
constexpr double kLeastStepArcSeconds = 0.0003;
constexpr double kLeastFlickerStepArcSeconds = 0.0009;
// How often a piece may be cut, in all.
constexpr int kMostDepth = 24;

// 1900-01-01 00:00 and 2052-01-01 00:00 universal time: a year beyond the
// earliest and latest birth in any time zone, window included.
constexpr double kFirstDay = 2415020.5;
constexpr double kLastDay = 2470537.5;

struct BodySeries {
  fmt::BodyRecord record{};
  std::vector<fmt::SegmentRecord> segments;
  std::vector<fmt::PieceRecord> pieces;
  std::vector<double> coefficients;
  double worstArcSeconds = 0;
  long libraryCalls = 0;
  int steps = 0;  // jumps in the library's answers the pieces meet at
};

class Fitter {
 public:
  Fitter(const BodyPlan& plan, std::atomic<bool>& analytic)
      : plan_(plan),
        n_(plan.degree + 1),
        m_(plan.flickers ? n_ * kFlickerSamplesPerCoefficient : n_),
        analytic_(analytic) {
    // The Chebyshev nodes of the first kind, and the test points. With more nodes than coefficients
    // the sums below give the least-squares polynomial over the nodes, as the polynomials are
    // orthogonal over them.
    for (int k = 0; k < m_; ++k) {
      nodes_.push_back(std::cos(std::numbers::pi * (k + 0.5) / m_));
      for (int j = 0; j < n_; ++j)
        cosines_.push_back(std::cos(std::numbers::pi * j * (k + 0.5) / m_));
    }
    tests_.push_back(1);
    // Three test points to every gap between nodes: a small jump of the
    // library's near a piece's end bends the polynomial most between them.
    for (int k = 1; k < 3 * n_; ++k) tests_.push_back(std::cos(std::numbers::pi * k / (3 * n_)));
    tests_.push_back(-1);
  }

  BodySeries Fit() {
    BodySeries series;
    series.record.body = plan_.body;
    series.record.coefficients = static_cast<std::uint32_t>(n_);
    series.record.segmentDays = plan_.segmentDays;
    const auto count =
        static_cast<std::uint32_t>(std::ceil((kLastDay - kFirstDay) / plan_.segmentDays));
    series.record.segmentCount = count;
    for (std::uint32_t s = 0; s < count; ++s) {
      fmt::SegmentRecord segment{static_cast<std::uint32_t>(series.pieces.size()), 0};
      const double start = kFirstDay + s * plan_.segmentDays;
      Fit_Piece(series, start, start + plan_.segmentDays, 0);
      segment.pieceCount = static_cast<std::uint32_t>(series.pieces.size()) - segment.firstPiece;
      series.segments.push_back(segment);
    }
    series.record.pieceCount = static_cast<std::uint32_t>(series.pieces.size());
    series.libraryCalls = calls_;
    return series;
  }

 private:
  double Library(double day) {
    ++calls_;
    double result[6] = {};
    char error[AS_MAXCH] = "";
    if (plan_.body == SE_ECL_NUT) {
      if (swe_calc_ut(day, SE_ECL_NUT, 0, result, error) < 0) Fail(error);
      return result[2];  // the nutation in longitude
    }
    // Without the nutation: the nutation's own series adds it back.
    const int32 got = swe_calc_ut(day, plan_.body, SEFLG_SWIEPH | SEFLG_NONUT, result, error);
    if (got < 0) Fail(error);
    if ((got & SEFLG_SWIEPH) == 0) analytic_ = true;
    return result[0];
  }

  [[noreturn]] static void Fail(const char* error) {
    std::fprintf(stderr, "halvarin_almanac_build: Swiss Ephemeris: %s\n", error);
    std::exit(1);
  }

  // Fits the piece from `first` to `last`, cutting it where needed.
  void Fit_Piece(BodySeries& series, double first, double last, int depth) {
    const double half = (last - first) / 2;
    const double middle = first + half;
    // A longitude unwrapped across 360 degrees node by node: nodes lie far
    // closer together than half a turn of any body's motion.
    std::vector<double> values(static_cast<std::size_t>(m_));
    for (std::size_t k = 0; k < values.size(); ++k) {
      double v = Library(middle + half * nodes_[k]);
      if (k > 0) v = values[k - 1] + std::remainder(v - values[k - 1], 360.0);
      values[k] = v;
    }
    std::vector<double> c(static_cast<std::size_t>(n_));
    for (std::size_t j = 0; j < c.size(); ++j) {
      double sum = 0;
      for (std::size_t k = 0; k < values.size(); ++k) sum += values[k] * cosines_[k * c.size() + j];
      c[j] = sum * 2 / m_;
    }
    c[0] /= 2;
    double worst = 0;
    for (const double x : tests_) {
      // The ends exactly: a jump may lie a hair beyond either.
      const double t = x == -1 ? first : x == 1 ? last : middle + half * x;
      const double difference = std::remainder(Evaluate(c, x) - Library(t), 360.0);
      worst = std::max(worst, std::fabs(difference) * 3600);
    }
    const bool shortPiece = last - first <= plan_.segmentDays / 64;
    if (worst > kToleranceArcSeconds && depth < kMostDepth &&
        !(plan_.flickers && worst <= kFlickerToleranceArcSeconds)) {
      // A short piece that still misses holds a step of the library's own:
      // the pieces then meet there.
      if (shortPiece) {
        const std::optional<Step> step = Find_Step(first, last);
        // A jump at the piece's very end needs no cut.
        if (step && first < step->before && step->after < last) {
          ++series.steps;
          Fit_Piece(series, first, step->before, depth + 1);
          Fit_Piece(series, step->after, last, depth + 1);
          return;
        }
      }
      Fit_Piece(series, first, middle, depth + 1);
      Fit_Piece(series, middle, last, depth + 1);
      return;
    }
    series.worstArcSeconds = std::max(series.worstArcSeconds, worst);
    series.pieces.push_back({first, last});
    series.coefficients.insert(series.coefficients.end(), c.begin(), c.end());
  }

  // Where, between `first` and `last`, the library's answer jumps: the last
  // moment before the jump and the first after it, a few millionths of a
  // second apart; nothing when no jump stands out. Samples at even steps
  // narrow it down, each time to the step whose difference departs most from
  // what the differences around it (a cubic through four of them) foretell.
  struct Step {
    double before, after;
  };
  std::optional<Step> Find_Step(double first, double last) {
    constexpr int kSteps = 32;
    double lo = first, hi = last;
    for (int round = 0;; ++round) {
      const double width = (hi - lo) / kSteps;
      std::array<double, kSteps + 5> v{};
      for (int j = 0; j < kSteps + 5; ++j) {
        v[static_cast<std::size_t>(j)] = Library(lo + (j - 2) * width);
        if (j > 0) {
          v[static_cast<std::size_t>(j)] =
              v[static_cast<std::size_t>(j - 1)] +
              std::remainder(v[static_cast<std::size_t>(j)] - v[static_cast<std::size_t>(j - 1)],
                             360.0);
        }
      }
      auto d = [&](int j) {
        return v[static_cast<std::size_t>(j + 1)] - v[static_cast<std::size_t>(j)];
      };
      int best = -1;
      double bestDeparture = 0;
      for (int j = 2; j < kSteps + 2; ++j) {
        const double foretold = (-d(j - 2) + 4 * d(j - 1) + 4 * d(j + 1) - d(j + 2)) / 6;
        const double departure = std::fabs(d(j) - foretold) * 3600;
        if (departure > bestDeparture) {
          bestDeparture = departure;
          best = j;
        }
      }
      // No jump stands out, or two lay close together and the narrowing took
      // the wrong one: halving the piece parts them.
      if (bestDeparture < (plan_.flickers ? kLeastFlickerStepArcSeconds : kLeastStepArcSeconds)) {
        return std::nullopt;
      }
      const double before = lo + (best - 2) * width;
      const double after = lo + (best - 1) * width;
      // Down to a few units in the last place of a Julian day (about 0.1 ms).
      if (after - before < 4 * std::numeric_limits<double>::epsilon() * std::fabs(after) ||
          round == 8) {
        return Step{before, after};
      }
      lo = before;
      hi = after;
    }
  }

  static double Evaluate(const std::vector<double>& c, double x) {
    double b1 = 0, b2 = 0;
    for (std::size_t j = c.size() - 1; j >= 1; --j) {
      const double b = 2 * x * b1 - b2 + c[j];
      b2 = b1;
      b1 = b;
    }
    return x * b1 - b2 + c[0];
  }

  const BodyPlan& plan_;
  int n_;  // coefficients
  int m_;  // nodes
  std::atomic<bool>& analytic_;
  std::vector<double> nodes_, cosines_, tests_;
  long calls_ = 0;
};

bool Write_File(const std::string& path, const std::vector<char>& bytes) {
  const std::string temporary = path + ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      std::fprintf(stderr, "halvarin_almanac_build: cannot write %s\n", temporary.c_str());
      std::filesystem::remove(temporary);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::fprintf(stderr, "halvarin_almanac_build: cannot write %s: %s\n", path.c_str(),
                 error.message().c_str());
    std::filesystem::remove(temporary);
    return false;
  }
  return true;
}

template <typename T>
void Append(std::vector<char>& bytes, const T* data, std::size_t count) {
  const auto* p = reinterpret_cast<const char*>(data);
  bytes.insert(bytes.end(), p, p + sizeof(T) * count);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: halvarin_almanac_build EPHEMERIS_FOLDER OUTPUT\n");
    return 2;
  }
  const std::string folder = argv[1];
  if (folder.size() >= AS_MAXCH - 32) {
    std::fprintf(stderr, "halvarin_almanac_build: the folder's name is too long\n");
    return 2;
  }
  const auto began = std::chrono::steady_clock::now();
  constexpr std::size_t kBodies = std::size(kPlan);
  std::vector<BodySeries> series(kBodies);
  std::atomic<bool> analytic = false;
  std::atomic<std::size_t> next = 0;
  // The library keeps its state per thread: each worker sets the folder and
  // closes its files when done. Two workers share the bodies out.
  auto work = [&] {
    swe_set_ephe_path(folder.c_str());
    for (std::size_t i = next++; i < kBodies; i = next++) {
      series[i] = Fitter(kPlan[i], analytic).Fit();
    }
    swe_close();
  };
  std::thread helper(work);
  work();
  helper.join();

  std::vector<char> bytes;
  fmt::Header header{};
  std::memcpy(header.magic, fmt::kMagic, sizeof header.magic);
  header.version = fmt::kVersion;
  header.source = analytic ? fmt::kFromAnalyticTheory : fmt::kFromFiles;
  char version[AS_MAXCH] = "";
  std::strncpy(header.library, swe_version(version), sizeof header.library - 1);
  header.firstDay = kFirstDay;
  header.lastDay = kLastDay;
  header.bodyCount = static_cast<std::uint32_t>(kBodies);
  Append(bytes, &header, 1);
  const std::size_t recordsAt = bytes.size();
  bytes.resize(bytes.size() + kBodies * sizeof(fmt::BodyRecord));
  for (std::size_t i = 0; i < kBodies; ++i) {
    BodySeries& s = series[i];
    s.record.segmentOffset = bytes.size();
    Append(bytes, s.segments.data(), s.segments.size());
    s.record.pieceOffset = bytes.size();
    Append(bytes, s.pieces.data(), s.pieces.size());
    bytes.resize((bytes.size() + 7) / 8 * 8, '\0');
    s.record.coefficientOffset = bytes.size();
    Append(bytes, s.coefficients.data(), s.coefficients.size());
    std::memcpy(bytes.data() + recordsAt + i * sizeof(fmt::BodyRecord), &s.record, sizeof s.record);
  }
  std::uint64_t checksum = fmt::kChecksumStart;
  for (std::size_t at = sizeof header; at < bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    checksum = fmt::Checksum_Step(checksum, word);
  }
  header.checksum = checksum;
  std::memcpy(bytes.data(), &header, sizeof header);
  if (!Write_File(argv[2], bytes)) return 1;

  long calls = 0;
  for (std::size_t i = 0; i < kBodies; ++i) {
    const BodySeries& s = series[i];
    calls += s.libraryCalls;
    std::printf(
        "  %-10s %6u segments of %3g days, %6u pieces of degree %2d, %3d jumps met, %8zu bytes, "
        "worst %.5f\" at the test points\n",
        kPlan[i].name, s.record.segmentCount, kPlan[i].segmentDays, s.record.pieceCount,
        kPlan[i].degree, s.steps,
        s.coefficients.size() * 8 + s.pieces.size() * sizeof(fmt::PieceRecord) +
            s.segments.size() * sizeof(fmt::SegmentRecord),
        s.worstArcSeconds);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("almanac %s: %zu bytes, %ld library calls, %.1f s, from %s\n", argv[2], bytes.size(),
              calls, seconds,
              analytic ? "the ANALYTIC THEORY (the ephemeris files could not be read)"
                       : "the ephemeris files");
  return 0;
}
