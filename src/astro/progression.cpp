#include "astro/progression.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "astro/time_window.h"
#include "birth/fault.h"

namespace halvarin {

namespace {

constexpr double kRadians = 3.14159265358979323846 / 180;

constexpr std::size_t Index(Body body) { return static_cast<std::size_t>(BodyIndex(body)); }
constexpr PointMask Bit(Body body) { return PointMask{1} << BodyIndex(body); }
constexpr PointMask kAngles = Bit(Body::Ascendant) | Bit(Body::Midheaven);

// Into 0 <= degrees < 360.
double Normalized(double degrees) {
  // fmod keeps the sign of its argument, so -10 gives -10 and then 350. A tiny negative value plus
  // 360 can round to exactly 360, which the last line turns into 0 to keep the upper end open.
  double result = std::fmod(degrees, 360.0);
  if (result < 0) result += 360;
  return result >= 360 ? 0 : result;
}

// The true node has no bound of its own (its series steps where the
// ephemeris files join their pieces); across the hundred-odd days a life's
// progression spans it moves at most 0.3 degrees a day, and each distance
// to an edge is shortened by an arc second, far more than any step.
constexpr double kTrueNodeDegreesPerDay = 0.3;
constexpr double kTrueNodeSlack = 1.0 / 3600;
// Far more than the rounding in any longitude.
constexpr double kEdgeSlack = 1e-9;

SymbolNumber Previous_Degree(SymbolNumber n) { return n == 1 ? 360 : n - 1; }
SymbolNumber Following_Degree(SymbolNumber n) { return n == 360 ? 1 : n + 1; }

}  // namespace

AgeYearsMonths Age_Between(const CivilDate& birth, const CivilDate& date) {
  // From 1990-05-31 to 2020-04-30 this is 30 * 12 - 1 = 359; the 30th is April's last day, so the
  // month counts and the age is 29 years 11 months. On 29 April it would be 358, or 29 years 10
  // months.
  int months = (date.year - birth.year) * 12 + (date.month - birth.month);
  if (date.day < birth.day) {
    // The month is complete on its day, or on the last day of a month too
    // short to have it (a birth on the 31st, a 30th of April).
    const unsigned last = static_cast<unsigned>(std::chrono::year_month_day_last{
        std::chrono::year{date.year} / std::chrono::month{static_cast<unsigned>(date.month)} /
        std::chrono::last}
                                                    .day());
    if (static_cast<unsigned>(date.day) != last) --months;
  }
  // A date before the birth gives an age of zero, not a negative one.
  if (months < 0) months = 0;
  return {months / 12, months % 12};
}

double Ascendant_From_Midheaven(double midheaven, double latitude, double obliquity) {
  const double e = obliquity * kRadians;
  const double m = midheaven * kRadians;
  const double t = std::tan(latitude * kRadians);
  // The Midheaven is atan2(sin r, cos r cos e) of the sidereal angle r.
  const double r = std::atan2(std::sin(m) * std::cos(e), std::cos(m));
  // The two-argument arctangent picks the quadrant from both signs, which a plain quotient would
  // lose. At latitude 0 with the Midheaven at 0, the sidereal angle is 0 and the result is 90.
  double ascendant = Normalized(
      std::atan2(std::cos(r), -(std::sin(r) * std::cos(e) + t * std::sin(e))) / kRadians);
  if (std::abs(latitude) >= 90 - obliquity) {
    // Beyond the polar circle the formula may give the western point.
    if (std::remainder(ascendant - midheaven, 360.0) < 0) ascendant = Normalized(ascendant + 180);
  }
  return ascendant;
}

Progression::Progression(const SkyEngine& sky, const BirthData& birth, const ZoneCorrection& zone,
                         ExactOffset offset, const ChartPoints& chart)
    : sky_(sky), birth_(birth), zone_(zone), offset_(offset), chart_(chart) {
  const int correctionMinutes =
      zone.CorrectionHours * 60 + zone.CorrectionMinutes - (birth.IsDaylightSaving ? 60 : 0);
  clockOffset_ = offset ? *offset : -60 * correctionMinutes;
  birthSeconds_ = birth.BirthHour * 3600.0 + birth.BirthMinute * 60.0;
  birthDate_ = {birth.BirthYear, birth.BirthMonth, birth.BirthDay};
  latitude_ = (birth.LatDegrees + birth.LatMinutes / 60.0) * (birth.IsSouth ? -1 : 1);

  const double year = kTropicalYearDays;
  const BodyLongitudes perDay = Most_Degrees_Per_Day(birth, chart.node);
  for (std::size_t k = 0; k < Index(Body::Ascendant); ++k) perLifeDay_[k] = perDay[k] / year;
  if (chart.node == NodeKind::True) {
    perLifeDay_[Index(Body::NorthNode)] = kTrueNodeDegreesPerDay / year;
  }
  const double sun = perLifeDay_[Index(Body::Sun)];
  // The Midheaven moves as the Sun does; the Ascendant as the Midheaven
  // times the most the Ascendant turns for a turn of the sidereal angle,
  // times the most that angle turns for a turn of the Midheaven (1 / cos e).
  perLifeDay_[Index(Body::Midheaven)] = sun;
  perLifeDay_[Index(Body::Ascendant)] = sun * (Most_Ascendant_Degrees_Per_Day(latitude_) / 361.0) *
                                        (Most_Midheaven_Degrees_Per_Day() / 361.0);

  if (chart.wholeChart) {
    const std::optional<double> obliquity = sky.Obliquity(birth, zone, offset);
    if (!obliquity) Program_Fault("the whole chart's progression needs the angles");
    obliquity_ = *obliquity;
    const SkyPositions at =
        sky.Points(birth, zone, offset, chart, Bit(Body::Sun) | Bit(Body::Midheaven));
    birthSun_ = at.longitudes[Index(Body::Sun)];
    birthMidheaven_ = at.longitudes[Index(Body::Midheaven)];
  }
}

// Both angles depend on the progressed Sun, so it is fetched even when only an angle is wanted and
// cleared again before returning. Points beyond the chart's count are dropped from the mask.
BodyLongitudes Progression::At(double lifeDays, PointMask which) const {
  which &= Every_Point(chart_.Count());
  const bool angles = (which & kAngles) != 0;
  const PointMask bodies = (which & ~kAngles) | (angles ? Bit(Body::Sun) : 0);
  BodyLongitudes result{};
  if (bodies != 0) {
    result = sky_.Points_After(birth_, zone_, offset_, chart_, bodies, lifeDays / kTropicalYearDays)
                 .longitudes;
  }
  if (angles) {
    // The solar arc: how far the progressed Sun has gone since the birth.
    const double arc = Normalized(result[Index(Body::Sun)] - birthSun_);
    const double midheaven = Normalized(birthMidheaven_ + arc);
    if ((which & Bit(Body::Midheaven)) != 0) result[Index(Body::Midheaven)] = midheaven;
    if ((which & Bit(Body::Ascendant)) != 0) {
      result[Index(Body::Ascendant)] = Ascendant_From_Midheaven(midheaven, latitude_, obliquity_);
    }
    if ((which & Bit(Body::Sun)) == 0) result[Index(Body::Sun)] = 0;
  }
  return result;
}

double Progression::Day_Start(int day) const {
  if (day <= 0) return 0;
  // For a birth at 18:00, day 1 starts 1 - 0.75 = 0.25 days after the birth, so the birth day is a
  // shortened one.
  return day - birthSeconds_ / 86400.0;
}

PointSymbols Progression::Degrees_On(int day, Numbering numbering) const {
  // A day's end is the next day's start, the same instant the entry search samples, so the two
  // agree on which day a degree belongs to.
  const BodyLongitudes at = At(Day_Start(day + 1), Every_Point(chart_.Count()));
  PointSymbols degrees(chart_.Count());
  for (std::size_t k = 0; k < degrees.size(); ++k) degrees[k] = Degree_Number(at[k], numbering);
  return degrees;
}

namespace {

class EntrySearch {
 public:
  EntrySearch(const Progression& progression, Numbering numbering, int firstDay, int lastDay)
      : progression_(progression),
        numbering_(numbering),
        firstDay_(firstDay),
        count_(progression.Chart().Count()),
        samples_(static_cast<std::size_t>(lastDay - firstDay + 2)) {
    for (std::size_t k = 0; k < kPointCount; ++k) {
      slack_[k] = kEdgeSlack;
      const double bound = progression.Most_Degrees_Per_Life_Day()[k];
      perDay_[k] = bound;
    }
    if (progression.Chart().node == NodeKind::True) {
      slack_[Index(Body::NorthNode)] = kTrueNodeSlack;
    }
  }

