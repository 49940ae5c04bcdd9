/*
 * Turns command-line options into the requests the reading and timeline code works on, and refuses
 * the command when a value is missing, malformed or at odds with another. Gather_Request is the
 * main path: it takes the entries from Read_Reading_Options and a choice made beforehand by
 * Read_Choice, then adds the atlas place. Answer_Or_Fail carries out the finished request and
 * sends its remarks to the error stream. The helpers count on OptionReader::Fail not returning, so
 * they dereference values right after a check. A precise sky belongs to the caller and is only
 * pointed to by the choice.
 */
#include "cli/options.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>

#include "astro/almanac.h"
#include "atlas/qt_atlas.h"

namespace halvarin {

bool Is_Help(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// Only spaces and tabs count as blank. Empty text is blank too, since the search then finds
// nothing.
bool Is_Blank(std::string_view text) { return text.find_first_not_of(" \t") == text.npos; }

// Looks for help before the options are properly read, so help works even beside faulty options. A
// value is stepped over, so "--name -h" does not ask for help, and the search ends at the
// end-of-options mark, after which "--help" is an ordinary argument.
bool Help_Asked(const std::vector<std::string>& args, const std::vector<std::string_view>& valued) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == kEndOfOptions) return false;
    if (Is_Help(args[i])) return true;
    for (const std::string_view key : valued) {
      if (args[i] == key) {
        ++i;  // its value follows
        break;
      }
    }
  }
  return false;
}

// Only options followed by a value belong here. A flag such as --dst in this list would make
// Help_Asked pass over the argument after it, and a --help there would go unnoticed.
const std::vector<std::string_view> kReadingValued = {
    "--name",   "--date",   "--time",      "--zone",  "--lon",         "--lat",    "--format",
    "--output", "--sky",    "--numbering", "--place", "--time-window", "--node",   "--size",
    "--birth",  "--to-age", "--from",      "--to",    "--on",          "--points", "--houses"};
const std::vector<std::string_view> kBatchValued = {"--output",    "--jobs", "--sky",
                                                    "--numbering", "--node", "--houses"};

// Fills one entry from an option's text; a malformed value refuses the
// command with the value rule's message.
void Read_Value(const OptionReader& options, const std::string& key, Entries& entries,
                Check (*parse)(std::string_view, std::string_view, Entries&), bool required,
                std::string_view missing) {
  // A missing option that is not required leaves the entries as they were, so what they held
  // before stands.
  const auto text = options.Get(key);
  if (!text) {
    if (required) options.Fail(key + " is missing: " + std::string(missing));
    return;
  }
  options.Or_Fail(parse(*text, key, entries));
}

namespace {

// --time unknown, in any case.
bool Unknown_Time(const OptionReader& options) {
  // A malformed time counts as not unknown here and raises no error; Read_Reading_Options then
  // parses it as a clock time and gives the refusal. The three tests ask in turn whether it
  // parsed, whether it gave a window and whether that window means unknown.
  const auto time = options.Get("--time");
  if (!time) return false;
  const auto window = Parse_Window_Value(*time, "--time", true);
  return window && *window && (*window)->unknownTime;
}

}  // namespace

// --time-window MINUTES, or --time unknown; neither asks for no window.
RequestAnswer Answer_Or_Fail(const OptionReader& options, const ReadingRequest& request,
                             std::string_view command, std::ostream& err) {
  // One zone history serves every call in the process. The request is given its address, and being
  // static it outlives the answer.
  static const QtZoneHistory zones;
  RequestAnswer answer;
  // The answer is filled in place. When a step stops, the request's own "how" supplies the
  // wording, so the refusal can name the options that would settle the question.
  if (RequestSteps steps = Request_Reading_Into(request, &zones, answer); !steps) {
    options.Fail(Stop_Refusal(std::move(steps).error(), request.how).message);
  }
  // The place taken has namesakes close behind it in other clocks: the
  // reading goes out, and the person is told which was taken.
  if (answer.namesakes) err << "halvarin " << command << ": " << *answer.namesakes << "\n";
  // Remarks go to the error stream, so standard output holds nothing but the result and can be
  // piped.
  if (answer.warning) {
    // The reading goes out as asked; the person is told what it gets wrong.
    err << "halvarin " << command << ": warning: " << *answer.warning
        << "; give --sky precise for the offset itself\n";
  }
  return answer;
}

