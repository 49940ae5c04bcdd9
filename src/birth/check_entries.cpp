#include "birth/check_entries.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace halvarin {

namespace {

std::string_view Trim_Blanks(std::string_view text) {
  // Nearly every box holds no blank at either end.
  if (!text.empty() && text.front() != ' ' && text.back() != ' ') return text;
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

Outcome<void, EntryFailure> Check_Degrees(std::string_view text, int maximum,
                                          std::string_view message, EntryField field) {
  // A text that is not a whole number fails too, instead of passing on the
  // number it begins with and leaving the reading a longitude of nothing.
  const std::optional<int> value = Whole_Number_Text(text);
  if (!value || *value > maximum || *value < 0) {
    return Refused{EntryFailure{message, MessageIcon::Critical, field}};
  }
  return {};
}

Outcome<void, EntryFailure> Check_Minutes(std::string_view text, std::string_view message,
                                          EntryField field) {
  const std::optional<double> value = Number_Text(text);
  if (!value || *value > 59 || *value < 0) {
    return Refused{EntryFailure{message, MessageIcon::Critical, field}};
  }
  return {};
}

bool Is_Thirty_Day_Month(int month) {
  return month == 4 || month == 6 || month == 9 || month == 11;
}

}  // namespace

std::optional<int> Whole_Number_Text(std::string_view text) {
  const std::string_view digits = Trim_Blanks(text);
  if (digits.empty()) return std::nullopt;
  int value = 0;
  for (const char c : digits) {
    if (!Is_Digit(c)) return std::nullopt;
    // Anything above this is out of every range already; stop before overflow.
    if (value <= 100000) value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<double> Number_Text(std::string_view text) {
  // A few plain digits, as nearly every box holds: read at once.
  if (!text.empty() && text.size() <= 9 &&
      std::all_of(text.begin(), text.end(), [](char c) { return Is_Digit(c); })) {
    int whole = 0;
    for (const char c : text) whole = whole * 10 + (c - '0');
    return static_cast<double>(whole);
  }
  const std::string_view t = Trim_Blanks(text);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && Is_Digit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && Is_Digit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < t.size() && Is_Digit(t[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  // Plain digits, as nearly every box holds: a whole number below 10^15 is
  // exactly the double from_chars would give.
  if (digits == t.size() && digits <= 15) {
    std::int64_t whole = 0;
    for (const char c : t) whole = whole * 10 + (c - '0');
    return static_cast<double>(whole);
  }
  // from_chars reads the same text whatever the locale, but takes no '+'.
  const std::string_view unsigned_ = t.front() == '+' ? t.substr(1) : t;
  double value = 0;
  const auto [end, error] =
      std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), value);
  if (error == std::errc::result_out_of_range) return std::nullopt;
  if (error != std::errc{} || end != unsigned_.data() + unsigned_.size()) return std::nullopt;
  return value;
}

int Round_Half_Even(double value) { return static_cast<int>(std::nearbyint(value)); }

Outcome<void, EntryFailure> Check_Coordinates(const Entries& entries) {
  // Longitude before latitude.
  if (auto passed =
          Check_Degrees(entries.lonDegrees, 179, messages::kLonDegrees, EntryField::LonDegrees);
      !passed) {
    return passed;
  }
  if (auto passed =
          Check_Minutes(entries.lonMinutes, messages::kLonMinutes, EntryField::LonMinutes);
      !passed) {
    return passed;
  }
  if (auto passed =
          Check_Degrees(entries.latDegrees, 89, messages::kLatDegrees, EntryField::LatDegrees);
      !passed) {
    return passed;
  }
  if (auto passed =
          Check_Minutes(entries.latMinutes, messages::kLatMinutes, EntryField::LatMinutes);
      !passed) {
    return passed;
  }
  return {};
}

Outcome<void, EntryFailure> Check_Entries(const Entries& entries) {
  if (Trim_Blanks(entries.name).empty()) {
    return Refused{EntryFailure{messages::kEnterName, MessageIcon::Critical, EntryField::Name}};
  }
  if (Outcome<void, EntryFailure> coordinates = Check_Coordinates(entries); !coordinates) {
    return coordinates;
  }
  const int month = entries.monthPosition + 1;
  const int day = entries.day;
  // The Gregorian rule: for 1901 to 2050 divisibility by 4 alone decides;
  // the precise sky's 1800, 1900, 2100, 2200 and 2300 are common years.
  const bool leapYear =
      entries.year % 4 == 0 && (entries.year % 100 != 0 || entries.year % 400 == 0);
  if (month == 2 && (day >= 30 || (day == 29 && !leapYear))) {
    return Refused{EntryFailure{messages::kFebruary, MessageIcon::Information, EntryField::None}};
  }
  if (Is_Thirty_Day_Month(month) && day == 31) {
    return Refused{
        EntryFailure{messages::kThirtyDayMonth, MessageIcon::Information, EntryField::None}};
  }
  return {};
}

}  // namespace halvarin
