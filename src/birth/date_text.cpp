/*
 * Builds the date and clock texts from plain numbers, which are written as given without a range
 * check.
 */
#include "birth/date_text.h"

#include <array>

namespace halvarin {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

void Append_Two_Digits(std::string& text, int value) {
  // 5 becomes "05"; a negative number gets no zero, which would land before its minus sign.
  if (value >= 0 && value < 10) text += '0';
  text += std::to_string(value);
}

}  // namespace

std::string_view Month_Name(int month) {
  // Outside 1 to 12 the name is empty, so Date_Text then leaves two blanks between day and year.
  return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)]
                                   : std::string_view();
}

std::string Date_Text(int day, int month, int year) {
  std::string text = std::to_string(day);
  text += ' ';
  text += Month_Name(month);
  text += ' ';
  text += std::to_string(year);
  return text;
}

std::string Clock_Text(int hour, int minute) {
  std::string text;
  Append_Two_Digits(text, hour);
  text += ':';
  Append_Two_Digits(text, minute);
  return text;
}

}  // namespace halvarin