// Gives no window when neither option asks for one, the parsed minutes for --time-window, and an
// unknown-time window for --time unknown. The two together are refused, even if the minutes are
// valid.
std::optional<TimeWindow> Read_Window(const OptionReader& options) {
  std::optional<TimeWindow> window;
  if (const auto minutes = options.Get("--time-window")) {
    if (Unknown_Time(options)) {
      options.Fail("--time-window and --time unknown ask for two windows");
    }
    // An empty value gets its own message here, ahead of the parser.
    if (minutes->empty()) options.Fail("--time-window needs a number of minutes, 0 to 720");
    window = options.Or_Fail(Parse_Window_Value(*minutes, "--time-window", false));
  } else if (Unknown_Time(options)) {
    window = TimeWindow{true, 0};
  }
  return window;
}

// The checks run in a fixed order, and the first that fails ends the command, so with several
// mistakes the user hears of the earliest one only.
Entries Read_Reading_Options(const OptionReader& options) {
  if (!options.Positional().empty()) {
    options.Fail("unexpected argument " + Quoted(options.Positional().front()));
  }
  Entries entries;
  // A missing name is parsed as an empty one, so it goes through the same rule as a name that was
  // given.
  options.Or_Fail(Parse_Name_Value(options.Get("--name").value_or(""), "--name", entries));
  Read_Value(options, "--date", entries, Parse_Date_Value, true, "the birth date, YYYY-MM-DD");
  if (Unknown_Time(options)) {
    // The reading of an unknown time is made for 12:00.
    entries.hour = 12;
  } else {
    Read_Value(options, "--time", entries, Parse_Time_Value, true, "the birth time, HH:MM[:SS]");
  }
  // A place gives the zone; without one the zone must be given.
  Read_Value(options, "--zone", entries, Parse_Zone_Value, !options.Has("--place"),
             "a list position 0 to 70 (see 'halvarin zones'), or --place");
  // Giving --no-dst leaves this false, just as giving neither flag does. Gather_Request keeps the
  // difference in "said" when there is a place.
  entries.isDaylightSaving = options.Has("--dst");
  if (options.Has("--dst") && options.Has("--no-dst")) {
    options.Fail("--dst and --no-dst say opposite things");
  }
  // A place gives the coordinates; without one they must be given.
  const bool place = options.Has("--place");
  // With a place the coordinates are optional, but they are still parsed when given;
  // Gather_Request then marks them as not coming from the place.
  Read_Value(options, "--lon", entries, Parse_Longitude_Value, !place,
             "the birth place's longitude, DEG:MIN followed by E or W, for example 77:13E");
  Read_Value(options, "--lat", entries, Parse_Latitude_Value, !place,
             "the birth place's latitude, DEG:MIN followed by N or S, for example 28:36N");
  return entries;
}

namespace {

// Serves both directions, name to format and format to name, so a new format needs one row here
// and a larger array size.
constexpr std::array<std::pair<OutputFormat, std::string_view>, 6> kFormatNames = {{
    {OutputFormat::Text, "text"},
    {OutputFormat::Json, "json"},
    {OutputFormat::Html, "html"},
    {OutputFormat::Pdf, "pdf"},
    {OutputFormat::Svg, "svg"},
    {OutputFormat::Png, "png"},
}};

}  // namespace

std::string_view Format_Name(OutputFormat format) {
  for (const auto& [each, name] : kFormatNames) {
    if (each == format) return name;
  }
  return "text";
}

OutputFormat Read_Format(const OptionReader& options) {
  // Without --format, --json stands for "json". Both may be given if they agree: "--json --format
  // json" passes and "--json --format pdf" is refused. An unknown name never matches a row, so it
  // gets the general message at the end even beside --json.
  const std::string name =
      options.Get("--format").value_or(options.Has("--json") ? "json" : "text");
  for (const auto& [format, formatName] : kFormatNames) {
    if (name != formatName) continue;
    if (options.Has("--json") && format != OutputFormat::Json) {
      options.Fail("--json and --format " + name + " ask for two formats");
    }
    return format;
  }
  options.Fail("--format takes text, json, html, pdf, svg or png; got " + Quoted(name));
}

