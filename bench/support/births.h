// Births spread over the form's years, months, clock times, zones and
// longitudes, so that no one path is favoured.
#pragma once

#include <cstdint>
#include <vector>

#include "birth/records.h"

namespace halvarin::bench_support {

enum class Zones {
  WholeHours,                  // whole-hour zones, no daylight saving
  WithHalfHoursAndSummerTime,  // every third zone +30 minutes, every fifth birth in summer time
};

inline std::vector<BirthData> Spread_Of_Births(int count, Zones zones) {
  const bool more = zones == Zones::WithHalfHoursAndSummerTime;
  std::vector<BirthData> births;
  births.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    BirthData b;
    b.BirthYear = static_cast<std::int16_t>(1901 + (i * 37) % 150);
    b.BirthMonth = static_cast<std::int16_t>(1 + (i * 7) % 12);
    b.BirthDay = static_cast<std::int16_t>(1 + (i * 11) % 28);
    b.BirthHour = static_cast<std::int16_t>((i * 5) % 24);
    b.BirthMinute = static_cast<std::int16_t>((i * 13) % 60);
    b.ZoneHours = static_cast<std::int16_t>(i % 13);
    b.ZoneMinutes = static_cast<std::int16_t>(more && i % 3 == 0 ? 30 : 0);
    b.LonDegrees = static_cast<std::int16_t>((i * 17) % 180);
    b.IsEast = i % 2 == 0;
    b.IsDaylightSaving = more && i % 5 == 0;
    births.push_back(b);
  }
  return births;
}

// The zone correction the form gives: east of Greenwich the clock is ahead.
inline ZoneCorrection Zone_Of(const BirthData& birth) {
  return {static_cast<std::int16_t>(birth.IsEast ? -birth.ZoneHours : birth.ZoneHours),
          static_cast<std::int16_t>(birth.IsEast ? -birth.ZoneMinutes : birth.ZoneMinutes)};
}

}  // namespace halvarin::bench_support
