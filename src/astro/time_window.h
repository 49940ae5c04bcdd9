// How sure the birth time is, and what that leaves open: for each body, every
// degree number it reaches at some whole minute the person may have been born
// in. A rounded time ("about half past eight") is a window of minutes either
// side of the birth time; an unknown time is the whole local day, and the
// reading itself is then made for 12:00.
#pragma once

#include <array>
#include <vector>

#include "astro/sky.h"
#include "birth/records.h"

namespace halvarin {

struct TimeWindow {
  static constexpr int kMostMinutes = 720;

  // The birth time is unknown: every minute of the local birth day, 00:00 to
  // 23:59, and the reading for 12:00. `minutes` is not used then.
  bool unknownTime = false;
  // The birth time give or take this many minutes, 0 to kMostMinutes.
  int minutes = 0;

  friend bool operator==(const TimeWindow&, const TimeWindow&) = default;
};

// The birth moved by a whole number of minutes on the local clock and
// calendar: across midnight, the end of a month and the end of a year. Only
// the date and the clock time change.
BirthData Shift_Birth_Minutes(const BirthData& birth, int minutes);

// The birth the reading is made for: as entered, or 12:00 of the birth day
// when the time is unknown.
BirthData Reading_Birth(const BirthData& birth, const TimeWindow& window);

// The window's first and last minutes, counted from the reading's birth
// (Reading_Birth): -minutes to +minutes, or -720 to +719 for an unknown time.
struct MinuteSpan {
  int first = 0;
  int last = 0;
};
MinuteSpan Window_Minutes(const TimeWindow& window);

// The most each body's geocentric longitude moves in a day, in degrees, in
// either sky, indexed by Body. The real sky's fastest are the Moon near
// perigee (about 15.4 a day), Mercury (about 2.2), Venus (1.26), the Sun
// (1.02), Mars (0.8), Jupiter (0.24) and Saturn (0.13); the classic engines
// stay within these too. The exactness of Degrees_In_Window rests on them.
inline constexpr BodyLongitudes kMostDegreesPerDay = {1.1, 17.0, 2.5, 1.5, 1.0, 0.3, 0.2};

// For each body, indexed by Body, the degree numbers (by `numbering`, sorted
// from 1 to 360) it has at one or more whole minutes of the window, the
// birth's own minute included. Exactly what evaluating every minute gives,
// from far fewer evaluations: a stretch of minutes whose two ends lie in the
// same degree, farther from that degree's edges than the body can travel in
// the stretch, holds no other degree; any other stretch is halved. Each
// minute is asked of the sky at most once, for all seven bodies together;
// `evaluatedMinutes`, when given, receives how many minutes were asked.
using DegreesInWindow = std::array<std::vector<SymbolNumber>, kBodyCount>;
DegreesInWindow Degrees_In_Window(const SkyEngine& sky, const BirthData& birth,
                                  const ZoneCorrection& zone, const TimeWindow& window,
                                  Numbering numbering, int* evaluatedMinutes = nullptr);

// The same with the exact offset in force at the birth, which the sky takes
// (or leaves) at every minute of the window as it does at the birth's own.
DegreesInWindow Degrees_In_Window(const SkyEngine& sky, const BirthData& birth,
                                  const ZoneCorrection& zone, ExactOffset offset,
                                  const TimeWindow& window, Numbering numbering,
                                  int* evaluatedMinutes = nullptr);

}  // namespace halvarin
