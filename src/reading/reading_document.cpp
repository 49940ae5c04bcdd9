/*
 * Turns a reading into a ReadingDocument, a plain structure of texts, and renders that structure
 * as text or as one HTML page. Reading_Document fills the title, birth data and one body for each
 * symbol; Described_Reading_Document adds the method and exact positions. The Add_ functions then
 * put in optional parts, which both renderers leave out when they are unset. Add_Time_Window must
 * come before Add_Houses, because it takes the place of a body in the list as its Body index and
 * Add_Houses appends bodies that have none. Add_Chart reads the subtitle and birth data, so these
 * must be filled first.
 */
#include "reading/reading_document.h"

#include <algorithm>
#include <cmath>

#include "atlas/offset.h"
#include "birth/date_text.h"
#include "birth/version.h"
#include "birth/zone_table.h"
#include "reading/chart_points.h"
#include "reading/window_text.h"

namespace halvarin {

namespace {

// Pads 0 to 9 to two digits, so 7 gives "07" and 12 stays "12". A negative value is left as it is,
// since a zero before the minus sign would be no number.
std::string Two_Digits(int value) {
  std::string text = std::to_string(value);
  if (value >= 0 && value < 10) text.insert(text.begin(), '0');
  return text;
}

// "77°13' East" from the texts of the boxes, as entered, but for the minutes
// in two digits: "74°00' West", as a clock shows them.
std::string Coordinate(const std::string& degrees, const std::string& minutes,
                       std::string_view hemisphere) {
  std::string text = degrees;
  text += "\u00B0";
  // Pads just a lone digit, "5" to "05". An empty text, or one of two or more characters, goes in
  // as it was entered.
  if (minutes.size() == 1 && minutes[0] >= '0' && minutes[0] <= '9') text += '0';
  text += minutes;
  text += "' ";
  text += hemisphere;
  return text;
}

}  // namespace

// The explicit span picks the overload that takes one; passing `symbols` itself would call this
// same function again without end.
ReadingDocument Reading_Document(const Entries& entries, const PlanetSymbols& symbols,
                                 const SabianTable& table) {
  return Reading_Document(entries, std::span<const SymbolNumber>(symbols), table);
}

// Makes the label and value rows in the order they are shown. Birth_Line picks rows by these exact
// labels, so a label changed here must be changed there too.
std::vector<std::pair<std::string, std::string>> Birth_Data_Of(const BirthFacts& facts) {
  const Entries& entries = facts.entries;
  // A position outside the table, such as -1 for no selection, gives words instead of an index
  // into ZoneTable.
  const std::string zone =
      entries.zonePosition >= 0 && entries.zonePosition < kZoneCount
          ? std::string(ZoneTable[static_cast<std::size_t>(entries.zonePosition)].text)
          : std::string("no entry for the offset in force");
  // The time lists may still hold a time; a reading of an unknown time did
  // not use it.
  const std::string time = facts.unknownTime
                               ? std::string("Unknown (the reading is made for 12:00)")
                               : Two_Digits(entries.hour) + ":" + Two_Digits(entries.minute) + ":" +
                                     Two_Digits(entries.second);
  // monthPosition counts from 0 and Date_Text is given a month from 1: position 6 is passed as 7,
  // for July.
  std::vector<std::pair<std::string, std::string>> data = {
      {"Date of Birth", Date_Text(entries.day, entries.monthPosition + 1, entries.year)},
      {"Time of Birth", time},
      {"Zone", zone},
      {"Daylight Saving Time", entries.isDaylightSaving ? "Yes" : "No"},
  };
  // The place is the one row here that can be missing; the renderers walk the rows as they find
  // them and need no fixed count.
  if (!entries.birthPlace.empty()) data.emplace_back("Birth Place", entries.birthPlace);
  data.emplace_back("Longitude", Coordinate(entries.lonDegrees, entries.lonMinutes,
                                            entries.isEast ? "East" : "West"));
  data.emplace_back("Latitude", Coordinate(entries.latDegrees, entries.latMinutes,
                                           entries.isSouth ? "South" : "North"));
  return data;
}

// Entries alone don't tell whether the time is known, so it is taken as known and the entered time
// is printed. A caller with an unknown time passes BirthFacts instead.
ReadingDocument Reading_Document(const Entries& entries, std::span<const SymbolNumber> symbols,
                                 const SabianTable& table) {
  return Reading_Document(BirthFacts{entries, false}, symbols, table);
}

// Makes one body a symbol, in Body order from the Sun on, so symbols[k] must belong to the point
// named kBodyNames[k]. The count follows the span: seven symbols give seven bodies, thirteen give
// thirteen.
ReadingDocument Reading_Document(const BirthFacts& facts, std::span<const SymbolNumber> symbols,
                                 const SabianTable& table) {
  ReadingDocument document;
  document.title = kProgramCaption;
  document.subtitle = "Sabian Symbol Astrology Reading for " + facts.entries.name;
  document.birthData = Birth_Data_Of(facts);
  document.bodies.resize(symbols.size());
  for (std::size_t k = 0; k < symbols.size(); ++k) {
    DocumentBody& body = document.bodies[k];
    body.heading = "Sabian Symbol For " + std::string(kBodyNames[k]);
    // One starting degree gives three positions, each a degree further: 114 gives 114, 115 and
    // 116, and 360 goes round to 360, 1 and 2.
    const BodyPositions positions = Body_Positions(symbols[k], table);
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const PositionTexts& p = positions[i];
      // The symbol and interpretation come as views; they are copied into strings here, so the
      // document holds its own text.
      body.positions[i] = {std::string(kPositionCaptions[i]), p.name, std::string(p.symbol),
                           p.number, std::string(p.interpretation)};
    }
  }
  return document;
}

