// The progressed timeline of a life and today's symbols on the command line.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "astro/progression.h"
#include "atlas/place_fill.h"
#include "atlas/qt_atlas.h"
#include "atlas/zone_choice.h"
#include "cli/cli.h"
#include "cli/command_births.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/drawing.h"
#include "cli/help_texts.h"
#include "cli/json_writer.h"
#include "cli/options.h"
#include "reading/positions.h"
#include "reading/timeline.h"
#include "request/moment_text.h"
#include "request/request.h"
#include "request/today.h"
#include "sabian/sabian_table.h"

namespace halvarin {

namespace {

// Options of this command that take a value. Help_Asked and OptionReader get the same list, so
// both agree on which argument is a value: in "--name --help" the second word is the name, not a
// call for help. The flags --dst, --no-dst and --whole-chart are passed to the reader apart,
// because nothing follows them.
const std::vector<std::string_view> kTimelineValued = {
    "--name", "--date",      "--time",   "--zone",   "--lon",  "--lat", "--place",
    "--sky",  "--numbering", "--node",   "--to-age", "--from", "--to",  "--points",
    "--on",   "--format",    "--output", "--size",   "--birth"};
// The flag --json is left out here because it takes no value; listed, it would make Help_Asked
// skip the argument after it.
const std::vector<std::string_view> kNowValued = {"--place", "--lon",       "--lat",
                                                  "--zone",  "--numbering", "--at"};

// The timeline as one JSON object.
std::string Timeline_Json(const Timeline& timeline, const SabianTable& table) {
  std::ostringstream text;
  // Both lambdas append to the same stream, so the order of the calls below is the order of the
  // JSON. The degree goes out as a bare number, while text passes through Json_String for its
  // quotes and escapes.
  const auto degree_object = [&](int k, SymbolNumber n) {
    text << "{\"point\": " << Json_String(Point_Key(k)) << ", \"degree\": " << n
         << ", \"name\": " << Json_String(Position_Name(n, table))
         << ", \"symbol\": " << Json_String(table.SabianMeaning(n)) << "}";
  };
  // Bit k of the mask chooses point k: with a mask of 5 (binary 101) and three points, points 0
  // and 2 are written. The comma depends on a flag and not on k == 0, since point 0 may itself be
  // left out.
  const auto degree_list = [&](const PointSymbols& degrees) {
    text << "[";
    bool first = true;
    for (int k = 0; k < timeline.pointCount; ++k) {
      if ((timeline.points >> k & 1u) == 0) continue;
      text << (first ? "\n  " : ",\n  ");
      first = false;
      degree_object(k, degrees[static_cast<std::size_t>(k)]);
    }
    text << "]";
  };
  text << "{\"birthDate\": " << Json_String(Iso_Date_Text(timeline.birthDate))
       << ",\n \"from\": " << Json_String(Iso_Date_Text(timeline.firstDate))
       << ",\n \"to\": " << Json_String(Iso_Date_Text(timeline.lastDate))
       << ",\n \"numbering\": " << Json_String(Numbering_Name(timeline.numbering))
       << ",\n \"method\": " << Json_String(timeline.method) << ",\n \"start\": ";
  degree_list(timeline.atStart);
  text << ",\n \"on\": " << Json_String(Iso_Date_Text(timeline.on));
  // The "on" date is written in either case, but "inForce" is left out altogether when the
  // timeline holds no degrees for that date, so a reader of the JSON must allow for its absence.
  if (timeline.onDegrees) {
    text << ",\n \"inForce\": ";
    degree_list(*timeline.onDegrees);
  }
  text << ",\n \"entries\": [";
  for (std::size_t i = 0; i < timeline.entries.size(); ++i) {
    const TimelineEntry& e = timeline.entries[i];
    text << (i == 0 ? "\n  " : ",\n  ") << "{\"date\": " << Json_String(Iso_Date_Text(e.date))
         << ", \"ageYears\": " << e.age.years << ", \"ageMonths\": " << e.age.months
         << ", \"point\": " << Json_String(Point_Key(e.point)) << ", \"degree\": " << e.degree
         << ", \"name\": " << Json_String(e.name) << ", \"symbol\": " << Json_String(e.symbol)
         << ", \"motion\": " << Json_String(Motion_Name(e.motion))
         << ", \"again\": " << (e.again ? "true" : "false") << "}";
  }
  // An empty list closes on the same line as its bracket, giving "[]"; otherwise the bracket goes
  // on a line of its own after the last entry.
  text << (timeline.entries.empty() ? "]}\n" : "\n ]}\n");
  return text.str();
}

// The moment taken as now; a malformed HALVARIN_NOW refuses the command.
double Now_For(const OptionReader& options) { return options.Or_Fail(Now_Julian_Day()); }

}  // namespace

// Option errors that need no reading are found first, then the drawing is started, then the birth
// is answered and the timeline made from it. Text, JSON, CSV and SVG end in one string written at
// the bottom; PNG leaves earlier. The code relies on Fail and Or_Fail not coming back after a
// refusal, as it uses the values straight away.
int Command_Timeline(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (Help_Asked(args, kTimelineValued)) {
    out << kTimelineHelp;
    return kExitOk;
  }
  const OptionReader options("timeline", args, kTimelineValued,
                             {"--dst", "--no-dst", "--whole-chart"});
  Refuse_Output_Into_Library(options);
  // The formats are checked here and not with Read_Format, whose list has no csv but does have
  // html and pdf, which this command does not make.
  const std::string format = options.Get("--format").value_or("text");
  if (format != "text" && format != "json" && format != "csv" && format != "svg" &&
      format != "png") {
    options.Fail("--format takes text, json, csv, svg or png; got " + Quoted(format));
  }
  // With --sky precise, the choice inside the birth holds a pointer to the sky stored here. It
  // must therefore outlive every use of the birth and of the answer, which is why it is declared
  // before both.
  std::optional<PreciseSky> precise;
  // The entries from the options, or from a saved birth with its sky,
  // numbering and points (the options' own win).
  const auto id = options.Get("--birth");
  bool describe = false;
  ReadingRequest birth = id ? Saved_Birth_Or_Fail(options, *id, precise, describe)
                            : Gather_Request(options, Read_Choice(options, precise), false);
  // The timeline follows the chart's points; a saved birth's houses are its
  // reading's, not the timeline's (which takes no --houses).
  birth.choice.houses = std::nullopt;
  const std::optional<std::string> output = options.Get("--output");
  if (output && output->empty()) options.Fail("--output needs a file name");
  // PNG bytes are never sent to standard output. This check is also what lets the PNG branch below
  // dereference output without testing it again.
  if (format == "png" && !output) options.Fail("--format png needs --output FILE");
  // JSON and CSV are passed as Text, so that Read_Picture_Width refuses --size for them as it does
  // for plain text.
  const int pictureWidth = Read_Picture_Width(options, format == "svg"   ? OutputFormat::Svg
                                                       : format == "png" ? OutputFormat::Png
                                                                         : OutputFormat::Text);

  std::optional<CivilDate> on;
  TimelineRequest request = Read_Timeline_Span(options, on);

  // Pictures need the drawing, asked for before the command says anything.
  std::unique_ptr<Drawing> drawing;
  // The drawing stays null for the other formats; only the png and svg branches below may use it.
  if (format == "svg" || format == "png") {
    drawing = options.Or_Fail(Start_Drawing(err));
  }
  const RequestAnswer answer = Answer_Or_Fail(options, birth, "timeline", err);
  // The sky, numbering and points, with the offset the reading took.
  const ReadingChoice& taken = answer.choice;
  // The points can be read only now, because the valid range depends on how many points the chart
  // taken has, and a saved birth may have supplied that chart. Without --points the mask is 0.
  request.points = Read_Timeline_Points(options, taken.chart.Count());
  // Today on the birth place's clock, as the timeline counts its days.
  request.on = on ? *on : Timeline_Day(answer, std::nullopt, Now_For(options));
  // The day is filled in whether or not --on was given, so this flag is what tells a date asked
  // for from the default. The present moment is looked up only for the default; with --on a
  // malformed HALVARIN_NOW does no harm.
  request.onAsked = on.has_value();
  const SabianTable table = LoadSabianTable();
  const Timeline timeline = options.Or_Fail(Make_Timeline(answer.reading, taken, request, table));
  // An empty string means the picture failed; the command then ends before the file is written.
  if (format == "png") {
    const std::string png = drawing->Timeline_Png(timeline, pictureWidth);
    if (png.empty()) {
      err << "halvarin timeline: the picture could not be made\n";
      return kExitRefused;
    }
    options.Or_Fail(Write_File(*output, png));
    return kExitOk;
  }
  std::string text;
  if (format == "json") {
    text = Timeline_Json(timeline, table);
  } else if (format == "csv") {
    text = Timeline_Csv(timeline);
  } else if (format == "svg") {
    text = drawing->Timeline_Svg(timeline, pictureWidth);
  } else {
    text = Timeline_Text(timeline, table);
  }
  if (output) {
    options.Or_Fail(Write_File(*output, text));
    return kExitOk;
  }
  out << text;
  return kExitOk;
}

// Reads the options into one TodayRequest, lets Request_Today work out the points, and prints them
// as text or, with --json, as an object built here. Nothing reaches out before the request has
// succeeded, so a refusal leaves no partial output.
int Command_Now(const std::vector<std::string>& args, std::ostream& out, std::ostream& /*err*/) {
  if (Help_Asked(args, kNowValued)) {
    out << kNowHelp;
    return kExitOk;
  }
  const OptionReader options("now", args, kNowValued, {"--json"});
  if (!options.Positional().empty()) {
    options.Fail("unexpected argument " + Quoted(options.Positional().front()));
  }
  Numbering numbering = Numbering::Classic;
  if (const auto text = options.Get("--numbering")) {
    if (*text == "traditional") {
      numbering = Numbering::Traditional;
    } else if (*text != "classic") {
      options.Fail("--numbering takes classic or traditional; got " + Quoted(*text));
    }
  }
  TodayRequest asked;
  // Either at or now is filled below, never both; the environment's moment is not consulted when
  // --at is given.
  asked.numbering = numbering;
  // The moment asked about (--at), or now.
  if (const auto text = options.Get("--at")) {
    asked.at = Parse_Moment_Text(*text);
    if (!asked.at) {
      options.Fail(
          "--at takes a moment, YYYY-MM-DDTHH:MM[:SS] on the clock, or with Z or "
          "+HH:MM after it; got " +
          Quoted(*text));
    }
    asked.atText = *text;
  } else {
    asked.now = Now_For(options);
  }
  // The place: from the atlas, or the coordinates; the clock: the place's
  // own, or a zone entry.
  if (const auto query = options.Get("--place")) {
    // One coordinate beside --place is enough for a refusal, since the two could name different
    // places.
    if (options.Has("--lon") || options.Has("--lat")) {
      options.Fail("--place and --lon/--lat name two places");
    }
    asked.place = Place_Option_Or_Fail(options, *query).place;
  } else if (options.Has("--lon") || options.Has("--lat")) {
    // Either coordinate leads into this branch and both are then required: --lon 77:13E alone is
    // refused because --lat is missing.
    Read_Value(options, "--lon", asked.entries, Parse_Longitude_Value, true,
               "the place's longitude, DEG:MIN followed by E or W, for example 77:13E");
    Read_Value(options, "--lat", asked.entries, Parse_Latitude_Value, true,
               "the place's latitude, DEG:MIN followed by N or S, for example 28:36N");
    asked.coordinatesGiven = true;
    // Both options are known to be present by now, so the dereferences hold. The label repeats
    // what was typed, for example "77:13E 28:36N".
    asked.coordinatesLabel = *options.Get("--lon") + " " + *options.Get("--lat");
  }
  // A zone may stand beside a place or coordinates, or alone; zoneGiven records that it was asked
  // for.
  if (const auto zone = options.Get("--zone")) {
    options.Or_Fail(Parse_Zone_Value(*zone, "--zone", asked.entries));
    asked.zoneGiven = true;
  }
  const PreciseSky sky;
  static const QtZoneHistory zones;
  const TodayOutcome outcome = Request_Today(asked, &zones, sky);
  if (!outcome) {
    // The request's word for a moment outside the sky's years, as this
    // command's option says it.
    if (outcome.error().field == RequestField::Date) {
      options.Fail("--at takes a moment from 1800 to 2399");
    }
    options.Fail(outcome.error().message);
  }
  const TodayAnswer& answer = *outcome;
  const int offsetSeconds = answer.offsetSeconds;
  const std::vector<TodayPoint>& today = answer.points;
  const SabianTable table = LoadSabianTable();
  if (!options.Has("--json")) {
    out << Today_Answer_Text(answer, table);
    return kExitOk;
  }
  const LocalMoment local = Local_Moment(answer.now, offsetSeconds);
  std::ostringstream text;
  text << "{\"now\": " << Json_String(Clock_Text(local))
       << ", \"utcOffset\": " << Json_String(Utc_Offset_Text(offsetSeconds));
  if (!answer.label.empty()) text << ", \"place\": " << Json_String(answer.label);
  text << ",\n \"points\": [";
  // The separator takes point 0 as the start of the list, so the points must begin with it; any
  // other first point would put a comma right after the bracket.
  for (const TodayPoint& p : today) {
    const SymbolNumber n = p.degree;
    text << (p.point == 0 ? "\n  " : ",\n  ") << "{\"point\": " << Json_String(Point_Key(p.point))
         << ", \"longitude\": " << Json_Number(p.longitude) << ", \"degree\": " << n
         << ", \"name\": " << Json_String(Position_Name(n, table))
         << ", \"symbol\": " << Json_String(table.SabianMeaning(n));
    // A point without an entry moment leaves out both keys. The moment is shown with the offset in
    // force then, which can differ from the present one: with 3600 seconds now and 7200 at the
    // entry, the later clock is used. Without an offset of its own it takes the present one.
    if (p.enters) {
      text << ", \"nextDegree\": " << p.nextDegree << ", \"enters\": "
           << Json_String(Clock_Text(
                  Local_Moment(*p.enters, p.entersOffsetSeconds.value_or(offsetSeconds))));
    }
    text << "}";
  }
  text << "\n ]}\n";
  out << text.str();
  return kExitOk;
}

}  // namespace halvarin
