/*
 * Reads a births CSV into saved births, and checks that each could be asked as a reading before
 * handing it on. Read_Births_File maps the header's columns to field positions, then takes each
 * row through the text helpers, which turn cells into the form the library keeps, and last through
 * Check_Saved_Birth. A refused row is counted, reported and passed over. A bad header, a failed
 * read or a stop asked for by a callback ends the whole reading, though the births already handed
 * on stay with the caller.
 */
#include "request/births_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <utility>

#include "astro/precise_sky.h"
#include "atlas/qt_atlas.h"
#include "birth/zone_table.h"
#include "request/batch_row.h"
#include "request/births_csv.h"
#include "request/saved_birth.h"

namespace halvarin {

namespace {

// The file's columns; the first seven and place as the batch names them.
enum ImportColumn {
  kName,
  kDate,
  kTime,
  kZone,
  kDst,
  kLon,
  kLat,
  kPlace,
  kWindow,
  kSky,
  kNumbering,
  kWholeChart,
  kNode,
  kHouses,
  kNote,
  kSaved,
  kChanged,
  kImportColumns
};
constexpr const auto& kImportNames = kBirthCsvColumns;
// This checks the number of columns, not their order: the enum's values index kBirthCsvColumns, so
// a column moved in one must be moved in the other.
static_assert(kImportNames.size() == kImportColumns);

// Only the first name is lowered, so the second must already be in lower case. The sizes are
// compared first because std::equal reads as many characters of the second as the first has.
bool Same_Name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == y;
         });
}

// A time as the library writes it, YYYY-MM-DDTHH:MM:SSZ, and one that was:
// a day the calendar has and a time of day on the clock; or empty.
bool Store_Time_Text(std::string_view text) {
  if (text.empty()) return true;
  if (text.size() != 20) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The pattern for this position, where '9' stands for any digit and the rest must match
    // exactly.
    const char want = i == 4 || i == 7     ? '-'
                      : i == 10            ? 'T'
                      : i == 13 || i == 16 ? ':'
                      : i == 19            ? 'Z'
                                           : '9';
    if (want == '9' ? (c < '0' || c > '9') : c != want) return false;
  }
  // Runs only after the pattern has passed, so every character it reads is a digit and needs no
  // check.
  const auto number = [text](std::size_t at, std::size_t digits) {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  // ok() knows the length of each month and leap years: 2024-02-29 passes and 2023-02-29 does not.
  // A seconds value of 60 is refused below.
  const std::chrono::year_month_day day{std::chrono::year(number(0, 4)),
                                        std::chrono::month(static_cast<unsigned>(number(5, 2))),
                                        std::chrono::day(static_cast<unsigned>(number(8, 2)))};
  return day.ok() && number(11, 2) < 24 && number(14, 2) < 60 && number(17, 2) < 60;
}

}  // namespace

// The text is parsed to a position in ZoneTable and the table's own text is given back, so what is
// kept is the entry's wording and not the cell's. An empty cell stays empty, which keeps "not
// given" apart from a zone.
Outcome<std::string> Saved_Zone_Text(std::string_view text, std::string_view what) {
  if (text.empty()) return std::string();
  Entries entries;
  if (Check taken = Parse_Zone_Value(text, what, entries); !taken) return Refused{taken.error()};
  return std::string(ZoneTable[static_cast<std::size_t>(entries.zonePosition)].text);
}

// An empty cell stays empty and does not become standard time: a birth with a place may leave the
// clock to the place.
Outcome<std::string> Saved_Dst_Text(std::string_view text, std::string_view what) {
  if (text.empty()) return std::string();
  Entries entries;
  if (Check taken = Parse_Daylight_Saving_Value(text, what, entries); !taken) {
    return Refused{taken.error()};
  }
  return std::string(entries.isDaylightSaving ? saved_text::kDaylight : saved_text::kStandard);
}

// An empty text means classic for both. The birth is written before the values are tested, so
// after a refusal it may hold a word that was not accepted and should be dropped.
Check Saved_Method_Texts(std::string_view sky, std::string_view numbering, SavedBirth& birth) {
  birth.sky = sky.empty() ? saved_text::kClassic : sky;
  birth.numbering = numbering.empty() ? saved_text::kClassic : numbering;
  if (birth.sky != saved_text::kClassic && birth.sky != saved_text::kPrecise) {
    return Refuse("sky takes classic or precise; got " + Quoted(sky));
  }
  if (birth.numbering != saved_text::kClassic && birth.numbering != saved_text::kTraditional) {
    return Refuse("numbering takes classic or traditional; got " + Quoted(numbering));
  }
  return {};
}

// Empty and "0" both mean the seven. The birth is changed only once the text has been accepted.
Check Saved_Whole_Chart_Text(std::string_view text, std::string_view what, SavedBirth& birth) {
  if (text != "" && text != "0" && text != "1") {
    return Refuse(std::string(what) +
                  " takes 1 for the whole chart, or nothing for the seven; got " + Quoted(text));
  }
  birth.wholeChart = text == "1";
  return {};
}

