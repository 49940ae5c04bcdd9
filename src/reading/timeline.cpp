/*
 * Finds when the points of a chart pass into new degrees, over a life or in the sky of the moment,
 * and turns the results into text and CSV. Make_Timeline checks the requested dates against the
 * birth and the greatest age, asks a Progression for the degrees and entries, and fills a Timeline
 * that Timeline_Text and Timeline_Csv print afterwards. Today_Points works from the present sky:
 * Next_Entry steps ahead until a degree number changes and narrows the crossing to a second, with
 * TurningAngles as a cheaper model of the two angles. Moments travel as Julian days in universal
 * time, and Local_Moment turns them into a local date and clock time.
 */
#include "reading/timeline.h"

#include <algorithm>
#include <bitset>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "astro/time_window.h"
#include "birth/date_text.h"
#include "reading/positions.h"

namespace halvarin {

namespace {

// Leans on the calendar rules of std::chrono, leap years included: 2024-02-29 passes, 2023-02-29
// and a month 13 do not.
bool Real_Date(const CivilDate& date) {
  const std::chrono::year_month_day ymd{std::chrono::year{date.year},
                                        std::chrono::month{static_cast<unsigned>(date.month)},
                                        std::chrono::day{static_cast<unsigned>(date.day)}};
  return ymd.ok();
}

// The birthday at an age: the same day of the month, or the month's last
// day when it has none (the 29th of February).
CivilDate Birthday(const CivilDate& birth, int age) {
  // Born on 2000-02-29, age 1 starts as 2001-02-29 and steps back to the 28th, while age 4 keeps
  // the 29th. The loop ends because the year and month are valid, so `birth` must itself be a real
  // date.
  CivilDate day{birth.year + age, birth.month, birth.day};
  while (!Real_Date(day)) --day.day;
  return day;
}

// The midnight that begins the date in universal time: whole days since 1970-01-01 added to the
// epoch's own Julian day. The date must be a real one.
double Julian_Day_Of(const CivilDate& date) {
  const std::chrono::sys_days days{std::chrono::year{date.year} /
                                   std::chrono::month{static_cast<unsigned>(date.month)} /
                                   std::chrono::day{static_cast<unsigned>(date.day)}};
  return kUnixEpochJulianDay + static_cast<double>(days.time_since_epoch().count());
}

}  // namespace

std::optional<CivilDate> Parse_Civil_Date(std::string_view text) {
  CivilDate date;
  // The length is tested first because the fixed positions after it are read without further
  // checks, and Real_Date comes last because it needs all three numbers.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
      !Read_Digits(text, 0, 4, date.year) || !Read_Digits(text, 5, 2, date.month) ||
      !Read_Digits(text, 8, 2, date.day) || !Real_Date(date)) {
    return std::nullopt;
  }
  return date;
}

