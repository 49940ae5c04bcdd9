// The records that carry one reading through the program.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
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
  std::int16_t BirthYear = 0;    // 1901 to 2050 (the precise sky: 1800 to 2399)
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

// The points a reading can show, in the order of the display's tabs: the
// seven bodies every reading gives, then the six of the whole chart.
enum class Body {
  Sun = 0,
  Moon,
  Mercury,
  Venus,
  Mars,
  Jupiter,
  Saturn,
  Uranus,
  Neptune,
  Pluto,
  NorthNode,
  Ascendant,
  Midheaven
};

// The classic list: the seven bodies of every reading.
inline constexpr int kBodyCount = 7;
// The whole chart: the seven, then Uranus, Neptune, Pluto, the North Node,
// the Ascendant and the Midheaven.
inline constexpr int kPointCount = 13;

inline constexpr std::array<std::string_view, kPointCount> kBodyNames = {
    "Sun",    "Moon",    "Mercury", "Venus",      "Mars",      "Jupiter",  "Saturn",
    "Uranus", "Neptune", "Pluto",   "North Node", "Ascendant", "Midheaven"};

constexpr int BodyIndex(Body body) { return static_cast<int>(body); }

// Each of the seven bodies' starting degree number, indexed by Body: what the
// classic engines write.
using PlanetSymbols = std::array<SymbolNumber, kBodyCount>;

// The starting degree numbers of a reading's points, indexed by Body from
// the Sun on: the seven (the default), or the whole chart's thirteen. It
// reads, loops and compares as a list of just that many.
class PointSymbols {
 public:
  using value_type = SymbolNumber;
  using iterator = SymbolNumber*;
  using const_iterator = const SymbolNumber*;

  PointSymbols() = default;
  // `count` points, kBodyCount to kPointCount, every degree number 0 until
  // written.
  explicit PointSymbols(int count) : count_(count < kPointCount ? count : kPointCount) {}

  std::size_t size() const { return static_cast<std::size_t>(count_); }
  SymbolNumber& operator[](std::size_t k) { return values_[k]; }
  const SymbolNumber& operator[](std::size_t k) const { return values_[k]; }
  SymbolNumber* data() { return values_.data(); }
  const SymbolNumber* data() const { return values_.data(); }
  iterator begin() { return values_.data(); }
  iterator end() { return values_.data() + count_; }
  const_iterator begin() const { return values_.data(); }
  const_iterator end() const { return values_.data() + count_; }

  friend bool operator==(const PointSymbols& a, const PointSymbols& b) {
    return a.count_ == b.count_ && std::equal(a.begin(), a.end(), b.begin());
  }
  // The seven as the classic engines write them.
  friend bool operator==(const PointSymbols& a, const PlanetSymbols& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  std::array<SymbolNumber, kPointCount> values_{};
  int count_ = kBodyCount;
};

// The skies' longitudes in degrees, indexed by Body like PointSymbols; the
// classic engines fill the seven.
using BodyLongitudes = std::array<double, kPointCount>;

}  // namespace halvarin
