// Sidereal time without a seam. Swiss Ephemeris changes its sidereal-time
// model at 1850-01-01 and at 2050-01-01, so that the angles jump by nearly
// two arc seconds from one minute to the next there, and drift from the
// IAU model beyond. The angles take one model over every year the precise
// sky reads: Greenwich apparent sidereal time of the IAU 2006 precession and
// the IAU 2000A nutation, from ERFA, the IAU's own routines.
#pragma once

namespace halvarin {

// Greenwich apparent sidereal time, in degrees from 0 to 360, at a Julian day
// in universal time (taken as UT1). `terrestrialMinusUniversalDays` is the
// difference between dynamical and universal time at that day (the library's
// delta T), which the precession and nutation are reckoned in.
double Apparent_Sidereal_Degrees(double julianDayUt, double terrestrialMinusUniversalDays);

// The same for the sidereal time of a place: the right ascension of its
// meridian (the ARMC), east longitude positive, in degrees from 0 to 360.
double Local_Sidereal_Degrees(double julianDayUt, double terrestrialMinusUniversalDays,
                              double longitudeDegrees);

}  // namespace halvarin