// The environment variable, when set and not empty, stands in for the system clock, so that a run
// can be repeated for a fixed moment.
Outcome<double> Now_Julian_Day() {
  const char* set = std::getenv("HALVARIN_NOW");
  if (set == nullptr || *set == '\0') {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochJulianDay + std::chrono::duration<double, std::ratio<86400>>(since).count();
  }
  const std::string_view text(set);
  const std::optional<CivilDate> date = Parse_Civil_Date(text.substr(0, 10));
  // A date without a time means noon: these values stay as they are when the text is just ten
  // characters long, and add half a day at the end.
  int hour = 12, minute = 0, second = 0;
  bool good = date.has_value();
  if (good && text.size() > 10) {
    // 17 characters is the form without seconds (2024-05-01T18:00Z), 20 the form with them. The
    // length is settled before any position is read, and the closing Z is required, so a local
    // time cannot slip in as universal time.
    good = (text.size() == 17 || text.size() == 20) && text[10] == 'T' && text.back() == 'Z' &&
           Read_Digits(text, 11, 2, hour) && text[13] == ':' && Read_Digits(text, 14, 2, minute) &&
           (text.size() == 17 || (text[16] == ':' && Read_Digits(text, 17, 2, second))) &&
           hour < 24 && minute < 60 && second < 60;
  }
  // Past this test `date` is known to hold a value, which the year check and the result both rely
  // on.
  if (!good) {
    return Refuse(
        "HALVARIN_NOW must be a moment in universal time, YYYY-MM-DDTHH:MM[:SS]Z, or a date");
  }
  // The program's clock set to a year the sky cannot reach is refused here,
  // in its own words, before any sky is asked about it.
  if (date->year < PreciseSky::kFirstYear || date->year > PreciseSky::kLastYear) {
    return Refuse("HALVARIN_NOW takes a moment from " + std::to_string(PreciseSky::kFirstYear) +
                  " to " + std::to_string(PreciseSky::kLastYear) + "; got '" + std::string(text) +
                  "'");
  }
  // The time is added as a fraction of a day: 18:00:00 is 64800 seconds, or 0.75.
  return Julian_Day_Of(*date) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

LocalMoment Local_Moment(double julianDayUt, int offsetSeconds) {
  // Whole minutes, rounded down, on the local clock; a Julian day near now
  // holds a moment to some tens of microseconds, so a moment that is a
  // whole minute stays in its minute.
  const double local = julianDayUt - kUnixEpochJulianDay + offsetSeconds / 86400.0;
  // The 1e-4 of a minute (6 milliseconds) makes up for rounding in the Julian day; without it a
  // time of exactly 14:05 could come out as 14:04.
  const auto minutes = static_cast<long long>(std::floor(local * 1440 + 1e-4));
  // Division rounds toward zero, so minutes before 1970 need their own branch to round down. For
  // -1 this gives day -1, and the next line gives minute 1439: 23:59 on the day before.
  const long long days = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
  const int ofDay = static_cast<int>(minutes - days * 1440);
  const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
  LocalMoment moment;
  moment.date = {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day()))};
  moment.hour = ofDay / 60;
  moment.minute = ofDay % 60;
  return moment;
}

