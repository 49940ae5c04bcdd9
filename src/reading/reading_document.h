// A reading as a document people keep: the same content as text, HTML or
// PDF, and as the display shows it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "birth/check_entries.h"
#include "birth/records.h"
#include "reading/chart.h"
#include "reading/positions.h"
#include "reading/reading.h"
#include "reading/timeline.h"
#include "sabian/sabian_table.h"

namespace halvarin {

struct DocumentPosition {
  std::string caption;  // "Karmic Condition"
  std::string name;     // "22º Cancer"
  std::string symbol;
  std::string number;          // "112"
  std::string interpretation;  // may be empty: then none is shown
};

struct DocumentBody {
  std::string heading;        // "Sabian Symbol For Sun"
  std::string exactPosition;  // "Sun 22°31'07\" Cancer"; may be empty: then none is shown
  std::array<DocumentPosition, kPositionCount> positions;
  // What the birth-time window leaves open, under the symbols: "Born within
  // 1 hour of 08:30, the Moon could be at 16º, 17º or 18º Aries"; may be
  // empty: then none is shown.
  std::string windowLine;
  // The same line's degrees alone, "16º, 17º or 18º Aries", for a place too
  // small for the whole line; empty with it.
  std::string windowDegrees;
};

// One row of the points' table: the point, its place in its sign, its
// degree number and position name, its house, and "℞" when retrograde.
struct DocumentPointRow {
  std::string point;     // "Part of Fortune", "House 1"
  std::string position;  // "12°03'00\" Taurus"
  std::string degree;    // "43 13º Taurus"
  std::string house;     // "9"; empty for a cusp
  std::string motion;    // "℞" or empty
};

// What houses add to a document: the system, the points' table and the
// aspect grid.
struct DocumentHouses {
  // "Placidus", or "Porphyry (Placidus has no answer at this birth place)".
  std::string system;
  // The Part of Fortune's rule for this chart, "By day (the Sun above the
  // horizon): Ascendant + Moon - Sun".
  std::string fortuneRule;
  // Why a point is left out ("Chiron is left out: ..."); may be empty.
  std::string note;
  std::vector<DocumentPointRow> points;
  // The aspect grid: the points' short names and, for each pair, the cell
  // below the diagonal, grid[i][j] for j < i: "☌ 0°40' a" (applying) or
  // "... s" (separating), empty without an aspect.
  std::vector<std::string> gridNames;
  std::vector<std::vector<std::string>> grid;
};

struct ReadingDocument {
  std::string title;     // "Halvarin v1.40"
  std::string subtitle;  // "Sabian Symbol Astrology Reading for RAVI"
  // The birth data as entered: label and value.
  std::vector<std::pair<std::string, std::string>> birthData;
  // The seven bodies, or the whole chart's thirteen points, in the order of
  // the display's tabs.
  std::vector<DocumentBody> bodies;
  // The wheel and the one-page summary, when the document carries them: the
  // first page of a PDF or a print, the top of a web page, a table in text.
  std::optional<Chart> chart;
  // The progressed timeline, when the document carries it: after the
  // bodies, its method, the degrees in force, the picture (HTML and PDF) and
  // each point's entries.
  std::optional<Timeline> timeline;
  // With houses: the system, the points' table and the aspect grid (the
  // added points and the cusps are among `bodies`, after the others).
  std::optional<DocumentHouses> houses;
};

// The birth as a document states it: the entries as the reading took them,
// and whether its time is unknown (the reading is then made for 12:00, which
// the time lists may not show). Only the document turns them into captions.
struct BirthFacts {
  Entries entries;
  bool unknownTime = false;
};

// The birth's facts as the document's captions and values: date, time, zone,
// daylight saving time, the birth place when there is one, the coordinates.
std::vector<std::pair<std::string, std::string>> Birth_Data_Of(const BirthFacts& facts);

// The document of a reading: the birth's facts and the three positions of
// each point's degree number, from the Sun on.
ReadingDocument Reading_Document(const BirthFacts& facts, std::span<const SymbolNumber> symbols,
                                 const SabianTable& table);
// The same from the entries as the user gave them, the time known.
ReadingDocument Reading_Document(const Entries& entries, std::span<const SymbolNumber> symbols,
                                 const SabianTable& table);
// The same for the seven bodies.
ReadingDocument Reading_Document(const Entries& entries, const PlanetSymbols& symbols,
                                 const SabianTable& table);

// The document of a reading that also says what made it: a "Sky" line with
// the sky and the numbering among the birth data (and a "UTC Offset" line
// when the sky took the offset in force at the place instead of the zone
// entry), and each body's exact position under its heading.
ReadingDocument Described_Reading_Document(const BirthFacts& facts, const Reading& reading,
                                           const SabianTable& table);
// The same from the entries, the time unknown when the reading's window says so.
ReadingDocument Described_Reading_Document(const Entries& entries, const Reading& reading,
                                           const SabianTable& table);

// With a birth-time window in the reading: a "Time Window" line among the
// birth data ("Within 1 Hour", "Unknown: the reading is made for 12:00") and
// each body's window line (Window_Line). Without one the document is left as
// it is.
void Add_Time_Window(ReadingDocument& document, const Reading& reading, const SabianTable& table);

// With houses in the reading: the added points and the cusps among the
// bodies, each with its exact position and its window line, and the
// houses' section. Without them the document is left as it is.
void Add_Houses(ReadingDocument& document, const Reading& reading, const SabianTable& table);

// Gives the document the chart of its reading, titled with the document's
// subtitle and its birth data on one line.
void Add_Chart(ReadingDocument& document, const Reading& reading, const SabianTable& table);

// Gives the document its reading's progressed timeline (Make_Timeline) for
// `request`, its day in force `on` or else today on the birth place's clock
// (Today_On_Birth_Clock). A span outside the life or a malformed
// HALVARIN_NOW is refused and leaves the document as it was.
Check Add_Timeline(ReadingDocument& document, const Reading& reading, const ReadingChoice& choice,
                   TimelineRequest request, std::optional<CivilDate> on, const SabianTable& table);

// The points of a timeline in the order of the display's tabs, those it
// covers only.
std::vector<int> Timeline_Points(const Timeline& timeline);

// The birth data on one line, for the head of the chart: "15 July 1990,
// 08:30:00, Indian Time, IST, +5.3, 77°13' East, 28°36' North".
std::string Birth_Line(const ReadingDocument& document);

// Plain text, UTF-8, one paragraph a line. With a chart, the summary table
// follows the birth data; with a timeline, its section ends the document.
std::string Render_Text(const ReadingDocument& document);

// The pictures a web page carries inside it, drawn by whoever has the means:
// the wheel with the summary, and the timeline, each as inline SVG.
struct HtmlPictures {
  std::function<std::string(const Chart&)> chart;
  std::function<std::string(const Timeline&)> timeline;
};

// A complete HTML page, UTF-8. Every text is escaped: no markup of the user's
// reaches the page. With a chart, the wheel and the summary stand at its top
// as an SVG inside the page, so the page stays one file; the timeline's
// picture likewise, before its tables (Render_Html of reading_files.h draws
// them).
std::string Render_Html(const ReadingDocument& document, const HtmlPictures& pictures);

// The houses' section as HTML: the system, the Part of Fortune's rule, the
// points' table and the aspect grid (the web page's and the PDF's).
std::string Houses_Html_Section(const DocumentHouses& houses);

// `text` with &, <, >, " and ' escaped for HTML.
std::string Html_Escape(std::string_view text);

}  // namespace halvarin
