// The calendar as the program writes it: "15 July 1990", "08:30".
#pragma once

#include <string>
#include <string_view>

namespace halvarin {

// The English name of month 1 (January) to 12 (December); empty for any other
// number.
std::string_view Month_Name(int month);

// "15 July 1990".
std::string Date_Text(int day, int month, int year);

// "08:30": hours and minutes of two digits each.
std::string Clock_Text(int hour, int minute);

}  // namespace halvarin
