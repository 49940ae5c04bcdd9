#include "reading/window_text.h"

#include <algorithm>

#include "birth/date_text.h"
#include "reading/positions.h"

namespace halvarin {

namespace {

constexpr std::array<const char*, kPointCount> kBodyInText = {
    "the Sun", "the Moon", "Mercury", "Venus",          "Mars",          "Jupiter",      "Saturn",
    "Uranus",  "Neptune",  "Pluto",   "the North Node", "the Ascendant", "the Midheaven"};

// Lists of this many degrees or more, when they run on without a gap, are
// given by their first and last.
constexpr std::size_t kLongestList = 5;

std::string Count_Of(int count, const char* unit) {
  std::string text = std::to_string(count) + " " + unit;
  if (count != 1) text += "s";
  return text;
}

// "a, b or c"; "a or b"; "a".
std::string Or_List(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " or " : ", ";
    text += items[i];
  }
  return text;
}

}  // namespace

std::string Duration_Text(int minutes) {
  if (minutes < 60) return Count_Of(minutes, "minute");
  std::string text = Count_Of(minutes / 60, "hour");
  if (minutes % 60 != 0) {
    text += ' ';
    text += Count_Of(minutes % 60, "minute");
  }
  return text;
}

std::string Window_Phrase(const BirthData& birth, const TimeWindow& window) {
  if (window.unknownTime) {
    return "at an unknown time on " +
           Date_Text(birth.BirthDay, std::clamp<int>(birth.BirthMonth, 1, 12), birth.BirthYear);
  }
  return "within " + Duration_Text(window.minutes) + " of " +
         Clock_Text(birth.BirthHour, birth.BirthMinute);
}

std::string Degree_List_Text(const std::vector<SymbolNumber>& degrees, const SabianTable& table) {
  if (degrees.empty()) return {};
  std::vector<SymbolNumber> sorted = degrees;
  std::sort(sorted.begin(), sorted.end());
  // The widest gap going up the circle (after 360 comes 1) ends where the arc
  // begins.
  std::size_t start = 0;
  int widest = -1;
  bool runsOn = true;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const SymbolNumber before = sorted[(i + sorted.size() - 1) % sorted.size()];
    const int gap = (sorted[i] - before + 360) % 360;
    if (gap > widest) {
      widest = gap;
      start = i;
    }
  }
  std::vector<SymbolNumber> arc;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    arc.push_back(sorted[(start + i) % sorted.size()]);
    if (i > 0 && arc[i] != Next_Degree(arc[i - 1])) runsOn = false;
  }
  if (arc.size() >= kLongestList && runsOn) {
    return "any of the " + std::to_string(arc.size()) + " degrees from " +
           Position_Name(arc.front(), table) + " to " + Position_Name(arc.back(), table);
  }
  const bool oneSign = std::all_of(arc.begin(), arc.end(), [&](SymbolNumber n) {
    return table.SabianSign(n) == table.SabianSign(arc.front());
  });
  std::vector<std::string> names;
  for (SymbolNumber n : arc) {
    names.push_back(oneSign ? std::to_string(Sign_Degree(n)) + "\u00BA" : Position_Name(n, table));
  }
  std::string text = Or_List(names);
  if (oneSign) {
    text += " ";
    text += table.SabianSign(arc.front());
  }
  return text;
}

std::string Window_Line(int body, const BirthData& birth, const TimeWindow& window,
                        const std::vector<SymbolNumber>& degrees, const SabianTable& table) {
  if (degrees.size() < 2 || body < 0 || body >= kPointCount) return {};
  return "Born " + Window_Phrase(birth, window) + ", " +
         kBodyInText[static_cast<std::size_t>(body)] + " could be at " +
         Degree_List_Text(degrees, table);
}

std::array<std::string, kPointCount> Window_Lines(const BirthData& birth, const TimeWindow& window,
                                                  const DegreesInWindow& degrees,
                                                  const SabianTable& table) {
  std::array<std::string, kPointCount> lines;
  for (int k = 0; k < kPointCount; ++k) {
    lines[static_cast<std::size_t>(k)] =
        Window_Line(k, birth, window, degrees[static_cast<std::size_t>(k)], table);
  }
  return lines;
}

}  // namespace halvarin
