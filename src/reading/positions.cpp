/*
 * Turns symbol numbers from 1 to 360 into the texts shown for them, and longitudes into a place
 * within a sign. A starting number is stepped twice with wrap-around, and each of the three
 * numbers is looked up in the table. Longitudes take a separate path that rounds down and needs no
 * table.
 */
#include "reading/positions.h"

#include <algorithm>
#include <cmath>

namespace halvarin {

SymbolNumber Next_Degree(SymbolNumber n) {
  ++n;
  if (n > 360) n -= 360;
  return n;
}

// A multiple of 30 closes its sign instead of opening the next: 135 gives 15, 150 gives 30.
int Sign_Degree(SymbolNumber n) {
  const int d = n % 30;
  return d == 0 ? 30 : d;
}

std::string Position_Name(SymbolNumber n, const SabianTable& table) {
  std::string name = std::to_string(Sign_Degree(n));
  name += "\u00BA ";
  name += table.SabianSign(n);
  return name;
}

PositionTexts Position_Texts(SymbolNumber n, const SabianTable& table) {
  return {n, Position_Name(n, table), table.SabianMeaning(n), std::to_string(n),
          table.SabianDesc(n)};
}

BodyPositions Body_Positions(SymbolNumber start, const SabianTable& table) {
  const SymbolNumber focus = Next_Degree(start);
  const SymbolNumber quest = Next_Degree(focus);
  return {Position_Texts(start, table), Position_Texts(focus, table), Position_Texts(quest, table)};
}

std::string Sign_Position_Text(double longitude) {
  // The cap matters just below a whole degree: -1e-20 floors to -1, the difference rounds to 1,
  // and 3600 seconds would print as 60 minutes.
  double degrees = std::floor(longitude);
  // Arc seconds passed within the degree; the subtraction is exact.
  const double seconds = std::min(std::floor((longitude - degrees) * 3600), 3599.0);
  // Wraps 360 to 0 and -1 to 359, which keeps the sign index below within 0 to 11.
  degrees -= 360 * std::floor(degrees / 360);
  const int whole = static_cast<int>(degrees);
  const int arcSeconds = static_cast<int>(seconds);
  // Two digits, with a leading zero.
  const auto two = [](std::string& out, int n) {
    out += static_cast<char>('0' + n / 10);
    out += static_cast<char>('0' + n % 10);
  };
  std::string text = std::to_string(whole % 30);
  text += "\u00B0";
  two(text, arcSeconds / 60);
  text += '\'';
  two(text, arcSeconds % 60);
  text += "\" ";
  text += kSignNames[static_cast<std::size_t>(whole / 30)];
  return text;
}

std::string Exact_Position_Text(int body, double longitude) {
  std::string text(kBodyNames[static_cast<std::size_t>(body)]);
  text += ' ';
  return text + Sign_Position_Text(longitude);
}

std::array<BodyPositions, kBodyCount> Reading_Positions(const PlanetSymbols& symbols,
                                                        const SabianTable& table) {
  std::array<BodyPositions, kBodyCount> result;
  for (std::size_t k = 0; k < symbols.size(); ++k) result[k] = Body_Positions(symbols[k], table);
  return result;
}

}  // namespace halvarin
