#include "astro/time_window.h"

#include <bitset>
#include <cmath>
#include <limits>
#include <optional>

#include "astro/planet_position.h"
#include "birth/fault.h"

namespace halvarin {

namespace {

constexpr double kMinutesPerDay = 1440;

// Taken off each distance to a degree's edge, far more than the rounding in
// any longitude and far less than a body moves in a minute, so that a
// longitude a hair's breadth from an edge is never trusted to stay inside.
constexpr double kEdgeSlackDegrees = 1e-9;

constexpr double kRadians = 3.14159265358979323846 / 180;

// The sky turns 360.9856 degrees a day against the equinox; the nutation's
// wobble adds far less than the rest of a degree.
constexpr double kMostTurnDegreesPerDay = 361.0;
// The obliquity of the ecliptic, nutation included, stays below 23.469
// degrees from 1800 to 2399.
constexpr double kMostObliquity = 23.5 * kRadians;
// Below this the Ascendant's bound is no help: 361 / 0.02 is 12.5 degrees a
// minute.
constexpr double kLeastAscendantDivisor = 0.02;

// The distance in degrees from a longitude to the nearest whole degree.
double Edge_Distance(double lambda) {
  const double f = lambda - std::floor(lambda);
  return std::max(0.0, std::min(f, 1 - f) - kEdgeSlackDegrees);
}

class WindowSearch {
 public:
  WindowSearch(const SkyEngine& sky, const BirthData& birth, const ZoneCorrection& zone,
               ExactOffset offset, MinuteSpan span, Numbering numbering, const ChartPoints& chart,
               PointMask runsFor = 0)
      : sky_(sky),
        birth_(birth),
        zone_(zone),
        offset_(offset),
        span_(span),
        numbering_(numbering),
        chart_(chart),
        count_(chart.Count()),
        seen_(static_cast<std::size_t>(span.last - span.first + 1)),
        runsFor_(runsFor & Every_Point(chart.Count())) {
    for (std::size_t k = 0; k < byMinute_.size(); ++k) {
      if ((runsFor_ >> k & 1u) != 0) byMinute_[k].assign(seen_.size(), 0);
    }
    // Bounds per minute; a point without a bound (infinity) is never
    // settled by distance, so each of its minutes is asked.
    const BodyLongitudes perDay = Most_Degrees_Per_Day(birth, chart.node);
    for (std::size_t k = 0; k < perMinute_.size(); ++k) perMinute_[k] = perDay[k] / kMinutesPerDay;
  }

  DegreesInWindow Run(int* evaluatedMinutes) {
    const int last = span_.last - span_.first;
    const PointMask every = Every_Point(count_);
    if (last == 0) {
      Hold(0, 0, every, At(0, every).degrees);
    } else {
      Search(0, last, every);
    }
    if (evaluatedMinutes != nullptr) *evaluatedMinutes = evaluations_;
    DegreesInWindow result;
    for (std::size_t k = 0; k < static_cast<std::size_t>(count_); ++k) {
      for (SymbolNumber n = 1; n <= 360; ++n) {
        if (reached_[k][static_cast<std::size_t>(n)]) result[k].push_back(n);
      }
    }
    return result;
  }

  // The stretches of each point's minutes asked for, in time order.
  WindowRuns Runs() const {
    WindowRuns runs;
    for (std::size_t k = 0; k < byMinute_.size(); ++k) {
      const std::vector<SymbolNumber>& degrees = byMinute_[k];
      for (std::size_t i = 0; i < degrees.size(); ++i) {
        const int minute = span_.first + static_cast<int>(i);
        if (!runs[k].empty() && runs[k].back().degree == degrees[i]) {
          runs[k].back().lastMinute = minute;
        } else {
          runs[k].push_back({degrees[i], minute, minute});
        }
      }
    }
    return runs;
  }

 private:
  struct Minute {
    PointMask known = 0;  // the points asked at this minute so far
    BodyLongitudes longitudes{};
    PointSymbols degrees{};
  };

