/*
 * Turns the text of single entries (name, date, time, zone, daylight saving, coordinates, time
 * window) into typed values, or refuses with a message that names the value and quotes the text.
 * The parsers that fill an Entries judge the whole text before they write, so a refusal leaves the
 * Entries as it was; the window parser returns its value instead. Text shown back in a refusal
 * goes through one escaping routine, which makes control characters and broken UTF-8 visible. The
 * checks build on each other: the control character check needs text already known to be UTF-8,
 * and the name rules need both.
 */
#include "request/entry_values.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "birth/date_text.h"
#include "birth/name_rule.h"
#include "birth/utf8_text.h"
#include "birth/zone_table.h"

namespace halvarin {

namespace {

// The parts of `text` between separators: the first few kept, all counted.
struct Parts {
  // One more than the three parts that a date or a time can have. Indexing has no bounds check, so
  // callers look at size(), which may exceed this, before they read a part.
  static constexpr std::size_t kKept = 4;
  std::array<std::string_view, kKept> items{};
  std::size_t count = 0;

  std::size_t size() const { return count; }
  std::string_view operator[](std::size_t i) const { return items[i]; }
};

// The parts are views into `text` and live no longer than it does. Empty parts count: "" gives one
// empty part, and "8:" gives "8" and an empty one, because a start equal to the text's length is
// still valid for find and substr.
Parts Split(std::string_view text, char separator) {
  Parts parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (parts.count < Parts::kKept) {
      parts.items[parts.count] = text.substr(start, at == std::string_view::npos ? at : at - start);
    }
    ++parts.count;
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// For a month of 13: "the month must be from 1 to 12; got 13".
Refused<Refusal> Range_Refusal(std::string_view part, int first, int last, int got) {
  return Refuse("the " + std::string(part) + " must be from " + std::to_string(first) + " to " +
                std::to_string(last) + "; got " + std::to_string(got));
}

// Sets no limit on the length, unlike Parse_Digits, because the digits are kept as text and not
// turned into a number. Empty text fails, which is how ":13E" and "77:E" are refused.
bool All_Digits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// `positive` and `negative` must be capitals, since the last letter is raised to a capital before
// it is compared. "77:13e" has its colon at 2, so the degrees are "77" and the minutes the 6 - 2 -
// 2 = 2 characters from 3, "13". Both stay text, and their ranges are not judged here. The three
// outputs are written only on success.
Check Parse_Coordinate(std::string_view text, std::string_view what, char positive, char negative,
                       std::string_view example, std::string& degrees, std::string& minutes,
                       bool& isPositive) {
  const auto colon = text.find(':');
  char last = text.empty() ? '\0' : text.back();
  if (last >= 'a' && last <= 'z') last = static_cast<char>(last - 'a' + 'A');
  // The order matters: once the last character is known to be a direction letter, the colon cannot
  // be last, so `text.size() - colon - 2` cannot wrap below zero. A second colon lands in the
  // minutes and fails as a non-digit.
  if (colon == std::string_view::npos || (last != positive && last != negative) ||
      !All_Digits(text.substr(0, colon)) ||
      !All_Digits(text.substr(colon + 1, text.size() - colon - 2))) {
    return Refuse(std::string(what) + " takes DEG:MIN followed by " + positive + " or " + negative +
                  ", for example " + std::string(example) + "; got " + Quoted(text));
  }
  degrees.assign(text.substr(0, colon));
  minutes.assign(text.substr(colon + 1, text.size() - colon - 2));
  isPositive = last == positive;
  return {};
}

}  // namespace

// Nine digits at most, so the largest value, 999999999, fits a 32-bit int without overflow. Signs
// and blanks are refused, so a result is zero or more and callers test only the upper bound.
std::optional<int> Parse_Digits(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

namespace {

// The limit counts characters of `text`, not of the output: an escape such as \x1B uses up one. It
// is tested before the next character is taken, so text of exactly `maxCharacters` is shown
// without "...".
std::string Shown(std::string_view text, std::size_t maxCharacters) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown = "'";
  std::size_t characters = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    if (characters == maxCharacters) {
      shown += "...";
      break;
    }
    ++characters;
    char32_t point = 0;
    const std::size_t length = Utf8_Sequence(text.substr(at), &point);
    // Only one byte is passed over, so decoding starts afresh at the next one and good text after
    // a bad byte still shows. The byte 0xFF becomes \xFF.
    if (length == 0) {  // not UTF-8: the byte's value
      const auto b = static_cast<unsigned char>(text[at++]);
      shown += "\\x";
      shown += kHex[b >> 4];
      shown += kHex[b & 15];
      continue;
    }
    if (point == '\n') {
      shown += "\\n";
    } else if (point == '\t') {
      shown += "\\t";
    } else if (point == '\r') {
      shown += "\\r";
    } else if (point == '\\') {
      // Doubled, so that a backslash in the text cannot be mistaken for the start of an escape
      // made here.
      shown += "\\\\";
    } else if (point < 0x20 || point == 0x7F) {
      shown += "\\x";
      shown += kHex[point >> 4];
      shown += kHex[point & 15];
    } else if (point >= 0x80 && point <= 0x9F) {  // the C1 controls
      shown += "\\u00";
      shown += kHex[point >> 4];
      shown += kHex[point & 15];
    } else {
      shown.append(text.substr(at, length));
    }
    at += length;
  }
  shown += '\'';
  return shown;
}

}  // namespace

std::string Quoted(std::string_view text) { return Shown(text, kQuotedLength); }

// No text reaches npos characters, so the name is shown whole.
std::string Quoted_Name(std::string_view name) { return Shown(name, std::string_view::npos); }

Check Check_Utf8_Value(std::string_view text, std::string_view what) {
  for (std::size_t at = 0; at < text.size();) {
    // An ASCII byte is a whole character, so it needs no decoding.
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    const std::size_t length = Utf8_Sequence(text.substr(at));
    if (length == 0) return Refuse(std::string(what) + " is not UTF-8 text; got " + Quoted(text));
    at += length;
  }
  return {};
}

Check Check_Text_Value(std::string_view text, std::string_view what) {
  // This must come first: the loop below advances by the sequence's length, which is 0 for bytes
  // that are not UTF-8, and it would then stand still forever.
  if (Check utf8 = Check_Utf8_Value(text, what); !utf8) return utf8;
  for (std::size_t at = 0; at < text.size();) {
    char32_t point = 0;
    at += Utf8_Sequence(text.substr(at), &point);
    // The C0 and C1 controls and DEL: a value is one line of visible text.
    if (point < 0x20 || (point >= 0x7F && point <= 0x9F)) {
      return Refuse(std::string(what) + " holds a control character; got " + Quoted(text));
    }
  }
  return {};
}

Check Parse_Name_Value(std::string_view text, std::string_view what, Entries& entries) {
  // Nearly every name is letters and blanks: one pass over its bytes decides
  // it (ASCII, a character a byte, no control among them); any other name
  // is judged rule by rule, in order, for its message.
  if (std::all_of(text.begin(), text.end(),
                  [](char c) { return Name_Character_Passes(static_cast<unsigned char>(c)); }) &&
      text.size() <= kMaxNameLength) {
    entries.name.assign(text);
    return {};
  }
  // Also what lets the counting loop below advance on each turn.
  if (Check visible = Check_Text_Value(text, what); !visible) return visible;
  std::size_t units = 0;  // UTF-16 units, as the form's box counts characters
  for (std::size_t at = 0; at < text.size();) {
    char32_t point = 0;
    at += Utf8_Sequence(text.substr(at), &point);
    // A character from U+10000 up takes two UTF-16 units: U+1F600 counts 2, while U+00E9 counts 1
    // although it is two bytes long.
    units += point >= 0x10000 ? 2 : 1;
  }
  // Length is judged before letters, so a name that fails both gets the message about its length.
  if (units > kMaxNameLength) {
    return Refuse(std::string(what) + " is " + std::to_string(units) +
                  " characters long; a name has at most " + std::to_string(kMaxNameLength));
  }
  if (const Check letters = Check_Name(text); !letters) {
    return Refuse(std::string(what) + ": " + letters.error().message +
                  " (A to Z and blanks); got " + Quoted(text));
  }
  entries.name.assign(text);
  return {};
}

// Success has two forms: empty text gives an empty optional, anything else accepted gives a
// window. "30" becomes {false, 30}, and "Unknown" becomes {true, 0} where that word is allowed.
Outcome<std::optional<TimeWindow>> Parse_Window_Value(std::string_view text, std::string_view what,
                                                      bool allowUnknown) {
  if (text.empty()) return std::optional<TimeWindow>();
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (allowUnknown && lower == "unknown") return std::optional<TimeWindow>(TimeWindow{true, 0});
  const std::optional<int> minutes = Parse_Digits(text);
  // Where `allowUnknown` is false, the word "unknown" ends up here too and is refused as no
  // number. The 720 in the message is written out, so it has to be kept in step with kMostMinutes.
  if (!minutes || *minutes > TimeWindow::kMostMinutes) {
    return Refuse(std::string(what) + " takes whole minutes from 0 to 720" +
                  (allowUnknown ? " or unknown" : "") + "; got " + Quoted(text));
  }
  return std::optional<TimeWindow>(TimeWindow{false, *minutes});
}

namespace {

// The number `count` digits long at `from` in `text` (which holds them), or
// nothing when one of them is no digit.
std::optional<int> Fixed_Digits(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  if (!Read_Digits(text, from, count, value)) return std::nullopt;
  return value;
}

}  // namespace

Check Parse_Date_Value(std::string_view text, std::string_view what, Entries& entries) {
  std::optional<int> year, month, day;
  // The length test comes first because it makes reading text[4] and text[7] valid.
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    // YYYY-MM-DD, as nearly every date is written: its parts stand in place.
    year = Fixed_Digits(text, 0, 4);
    month = Fixed_Digits(text, 5, 2);
    day = Fixed_Digits(text, 8, 2);
  } else if (const auto parts = Split(text, '-'); parts.size() == 3 && parts[0].size() == 4) {
    year = Parse_Digits(parts[0]);
    month = Parse_Digits(parts[1]);
    day = Parse_Digits(parts[2]);
  }
  if (!year || !month || !day) {
    return Refuse(std::string(what) + " takes YYYY-MM-DD, for example 1990-07-15; got " +
                  Quoted(text));
  }
  // The years are the chosen sky's: the request refuses a year it does not
  // read (Check_Year).
  if (*month < 1 || *month > 12) return Range_Refusal("month", 1, 12, *month);
  // The same limit of 31 holds for each month; the month's own length plays no part here.
  if (*day < 1 || *day > 31) return Range_Refusal("day", 1, 31, *day);
  entries.year = *year;
  // Positions count from 0, so July, month 7, is stored as 6.
  entries.monthPosition = *month - 1;
  entries.day = *day;
  return {};
}

