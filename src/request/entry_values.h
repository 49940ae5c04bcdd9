// The entries of a reading as texts outside the form (command-line options,
// batch columns, saved births): the rules that turn each text into the form's
// entries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "astro/time_window.h"
#include "birth/check_entries.h"
#include "birth/outcome.h"

namespace halvarin {

// Each parser names the value by `what` (an option such as "--date" or a
// column such as "date") in its refusals, and fills its part of `entries`
// when it takes the value.

// The most characters the form's name box takes (UTF-16 units, as the box
// counts them).
inline constexpr std::size_t kMaxNameLength = 32767;

// The person's name as the form's box could hold it: UTF-8 text, no control
// characters (ESC, BEL, NUL, DEL, line breaks and tabs included), at most
// kMaxNameLength characters, and every character one the form's name box
// lets through (letters "A" to "Z", "a" to "z" and blanks), else the form's
// own message. The name is taken as it stands.
Check Parse_Name_Value(std::string_view text, std::string_view what, Entries& entries);

// Done when `text` is UTF-8 throughout, else a refusal naming the value by
// `what`.
Check Check_Utf8_Value(std::string_view text, std::string_view what);

// Done when `text` is one line of visible UTF-8 text: no control
// characters (ESC, BEL, NUL, DEL, tabs and line breaks included), else a
// refusal naming the value by `what` and showing the text escaped.
Check Check_Text_Value(std::string_view text, std::string_view what);

// YYYY-MM-DD: a month 1 to 12 and a day 1 to 31. Whether the day exists in
// its month is left to the checks, and whether the sky reads the year to the
// request (Check_Year: 1901 to 2050, the precise sky 1800 to 2399).
Check Parse_Date_Value(std::string_view text, std::string_view what, Entries& entries);

// HH:MM or HH:MM:SS; the seconds are checked and, as on the form, not used.
Check Parse_Time_Value(std::string_view text, std::string_view what, Entries& entries);

// A zone list position 0 to 70, or an entry's exact text.
Check Parse_Zone_Value(std::string_view text, std::string_view what, Entries& entries);

// Whether daylight saving time was in force, as a flag's text: 1, yes, true
// or y for set; nothing, 0, no, false or n for not set; any case.
Check Parse_Daylight_Saving_Value(std::string_view text, std::string_view what, Entries& entries);

// DEG:MIN followed by E or W (N or S for the latitude): digits, a colon,
// digits and the letter, nothing else (no blanks, signs or fractions, which
// the form's digit-only boxes cannot hold either). The degree and minute
// digits go to the entry checks, which bound them, as they stand.
Check Parse_Longitude_Value(std::string_view text, std::string_view what, Entries& entries);
Check Parse_Latitude_Value(std::string_view text, std::string_view what, Entries& entries);

// A birth-time window: whole minutes either side of the birth time, 0 to
// 720; with `allowUnknown`, also "unknown" (any case) for an unknown time; an
// empty text asks for no window.
Outcome<std::optional<TimeWindow>> Parse_Window_Value(std::string_view text, std::string_view what,
                                                      bool allowUnknown);

// A whole number of decimal digits only (no sign, no blanks), up to nine digits.
std::optional<int> Parse_Digits(std::string_view text);

// `text` in single quotes, for messages. Control characters, backslashes and
// bytes that are not UTF-8 are shown escaped (\n, \t, \r, \\, \xHH, \u0085),
// so that a message stays one line of readable text; a value longer than
// kQuotedLength characters is cut, with "..." after it.
inline constexpr std::size_t kQuotedLength = 80;
std::string Quoted(std::string_view text);

// A file name the same way, never cut: the message must name the file.
std::string Quoted_Name(std::string_view name);

}  // namespace halvarin
