#include "atlas/offset.h"

#include <array>
#include <cstdio>

#include "entry/date_text.h"

namespace halvarin {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t Days_From_Civil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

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

std::int64_t Seconds_Of(const LocalTime& t) {
  return Days_From_Civil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) *
             86400 +
         t.hour * 3600 + t.minute * 60 + t.second;
}

LocalTime Local_Time_Of(std::int64_t seconds) {
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  // Civil date from a day count.
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  LocalTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (t.month <= 2));
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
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
    const auto state = zones.State_At(zoneId, local - candidate->offsetSeconds);
    if (state && state->offsetSeconds == candidate->offsetSeconds) found[count++] = *state;
  }
  if (count == 1) {
    result.state = found[0];
    return result;
  }
  if (count == 2) {
    // The earlier instant (the larger offset) came first.
    result.kind = ClockKind::Repeated;
    const bool firstEarlier = found[0].offsetSeconds > found[1].offsetSeconds;
    result.state = firstEarlier ? found[0] : found[1];
    result.other = firstEarlier ? found[1] : found[0];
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
  result.jumpFrom = Clock_With_Seconds(Local_Time_Of(high + before->offsetSeconds));
  result.jumpTo = Clock_With_Seconds(Local_Time_Of(high + after->offsetSeconds));
  return result;
}

std::string Skipped_Time_Message(const OffsetAt& offset, const LocalTime& time) {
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
