// A moment as a person types it for `now --at`: a date and a clock time,
// in universal time (a final Z), at an offset written beside it (+05:30),
// or on the clock the command tells times on.
#pragma once

#include <optional>
#include <string_view>

#include "atlas/offset.h"
#include "reading/timeline.h"

namespace halvarin {

struct MomentText {
  LocalTime time;
  // The offset east of Greenwich written with it: 0 for Z; nothing for a
  // clock time on the command's clock.
  std::optional<int> offsetSeconds;
};

// "YYYY-MM-DDTHH:MM[:SS]" (a blank may stand for the T), then "Z", "+HH:MM"
// or "-HH:MM" or nothing; a real date and time, an offset within 18 hours.
std::optional<MomentText> Parse_Moment_Text(std::string_view text);

// The Julian day (UT) of the moment: at its own offset, or, when it has
// none, on the clock `offsetAt` gives for an instant (seconds since 1970,
// UTC): the offset in force near the clock time, asked again at the instant
// it gives, so that a time just after a change of the clocks reads right.
// Nothing for a clock time the clocks skipped (they went forward over it).
template <class OffsetAt>
std::optional<double> Moment_Julian_Day(const MomentText& moment, OffsetAt offsetAt) {
  const std::int64_t local = Seconds_Of(moment.time);
  std::int64_t utc = 0;
  if (moment.offsetSeconds) {
    utc = local - *moment.offsetSeconds;
  } else {
    const std::int64_t guess = local - offsetAt(local);
    utc = local - offsetAt(guess);
    if (utc + offsetAt(utc) != local) return std::nullopt;
  }
  return kUnixEpochJulianDay + static_cast<double>(utc) / 86400;
}

}  // namespace halvarin
