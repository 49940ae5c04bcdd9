// One reading from the entries: the checks, the zone correction, BirthData,
// both engines and the degree numbers. The forms and the command line share it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "astro/angles_between.h"
#include "astro/houses.h"
#include "astro/sky.h"
#include "astro/time_window.h"
#include "birth/check_entries.h"
#include "birth/records.h"

namespace halvarin {

// BirthData from entries that passed Check_Entries and the zone correction
// just taken. Texts become whole numbers, a half going to the even neighbour;
// only the magnitudes of the correction are kept.
BirthData Fill_Birth_Data(const Entries& entries, const ZoneCorrection& zone);

// Which sky gives the longitudes and which numbering turns them into degree
// numbers. The classic pair is the default.
struct ReadingChoice {
  const SkyEngine* sky = &Classic_Sky();
  Numbering numbering = Numbering::Classic;
  // How sure the birth time is; none asks for no window at all. With an
  // unknown time the reading is made for 12:00 of the birth day.
  std::optional<TimeWindow> window = std::nullopt;
  // The offset really in force at the birth place and time, to the second,
  // when the atlas found it and the zone entry and box stand as the place
  // set them. The precise sky takes it; the classic sky takes the entry and
  // the box all the same.
  ExactOffset offset = std::nullopt;
  // The seven bodies, or the whole chart, which only a sky that gives it
  // (the precise sky) can read.
  ChartPoints chart = {};
  // With the whole chart, the houses in this system, the points they bring,
  // the speeds and the aspects; nothing asks for none, and the whole chart
  // stays as it was.
  std::optional<HouseSystem> houses = std::nullopt;
};

// One aspect of a reading, between two of its points named as the reading
// names them.
struct ReadingAspect {
  std::string_view first;
  std::string_view second;
  AspectKind kind = AspectKind::Conjunction;
  double orb = 0;  // degrees
  bool applying = false;
};

// A degree a point holds in the birth-time window and the clock minutes it
// holds it from and to, on the birth's clock ("08:12", "08:15").
struct WindowDegree {
  SymbolNumber degree = 0;
  std::string from;
  std::string to;
};

struct Reading {
  ZoneCorrection zone;
  // False when no zone entry was selected, as for an offset the list lacks
  // that the precise sky took from the place: `zone` then stands for nothing.
  bool zoneEntry = true;
  BirthData birth;
  // How many points the reading gives, from the Sun on: the seven, or the
  // whole chart's thirteen. Every list below holds that many.
  int pointCount = kBodyCount;
  // The sky's longitudes, by Body, and how it found them: which sky, its
  // source, the exact offset it took.
  SkyPositions positions;
  PointSymbols symbols{};  // degree numbers, by Body
  // The whole chart's node, mean or true; nothing for the seven.
  std::optional<NodeKind> node;
  Numbering numbering = Numbering::Classic;
  // The birth-time window asked for, and for each body the degree numbers it
  // reaches at some whole minute of it (Degrees_In_Window).
  std::optional<TimeWindow> window;
  DegreesInWindow degreesInWindow{};
  // Where each body stood at the window's first and last minute, in degrees,
  // by Body: the ends of the track it runs through the window.
  BodyLongitudes windowFirstLongitudes{};
  BodyLongitudes windowLastLongitudes{};
  // With the whole chart and a window: for the Ascendant and the Midheaven,
  // each degree they hold, in time order, and from which clock minute to
  // which (a degree left and come back to is listed again).
  std::array<std::vector<WindowDegree>, kPointCount> windowDegrees{};
  // With houses: the cusps, the added points and the speeds, the cusps' and
  // the added points' degree numbers, and the aspects between the points.
  std::optional<HouseChart> houses;
  std::array<SymbolNumber, kHouseCount> cuspSymbols{};
  std::array<SymbolNumber, kExtraPointCount> extraSymbols{};
  std::vector<ReadingAspect> aspects;
  // With houses and a window: the degree numbers each cusp and each added
  // point reaches at some whole minute of it, sorted.
  std::array<std::vector<SymbolNumber>, kHouseCount> cuspDegreesInWindow{};
  std::array<std::vector<SymbolNumber>, kExtraPointCount> extraDegreesInWindow{};
  // With houses and a window: for each cusp, each degree it holds, in time
  // order, and from which clock minute to which, as for the angles.
  std::array<std::vector<WindowDegree>, kHouseCount> cuspWindowDegrees{};
};

// The reading's degree numbers, one a point.
inline std::span<const SymbolNumber> Symbols_Of(const Reading& reading) {
  return {reading.symbols.data(), reading.symbols.size()};
}

// The chosen sky's longitudes for the birth data, and their degree numbers by
// the chosen numbering. The classic sky runs both engines, the planets first,
// then the Moon, each with its own time rule. The whole chart and the houses
// are asked only of a sky that gives them (the request checks it first):
// asked of another, the program stops.
Reading Compute_Reading(const BirthData& birth, const ZoneCorrection& zone,
                        const ReadingChoice& choice = {});

// The same, written into `reading`, which ends as Compute_Reading's would:
// a reading of many births in turn keeps the room of its lists instead of
// making a reading of its own for each.
void Compute_Reading_Into(const BirthData& birth, const ZoneCorrection& zone,
                          const ReadingChoice& choice, Reading& reading);

// Says which sky and numbering made the reading, for the display and the
// documents: "Classic sky, classic degree numbering", "Precise sky (Swiss
// Ephemeris, almanac from its ephemeris files), traditional degree
// numbering", "Precise sky (Swiss Ephemeris, ephemeris files, analytic theory
// for the Moon), classic degree numbering"; a whole chart adds which node it
// gives (", whole chart with the mean node").
std::string Reading_Method_Text(const Reading& reading);

// The same, short enough for a line of the display: "Classic sky, classic
// numbering", "Precise sky (almanac), traditional numbering, true node".
std::string Reading_Method_Short_Text(const Reading& reading);

}  // namespace halvarin
