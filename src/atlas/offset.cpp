#include "atlas/offset.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "birth/date_text.h"

namespace halvarin {

namespace {

// "02:00", or "02:00:30" when the seconds are not 0.
std::string Clock_With_Seconds(const LocalTime& t) {
  std::string out = Clock_Text(t.hour, t.minute);
  if (t.second != 0) {
    out += ':';
    if (t.second < 10) out += '0';
    out += std::to_string(t.second);
  }
  return out;
}

}  // namespace

int Local_Mean_Time_Seconds(double longitudeDegrees) {
  // Fifteen degrees an hour: 240 seconds of time a degree.
  return static_cast<int>(std::lround(longitudeDegrees * 240.0));
}

bool Is_Local_Mean_Time(const ZoneState& state) { return state.abbreviation == "LMT"; }

std::string Longitude_Text(double longitudeDegrees) {
  const long minutes = std::lround(std::fabs(longitudeDegrees) * 60.0);
  std::string text = std::to_string(minutes / 60) + "°";
  if (minutes % 60 < 10) text += '0';
  text += std::to_string(minutes % 60) + "′";
  text += longitudeDegrees < 0 && minutes != 0 ? 'W' : 'E';
  return text;
}

std::optional<ZoneState> PlaceClocks::State_At(std::string_view zoneId,
                                               std::int64_t utcSeconds) const {
  std::optional<ZoneState> state = zones_.State_At(zoneId, utcSeconds);
  if (state && Is_Local_Mean_Time(*state)) {
    state->offsetSeconds = Local_Mean_Time_Seconds(longitudeDegrees_);
    state->standardOffsetSeconds = state->offsetSeconds;
    state->daylight = false;
    state->name.clear();
  }
  return state;
}

std::int64_t Seconds_Of(const LocalTime& t) {
  using namespace std::chrono;
  // A day past the month's end runs on into the next month.
  const sys_days date{year{t.year} / month{static_cast<unsigned>(t.month)} / day{1}};
  const sys_seconds moment =
      date + days{t.day - 1} + hours{t.hour} + minutes{t.minute} + seconds{t.second};
  return moment.time_since_epoch().count();
}

LocalTime Local_Time_Of(std::int64_t secondsSince1970) {
  using namespace std::chrono;
  const sys_seconds moment{seconds{secondsSince1970}};
  const sys_days date = floor<days>(moment);
  const year_month_day ymd{date};
  const hh_mm_ss<seconds> clock{moment - date};
  LocalTime t;
  t.year = static_cast<int>(ymd.year());
  t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  t.hour = static_cast<int>(clock.hours().count());
  t.minute = static_cast<int>(clock.minutes().count());
  t.second = static_cast<int>(clock.seconds().count());
  return t;
}

void Read_As_People_Say(std::string_view zoneId, std::int64_t utcSeconds, ZoneState& state) {
  if (state.offsetSeconds < state.standardOffsetSeconds) {
    // Clocks set back for a while: the standard time then in force.
    state.daylight = false;
    state.standardOffsetSeconds = state.offsetSeconds;
    return;
  }
  // Ireland's first winter on Greenwich Mean Time began on 31 October 1971
  // at 02:00 UTC; from then on the +1:00 of its summers is summer time.
  static const std::int64_t kIrishWinters = Seconds_Of({1971, 10, 31, 2, 0, 0});
  if ((zoneId == "Europe/Dublin" || zoneId == "Eire") && utcSeconds >= kIrishWinters &&
      !state.daylight && state.offsetSeconds == 3600 && state.standardOffsetSeconds == 3600) {
    state.daylight = true;
    state.standardOffsetSeconds = 0;
  }
}

bool Zone_Name_Fits(std::string_view name, const ZoneState& state, int presentStandardSeconds) {
  if (name.empty()) return false;
  // "GMT", "GMT+01:00", "UTC-03:00": an offset, not a name.
  for (const std::string_view prefix : {"GMT", "UTC"}) {
    if (name.substr(0, prefix.size()) != prefix) continue;
    const std::string_view rest = name.substr(prefix.size());
    if (rest.empty() || rest.front() == '+' || rest.front() == '-') return false;
  }
  return (state.daylight ? state.standardOffsetSeconds : state.offsetSeconds) ==
         presentStandardSeconds;
}

OffsetAt Offset_At(const ZoneHistory& zones, std::string_view zoneId, const LocalTime& time) {
  OffsetAt result;
  const std::int64_t local = Seconds_Of(time);
  // The offsets in force somewhat before and after: a clock time can only
  // belong to one of them, since no zone changes its clocks twice in a day
  // and a half.
  constexpr std::int64_t kMargin = 36 * 3600;
  const auto before = zones.State_At(zoneId, local - kMargin);
  const auto after = zones.State_At(zoneId, local + kMargin);
  if (!before || !after) {
    result.kind = ClockKind::UnknownZone;
    return result;
  }
  // Each candidate offset that, taken back from the clock time, lands on an
  // instant where that very offset is in force, is a reading of the time.
  std::array<ZoneState, 2> found;
  int count = 0;
  for (const ZoneState* candidate : {&*before, &*after}) {
    if (count == 1 && candidate->offsetSeconds == found[0].offsetSeconds) continue;
    auto state = zones.State_At(zoneId, local - candidate->offsetSeconds);
    if (state && state->offsetSeconds == candidate->offsetSeconds) {
      found[count++] = std::move(*state);
    }
  }
  if (count == 1) {
    result.state = std::move(found[0]);
    return result;
  }
  if (count == 2) {
    // The earlier instant (the larger offset) came first.
    result.kind = ClockKind::Repeated;
    const bool firstEarlier = found[0].offsetSeconds > found[1].offsetSeconds;
    result.state = std::move(firstEarlier ? found[0] : found[1]);
    result.other = std::move(firstEarlier ? found[1] : found[0]);
    return result;
  }
  // Neither reading holds: the clocks jumped over this time. Find the instant
  // of the jump between the two readings.
  result.kind = ClockKind::Skipped;
  result.state = *before;
  result.other = *after;
  std::int64_t low = local - after->offsetSeconds;    // still the old offset
  std::int64_t high = local - before->offsetSeconds;  // already the new one
  if (low > high) std::swap(low, high);
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    const auto state = zones.State_At(zoneId, middle);
    if (state && state->offsetSeconds == before->offsetSeconds) {
      low = middle;
    } else {
      high = middle;
    }
  }
  result.jumpFromTime = Local_Time_Of(high + before->offsetSeconds);
  result.jumpToTime = Local_Time_Of(high + after->offsetSeconds);
  result.jumpFrom = Clock_With_Seconds(result.jumpFromTime);
  result.jumpTo = Clock_With_Seconds(result.jumpToTime);
  return result;
}