  // The entries are moved out, so a search object is good for one run. The sort must be stable: a
  // point may enter several degrees in one day, and their order of passing has to survive.
  std::vector<DegreeEntry> Run(PointMask which, int* evaluations) {
    which &= Every_Point(count_);
    const int last = static_cast<int>(samples_.size()) - 1;
    if (which != 0) Search(0, last, which);
    if (evaluations != nullptr) *evaluations = evaluations_;
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const DegreeEntry& a, const DegreeEntry& b) {
                       return a.day != b.day ? a.day < b.day : a.point < b.point;
                     });
    return std::move(entries_);
  }

 private:
  struct Sample {
    PointMask known = 0;
    BodyLongitudes longitudes{};
    std::array<SymbolNumber, kPointCount> degrees{};
  };

  // The sample at the start of day firstDay + i, for the points in `open`.
  const Sample& At(int i, PointMask open) {
    Sample& sample = samples_[static_cast<std::size_t>(i)];
    const PointMask missing = open & ~sample.known;
    if (missing != 0) {
      ++evaluations_;
      const BodyLongitudes at = progression_.At(progression_.Day_Start(firstDay_ + i), missing);
      for (std::size_t k = 0; k < static_cast<std::size_t>(count_); ++k) {
        if ((missing >> k & 1u) == 0) continue;
        sample.longitudes[k] = at[k];
        sample.degrees[k] = Degree_Number(at[k], numbering_);
      }
      sample.known |= missing;
    }
    return sample;
  }