// Takes whether the time is unknown from the reading's window; a reading without a window counts
// as one with a known time.
ReadingDocument Described_Reading_Document(const Entries& entries, const Reading& reading,
                                           const SabianTable& table) {
  return Described_Reading_Document(
      BirthFacts{entries, reading.window && reading.window->unknownTime}, reading, table);
}

// Starts from the plain document and adds what only a computed reading knows. The bodies come from
// the reading's own symbols, so bodies[k] and longitudes[k] are the same point.
ReadingDocument Described_Reading_Document(const BirthFacts& facts, const Reading& reading,
                                           const SabianTable& table) {
  ReadingDocument document = Reading_Document(facts, Symbols_Of(reading), table);
  document.birthData.emplace_back("Sky", Reading_Method_Text(reading));
  // Tests whether there is an offset, not whether it is other than zero: a place at 0 seconds from
  // UTC still gets its row.
  if (reading.positions.offsetSeconds) {
    // The sky took the offset in force at the place, not the zone entry.
    document.birthData.emplace_back("UTC Offset", Offset_Text(*reading.positions.offsetSeconds) +
                                                      ", in force at the birth place");
  }
  for (std::size_t k = 0; k < document.bodies.size(); ++k) {
    document.bodies[k].exactPosition =
        Exact_Position_Text(static_cast<int>(k), reading.positions.longitudes[k]);
  }
  return document;
}

namespace {

// "; by the clock, 27º Leo from 08:20 to 08:23, 28º Leo at 08:24": the end
// of a window line that says when each degree holds; nothing without them.
std::string By_Clock_Text(const std::vector<WindowDegree>& held, const SabianTable& table) {
  // Most points have no stretches of minutes, and the empty text lets callers append the result
  // without a test of their own.
  if (held.empty()) return {};
  std::string text = "; by the clock, ";
  for (std::size_t i = 0; i < held.size(); ++i) {
    const WindowDegree& one = held[i];
    if (i != 0) text += ", ";
    // A stretch of a single minute has the same clock text at both ends and reads "at 08:24"; a
    // longer one reads "from 08:20 to 08:23". The degree goes through Degree_List_Text as a list
    // of one, so it is named as in the rest of the line.
    text += Degree_List_Text({one.degree}, table) + " " +
            (one.from == one.to ? "at " + one.from : "from " + one.from + " to " + one.to);
  }
  return text;
}

}  // namespace

// Adds the window's row to the birth data and a line to each body. Without a window the document
// stays as it was. The loop uses k both for document.bodies and for the reading's lists by Body,
// which holds until Add_Houses appends its points.
void Add_Time_Window(ReadingDocument& document, const Reading& reading, const SabianTable& table) {
  if (!reading.window) return;
  const TimeWindow& window = *reading.window;
  std::string value;
  if (window.unknownTime) {
    value = "Unknown: the reading is made for 12:00";
  } else {
    // Zero minutes means the time is taken as exact. The unknown time is tested first, so its
    // `minutes` are not looked at.
    value = window.minutes == 0 ? "Exact" : "Within " + Duration_Text(window.minutes);
  }
  document.birthData.emplace_back("Time Window", value);
  const auto lines = Window_Lines(reading.birth, window, reading.degreesInWindow, table);
  for (std::size_t k = 0; k < document.bodies.size(); ++k) {
    document.bodies[k].windowLine = lines[k];
    // A body with an empty line gets no degree list either, so the two fields are filled together
    // or not at all.
    if (!lines[k].empty())
      document.bodies[k].windowDegrees = Degree_List_Text(reading.degreesInWindow[k], table);
    // The angles by the clock: what a birth time is chosen by.
    if (k < reading.windowDegrees.size() && !lines[k].empty()) {
      // Compute_Reading asks for these stretches for the Ascendant and the Midheaven of a whole
      // chart; for other bodies the list is empty and nothing is appended.
      document.bodies[k].windowLine += By_Clock_Text(reading.windowDegrees[k], table);
    }
  }
}

