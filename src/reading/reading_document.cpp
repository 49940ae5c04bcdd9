#include "reading/reading_document.h"

#include "atlas/offset.h"
#include "birth/date_text.h"
#include "birth/version.h"
#include "birth/zone_table.h"
#include "reading/chart_painter.h"
#include "reading/window_text.h"

namespace halvarin {

namespace {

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
  if (minutes.size() == 1 && minutes[0] >= '0' && minutes[0] <= '9') text += '0';
  text += minutes;
  text += "' ";
  text += hemisphere;
  return text;
}

}  // namespace

ReadingDocument Reading_Document(const Entries& entries, const PlanetSymbols& symbols,
                                 const SabianTable& table) {
  return Reading_Document(entries, std::span<const SymbolNumber>(symbols), table);
}

std::vector<std::pair<std::string, std::string>> Birth_Data_Of(const BirthFacts& facts) {
  const Entries& entries = facts.entries;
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
  std::vector<std::pair<std::string, std::string>> data = {
      {"Date of Birth", Date_Text(entries.day, entries.monthPosition + 1, entries.year)},
      {"Time of Birth", time},
      {"Zone", zone},
      {"Daylight Saving Time", entries.isDaylightSaving ? "Yes" : "No"},
  };
  if (!entries.birthPlace.empty()) data.emplace_back("Birth Place", entries.birthPlace);
  data.emplace_back("Longitude", Coordinate(entries.lonDegrees, entries.lonMinutes,
                                            entries.isEast ? "East" : "West"));
  data.emplace_back("Latitude", Coordinate(entries.latDegrees, entries.latMinutes,
                                           entries.isSouth ? "South" : "North"));
  return data;
}

ReadingDocument Reading_Document(const Entries& entries, std::span<const SymbolNumber> symbols,
                                 const SabianTable& table) {
  return Reading_Document(BirthFacts{entries, false}, symbols, table);
}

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
    const BodyPositions positions = Body_Positions(symbols[k], table);
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const PositionTexts& p = positions[i];
      body.positions[i] = {std::string(kPositionCaptions[i]), p.name, std::string(p.symbol),
                           p.number, std::string(p.interpretation)};
    }
  }
  return document;
}

ReadingDocument Described_Reading_Document(const Entries& entries, const Reading& reading,
                                           const SabianTable& table) {
  return Described_Reading_Document(
      BirthFacts{entries, reading.window && reading.window->unknownTime}, reading, table);
}

ReadingDocument Described_Reading_Document(const BirthFacts& facts, const Reading& reading,
                                           const SabianTable& table) {
  ReadingDocument document = Reading_Document(facts, Symbols_Of(reading), table);
  document.birthData.emplace_back("Sky", Reading_Method_Text(reading));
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

void Add_Time_Window(ReadingDocument& document, const Reading& reading, const SabianTable& table) {
  if (!reading.window) return;
  const TimeWindow& window = *reading.window;
  std::string value;
  if (window.unknownTime) {
    value = "Unknown: the reading is made for 12:00";
  } else {
    value = window.minutes == 0 ? "Exact" : "Within " + Duration_Text(window.minutes);
  }
  document.birthData.emplace_back("Time Window", value);
  const auto lines = Window_Lines(reading.birth, window, reading.degreesInWindow, table);
  for (std::size_t k = 0; k < document.bodies.size(); ++k) {
    document.bodies[k].windowLine = lines[k];
    if (!lines[k].empty())
      document.bodies[k].windowDegrees = Degree_List_Text(reading.degreesInWindow[k], table);
  }
}

std::string Birth_Line(const ReadingDocument& document) {
  std::string line;
  for (const auto& [label, value] : document.birthData) {
    // The sky has a line of its own under the wheel, and the window its note.
    if (label == "Sky" || label == "Time Window" || label == "UTC Offset") continue;
    std::string part = value;
    if (label == "Daylight Saving Time") {
      if (value != "Yes") continue;
      part = "daylight saving time";
    }
    if (!line.empty()) line += ", ";
    line += part;
  }
  return line;
}

void Add_Chart(ReadingDocument& document, const Reading& reading, const SabianTable& table) {
  document.chart = Reading_Chart(reading, table, document.subtitle, Birth_Line(document));
}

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
  return out;
}

std::string Html_Escape(std::string_view text) {
  std::string out;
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

std::string Render_Html(const ReadingDocument& document) {
  const auto e = [](std::string_view text) { return Html_Escape(text); };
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
      "</style>\n</head>\n<body>\n<h1>" + e(document.title) + "</h1>\n<p class=\"subtitle\">" +
      e(document.subtitle) + "</p>\n<dl class=\"birth\">\n";
  for (const auto& [label, value] : document.birthData) {
    out += "<dt>" + e(label) + "</dt><dd>" + e(value) + "</dd>\n";
  }
  out += "</dl>\n";
  if (document.chart) {
    out += "<figure class=\"chart\">\n" + Chart_Inline_Svg(*document.chart, 1000) + "\n</figure>\n";
  }
  for (const DocumentBody& body : document.bodies) {
    out += "<section>\n<h2>" + e(body.heading) + "</h2>\n";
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
  out += "</body>\n</html>\n";
  return out;
}

}  // namespace halvarin
