// A return: the moment in a year (or in a month, for the Moon) at which the
// Sun or the Moon comes back to the longitude it had at a birth, and the
// chart of that moment as a reading, cast at the birth's place or another.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "astro/houses.h"
#include "astro/returns.h"
#include "request/request.h"

namespace halvarin {

struct ReturnAsk {
  // The birth, as a reading takes it; it is read in the precise sky.
  ReadingRequest birth;
  ReturnKind kind = ReturnKind::Solar;
  int year = 0;
  int month = 0;  // for a lunar return, 1 to 12
  // Where the return chart is cast: a place from the atlas (its clock at the
  // moment), or coordinates and a zone entry given by hand (`byHand`'s lon,
  // lat, zone and box); neither: the birth's place and clock.
  std::optional<Place> place;
  std::optional<Entries> byHand;
  // The return chart's houses (with their points, speeds and aspects), in
  // this system; nothing: none.
  std::optional<HouseSystem> houses;
};

struct ReturnAnswer {
  RequestAnswer birth;
  // The return chart: the whole chart at the moment, to the second.
  RequestAnswer chart;
  ReturnKind kind = ReturnKind::Solar;
  int year = 0;
  int month = 0;
  std::int64_t momentSeconds = 0;  // since 1970-01-01 00:00 UTC
  double birthLongitude = 0;       // the Sun's (the Moon's) at the birth, degrees
  int offsetSeconds = 0;           // the return place's clock at the moment, east of UTC
};

// The years a return can be asked for: the precise sky's.
inline constexpr int kFirstReturnYear = PreciseSky::kFirstYear;
inline constexpr int kLastReturnYear = PreciseSky::kLastYear;

// The year a return is asked for first: the year of `nowJulianDay` (the
// program's clock, a Julian day in universal time) in universal time, not on
// any place's clock, held within kFirstReturnYear to kLastReturnYear.
int First_Return_Year(double nowJulianDay);

// The birth's reading, the moment and the return chart; or why not.
Outcome<ReturnAnswer, RequestRefusal> Request_Return(const ReturnAsk& ask, const PreciseSky& sky,
                                                     const ZoneHistory* zones);

// "2027-07-15T14:02:31Z"
std::string Moment_Text(std::int64_t secondsSince1970);

// "2027-07-15 14:02:31 UTC; 2027-07-15 19:32:31 on the return place's
// clock (UTC+05:30)": the moment in universal time and on the clock the
// return chart is cast on.
std::string Return_Moment_Line(const ReturnAnswer& answer);

// "Solar Return 2027", "Lunar Return, March 2027"
std::string Return_Title(const ReturnAnswer& answer);

// The return chart's points in the order a return is read by: the
// Ascendant, the Midheaven and the Moon first, then the others in the
// reading's order (Body indexes, as many as the chart gives).
std::vector<int> Return_Point_Order(const Reading& chart);

// The return chart's document: the moment and the birth's longitude among
// the facts, the points in Return_Point_Order.
ReadingDocument Return_Document(const ReturnAnswer& answer, const SabianTable& table);

}  // namespace halvarin
