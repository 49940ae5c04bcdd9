/*
 * Puts into words the degrees a point may stand at when the birth time is known only to within a
 * window. Window_Lines asks the first Window_Line for each point; both forms of Window_Line join
 * Window_Phrase, the point's name and Degree_List_Text into one sentence, or give an empty string
 * for fewer than two degrees. Degree_List_Text treats the degrees as a circle of 1 to 360, opens
 * it at its widest gap, splits it into runs and picks a wording by their number and length.
 * Nothing is kept between calls.
 */
#include "reading/window_text.h"

#include <algorithm>

#include "birth/date_text.h"
#include "reading/positions.h"

namespace halvarin {

namespace {

// Indexed by the body number given to Window_Line, so the order must be that of the points. A name
// too few would still compile and leave a null pointer at the end.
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
  // 90 gives "1 hour 30 minutes"; 120 leaves no remainder and stops at "2 hours".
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
  // Sorted and freed of repeats on a copy: gaps are measured between neighbours, and the count
  // said in the text must be of distinct degrees.
  std::vector<SymbolNumber> sorted = degrees;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  if (sorted.size() >= 360) return "every degree";
  // The widest gap going up the circle (after 360 comes 1) ends where the arc
  // begins.
  std::size_t start = 0;
  int widest = -1;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    // For the first degree the one before is the last, so the gap across 360 is measured too: 1,
    // 359 and 360 have gaps of 1, 358 and 1, and the arc starts at 359. Of equal gaps the first
    // met wins.
    const SymbolNumber before = sorted[(i + sorted.size() - 1) % sorted.size()];
    const int gap = (sorted[i] - before + 360) % 360;
    if (gap > widest) {
      widest = gap;
      start = i;
    }
  }
  // The arc's runs of consecutive degrees.
  std::vector<std::vector<SymbolNumber>> runs;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const SymbolNumber n = sorted[(start + i) % sorted.size()];
    // While any degree is missing the widest gap is at least 2, so the walk starts at the head of
    // a run and no run is cut in two between its end and its start.
    if (runs.empty() || n != Next_Degree(runs.back().back())) runs.emplace_back();
    runs.back().push_back(n);
  }
  const std::size_t count = sorted.size();
  if (runs.size() == 1 && count >= kLongestList) {
    return "any of the " + std::to_string(count) + " degrees from " +
           Position_Name(runs.front().front(), table) + " to " +
           Position_Name(runs.front().back(), table);
  }
  std::size_t longestRun = 0;
  for (const auto& run : runs) longestRun = std::max(longestRun, run.size());
  if (runs.size() > 1 && 2 * count > 360) {
    // Most of the circle: what is missing is the shorter to say.
    // What is missing, from Aries on.
    std::vector<std::pair<SymbolNumber, SymbolNumber>> missing;
    for (std::size_t r = 0; r < runs.size(); ++r) {
      // The gap after a run ends one degree before the next run's first, and the last run is
      // followed by the first. Adding 358 steps back without reaching 0: 1 gives 359 + 1 = 360,
      // and 2 gives 0 + 1 = 1.
      const SymbolNumber last = runs[(r + 1) % runs.size()].front();
      missing.emplace_back(Next_Degree(runs[r].back()),
                           static_cast<SymbolNumber>((last + 358) % 360 + 1));
    }
    // The runs begin after the widest gap, wherever that lies. A gap that passes 360 is placed by
    // its first degree.
    std::sort(missing.begin(), missing.end());
    std::vector<std::string> gaps;
    for (const auto& [first, last] : missing) {
      gaps.push_back(first == last
                         ? Position_Name(first, table)
                         : Position_Name(first, table) + " to " + Position_Name(last, table));
    }
    std::string text = "every degree but ";
    for (std::size_t i = 0; i < gaps.size(); ++i) {
      if (i > 0) text += i + 1 == gaps.size() ? " and " : ", ";
      text += gaps[i];
    }
    return text;
  }
  // Ten degrees in runs of four or fewer fall through and are named one by one; an eleventh
  // degree, or a run of five, brings ranges.
  if (runs.size() > 1 && (longestRun >= kLongestList || count > 2 * kLongestList)) {
    // Several runs, each said by its ends.
    std::vector<std::string> items;
    for (const auto& run : runs) {
      items.push_back(run.size() == 1 ? Position_Name(run.front(), table)
                                      : "from " + Position_Name(run.front(), table) + " to " +
                                            Position_Name(run.back(), table));
    }
    return "any of the " + std::to_string(count) + " degrees " + Or_List(items);
  }
  std::vector<SymbolNumber> arc;
  for (const auto& run : runs) arc.insert(arc.end(), run.begin(), run.end());
  // The arc holds at least one degree, since an empty list returned at the top, so front() can be
  // read. A shared sign is written once, after the last number.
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

std::string Window_Line(std::string_view pointInText, const BirthData& birth,
                        const TimeWindow& window, const std::vector<SymbolNumber>& degrees,
                        const SabianTable& table) {
  if (degrees.size() < 2) return {};
  return "Born " + Window_Phrase(birth, window) + ", " + std::string(pointInText) +
         " could be at " + Degree_List_Text(degrees, table);
}

std::array<std::string, kPointCount> Window_Lines(const BirthData& birth, const TimeWindow& window,
                                                  const DegreesInWindow& degrees,
                                                  const SabianTable& table) {
  std::array<std::string, kPointCount> lines;
  // A point with nothing to say keeps its place as an empty string, so the index means the same
  // point in both arrays.
  for (int k = 0; k < kPointCount; ++k) {
    lines[static_cast<std::size_t>(k)] =
        Window_Line(k, birth, window, degrees[static_cast<std::size_t>(k)], table);
  }
  return lines;
}

}  // namespace halvarin