  // Degree edges lie at whole longitudes in both numberings: 112.3 is 0.3 from the nearest one,
  // less the slack. Taking the slack off errs toward searching further.
  double Edge_Distance(double lambda, std::size_t k) const {
    const double f = lambda - std::floor(lambda);
    return std::max(0.0, std::min(f, 1 - f) - slack_[k]);
  }

  void Search(int a, int b, PointMask open) {
    const Sample& first = At(a, open);
    const Sample& last = At(b, open);
    const double span =
        progression_.Day_Start(firstDay_ + b) - progression_.Day_Start(firstDay_ + a);
    for (std::size_t k = 0; k < static_cast<std::size_t>(count_); ++k) {
      const PointMask bit = PointMask{1} << k;
      if ((open & bit) == 0 || first.degrees[k] != last.degrees[k]) continue;
      // To leave the degree and be back by the end, a point must cover at least both distances to
      // an edge. At 112.3 and 112.4 that is about 0.7 degrees; at 0.0028 degrees a day it takes
      // some 250 days, so a shorter stretch is ruled out. An infinite bound makes the reach 0, and
      // the point is followed down to single days.
      const double reach =
          (Edge_Distance(first.longitudes[k], k) + Edge_Distance(last.longitudes[k], k)) /
          perDay_[k];
      if (reach > span) open &= ~bit;
    }
    if (open == 0) return;
    // At a single day only the two ends count: a point that left its degree and came back within
    // the day leaves no entry.
    if (b - a == 1) {
      for (std::size_t k = 0; k < static_cast<std::size_t>(count_); ++k) {
        if ((open >> k & 1u) == 0 || first.degrees[k] == last.degrees[k]) continue;
        Record(static_cast<int>(k), firstDay_ + a, first, last);
      }
      return;
    }
    const int middle = a + (b - a) / 2;
    Search(a, middle, open);
    Search(middle, b, open);
  }

  // The degrees point k entered between two neighbouring samples: one by
  // one forward or back, or the one it leapt to.
  void Record(int k, int day, const Sample& from, const Sample& to) {
    const auto index = static_cast<std::size_t>(k);
    // The remainder gives the shorter way round with its sign: from 359.8 to 0.3 is +0.5, a
    // forward move and not one of -359.5.
    const double moved = std::remainder(to.longitudes[index] - from.longitudes[index], 360.0);
    const SymbolNumber target = to.degrees[index];
    if (std::abs(moved) > 90) {
      entries_.push_back({k, day, target, EntryMotion::Leap});
      return;
    }
    const bool forward = moved > 0;
    SymbolNumber degree = from.degrees[index];
    // Moving forward from 112 to 114 in one day records 113 and then 114, both on that day. The
    // step limit ends the loop after one full circle at most.
    for (int step = 0; step < 360 && degree != target; ++step) {
      degree = forward ? Following_Degree(degree) : Previous_Degree(degree);
      entries_.push_back({k, day, degree, forward ? EntryMotion::Direct : EntryMotion::Retrograde});
    }
  }

  const Progression& progression_;
  Numbering numbering_;
  int firstDay_;
  int count_;
  std::vector<Sample> samples_;
  BodyLongitudes perDay_{};
  BodyLongitudes slack_{};
  std::vector<DegreeEntry> entries_;
  int evaluations_ = 0;
};

}  // namespace

std::vector<DegreeEntry> Degree_Entries(const Progression& progression, Numbering numbering,
                                        PointMask which, int firstDay, int lastDay,
                                        int* evaluations) {
  // The timeline checks its dates against the birth before it asks.
  if (firstDay < 0 || lastDay < firstDay)
    Program_Fault("a timeline runs forward from the birth day");
  EntrySearch search(progression, numbering, firstDay, lastDay);
  return search.Run(which, evaluations);
}

}  // namespace halvarin
