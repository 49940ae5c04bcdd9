// The houses and the points the whole chart adds beside them: the twelve
// cusps in a chosen system, the Descendant, the Imum Coeli, the South Node,
// the Part of Fortune, the Vertex and Chiron, and each point's speed. The
// precise sky fills a HouseChart from Swiss Ephemeris' house routines; the
// rules that need no library (the opposite point, the Part of Fortune by day
// and by night, which bodies count as retrograde) live here as plain
// functions.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "birth/records.h"

namespace halvarin {

enum class HouseSystem { Placidus, Koch, WholeSign, Equal, Porphyry, Regiomontanus, Campanus };
inline constexpr int kHouseSystemCount = 7;
inline constexpr int kHouseCount = 12;

// "placidus", "koch", "whole-sign", "equal", "porphyry", "regiomontanus",
// "campanus": as the command line, JSON and the saved births name them.
std::string_view House_System_Name(HouseSystem system);
// "Placidus", "Whole Sign", ...: as the documents and the menu name them.
std::string_view House_System_Title(HouseSystem system);
// The system of that name, nothing for any other word.
std::optional<HouseSystem> House_System_Named(std::string_view name);
// "placidus, koch, whole-sign, equal, porphyry, regiomontanus or campanus".
std::string House_System_Choices();
// The letter Swiss Ephemeris' house routines take for the system.
char House_System_Letter(HouseSystem system);

// The points the houses bring, after the whole chart's thirteen.
enum class ExtraPoint { Descendant = 0, ImumCoeli, SouthNode, PartOfFortune, Vertex, Chiron };
inline constexpr int kExtraPointCount = 6;
inline constexpr std::array<std::string_view, kExtraPointCount> kExtraPointNames = {
    "Descendant", "Imum Coeli", "South Node", "Part of Fortune", "Vertex", "Chiron"};
constexpr int ExtraIndex(ExtraPoint point) { return static_cast<int>(point); }

// The point opposite a longitude, 0 <= result < 360.
double Opposite_Longitude(double longitude);

// The Part of Fortune: Ascendant + Moon - Sun by day, Ascendant + Sun - Moon
// by night, 0 <= result < 360.
double Part_Of_Fortune(double ascendant, double sun, double moon, bool daytime);

// Whether a body moving at `degreesPerDay` is marked retrograde: a planet
// from Mercury to Pluto (or Chiron) moving back. The Sun and the Moon never
// move back; the nodes always move back on the mean and mostly on the true,
// which is their course, not a station, and so is never marked.
bool Marked_Retrograde(int body, double degreesPerDay);
bool Marked_Retrograde(ExtraPoint point, double degreesPerDay);

// One chart's houses and added points, with the speeds of all its points.
struct HouseChart {
  HouseSystem asked = HouseSystem::Placidus;
  // The system the cusps are in: the one asked, or Porphyry where the one
  // asked has no answer (Placidus and Koch beyond the polar circles).
  HouseSystem used = HouseSystem::Placidus;
  std::array<double, kHouseCount> cusps{};       // degrees, house 1 first
  std::array<double, kHouseCount> cuspSpeeds{};  // degrees a day
  // The added points' longitudes and speeds, by ExtraPoint. Chiron's stand
  // for nothing when `chironMissing` says why the library could not give it.
  std::array<double, kExtraPointCount> extras{};
  std::array<double, kExtraPointCount> extraSpeeds{};
  std::optional<std::string> chironMissing;
  // The Sun's centre above the horizon (its true altitude above 0), which
  // decides the Part of Fortune's formula.
  bool daytime = false;
  double sunAltitude = 0;  // degrees, without refraction
  // The speeds of the whole chart's thirteen points, degrees a day, by Body.
  BodyLongitudes speeds{};

  bool Fell_Back() const { return used != asked; }
  bool Has(ExtraPoint point) const { return point != ExtraPoint::Chiron || !chironMissing; }
};

// The house, 1 to 12, a longitude lies in: the cusp it has passed last going
// round the circle from house 1.
int House_Of(const HouseChart& chart, double longitude);

}  // namespace halvarin