  // The sky at minute i of the window (0 is its first minute) for the points
  // in `open`, each point asked once.
  const Minute& At(int i, PointMask open) {
    Minute& minute = seen_[static_cast<std::size_t>(i)];
    const PointMask missing = open & ~minute.known;
    if (missing != 0) {
      if (minute.known == 0) ++evaluations_;
      const SkyPositions positions = sky_.Points(Shift_Birth_Minutes(birth_, span_.first + i),
                                                 zone_, offset_, chart_, missing);
      for (std::size_t k = 0; k < static_cast<std::size_t>(count_); ++k) {
        if ((missing & (PointMask{1} << k)) == 0) continue;
        minute.longitudes[k] = positions.longitudes[k];
        minute.degrees[k] = Degree_Number(minute.longitudes[k], numbering_);
        reached_[k].set(static_cast<std::size_t>(minute.degrees[k]));
      }
      minute.known |= missing;
    }
    return minute;
  }

  // Each point of `points` among those whose stretches are kept holds
  // `degrees` at every minute from a to b.
  void Hold(int a, int b, PointMask points, const PointSymbols& degrees) {
    const PointMask kept = points & runsFor_;
    if (kept == 0) return;
    for (std::size_t k = 0; k < byMinute_.size(); ++k) {
      if ((kept >> k & 1u) == 0) continue;
      std::fill(byMinute_[k].begin() + a, byMinute_[k].begin() + b + 1, degrees[k]);
    }
  }

  // Minutes a to b (a < b) for the points in `open`: a point is settled when
  // both ends lie in one degree and neither end can reach an edge of it
  // before the other end's reach begins.
  void Search(int a, int b, PointMask open) {
    const Minute& first = At(a, open);
    const Minute& last = At(b, open);
    const double span = b - a;
    for (std::size_t k = 0; k < static_cast<std::size_t>(count_); ++k) {
      const PointMask bit = PointMask{1} << k;
      if ((open & bit) == 0 || first.degrees[k] != last.degrees[k]) continue;
      const double reach = Edge_Distance(first.longitudes[k]) / perMinute_[k] +
                           Edge_Distance(last.longitudes[k]) / perMinute_[k];
      if (reach > span) {
        open &= ~bit;
        Hold(a, b, bit, first.degrees);
      }
    }
    // Two neighbouring minutes hold nothing between them.
    if (open != 0 && b - a < 2) {
      Hold(a, a, open, first.degrees);
      Hold(b, b, open, last.degrees);
    }
    if (open == 0 || b - a < 2) return;
    const int middle = a + (b - a) / 2;
    Search(a, middle, open);
    Search(middle, b, open);
  }

