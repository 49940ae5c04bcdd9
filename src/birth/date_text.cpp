/*
 * Turns calendar dates into text and back into numbers, and does day arithmetic by way of the
 * standard library's day count. Shifting a date and measuring a span both pass through Sys_Days,
 * so month ends and leap years are settled there. The functions share no changing state.
 */
#include "birth/date_text.h"

#include <array>
#include <cstdio>

namespace halvarin {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// A negative value gets no padding, and one of 100 or more keeps all its digits.
void Append_Two_Digits(std::string& text, int value) {
  if (value >= 0 && value < 10) text += '0';
  text += std::to_string(value);
}

}  // namespace

std::string_view Month_Name(int month) {
  return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)]
                                   : std::string_view();
}

// A month outside 1 to 12 leaves two blanks between day and year.
std::string Date_Text(int day, int month, int year) {
  std::string text = std::to_string(day);
  text += ' ';
  text += Month_Name(month);
  text += ' ';
  text += std::to_string(year);
  return text;
}

std::chrono::sys_days Sys_Days(const CivilDate& date) {
  return std::chrono::sys_days{std::chrono::year{date.year} /
                               std::chrono::month{static_cast<unsigned>(date.month)} /
                               std::chrono::day{static_cast<unsigned>(date.day)}};
}

// 28 February 1900 plus 1 gives 1 March, since 1900 is a common year.
CivilDate Add_Days(const CivilDate& date, int days) {
  const std::chrono::year_month_day moved{Sys_Days(date) + std::chrono::days{days}};
  return {static_cast<int>(moved.year()), static_cast<int>(static_cast<unsigned>(moved.month())),
          static_cast<int>(static_cast<unsigned>(moved.day()))};
}

// Negative when `to` is the earlier date.
int Days_Between(const CivilDate& from, const CivilDate& to) {
  return static_cast<int>((Sys_Days(to) - Sys_Days(from)).count());
}

std::string Iso_Date_Text(const CivilDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::string Clock_Text(int hour, int minute) {
  std::string text;
  Append_Two_Digits(text, hour);
  text += ':';
  Append_Two_Digits(text, minute);
  return text;
}

// A short text leaves `value` untouched, but a non-digit leaves it partly built. Up to nine digits
// fit an int.
bool Read_Digits(std::string_view text, std::size_t from, std::size_t count, int& value) {
  if (from + count > text.size()) return false;
  value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace halvarin