// Line breaks and tabs are allowed in a note. The UTF-8 check has to come first, because the
// search for C1 controls relies on well-formed text.
Check Check_Note_Value(std::string_view text, std::string_view what) {
  if (Check utf8 = Check_Utf8_Value(text, what); !utf8) return utf8;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\n' || byte == '\r' || byte == '\t') continue;
    // The C0 controls and DEL; the C1 controls as UTF-8 (C2 80 to C2 9F).
    if (byte < 0x20 || byte == 0x7F) {
      return Refuse(std::string(what) + " holds a control character; got " + Quoted(text));
    }
  }
  // In well-formed UTF-8 the byte C2 only ever begins a character, so the pair is a control and
  // never the middle of something else: C3 85, a letter, passes though 85 lies in the range.
  // Writing the bound as at + 1 keeps an empty text from wrapping below zero.
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto next = static_cast<unsigned char>(text[at + 1]);
    if (lead == 0xC2 && next >= 0x80 && next <= 0x9F) {
      return Refuse(std::string(what) + " holds a control character; got " + Quoted(text));
    }
  }
  return {};
}

// The batch's wording speaks of command options; here the way to the precise sky is named by its
// menu, and the clock answers are shared with the batch.
const HowToAnswer& Window_Import_Answers() {
  static const HowToAnswer kWindowAnswers{
      "give dst 1 for the first time round, summer time, or 0 for the second",
      "choose Precise Sky Positions in the Options menu and import again for the offset itself, "
      "or give a zone to take an entry",
      Batch_Answers().sayClockDst, Batch_Answers().sayClockNoDst, Batch_Answers().sayWhichClock};
  return kWindowAnswers;
}

// Builds the request the birth stands for and checks it without making the reading. The outcome
// depends on `how` only in the wording of the refusal.
Check Check_Saved_Birth(const SavedBirth& birth, const HowToAnswer& how) {
  // One precise sky for every check a thread makes.
  thread_local std::optional<PreciseSky> precise;
  auto made = Saved_Birth_Request(birth, Shared_Atlas, precise);
  if (!made) return Refuse(made.error().message);
  ReadingRequest& request = made->request;
  if (request.choice.chart.wholeChart && request.choice.sky == &Classic_Sky()) {
    return Refuse("the whole chart needs the precise sky");
  }
  // Checked as a batch checks a row: a question it cannot ask refuses it.
  request.how = how;
  // Accepted as BatchRowReader accepts it, so that a birth is not refused here for something the
  // batch would go on with.
  request.hourOffAccepted = true;
  static const QtZoneHistory zones;
  RequestSteps checked = Request_Check(request, &zones);
  if (checked) return {};
  return Refuse(Stop_Refusal(std::move(checked).error(), request.how).message);
}