  const SkyEngine& sky_;
  BirthData birth_;
  ZoneCorrection zone_;
  ExactOffset offset_;
  MinuteSpan span_;
  Numbering numbering_;
  ChartPoints chart_;
  int count_;
  BodyLongitudes perMinute_{};
  std::vector<Minute> seen_;
  std::array<std::bitset<361>, kPointCount> reached_{};
  PointMask runsFor_ = 0;
  // For each point whose stretches are kept, its degree at each minute.
  std::array<std::vector<SymbolNumber>, kPointCount> byMinute_{};
  int evaluations_ = 0;
};

}  // namespace

double Most_Ascendant_Degrees_Per_Day(double latitude) {
  const double divisor =
      std::cos(kMostObliquity) - std::abs(std::tan(latitude * kRadians)) * std::sin(kMostObliquity);
  if (!(divisor > kLeastAscendantDivisor)) return std::numeric_limits<double>::infinity();
  return kMostTurnDegreesPerDay / divisor;
}

double Most_Midheaven_Degrees_Per_Day() {
  return kMostTurnDegreesPerDay / std::cos(kMostObliquity);
}

BodyLongitudes Most_Degrees_Per_Day(const BirthData& birth, NodeKind node) {
  BodyLongitudes bounds = kMostDegreesPerDay;
  if (node == NodeKind::True) {
    bounds[static_cast<std::size_t>(BodyIndex(Body::NorthNode))] =
        std::numeric_limits<double>::infinity();
  }
  const double latitude = birth.LatDegrees + birth.LatMinutes / 60.0;
  bounds[static_cast<std::size_t>(BodyIndex(Body::Ascendant))] =
      Most_Ascendant_Degrees_Per_Day(latitude);
  bounds[static_cast<std::size_t>(BodyIndex(Body::Midheaven))] = Most_Midheaven_Degrees_Per_Day();
  return bounds;
}

BirthData Shift_Birth_Minutes(const BirthData& birth, int minutes) {
  // The local calendar moves as universal time does under a correction.
  const CalendarMoment moved =
      Universal_Birth_Time(birth.BirthYear, birth.BirthMonth, birth.BirthDay, birth.BirthHour,
                           birth.BirthMinute, 0, minutes);
  BirthData shifted = birth;
  shifted.BirthYear = static_cast<std::int16_t>(moved.year);
  shifted.BirthMonth = static_cast<std::int16_t>(moved.month);
  shifted.BirthDay = static_cast<std::int16_t>(moved.day);
  shifted.BirthHour = static_cast<std::int16_t>(moved.hour);
  shifted.BirthMinute = static_cast<std::int16_t>(moved.minute);
  return shifted;
}

BirthData Reading_Birth(const BirthData& birth, const TimeWindow& window) {
  if (!window.unknownTime) return birth;
  BirthData noon = birth;
  noon.BirthHour = 12;
  noon.BirthMinute = 0;
  return noon;
}

MinuteSpan Window_Minutes(const TimeWindow& window) {
  if (window.unknownTime) return {-720, 719};
  if (window.minutes < 0 || window.minutes > TimeWindow::kMostMinutes) {
    // Every entry of a window is checked against its range first.
    Program_Fault("a birth-time window is 0 to 720 minutes");
  }
  return {-window.minutes, window.minutes};
}

DegreesInWindow Degrees_In_Window(const SkyEngine& sky, const BirthData& birth,
                                  const ZoneCorrection& zone, const TimeWindow& window,
                                  Numbering numbering, int* evaluatedMinutes) {
  return Degrees_In_Window(sky, birth, zone, std::nullopt, window, numbering, evaluatedMinutes);
}

DegreesInWindow Degrees_In_Window(const SkyEngine& sky, const BirthData& birth,
                                  const ZoneCorrection& zone, ExactOffset offset,
                                  const TimeWindow& window, Numbering numbering,
                                  int* evaluatedMinutes) {
  return Degrees_In_Window(sky, birth, zone, offset, window, numbering, ChartPoints{},
                           evaluatedMinutes);
}

DegreesInWindow Degrees_In_Window(const SkyEngine& sky, const BirthData& birth,
                                  const ZoneCorrection& zone, ExactOffset offset,
                                  const TimeWindow& window, Numbering numbering,
                                  const ChartPoints& chart, int* evaluatedMinutes) {
  WindowSearch search(sky, Reading_Birth(birth, window), zone, offset, Window_Minutes(window),
                      numbering, chart);
  return search.Run(evaluatedMinutes);
}

DegreesInWindow Degrees_In_Window(const SkyEngine& sky, const BirthData& birth,
                                  const ZoneCorrection& zone, ExactOffset offset,
                                  const TimeWindow& window, Numbering numbering,
                                  const ChartPoints& chart, PointMask runsFor, WindowRuns& runs,
                                  int* evaluatedMinutes) {
  WindowSearch search(sky, Reading_Birth(birth, window), zone, offset, Window_Minutes(window),
                      numbering, chart, runsFor);
  DegreesInWindow degrees = search.Run(evaluatedMinutes);
  runs = search.Runs();
  return degrees;
}

}  // namespace halvarin
