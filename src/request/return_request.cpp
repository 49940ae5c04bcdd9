/*
 * Finds when the Sun or the Moon comes back to its birth longitude and casts the chart of that
 * moment. Request_Return reads the birth first for that longitude, searches the asked year or
 * month in universal time, then puts the moment on the clock of the return's place and reads it as
 * a second request. That second reading supplies the answer's frame, after which its positions,
 * symbols and houses are computed again for the exact second. Return_Document lays the finished
 * answer out by renaming, adding to and reordering an ordinary reading's document. Times stay in
 * seconds since 1970 or Julian days in universal time until a clock offset is added for display or
 * entry.
 */
#include "request/return_request.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/ephemeris.h"
#include "atlas/zone_choice.h"
#include "birth/date_text.h"
#include "reading/chart_points.h"
#include "reading/positions.h"
#include "reading/timeline.h"

namespace halvarin {

namespace {

Refused<RequestRefusal> Return_Refusal(RequestField field, std::string message) {
  return {RequestRefusal{field, std::move(message), MessageIcon::Critical}};
}

// The reading of a request, or its refusal (a question the return cannot
// ask becomes the refusal that says how to answer it).
Outcome<RequestAnswer, RequestRefusal> Read(const ReadingRequest& request,
                                            const ZoneHistory* zones) {
  RequestAnswer answer;
  // The steps fill the answer in place; when they stop, the partly filled answer is dropped and
  // the refusal is worded for the way the request was made.
  if (RequestSteps steps = Request_Reading_Into(request, zones, answer); !steps) {
    return Refused{Stop_Refusal(std::move(steps).error(), request.how)};
  }
  return answer;
}

// The whole chart in the precise sky, no window.
void Precise_Whole_Chart(ReadingChoice& choice, const PreciseSky& sky) {
  // The choice keeps the sky's address, so the sky has to outlive each request and answer that
  // carries this choice.
  choice.sky = &sky;
  choice.chart.wholeChart = true;
  // Clearing the window also clears its unknown-time mark, so the chart is read for the one hour
  // in the entries.
  choice.window = std::nullopt;
}

// Gives 00:00 on the first of the month. For January 2000 the noon is 2451545, so the result is
// 2451544.5.
double Julian_Midnight(int year, int month) {
  // Julian_Day gives the day's noon.
  return Julian_Day(month, 1, year) - 0.5;
}

}  // namespace

// The seconds go in without an offset, so the fields are universal time and the Z holds: 0 gives
// "1970-01-01T00:00:00Z".
std::string Moment_Text(std::int64_t secondsSince1970) {
  const LocalTime t = Local_Time_Of(secondsSince1970);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::string Return_Moment_Line(const ReturnAnswer& answer) {
  // Serves both clocks. The offset is added before the seconds are split into fields, so the date
  // rolls over with the hour: 20:00:00 UTC at +19800 seconds reads 01:30:00 on the next day.
  const auto said = [](std::int64_t seconds) {
    const LocalTime t = Local_Time_Of(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return std::string(text);
  };
  return said(answer.momentSeconds) + " UTC; " + said(answer.momentSeconds + answer.offsetSeconds) +
         " on the return place's clock (UTC" + Utc_Offset_Text(answer.offsetSeconds) + ")";
}

std::string Return_Title(const ReturnAnswer& answer) {
  if (answer.kind == ReturnKind::Solar) return "Solar Return " + std::to_string(answer.year);
  return "Lunar Return, " + std::string(Month_Name(answer.month)) + " " +
         std::to_string(answer.year);
}

// The first test is written as a negated comparison so that NaN, which fails every comparison,
// also lands on the first year.
int First_Return_Year(double nowJulianDay) {
  // A day outside the return's years (or no day at all) is held at their
  // ends before it is counted in seconds.
  if (!(nowJulianDay >= Julian_Midnight(kFirstReturnYear, 1))) return kFirstReturnYear;
  // The bound is the midnight that opens the following year, so all of the last year's December
  // still counts as inside.
  if (nowJulianDay >= Julian_Midnight(kLastReturnYear + 1, 1)) return kLastReturnYear;
  return Local_Time_Of(Unix_Seconds_Of(nowJulianDay)).year;
}

// Refusals come in order: year, month, birth, no return in the span, return not after the birth,
// then the place and its zone. The year and month are checked first because the search span is
// built from them.
Outcome<ReturnAnswer, RequestRefusal> Request_Return(const ReturnAsk& ask, const PreciseSky& sky,
                                                     const ZoneHistory* zones) {
  if (auto year = Check_Year(ask.year, sky); !year) return Refused{std::move(year).error()};
  if (ask.kind == ReturnKind::Lunar && (ask.month < 1 || ask.month > 12)) {
    return Return_Refusal(RequestField::Date, "a lunar return needs its month, 1 to 12");
  }
  // A copy, since the choice is changed below while the caller's ask stays as it was given.
  ReadingRequest birthRequest = ask.birth;
  Precise_Whole_Chart(birthRequest.choice, sky);
  // The birth gives its longitude; only the return chart has houses.
  birthRequest.choice.houses = std::nullopt;
  auto birth = Read(birthRequest, zones);
  if (!birth) return Refused{std::move(birth).error()};
  ReturnAnswer answer;
  answer.birth = *std::move(birth);
  answer.kind = ask.kind;
  answer.year = ask.year;
  answer.month = ask.month;
  const int body = BodyIndex(ask.kind == ReturnKind::Solar ? Body::Sun : Body::Moon);
  answer.birthLongitude = answer.birth.reading.positions.longitudes[static_cast<std::size_t>(body)];

  // The span of universal time the return is sought in: the year, or the
  // month.
  const double from = ask.kind == ReturnKind::Solar ? Julian_Midnight(ask.year, 1)
                                                    : Julian_Midnight(ask.year, ask.month);
  // The end is the next midnight on the first of a month or year. December has to step into the
  // next year: month 12 of 2027 ends at 2028-01-01 00:00, as there is no month 13.
  const double to = ask.kind == ReturnKind::Solar
                        ? Julian_Midnight(ask.year + 1, 1)
                        : (ask.month == 12 ? Julian_Midnight(ask.year + 1, 1)
                                           : Julian_Midnight(ask.year, ask.month + 1));
  const std::optional<double> found = Return_Moment(sky, ask.kind, answer.birthLongitude, from, to);
  const std::string what = ask.kind == ReturnKind::Solar ? "the Sun" : "the Moon";
  if (!found) {
    return Return_Refusal(RequestField::Date,
                          what + " does not come back to its birth longitude in " +
                              (ask.kind == ReturnKind::Solar ? std::to_string(ask.year)
                                                             : std::string(Month_Name(ask.month)) +
                                                                   " " + std::to_string(ask.year)) +
                              " (universal time)");
  }
  // The moment is cut to whole seconds and turned back into a Julian day, so the chart below is
  // computed for the same second that the answer reports.
  answer.momentSeconds = Unix_Seconds_Of(*found);
  const double moment = Julian_Day_Of_Unix_Seconds(answer.momentSeconds);
  const Reading& natal = answer.birth.reading;
  // The birth is put in universal time too, by the exact offset when the reading has one and by
  // its zone otherwise, so that both sides of the comparison are on one scale.
  const double born = natal.positions.offsetSeconds
                          ? Universal_Julian_Day_At(natal.birth, *natal.positions.offsetSeconds)
                          : Universal_Julian_Day(natal.birth, natal.zone);
  // A moment equal to the birth's is refused along with the earlier ones.
  if (moment <= born) {
    return Return_Refusal(RequestField::Date,
                          "that return would come before the birth: ask for a later year");
  }

  // The return chart's request: the birth's name, the moment on the clock of
  // the place it is cast at.
  ReadingRequest chart;
  // Copies the birth's coordinates and zone along with the name. The date and time are replaced
  // further down, and the place's fields wherever another place is given.
  chart.entries = answer.birth.entries;
  chart.how = ask.birth.how;
  chart.hourOffAccepted = true;
  chart.describe = true;
  // Keeps the birth's other choices, such as the numbering. Its houses were cleared for the
  // birth's reading, so the asked system is set afresh.
  chart.choice = answer.birth.choice;
  Precise_Whole_Chart(chart.choice, sky);
  chart.choice.houses = ask.houses;
  int offsetSeconds = 0;
  std::optional<Place> place = ask.place;
  // An asked place wins over hand-given entries, and those keep the birth's own place from being
  // taken. With neither, the birth's place serves if it has one.
  if (!place && !ask.byHand && answer.birth.place) place = answer.birth.place->place;
  if (place) {
    if (!zones) return Return_Refusal(RequestField::Place, "the zone history is unavailable");
    const PlaceClocks clocks(*zones, place->longitude);
    // The clock is asked for its state at the return, not at the birth, so the offset and daylight
    // saving are those in force at that moment.
    const std::optional<ZoneState> state = clocks.State_At(place->timeZone, answer.momentSeconds);
    if (!state) {
      return Return_Refusal(RequestField::Zone,
                            "the time zone database has no zone " + std::string(place->timeZone));
    }
    offsetSeconds = state->offsetSeconds;
    chart.place = place;
    chart.lonFromPlace = true;
    chart.latFromPlace = true;
    chart.entries.birthPlace.clear();
    // The daylight state is already known from the moment, so it is stated. An hour repeated when
    // clocks go back reads the same both times, and this tells the two apart.
    chart.said = state->daylight ? DaylightSaid::Daylight : DaylightSaid::Standard;
  } else {
    // Coordinates and a zone entry: given by hand, or the birth's own.
    const Entries& given = ask.byHand ? *ask.byHand : answer.birth.entries;
    chart.entries.lonDegrees = given.lonDegrees;
    chart.entries.lonMinutes = given.lonMinutes;
    chart.entries.isEast = given.isEast;
    chart.entries.latDegrees = given.latDegrees;
    chart.entries.latMinutes = given.latMinutes;
    chart.entries.isSouth = given.isSouth;
    chart.entries.zonePosition = given.zonePosition;
    chart.entries.isDaylightSaving = given.isDaylightSaving;
    // The birth's place name stays when its own coordinates are used, but would be untrue beside
    // coordinates given by hand.
    if (ask.byHand) chart.entries.birthPlace.clear();
    // A negative position means no zone was chosen, and without one the moment cannot be put on a
    // clock.
    if (given.zonePosition < 0) {
      return Return_Refusal(RequestField::Zone, "the return's place needs a zone");
    }
    // The ticked box adds an hour to the entry's offset: 330 minutes with it ticked gives 19800 +
    // 3600 = 23400 seconds, or UTC+06:30.
    offsetSeconds =
        60 * Zone_Entry_Offset_Minutes(given.zonePosition) + (given.isDaylightSaving ? 3600 : 0);
  }
  answer.offsetSeconds = offsetSeconds;
  // Shifting before splitting gives the local date as well, which may differ from the universal
  // one. The month is then stored from zero, so March goes in as 2.
  const LocalTime local = Local_Time_Of(answer.momentSeconds + offsetSeconds);
  chart.entries.year = local.year;
  chart.entries.monthPosition = local.month - 1;
  chart.entries.day = local.day;
  chart.entries.hour = local.hour;
  chart.entries.minute = local.minute;
  chart.entries.second = local.second;
  auto made = Read(chart, zones);
  if (!made) return Refused{std::move(made).error()};
  answer.chart = *std::move(made);
  // The request reads the clock to the minute; the chart is the moment's,
  // to the second.
  Reading& reading = answer.chart.reading;
  // The next assignment replaces the positions whole, offset included, so the offset that the
  // reading settled on is kept aside and put back.
  const ExactOffset taken = reading.positions.offsetSeconds;
  reading.positions = sky.Points_At(moment, Birth_Place(reading.birth), chart.choice.chart,
                                    Every_Point(reading.pointCount));
  reading.positions.offsetSeconds = taken;
  // The symbols follow from the longitudes, so they have to be numbered again or they would still
  // describe the chart to the minute.
  for (int k = 0; k < reading.pointCount; ++k) {
    reading.symbols[static_cast<std::size_t>(k)] =
        Degree_Number(reading.positions.longitudes[static_cast<std::size_t>(k)], reading.numbering);
  }
  if (ask.houses) {
    // The houses are given the new longitudes, so this has to come after the positions are
    // replaced; the cusp and extra symbols then follow from the new houses.
    reading.houses = sky.Houses_At(moment, Birth_Place(reading.birth), chart.choice.chart.node,
                                   *ask.houses, reading.positions.longitudes);
    for (std::size_t h = 0; h < reading.cuspSymbols.size(); ++h) {
      reading.cuspSymbols[h] = Degree_Number(reading.houses->cusps[h], reading.numbering);
    }
    for (std::size_t e = 0; e < reading.extraSymbols.size(); ++e) {
      reading.extraSymbols[e] = Degree_Number(reading.houses->extras[e], reading.numbering);
    }
    // Comes last because it works from the whole reading, which by now holds the exact positions
    // and houses.
    reading.aspects = Reading_Aspects(reading);
  }
  return answer;
}

ReadingDocument Return_Document(const ReturnAnswer& answer, const SabianTable& table) {
  ReadingDocument document = Request_Document(answer.chart, table);
  document.subtitle = Return_Title(answer) + " for " + answer.chart.entries.name;
  // Captions are matched by their exact text, so these must stay in step with the ones
  // Request_Document writes.
  for (auto& [caption, value] : document.birthData) {
    if (caption == "Date of Birth") caption = "Date of Return";
    if (caption == "Time of Birth") caption = "Time of Return";
    if (caption == "Birth Place") caption = "Return Place";
  }
  const int body = BodyIndex(answer.kind == ReturnKind::Solar ? Body::Sun : Body::Moon);
  document.birthData.insert(document.birthData.begin(),
                            {{Return_Title(answer), Moment_Text(answer.momentSeconds)},
                             {answer.kind == ReturnKind::Solar ? "Birth Sun" : "Birth Moon",
                              Exact_Position_Text(body, answer.birthLongitude)}});
  // The chart's points in the return's order; the added points and the
  // cusps, after them, keep theirs.
  std::vector<DocumentBody> ordered;
  // The order holds Body indexes, used here as positions in the document's bodies. The size test
  // skips an index that the document has no entry for.
  for (const int k : Return_Point_Order(answer.chart.reading)) {
    if (static_cast<std::size_t>(k) < document.bodies.size()) {
      ordered.push_back(document.bodies[static_cast<std::size_t>(k)]);
    }
  }
  // Entries from pointCount on are not in the return's order, so they are appended here; without
  // this loop they would be lost when the list is replaced.
  for (auto k = static_cast<std::size_t>(answer.chart.reading.pointCount);
       k < document.bodies.size(); ++k) {
    ordered.push_back(document.bodies[k]);
  }
  document.bodies = std::move(ordered);
  return document;
}

std::vector<int> Return_Point_Order(const Reading& chart) {
  // The angles and the Moon first: what a return is read by.
  std::vector<int> order;
  // Marks the points already placed, so the second pass adds each remaining one once and the
  // result is a permutation of 0 to pointCount - 1.
  std::vector<bool> taken(static_cast<std::size_t>(chart.pointCount), false);
  for (const Body first : {Body::Ascendant, Body::Midheaven, Body::Moon}) {
    const int k = BodyIndex(first);
    // A chart with fewer points may not reach the angles; an index past its count is left out.
    if (k < chart.pointCount) {
      order.push_back(k);
      taken[static_cast<std::size_t>(k)] = true;
    }
  }
  for (int k = 0; k < chart.pointCount; ++k) {
    if (!taken[static_cast<std::size_t>(k)]) order.push_back(k);
  }
  return order;
}

}  // namespace halvarin
