// The records that carry one reading through the program.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace halvarin {

// A zodiac degree number from 1 to 360. Degree number N stands for the
// longitudes from N degrees up to but not including N + 1; 360 stands for the
// first degree of Aries (0 up to 1). Degree numbers run in a circle: after
// 360 comes 1.
using SymbolNumber = int;

// The birth moment and place as entered on the form, without signs: the
// hemispheres live in the flags.
struct BirthData {
  std::int16_t BirthMonth = 0;   // 1 (January) to 12
  std::int16_t BirthDay = 0;     // 1 to 31
  std::int16_t BirthYear = 0;    // 1901 to 2050
  std::int16_t BirthHour = 0;    // 0 to 23, local clock time
  std::int16_t BirthMinute = 0;  // 0 to 59
  std::int16_t ZoneHours = 0;    // magnitude of the zone correction's hours
  std::int16_t ZoneMinutes = 0;  // magnitude of its minutes, 0 or 30
  std::int16_t LonDegrees = 0;   // 0 to 179
  std::int16_t LonMinutes = 0;   // 0 to 59
  std::int16_t LatDegrees = 0;   // 0 to 89
  std::int16_t LatMinutes = 0;   // 0 to 59
  bool IsEast = false;           // clear means West
  bool IsSouth = false;          // clear means North
  bool IsDaylightSaving = false;

  friend bool operator==(const BirthData&, const BirthData&) = default;
};

// What, added to local clock time, gives universal time. The minutes never
// carry the opposite sign to the hours.
struct ZoneCorrection {
  std::int16_t CorrectionHours = 0;
  std::int16_t CorrectionMinutes = 0;

  friend bool operator==(const ZoneCorrection&, const ZoneCorrection&) = default;
};

// The seven displayed bodies, in the order of the display's tabs.
enum class Body { Sun = 0, Moon, Mercury, Venus, Mars, Jupiter, Saturn };

inline constexpr int kBodyCount = 7;

inline constexpr std::array<std::string_view, kBodyCount> kBodyNames = {
    "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"};

constexpr int BodyIndex(Body body) { return static_cast<int>(body); }

// Each body's starting degree number, indexed by Body.
using PlanetSymbols = std::array<SymbolNumber, kBodyCount>;

// The engines' longitudes in degrees, indexed by Body like PlanetSymbols.
using BodyLongitudes = std::array<double, kBodyCount>;

}  // namespace halvarin
