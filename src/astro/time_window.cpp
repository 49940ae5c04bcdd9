#include "astro/time_window.h"

#include <bitset>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "astro/planet_position.h"

namespace halvarin {

namespace {

constexpr double kMinutesPerDay = 1440;

// Taken off each distance to a degree's edge, far more than the rounding in
// any longitude and far less than a body moves in a minute, so that a
// longitude a hair's breadth from an edge is never trusted to stay inside.
constexpr double kEdgeSlackDegrees = 1e-9;

// The distance in degrees from a longitude to the nearest whole degree.
double Edge_Distance(double lambda) {
  const double f = lambda - std::floor(lambda);
  return std::max(0.0, std::min(f, 1 - f) - kEdgeSlackDegrees);
}

class WindowSearch {
 public:
  WindowSearch(const SkyEngine& sky, const BirthData& birth, const ZoneCorrection& zone,
               ExactOffset offset, MinuteSpan span, Numbering numbering)
      : sky_(sky),
        birth_(birth),
        zone_(zone),
        offset_(offset),
        span_(span),
        numbering_(numbering),
        seen_(static_cast<std::size_t>(span.last - span.first + 1)) {}

  DegreesInWindow Run(int* evaluatedMinutes) {
    const int last = span_.last - span_.first;
    if (last == 0) {
      At(0);
    } else {
      Search(0, last, (1u << kBodyCount) - 1);
    }
    if (evaluatedMinutes != nullptr) *evaluatedMinutes = evaluations_;
    DegreesInWindow result;
    for (std::size_t k = 0; k < result.size(); ++k) {
      for (SymbolNumber n = 1; n <= 360; ++n) {
        if (reached_[k][static_cast<std::size_t>(n)]) result[k].push_back(n);
      }
    }
    return result;
  }

 private:
  struct Minute {
    BodyLongitudes longitudes{};
    PlanetSymbols degrees{};
  };

  // The sky at minute i of the window (0 is its first minute), asked once.
  const Minute& At(int i) {
    std::optional<Minute>& slot = seen_[static_cast<std::size_t>(i)];
    if (!slot) {
      Minute minute;
      minute.longitudes =
          sky_.Longitudes(Shift_Birth_Minutes(birth_, span_.first + i), zone_, offset_).longitudes;
      for (std::size_t k = 0; k < minute.degrees.size(); ++k) {
        minute.degrees[k] = Degree_Number(minute.longitudes[k], numbering_);
        reached_[k].set(static_cast<std::size_t>(minute.degrees[k]));
      }
      slot = minute;
      ++evaluations_;
    }
    return *slot;
  }

  // Minutes a to b (a < b) for the bodies in `open`: a body is settled when
  // both ends lie in one degree and neither end can reach an edge of it
  // before the other end's reach begins.
  void Search(int a, int b, unsigned open) {
    const Minute& first = At(a);
    const Minute& last = At(b);
    const double span = b - a;
    for (std::size_t k = 0; k < first.degrees.size(); ++k) {
      const unsigned bit = 1u << k;
      if ((open & bit) == 0 || first.degrees[k] != last.degrees[k]) continue;
      const double perMinute = kMostDegreesPerDay[k] / kMinutesPerDay;
      const double reach = Edge_Distance(first.longitudes[k]) / perMinute +
                           Edge_Distance(last.longitudes[k]) / perMinute;
      if (reach > span) open &= ~bit;
    }
    // Two neighbouring minutes hold nothing between them.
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
  std::vector<std::optional<Minute>> seen_;
  std::array<std::bitset<361>, kBodyCount> reached_{};
  int evaluations_ = 0;
};

}  // namespace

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
    throw std::out_of_range("a birth-time window is 0 to 720 minutes");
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
  WindowSearch search(sky, Reading_Birth(birth, window), zone, offset, Window_Minutes(window),
                      numbering);
  return search.Run(evaluatedMinutes);
}

}  // namespace halvarin