std::string Skipped_Time_Message(const OffsetAt& offset, const LocalTime& time) {
  // A jump across a whole calendar day (a zone moving across the date line)
  // skipped the date itself, not an hour of its night.
  const std::int64_t dayStart = Seconds_Of({time.year, time.month, time.day, 0, 0, 0});
  const std::int64_t from = Seconds_Of(offset.jumpFromTime);
  const std::int64_t to = Seconds_Of(offset.jumpToTime);
  if (from <= dayStart && to >= dayStart + 24 * 3600) {
    const LocalTime lastBefore = Local_Time_Of(from - 1);
    const auto day_month = [](const LocalTime& t) {
      return std::to_string(t.day) + " " + std::string(Month_Name(t.month));
    };
    return Date_Text(time.day, time.month, time.year) +
           " was skipped there: the clocks went from " + day_month(lastBefore) + " " +
           Clock_With_Seconds(lastBefore) + " to " + day_month(offset.jumpToTime) + " " +
           Clock_With_Seconds(offset.jumpToTime) + ".";
  }
  return "The clocks went from " + offset.jumpFrom + " to " + offset.jumpTo +
         " that night: " + Clock_With_Seconds(time) + " never happened there.";
}

std::string Offset_Text(int offsetSeconds) {
  const char sign = offsetSeconds < 0 ? '-' : '+';
  const int magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
  std::array<char, 24> text{};
  if (magnitude % 60 != 0) {
    std::snprintf(text.data(), text.size(), "%c%d:%02d:%02d", sign, magnitude / 3600,
                  magnitude / 60 % 60, magnitude % 60);
  } else {
    std::snprintf(text.data(), text.size(), "%c%d:%02d", sign, magnitude / 3600,
                  magnitude / 60 % 60);
  }
  return magnitude == 0 ? std::string("0:00") : std::string(text.data());
}

}  // namespace halvarin