// --sky and --numbering. The precise sky, when chosen, lives in `precise`.
ReadingChoice Read_Choice(const OptionReader& options, std::optional<PreciseSky>& precise) {
  // Options left out, and those given their default word such as classic or mean, keep the values
  // a new ReadingChoice starts with.
  ReadingChoice choice;
  if (const auto sky = options.Get("--sky")) {
    if (*sky == "precise") {
      // The choice keeps a pointer into the caller's optional. The caller must keep that optional
      // alive, and neither reset nor refill it, for as long as the choice or a copy of it is in
      // use.
      choice.sky = &precise.emplace();
    } else if (*sky != "classic") {
      options.Fail("--sky takes classic or precise; got " + Quoted(*sky));
    }
  }
  if (const auto numbering = options.Get("--numbering")) {
    if (*numbering == "traditional") {
      choice.numbering = Numbering::Traditional;
    } else if (*numbering != "classic") {
      options.Fail("--numbering takes classic or traditional; got " + Quoted(*numbering));
    }
  }
  // The classic sky has no engines for the whole chart's six points.
  if (options.Has("--whole-chart")) {
    // This tests the sky itself, so the --sky option has to be read before it.
    if (!precise) options.Fail("the whole chart needs --sky precise");
    choice.chart.wholeChart = true;
  }
  if (const auto node = options.Get("--node")) {
    if (!options.Has("--whole-chart")) options.Fail("--node needs --whole-chart");
    if (*node == "true") {
      choice.chart.node = NodeKind::True;
    } else if (*node != "mean") {
      options.Fail("--node takes mean or true; got " + Quoted(*node));
    }
  }
  if (const auto houses = options.Get("--houses")) {
    if (!options.Has("--whole-chart")) options.Fail("--houses needs --whole-chart");
    choice.houses = Read_House_System(options, *houses);
  }
  return choice;
}

// Tells the user when data named in the environment was passed over. It only writes notes and
// never refuses the command, and it has nothing to say when no precise sky was made.
void Note_Unused_Data(const std::optional<PreciseSky>& precise, std::string_view command,
                      std::ostream& err) {
  if (!precise) return;
  const char* almanac = std::getenv("HALVARIN_ALMANAC");
  // A variable set to nothing is treated like one that is not set, here and for the folder below.
  if (almanac != nullptr && *almanac != '\0') {
    if (const Outcome<const Almanac*> shared = Shared_Almanac(); !shared) {
      err << "halvarin " << command
          << ": note: $HALVARIN_ALMANAC is not used: " << shared.error().message << "\n";
    }
  }
  const char* folder = std::getenv("HALVARIN_EPHE_PATH");
  // The note is given only if the sky was really set to the folder the variable names; with a
  // different folder it would blame the wrong one.
  if (folder == nullptr || *folder == '\0' || precise->Ephemeris_Folder() != folder) return;
  if (const Check used = precise->Folder_Used(); !used) {
    err << "halvarin " << command << ": note: the ephemeris folder " << Quoted_Name(folder)
        << " ($HALVARIN_EPHE_PATH) is not used: " << used.error().message << "\n";
  }
}

// Asked for a sky or a numbering, the output says which made the reading.
bool Describes_Method(const OptionReader& options) {
  return options.Has("--sky") || options.Has("--numbering");
}

// --size N: the picture's width in pixels, for svg and png only.
int Read_Picture_Width(const OptionReader& options, OutputFormat format) {
  constexpr int kDefault = 1200, kLeast = 200, kMost = 8000;
  const auto size = options.Get("--size");
  // The default applies to every format, so callers may ask for the width even when no picture is
  // made.
  if (!size) return kDefault;
  if (format != OutputFormat::Svg && format != OutputFormat::Png)
    options.Fail("--size is for --format svg or png");
  int width = 0;
  const char* end = size->data() + size->size();
  // The number must use up the whole text: "800px" stops at the p and is refused. A value too
  // large for an int comes back as an error, and 199 and 8001 fall outside the limits while 200
  // and 8000 pass.
  const auto [stop, error] = std::from_chars(size->data(), end, width);
  if (size->empty() || error != std::errc() || stop != end || width < kLeast || width > kMost) {
    options.Fail("--size takes a width in pixels from " + std::to_string(kLeast) + " to " +
                 std::to_string(kMost) + "; got " + Quoted(*size));
  }
  return width;
}

// What a command says of each way out of a question it cannot ask.
const HowToAnswer kReadingAnswers{
    "give --dst for the first time round, summer time, or --no-dst for the second",
    "give --sky precise for the offset itself, or --zone to take an entry",
    "leave out --dst to take the place's clock, or set the clock by hand with --zone (and "
    "--dst for summer time)",
    "leave out --no-dst to take the place's clock, or set the clock by hand with --zone",
    "give --dst for the first time round, on %1, or --no-dst for the second, on %2"};

