/*
 * Turns a request for a moment's symbols into points, each told on the clock as it stands at its
 * own entry, or into a refusal that names the field at fault. Place, coordinates and clock are
 * settled before a typed moment is read, because reading it needs the clock's offset; the range
 * check then follows on the final instant. Two smaller functions pick a timeline's day and mark
 * the entries that hold on it.
 */
#include "request/today.h"

#include <array>
#include <cstddef>

#include "birth/zone_table.h"

namespace halvarin {

namespace {

// The checked coordinates as a place on the globe, as a reading takes them.
GeoPlace Entries_Place(const Entries& e) {
  // Call this only after Check_Coordinates has passed, since the parsed values are dereferenced
  // without a test. For example, 77 degrees 30 minutes west gives 77 + 30 / 60.0 = 77.5, returned
  // as -77.5.
  const double lon = *Whole_Number_Text(e.lonDegrees) + *Number_Text(e.lonMinutes) / 60.0;
  const double lat = *Whole_Number_Text(e.latDegrees) + *Number_Text(e.latMinutes) / 60.0;
  return GeoPlace{e.isSouth ? -lat : lat, e.isEast ? lon : -lon};
}

// The days the precise sky answers for: 1800-01-01 to 2400-01-01 (UT).
constexpr double kFirstSkyDay = 2378496.5;
constexpr double kEndSkyDay = 2597641.5;

}  // namespace

TodayOutcome Request_Today(const TodayRequest& request, const ZoneHistory* zones,
                           const PreciseSky& sky) {
  TodayAnswer answer;
  std::optional<GeoPlace> at;
  std::string_view timeZone;  // the place's clock, or none
  int fixedOffset = 0;        // the zone entry's, or universal time
  if (request.place) {
    at = GeoPlace{request.place->latitude, request.place->longitude};
    answer.label = Place_Label(*request.place);
    // Instant 0 only probes whether the database knows the zone; the offsets themselves are looked
    // up later, at their own instants.
    if (!zones || !zones->State_At(request.place->timeZone, 0)) {
      return Refused{RequestRefusal{
          RequestField::Place, answer.label + ": its time zone is unknown", MessageIcon::Critical}};
    }
    timeZone = request.place->timeZone;
  } else if (request.coordinatesGiven) {
    if (const auto checked = Check_Coordinates(request.entries); !checked) {
      const EntryFailure& failure = checked.error();
      return Refused{RequestRefusal{Request_Field_Of(failure.focus), std::string(failure.message),
                                    failure.icon}};
    }
    at = Entries_Place(request.entries);
    const Entries& e = request.entries;
    answer.label = request.coordinatesLabel.empty()
                       ? e.lonDegrees + ":" + e.lonMinutes + (e.isEast ? "E " : "W ") +
                             e.latDegrees + ":" + e.latMinutes + (e.isSouth ? "S" : "N")
                       : request.coordinatesLabel;
  }
  if (request.zoneGiven) {
    // An empty zone name makes offset_at answer with fixedOffset, so a zone set by hand wins over
    // the place's clock.
    fixedOffset = 60 * Zone_Entry_Offset_Minutes(request.entries.zonePosition);
    timeZone = {};
  }
  // The clock's offset at an instant (seconds since 1970, UTC).
  const auto offset_at = [&](std::int64_t seconds) {
    // Past this line a place has been given and `zones` was checked there; without a place it may
    // be null.
    if (timeZone.empty()) return fixedOffset;
    const std::optional<ZoneState> state = zones->State_At(timeZone, seconds);
    return state ? state->offsetSeconds : fixedOffset;
  };
  answer.now = request.now;
  if (request.at) {
    const std::optional<double> day = Moment_Julian_Day(*request.at, offset_at);
    if (!day) {
      return Refused{RequestRefusal{
          RequestField::Time,
          "the clocks skipped " + request.atText + " there: they went forward over it",
          MessageIcon::Critical}};
    }
    answer.now = *day;
  }
  // The end is exclusive: 2597641.5 itself, the first instant of 2400, is refused.
  if (answer.now < kFirstSkyDay || answer.now >= kEndSkyDay) {
    return Refused{RequestRefusal{RequestField::Date, "the moment must lie from 1800 to 2399",
                                  MessageIcon::Critical}};
  }
  answer.offsetSeconds = offset_at(Unix_Seconds(answer.now));
  answer.points = Today_Points(sky, answer.now, at, request.numbering);
  // Each entry on the clock as it will stand then: a June entry seen in
  // January is told in summer time.
  for (TodayPoint& p : answer.points) {
    if (p.enters) p.entersOffsetSeconds = offset_at(Unix_Seconds(*p.enters));
  }
  return answer;
}

std::string Today_Answer_Text(const TodayAnswer& answer, const SabianTable& table) {
  return Today_Text(answer.points, answer.now, answer.offsetSeconds, answer.label, table);
}

CivilDate Timeline_Day(const RequestAnswer& answer, std::optional<CivilDate> on, double now) {
  return on ? *on : Today_On_Birth_Clock(answer.reading, answer.choice, now);
}

// The entries must be in date order, since the scan stops at the first one after the day. With one
// point's entries on 1, 5 and 9 March and the day 6 March, the second is kept. It is marked only
// if its degree equals the point's degree that day.
std::vector<bool> Entries_In_Force(const Timeline& timeline) {
  std::vector<bool> inForce(timeline.entries.size(), false);
  if (!timeline.onDegrees) return inForce;
  std::array<std::optional<std::size_t>, kPointCount> last{};
  for (std::size_t i = 0; i < timeline.entries.size(); ++i) {
    const TimelineEntry& entry = timeline.entries[i];
    if (timeline.on < entry.date) break;
    last[static_cast<std::size_t>(entry.point)] = i;
  }
  for (int k = 0; k < timeline.pointCount; ++k) {
    const auto& i = last[static_cast<std::size_t>(k)];
    if (i && timeline.entries[*i].degree == (*timeline.onDegrees)[static_cast<std::size_t>(k)]) {
      inForce[*i] = true;
    }
  }
  return inForce;
}

}  // namespace halvarin
