// The offset from universal time that was really in force at a place's clock
// time: standard time, summer time, war time, double summer time, or local
// mean time before the place kept a zone's time. The zone history comes
// through ZoneHistory (the system's time zone database behind it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvarin {

// What a zone's clocks showed at one instant.
struct ZoneState {
  int offsetSeconds = 0;          // east of Greenwich positive
  int standardOffsetSeconds = 0;  // the zone's standard time then
  bool daylight = false;          // summer (daylight-saving) time in force
  std::string abbreviation;       // as "IST", "EDT"; may be a number such as "+0545"
  std::string name;               // as "India Standard Time"; may be empty
};

class ZoneHistory {
 public:
  virtual ~ZoneHistory() = default;
  // The state of zone `zoneId` at `utcSeconds` since 1970-01-01 00:00 UTC, or
  // nothing when the zone is unknown.
  virtual std::optional<ZoneState> State_At(std::string_view zoneId,
                                            std::int64_t utcSeconds) const = 0;
};

// Local mean time: the clock that follows the mean Sun at a place's own
// longitude, longitude ÷ 15 hours east of Greenwich, to the nearest second.
int Local_Mean_Time_Seconds(double longitudeDegrees);

// Whether the zone database says local mean time was in force.
bool Is_Local_Mean_Time(const ZoneState& state);

// A longitude as the clock texts write it: "39°11′E", "43°10′W" (rounded to
// the minute of arc).
std::string Longitude_Text(double longitudeDegrees);

// A zone's clocks as one place in it kept them. The database keeps one local
// mean time a zone, its main city's (Riyadh's +3:06:52 for Jeddah too); where
// it says local mean time was in force, the place kept its own, the mean
// Sun's at its longitude. Every other state is the zone's.
class PlaceClocks final : public ZoneHistory {
 public:
  // `zones` must outlive this.
  PlaceClocks(const ZoneHistory& zones, double longitudeDegrees)
      : zones_(zones), longitudeDegrees_(longitudeDegrees) {}
  std::optional<ZoneState> State_At(std::string_view zoneId,
                                    std::int64_t utcSeconds) const override;

 private:
  const ZoneHistory& zones_;
  double longitudeDegrees_;
};

// A clock time on a calendar date.
struct LocalTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Seconds since 1970-01-01 00:00 of `time` read as if it were universal time.
std::int64_t Seconds_Of(const LocalTime& time);
LocalTime Local_Time_Of(std::int64_t seconds);

// Whether a clock time happened once, never, or twice at a place.
enum class ClockKind {
  Unique,    // the usual case
  Skipped,   // the clocks jumped over it (went forward)
  Repeated,  // it came twice (the clocks went back)
  UnknownZone,
};

struct OffsetAt {
  ClockKind kind = ClockKind::Unique;
  // Unique: the state in force. Repeated: the first time round (the summer
  // time, before the clocks went back). Skipped: the state before the jump.
  ZoneState state;
  // Repeated: the second time round. Skipped: the state after the jump.
  ZoneState other;
  // Skipped: the clock times at which the clocks jumped, as "02:00" and "03:00",
  // and the same with their dates.
  std::string jumpFrom, jumpTo;
  LocalTime jumpFromTime, jumpToTime;
};

// Whether the clocks of zone `zoneId` showed summer time at `utcSeconds`, as
// the people there called it, and the standard time beside it. The zone
// database keeps the law's words: Ireland's law calls the summer's +1:00
// standard time ("Irish Standard Time") and the winter's 0:00 a winter
// time, which the database writes as a negative saving; Namibia's winter
// time (1994 to 2017), Morocco's Ramadan time (since 2018) and Prague's
// winter of 1946-47 are negative savings too. A clock set back for a while
// is never summer time: it is the standard time then in force, and the rest
// of that year is standard time as well. In Ireland, where everyone calls
// the summer's clock summer time, its summer is summer time one hour ahead
// of the winter's Greenwich Mean Time. `state` comes as the database
// describes it (offset, standard offset and saving) and leaves as people
// said it.
void Read_As_People_Say(std::string_view zoneId, std::int64_t utcSeconds, ZoneState& state);

// Whether a zone's long name as the toolkit gives it (for standard time or
// for summer time) names the clock in `state`: the names are those of the
// zone's present clocks, `presentStandardSeconds` its standard time now (as
// people say it), so a name stands for a past clock only where that clock
// had the same standard time. A name that is only an offset ("GMT+01:00",
// "GMT") says nothing an offset does not.
bool Zone_Name_Fits(std::string_view name, const ZoneState& state, int presentStandardSeconds);

// The offset in force in zone `zoneId` at clock time `time`.
OffsetAt Offset_At(const ZoneHistory& zones, std::string_view zoneId, const LocalTime& time);

// The message for a time the clocks skipped: "The clocks went from 02:00 to
// 03:00 that night: 02:30 never happened there.", or, when they skipped the
// whole day, "30 December 2011 was skipped there: the clocks went from 29
// December 23:59:59 to 31 December 00:00."
std::string Skipped_Time_Message(const OffsetAt& offset, const LocalTime& time);

// An offset as "+5:30", "-4:00", "0:00"; seconds are shown when there are any
// ("+5:53:28").
std::string Offset_Text(int offsetSeconds);

}  // namespace halvarin