HouseSystem Read_House_System(const OptionReader& options, const std::string& name) {
  const std::optional<HouseSystem> system = House_System_Named(name);
  if (!system) options.Fail("--houses takes " + House_System_Choices() + "; got " + Quoted(name));
  return *system;
}

const Atlas& Required_Atlas(const OptionReader& options) {
  const Outcome<const Atlas*> atlas = Shared_Atlas();
  if (!atlas) options.Fail("the place atlas is unavailable: " + atlas.error().message);
  // The first star opens the outcome and the second follows the pointer. The caller gets a
  // reference to the shared atlas and does not own it.
  return **atlas;
}

FoundPlace Place_Option_Or_Fail(const OptionReader& options, const std::string& query) {
  // The text is checked before the atlas is asked for, so a blank or malformed place is reported
  // as such even where no atlas is available.
  if (Is_Blank(query)) options.Fail("--place needs a place, for example --place \"Pune, India\"");
  options.Or_Fail(Check_Text_Value(query, "--place"));
  return options.Or_Fail(Find_Request_Place(Required_Atlas(options), query));
}

// The request as the options give it: the entries, the place the atlas finds
// for --place and what was given beside it, the choices.
ReadingRequest Gather_Request(const OptionReader& options, const ReadingChoice& choice,
                              bool describe) {
  ReadingRequest request;
  request.entries = Read_Reading_Options(options);
  request.choice = choice;
  request.describe = describe;
  // A command has no dialog: the reading goes out, and the warning says what
  // it gets wrong.
  request.hourOffAccepted = true;
  request.how = kReadingAnswers;
  const auto query = options.Get("--place");
  // Without a place the fields below keep their defaults; the zone and coordinates were then
  // required by Read_Reading_Options and are in the entries already.
  if (!query) return request;
  FoundPlace taken = Place_Option_Or_Fail(options, *query);
  request.place = taken.place;
  request.namesakes = std::move(taken.namesakes);
  // These record which values were typed beside the place. With --place and --lon but no --lat,
  // only the latitude is marked as coming from the place.
  request.zoneSetByHand = options.Has("--zone");
  request.lonFromPlace = !options.Has("--lon");
  request.latFromPlace = !options.Has("--lat");
  request.said = options.Has("--dst")      ? DaylightSaid::Daylight
                 : options.Has("--no-dst") ? DaylightSaid::Standard
                                           : DaylightSaid::Nothing;
  return request;
}

namespace {

// A date option's value, YYYY-MM-DD.
std::optional<CivilDate> Read_Date_Option(const OptionReader& options, const std::string& key) {
  const auto text = options.Get(key);
  if (!text) return std::nullopt;
  // A date that was typed but cannot be parsed is refused, so an empty result from this helper
  // means only that the option was absent.
  const std::optional<CivilDate> date = Parse_Civil_Date(*text);
  if (!date) options.Fail(key + " takes a date, YYYY-MM-DD; got " + Quoted(*text));
  return date;
}

}  // namespace

// Reads the span from either an age or a pair of dates, never both. The --on date comes back apart
// from the request, because the caller has to put the present day in its place when it is absent.
TimelineRequest Read_Timeline_Span(const OptionReader& options, std::optional<CivilDate>& on) {
  TimelineRequest request;
  if (options.Has("--to-age") && (options.Has("--from") || options.Has("--to"))) {
    options.Fail("--to-age and --from/--to ask for two spans");
  }
  if (const auto age = options.Get("--to-age")) {
    const auto n = Parse_Digits(*age);
    // The digits must parse before the range is tested. Zero is refused, and kMostTimelineAge
    // itself is still allowed.
    if (!n || *n < 1 || *n > kMostTimelineAge) {
      options.Fail("--to-age takes a whole number of years from 1 to " +
                   std::to_string(kMostTimelineAge) + "; got " + Quoted(*age));
    }
    request.toAge = *n;
  }
  request.from = Read_Date_Option(options, "--from");
  request.to = Read_Date_Option(options, "--to");
  on = Read_Date_Option(options, "--on");
  return request;
}

// The count is the number of points in the chart in use, so it must be known before this is
// called. A mask of 0 tells the caller that --points was not given.
PointMask Read_Timeline_Points(const OptionReader& options, int count) {
  const auto points = options.Get("--points");
  if (!points) return 0;
  const Outcome<PointMask> mask = Parse_Points(*points, count);
  if (!mask) options.Fail("--points: " + mask.error().message);
  return *mask;
}

}  // namespace halvarin