// Makes the timeline for the date `on`, or for today when none is given. A refusal, from the clock
// or from Make_Timeline, is handed back before document.timeline is touched, so the document stays
// usable without a timeline.
Check Add_Timeline(ReadingDocument& document, const Reading& reading, const ReadingChoice& choice,
                   TimelineRequest request, std::optional<CivilDate> on, const SabianTable& table) {
  if (on) {
    request.on = *on;
  } else {
    // Today is reckoned on the birth's clock, not the computer's, so the date can differ from the
    // local one near midnight. The clock is read just when no date was given.
    const Outcome<double> now = Now_Julian_Day();
    if (!now) return Refused{now.error()};
    request.on = Today_On_Birth_Clock(reading, choice, *now);
  }
  // Keeps whether the date was asked for or filled in as today, which request.on no longer shows.
  // It must be set before Make_Timeline gets the request.
  request.onAsked = on.has_value();
  Outcome<Timeline> timeline = Make_Timeline(reading, choice, request, table);
  if (!timeline) return Refused{std::move(timeline).error()};
  document.timeline = std::move(timeline).value();
  return {};
}

// Lists the points chosen in the mask timeline.points, where bit k stands for Body k. A mask of 5,
// binary 101, gives 0 and 2, the Sun and Mercury. Bits from pointCount on are ignored, and the
// result is in rising order, which the sections keep.
std::vector<int> Timeline_Points(const Timeline& timeline) {
  std::vector<int> points;
  for (int k = 0; k < timeline.pointCount; ++k) {
    if ((timeline.points >> k & 1u) != 0) points.push_back(k);
  }
  return points;
}

// Joins the birth data into one line for the chart's heading. Rows are told apart by their label,
// so it works whether or not the sky, window and offset rows have been added yet.
std::string Birth_Line(const ReadingDocument& document) {
  std::string line;
  for (const auto& [label, value] : document.birthData) {
    // The sky has a line of its own under the wheel, and the window its note.
    if (label == "Sky" || label == "Time Window" || label == "UTC Offset") continue;
    std::string part = value;
    if (label == "Daylight Saving Time") {
      // "Yes" or "No" would mean nothing without its label: "Yes" becomes the phrase below and
      // "No" drops out of the line.
      if (value != "Yes") continue;
      part = "daylight saving time";
    }
    // The comma depends on what is already written, not on the row's number, so a skipped row
    // leaves no stray comma.
    if (!line.empty()) line += ", ";
    line += part;
  }
  return line;
}

namespace {

// How a sentence names a point the houses bring.
constexpr std::array<std::string_view, kExtraPointCount> kAddedInText = {
    "the Descendant",      "the Imum Coeli", "the South Node",
    "the Part of Fortune", "the Vertex",     "Chiron"};

// The grid's short names, by Body and then by ExtraPoint.
constexpr std::array<std::string_view, kPointCount> kBodyShort = {
    "Sun", "Moo", "Mer", "Ven", "Mar", "Jup", "Sat", "Ura", "Nep", "Plu", "NNo", "Asc", "MC"};
// Must keep the order of ExtraPoint, since Add_Houses indexes it with the point's index. Names of
// three characters at most fit the five columns that Houses_Text_Section gives them.
constexpr std::array<std::string_view, kExtraPointCount> kAddedShort = {"Dsc", "IC",  "SNo",
                                                                        "PoF", "Vtx", "Chi"};

// An orb as degrees and minutes: "0°40'", "7°05'".
std::string Orb_Text(double orb) {
  // Rounds to whole minutes before splitting, so the carry reaches the degrees: 0.995 is 59.7
  // minutes, rounds to 60 and reads 1°00', not 0°60'.
  const int minutes = static_cast<int>(std::lround(orb * 60));
  std::string text = std::to_string(minutes / 60) + "\u00B0";
  if (minutes % 60 < 10) text += '0';
  return text + std::to_string(minutes % 60) + "'";
}

}  // namespace

