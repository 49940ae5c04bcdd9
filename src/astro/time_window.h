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
// stay within these too. Uranus (0.065), Neptune (0.042), Pluto (0.041) and
// the mean node (0.053, back, evenly) come from the precise sky alone. The
// Ascendant and the Midheaven follow the turning sky, and the true node has
// no bound here (Most_Degrees_Per_Day). The exactness of Degrees_In_Window
// rests on these bounds.
inline constexpr BodyLongitudes kMostDegreesPerDay = {1.1,  17.0, 2.5,  1.5,  1.0, 0.3, 0.2,
                                                      0.08, 0.05, 0.05, 0.06, 0.0, 0.0};

// The most the Ascendant and the Midheaven move in a day at a latitude
// (degrees, north positive): the sky turns at most 361 degrees a day, and
// with the obliquity e (at most 23.5 degrees) and the latitude p the
// Ascendant turns at most 1 / (cos e - |tan p| sin e) times as fast, the
// Midheaven at most 1 / cos e times. Within 0.02 of where that divisor
// vanishes, near and beyond the polar circles, the Ascendant has no useful
// bound (it can turn back, or leap to the other side of the sky) and the
// answer is infinity: every minute is then asked.
//
// Why: the Ascendant is atan2(cos r, -(sin r cos e + t sin e)), r the
// sidereal angle and t = tan p, so d Asc / d r = u / D with
// u = cos e + t sin e sin r and D = cos^2 r + (sin r cos e + t sin e)^2.
// Written out, D = u^2 + sin^2 e (1 + t^2) cos^2 r, at least u^2, and u is
// at least cos e - |t| sin e: so the rate is at most 1 / u, at most
// 1 / (cos e - |t| sin e) while that is positive. The Midheaven is
// atan2(sin r, cos r cos e), whose rate cos e / (cos^2 r cos^2 e + sin^2 r)
// is at most 1 / cos e.
double Most_Ascendant_Degrees_Per_Day(double latitude);
double Most_Midheaven_Degrees_Per_Day();

// Every point's bound, indexed by Body, for a birth place and a node. The
// true node, the Moon's osculating node, wobbles about the mean one, from
// 0.26 a day back to 0.15 forward between 1901 and 2050; but it is worked out
// from the Moon's speed, which steps a little where the ephemeris files join
// their pieces, and there the node steps too (by a third of an arc second
// within one minute, seen in 1927). No bound from sampling is safe against
// steps nobody has listed, so the true node has none (infinity): every
// minute of the window is asked for it, which costs little.
BodyLongitudes Most_Degrees_Per_Day(const BirthData& birth, NodeKind node = NodeKind::Mean);

// For each point, indexed by Body, the degree numbers (by `numbering`, sorted
// from 1 to 360) it has at one or more whole minutes of the window, the
// birth's own minute included. Exactly what evaluating every minute gives,
// from far fewer evaluations: a stretch of minutes whose two ends lie in the
// same degree, farther from that degree's edges than the point can travel in
// the stretch, holds no other degree; any other stretch is halved. Each
// minute is asked of the sky at most once for each point, for the points
// still open together; `evaluatedMinutes`, when given, receives how many
// minutes were asked. The seven bodies unless `chart` asks for the whole
// chart; the points after those asked for stay empty.
using DegreesInWindow = std::array<std::vector<SymbolNumber>, kPointCount>;
DegreesInWindow Degrees_In_Window(const SkyEngine& sky, const BirthData& birth,
                                  const ZoneCorrection& zone, const TimeWindow& window,
                                  Numbering numbering, int* evaluatedMinutes = nullptr);

// The same with the exact offset in force at the birth, which the sky takes
// (or leaves) at every minute of the window as it does at the birth's own.
DegreesInWindow Degrees_In_Window(const SkyEngine& sky, const BirthData& birth,
                                  const ZoneCorrection& zone, ExactOffset offset,
                                  const TimeWindow& window, Numbering numbering,
                                  int* evaluatedMinutes = nullptr);

// The same for the chart's points.
DegreesInWindow Degrees_In_Window(const SkyEngine& sky, const BirthData& birth,
                                  const ZoneCorrection& zone, ExactOffset offset,
                                  const TimeWindow& window, Numbering numbering,
                                  const ChartPoints& chart, int* evaluatedMinutes = nullptr);

// A stretch of whole minutes in which a point holds one degree: its first and
// last minute, counted from the reading's birth as Window_Minutes counts.
struct DegreeRun {
  SymbolNumber degree = 0;
  int firstMinute = 0;
  int lastMinute = 0;
  friend bool operator==(const DegreeRun&, const DegreeRun&) = default;
};
using WindowRuns = std::array<std::vector<DegreeRun>, kPointCount>;

// The same, and for each point in `runsFor` its stretches of minutes in time
// order (a degree the point leaves and comes back to has two), from the same
// search: a stretch settled by distance holds its degree at every minute.
DegreesInWindow Degrees_In_Window(const SkyEngine& sky, const BirthData& birth,
                                  const ZoneCorrection& zone, ExactOffset offset,
                                  const TimeWindow& window, Numbering numbering,
                                  const ChartPoints& chart, PointMask runsFor, WindowRuns& runs,
                                  int* evaluatedMinutes = nullptr);

}  // namespace halvarin
