#include "request/moment_text.h"

namespace halvarin {

namespace {

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::optional<MomentText> Parse_Moment_Text(std::string_view text) {
  if (text.size() < 16) return std::nullopt;
  const std::optional<CivilDate> date = Parse_Civil_Date(text.substr(0, 10));
  if (!date || (text[10] != 'T' && text[10] != ' ')) return std::nullopt;
  MomentText moment;
  moment.time = {date->year, date->month, date->day, 0, 0, 0};
  if (!Digits(text, 11, 2, moment.time.hour) || text[13] != ':' ||
      !Digits(text, 14, 2, moment.time.minute)) {
    return std::nullopt;
  }
  std::size_t at = 16;
  if (at < text.size() && text[at] == ':') {
    if (!Digits(text, at + 1, 2, moment.time.second)) return std::nullopt;
    at += 3;
  }
  if (moment.time.hour > 23 || moment.time.minute > 59 || moment.time.second > 59) {
    return std::nullopt;
  }
  const std::string_view zone = text.substr(at);
  if (zone == "Z") {
    moment.offsetSeconds = 0;
  } else if (!zone.empty()) {
    int hours = 0, minutes = 0;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !Digits(zone, 1, 2, hours) ||
        zone[3] != ':' || !Digits(zone, 4, 2, minutes) || hours > 18 || minutes > 59) {
      return std::nullopt;
    }
    moment.offsetSeconds = (zone[0] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
  }
  return moment;
}

}  // namespace halvarin
