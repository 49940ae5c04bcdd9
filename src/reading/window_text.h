// What a birth-time window leaves open, in words: one line per body whose
// degree the window can change, for the display and the documents.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "astro/time_window.h"
#include "birth/records.h"
#include "sabian/sabian_table.h"

namespace halvarin {

// "15 minutes", "1 hour", "2 hours", "1 hour 30 minutes".
std::string Duration_Text(int minutes);

// How the window reads after "Born": "within 1 hour of 08:30", "within 15
// minutes of 23:50", "within 1 hour 30 minutes of 08:30", "at an unknown time
// on 15 July 1990". `birth` is the birth as entered.
std::string Window_Phrase(const BirthData& birth, const TimeWindow& window);

// The degrees in the order the zodiac runs through them (the arc they make
// starts after the widest gap), named as the positions name them: "16º, 17º
// or 18º Aries" within one sign, "29º Aries or 1º Taurus" across two; five or
// more running on without a gap read "any of the 14 degrees from 11º Aries to
// 24º Aries". Runs parted by gaps read as ranges when one of them is that long
// or the degrees are more than ten: "any of the 30 degrees from 1º Aries to
// 20º Aries or from 1º Leo to 10º Leo"; more than half the circle reads by
// what is missing, "every degree but 2º Gemini to 29º Cancer and 2º
// Sagittarius to 29º Capricorn"; all 360 read "every degree".
std::string Degree_List_Text(const std::vector<SymbolNumber>& degrees, const SabianTable& table);

// "Born within 1 hour of 08:30, the Moon could be at 16º, 17º or 18º Aries";
// empty when the window holds only one degree for the body.
std::string Window_Line(int body, const BirthData& birth, const TimeWindow& window,
                        const std::vector<SymbolNumber>& degrees, const SabianTable& table);

// The same for a point named as a sentence names it: "the Part of
// Fortune", "the cusp of house 1".
std::string Window_Line(std::string_view pointInText, const BirthData& birth,
                        const TimeWindow& window, const std::vector<SymbolNumber>& degrees,
                        const SabianTable& table);

// The lines of every point, indexed by Body (empty where nothing can change,
// and for points the reading does not give).
std::array<std::string, kPointCount> Window_Lines(const BirthData& birth, const TimeWindow& window,
                                                  const DegreesInWindow& degrees,
                                                  const SabianTable& table);

}  // namespace halvarin
