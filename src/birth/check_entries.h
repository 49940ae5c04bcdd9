// The entry checks that every reading runs first, in a fixed order; the
// first failure stops the reading with its message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "birth/outcome.h"

namespace halvarin {

// The entries as the form holds them: texts of the boxes, list entries and
// options. The defaults are those of a freshly loaded form.
struct Entries {
  std::string name;
  std::string lonDegrees;
  std::string lonMinutes;
  std::string latDegrees;
  std::string latMinutes;
  int monthPosition = 0;  // 0 (January) to 11 (December)
  int day = 1;            // 1 to 31, the text of the day list
  int year = 1901;  // the text of the year list: 1901 to 2050, or 1800 to 2399 for the precise sky
  int hour = 0;     // 0 to 23
  int minute = 0;   // 0 to 59
  int second = 0;   // 0 to 59: shown, never read by a reading
  int zonePosition = 29;  // list position in the zone table
  bool isEast = true;
  bool isSouth = false;
  bool isDaylightSaving = false;
  // The birth place in words, as entered (City, State, Country) or as the
  // atlas names it; empty when none was given. Only documents show it.
  std::string birthPlace;
};

enum class MessageIcon { Critical, Information };

// The field that gets the focus after a failed check; None leaves it where it is.
enum class EntryField { None, Name, LonDegrees, LonMinutes, LatDegrees, LatMinutes };

struct EntryFailure {
  std::string_view message;
  MessageIcon icon;
  EntryField focus;

  friend bool operator==(const EntryFailure&, const EntryFailure&) = default;
};

// Done when every entry passes, else the first failing check.
Outcome<void, EntryFailure> Check_Entries(const Entries& entries);

// The coordinates' checks alone, in the same order and with the same
// messages: what a place given by its coordinates passes (today's symbols).
Outcome<void, EntryFailure> Check_Coordinates(const Entries& entries);

// A degree text that passes its check: optional blanks, then a whole number
// in digits. Returns its value (which the check still bounds), or nothing.
std::optional<int> Whole_Number_Text(std::string_view text);

// A minutes text that passes as a number as a whole: optional blanks, an
// optional sign, digits with an optional fraction and exponent. Returns its
// value, or nothing.
std::optional<double> Number_Text(std::string_view text);

// A number text converted for BirthData: to the nearest whole number, a half
// going to the even neighbour (1.5 gives 2, 2.5 gives 2).
int Round_Half_Even(double value);

namespace messages {
inline constexpr std::string_view kEnterName = "Please Enter Name";
inline constexpr std::string_view kLonDegrees =
    "Please Enter Value Between 0 And 179 in the Degree of Longitude";
inline constexpr std::string_view kLonMinutes =
    "Please Enter Value Between 0 And 59 in the  Minute of Longitude";
inline constexpr std::string_view kLatDegrees =
    "Please Enter Value Between 0 And 89 in the Degree of Latitude";
inline constexpr std::string_view kLatMinutes =
    "Please Enter Value Between 0 And 59 in the  Minute of Latitude";
inline constexpr std::string_view kFebruary = "Please Enter Correct Date Or Month!";
inline constexpr std::string_view kThirtyDayMonth = "Please Enter Correct Date Or Month !";
}  // namespace messages

}  // namespace halvarin
