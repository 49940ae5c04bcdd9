// Returns: the moment the Sun, or the Moon, comes back to the longitude it
// had at a birth, found as the timelines find their entries: each step
// shorter than the body can turn past the longitude, then halving.
#pragma once

#include <cstdint>
#include <optional>

#include "astro/precise_sky.h"

namespace halvarin {

enum class ReturnKind { Solar, Lunar };

// The first moment from `fromDay` up to `toDay` (Julian days, universal time)
// at which the precise sky's Sun (solar) or Moon (lunar) reaches `longitude`
// (degrees) going forward, within a millisecond; nothing when it does not in
// that span. Neither body ever turns back.
std::optional<double> Return_Moment(const PreciseSky& sky, ReturnKind kind, double longitude,
                                    double fromDay, double toDay);

// The Julian day (UT) of 1970-01-01 00:00 UT, where the system clock and
// the zone database count from.
inline constexpr double kUnixEpochJulianDay = 2440587.5;

// A Julian day in universal time as whole seconds since 1970-01-01 00:00 UTC,
// rounded to the nearest second, and back.
std::int64_t Unix_Seconds_Of(double julianDayUt);
double Julian_Day_Of_Unix_Seconds(std::int64_t seconds);

}  // namespace halvarin