// Adds the table of points, a body for each added point and cusp, and the aspect grid. Nothing
// happens without houses. The bodies are appended to those already there, so a second call on the
// same document would list them twice.
void Add_Houses(ReadingDocument& document, const Reading& reading, const SabianTable& table) {
  if (!reading.houses) return;
  const HouseChart& houses = *reading.houses;
  DocumentHouses section;
  section.system = std::string(House_System_Title(houses.used));
  // The system used can differ from the one asked for; the heading then names both, the used one
  // first.
  if (houses.Fell_Back()) {
    section.system += " (" + std::string(House_System_Title(houses.asked)) +
                      " has no answer at this birth place)";
  }
  // These are just the words for the rule. The Part of Fortune's longitude comes ready with the
  // reading's points.
  section.fortuneRule = houses.daytime
                            ? "By day (the Sun above the horizon): Ascendant + Moon - Sun"
                            : "By night (the Sun below the horizon): Ascendant + Sun - Moon";
  // chironMissing holds the reason when Chiron could not be given; the note tells the reader why
  // the table lacks it.
  if (houses.chironMissing) section.note = "Chiron is left out: " + *houses.chironMissing;

  const std::vector<ReadingPoint> points = All_Points(reading);
  for (const ReadingPoint& p : points) {
    // The cells follow the table's columns. The degree cell gives number and name, such as "114
    // 24º Cancer". A cusp's house cell stays empty, since the cusp's name already says its house.
    section.points.push_back({p.name, Sign_Position_Text(p.longitude),
                              std::to_string(p.degree) + " " + Position_Name(p.degree, table),
                              p.kind == PointKind::Cusp ? std::string() : std::to_string(p.house),
                              std::string(Retrograde_Mark(p))});
    // The bodies have had their sections since Reading_Document; they need a table row here but no
    // second section.
    if (p.kind == PointKind::Body) continue;
    // The added points and the cusps read like every other point.
    DocumentBody body;
    body.heading = "Sabian Symbol For " + p.name;
    body.exactPosition = p.name + " " + Sign_Position_Text(p.longitude);
    const BodyPositions positions = Body_Positions(p.degree, table);
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const PositionTexts& t = positions[i];
      body.positions[i] = {std::string(kPositionCaptions[i]), t.name, std::string(t.symbol),
                           t.number, std::string(t.interpretation)};
    }
    if (reading.window) {
      // What the index counts depends on the kind: the house less one for a cusp, the ExtraPoint
      // for an added point. Each therefore goes with its own array, and index 0 of a cusp reads as
      // house 1.
      const auto i = static_cast<std::size_t>(p.index);
      const std::vector<SymbolNumber>& degrees = p.kind == PointKind::Cusp
                                                     ? reading.cuspDegreesInWindow[i]
                                                     : reading.extraDegreesInWindow[i];
      const std::string inText = p.kind == PointKind::Cusp
                                     ? "the cusp of house " + std::to_string(p.index + 1)
                                     : std::string(kAddedInText[i]);
      body.windowLine = Window_Line(inText, reading.birth, *reading.window, degrees, table);
      if (!body.windowLine.empty()) {
        body.windowDegrees = Degree_List_Text(degrees, table);
        // The cusps by the clock, as the angles.
        if (p.kind == PointKind::Cusp) {
          // The reading holds stretches of minutes for the cusps but none for the added points,
          // whose line ends with their degrees.
          body.windowLine += By_Clock_Text(reading.cuspWindowDegrees[i], table);
        }
      }
    }
    document.bodies.push_back(std::move(body));
  }

  // The grid holds the points the aspects are found between.
  std::vector<std::string_view> names;
  // Reading_Aspects leaves out these three points, as their aspects follow from the opposite
  // points; kept here, they would make empty rows and columns.
  for (const ReadingPoint& p : Reading_Points(reading)) {
    const auto i = static_cast<std::size_t>(p.index);
    if (p.kind == PointKind::Added && (p.index == ExtraIndex(ExtraPoint::Descendant) ||
                                       p.index == ExtraIndex(ExtraPoint::ImumCoeli) ||
                                       p.index == ExtraIndex(ExtraPoint::SouthNode))) {
      continue;
    }
    // The full names serve to look up the aspects, which name their points the same way; the short
    // ones are shown. Both lists grow together, so one index fits both and the grid.
    names.push_back(p.kind == PointKind::Body ? kBodyNames[i] : kExtraPointNames[i]);
    section.gridNames.emplace_back(p.kind == PointKind::Body ? kBodyShort[i] : kAddedShort[i]);
  }
  section.grid.assign(names.size(), std::vector<std::string>(names.size()));
  const auto index_of = [&names](std::string_view name) {
    // A name not found gives names.size(), which the loop below takes as a sign to skip the
    // aspect.
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  };
  for (const ReadingAspect& a : reading.aspects) {
    const std::size_t i = index_of(a.first);
    const std::size_t j = index_of(a.second);
    if (i >= names.size() || j >= names.size()) continue;
    // The larger index is always the row, so a pair lands below the diagonal whichever point the
    // aspect names first: points 1 and 4 go to row 4, column 1. Both renderers read just the cells
    // with column below row.
    section.grid[std::max(i, j)][std::min(i, j)] =
        std::string(Aspect_Glyph(a.kind)) + " " + Orb_Text(a.orb) + (a.applying ? " a" : " s");
  }
  document.houses = std::move(section);
}

// Takes the subtitle and birth line as they stand at the call, so later changes to the name or
// place would not reach the chart.
void Add_Chart(ReadingDocument& document, const Reading& reading, const SabianTable& table) {
  document.chart = Reading_Chart(reading, table, document.subtitle, Birth_Line(document));
}

