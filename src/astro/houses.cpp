/*
 * Answers questions about house systems from one constant table and does the circle arithmetic for
 * opposite points, the Part of Fortune and house membership. Longitudes and their differences pass
 * through one reduction to the circle, so inputs may lie beyond either end. Nothing here keeps
 * state.
 */
#include "astro/houses.h"

#include <cmath>

namespace halvarin {

namespace {

struct SystemRow {
  HouseSystem system;
  std::string_view name;
  std::string_view title;
  char letter;
};

// Equal houses count from the Ascendant ('A', which the library also calls
// 'E'); Porphyry's letter is 'O'.
constexpr std::array<SystemRow, kHouseSystemCount> kSystems = {{
    {HouseSystem::Placidus, "placidus", "Placidus", 'P'},
    {HouseSystem::Koch, "koch", "Koch", 'K'},
    {HouseSystem::WholeSign, "whole-sign", "Whole Sign", 'W'},
    {HouseSystem::Equal, "equal", "Equal", 'A'},
    {HouseSystem::Porphyry, "porphyry", "Porphyry", 'O'},
    {HouseSystem::Regiomontanus, "regiomontanus", "Regiomontanus", 'R'},
    {HouseSystem::Campanus, "campanus", "Campanus", 'C'},
}};

// The enum value is the index, so the rows must stand in the order HouseSystem declares them.
const SystemRow& Row_Of(HouseSystem system) { return kSystems[static_cast<std::size_t>(system)]; }

// A longitude brought into 0 <= result < 360.
double Circle(double longitude) {
  double result = std::fmod(longitude, 360.0);
  if (result < 0) result += 360.0;
  // A tiny negative remainder such as -1e-20 plus 360 rounds to exactly 360.0, which must read as
  // 0.
  return result >= 360.0 ? 0.0 : result;
}

}  // namespace

std::string_view House_System_Name(HouseSystem system) { return Row_Of(system).name; }
std::string_view House_System_Title(HouseSystem system) { return Row_Of(system).title; }
char House_System_Letter(HouseSystem system) { return Row_Of(system).letter; }

std::optional<HouseSystem> House_System_Named(std::string_view name) {
  for (const SystemRow& row : kSystems) {
    if (row.name == name) return row.system;
  }
  return std::nullopt;
}

std::string House_System_Choices() {
  std::string text;
  for (std::size_t i = 0; i < kSystems.size(); ++i) {
    if (i != 0) text += i + 1 == kSystems.size() ? " or " : ", ";
    text += kSystems[i].name;
  }
  return text;
}

double Opposite_Longitude(double longitude) { return Circle(longitude + 180.0); }

double Part_Of_Fortune(double ascendant, double sun, double moon, bool daytime) {
  // Ascendant 100, Sun 350 and Moon 20 give -230 by day, hence 130, and 430 by night, hence 70.
  return Circle(daytime ? ascendant + moon - sun : ascendant + sun - moon);
}

bool Marked_Retrograde(int body, double degreesPerDay) {
  return body >= BodyIndex(Body::Mercury) && body <= BodyIndex(Body::Pluto) && degreesPerDay < 0;
}

bool Marked_Retrograde(ExtraPoint point, double degreesPerDay) {
  return point == ExtraPoint::Chiron && degreesPerDay < 0;
}

int House_Of(const HouseChart& chart, double longitude) {
  const double at = Circle(longitude);
  for (int house = 0; house < kHouseCount; ++house) {
    const double from = chart.cusps[static_cast<std::size_t>(house)];
    const double to = chart.cusps[static_cast<std::size_t>((house + 1) % kHouseCount)];
    // How far the house reaches, and how far past its cusp the point lies.
    const double width = Circle(to - from);
    // Both distances run forward from the cusp, so a house may span 0: cusps 350 and 20 give width
    // 30, and longitude 10 lies 20 in. A point on a cusp belongs to the house starting there.
    if (Circle(at - from) < width) return house + 1;
  }
  return 1;  // cusps that all coincide
}

}  // namespace halvarin