// The form in which a point is named on input to Parse_Points and in the CSV's point column: ASCII
// capitals lowered and spaces made hyphens, without regard to the locale. Changing it changes
// both.
std::string Point_Key(int point) {
  std::string key(kBodyNames[static_cast<std::size_t>(point)]);
  for (char& c : key) {
    if (c == ' ') c = '-';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

// Reads a comma-separated list of point keys into a mask with one bit per point. The first name
// that fails ends the whole parse with a refusal, and a name given twice just sets the same bit
// again.
Outcome<PointMask> Parse_Points(std::string_view text, int count) {
  PointMask mask = 0;
  std::size_t start = 0;
  // The `<=` matters: after a trailing comma `start` equals the size, and one more round looks up
  // the empty name there instead of ignoring it. Empty text goes through one round in the same
  // way.
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::string_view name = text.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    int found = -1;
    // All points are searched, not just the first `count`, so that a known point this chart lacks
    // gets its own message below rather than being called unknown.
    for (int k = 0; k < kPointCount; ++k) {
      if (name == Point_Key(k)) found = k;
    }
    if (found < 0) return Refuse("no point is named '" + std::string(name) + "'");
    if (found >= count) {
      // "Pluto needs ...", "the Ascendant needs ...": planets go by their
      // names alone.
      return Refuse(std::string(found >= BodyIndex(Body::NorthNode) ? "the " : "") +
                    std::string(kBodyNames[static_cast<std::size_t>(found)]) +
                    " needs the whole chart");
    }
    mask |= PointMask{1} << found;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return mask;
}

// These words go both into the marks of Entry_Marks and into the CSV's motion column.
std::string_view Motion_Name(EntryMotion motion) {
  switch (motion) {
    case EntryMotion::Retrograde:
      return "retrograde";
    case EntryMotion::Leap:
      return "leap";
    case EntryMotion::Direct:
      break;
  }
  return "direct";
}

std::string Clock_Text(const LocalMoment& moment) {
  char text[32];
  std::snprintf(text, sizeof text, "%s %02d:%02d", Iso_Date_Text(moment.date).c_str(), moment.hour,
                moment.minute);
  return text;
}

// The sign is taken from the seconds and the digits from their absolute value, because an offset
// under an hour has a zero hour that could not carry a sign: -1800 gives -00:30, and -16200 gives
// -04:30. Seconds beyond the whole minute are dropped.
std::string Utc_Offset_Text(int offsetSeconds) {
  const int minutes = std::abs(offsetSeconds) / 60;
  char text[16];
  std::snprintf(text, sizeof text, "%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', minutes / 60,
                minutes % 60);
  return text;
}

std::string Today_Now_Line(double julianDayUt, int offsetSeconds, const std::string& placeLabel) {
  std::string line = "Now: " + Clock_Text(Local_Moment(julianDayUt, offsetSeconds)) + " (UTC" +
                     Utc_Offset_Text(offsetSeconds) + ")";
  if (!placeLabel.empty()) line += " at " + placeLabel;
  return line;
}

// Reads `enters` without testing it, so call this for a point that has an entry, as Today_Text
// does.
std::string Today_Entry_Text(const TodayPoint& point, int offsetSeconds) {
  // The entry may have a clock offset of its own, as when the clocks change before it. The time is
  // then shown on that clock, and the offset is spelled out just when it differs from the one in
  // the heading line.
  const int offset = point.entersOffsetSeconds.value_or(offsetSeconds);
  std::string text =
      std::to_string(point.nextDegree) + " at " + Clock_Text(Local_Moment(*point.enters, offset));
  if (offset != offsetSeconds) text += " (UTC" + Utc_Offset_Text(offset) + ")";
  return text;
}

std::string Today_Text(const std::vector<TodayPoint>& points, double julianDayUt, int offsetSeconds,
                       const std::string& placeLabel, const SabianTable& table) {
  std::ostringstream text;
  text << Today_Now_Line(julianDayUt, offsetSeconds, placeLabel) << "\n";
  for (const TodayPoint& p : points) {
    const SymbolNumber n = p.degree;
    text << kBodyNames[static_cast<std::size_t>(p.point)] << "  " << Sign_Position_Text(p.longitude)
         << "  " << n << "  " << Position_Name(n, table) << "  " << table.SabianMeaning(n) << "\n";
    if (p.enters) text << "    enters " << Today_Entry_Text(p, offsetSeconds) << "\n";
  }
  return text.str();
}

std::string Age_Text(const AgeYearsMonths& age) {
  std::string text = std::to_string(age.years) + (age.years == 1 ? " year " : " years ");
  text += std::to_string(age.months) + (age.months == 1 ? " month" : " months");
  return text;
}

CivilDate Today_On_Birth_Clock(const Reading& reading, const ReadingChoice& choice,
                               double julianDayUt) {
  // The Progression is built here just for its clock offset, so it is given default chart points.
  // `choice.sky` must be set, as it is dereferenced.
  const Progression clock(*choice.sky, reading.birth, reading.zone, choice.offset, ChartPoints{});
  return Local_Moment(julianDayUt, clock.Clock_Offset_Seconds()).date;
}

std::int64_t Unix_Seconds(double julianDayUt) {
  // Rounded down rather than cut toward zero, so half a second before 1970 is -1 and not 0.
  return static_cast<std::int64_t>(std::floor((julianDayUt - kUnixEpochJulianDay) * 86400));
}

// Marks are joined by `between`, with none before the first or after the last, so a direct entry
// into a degree not met before gives an empty string, which callers test for.
std::string Entry_Marks(const TimelineEntry& entry, std::string_view between) {
  std::string marks;
  const auto mark = [&](std::string_view word) {
    if (!marks.empty()) marks += between;
    marks += "(" + std::string(word) + ")";
  };
  if (entry.motion != EntryMotion::Direct) mark(Motion_Name(entry.motion));
  if (entry.again) mark("again");
  return marks;
}

// All tests on the range's ends come before the first degrees are computed. The Timeline holds
// names and symbols as well as numbers, so it can be exported without the sky.
Outcome<Timeline> Make_Timeline(const Reading& reading, const ReadingChoice& choice,
                                const TimelineRequest& request, const SabianTable& table) {
  Timeline timeline;
  const Progression progression(*choice.sky, reading.birth, reading.zone, choice.offset,
                                choice.chart);
  timeline.birthDate = progression.Birth_Date();
  timeline.pointCount = choice.chart.Count();
  // A request of 0 means every point the chart has; otherwise points beyond the chart's count are
  // masked off, so later loops index just what was computed.
  timeline.points = request.points != 0 ? request.points & Every_Point(timeline.pointCount)
                                        : Every_Point(timeline.pointCount);
  timeline.numbering = choice.numbering;
  const CivilDate last = Birthday(timeline.birthDate, kMostTimelineAge);
  // With either date given, the age is not tested here; an end date it still supplies is held in
  // range by the date checks below.
  if (!request.from && !request.to && (request.toAge < 1 || request.toAge > kMostTimelineAge)) {
    return Refuse("the age must be a whole number of years from 1 to " +
                  std::to_string(kMostTimelineAge));
  }
  timeline.firstDate = request.from.value_or(timeline.birthDate);
  timeline.lastDate = request.to.value_or(Birthday(timeline.birthDate, request.toAge));
  // This check and the two after it together keep birth <= first <= last <= the birthday at the
  // greatest age, so both day counts below are zero or more.
  if (timeline.firstDate < timeline.birthDate) {
    return Refuse("the timeline starts at the birth, " + Iso_Date_Text(timeline.birthDate) + "; " +
                  Iso_Date_Text(timeline.firstDate) + " is before it");
  }
  if (timeline.lastDate > last) {
    return Refuse("the timeline ends by the age of " + std::to_string(kMostTimelineAge) + ", " +
                  Iso_Date_Text(last) + "; " + Iso_Date_Text(timeline.lastDate) + " is after it");
  }
  if (timeline.lastDate < timeline.firstDate) {
    return Refuse("the last date, " + Iso_Date_Text(timeline.lastDate) + ", is before the first, " +
                  Iso_Date_Text(timeline.firstDate));
  }
  const int firstDay = Days_Between(timeline.birthDate, timeline.firstDate);
  const int lastDay = Days_Between(timeline.birthDate, timeline.lastDate);
  // Taken on the eve of the range, so the degrees at the start are those held before the first
  // date. For a range that opens at the birth this is day -1.
  timeline.atStart = progression.Degrees_On(firstDay - 1, choice.numbering);
  for (std::size_t k = 0; k < timeline.atStart.size(); ++k) {
    timeline.startSymbols[k] = table.SabianMeaning(timeline.atStart[k]);
  }
  timeline.on = request.on;
  const int onDay = Days_Between(timeline.birthDate, request.on);
  // A date the user asked for is refused when it lies outside the timeline; one that was not asked
  // for merely leaves `onDegrees` empty, and the renderers then skip that section.
  if (request.onAsked && onDay < 0) {
    return Refuse("the timeline starts at the birth, " + Iso_Date_Text(timeline.birthDate) +
                  "; --on " + Iso_Date_Text(request.on) + " is before it");
  }
  if (request.onAsked && request.on > last) {
    return Refuse("the timeline ends by the age of " + std::to_string(kMostTimelineAge) + ", " +
                  Iso_Date_Text(last) + "; --on " + Iso_Date_Text(request.on) + " is after it");
  }
  if (onDay >= 0 && request.on <= last) {
    timeline.onDegrees = progression.Degrees_On(onDay, choice.numbering);
  }
  // One set of visited degrees per point. With 361 bits a degree number up to 360 is its own
  // index; a larger one would make set and test throw.
  std::array<std::bitset<361>, kPointCount> seen{};
  for (std::size_t k = 0; k < timeline.atStart.size(); ++k) {
    // The degree at the start counts as visited: a point that goes from 100 to 101 and back to 100
    // has that last entry marked as again.
    seen[k].set(static_cast<std::size_t>(timeline.atStart[k]));
  }
  for (const DegreeEntry& entry :
       Degree_Entries(progression, choice.numbering, timeline.points, firstDay, lastDay)) {
    TimelineEntry item;
    auto& stood = seen[static_cast<std::size_t>(entry.point)];
    // Tested before the degree is set on the next line; the other way round, each entry would be
    // marked as again.
    item.again = stood.test(static_cast<std::size_t>(entry.degree));
    stood.set(static_cast<std::size_t>(entry.degree));
    item.point = entry.point;
    item.date = Add_Days(timeline.birthDate, entry.day);
    item.age = Age_Between(timeline.birthDate, item.date);
    item.degree = entry.degree;
    item.motion = entry.motion;
    item.name = Position_Name(entry.degree, table);
    item.symbol = table.SabianMeaning(entry.degree);
    timeline.entries.push_back(std::move(item));
  }
  timeline.method = Reading_Method_Text(reading) + ". " + std::string(kProgressionMethodText);
  return timeline;
}

namespace {

// Where a point enters its next degree: the moment, to the second, and its
// longitude then.
struct NextEntry {
  double low = 0;   // the last moment found still in the old degree
  double high = 0;  // the first found in the next one, within a second of `low`
  // The longitude at `high`, from which the caller reads the new degree's number.
  double lambda = 0;
};

// When the point leaves its degree after `start` (where it is at `lambda`):
// never sooner than its distance to the nearer edge allows at its greatest
// speed, so each step is safe; the step that crosses is then closed on to the
// second.
template <typename Longitude>
std::optional<NextEntry> Next_Entry(const Longitude& longitude, double start, double lambda,
                                    double bound, Numbering numbering) {
  constexpr double kSecond = 1.0 / 86400;
  constexpr double kMinute = 1.0 / 1440;
  const SymbolNumber now = Degree_Number(lambda, numbering);
  double before = start;
  double at = lambda;
  // The search gives up once it has covered this many days, and the caller gets no entry.
  while (before - start < kMostDaysToNextDegree) {
    // Degree edges are taken to lie at whole longitudes. At 10.25 the nearer edge is 0.25 away,
    // and with a bound of 2 degrees a day the step is about an eighth of a day.
    const double f = at - std::floor(at);
    // The 1e-9 shortens the step a little so that rounding cannot carry it past the edge, and the
    // floor of zero keeps it from turning negative.
    const double edge = std::max(0.0, std::min(f, 1 - f) - 1e-9);
    // At least a second, or a point sitting on an edge would not move on. Where no finite speed
    // bound exists, the search walks minute by minute.
    const double step = std::isfinite(bound) ? std::max(edge / bound, kSecond) : kMinute;
    const double after = before + step;
    const double next = longitude(after);
    if (Degree_Number(next, numbering) != now) {
      // The edge crossed, when the point moved to a neighbouring degree:
      // the bracket closes on it by false position (the Illinois rule),
      // which the smooth motion of a day or less lets converge in a few
      // steps; otherwise (an Ascendant leaping) by halving.
      const double moved = std::remainder(next - at, 360.0);
      // The edge that was crossed: from 10.9 forward it is 11, from 10.1 backward it is 10.
      const double edgeAt = moved > 0 ? std::floor(at) + 1 : std::floor(at);
      // Signed distance from that edge, unwrapped across 0 degrees: with `at` 359.9 and the edge
      // at 360, a longitude of 0.1 gives 0.1 and not -359.9.
      const auto offset = [&](double lambdaThere) {
        return at + std::remainder(lambdaThere - at, 360.0) - edgeAt;
      };
      const bool neighbour = std::abs(moved) < 90;
      NextEntry entry{before, after, next};
      double fLow = offset(at), fHigh = offset(next);
      int side = 0;
      // Throughout, `low` is in the old degree and `high` outside it, so the crossing stays
      // between them.
      for (int tries = 0; entry.high - entry.low > kSecond; ++tries) {
        const double low = entry.low, high = entry.high;
        double middle = (low + high) / 2;
        // Halving alone after many steps: it always ends.
        if (neighbour && fLow != fHigh && tries < 40) {
          // Kept a quarter second inside both ends, so that each try shrinks the bracket even when
          // the estimate falls on an end. The limits cannot cross, as the bracket is still wider
          // than a second.
          middle = std::clamp(low - fLow * (high - low) / (fHigh - fLow), low + kSecond / 4,
                              high - kSecond / 4);
        }
        const double there = longitude(middle);
        // The side is chosen by degree number and not by the sign of the offset, so the result
        // agrees with the numbering the caller uses.
        if (Degree_Number(there, numbering) != now) {
          entry.high = middle;
          entry.lambda = there;
          fHigh = offset(there);
          // The Illinois step: when the same end moves twice running, the value kept at the other
          // end is halved, which pulls the next estimate toward that end and stops it from
          // standing still.
          if (side == -1) fLow /= 2;
          side = -1;
        } else {
          entry.low = middle;
          fLow = offset(there);
          if (side == 1) fHigh /= 2;
          side = 1;
        }
      }
      return entry;
    }
    before = after;
    at = next;
  }
  return std::nullopt;
}

// The Ascendant and the Midheaven between true evaluations: the sky turning
// at the mean sidereal rate from the Midheaven at the start, the obliquity
// held. Over the hours an angle takes to enter its next degree this strays
// from the library's angles by thousandths of an arc second (the nutation's
// drift), well under what the angles move in a second.
class TurningAngles {
 public:
  // The angles passed in are degrees and `start` is a Julian day. `midheaven` must be the true one
  // at `start`, since all later positions are turned on from it.
  TurningAngles(double start, double midheaven, double obliquity, double latitude)
      : start_(start), obliquity_(obliquity), latitude_(latitude) {
    const double e = obliquity * kRadiansPerDegree;
    const double m = midheaven * kRadiansPerDegree;
    // The right ascension of the Midheaven, which equals the local sidereal time: tan(ra) =
    // tan(longitude) * cos(obliquity). atan2 keeps it in the right quadrant.
    sidereal_ = std::atan2(std::sin(m) * std::cos(e), std::cos(m)) / kRadiansPerDegree;
  }
  // Turns the sidereal angle on and undoes the constructor's conversion, so at `start_` it gives
  // back the Midheaven it was built from, to rounding.
  double Midheaven(double day) const {
    const double r = (sidereal_ + kSiderealDegreesPerDay * (day - start_)) * kRadiansPerDegree;
    const double m =
        std::atan2(std::sin(r), std::cos(r) * std::cos(obliquity_ * kRadiansPerDegree));
    const double degrees = m / kRadiansPerDegree;
    // atan2 gives -180 to 180, while longitudes here run from 0 to 360: -30 becomes 330.
    return degrees < 0 ? degrees + 360 : degrees;
  }
  double Ascendant(double day) const {
    return Ascendant_From_Midheaven(Midheaven(day), latitude_, obliquity_);
  }

 private:
  static constexpr double kRadiansPerDegree = 0.017453292519943295;
  // The Earth turns 1.00273781191135448 times a day of universal time.
  static constexpr double kSiderealDegreesPerDay = 360.985647366286;
  double start_;
  double obliquity_;
  double latitude_;
  double sidereal_ = 0;
};

}  // namespace

// Takes all positions at once for the given moment, then searches point by point for the next
// entry. Without a place it covers just the first two points.
std::vector<TodayPoint> Today_Points(const PreciseSky& sky, double julianDayUt,
                                     std::optional<GeoPlace> place, Numbering numbering) {
  const ChartPoints chart{place.has_value(), NodeKind::Mean};
  const GeoPlace at = place.value_or(GeoPlace{});
  BirthData where;
  const double latitude = std::abs(at.latitude);
  where.LatDegrees = static_cast<std::int16_t>(latitude);
  // Rounded up to the minute: the bound grows toward the poles.
  where.LatMinutes = static_cast<std::int16_t>(std::ceil((latitude - where.LatDegrees) * 60));
  // The bounds on speed come from the absolute latitude, so both hemispheres share them. They must
  // not be too low, because Next_Entry relies on them to avoid stepping over a degree.
  const BodyLongitudes bounds = Most_Degrees_Per_Day(where, NodeKind::Mean);
  const int count = place ? kPointCount : 2;
  // Every point now, at once.
  const SkyPositions nowAt = sky.Points_At(julianDayUt, at, chart, Every_Point(count));
  constexpr int kAscendant = BodyIndex(Body::Ascendant);
  constexpr int kMidheaven = BodyIndex(Body::Midheaven);
  std::optional<TurningAngles> angles;
  if (place) {
    angles.emplace(julianDayUt, nowAt.longitudes[static_cast<std::size_t>(kMidheaven)],
                   sky.Obliquity_At(julianDayUt), at.latitude);
  }
  std::vector<TodayPoint> points;
  for (int k = 0; k < count; ++k) {
    // Asks the sky for this one point, since the search may call it many times.
    const auto truly = [&](double day) {
      return sky.Points_At(day, at, chart, PointMask{1} << k)
          .longitudes[static_cast<std::size_t>(k)];
    };
    TodayPoint p;
    p.point = k;
    p.longitude = nowAt.longitudes[static_cast<std::size_t>(k)];
    p.degree = Degree_Number(p.longitude, numbering);
    const double bound = bounds[static_cast<std::size_t>(k)];
    std::optional<NextEntry> entry;
    if (angles && (k == kAscendant || k == kMidheaven)) {
      // The library's angles cost a sidereal time and a nutation each:
      // the search runs on the turning sky, and the true sky confirms the
      // second it lands on, or is searched itself.
      const auto turning = [&](double day) {
        return k == kAscendant ? angles->Ascendant(day) : angles->Midheaven(day);
      };
      entry = Next_Entry(turning, julianDayUt, p.longitude, bound, numbering);
      if (entry) {
        const double lambda = truly(entry->high);
        // The modelled second is accepted if the true sky, too, has left the old degree at `high`
        // and still holds it at `low`.
        if (Degree_Number(lambda, numbering) != p.degree &&
            Degree_Number(truly(entry->low), numbering) == p.degree) {
          // Replaced by the true longitude, so that the next degree's number does not come from
          // the model.
          entry->lambda = lambda;
        } else {
          entry.reset();
        }
      }
      // Reached both when the true sky disagreed and when the model found no entry.
      if (!entry) entry = Next_Entry(truly, julianDayUt, p.longitude, bound, numbering);
    } else {
      entry = Next_Entry(truly, julianDayUt, p.longitude, bound, numbering);
    }
    if (entry) {
      // `high`, not `low`: the first moment known to be outside the old degree, matching the
      // longitude that gives `nextDegree`. With no entry found the point is still listed, without
      // this time.
      p.enters = entry->high;
      p.nextDegree = Degree_Number(entry->lambda, numbering);
    }
    points.push_back(p);
  }
  return points;
}

std::string Timeline_Text(const Timeline& timeline, const SabianTable& table) {
  std::ostringstream text;
  text << "Progressed timeline from " << Iso_Date_Text(timeline.firstDate) << " to "
       << Iso_Date_Text(timeline.lastDate) << " (born " << Iso_Date_Text(timeline.birthDate)
       << ")\n"
       << timeline.method << "\n\n";
  if (timeline.onDegrees) {
    text << "In force on " << Iso_Date_Text(timeline.on) << " (age "
         << Age_Text(Age_Between(timeline.birthDate, timeline.on)) << "):\n";
    for (int k = 0; k < timeline.pointCount; ++k) {
      // The shift binds tighter than the `&`, so this tests bit k of the mask.
      if ((timeline.points >> k & 1u) == 0) continue;
      const SymbolNumber n = (*timeline.onDegrees)[static_cast<std::size_t>(k)];
      text << "  " << kBodyNames[static_cast<std::size_t>(k)] << "  " << n << "  "
           << Position_Name(n, table) << "  " << table.SabianMeaning(n) << "\n";
    }
    text << "\n";
  }
  text << "At the start (" << Iso_Date_Text(timeline.firstDate) << "):\n";
  for (int k = 0; k < timeline.pointCount; ++k) {
    if ((timeline.points >> k & 1u) == 0) continue;
    const SymbolNumber n = timeline.atStart[static_cast<std::size_t>(k)];
    text << "  " << kBodyNames[static_cast<std::size_t>(k)] << "  " << n << "  "
         << Position_Name(n, table) << "\n";
  }
  text << "\nEntries:\n";
  for (const TimelineEntry& e : timeline.entries) {
    text << Iso_Date_Text(e.date) << "  " << Age_Text(e.age) << "  "
         << kBodyNames[static_cast<std::size_t>(e.point)] << " enters " << e.degree << "  "
         << e.name << "  " << e.symbol;
    // Joined by two spaces, the same gap that separates the columns.
    if (const std::string marks = Entry_Marks(e, "  "); !marks.empty()) text << "  " << marks;
    text << "\n";
  }
  return text.str();
}

namespace {

// A field with a comma, quote or line break is wrapped in quotes and its own quotes are doubled:
// say "yes" becomes "say ""yes""". Others pass unchanged.
std::string Csv_Field(std::string_view text) {
  if (text.find_first_of(",\"\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

// Exports the entries alone, not the degrees at the start or in force. The order of the fields
// must follow the header line, and `again` is written as 1 or 0.
std::string Timeline_Csv(const Timeline& timeline) {
  std::ostringstream text;
  text << "date,age_years,age_months,point,degree,name,motion,again,symbol\n";
  for (const TimelineEntry& e : timeline.entries) {
    text << Iso_Date_Text(e.date) << ',' << e.age.years << ',' << e.age.months << ','
         << Point_Key(e.point) << ',' << e.degree << ',' << Csv_Field(e.name) << ','
         << Motion_Name(e.motion) << ',' << (e.again ? 1 : 0) << ',' << Csv_Field(e.symbol) << "\n";
  }
  return text.str();
}

}  // namespace halvarin
