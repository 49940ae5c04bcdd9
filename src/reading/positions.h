// From each body's starting degree to the three symbol positions shown for it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "birth/records.h"
#include "sabian/sabian_table.h"

namespace halvarin {

enum class Position { Karmic = 0, Focus, Quest };
inline constexpr int kPositionCount = 3;

inline constexpr std::array<std::string_view, kPositionCount> kPositionCaptions = {
    "Karmic Condition", "Focus", "Quest"};

// The four texts a position shows.
struct PositionTexts {
  SymbolNumber degree;
  std::string name;  // "15º Leo"
  std::string_view symbol;
  std::string number;  // "135"
  std::string_view interpretation;

  friend bool operator==(const PositionTexts&, const PositionTexts&) = default;
};

// The degree after n: n + 1, and 1 after 360.
SymbolNumber Next_Degree(SymbolNumber n);

// The degree within its sign, 1 to 30.
int Sign_Degree(SymbolNumber n);

// "d" + "º" (U+00BA, in UTF-8) + " " + the sign of n.
std::string Position_Name(SymbolNumber n, const SabianTable& table);

PositionTexts Position_Texts(SymbolNumber n, const SabianTable& table);

using BodyPositions = std::array<PositionTexts, kPositionCount>;

// Karmic Condition (the starting degree), Focus (the next) and Quest (the one
// after), for one starting degree.
BodyPositions Body_Positions(SymbolNumber start, const SabianTable& table);

// A body's exact place in its sign, whole arc seconds passed, for example
// "Sun 22°31'07\" Cancer" (° is U+00B0, in UTF-8). The whole degrees are
// those of the longitude, so the place always lies in the degree the reading
// counts from; 360 is 0°00'00" Aries.
std::string Exact_Position_Text(int body, double longitude);

// The same place without the body's name: "22°31'07\" Cancer".
std::string Sign_Position_Text(double longitude);

// All twenty-one positions, by body in the order of PlanetSymbols.
std::array<BodyPositions, kBodyCount> Reading_Positions(const PlanetSymbols& symbols,
                                                        const SabianTable& table);

}  // namespace halvarin