Check Parse_Time_Value(std::string_view text, std::string_view what, Entries& entries) {
  // Only `second` starts with a value, so a time without seconds gets 0. When a third part is
  // present its result replaces that 0, and "08:30:xx" is refused because the second is then
  // unset.
  std::optional<int> hour, minute, second = 0;
  if (text.size() == 5 && text[2] == ':') {
    // HH:MM, as nearly every time is written.
    hour = Fixed_Digits(text, 0, 2);
    minute = Fixed_Digits(text, 3, 2);
  } else if (const auto parts = Split(text, ':'); parts.size() == 2 || parts.size() == 3) {
    hour = Parse_Digits(parts[0]);
    minute = Parse_Digits(parts[1]);
    if (parts.size() == 3) second = Parse_Digits(parts[2]);
  }
  if (!hour || !minute || !second) {
    return Refuse(std::string(what) + " takes HH:MM or HH:MM:SS, for example 08:30; got " +
                  Quoted(text));
  }
  if (*hour > 23) return Range_Refusal("hour", 0, 23, *hour);
  if (*minute > 59) return Range_Refusal("minute", 0, 59, *minute);
  if (*second > 59) return Range_Refusal("second", 0, 59, *second);
  entries.hour = *hour;
  entries.minute = *minute;
  entries.second = *second;
  return {};
}

