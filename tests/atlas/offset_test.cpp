// The offset in force at a place and moment, from the system's time zone
// database, and the zone entry and box that the classic sky takes for it.
#include "atlas/offset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "atlas/place_fill.h"
#include "atlas/qt_atlas.h"
#include "atlas/zone_choice.h"
#include "birth/zone_table.h"

namespace halvarin {
namespace {

// Builds a wall-clock time with its seconds set to zero, so odd seconds in the expected results
// below come from offsets, not from the times asked about.
LocalTime At(int year, int month, int day, int hour, int minute) {
  return {year, month, day, hour, minute, 0};
}

// Looks up zones by name with no atlas involved, so a failure here points at the zone history or
// at Offset_At and not at how a place was found.
TEST(Offset, KnownOffsetsOfPlacesAndMoments) {
  const QtZoneHistory zones;
  const struct {
    const char* what;
    const char* zone;
    LocalTime time;
    int offsetSeconds;
    // Kept apart from the offset because the offset alone does not settle it: London stands at
    // +1:00 in both 1970 rows, and neither counts as daylight time.
    bool daylight;
  } cases[] = {
      {"Pune 1990", "Asia/Kolkata", At(1990, 7, 15, 8, 30), 19800, false},
      {"New York, July 1990", "America/New_York", At(1990, 7, 15, 12, 0), -4 * 3600, true},
      {"New York, January 1990", "America/New_York", At(1990, 1, 15, 12, 0), -5 * 3600, false},
      {"London, winter 1970 (British Standard Time)", "Europe/London", At(1970, 1, 15, 12, 0), 3600,
       false},
      {"London, summer 1970", "Europe/London", At(1970, 7, 15, 12, 0), 3600, false},
      {"London, winter 1990", "Europe/London", At(1990, 1, 15, 12, 0), 0, false},
      {"Sydney, January 1990", "Australia/Sydney", At(1990, 1, 15, 12, 0), 11 * 3600, true},
      {"Kathmandu 1990", "Asia/Kathmandu", At(1990, 7, 15, 12, 0), 5 * 3600 + 45 * 60, false},
      {"Kolkata, war time 1943", "Asia/Kolkata", At(1943, 7, 15, 12, 0), 6 * 3600 + 1800, true},
      {"New York, just before the clocks went forward", "America/New_York", At(1990, 4, 1, 1, 59),
       -5 * 3600, false},
      {"New York, just after they went forward", "America/New_York", At(1990, 4, 1, 3, 0),
       -4 * 3600, true},
      {"New York, after the clocks went back", "America/New_York", At(1990, 10, 28, 2, 0),
       -5 * 3600, false},
  };
  for (const auto& c : cases) {
    const OffsetAt offset = Offset_At(zones, c.zone, c.time);
    // The rows beside a change mark where a single reading ends and begins again. In April 1990,
    // 01:59 is still -5:00 and 03:00 is already -4:00. In October the repeated hour runs from
    // 01:00 to 01:59, so 02:00 has one reading again, at -5:00.
    EXPECT_EQ(offset.kind, ClockKind::Unique) << c.what;
    EXPECT_EQ(offset.state.offsetSeconds, c.offsetSeconds) << c.what;
    EXPECT_EQ(offset.state.daylight, c.daylight) << c.what;
  }
}

// Offset_At returns the zone's own local mean time, whatever town is meant. Place_Zone works from
// the town's longitude instead, which for Kathmandu gives 5:41:17, one second more than here.
TEST(Offset, LocalMeanTimeBeforeAZoneExisted) {
  // Kathmandu kept its local mean time, 5:41:16 ahead, until 1920.
  const OffsetAt offset = Offset_At(QtZoneHistory(), "Asia/Kathmandu", At(1905, 6, 1, 12, 0));
  EXPECT_EQ(offset.kind, ClockKind::Unique);
  EXPECT_EQ(offset.state.offsetSeconds, 5 * 3600 + 41 * 60 + 16);
  // The seconds are written because they are not zero; 5:45 exactly would end after the minutes.
  EXPECT_EQ(Offset_Text(offset.state.offsetSeconds), "+5:41:16");
}

TEST(Offset, ATimeTheClocksSkippedIsAnError) {
  // 1 April 1990: United States clocks went from 02:00 to 03:00.
  const OffsetAt offset = Offset_At(QtZoneHistory(), "America/New_York", At(1990, 4, 1, 2, 30));
  // Asserted rather than expected, because the jump's two ends describe something only when the
  // time was skipped.
  ASSERT_EQ(offset.kind, ClockKind::Skipped);
  // The ends are the clock readings on either side of the gap, not the time asked for. 02:30 lies
  // between them, and the message takes it from the second argument.
  EXPECT_EQ(offset.jumpFrom, "02:00");
  EXPECT_EQ(offset.jumpTo, "03:00");
  EXPECT_EQ(Skipped_Time_Message(offset, At(1990, 4, 1, 2, 30)),
            "The clocks went from 02:00 to 03:00 that night: 02:30 never happened there.");
}

// A gap that swallows a date gets a message with dates in it, since "that night" would not tell
// the reader which day is absent. The three rows ask at noon, at 00:00 and at 23:59, so the first
// and last minutes of a lost day are covered as well as its middle.
TEST(Offset, AWholeSkippedDaySaysSo) {
  // Zones that moved across the date line skipped a whole date.
  const struct {
    const char* zone;
    LocalTime time;
    // The near end is written as 23:59:59 of the day before, not as 00:00 of the skipped day,
    // because that midnight never came either.
    const char* message;
  } cases[] = {
      {"Pacific/Apia", At(2011, 12, 30, 12, 0),
       "30 December 2011 was skipped there: the clocks went from 29 December 23:59:59 to 31 "
       "December 00:00."},
      {"Pacific/Kiritimati", At(1994, 12, 31, 0, 0),
       "31 December 1994 was skipped there: the clocks went from 30 December 23:59:59 to 1 "
       "January 00:00."},
      {"Pacific/Kwajalein", At(1993, 8, 21, 23, 59),
       "21 August 1993 was skipped there: the clocks went from 20 August 23:59:59 to 22 August "
       "00:00."},
  };
  for (const auto& c : cases) {
    const OffsetAt offset = Offset_At(QtZoneHistory(), c.zone, c.time);
    ASSERT_EQ(offset.kind, ClockKind::Skipped) << c.zone;
    EXPECT_EQ(Skipped_Time_Message(offset, c.time), c.message) << c.zone;
  }
}

// The offsets of places whose zones GeoNames has since corrected or the
// zone database has since split off, at moments where the old zone gave
// another offset. The offsets are those of the machine's tzdata (2025b when
// written), which the build checks the atlas's zones against.
TEST(Offset, PlacesKeepTheirOwnZonesHistory) {
  const struct {
    const char* place;
    LocalTime time;
    // Whole hours suffice for these rows; the comparison multiplies them by 3600.
    int offsetHours;
    const char* zone;
  } cases[] = {
      {"Zhanjiang", At(1990, 1, 15, 12, 0), 8, "Asia/Shanghai"},  // not Xinjiang's +6
      {"Lhasa", At(1990, 1, 15, 12, 0), 8, "Asia/Shanghai"},
      {"Hanoi", At(1972, 1, 15, 12, 0), 7, "Asia/Bangkok"},      // not Saigon's +8
      {"Saratov", At(2017, 1, 15, 12, 0), 4, "Europe/Saratov"},  // not Volgograd's +3
      {"Tomsk", At(2016, 7, 15, 12, 0), 7, "Asia/Tomsk"},        // not Novosibirsk's +6
      {"Kostanay", At(2020, 1, 15, 12, 0), 6, "Asia/Qostanay"},  // not Qyzylorda's +5
      {"Ciudad Juárez", At(2023, 1, 15, 12, 0), -7, "America/Ciudad_Juarez"},  // not -6
      {"Punta Arenas", At(2017, 7, 15, 12, 0), -3, "America/Punta_Arenas"},    // not -4
  };
  const Outcome<const Atlas*> shared = Shared_Atlas();
  ASSERT_TRUE(shared) << shared.error().message;
  // The outcome holds a pointer, so one star unwraps the outcome and a second, below, reaches the
  // atlas itself.
  const Atlas* atlas = *shared;
  for (const auto& c : cases) {
    const auto match = Find_Place(*atlas, c.place);
    ASSERT_TRUE(match) << c.place;
    // The zone's name is checked before the offset so that a wrong zone in the atlas can be told
    // from a time zone database that gives the right zone another history.
    EXPECT_EQ(match->place.timeZone, c.zone) << c.place;
    const ZoneOutcome zone =
        Place_Zone(QtZoneHistory(), match->place, c.time, DaylightSaid::Nothing);
    ASSERT_EQ(zone.finding, ZoneFinding::Found) << c.place;
    EXPECT_EQ(zone.state.offsetSeconds, c.offsetHours * 3600) << c.place;
  }
}

// Before standard time a town kept the mean Sun's time at its own longitude,
// not the zone city's: longitude ÷ 15 hours, to the second.
TEST(PlaceZone, LocalMeanTimeIsTheBirthPlacesOwn) {
  // The towns lie well away from the city their zone is named for, so the two local mean times
  // cannot be confused. A town at 39.2° east, for instance, keeps 39.2 × 240 = 9408 seconds, or
  // 2:36:48, while the Riyadh zone says 3:06:52.
  const struct {
    const char* place;
    const char* zone;
    LocalTime time;
    int zoneCitySeconds;  // the zone database's local mean time, its main city's
  } cases[] = {
      {"Jeddah", "Asia/Riyadh", At(1930, 5, 1, 12, 0), 3 * 3600 + 6 * 60 + 52},
      {"Rio de Janeiro", "America/Sao_Paulo", At(1910, 3, 1, 8, 0), -(3 * 3600 + 6 * 60 + 28)},
      {"Guadalajara", "America/Mexico_City", At(1910, 9, 16, 23, 0), -(6 * 3600 + 36 * 60 + 36)},
      {"Herat", "Asia/Kabul", At(1850, 1, 1, 6, 0), 4 * 3600 + 36 * 60 + 48},
      {"Tabriz", "Asia/Tehran", At(1912, 7, 1, 12, 0), 3 * 3600 + 25 * 60 + 44},
      {"Abu Dhabi", "Asia/Dubai", At(1915, 12, 31, 23, 30), 3 * 3600 + 41 * 60 + 12},
  };
  const Outcome<const Atlas*> shared = Shared_Atlas();
  ASSERT_TRUE(shared) << shared.error().message;
  const Atlas* atlas = *shared;
  const QtZoneHistory zones;
  for (const auto& c : cases) {
    const auto match = Find_Place(*atlas, c.place);
    ASSERT_TRUE(match) << c.place;
    // The rest of the row depends on this zone, as zoneCitySeconds is that zone's figure, so a
    // mismatch ends the test here.
    ASSERT_EQ(match->place.timeZone, c.zone) << c.place;
    // The database keeps the zone city's clock for the town.
    const OffsetAt zoneCity = Offset_At(zones, c.zone, c.time);
    // Proves that the date falls before the zone took up standard time. Without it a row could
    // compare a standard offset with the town's longitude and fail for a misleading reason.
    ASSERT_EQ(zoneCity.state.abbreviation, "LMT") << c.place;
    EXPECT_EQ(zoneCity.state.offsetSeconds, c.zoneCitySeconds) << c.place;
    const ZoneOutcome zone = Place_Zone(zones, match->place, c.time, DaylightSaid::Nothing);
    ASSERT_EQ(zone.finding, ZoneFinding::Found) << c.place;
    // The Earth turns 15° in an hour, which is 240 seconds of time for a degree. West longitudes
    // are negative and so give negative offsets.
    const double ownSeconds = match->place.longitude / 15.0 * 3600.0;
    // Offsets are whole seconds, so rounding to the nearest one may differ from the exact figure
    // by half a second at most.
    EXPECT_LE(std::fabs(zone.state.offsetSeconds - ownSeconds), 0.5) << c.place;
    // More than a minute apart, or over a quarter of a degree of longitude, shows that the town's
    // own time was used and not the zone city's.
    EXPECT_GT(std::abs(zone.state.offsetSeconds - c.zoneCitySeconds), 60) << c.place;
    EXPECT_FALSE(zone.state.daylight) << c.place;
    // The whole angle is rounded to minutes of arc before it is split into degrees and minutes.
    // Rounding the minutes alone could print 60: 39.995° is 2399.7 minutes, which becomes 2400 and
    // so 40°00′, not 39°60′.
    const long arcMinutes = std::lround(std::fabs(match->place.longitude) * 60);
    char longitude[32];
    // The sign was dropped above and comes back as W or E, while the minutes are padded to two
    // digits. The text has to match Zone_Found_Text character for character, as it is searched for
    // whole.
    std::snprintf(longitude, sizeof longitude, "%ld°%02ld′%c", arcMinutes / 60, arcMinutes % 60,
                  match->place.longitude < 0 ? 'W' : 'E');
    const std::string text = Zone_Found_Text(match->place, zone.state, c.time);
    EXPECT_NE(text.find(std::string("local mean time at ") + longitude + ", " +
                        Offset_Text(zone.state.offsetSeconds)),
              std::string::npos)
        << text;
  }
  // The zone's standard time, once kept, is the same for every town in it.
  const auto jeddah = Find_Place(*atlas, "Jeddah");
  ASSERT_TRUE(jeddah);
  const ZoneOutcome later =
      Place_Zone(zones, jeddah->place, At(1950, 5, 1, 12, 0), DaylightSaid::Nothing);
  // By 1950 the zone is on +3:00, so the longitude that decided the 1930 offset no longer enters
  // into it.
  EXPECT_EQ(later.state.offsetSeconds, 3 * 3600);
}

// The zone periods read once give what the database gives when asked afresh,
// at every instant: around each change and between them.
TEST(Offset, ZonesReadOnceAgreeWithTheDatabase) {
  // One object serves all five zones and the whole loop, so answers it has kept for one zone are
  // put to the test while others are asked for too.
  const QtZoneHistory zones;
  // The zones differ in the kind of change they hold: regular summer time in New York, a skipped
  // day in Apia, a half-hour summer time on Lord Howe, and repeated shifts of standard time in
  // Moscow.
  for (const char* zone : {"America/New_York", "Asia/Kolkata", "Pacific/Apia",
                           "Australia/Lord_Howe", "Europe/Moscow"}) {
    // Zero means that there is no earlier sample yet, so the first pass makes no comparison.
    std::int64_t last = 0;
    for (std::int64_t t = Seconds_Of(At(1880, 1, 1, 0, 0)); t < Seconds_Of(At(2060, 1, 1, 0, 0));
         t += 89 * 86400 + 3671) {
      const auto kept = zones.State_At(zone, t);
      ASSERT_TRUE(kept) << zone;
      // The search for the exact moment starts when the offset differs from the last sample's. A
      // change of name or abbreviation alone does not start it; the comparisons at the sample
      // itself cover those.
      if (last != 0 && kept->offsetSeconds != zones.State_At(zone, last)->offsetSeconds) {
        // Narrow down to the change itself and look at either side of it.
        std::int64_t low = last, high = t;
        // Halves the interval while keeping two facts true: at high the new offset is in force,
        // and at low some other offset is. It ends with the two a second apart, low being the last
        // second before the change and high the first after it. A step of 7,693,271 seconds needs
        // at most 23 halvings.
        while (high - low > 1) {
          // With at least two seconds between the ends, the middle lies strictly inside them, so
          // one end moves on each pass and the loop must finish.
          const std::int64_t middle = low + (high - low) / 2;
          (zones.State_At(zone, middle)->offsetSeconds == kept->offsetSeconds ? high : low) =
              middle;
        }
        // An error of one second in where a kept period starts or ends would show at these two
        // instants and could slip between the samples.
        for (const std::int64_t at : {low, high}) {
          const auto fresh = QtZoneHistory::Read_Directly(zone, at);
          const auto again = zones.State_At(zone, at);
          EXPECT_EQ(again->offsetSeconds, fresh->offsetSeconds) << zone << " " << at;
          EXPECT_EQ(again->daylight, fresh->daylight) << zone << " " << at;
        }
      }
      // The plain samples compare all five values of the state, not just the two checked beside a
      // change, since a period could carry the right offset with the wrong name.
      const auto fresh = QtZoneHistory::Read_Directly(zone, t);
      ASSERT_TRUE(fresh) << zone;
      EXPECT_EQ(kept->offsetSeconds, fresh->offsetSeconds) << zone << " " << t;
      EXPECT_EQ(kept->standardOffsetSeconds, fresh->standardOffsetSeconds) << zone << " " << t;
      EXPECT_EQ(kept->daylight, fresh->daylight) << zone << " " << t;
      EXPECT_EQ(kept->abbreviation, fresh->abbreviation) << zone << " " << t;
      EXPECT_EQ(kept->name, fresh->name) << zone << " " << t;
      last = t;
    }
  }
  // An unknown zone gives an empty result and not a state with offset 0, which would read as
  // Greenwich time.
  EXPECT_FALSE(zones.State_At("Nowhere/Atlantis", 0));
}

TEST(Offset, ATimeTheClocksRepeatedHasTwoReadings) {
  // 28 October 1990: clocks went back from 02:00 summer time to 01:00.
  const OffsetAt offset = Offset_At(QtZoneHistory(), "America/New_York", At(1990, 10, 28, 1, 30));
  // Both readings are real: 01:30 came first at -4:00, which is 05:30 UTC, and again an hour later
  // at -5:00, which is 06:30 UTC.
  ASSERT_EQ(offset.kind, ClockKind::Repeated);
  // The order is part of the contract: state holds the earlier reading, in summer time, and other
  // the later one. Code that picks between them relies on it.
  EXPECT_EQ(offset.state.offsetSeconds, -4 * 3600);
  EXPECT_TRUE(offset.state.daylight);
  EXPECT_EQ(offset.other.offsetSeconds, -5 * 3600);
  EXPECT_FALSE(offset.other.daylight);
}

TEST(Offset, AnUnknownZoneIsSaid) {
  // The kind is what reports the failure, so a caller has to look at it before using the offset.
  EXPECT_EQ(Offset_At(QtZoneHistory(), "Nowhere/Atlantis", At(1990, 1, 1, 0, 0)).kind,
            ClockKind::UnknownZone);
}

TEST(Offset, TextOfOffsets) {
  // The rules are that hours are not padded, minutes have two digits, seconds appear when they are
  // not zero, and zero has no sign. The last row is -32430 seconds: the sign is written once and
  // the rest split as a positive number, giving 9:00:30.
  const std::map<int, std::string> cases = {{0, "0:00"},       {19800, "+5:30"},
                                            {20700, "+5:45"},  {-14400, "-4:00"},
                                            {-12600, "-3:30"}, {-(9 * 3600 + 30), "-9:00:30"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Offset_Text(seconds), text);
}

TEST(Offset, CalendarArithmeticRoundTrips) {
  // Instants at the calendar's edges: the start of 1901, well before the epoch; the epoch; 15 July
  // 1990, exactly 7500 days after it; 29 February 2000; and the last second of 2050.
  for (const std::int64_t seconds :
       {std::int64_t{-2177452800}, std::int64_t{0}, std::int64_t{648000000},
        std::int64_t{951782400}, std::int64_t{2556143999}}) {
    EXPECT_EQ(Seconds_Of(Local_Time_Of(seconds)), seconds);
  }
  // The round trip would also pass if both conversions were wrong in the same way, so these two
  // fix the scale. 1 March 2000 is day 11017, and 11017 × 86400 = 951868800, which holds only if
  // 2000 is counted as a leap year.
  EXPECT_EQ(Seconds_Of(At(2000, 3, 1, 0, 0)), 951868800);
  EXPECT_EQ(Seconds_Of(At(1901, 1, 1, 0, 0)), -2177452800);
}

// The entry for the whole offset is preferred, with the box left clear. Failing that, the standard
// offset's entry is taken with the box, which adds one hour. Newfoundland's -2:30 has no entry, so
// -3:30 is chosen and the box makes up the hour. Where the two offsets are two hours apart the box
// cannot make up the difference, and nothing is chosen.
TEST(ZoneChoice, TheEntryForTheWholeOffsetOrTheStandardOneWithTheBox) {
  const struct {
    const char* what;
    int offsetSeconds, standardSeconds;
    bool daylight;
    const char* abbreviation;
    // Holds the position in the list, whether the box is ticked, and whether the entry stands for
    // the whole offset. In the rows with an answer exactly one of the two flags is set. An empty
    // value means that no entry can express the clock.
    std::optional<ZoneEntryChoice> expected;
  } cases[] = {
      {"India", 19800, 19800, false, "IST", ZoneEntryChoice{34, false, true}},
      {"New York in July", -14400, -18000, true, "EDT", ZoneEntryChoice{24, false, true}},
      {"New York in January", -18000, -18000, false, "EST", ZoneEntryChoice{27, false, true}},
      {"Chicago in January", -21600, -21600, false, "CST", ZoneEntryChoice{21, false, true}},
      {"London 1970", 3600, 3600, false, "BST", ZoneEntryChoice{16, false, true}},
      {"London in winter", 0, 0, false, "GMT", ZoneEntryChoice{29, false, true}},
      {"Sydney in January", 39600, 36000, true, "AEDT", ZoneEntryChoice{7, false, true}},
      {"Paris in summer", 7200, 3600, true, "CEST", ZoneEntryChoice{19, false, true}},
      {"Tokyo", 32400, 32400, false, "JST", ZoneEntryChoice{38, false, true}},
      {"India's war time, as North Sumatra's +6.5", 23400, 19800, true, "+0630",
       ZoneEntryChoice{52, false, true}},
      {"Newfoundland summer time -2:30: standard -3:30 with the box", -9000, -12600, true, "NDT",
       ZoneEntryChoice{50, true, false}},
      {"Nepal +5:45", 20700, 20700, false, "+0545", std::nullopt},
      {"local mean time", 5 * 3600 + 41 * 60 + 16, 5 * 3600 + 41 * 60 + 16, false, "LMT",
       std::nullopt},
      {"Kiribati +14", 14 * 3600, 14 * 3600, false, "+14", std::nullopt},
      {"double summer time two hours ahead, no entry for it", 4 * 3600 + 1800, 2 * 3600 + 1800,
       true, "", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto choice =
        Choose_Zone_Entry(c.offsetSeconds, c.standardSeconds, c.daylight, c.abbreviation);
    // Compares presence before content, so a row that expects no entry fails when one is offered,
    // and the lines below never read an absent value.
    ASSERT_EQ(choice.has_value(), c.expected.has_value()) << c.what;
    if (!choice) continue;
    EXPECT_EQ(choice->position, c.expected->position) << c.what;
    EXPECT_EQ(choice->daylightSaving, c.expected->daylightSaving) << c.what;
    EXPECT_EQ(choice->wholeOffset, c.expected->wholeOffset) << c.what;
  }
}

TEST(ZoneChoice, AQueryAskedAgainOrBetweenOthersHasItsOwnAnswer) {
  // Queries that differ in one part only, each asked twice in a row and then
  // all in the other order, its texts in a buffer written over between asks.
  const struct {
    // In order: offset, standard offset, daylight, abbreviation, country, region and year. Three
    // rows share an offset of 7200 seconds but have the answers 15, 19 and 26, so an answer
    // remembered by offset alone would be wrong.
    ZoneEntryQuery query;
    std::optional<int> expected;
  } cases[] = {
      {{7200, 0, true, "BDST", "United Kingdom", {}, 1943}, 15},
      {{7200, 3600, true, "CEST", "France", {}, 1990}, 19},
      {{7200, 7200, false, "CAT", "Sudan", {}, 1990}, 26},
      {{20700, 20700, false, "+0545", "Nepal", {}, 1990}, std::nullopt},
      {{-10800, -10800, false, "-03", "Brazil", {}, 1990}, 14},
  };
  // Copies the two texts into local strings, asks with those, then overwrites them. An answer
  // remembered by pointing at the caller's text, not by its content, would be compared with
  // question marks the next time.
  const auto ask = [](const ZoneEntryQuery& query) {
    std::string abbreviation(query.abbreviation);
    std::string country(query.country);
    ZoneEntryQuery asked = query;
    asked.abbreviation = abbreviation;
    asked.country = country;
    std::optional<ZoneEntryChoice> choice = Choose_Zone_Entry(asked);
    // Assigning the same number of characters reuses the string's storage, so the old text is
    // replaced in place.
    abbreviation.assign(abbreviation.size(), '?');
    country.assign(country.size(), '?');
    // Reduced to the position, so that a missing choice and a found one compare directly with the
    // expected value.
    return choice ? std::optional<int>(choice->position) : std::nullopt;
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ask(c.query), c.expected) << c.query.abbreviation;
    // The second ask follows the first at once, where a remembered answer is most likely to be
    // given.
    EXPECT_EQ(ask(c.query), c.expected) << c.query.abbreviation;
  }
  // Backwards, the rows come after the opposite neighbour from before, so an answer carried over
  // from the preceding query would show in one direction or the other.
  for (auto c = std::rbegin(cases); c != std::rend(cases); ++c) {
    EXPECT_EQ(ask(c->query), c->expected) << c->query.abbreviation;
  }
}

TEST(ZoneChoice, TheYearDecidesWhereAnEntryBelongsEvenWhenAskedAgain) {
  // Almaty's +7:00 of the years around the Soviet Union's end: the USSR zone
  // before 1992 (its republics kept the USSR zones), then a plain standard
  // time (South Sumatra Time comes first of the two). Asked in turn, with
  // more other queries between than the answers kept, and each twice.
  const auto almaty = [](int year) {
    // Two queries from this function differ in the year and in nothing else, so the year has to be
    // part of whatever an answer is remembered by. -1 stands for no choice and matches none of the
    // expected positions.
    const auto choice = Choose_Zone_Entry({25200, 25200, false, "+07", "Kazakhstan", {}, year});
    return choice ? choice->position : -1;
  };
  // The years jump back and forth over 1992, and both 1991 and 1992 come round again after other
  // queries. A year of 0 is answered like those before 1992.
  const struct {
    int year;
    int expected;
  } cases[] = {{1991, 66}, {1992, 60}, {1980, 66}, {2005, 60}, {0, 66}, {1992, 60}, {1991, 66}};
  for (const auto& c : cases) {
    EXPECT_EQ(almaty(c.year), c.expected) << c.year;
    EXPECT_EQ(almaty(c.year), c.expected) << c.year;
    // Asks 313 other offsets, from -12:00 to +14:00 in steps of five minutes, to push out the
    // answers kept so far. The results are of no interest. +7:00 is among them, but with an empty
    // abbreviation, so it is a different query from the one above.
    for (int minutes = -720; minutes <= 840; minutes += 5) {
      Choose_Zone_Entry({minutes * 60, minutes * 60, false, "", "Kazakhstan", {}, c.year});
    }
  }
}

// Offsets here are shared by several entries, so the offset cannot decide and the tie is broken by
// the rest of the query. +2:00 shows the steps: "BDST" leads to 15 by its abbreviation, while
// Khartoum's "CAT" ends at 26, a plain standard time.
TEST(ZoneChoice, TheEntryNamedIsThePlacesOwn) {
  const struct {
    const char* what;
    ZoneEntryQuery query;
    int expected;
  } cases[] = {
      // The database's abbreviation first.
      {"London 1943, double summer time", {7200, 0, true, "BDST", "United Kingdom", {}, 1943}, 15},
      {"Adelaide in January: ACDT, not South Australia's own",
       {37800, 34200, true, "ACDT", "Australia", "South Australia", 1990},
       5},
      {"New York in the war", {-14400, -18000, true, "EWT", "United States", {}, 1943}, 28},
      // Then the place's country or region.
      {"Sao Paulo", {-10800, -10800, false, "-03", "Brazil", {}, 1990}, 14},
      {"Beijing", {28800, 28800, false, "CST", "China", {}, 1990}, 23},
      {"Dublin in summer", {3600, 0, true, "IST", "Ireland", {}, 1990}, 16},
      {"Dublin in summer, the database's negative summer time",
       {3600, 3600, false, "IST", "Ireland", {}, 1990},
       16},
      {"Perth without an abbreviation",
       {28800, 28800, false, "", "Australia", "Western Australia", 1990},
       10},
      {"Moscow in summer 1990", {14400, 10800, true, "MSD", "Russia", {}, 1990}, 63},
      {"Kyiv in summer 1985, a Soviet republic",
       {14400, 10800, true, "MSD", "Ukraine", {}, 1985},
       63},
      {"Jakarta", {25200, 25200, false, "WIB", "Indonesia", {}, 1990}, 60},
      {"Auckland in winter", {43200, 43200, false, "NZST", "New Zealand", {}, 1990}, 47},
      // Then a plain standard time; a war time only in a war.
      {"Khartoum", {7200, 7200, false, "CAT", "Sudan", {}, 1990}, 26},
      {"Sao Paulo with no country", {-10800, -10800, false, "-03", {}, {}, 1990}, 14},
      {"Nairobi", {10800, 10800, false, "EAT", "Kenya", {}, 1990}, 12},
  };
  for (const auto& c : cases) {
    const auto choice = Choose_Zone_Entry(c.query);
    ASSERT_TRUE(choice) << c.what;
    EXPECT_EQ(choice->position, c.expected)
        << c.what << ": " << ZoneTable[static_cast<std::size_t>(choice->position)].text;
    // True even for the rows in daylight time, because an entry for the whole offset was found in
    // each of them. Ticking the box as well would add the hour twice.
    EXPECT_FALSE(choice->daylightSaving) << c.what;
  }
  // A war-time entry never stands for a clock outside a war.
  for (int p = 0; p < kZoneCount; ++p) {
    const int minutes = Zone_Entry_Offset_Minutes(p);
    // Both flags are tried with the offset equal to the standard one, so being told of daylight
    // time is not enough to bring in a war-time name either.
    for (const bool daylight : {false, true}) {
      const auto choice = Choose_Zone_Entry(minutes * 60, minutes * 60, daylight, "");
      ASSERT_TRUE(choice) << p;
      EXPECT_EQ(std::string_view(ZoneTable[static_cast<std::size_t>(choice->position)].text)
                    .find("War Time"),
                std::string_view::npos)
          << p;
    }
  }
}

TEST(PlaceZone, TheFoundTextNamesTheEntryOfTheDatabasesAbbreviation) {
  // Built by hand, so the test needs no atlas. The longitude can stay unset, since it matters for
  // local mean time and by 1943 London kept its zone's clock.
  Place london;
  london.name = "London";
  london.country = "United Kingdom";
  london.timeZone = "Europe/London";
  const QtZoneHistory zones;
  const LocalTime wartime = At(1943, 7, 15, 12, 0);
  const ZoneOutcome found = Place_Zone(zones, london, wartime, DaylightSaid::Nothing);
  ASSERT_TRUE(found.choice);
  EXPECT_EQ(found.choice->position, 15);
  EXPECT_EQ(Zone_Found_Text(london, found.state, wartime, found.choice),
            "Europe/London: British Double Summer Time, +2:00 on 15 July 1943");
}

TEST(ZoneChoice, EveryEntryIsChosenForItsOwnOffsetAndAbbreviation) {
  for (int p = 0; p < kZoneCount; ++p) {
    const int minutes = Zone_Entry_Offset_Minutes(p);
    const auto choice = Choose_Zone_Entry(minutes * 60, minutes * 60, false, "");
    ASSERT_TRUE(choice) << p;
    // Offsets are compared and not positions, since entries share them: 16 and 20 are both chosen
    // for +1:00 in these tests, and with no abbreviation either would be right.
    EXPECT_EQ(Zone_Entry_Offset_Minutes(choice->position), minutes) << p;
    EXPECT_FALSE(choice->daylightSaving) << p;
  }
  // The digits after the point in the entry's text are minutes, not a decimal fraction: +5.3 is 5
  // × 60 + 30 = 330, where 5.3 hours would be 318.
  EXPECT_EQ(Zone_Entry_Offset_Minutes(34), 330);  // "Indian Time, IST, +5.3"
  // The sign covers the minutes too: -3:30 is -(180 + 30), not -180 + 30.
  EXPECT_EQ(Zone_Entry_Offset_Minutes(50), -210);
}

TEST(PlaceZone, LocalMeanTimeIsNamedSo) {
  Place kathmandu;
  kathmandu.name = "Kathmandu";
  kathmandu.timeZone = "Asia/Kathmandu";
  // Multiplied by 240 this is 20476.9 seconds, which rounds to 20477 and gives the 5:41:17
  // expected below.
  kathmandu.longitude = 85.3206;  // 85°19.24′: 20476.9 seconds of time
  const QtZoneHistory zones;
  const ZoneOutcome before =
      Place_Zone(zones, kathmandu, At(1905, 6, 1, 12, 0), DaylightSaid::Nothing);
  EXPECT_EQ(Zone_Found_Text(kathmandu, before.state, At(1905, 6, 1, 12, 0)),
            "Asia/Kathmandu: local mean time at 85°19′E, +5:41:17 on 1 June 1905");
  const ZoneOutcome after =
      Place_Zone(zones, kathmandu, At(1990, 7, 15, 12, 0), DaylightSaid::Nothing);
  const std::string text = Zone_Found_Text(kathmandu, after.state, At(1990, 7, 15, 12, 0));
  // The longitude is still set on the place, but the text must leave it out once the zone is on
  // standard time.
  EXPECT_EQ(text.find("local mean time"), std::string::npos) << text;
  EXPECT_NE(text.find("+5:45 on 15 July 1990"), std::string::npos) << text;
}

TEST(PlaceZone, FindsTheEntryAndSaysWhatItFound) {
  const QtZoneHistory zones;
  Place pune;
  pune.name = "Pune";
  pune.timeZone = "Asia/Kolkata";
  const ZoneOutcome found = Place_Zone(zones, pune, At(1990, 7, 15, 8, 30), DaylightSaid::Nothing);
  ASSERT_EQ(found.finding, ZoneFinding::Found);
  ASSERT_TRUE(found.choice);
  EXPECT_EQ(found.choice->position, 34);
  // Checks the 14 characters of the zone's name and colon, and the next check the offset and date,
  // leaving the clock's name between them open.
  EXPECT_EQ(Zone_Found_Text(pune, found.state, At(1990, 7, 15, 8, 30)).substr(0, 14),
            "Asia/Kolkata: ");
  EXPECT_NE(
      Zone_Found_Text(pune, found.state, At(1990, 7, 15, 8, 30)).find(", +5:30 on 15 July 1990"),
      std::string::npos);

  Place newYork;
  newYork.name = "New York City";
  newYork.timeZone = "America/New_York";
  // A time that came twice. What the person says about summer time selects the reading, and with
  // nothing said the question stays open as Repeated instead of being settled by a guess.
  const LocalTime twice = At(1990, 10, 28, 1, 30);
  EXPECT_EQ(Place_Zone(zones, newYork, twice, DaylightSaid::Nothing).finding,
            ZoneFinding::Repeated);
  const ZoneOutcome summer = Place_Zone(zones, newYork, twice, DaylightSaid::Daylight);
  ASSERT_TRUE(summer.choice);
  EXPECT_EQ(summer.state.offsetSeconds, -4 * 3600);
  // Compared by offset because more than one entry stands at -4:00: 24 is chosen for EDT and 28
  // for EWT.
  EXPECT_EQ(Zone_Entry_Offset_Minutes(summer.choice->position), -240);
  const ZoneOutcome standard = Place_Zone(zones, newYork, twice, DaylightSaid::Standard);
  ASSERT_TRUE(standard.choice);
  EXPECT_EQ(standard.choice->position, 27);
  const ZoneOutcome skipped =
      Place_Zone(zones, newYork, At(1990, 4, 1, 2, 30), DaylightSaid::Nothing);
  EXPECT_EQ(skipped.finding, ZoneFinding::Skipped);
  EXPECT_NE(skipped.message.find("from 02:00 to 03:00"), std::string::npos);
  // Saying summer time in January cannot move the clock: it contradicts it,
  // and the message says what the clock was.
  const ZoneOutcome said =
      Place_Zone(zones, newYork, At(1990, 1, 15, 12, 0), DaylightSaid::Daylight);
  EXPECT_EQ(said.finding, ZoneFinding::Contradicted);
  // The state still holds the clock that was really in force, so the caller can show it or go on
  // with it. What was said does not alter the offset.
  EXPECT_EQ(said.state.offsetSeconds, -5 * 3600);
  EXPECT_EQ(said.message,
            "at New York City on 15 January 1990 the clocks showed standard time (Eastern "
            "Standard Time, -5:00), not summer time");
  // The same contradiction the other way round; the message then ends after the offset, without a
  // closing "not summer time".
  const ZoneOutcome july =
      Place_Zone(zones, newYork, At(1990, 7, 15, 12, 0), DaylightSaid::Standard);
  EXPECT_EQ(july.finding, ZoneFinding::Contradicted);
  EXPECT_EQ(july.message,
            "at New York City on 15 July 1990 the clocks showed summer time (Eastern Daylight "
            "Time, -4:00)");
  // What agrees with the clock is found as if nothing were said.
  EXPECT_EQ(Place_Zone(zones, newYork, At(1990, 7, 15, 12, 0), DaylightSaid::Daylight).finding,
            ZoneFinding::Found);

  Place kathmandu;
  kathmandu.name = "Kathmandu";
  kathmandu.timeZone = "Asia/Kathmandu";
  kathmandu.longitude = 85.3206;
  const ZoneOutcome nepal =
      Place_Zone(zones, kathmandu, At(1990, 7, 15, 12, 0), DaylightSaid::Nothing);
  EXPECT_EQ(nepal.finding, ZoneFinding::Found);
  // Found means that the clock is known, not that the list has an entry for it. +5:45 has none, so
  // callers must test choice separately and can still use the offset.
  EXPECT_FALSE(nepal.choice);
  EXPECT_EQ(nepal.state.offsetSeconds, 20700);
  // Before standard time there was no summer time to agree with, so the claim is contradicted and
  // the message gives the longitude in place of a zone's clock name.
  EXPECT_EQ(Place_Zone(zones, kathmandu, At(1905, 6, 1, 12, 0), DaylightSaid::Daylight).message,
            "at Kathmandu on 1 June 1905 the clocks showed local mean time at 85°19′E (+5:41:17), "
            "not summer time");
}

// The zone database writes some winters as a negative saving; summer time
// is what the people there called it.
TEST(Offset, SummerTimeIsWhatPeopleThereCallIt) {
  const QtZoneHistory zones;
  const struct {
    const char* what;
    const char* zone;
    LocalTime time;
    int offsetSeconds;
    bool summer;
    // Null and the empty text differ: null skips the comparison, while the empty text demands that
    // no name be given because none describes that clock.
    const char* name;  // nullptr: not checked; "": none fits
  } cases[] = {
      {"Dublin in July: Irish Standard Time, one hour ahead of the winter", "Europe/Dublin",
       At(1990, 7, 15, 12, 0), 3600, true, "Irish Standard Time"},
      {"Dublin in February", "Europe/Dublin", At(1990, 2, 15, 12, 0), 0, false,
       "Greenwich Mean Time"},
      {"Dublin in 1969, +1:00 the whole year round", "Europe/Dublin", At(1969, 7, 15, 12, 0), 3600,
       false, ""},
      {"Dublin in July 1960, a summer time of the old kind", "Europe/Dublin",
       At(1960, 7, 15, 12, 0), 3600, true, "Irish Standard Time"},
      {"Windhoek's winter time", "Africa/Windhoek", At(2000, 7, 15, 12, 0), 3600, false, ""},
      {"Windhoek's summer, its standard time", "Africa/Windhoek", At(2000, 1, 15, 12, 0), 7200,
       false, "Central Africa Time"},
      {"Casablanca in Ramadan", "Africa/Casablanca", At(2020, 5, 10, 12, 0), 0, false, ""},
      {"Casablanca after Ramadan", "Africa/Casablanca", At(2020, 7, 15, 12, 0), 3600, false,
       nullptr},
      {"Prague's winter of 1946-47", "Europe/Prague", At(1947, 1, 15, 12, 0), 0, false, ""},
      {"Prague in November 1946", "Europe/Prague", At(1946, 11, 15, 12, 0), 3600, false,
       "Central European Standard Time"},
      {"Prague's summer of 1946, a summer time", "Europe/Prague", At(1946, 7, 15, 12, 0), 7200,
       true, "Central European Summer Time"},
      {"Beijing in July 1990", "Asia/Shanghai", At(1990, 7, 28, 12, 0), 9 * 3600, true,
       "China Daylight Time"},
      {"Beijing in January 1990", "Asia/Shanghai", At(1990, 1, 28, 12, 0), 8 * 3600, false,
       "China Standard Time"},
      {"London in July 1990", "Europe/London", At(1990, 7, 15, 12, 0), 3600, true,
       "British Summer Time"},
  };
  for (const auto& c : cases) {
    const OffsetAt found = Offset_At(zones, c.zone, c.time);
    ASSERT_EQ(found.kind, ClockKind::Unique) << c.what;
    EXPECT_EQ(found.state.offsetSeconds, c.offsetSeconds) << c.what;
    EXPECT_EQ(found.state.daylight, c.summer) << c.what;
    // Summer time stands one hour ahead of the standard time beside it.
    EXPECT_EQ(found.state.offsetSeconds - found.state.standardOffsetSeconds, c.summer ? 3600 : 0)
        << c.what;
    if (c.name) {
      EXPECT_EQ(found.state.name, c.name) << c.what;
    }
  }
  // The rule alone, as the database describes the clocks.
  ZoneState dublinWinter{0, 3600, true, "GMT", {}};
  // Corrects the state in place: the flag goes from true to false and the standard offset from
  // 3600 to 0. The zone and the instant are passed because the same figures can mean different
  // things elsewhere or in other years.
  Read_As_People_Say("Europe/Dublin", Seconds_Of(At(1990, 2, 15, 12, 0)), dublinWinter);
  EXPECT_FALSE(dublinWinter.daylight);
  EXPECT_EQ(dublinWinter.standardOffsetSeconds, 0);
  // Nothing needs turning round here: the offset already equals the standard one, and the state
  // must not become summer time merely because it is the summer half of the year.
  ZoneState namibianSummer{7200, 7200, false, "CAT", {}};
  Read_As_People_Say("Africa/Windhoek", Seconds_Of(At(2000, 1, 15, 12, 0)), namibianSummer);
  EXPECT_FALSE(namibianSummer.daylight);
  // A name that merely spells out an offset is refused, and so is a bare "GMT" beside the
  // abbreviation "+00". The full name beside "GMT" is accepted.
  EXPECT_FALSE(Zone_Name_Fits("GMT+01:00", {3600, 3600, false, "+01", {}}, 3600));
  EXPECT_FALSE(Zone_Name_Fits("GMT", {0, 0, false, "+00", {}}, 0));
  EXPECT_TRUE(Zone_Name_Fits("Greenwich Mean Time", {0, 0, false, "GMT", {}}, 0));
}

// The zone line names the clock in force by its own name for the date, and
// the zone entry follows the rule: the database's abbreviation, then the
// place's country or state, then a plain standard time.
TEST(PlaceZone, TheZoneLineAndTheEntryNameTheClockAsThePlaceDoes) {
  const Outcome<const Atlas*> shared = Shared_Atlas();
  ASSERT_TRUE(shared) << shared.error().message;
  const Atlas* atlas = *shared;
  const QtZoneHistory zones;
  const struct {
    const char* place;
    LocalTime time;
    // Beijing shows how the date decides. In July 1990 the clocks stood at +9:00 and entry 38 is
    // taken, the one Tokyo gets. In July 1995 they no longer went forward, and entry 23 serves as
    // it does in January.
    int entry;
    bool box;
    const char* line;  // the zone line's first row
  } cases[] = {
      {"Dublin, Ireland", At(1990, 7, 28, 12, 0), 16, false,
       "Europe/Dublin: Irish Standard Time, +1:00 on 28 July 1990"},
      {"Dublin, Ireland", At(1990, 2, 15, 12, 0), 29, false,
       "Europe/Dublin: Greenwich Mean Time, 0:00 on 15 February 1990"},
      {"Beijing", At(1990, 7, 28, 12, 0), 38, false,
       "Asia/Shanghai: China Daylight Time, +9:00 on 28 July 1990"},
      {"Beijing", At(1990, 1, 28, 12, 0), 23, false,
       "Asia/Shanghai: China Standard Time, +8:00 on 28 January 1990"},
      {"Beijing", At(1995, 7, 15, 12, 0), 23, false,
       "Asia/Shanghai: China Standard Time, +8:00 on 15 July 1995"},
      {"Sao Paulo", At(1990, 7, 15, 12, 0), 14, false, nullptr},
      {"Khartoum", At(1990, 7, 15, 12, 0), 26, false, nullptr},
      {"London, United Kingdom", At(1943, 7, 15, 12, 0), 15, false,
       "Europe/London: British Double Summer Time, +2:00 on 15 July 1943"},
      {"New York", At(1943, 7, 15, 12, 0), 28, false, nullptr},
      {"Moscow", At(1990, 7, 15, 12, 0), 63, false, nullptr},
      {"Windhoek", At(2000, 7, 15, 12, 0), 20, false, nullptr},  // winter time, +1:00
      {"Prague", At(1947, 1, 15, 12, 0), 29, false, nullptr},
  };
  for (const auto& c : cases) {
    const auto match = Find_Place(*atlas, c.place);
    ASSERT_TRUE(match) << c.place;
    const ZoneOutcome zone = Place_Zone(zones, match->place, c.time, DaylightSaid::Nothing);
    ASSERT_EQ(zone.finding, ZoneFinding::Found) << c.place;
    // Found does not promise an entry, so this must hold before the position is read.
    ASSERT_TRUE(zone.choice) << c.place;
    const std::string line = Zone_Line(match->place, zone, c.time, false).text;
    EXPECT_EQ(zone.choice->position, c.entry)
        << c.place << ": " << ZoneTable[static_cast<std::size_t>(zone.choice->position)].text
        << "; " << line;
    EXPECT_EQ(zone.choice->daylightSaving, c.box) << c.place;
    if (c.line) {
      // Cuts at the first line break, leaving later rows of the text unchecked. If there is no
      // break, find returns npos and substr gives the whole text.
      EXPECT_EQ(line.substr(0, line.find('\n')), c.line) << c.place;
    }
  }
}

// Rounding may carry: 10.99999° is 10° and 59.9994′, which rounds to 60′ and so becomes 11° 0′. At
// the limits it must not, as 89.9999° would become 90°; there the result stays at 89° 59′, and
// likewise at 179° 59′.
TEST(PlaceFill, CoordinatesRoundToTheMinuteWithTheirHemispheres) {
  const struct {
    double latitude, longitude;
    // Texts as they go into the entry fields, without padding, so a whole degree has "0" for its
    // minutes.
    const char *latD, *latM, *lonD, *lonM;
    bool south, east;
  } cases[] = {
      {18.51957, 73.85535, "18", "31", "73", "51", false, true},
      {-33.86785, 151.20732, "33", "52", "151", "12", true, true},
      {40.71427, -74.00597, "40", "43", "74", "0", false, false},
      {10.99999, -0.004, "11", "0", "0", "0", false, false},
      {89.9999, 179.9999, "89", "59", "179", "59", false, true},
  };
  // Each place in turn, three rounds: the texts kept for one place are
  // never another's.
  for (int round = 0; round < 3; ++round) {
    for (const auto& c : cases) {
      Place place;
      place.latitude = c.latitude;
      place.longitude = c.longitude;
      // Fresh in each pass, so a field that Fill_Coordinates left alone would show as its default
      // and not as the last place's text.
      Entries entries;
      Fill_Coordinates(place, entries);
      EXPECT_EQ(entries.latDegrees, c.latD) << c.latitude;
      EXPECT_EQ(entries.latMinutes, c.latM) << c.latitude;
      EXPECT_EQ(entries.lonDegrees, c.lonD) << c.longitude;
      EXPECT_EQ(entries.lonMinutes, c.lonM) << c.longitude;
      EXPECT_EQ(entries.isSouth, c.south) << c.latitude;
      // The hemisphere follows the sign of the value before rounding: -0.004° shows as 0° 0′ and
      // is still west.
      EXPECT_EQ(entries.isEast, c.east) << c.longitude;
    }
  }
}

}  // namespace
}  // namespace halvarin
