// The calendar: a date of the Gregorian calendar and the days between
// dates, and how the program writes them: "15 July 1990" for people,
// "1990-07-15" for files and commands, "08:30".
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace halvarin {

// A date of the Gregorian calendar.
struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
  friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// The date `days` after `date` (before, when negative).
CivilDate Add_Days(const CivilDate& date, int days);
// Whole days from `from` to `to`.
int Days_Between(const CivilDate& from, const CivilDate& to);
// The date as the standard library counts days.
std::chrono::sys_days Sys_Days(const CivilDate& date);

// "1990-07-15": the date as files, commands and JSON write it.
std::string Iso_Date_Text(const CivilDate& date);

// The English name of month 1 (January) to 12 (December); empty for any other
// number.
std::string_view Month_Name(int month);

// "15 July 1990": the date as people read it.
std::string Date_Text(int day, int month, int year);

// "08:30": hours and minutes of two digits each.
std::string Clock_Text(int hour, int minute);

// The number written in the `count` characters of `text` from `from`, into
// `value`; false when the text is shorter or one of them is no digit.
bool Read_Digits(std::string_view text, std::size_t from, std::size_t count, int& value);

}  // namespace halvarin
