// halvarin return: the moment the Sun (or the Moon) comes back to its birth
// longitude in a year, and the chart of that moment as a reading.
#include <algorithm>

#include "astro/houses.h"
#include "atlas/qt_atlas.h"
#include "cli/cli.h"
#include "cli/command_births.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/drawing.h"
#include "cli/help_texts.h"
#include "cli/json_writer.h"
#include "cli/options.h"
#include "cli/reading_json.h"
#include "request/entry_values.h"
#include "request/return_request.h"
#include "sabian/sabian_table.h"

namespace halvarin {

namespace {

const std::vector<std::string_view> kReturnValued = {
    "--name",  "--date",  "--time", "--zone", "--lon",   "--lat",       "--format", "--output",
    "--place", "--birth", "--year", "--kind", "--month", "--numbering", "--node",   "--houses"};
const std::vector<std::string_view> kReturnFlags = {"--dst", "--no-dst", "--json"};

// The arguments without the options in `left`, and their values.
std::vector<std::string> Without(const std::vector<std::string>& args,
                                 const std::vector<std::string_view>& left) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // The key ends at '='; without one, find gives npos and the key is the whole argument.
    // "--year=2025" and "--year" are thus both matched as "--year".
    const std::string_view key = arg.substr(0, arg.find('='));
    if (std::find(left.begin(), left.end(), key) == left.end()) {
      kept.push_back(args[i]);
      continue;
    }
    // --key VALUE: the value goes too.
    if (key.size() == arg.size() && i + 1 < args.size()) ++i;
  }
  return kept;
}

}  // namespace

