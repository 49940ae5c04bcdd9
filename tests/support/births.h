// Births as the engines take them: a date and a clock time, and the reading
// everyone knows.
#pragma once

#include <cstdint>

#include "birth/records.h"

namespace halvarin::test_support {

// A local date and clock time; the rest as a new BirthData has it: no zone
// correction, longitude 0, and daylight saving only when `dst` is set.
inline BirthData Birth(int year, int month, int day, int hour, int minute, bool dst = false) {
  BirthData b;
  b.BirthYear = static_cast<std::int16_t>(year);
  b.BirthMonth = static_cast<std::int16_t>(month);
  b.BirthDay = static_cast<std::int16_t>(day);
  b.BirthHour = static_cast<std::int16_t>(hour);
  b.BirthMinute = static_cast<std::int16_t>(minute);
  b.IsDaylightSaving = dst;
  return b;
}

// 15 July 1990, 08:30 Indian Time (+5:30), longitude 77 13 East: its zone
// correction is {-5, -30}.
inline BirthData Example_Birth() {
  BirthData b = Birth(1990, 7, 15, 8, 30);
  b.ZoneHours = 5;
  b.ZoneMinutes = 30;
  b.LonDegrees = 77;
  b.LonMinutes = 13;
  b.IsEast = true;
  return b;
}

}  // namespace halvarin::test_support