Check Parse_Zone_Value(std::string_view text, std::string_view what, Entries& entries) {
  // A number at or past kZoneCount is not refused at once; it is still tried as an entry's text.
  // The 70 in the message below is written out and does not follow kZoneCount by itself.
  if (const auto position = Parse_Digits(text); position && *position < kZoneCount) {
    entries.zonePosition = *position;
    return {};
  }
  if (const auto position = Zone_Position(text)) {
    entries.zonePosition = *position;
    return {};
  }
  return Refuse(std::string(what) +
                " takes a list position from 0 to 70 or an entry's exact text (see 'halvarin "
                "zones'); got " +
                Quoted(text));
}

Check Parse_Daylight_Saving_Value(std::string_view text, std::string_view what, Entries& entries) {
  // The longest word is "false": anything longer is none of them.
  std::array<char, 5> lower{};
  // Guards the writes into `lower`, which has room for five characters. The array has no
  // terminator, so the view below takes its length from `text`.
  if (text.size() <= lower.size()) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const std::string_view word(lower.data(), text.size());
    for (const std::string_view set : {"1", "yes", "true", "y"}) {
      if (word == set) {
        entries.isDaylightSaving = true;
        return {};
      }
    }
    // Empty text matches the first word here, so a value left blank means no daylight saving time.
    for (const std::string_view unset : {"", "0", "no", "false", "n"}) {
      if (word == unset) {
        entries.isDaylightSaving = false;
        return {};
      }
    }
  }
  return Refuse(std::string(what) +
                " takes 1, yes, true or y when daylight saving time was in force and 0, no, "
                "false, n or nothing when it was not; got " +
                Quoted(text));
}

Check Parse_Longitude_Value(std::string_view text, std::string_view what, Entries& entries) {
  return Parse_Coordinate(text, what, 'E', 'W', "77:13E", entries.lonDegrees, entries.lonMinutes,
                          entries.isEast);
}

Check Parse_Latitude_Value(std::string_view text, std::string_view what, Entries& entries) {
  // Entries keeps the south flag while the parser reports the positive side, north, so the flag is
  // turned round on the way out. "28:36S" gives isNorth false and so isSouth true; after a refusal
  // isSouth is not touched.
  bool isNorth = !entries.isSouth;
  Check taken = Parse_Coordinate(text, what, 'N', 'S', "28:36N", entries.latDegrees,
                                 entries.latMinutes, isNorth);
  if (taken) entries.isSouth = !isNorth;
  return taken;
}

}  // namespace halvarin
