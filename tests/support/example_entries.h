// The reading everyone knows: 15 July 1990, 08:30, "Indian Time, IST, +5.3",
// longitude 77 13 East, latitude 28 36 North.
#pragma once

#include "birth/check_entries.h"

namespace halvarin::test_support {

inline Entries Example_Entries() {
  Entries e;
  e.name = "RAVI";
  e.lonDegrees = "77";
  e.lonMinutes = "13";
  e.latDegrees = "28";
  e.latMinutes = "36";
  e.monthPosition = 6;
  e.day = 15;
  e.year = 1990;
  e.hour = 8;
  e.minute = 30;
  e.zonePosition = 34;
  return e;
}

}  // namespace halvarin::test_support
