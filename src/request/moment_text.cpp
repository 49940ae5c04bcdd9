/*
 * Reads the text by fixed positions: date, clock time, then all that is left as the zone; the
 * first part that does not fit gives nothing.
 */
#include "request/moment_text.h"

#include "birth/date_text.h"

namespace halvarin {

std::optional<MomentText> Parse_Moment_Text(std::string_view text) {
  // "2024-03-05T07:30" is 16 characters, so text[10] and text[13] below exist.
  if (text.size() < 16) return std::nullopt;
  const std::optional<CivilDate> date = Parse_Civil_Date(text.substr(0, 10));
  if (!date || (text[10] != 'T' && text[10] != ' ')) return std::nullopt;
  MomentText moment;
  moment.time = {date->year, date->month, date->day, 0, 0, 0};
  if (!Read_Digits(text, 11, 2, moment.time.hour) || text[13] != ':' ||
      !Read_Digits(text, 14, 2, moment.time.minute)) {
    return std::nullopt;
  }
  std::size_t at = 16;
  if (at < text.size() && text[at] == ':') {
    if (!Read_Digits(text, at + 1, 2, moment.time.second)) return std::nullopt;
    at += 3;
  }
  if (moment.time.hour > 23 || moment.time.minute > 59 || moment.time.second > 59) {
    return std::nullopt;
  }
  // An empty rest leaves offsetSeconds unset, which sends Moment_Julian_Day to its offsetAt clock.
  const std::string_view zone = text.substr(at);
  if (zone == "Z") {
    moment.offsetSeconds = 0;
  } else if (!zone.empty()) {
    int hours = 0, minutes = 0;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !Read_Digits(zone, 1, 2, hours) ||
        zone[3] != ':' || !Read_Digits(zone, 4, 2, minutes) || hours > 18 || minutes > 59) {
      return std::nullopt;
    }
    // The sign covers the minutes too: "-05:30" gives -(18000 + 1800) = -19800.
    moment.offsetSeconds = (zone[0] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
  }
  return moment;
}

}  // namespace halvarin
