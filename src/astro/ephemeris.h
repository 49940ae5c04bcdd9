// The Moon engine: the Moon's mean longitude plus the 25 largest periodic
// terms of the lunar series, with its own rule from local time to universal
// time.
#pragma once

#include "birth/records.h"

namespace halvarin {

// The Julian Day Number of a calendar date (the Julian Date of its noon), a
// whole number held in a double. A day beyond the end of its month carries
// into the next month.
double Julian_Day(int month, int day, int year);

// L brought into L >= 0 by adding 360 until it gets there, and into L <= 360
// by taking 360 away: the very doubles those step-by-step loops leave, in a
// few operations whatever the number of steps.
double Raise_By_Turns(double L);
double Lower_By_Turns(double L);

// The Moon's ecliptic longitude in degrees, 0 <= L <= 360. Only the
// hemisphere of the birth longitude enters: east of Greenwich the zone is
// ahead of universal time, west of it (and at 0 degrees 00 minutes) behind,
// whatever the chosen zone; daylight saving moves the clock one hour.
double Moon_Longitude(const BirthData& birth);

// The same in two steps: the moment by the Moon's own time rule, in Julian
// centuries from 2000 January 1, 12:00 UT, and the longitude at a moment.
double Moon_Centuries(const BirthData& birth);
double Moon_Longitude_At(double T);

// PlanetSymbols with the Moon's entry set from its longitude; the other six
// entries are left as they were.
PlanetSymbols Moon_Calculation(const BirthData& birth, PlanetSymbols symbols = {});

}  // namespace halvarin