Check Read_Births_File(ByteSource& source, BirthsFile& file,
                       const std::function<bool(const SavedBirth&)>& onBirth,
                       const std::function<void(const RefusedRow&)>& onRefused,
                       const HowToAnswer& how, const std::function<bool(std::size_t)>& progress) {
  CsvReader reader(source);
  CsvRecords records;
  std::array<std::uint32_t, kImportColumns> index{};
  constexpr auto kUnset = static_cast<std::uint32_t>(-1);
  // Zero is a real field position, so a column not named needs a mark of its own.
  index.fill(kUnset);
  std::uint32_t fieldCount = 0;
  // Each column's name as a refused cell is said, made once for every row.
  std::array<std::string, kImportColumns> cellWhat;
  for (std::size_t c = 0; c < kImportColumns; ++c) {
    cellWhat[c] = "the cell of column " + Quoted(kImportNames[c]);
  }
  bool header = true;
  bool more = true;
  std::size_t rows = 0;
  while (more) {
    // Asked between batches and not before the first, as `header` is still true then. The number
    // passed counts the records read so far, the header among them.
    if (progress && !header && !progress(rows)) {
      file.stopped = true;
      return Refuse("the reading was stopped before the end of the file");
    }
    const Outcome<bool> filled = reader.Read(records, 4096, std::size_t{1} << 20);
    if (!filled) return Refuse(filled.error().message);
    more = *filled;
    rows += records.records.size();
    for (const CsvRecord& record : records.records) {
      // This only counts and reports; it does not leave the row, so each use in the loop is
      // followed by continue.
      const auto refuse = [&](std::string message) {
        ++file.refused;
        if (onRefused) onRefused(RefusedRow{record.line, std::move(message)});
      };
      if (header) {
        header = false;
        if (record.problem != RecordProblem::None) {
          return Refuse("line " + std::to_string(record.line) +
                        ": the header: " + Problem_Message(record));
        }
        fieldCount = record.fieldCount;
        for (std::uint32_t f = 0; f < record.fieldCount; ++f) {
          const std::string_view name = records.Field(record.firstField + f);
          for (std::size_t c = 0; c < kImportColumns; ++c) {
            // A name that matches no column is passed over, so a file may carry columns of its
            // own. Only a known column named twice is refused.
            if (!Same_Name(name, kImportNames[c])) continue;
            if (index[c] != kUnset) {
              return Refuse("the header names the column " + Quoted(kImportNames[c]) + " twice");
            }
            index[c] = f;
          }
        }
        const bool hasPlace = index[kPlace] != kUnset;
        // Name, date and time are needed in every file. With a place column the four from zone to
        // lat may be absent: "name,date,time,place" is enough, while "name,date,time,zone,dst,lon"
        // is refused for want of lat.
        for (std::size_t c = kName; c <= kLat; ++c) {
          if (index[c] == kUnset && !(hasPlace && c >= kZone)) {
            return Refuse("the header names no column " + Quoted(kImportNames[c]) +
                          "; it needs the columns name,date,time,zone,dst,lon,lat (or place for "
                          "the last four), in any order");
          }
        }
        continue;
      }
      if (record.problem != RecordProblem::None) {
        refuse(Problem_Message(record));
        continue;
      }
      // With the counts equal, every position kept in `index` lies inside this record, so `cell`
      // cannot reach into the next one.
      if (record.fieldCount != fieldCount) {
        refuse(std::to_string(record.fieldCount) + (record.fieldCount == 1 ? " field" : " fields") +
               " where the header has " + std::to_string(fieldCount));
        continue;
      }
      // A column the header does not name reads as an empty cell, so the helpers treat both alike.
      const auto cell = [&](ImportColumn c) {
        return index[c] == kUnset ? std::string_view()
                                  : records.Field(record.firstField + index[c]);
      };
      SavedBirth b;
      // The row's cells read into `b`, checked in the columns' order: the
      // first that is refused is the row's refusal.
      const auto read = [&]() -> Check {
        // Every cell is checked as text before any is interpreted, so a bad byte in the last
        // column is reported ahead of a wrong zone.
        for (std::size_t c = 0; c < kImportColumns; ++c) {
          const std::string& what = cellWhat[c];
          Check text = c == kNote ? Check_Note_Value(cell(kNote), what)
                                  : Check_Utf8_Value(cell(static_cast<ImportColumn>(c)), what);
          if (!text) return text;
        }
        b.name = cell(kName);
        b.date = cell(kDate);
        const std::string_view window = cell(kWindow);
        // With "unknown", in any case of letters, the time cell is not used, and both time and
        // window stay empty in the birth.
        b.timeUnknown = Same_Name(window, "unknown");
        if (!b.timeUnknown) {
          b.time = cell(kTime);
          auto minutes = Saved_Window_Text(window, "window");
          if (!minutes) return Refused{std::move(minutes).error()};
          b.window = std::move(*minutes);
        }
        auto zone = Saved_Zone_Text(cell(kZone), "zone");
        if (!zone) return Refused{std::move(zone).error()};
        b.zone = std::move(*zone);
        auto dst = Saved_Dst_Text(cell(kDst), "dst");
        if (!dst) return Refused{std::move(dst).error()};
        b.dst = std::move(*dst);
        b.lon = cell(kLon);
        b.lat = cell(kLat);
        b.place = cell(kPlace);
        if (Check methods = Saved_Method_Texts(cell(kSky), cell(kNumbering), b); !methods) {
          return methods;
        }
        // Has to come before the node and the houses, since both are read in the light of
        // b.wholeChart.
        if (Check whole = Saved_Whole_Chart_Text(cell(kWholeChart), "whole_chart", b); !whole) {
          return whole;
        }
        auto node = Saved_Node_Text(cell(kNode), b.wholeChart, "node");
        if (!node) return Refused{std::move(node).error()};
        b.node = std::move(*node);
        auto houses = Saved_Houses_Text(cell(kHouses), b.wholeChart, "houses");
        if (!houses) return Refused{std::move(houses).error()};
        b.houses = std::move(*houses);
        b.note = cell(kNote);
        b.saved = cell(kSaved);
        b.changed = cell(kChanged);
        for (const auto& [column, text] : {std::pair{"saved", b.saved}, {"changed", b.changed}}) {
          if (Store_Time_Text(text)) continue;
          return Refuse(std::string(column) +
                        " takes a time that was, in universal time as YYYY-MM-DDTHH:MM:SSZ, or "
                        "nothing; got " +
                        Quoted(text));
        }
        // A file that gives only the time of change uses it as the time of saving too.
        if (b.saved.empty() && !b.changed.empty()) b.saved = b.changed;
        // Comes last because it needs the finished birth: each cell may be good alone and the
        // birth still be refused as a whole.
        return Check_Saved_Birth(b, how);
      };
      if (Check taken = read(); !taken) {
        refuse(std::move(taken).error().message);
        continue;
      }
      // Counted before it is handed on, so a birth at which the caller stops is included in the
      // number.
      ++file.births;
      if (!onBirth(b)) {
        file.stopped = true;
        return Refuse("the reading was stopped at line " + std::to_string(record.line));
      }
    }
  }
  // Still true only when no record came at all; a file with just a header is accepted and gives no
  // births.
  if (header) return Refuse("the input is empty: its first line must name the columns");
  return {};
}

}  // namespace halvarin