namespace {

// The symbols of the degrees a timeline names beside its entries (those in
// force, those at the start).
const SabianTable& Symbol_Table() {
  // Loaded at the first call and kept until the program ends, so the reference stays good.
  // Render_Text and Render_Html are given no table and take this one for the timeline.
  static const SabianTable table = LoadSabianTable();
  return table;
}

// "Sun".
std::string Point_Name(int point) {
  // The point is a Body index and must lie within kBodyNames; Timeline_Points gives such indexes.
  return std::string(kBodyNames[static_cast<std::size_t>(point)]);
}

// "From 1990-07-15 to 2090-07-15 (born 1990-07-15)".
std::string Timeline_Span(const Timeline& timeline) {
  return "From " + Iso_Date_Text(timeline.firstDate) + " to " + Iso_Date_Text(timeline.lastDate) +
         " (born " + Iso_Date_Text(timeline.birthDate) + ")";
}

// The age is the one reached on the date in force, counted from the birth date and not from the
// timeline's first date.
std::string In_Force_Heading(const Timeline& timeline) {
  return "In force on " + Iso_Date_Text(timeline.on) + " (age " +
         Age_Text(Age_Between(timeline.birthDate, timeline.on)) + ")";
}

// A degree as the tables show it: "24º Cancer (114)".
std::string Degree_Text(SymbolNumber degree, const std::string& name) {
  return name + " (" + std::to_string(degree) + ")";
}

// Writes the span and method, then the degrees in force if there are any, then one block for each
// chosen point. Timeline_Html_Section gives the same content in the same order, so a change to one
// usually belongs in the other.
std::string Timeline_Text_Section(const Timeline& timeline, const SabianTable& table) {
  std::string out = "\n\nProgressed Timeline\n===================\n\n" + Timeline_Span(timeline) +
                    "\n" + timeline.method + "\n";
  const std::vector<int> points = Timeline_Points(timeline);
  if (timeline.onDegrees) {
    out += "\n" + In_Force_Heading(timeline) + ":\n";
    for (const int k : points) {
      const SymbolNumber n = (*timeline.onDegrees)[static_cast<std::size_t>(k)];
      out += "  " + Point_Name(k) + ": " + Degree_Text(n, Position_Name(n, table)) + "  " +
             std::string(table.SabianMeaning(n)) + "\n";
    }
  }
  for (const int k : points) {
    const std::string heading = "Progressed " + Point_Name(k);
    // The underline is as long as the heading in bytes, which equals its characters for plain
    // ASCII names: "Progressed Sun" gets 14 dashes.
    out += "\n\n" + heading + "\n" + std::string(heading.size(), '-') + "\n";
    // The degree held at the start is no entry of the timeline, so it gets a line of its own
    // before the changes.
    const SymbolNumber start = timeline.atStart[static_cast<std::size_t>(k)];
    out += Iso_Date_Text(timeline.firstDate) + "  at the start  " +
           Degree_Text(start, Position_Name(start, table)) + "  " +
           std::string(timeline.startSymbols[static_cast<std::size_t>(k)]) + "\n";
    // The entries of all points share one list; each block goes through the whole list and picks
    // its own, keeping the list's order.
    for (const TimelineEntry& e : timeline.entries) {
      if (e.point != k) continue;
      out += Iso_Date_Text(e.date) + "  " + Age_Text(e.age) + "  " + Degree_Text(e.degree, e.name) +
             "  " + std::string(e.symbol);
      if (const std::string marks = Entry_Marks(e); !marks.empty()) out += "  " + marks;
      out += "\n";
    }
  }
  return out;
}

// How many characters a UTF-8 text shows: its bytes but the continuations.
std::size_t Shown_Width(std::string_view text) {
  // A continuation byte has 10 as its top two bits. "24º Cancer" is 11 bytes, but the second byte
  // of º is not counted, which leaves 10. Each code point counts as one column.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Fills up with spaces by shown characters, since counting bytes would shift each column after a
// degree sign. A text already wide enough is returned whole, never cut.
std::string Padded(std::string_view text, std::size_t width) {
  std::string out(text);
  const std::size_t shown = Shown_Width(text);
  if (shown < width) out.append(width - shown, ' ');
  return out;
}

// Goes through the rows twice: first to measure the columns, then to write them. The aspect grid
// follows below the table, as a triangle with the names down the side and along the foot.
std::string Houses_Text_Section(const DocumentHouses& houses) {
  std::string out = "\n\nPoints and Houses\n=================\n\nHouses: " + houses.system + "\n";
  out += "Part of Fortune: " + houses.fortuneRule + "\n";
  if (!houses.note.empty()) out += houses.note + "\n";
  // The columns as wide as their widest text.
  const std::array<std::string, 5> titles = {"Point", "Position", "Degree", "House", "R"};
  std::array<std::size_t, 5> widths{};
  for (std::size_t c = 0; c < titles.size(); ++c) widths[c] = Shown_Width(titles[c]);
  for (const DocumentPointRow& row : houses.points) {
    // Pointers save copying the row's strings. Their order must match `titles`, since widths and
    // headings go by the same column number.
    const std::array<const std::string*, 5> cells = {&row.point, &row.position, &row.degree,
                                                     &row.house, &row.motion};
    for (std::size_t c = 0; c < cells.size(); ++c) {
      widths[c] = std::max(widths[c], Shown_Width(*cells[c]));
    }
  }
  const auto line = [&](const std::array<const std::string*, 5>& cells) {
    std::string text;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      // Two spaces part the columns: if the widest point name is "Part of Fortune", 15 characters,
      // the next column starts after 17. The last column needs no padding.
      text += c + 1 == cells.size() ? *cells[c] : Padded(*cells[c], widths[c] + 2);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Spaces at the end have been taken off, so a row without a retrograde mark or a house ends at
    // its last text.
    return text + "\n";
  };
  out += "\n" + line({&titles[0], &titles[1], &titles[2], &titles[3], &titles[4]});
  for (const DocumentPointRow& row : houses.points) {
    out += line({&row.point, &row.position, &row.degree, &row.house, &row.motion});
  }
  // The aspect grid: each point's row holds its aspects to the points
  // before it.
  out += "\nAspects (a applying, s separating)\n\n";
  // Cells hold at least four characters and grow to the widest aspect. With a glyph of one
  // character, an orb such as 0°40' and its letter take 9, and the gap added below makes 10.
  std::size_t cell = 4;
  for (const auto& row : houses.grid) {
    for (const std::string& text : row) cell = std::max(cell, Shown_Width(text));
  }
  cell += 1;
  // Row i has i cells, so the first row is just a name. An empty cell prints a dot, which keeps
  // the columns easy to follow by eye.
  for (std::size_t i = 0; i < houses.gridNames.size(); ++i) {
    std::string text = Padded(houses.gridNames[i], 5);
    for (std::size_t j = 0; j < i; ++j)
      text += Padded(houses.grid[i][j].empty() ? "." : houses.grid[i][j], cell);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out += text + "\n";
  }
  // Five spaces, as wide as the padded names at the side, so the names at the foot stand under
  // their columns. The two widths must change together.
  std::string foot = "     ";
  // The last point has no later row to be a column for. Written as j + 1 < size, the test also
  // holds for an empty list, where size - 1 would wrap round to a huge number.
  for (std::size_t j = 0; j + 1 < houses.gridNames.size(); ++j)
    foot += Padded(houses.gridNames[j], cell);
  while (!foot.empty() && foot.back() == ' ') foot.pop_back();
  return out + foot + "\n";
}

}  // namespace

// Writes the document from its texts without computing the reading again. Optional parts and empty
// fields print nothing, not even a heading, so a document with just its bodies is still complete.
std::string Render_Text(const ReadingDocument& document) {
  std::string out = document.title + "\n" + document.subtitle + "\n\n";
  for (const auto& [label, value] : document.birthData) out += label + ": " + value + "\n";
  if (document.chart) {
    out += "\n\nSummary\n=======\n\n" + Summary_Text(*document.chart);
    out += "\n" + document.chart->method + "\n";
    // Text has no wheel: the summary's own lines give the window's degrees.
    if (!document.chart->windowNote.empty()) {
      out += document.chart->windowNote +
             ": \"In the window\" gives the degrees each body reaches in that time\n";
    }
  }
  if (document.houses) out += Houses_Text_Section(*document.houses);
  // Covers the bodies and, after Add_Houses, the added points and cusps as well, since they share
  // one list.
  for (const DocumentBody& body : document.bodies) {
    out += "\n\n" + body.heading + "\n" + std::string(body.heading.size(), '=') + "\n";
    if (!body.exactPosition.empty()) out += body.exactPosition + "\n";
    for (const DocumentPosition& p : body.positions) {
      out += "\n" + p.caption + ": " + p.name + " (" + p.number + ")\n";
      out += p.symbol + "\n";
      if (!p.interpretation.empty()) out += p.interpretation + "\n";
    }
    if (!body.windowLine.empty()) out += "\n" + body.windowLine + "\n";
  }
  // The table is asked for just when there is a timeline, so other documents don't cause it to be
  // loaded here.
  if (document.timeline) out += Timeline_Text_Section(*document.timeline, Symbol_Table());
  return out;
}

// Replaces the five characters that matter in HTML, both in text and in quoted attributes. Those
// are ASCII and never occur inside a longer UTF-8 character, so going byte by byte leaves º or ℞
// whole. Text must be escaped once: a second pass would escape the ampersands of the first and
// show the entities to the reader.
std::string Html_Escape(std::string_view text) {
  std::string out;
  // The result is at least as long as the input, so this spares most texts a second allocation.
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

namespace {

std::string Timeline_Html_Section(const Timeline& timeline, const SabianTable& table,
                                  const HtmlPictures& pictures) {
  const auto e = [](std::string_view text) { return Html_Escape(text); };
  // Escapes the text but not the class name, which must therefore stay a literal from this
  // function.
  const auto cell = [&](std::string_view kind, std::string_view text) {
    return "<td class=\"" + std::string(kind) + "\">" + e(text) + "</td>";
  };
  // The picture goes in unescaped, because it is markup: pictures.timeline must return something
  // that can stand inside a figure.
  std::string out =
      "<section class=\"timeline\">\n<h2>Progressed Timeline</h2>\n<p class=\"span\">" +
      e(Timeline_Span(timeline)) + "</p>\n<p class=\"method\">" + e(timeline.method) +
      "</p>\n<figure class=\"timeline\">\n" + pictures.timeline(timeline) + "\n</figure>\n";
  const std::vector<int> points = Timeline_Points(timeline);
  if (timeline.onDegrees) {
    out += "<h3>" + e(In_Force_Heading(timeline)) +
           "</h3>\n<table class=\"timeline in-force\">\n<tr><th>Point</th><th>Degree</th>"
           "<th>Symbol</th></tr>\n";
    for (const int k : points) {
      const SymbolNumber n = (*timeline.onDegrees)[static_cast<std::size_t>(k)];
      out += "<tr>" + cell("point", Point_Name(k)) +
             cell("degree", Degree_Text(n, Position_Name(n, table))) +
             cell("symbol", table.SabianMeaning(n)) + "</tr>\n";
    }
    out += "</table>\n";
  }
  for (const int k : points) {
    out += "<h3>Progressed " + e(Point_Name(k)) +
           "</h3>\n<table class=\"timeline entries\">\n<tr><th>Date</th><th>Age</th>"
           "<th>Degree</th><th>Symbol</th></tr>\n";
    const SymbolNumber start = timeline.atStart[static_cast<std::size_t>(k)];
    out += "<tr class=\"start\">" + cell("date", Iso_Date_Text(timeline.firstDate)) +
           cell("age", "at the start") +
           cell("degree", Degree_Text(start, Position_Name(start, table))) +
           cell("symbol", timeline.startSymbols[static_cast<std::size_t>(k)]) + "</tr>\n";
    for (const TimelineEntry& entry : timeline.entries) {
      if (entry.point != k) continue;
      // The symbol's cell is written out here instead of through cell(), which would escape the
      // span around the marks and show it as text.
      out += "<tr>" + cell("date", Iso_Date_Text(entry.date)) + cell("age", Age_Text(entry.age)) +
             cell("degree", Degree_Text(entry.degree, entry.name)) + "<td class=\"symbol\">" +
             e(entry.symbol);
      // The marks go with the symbol, as the PDF's rows give them.
      if (const std::string marks = Entry_Marks(entry); !marks.empty()) {
        out += " <span class=\"marks\">" + e(marks) + "</span>";
      }
      out += "</td></tr>\n";
    }
    out += "</table>\n";
  }
  return out + "</section>\n";
}

}  // namespace

// Gives the same table and grid as Houses_Text_Section, but leaves column widths to the browser
// and empty aspect cells blank.
std::string Houses_Html_Section(const DocumentHouses& houses) {
  const auto e = [](std::string_view text) { return Html_Escape(text); };
  std::string out =
      "<section class=\"houses\">\n<h2>Points and Houses</h2>\n<p>Houses: " + e(houses.system) +
      "</p>\n<p>Part of Fortune: " + e(houses.fortuneRule) + "</p>\n";
  if (!houses.note.empty()) out += "<p class=\"note\">" + e(houses.note) + "</p>\n";
  out +=
      "<table class=\"points\">\n<tr><th>Point</th><th>Position</th><th>Degree</th>"
      "<th>House</th><th>Retrograde</th></tr>\n";
  for (const DocumentPointRow& row : houses.points) {
    out += "<tr><td>" + e(row.point) + "</td><td>" + e(row.position) + "</td><td>" + e(row.degree) +
           "</td><td>" + e(row.house) + "</td><td>" + e(row.motion) + "</td></tr>\n";
  }
  out +=
      "</table>\n<h3>Aspects</h3>\n<p>a: applying, s: separating</p>\n<table class=\"aspects\">\n";
  for (std::size_t i = 0; i < houses.gridNames.size(); ++i) {
    out += "<tr><th>" + e(houses.gridNames[i]) + "</th>";
    // Just the columns before the row's own point are written, so the rows grow by one cell each
    // and form the triangle.
    for (std::size_t j = 0; j < i; ++j) out += "<td>" + e(houses.grid[i][j]) + "</td>";
    out += "</tr>\n";
  }
  // The empty heading stands below the names at the side and moves the foot's names under their
  // columns; the last point has no column.
  out += "<tr><th></th>";
  for (std::size_t j = 0; j + 1 < houses.gridNames.size(); ++j) {
    out += "<th>" + e(houses.gridNames[j]) + "</th>";
  }
  return out + "</tr>\n</table>\n</section>\n";
}

// Makes a whole page with its styles inside it. The document's texts pass through Html_Escape,
// while what the pictures return goes in as markup. The sections come in the order of Render_Text,
// with the chart's figure in place of the text summary.
std::string Render_Html(const ReadingDocument& document, const HtmlPictures& pictures) {
  const auto e = [](std::string_view text) { return Html_Escape(text); };
  // The rules for the chart, the houses and the timeline are written just when the document has
  // that part, so a plain reading's page carries none of them.
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
      e(document.title) + " - " + e(document.subtitle) +
      "</title>\n<style>\n"
      "body { font-family: Verdana, 'DejaVu Sans', sans-serif; max-width: 46em; margin: 2em auto;"
      " padding: 0 1em; color: #111; }\n"
      "h1 { font-size: 1.5em; margin-bottom: 0; } .subtitle { font-size: 1.15em; margin-top: "
      "0.2em; }\n"
      "dl.birth { display: grid; grid-template-columns: max-content auto; gap: 0.2em 1em; }\n"
      "dl.birth dt { font-weight: bold; } dl.birth dd { margin: 0; }\n"
      "h2 { border-bottom: 1px solid #999; margin-top: 1.6em; }\n"
      ".position { break-inside: avoid; page-break-inside: avoid; margin: 1em 0; }\n"
      ".position h3 { margin-bottom: 0.3em; } .symbol { font-weight: bold; }\n"
      "figure.chart { margin: 1.5em 0; } figure.chart svg { display: block; }\n" +
      // The chart steps out of the column of text to the page's width, up to
      // a width at which its smallest labels read as the text does.
      std::string(document.chart ? "figure.chart { width: min(calc(100vw - 2em), 64em);"
                                   " position: relative; left: 50%;"
                                   " transform: translateX(-50%); }\n"
                                 : "") +
      std::string(document.houses
                      ? "table.points, table.aspects { border-collapse: collapse; }\n"
                        "table.points td, table.points th { text-align: left; padding: 0.1em "
                        "0.8em 0.1em 0; border-bottom: 1px solid #ddd; }\n"
                        "table.aspects td, table.aspects th { border: 1px solid #ccc; padding: "
                        "0.1em 0.3em; font-size: 0.8em; white-space: nowrap; }\n"
                      : "") +
      std::string(document.timeline
                      ? "figure.timeline { margin: 1.5em 0; width: min(calc(100vw - 2em), 64em);"
                        " position: relative; left: 50%; transform: translateX(-50%); }\n"
                        "figure.timeline svg { display: block; }\n"
                        "table.timeline { border-collapse: collapse; width: 100%; }\n"
                        "table.timeline th, table.timeline td { text-align: left; vertical-align:"
                        " top; padding: 0.2em 0.8em 0.2em 0; border-bottom: 1px solid #ddd; }\n"
                        "table.timeline td.point, table.timeline td.date, table.timeline td.age,"
                        " table.timeline td.degree { white-space: nowrap; width: 1%; }\n"
                        "table.timeline td.symbol { font-weight: normal; }"
                        " table.timeline .marks { font-style: italic; }\n"
                      : "") +
      "</style>\n</head>\n<body>\n<h1>" + e(document.title) + "</h1>\n<p class=\"subtitle\">" +
      e(document.subtitle) + "</p>\n<dl class=\"birth\">\n";
  for (const auto& [label, value] : document.birthData) {
    out += "<dt>" + e(label) + "</dt><dd>" + e(value) + "</dd>\n";
  }
  out += "</dl>\n";
  if (document.chart) {
    out += "<figure class=\"chart\">\n" + pictures.chart(*document.chart) + "\n</figure>\n";
  }
  if (document.houses) out += Houses_Html_Section(*document.houses);
  for (const DocumentBody& body : document.bodies) {
    out += "<section>\n<h2>" + e(body.heading) + "</h2>\n";
    // Documents from Reading_Document alone have no exact positions, and an empty paragraph would
    // still take up space.
    if (!body.exactPosition.empty()) {
      out += "<p class=\"exact\">" + e(body.exactPosition) + "</p>\n";
    }
    for (const DocumentPosition& p : body.positions) {
      out += "<div class=\"position\">\n<h3>" + e(p.caption) + ": " + e(p.name) + "</h3>\n";
      out += "<p class=\"symbol\">" + e(p.symbol) + "</p>\n";
      out += "<p class=\"number\">Number " + e(p.number) + "</p>\n";
      if (!p.interpretation.empty()) {
        out += "<p class=\"interpretation\">" + e(p.interpretation) + "</p>\n";
      }
      out += "</div>\n";
    }
    if (!body.windowLine.empty()) out += "<p class=\"window\">" + e(body.windowLine) + "</p>\n";
    out += "</section>\n";
  }
  // Passes the same pictures on, since the timeline draws its own figure through them; as in the
  // text, the table is loaded just when this section is needed.
  if (document.timeline) out += Timeline_Html_Section(*document.timeline, Symbol_Table(), pictures);
  out += "</body>\n</html>\n";
  return out;
}

}  // namespace halvarin