// The place options change their meaning with --birth: beside a saved birth they name where the
// return is cast, otherwise they are the birth's own. That is why the arguments are read twice,
// once by `options` for the return and once by a `birthOptions` that sees a reduced copy of them.
int Command_Return(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (Help_Asked(args, kReturnValued)) {
    out << kReturnHelp;
    return kExitOk;
  }
  const OptionReader options("return", args, kReturnValued, kReturnFlags);
  Refuse_Output_Into_Library(options);
  const OutputFormat format = Read_Format(options);
  if (format == OutputFormat::Svg || format == OutputFormat::Png) {
    options.Fail("--format takes text, json, html or pdf");
  }
  const std::optional<std::string> output = options.Get("--output");
  if (output && output->empty()) options.Fail("--output needs a file name");
  if (format == OutputFormat::Pdf && !output) options.Fail("--format pdf needs --output FILE");

  ReturnAsk ask;
  const auto year = options.Get("--year");
  if (!year) options.Fail("--year is missing: the year of the return, YYYY");
  // The length is tested beside the digits, so the year must be written with exactly four: 987 and
  // 02025 are both refused.
  const std::optional<int> yearNumber = Parse_Digits(*year);
  if (!yearNumber || year->size() != 4) {
    options.Fail("--year takes a year, YYYY; got " + Quoted(*year));
  }
  ask.year = *yearNumber;
  const std::string kind = options.Get("--kind").value_or("solar");
  if (kind != "solar" && kind != "lunar") {
    options.Fail("--kind takes solar or lunar; got " + Quoted(kind));
  }
  ask.kind = kind == "solar" ? ReturnKind::Solar : ReturnKind::Lunar;
  // The two branches keep one rule: a lunar return has a month from 1 to 12, and a solar return
  // has none. The JSON below relies on it when it writes the month for lunar returns only.
  if (const auto month = options.Get("--month")) {
    if (ask.kind != ReturnKind::Lunar) options.Fail("--month goes with --kind lunar");
    const std::optional<int> m = Parse_Digits(*month);
    if (!m || *m < 1 || *m > 12) options.Fail("--month takes 1 to 12; got " + Quoted(*month));
    ask.month = *m;
  } else if (ask.kind == ReturnKind::Lunar) {
    options.Fail("--kind lunar needs --month M, the month of the return, 1 to 12");
  }

  if (const auto houses = options.Get("--houses")) {
    ask.houses = Read_House_System(options, *houses);
  }

  std::optional<PreciseSky> precise;
  // Made at once, whether or not the birth's options call for it, because Request_Return is given
  // *precise whichever branch runs.
  precise.emplace();
  if (const auto id = options.Get("--birth")) {
    // The saved birth gives the entries; --place, or --lon, --lat and
    // --zone, name where the return is cast.
    const OptionReader birthOptions(
        "return",
        Without(args, {"--place", "--lon", "--lat", "--zone", "--dst", "--no-dst", "--year",
                       "--kind", "--month", "--format", "--json", "--output", "--houses"}),
        kReadingValued, {"--dst", "--no-dst", "--json"});
    bool describe = false;
    std::optional<PreciseSky> savedSky;
    // The place options had to be taken out of the arguments first: Saved_Birth_Or_Fail refuses an
    // entry option beside --birth, and here they describe the return, not the birth.
    ask.birth = Saved_Birth_Or_Fail(birthOptions, *id, savedSky, describe);
    // With neither --place nor coordinates, ask.place and ask.byHand both stay unset.
    if (const auto query = options.Get("--place")) {
      if (options.Has("--lon") || options.Has("--lat") || options.Has("--zone")) {
        options.Fail("--place and --lon/--lat/--zone name two places");
      }
      ask.place = options.Or_Fail(Find_Request_Place(Required_Atlas(options), *query)).place;
    } else if (options.Has("--lon") || options.Has("--lat") || options.Has("--zone")) {
      // Holds only the return's place, zone and daylight saving; the saved birth's own entries
      // stay untouched in ask.birth.
      Entries where;
      Read_Value(options, "--lon", where, Parse_Longitude_Value, true,
                 "the return place's longitude, for example 77:13E");
      Read_Value(options, "--lat", where, Parse_Latitude_Value, true,
                 "the return place's latitude, for example 28:36N");
      Read_Value(options, "--zone", where, Parse_Zone_Value, true,
                 "the return place's zone, a list position 0 to 70");
      where.isDaylightSaving = options.Has("--dst");
      ask.byHand = where;
    }
  } else {
    // The birth's options; the return is cast at the birth's place.
    // The return chart's houses are not the birth's.
    const OptionReader birthOptions("return", Without(args, {"--houses"}), kReturnValued,
                                    kReturnFlags);
    ReadingChoice choice = Read_Choice(birthOptions, precise);
    ask.birth = Gather_Request(birthOptions, choice, true);
  }
  // Set after both branches, so that a saved birth and one given by options are answered in the
  // same way.
  ask.birth.how = kReadingAnswers;
  std::unique_ptr<Drawing> drawing;
  // Only these two formats draw; for text and JSON the pointer stays null.
  if (format == OutputFormat::Html || format == OutputFormat::Pdf) {
    drawing = options.Or_Fail(Start_Drawing(err));
  }
  Note_Unused_Data(precise, "return", err);
  QtZoneHistory zones;
  const ReturnAnswer answer = options.Or_Fail(Request_Return(ask, *precise, &zones));
  const SabianTable table = LoadSabianTable();
  std::string text;
  switch (format) {
    case OutputFormat::Json: {
      // The bodies in the order the return is read by, as in its documents.
      const std::vector<int> order = Return_Point_Order(answer.chart.reading);
      text = Reading_Json(answer.chart.entries, answer.chart.reading, table, true,
                          answer.chart.place ? &*answer.chart.place : nullptr, order);
      // The return's own members first.
      std::string head = "{\"return\": ";
      head += Json_String(answer.kind == ReturnKind::Solar ? "solar" : "lunar");
      head += ",\n \"year\": " + std::to_string(answer.year);
      // Left out for a solar return, so a program reading the JSON should not expect the key
      // there.
      if (answer.kind == ReturnKind::Lunar)
        head += ",\n \"month\": " + std::to_string(answer.month);
      head += ",\n \"moment\": " + Json_String(Moment_Text(answer.momentSeconds));
      head += ",\n \"birthLongitude\": " + Json_Number(answer.birthLongitude) + ",\n ";
      // Swaps the opening brace of the reading's JSON for `head`, which brings its own brace and
      // ends in a comma. {"a": 1} thus becomes {"return": "solar", ... "a": 1}. This needs the
      // reading's text to start with the brace, with no space before it, and to hold at least one
      // member.
      text.replace(0, 1, head);
      break;
    }
    case OutputFormat::Html:
      text = drawing->Html(Return_Document(answer, table));
      break;
    case OutputFormat::Pdf:
      text = drawing->Pdf(Return_Document(answer, table));
      break;
    // SVG and PNG were refused when the format was read, so only text arrives here; the other two
    // labels keep the switch complete.
    case OutputFormat::Text:
    case OutputFormat::Svg:
    case OutputFormat::Png:
      text = Render_Text(Return_Document(answer, table));
      break;
  }
  // "-" means standard output, so it skips Write_File and falls through to `out` like a missing
  // --output.
  if (output && *output != "-") {
    options.Or_Fail(Write_File(*output, text));
    return kExitOk;
  }
  out << text;
  return kExitOk;
}

}  // namespace halvarin
