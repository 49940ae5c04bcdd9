#include "reading/reading.h"

#include <algorithm>
#include <cstdlib>

#include "birth/date_text.h"
#include "birth/fault.h"
#include "birth/zone_table.h"
#include "reading/chart_points.h"

namespace halvarin {

namespace {

std::int16_t Entry_Number(const std::string& text) {
  // One or two plain digits, as nearly every box holds after the checks.
  if (text.size() <= 3 && !text.empty() &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int value = 0;
    for (const char c : text) value = value * 10 + (c - '0');
    return static_cast<std::int16_t>(value);
  }
  const std::optional<double> value = Number_Text(text);
  return static_cast<std::int16_t>(value ? Round_Half_Even(*value) : 0);
}

std::int16_t Small(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

BirthData Fill_Birth_Data(const Entries& entries, const ZoneCorrection& zone) {
  BirthData birth;
  // The month's position counts from 0, so position 0 is month 1.
  birth.BirthMonth = Small(entries.monthPosition + 1);
  birth.BirthDay = Small(entries.day);
  birth.BirthYear = Small(entries.year);
  birth.BirthHour = Small(entries.hour);
  birth.BirthMinute = Small(entries.minute);
  // The record keeps only the size of the zone correction. Its sign survives in the ZoneCorrection
  // itself, which is why Compute_Reading takes that as well as the record.
  birth.ZoneHours = Small(std::abs(zone.CorrectionHours));
  birth.ZoneMinutes = Small(std::abs(zone.CorrectionMinutes));
  birth.LonDegrees = Entry_Number(entries.lonDegrees);
  birth.LonMinutes = Entry_Number(entries.lonMinutes);
  birth.LatDegrees = Entry_Number(entries.latDegrees);
  birth.LatMinutes = Entry_Number(entries.latMinutes);
  birth.IsEast = entries.isEast;
  birth.IsSouth = entries.isSouth;
  birth.IsDaylightSaving = entries.isDaylightSaving;
  return birth;
}

namespace {

// The clock minute `minutes` after the window's first reading birth
// (Reading_Birth), as the birth's clock reads it: "08:12".
std::string Window_Clock(const BirthData& read, const TimeWindow& window, int minutes) {
  const BirthData at = Shift_Birth_Minutes(Reading_Birth(read, window), minutes);
  return Clock_Text(at.BirthHour, at.BirthMinute);
}

// A point's stretches of minutes as the clock reads them.
std::vector<WindowDegree> Clock_Degrees(const std::vector<DegreeRun>& runs, const BirthData& read,
                                        const TimeWindow& window) {
  std::vector<WindowDegree> held;
  held.reserve(runs.size());
  for (const DegreeRun& run : runs) {
    held.push_back({run.degree, Window_Clock(read, window, run.firstMinute),
                    Window_Clock(read, window, run.lastMinute)});
  }
  return held;
}

// The degree numbers the cusps and the added points reach in the window,
// exactly: every whole minute of it is asked (the cusps turn with the sky,
// and the Part of Fortune and the Vertex with them, so no stretch of
// minutes could be passed over far from the polar circles either; a day of
// minutes costs some tens of milliseconds). The cusps' stretches of minutes
// come from the same minutes.
void Window_House_Degrees(const SkyEngine& sky, const BirthData& read, const ZoneCorrection& zone,
                          const ReadingChoice& choice, Reading& reading) {
  std::array<std::array<bool, 361>, kHouseCount> cusps{};
  std::array<std::array<bool, 361>, kExtraPointCount> extras{};
  std::array<std::vector<DegreeRun>, kHouseCount> cuspRuns{};
  const MinuteSpan span = Window_Minutes(*choice.window);
  for (int minute = span.first; minute <= span.last; ++minute) {
    const BirthData shifted = Shift_Birth_Minutes(read, minute);
    const SkyPositions positions = sky.Points(shifted, zone, choice.offset, choice.chart);
    const std::optional<HouseChart> houses = sky.Houses(shifted, zone, choice.offset, choice.chart,
                                                        *choice.houses, positions.longitudes);
    if (!houses) return;
    for (std::size_t h = 0; h < cusps.size(); ++h) {
      const SymbolNumber degree = Degree_Number(houses->cusps[h], choice.numbering);
      cusps[h][static_cast<std::size_t>(degree)] = true;
      std::vector<DegreeRun>& runs = cuspRuns[h];
      if (!runs.empty() && runs.back().degree == degree) {
        runs.back().lastMinute = minute;
      } else {
        runs.push_back({degree, minute, minute});
      }
    }
    for (std::size_t e = 0; e < extras.size(); ++e) {
      if (!houses->Has(static_cast<ExtraPoint>(e))) continue;
      extras[e][static_cast<std::size_t>(Degree_Number(houses->extras[e], choice.numbering))] =
          true;
    }
  }
  const auto listed = [](const std::array<bool, 361>& seen) {
    std::vector<SymbolNumber> degrees;
    for (SymbolNumber n = 1; n <= 360; ++n) {
      if (seen[static_cast<std::size_t>(n)]) degrees.push_back(n);
    }
    return degrees;
  };
  for (std::size_t h = 0; h < cusps.size(); ++h) {
    reading.cuspDegreesInWindow[h] = listed(cusps[h]);
    reading.cuspWindowDegrees[h] = Clock_Degrees(cuspRuns[h], read, *choice.window);
  }
  for (std::size_t e = 0; e < extras.size(); ++e) {
    reading.extraDegreesInWindow[e] = listed(extras[e]);
  }
}

}  // namespace

namespace {

// Whether any of the reading's lists holds something: only a window or
// houses fill them.
bool Holds_Lists(const Reading& reading) {
  const auto any = [](const auto& lists) {
    return std::any_of(lists.begin(), lists.end(), [](const auto& list) { return !list.empty(); });
  };
  return reading.window || reading.houses || !reading.aspects.empty() ||
         any(reading.degreesInWindow) || any(reading.windowDegrees) ||
         any(reading.cuspDegreesInWindow) || any(reading.extraDegreesInWindow) ||
         any(reading.cuspWindowDegrees);
}

// `reading` as a reading just made is before its values are written: one
// that holds lists is made anew; another has the values that only some
// readings set put back to their first ones, without touching its lists.
void Start_Reading(Reading& reading) {
  if (Holds_Lists(reading)) {
    reading = Reading{};
    return;
  }
  reading.zoneEntry = true;
  reading.node.reset();
  reading.windowFirstLongitudes = {};
  reading.windowLastLongitudes = {};
  reading.cuspSymbols = {};
  reading.extraSymbols = {};
}

}  // namespace

Reading Compute_Reading(const BirthData& birth, const ZoneCorrection& zone,
                        const ReadingChoice& choice) {
  Reading reading;
  Compute_Reading_Into(birth, zone, choice, reading);
  return reading;
}

void Compute_Reading_Into(const BirthData& birth, const ZoneCorrection& zone,
                          const ReadingChoice& choice, Reading& reading) {
  const BirthData read = choice.window ? Reading_Birth(birth, *choice.window) : birth;
  if (choice.chart.wholeChart && !choice.sky->Gives_Whole_Chart()) {
    Program_Fault("the whole chart needs the precise sky");
  }
  const SkyPositions positions = choice.chart.wholeChart
                                     ? choice.sky->Points(read, zone, choice.offset, choice.chart)
                                     : choice.sky->Longitudes(read, zone, choice.offset);
  Start_Reading(reading);
  reading.pointCount = choice.chart.Count();
  reading.symbols = PointSymbols(reading.pointCount);
  if (choice.chart.wholeChart) reading.node = choice.chart.node;
  reading.zone = zone;
  reading.birth = read;
  reading.positions = positions;
  reading.numbering = choice.numbering;
  for (std::size_t k = 0; k < static_cast<std::size_t>(reading.pointCount); ++k) {
    reading.symbols[k] = Degree_Number(positions.longitudes[k], choice.numbering);
  }
  if (choice.houses) {
    if (!choice.chart.wholeChart || !choice.sky->Gives_Houses()) {
      Program_Fault("the houses need the whole chart in the precise sky");
    }
    reading.houses = choice.sky->Houses(read, zone, choice.offset, choice.chart, *choice.houses,
                                        positions.longitudes);
    for (std::size_t h = 0; h < reading.cuspSymbols.size(); ++h) {
      reading.cuspSymbols[h] = Degree_Number(reading.houses->cusps[h], choice.numbering);
    }
    for (std::size_t e = 0; e < reading.extraSymbols.size(); ++e) {
      reading.extraSymbols[e] = Degree_Number(reading.houses->extras[e], choice.numbering);
    }
    reading.aspects = Reading_Aspects(reading);
  }
  if (choice.window) {
    reading.window = choice.window;
    // The angles' degrees by the clock: when each holds which.
    const PointMask angles = choice.chart.wholeChart
                                 ? (PointMask{1} << BodyIndex(Body::Ascendant)) |
                                       (PointMask{1} << BodyIndex(Body::Midheaven))
                                 : 0;
    WindowRuns runs;
    reading.degreesInWindow =
        Degrees_In_Window(*choice.sky, read, zone, choice.offset, *choice.window, choice.numbering,
                          choice.chart, angles, runs);
    for (std::size_t k = 0; k < runs.size(); ++k) {
      reading.windowDegrees[k] = Clock_Degrees(runs[k], read, *choice.window);
    }
    // Where each point stood at the window's ends: the ends of its track.
    const MinuteSpan span = Window_Minutes(*choice.window);
    const auto at = [&](int minutes) {
      const BirthData shifted = Shift_Birth_Minutes(read, minutes);
      return (choice.chart.wholeChart
                  ? choice.sky->Points(shifted, zone, choice.offset, choice.chart)
                  : choice.sky->Longitudes(shifted, zone, choice.offset))
          .longitudes;
    };
    reading.windowFirstLongitudes = at(span.first);
    reading.windowLastLongitudes = at(span.last);
    if (choice.houses) {
      Window_House_Degrees(*choice.sky, read, zone, choice, reading);
    }
  }
}

namespace {

// The words that say which sky and which numbering made a reading. A mixed
// answer's words are followed by the points the other source gave and ")";
// without words of its own, the almanac's mixed answer is said as the
// almanac.
struct MethodWords {
  // Both sets below are filled by position, and all the fields have one type: a new or moved field
  // must change in both sets at the same place, or the wrong words appear without a compile error.
  std::string_view classicSky, almanacSky, filesSky, analyticSky, mixedSky, almanacFilesSky,
      classicNumbering, traditionalNumbering, meanNode, trueNode;
};
constexpr MethodWords kMethodWords{
    "Classic sky",
    "Precise sky (Swiss Ephemeris, almanac from its ephemeris files)",
    "Precise sky (Swiss Ephemeris, ephemeris files)",
    "Precise sky (Swiss Ephemeris, analytic theory)",
    "Precise sky (Swiss Ephemeris, ephemeris files, analytic theory for ",
    "Precise sky (Swiss Ephemeris, almanac from its ephemeris files, ephemeris files for ",
    ", classic degree numbering",
    ", traditional degree numbering",
    ", whole chart with the mean node",
    ", whole chart with the true node"};
// The empty entry is almanacFilesSky. Method_Text tests for it and falls back to the almanac
// words, even when files gave some points.
constexpr MethodWords kShortMethodWords{"Classic sky",
                                        "Precise sky (almanac)",
                                        "Precise sky (files)",
                                        "Precise sky (analytic)",
                                        "Precise sky (files, analytic for ",
                                        "",
                                        ", classic numbering",
                                        ", traditional numbering",
                                        ", mean node",
                                        ", true node"};

std::string Method_Text(const Reading& reading, const MethodWords& words) {
  const SkyPositions& positions = reading.positions;
  std::string text;
  switch (positions.source) {
    case SkySource::Formulas:
      text = words.classicSky;
      break;
    case SkySource::Analytic:
      text = words.analyticSky;
      break;
    case SkySource::Files:
      if (positions.analyticBodies == 0) {
        text = words.filesSky;
      } else {
        text = words.mixedSky;
        text += Body_List_Text(positions.analyticBodies);
        text += ')';
      }
      break;
    case SkySource::Almanac:
      // The short words say the almanac, which gave all but the true node,
      // and leave the node's own source to the long ones.
      if (positions.filesPoints == 0 || words.almanacFilesSky.empty()) {
        text = words.almanacSky;
      } else {
        text = words.almanacFilesSky;
        text += Body_List_Text(positions.filesPoints);
        text += ')';
      }
      break;
  }
  text += reading.numbering == Numbering::Traditional ? words.traditionalNumbering
                                                      : words.classicNumbering;
  if (reading.node) {
    text += reading.node == NodeKind::Mean ? words.meanNode : words.trueNode;
  }
  if (reading.houses) {
    text += ", ";
    text += House_System_Title(reading.houses->used);
    text += " houses";
    if (reading.houses->Fell_Back()) {
      text += " (";
      text += House_System_Title(reading.houses->asked);
      text += " has none here)";
    }
  }
  return text;
}

}  // namespace

std::string Reading_Method_Text(const Reading& reading) {
  return Method_Text(reading, kMethodWords);
}

std::string Reading_Method_Short_Text(const Reading& reading) {
  return Method_Text(reading, kShortMethodWords);
}

}  // namespace halvarin
