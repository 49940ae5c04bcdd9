#include "cli/cli.h"

#include <swephexp.h>
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "astro/precise_sky.h"
#include "atlas/atlas.h"
#include "atlas/qt_atlas.h"
#include "birth/check_entries.h"
#include "birth/zone_table.h"
#include "cli/batch.h"
#include "cli/entry_values.h"
#include "cli/json_writer.h"
#include "cli/place_values.h"
#include "cli/reading_json.h"
#include "platform/web_pages.h"
#include "reading/chart_painter.h"
#include "reading/positions.h"
#include "reading/reading.h"
#include "reading/reading_document.h"
#include "reading/reading_files.h"
#include "sabian/sabian_table.h"

namespace halvarin {

namespace {

constexpr std::string_view kUsage =
    "Usage: halvarin COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  reading   a Sabian symbol reading for a birth\n"
    "            --name TEXT --date YYYY-MM-DD --time HH:MM[:SS] --zone N|TEXT [--dst]\n"
    "            --lon DEG:MIN{E|W} --lat DEG:MIN{N|S}, or --place TEXT for the last three\n"
    "            [--json | --format text|json|html|pdf|svg|png] [--output FILE] [--size N]\n"
    "            [--sky classic|precise] [--numbering classic|traditional]\n"
    "            [--time-window MINUTES] (--time unknown for an unknown time)\n"
    "            [--whole-chart [--node mean|true]] (with --sky precise)\n"
    "  zones     the 71 time zones: list position, a tab, the entry's text\n"
    "  places    places in the atlas whose name begins with QUERY: places QUERY [--json]\n"
    "  symbols   the 360 Sabian degrees, or one: symbols [N] [--json]\n"
    "  batch     many readings from CSV rows: batch [FILE|-] [--json] [--output FILE] [--jobs N]\n"
    "            [--sky classic|precise] [--numbering classic|traditional]\n"
    "            [--whole-chart [--node mean|true]] (with --sky precise)\n"
    "            (a 'window' column gives each row a birth-time window)\n"
    "\n"
    "Run 'halvarin COMMAND --help' for a command's options, 'halvarin --version' for the\n"
    "program's version. Without a command, halvarin opens its window.\n";

constexpr std::string_view kReadingHelp =
    "Usage: halvarin reading --name TEXT --date YYYY-MM-DD --time HH:MM[:SS] --zone N|TEXT\n"
    "                        [--dst] --lon DEG:MIN{E|W} --lat DEG:MIN{N|S}\n"
    "                        [--json | --format text|json|html|pdf|svg|png] [--output FILE]\n"
    "                        [--size N] [--sky classic|precise]\n"
    "                        [--numbering classic|traditional] [--time-window MINUTES]\n"
    "                        [--whole-chart [--node mean|true]]\n"
    "       halvarin reading --name TEXT --date YYYY-MM-DD --time HH:MM[:SS] --place TEXT\n"
    "                        [--dst | --no-dst] [--zone N|TEXT] [--lon ...] [--lat ...] ...\n"
    "\n"
    "  --name TEXT        the person's name\n"
    "  --date YYYY-MM-DD  the birth date, 1901-01-01 to 2050-12-31\n"
    "  --time HH:MM[:SS]  the local clock time of birth (seconds are ignored), or unknown:\n"
    "                     the reading is made for 12:00 and says, for each body, every\n"
    "                     degree it reaches during the local birth day\n"
    "  --zone N|TEXT      the time zone: list position 0 to 70, or the entry's exact text\n"
    "                     (see 'halvarin zones')\n"
    "  --dst              daylight saving time was in force\n"
    "  --place TEXT       the birth place, found in the atlas as 'halvarin places' finds it\n"
    "                     (\"Pune, India\"): it gives the coordinates, and the zone entry\n"
    "                     and daylight-saving box for the offset in force at the birth\n"
    "                     time; --lon, --lat and --zone given beside it win. A time the\n"
    "                     clocks skipped is refused; one they repeated needs --dst (summer\n"
    "                     time, the first time round) or --no-dst (the second); at other\n"
    "                     times they must agree with the place's clock. The\n"
    "                     precise sky takes the offset in force to the second; the\n"
    "                     classic sky refuses an offset the zone list lacks (Nepal's\n"
    "                     +5:45) unless --zone says which entry to take.\n"
    "  --no-dst           beside --place: summer time was not in force\n"
    "  --lon DEG:MIN{E|W} the birth place's longitude, for example 77:13E\n"
    "  --lat DEG:MIN{N|S} the birth place's latitude, for example 28:36N\n"
    "  --json             one JSON object instead of text (the same as --format json)\n"
    "  --format FORMAT    text (the default), json, html or pdf: the reading as a document,\n"
    "                     with the chart wheel and summary on its first page (text: the\n"
    "                     summary table); svg or png: the wheel and summary alone, as one\n"
    "                     picture\n"
    "  --output FILE      write to FILE instead of standard output (needed for pdf and png;\n"
    "                     - is standard output); a failed write leaves no partial file and\n"
    "                     keeps any earlier one\n"
    "  --size N           the picture's width in pixels for svg and png, 200 to 8000\n"
    "                     (default 1200); it is as tall as A-series paper for its width\n"
    "  --sky SKY          classic (the default): the program's own formulas; precise: the\n"
    "                     true sky from Swiss Ephemeris (its files in\n"
    "                     /usr/share/libswe/ephe, or $HALVARIN_EPHE_PATH, through the almanac\n"
    "                     made from them; without them its analytic theory, and the reading\n"
    "                     says so)\n"
    "  --numbering N      classic (the default): degree N is the whole degrees passed, 0 read\n"
    "                     as 360; traditional: the degree being travelled, whole degrees\n"
    "                     passed plus one\n"
    "  --time-window MINUTES\n"
    "                     the birth time give or take MINUTES (0 to 720): the reading says,\n"
    "                     for each body, every degree it reaches at some whole minute of the\n"
    "                     window; JSON gives each body \"degreesInWindow\", their sorted list\n"
    "  --whole-chart      the whole chart: after Saturn, Uranus, Neptune, Pluto, the North\n"
    "                     Node, the Ascendant and the Midheaven (from the birth place's\n"
    "                     longitude and latitude), each with its three symbols; needs\n"
    "                     --sky precise\n"
    "  --node NODE        beside --whole-chart: mean (the default) or true, the node the\n"
    "                     chart gives; JSON says which as \"node\"\n"
    "With --sky or --numbering the reading says which sky and numbering made it and gives\n"
    "each body's exact position.\n";

constexpr std::string_view kZonesHelp =
    "Usage: halvarin zones\n"
    "\n"
    "Prints the 71 time zones in list order: list position, a tab, the entry's text.\n";

constexpr std::string_view kPlacesHelp =
    "Usage: halvarin places [--] QUERY [--json] [--limit N]\n"
    "\n"
    "Prints the places of the atlas whose name, or one of their other names, begins with\n"
    "QUERY, in any case and with or without accents. A region or country may follow, with\n"
    "or without a comma, by name or code (\"Springfield, Illinois\", \"Portland OR\",\n"
    "\"Pune, India\", \"London UK\"). Exact names come first, then longer ones, larger places\n"
    "before smaller ones: one a line, name, region and country, latitude, longitude, time\n"
    "zone and population. When nothing matches, names a typing slip away are printed as\n"
    "suggestions, and a note on stderr says so. A query longer than any place's name, region\n"
    "and country (300 characters), or of more than 8 parts, is refused.\n"
    "  --json      an array of objects with name, region, country, latitude, longitude,\n"
    "              timeZone, population, and \"suggestion\": true on a suggestion\n"
    "  --limit N   at most N places, 1 to 1000 (default 20)\n"
    "\n"
    "Place data: GeoNames (www.geonames.org), CC BY 4.0.\n";

constexpr std::string_view kSymbolsHelp =
    "Usage: halvarin symbols [N] [--json]\n"
    "\n"
    "Prints all 360 Sabian degrees in order, or degree N (1 to 360) alone:\n"
    "degree number, name, symbol and interpretation.\n"
    "  --json   an array of objects with degree, sign, name, symbol, interpretation\n";

constexpr std::string_view kBatchHelp =
    "Usage: halvarin batch [FILE|-] [--json] [--output FILE] [--jobs N]\n"
    "\n"
    "Reads CSV (RFC 4180, UTF-8) from FILE, or from standard input without FILE or with '-',\n"
    "and gives one reading a row, in input order. The first line names the columns\n"
    "name,date,time,zone,dst,lon,lat in any order; other columns are carried through.\n"
    "Each value is read as the reading command reads it: date YYYY-MM-DD, time HH:MM[:SS],\n"
    "zone a list position 0 to 70 or an entry's exact text, lon DEG:MIN{E|W}, lat\n"
    "DEG:MIN{N|S} (an empty coordinate counts as not given); dst is 1, yes, true or y when\n"
    "daylight saving time was in force and 0, no, false, n or empty when not. Blank lines\n"
    "are skipped. An optional column window gives a row a birth-time window: whole minutes\n"
    "0 to 720 either side of its time, or unknown (the time column is then not read and the\n"
    "reading is made for 12:00), or empty for none. CSV output then adds the columns\n"
    "sun_window to saturn_window (to midheaven_window for the whole chart), each body's\n"
    "degrees in the window separated by blanks\n"
    "(empty for a row without a window); JSON lines give each body \"degreesInWindow\".\n"
    "\n"
    "A column place names the birth place as 'halvarin reading --place' takes it; with it\n"
    "the columns zone, dst, lon and lat may be left out. In a row with a place, their empty\n"
    "cells give way to the place and filled ones win; dst says which reading of a time the\n"
    "clocks repeated and must otherwise agree with the place's clock. A line ends at LF, CRLF\n"
    "or a CR alone; every cell must be UTF-8 text. Under --sky precise a row whose zone\n"
    "comes from its place takes the offset in force to the second, even one the zone list\n"
    "lacks (Nepal's +5:45); the classic sky fails such a row unless its zone cell names an\n"
    "entry.\n"
    "\n"
    "  --json         one JSON object a line (line, name, zone, dst, with a place also place,\n"
    "                 timeZone, utcOffsetMinutes and summerTime, then zoneCorrection, bodies)\n"
    "                 instead of\n"
    "                 CSV; the default CSV is the input's columns followed by the degree\n"
    "                 numbers sun,moon,mercury,venus,mars,jupiter,saturn\n"
    "  --output FILE  write to FILE instead of standard output (- is standard output); it\n"
    "                 takes the place of an earlier file only when the run ends with status\n"
    "                 0 or 1; never the input file itself\n"
    "  --jobs N       worker threads, 1 (the default) to 256; the output is the same for any N\n"
    "  --sky SKY      classic (the default) or precise, as for 'halvarin reading'\n"
    "  --numbering N  classic (the default) or traditional, as for 'halvarin reading'; with\n"
    "                 --sky or --numbering each JSON line carries sky, numbering and, for the\n"
    "                 precise sky, ephemeris\n"
    "  --whole-chart  with --sky precise: the whole chart, as for 'halvarin reading'; CSV\n"
    "                 adds the columns uranus,neptune,pluto,node,ascendant,midheaven after\n"
    "                 saturn, JSON lines six more bodies and \"node\"\n"
    "  --node NODE    beside --whole-chart: mean (the default) or true\n"
    "\n"
    "A row that fails is left out and reported on stderr as 'halvarin batch: line N: MESSAGE',\n"
    "N being the line on which the record starts. Exit status: 0 when every row gave a\n"
    "reading, 1 when some failed, 2 when the input was refused (no header, a missing or\n"
    "repeated column, a bad option) or could not be read or written.\n";

// A refusal: the message goes to stderr and the command exits with status 2.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool Is_Help(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// Nothing but blanks and tabs, or nothing at all.
bool Is_Blank(std::string_view text) { return text.find_first_not_of(" \t") == text.npos; }

// "--" ends the options: every argument after it is an operand, even one
// that begins with a dash (places -- -x).
constexpr std::string_view kEndOfOptions = "--";

// True when --help or -h stands anywhere among a command's options, other
// than as the value of an option that takes one.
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

const std::vector<std::string_view> kReadingValued = {
    "--name",   "--date", "--time",      "--zone",  "--lon",         "--lat",  "--format",
    "--output", "--sky",  "--numbering", "--place", "--time-window", "--node", "--size"};
const std::vector<std::string_view> kBatchValued = {"--output", "--jobs", "--sky", "--numbering",
                                                    "--node"};

// Options of the form --key VALUE or --key=VALUE, and flags.
class OptionReader {
 public:
  OptionReader(std::string command, const std::vector<std::string>& args,
               std::vector<std::string_view> valued, std::vector<std::string_view> flags)
      : command_(std::move(command)) {
    for (std::size_t i = 1; i < args.size(); ++i) {
      std::string_view arg = args[i];
      if (arg == kEndOfOptions) {
        positional_.insert(positional_.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                           args.end());
        break;
      }
      if (arg.size() < 3 || arg.substr(0, 2) != "--") {
        positional_.emplace_back(arg);
        continue;
      }
      std::string key(arg);
      std::optional<std::string> value;
      if (const auto eq = arg.find('='); eq != std::string_view::npos) {
        key = std::string(arg.substr(0, eq));
        value = std::string(arg.substr(eq + 1));
      }
      const bool isValued = Contains(valued, key);
      if (!isValued && !Contains(flags, key)) Fail("unknown option " + Quoted(key));
      if (isValued && !value) {
        if (i + 1 >= args.size()) Fail(key + " needs a value");
        value = args[++i];
      }
      if (!isValued && value) Fail(key + " takes no value");
      // An option never takes another option as its value: "--output --json"
      // has left the file's name out.
      if (isValued && value->starts_with("--")) {
        Fail(key + " needs a value, not the option " + Quoted(*value) +
             (key == "--output" ? " (a file whose name begins with dashes is given as " + key +
                                      "=./" + *value + ")"
                                : std::string()));
      }
      if (options_.count(key) != 0) Fail(key + " is given twice");
      options_[key] = value.value_or("");
    }
  }

  std::optional<std::string> Get(const std::string& key) const {
    const auto found = options_.find(key);
    if (found == options_.end()) return std::nullopt;
    return found->second;
  }
  bool Has(const std::string& key) const { return options_.count(key) != 0; }
  const std::vector<std::string>& Positional() const { return positional_; }

  [[noreturn]] void Fail(const std::string& message) const {
    throw Refusal("halvarin " + command_ + ": " + message);
  }

 private:
  static bool Contains(const std::vector<std::string_view>& list, std::string_view key) {
    for (const auto item : list) {
      if (item == key) return true;
    }
    return false;
  }

  std::string command_;
  std::map<std::string, std::string> options_;
  std::vector<std::string> positional_;
};

// Fills one entry from an option's text; a malformed value refuses the
// command with the value rule's message.
void Read_Value(const OptionReader& options, const std::string& key, Entries& entries,
                ValueError (*parse)(std::string_view, std::string_view, Entries&), bool required,
                std::string_view missing) {
  const auto text = options.Get(key);
  if (!text) {
    if (required) options.Fail(key + " is missing: " + std::string(missing));
    return;
  }
  if (ValueError error = parse(*text, key, entries)) options.Fail(*error);
}

// --time unknown, in any case.
bool Unknown_Time(const OptionReader& options) {
  std::optional<TimeWindow> window;
  const auto time = options.Get("--time");
  return time && !Parse_Window_Value(*time, "--time", true, window) && window &&
         window->unknownTime;
}

// --time-window MINUTES, or --time unknown; neither asks for no window.
std::optional<TimeWindow> Read_Window(const OptionReader& options) {
  std::optional<TimeWindow> window;
  if (const auto minutes = options.Get("--time-window")) {
    if (Unknown_Time(options)) {
      options.Fail("--time-window and --time unknown ask for two windows");
    }
    if (minutes->empty()) options.Fail("--time-window needs a number of minutes, 0 to 720");
    if (ValueError error = Parse_Window_Value(*minutes, "--time-window", false, window)) {
      options.Fail(*error);
    }
  } else if (Unknown_Time(options)) {
    window = TimeWindow{true, 0};
  }
  return window;
}

Entries Read_Reading_Options(const OptionReader& options) {
  if (!options.Positional().empty()) {
    options.Fail("unexpected argument " + Quoted(options.Positional().front()));
  }
  Entries entries;
  if (ValueError error = Parse_Name_Value(options.Get("--name").value_or(""), "--name", entries)) {
    options.Fail(*error);
  }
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
  entries.isDaylightSaving = options.Has("--dst");
  if (options.Has("--dst") && options.Has("--no-dst")) {
    options.Fail("--dst and --no-dst say opposite things");
  }
  // A place gives the coordinates; without one they must be given.
  const bool place = options.Has("--place");
  Read_Value(options, "--lon", entries, Parse_Longitude_Value, !place,
             "the birth place's longitude, DEG:MIN followed by E or W, for example 77:13E");
  Read_Value(options, "--lat", entries, Parse_Latitude_Value, !place,
             "the birth place's latitude, DEG:MIN followed by N or S, for example 28:36N");
  return entries;
}

// --format text|json|html|pdf|svg|png; --json is the same as --format json.
std::string Read_Format(const OptionReader& options) {
  std::string format = options.Get("--format").value_or(options.Has("--json") ? "json" : "text");
  if (format != "text" && format != "json" && format != "html" && format != "pdf" &&
      format != "svg" && format != "png") {
    options.Fail("--format takes text, json, html, pdf, svg or png; got " + Quoted(format));
  }
  if (options.Has("--json") && format != "json") {
    options.Fail("--json and --format " + format + " ask for two formats");
  }
  return format;
}

// --sky and --numbering. The precise sky, when chosen, lives in `precise`.
ReadingChoice Read_Choice(const OptionReader& options, std::optional<PreciseSky>& precise) {
  ReadingChoice choice;
  if (const auto sky = options.Get("--sky")) {
    if (*sky == "precise") {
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
  return choice;
}

// The precise sky falls back from an almanac or an ephemeris folder it cannot
// use; when the person named one ($HALVARIN_ALMANAC, $HALVARIN_EPHE_PATH),
// standard error says it was not used and why (the reading says which sky
// it used).
void Note_Unused_Data(const std::optional<PreciseSky>& precise, std::string_view command,
                      std::ostream& err) {
  if (!precise) return;
  const char* almanac = std::getenv("HALVARIN_ALMANAC");
  std::string error;
  if (almanac != nullptr && *almanac != '\0' && Shared_Almanac(&error) == nullptr) {
    err << "halvarin " << command << ": note: $HALVARIN_ALMANAC is not used: " << error << "\n";
  }
  const char* folder = std::getenv("HALVARIN_EPHE_PATH");
  if (folder == nullptr || *folder == '\0' || precise->Ephemeris_Folder() != folder) return;
  if (const auto why = precise->Folder_Unused()) {
    err << "halvarin " << command << ": note: the ephemeris folder " << Quoted_Name(folder)
        << " ($HALVARIN_EPHE_PATH) is not used: " << *why << "\n";
  }
}

// Asked for a sky or a numbering, the output says which made the reading.
bool Describes_Method(const OptionReader& options) {
  return options.Has("--sky") || options.Has("--numbering");
}

int Write_File(const std::string& path, std::string_view content, std::ostream& err) {
  const SaveOutcome saved = Save_Bytes(path, content);
  if (saved.saved) return kExitOk;
  err << "halvarin reading: cannot write " << Quoted_Name(path) << ": " << saved.error.toStdString()
      << "\n";
  return kExitRefused;
}

// --size N: the picture's width in pixels, for svg and png only.
int Read_Picture_Width(const OptionReader& options, const std::string& format) {
  constexpr int kDefault = 1200, kLeast = 200, kMost = 8000;
  const auto size = options.Get("--size");
  if (!size) return kDefault;
  if (format != "svg" && format != "png") options.Fail("--size is for --format svg or png");
  int width = 0;
  const char* end = size->data() + size->size();
  const auto [stop, error] = std::from_chars(size->data(), end, width);
  if (size->empty() || error != std::errc() || stop != end || width < kLeast || width > kMost) {
    options.Fail("--size takes a width in pixels from " + std::to_string(kLeast) + " to " +
                 std::to_string(kMost) + "; got " + Quoted(*size));
  }
  return width;
}

// Pages and pictures are laid out with the fonts of a GUI session, which
// needs no display: one is made for the command when none is running.
bool Gui_Session(std::unique_ptr<QGuiApplication>& application, std::ostream& err) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
  // The application takes the platform arguments out of argv as it reads
  // them: they are laid out afresh for each session a process makes.
  static int argc = 0;
  static char name[] = "halvarin", platform[] = "-platform", offscreen[] = "offscreen";
  static char* argv[4] = {};
  argc = 3;
  argv[0] = name;
  argv[1] = platform;
  argv[2] = offscreen;
  argv[3] = nullptr;
  if (QCoreApplication::instance()) {
    err << "halvarin reading: this format needs a GUI application\n";
    return false;
  }
  // Starting, the toolkit asks for the runtime folder (to see whether it
  // runs in a sandbox); without XDG_RUNTIME_DIR it would make one in /tmp
  // and say so on standard error. A private folder stands in for that moment
  // and goes again.
  const bool runtimeSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
  QTemporaryDir runtime;
  if (!runtimeSet && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  application = std::make_unique<QGuiApplication>(argc, argv);
  if (!runtimeSet) qunsetenv("XDG_RUNTIME_DIR");
  return true;
}

int Command_Reading(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (Help_Asked(args, kReadingValued)) {
    out << kReadingHelp;
    return kExitOk;
  }
  const OptionReader options("reading", args, kReadingValued,
                             {"--dst", "--no-dst", "--json", "--whole-chart"});
  const std::string format = Read_Format(options);
  std::optional<PreciseSky> precise;
  ReadingChoice choice = Read_Choice(options, precise);
  choice.window = Read_Window(options);
  const bool describe = Describes_Method(options);
  const std::optional<std::string> output = options.Get("--output");
  if (output && output->empty()) options.Fail("--output needs a file name");
  if ((format == "pdf" || format == "png") && !output) {
    options.Fail("--format " + format + " needs --output FILE");
  }
  const int pictureWidth = Read_Picture_Width(options, format);
  Entries entries = Read_Reading_Options(options);
  std::optional<PlaceReading> place;
  if (const auto query = options.Get("--place")) {
    if (Is_Blank(*query))
      options.Fail("--place needs a place, for example --place \"Pune, India\"");
    if (ValueError error = Check_Utf8_Value(*query, "--place")) options.Fail(*error);
    BesidePlace beside;
    beside.zone = options.Has("--zone");
    beside.lon = options.Has("--lon");
    beside.lat = options.Has("--lat");
    beside.said = options.Has("--dst")      ? DaylightSaid::Daylight
                  : options.Has("--no-dst") ? DaylightSaid::Standard
                                            : DaylightSaid::Nothing;
    beside.sayDaylight =
        "give --dst for the first time round, summer time, or --no-dst for "
        "the second";
    beside.sayZone = "give --sky precise for the offset itself, or --zone to take an entry";
    beside.sayClock = options.Has("--dst")
                          ? "leave out --dst to take the place's clock, or set the clock by hand "
                            "with --zone (and --dst for summer time)"
                          : "leave out --no-dst to take the place's clock, or set the clock by "
                            "hand with --zone";
    beside.exactOffset = choice.sky->Takes_Exact_Offset();
    place.emplace();
    if (ValueError error = Fill_From_Place(*query, beside, entries, *place)) options.Fail(*error);
    if (place->zoneFromPlace) choice.offset = place->offsetSeconds;
  }
  Note_Unused_Data(precise, "reading", err);
  const ReadingOutcome outcome = Run_Reading(entries, {}, choice);
  if (outcome.failure) {
    err << "halvarin reading: " << outcome.failure->message << "\n";
    return kExitRefused;
  }
  if (place && place->hourOff && !choice.sky->Takes_Exact_Offset()) {
    // The reading goes out as asked; the person is told what it gets wrong.
    err << "halvarin reading: warning: " << *place->hourOff
        << "; give --sky precise for the offset itself\n";
  }
  const SabianTable table = LoadSabianTable();
  const auto make_document = [&] {
    ReadingDocument document = describe
                                   ? Described_Reading_Document(entries, *outcome.reading, table)
                                   : Reading_Document(entries, Symbols_Of(*outcome.reading), table);
    Add_Time_Window(document, *outcome.reading, table);
    Add_Chart(document, *outcome.reading, table);
    return document;
  };
  std::unique_ptr<QGuiApplication> application;
  if (format == "pdf" || format == "png" || format == "svg" || format == "html") {
    if (!Gui_Session(application, err)) return kExitRefused;
  }
  // "--output -" is standard output, as for other programs.
  const auto deliver = [&](std::string_view content) {
    if (output && *output != "-") return Write_File(*output, content, err);
    out << content;
    return kExitOk;
  };
  const auto deliver_bytes = [&](const QByteArray& bytes) {
    return deliver(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  };
  if (format == "pdf") return deliver_bytes(Document_Bytes(make_document(), DocumentFormat::Pdf));
  if (format == "png") {
    const QByteArray png = Chart_Png(*make_document().chart, pictureWidth);
    if (png.isEmpty()) {
      err << "halvarin reading: the picture could not be made\n";
      return kExitRefused;
    }
    return deliver_bytes(png);
  }
  std::ostringstream text;
  if (format == "json") {
    text << Reading_Json(entries, *outcome.reading, table, describe, place ? &*place : nullptr);
  } else if (format == "svg") {
    text << Chart_Svg(*make_document().chart, pictureWidth).toStdString();
  } else {
    const ReadingDocument document = make_document();
    text << (format == "html" ? Render_Html(document) : Render_Text(document));
  }
  return deliver(text.str());
}

int Command_Batch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (Help_Asked(args, kBatchValued)) {
    out << kBatchHelp;
    return kExitOk;
  }
  const OptionReader options("batch", args, kBatchValued, {"--json", "--whole-chart"});
  if (options.Positional().size() > 1) {
    options.Fail("takes one input file; got " + Quoted(options.Positional()[1]));
  }
  const std::string input = options.Positional().empty() ? "-" : options.Positional().front();
  BatchSettings settings;
  settings.json = options.Has("--json");
  std::optional<PreciseSky> precise;
  settings.choice = Read_Choice(options, precise);
  settings.describe = Describes_Method(options);
  if (const auto jobs = options.Get("--jobs")) {
    const auto n = Parse_Digits(*jobs);
    if (!n || *n < 1 || *n > kMaxBatchJobs) {
      options.Fail("--jobs takes a whole number from 1 to " + std::to_string(kMaxBatchJobs) +
                   "; got " + Quoted(*jobs));
    }
    settings.jobs = *n;
  }
  const std::optional<std::string> output = options.Get("--output");
  if (output && output->empty()) options.Fail("--output needs a file name");

  std::string error;
  const std::unique_ptr<ByteSource> source = Open_Input(input, error);
  if (!source) {
    err << error << "\n";
    return kExitRefused;
  }
  Note_Unused_Data(precise, "batch", err);
  if (!output || *output == "-") {
    StreamSink sink(out);
    const int status = Run_Batch(*source, sink, err, settings);
    out.flush();
    return status;
  }
  if (const auto refusal = Output_Is_Input(input, *output)) {
    err << *refusal << "\n";
    return kExitRefused;
  }
  const std::unique_ptr<OutputFile> file = Open_Output_File(*output, error);
  if (!file) {
    err << error << "\n";
    return kExitRefused;
  }
  const int status = Run_Batch(*source, *file, err, settings);
  // A refused run leaves the file as it was: the temporary file goes unused.
  if (status == kExitRefused) return status;
  if (!file->Commit(error)) {
    err << error << "\n";
    return kExitRefused;
  }
  return status;
}

int Command_Zones(const std::vector<std::string>& args, std::ostream& out) {
  if (Help_Asked(args, {})) {
    out << kZonesHelp;
    return kExitOk;
  }
  const OptionReader options("zones", args, {}, {});
  if (!options.Positional().empty()) {
    options.Fail("unexpected argument " + Quoted(options.Positional().front()));
  }
  for (std::size_t p = 0; p < ZoneTable.size(); ++p) out << p << '\t' << ZoneTable[p].text << '\n';
  return kExitOk;
}

// The atlas, or a refusal that says why it is unavailable.
const Atlas& Required_Atlas(const OptionReader& options) {
  std::string error;
  const Atlas* atlas = Shared_Atlas(&error);
  if (!atlas) options.Fail("the place atlas is unavailable: " + error);
  return *atlas;
}

int Command_Places(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (Help_Asked(args, {"--limit"})) {
    out << kPlacesHelp;
    return kExitOk;
  }
  const OptionReader options("places", args, {"--limit"}, {"--json"});
  if (options.Positional().size() > 1) {
    options.Fail("takes one QUERY; got " + Quoted(options.Positional()[1]) +
                 " too (put a query of several words in quotes)");
  }
  // An empty or blank query asks for nothing, as a missing one.
  if (options.Positional().empty() || Is_Blank(options.Positional().front())) {
    options.Fail("needs a QUERY, for example: halvarin places Pune");
  }
  if (ValueError error = Check_Utf8_Value(options.Positional().front(), "the QUERY")) {
    options.Fail(*error);
  }
  std::size_t limit = 20;
  if (const auto text = options.Get("--limit")) {
    const auto n = Parse_Digits(*text);
    if (!n || *n < 1 || *n > 1000) {
      options.Fail("--limit takes a whole number from 1 to 1000; got " + Quoted(*text));
    }
    limit = static_cast<std::size_t>(*n);
  }
  const std::string& query = options.Positional().front();
  if (const auto refusal = Atlas::Query_Refusal(query)) options.Fail(*refusal);
  const Atlas& atlas = Required_Atlas(options);
  const std::vector<PlaceMatch> matches = atlas.Find_Places(query, limit);
  const bool suggested = !matches.empty() && matches.front().quality == MatchQuality::Suggestion;
  std::ostringstream text;
  if (options.Has("--json")) {
    text << "[";
    for (std::size_t i = 0; i < matches.size(); ++i) {
      const Place& p = matches[i].place;
      text << (i == 0 ? "\n" : ",\n") << " {\"name\": " << Json_String(p.name)
           << ", \"region\": " << Json_String(p.region)
           << ", \"country\": " << Json_String(p.country)
           << ", \"latitude\": " << Json_Number(p.latitude)
           << ", \"longitude\": " << Json_Number(p.longitude)
           << ", \"timeZone\": " << Json_String(p.timeZone) << ", \"population\": " << p.population
           << (matches[i].quality == MatchQuality::Suggestion ? ", \"suggestion\": true" : "")
           << "}";
    }
    text << (matches.empty() ? "]\n" : "\n]\n");
  } else {
    for (const PlaceMatch& match : matches) {
      const Place& p = match.place;
      text << Place_Label(p) << '\t' << Json_Number(p.latitude) << '\t' << Json_Number(p.longitude)
           << '\t' << p.timeZone << '\t' << p.population << '\n';
    }
  }
  if (suggested) {
    err << "halvarin places: no place matches " << Quoted(query)
        << "; these are names a typing slip away\n";
  }
  out << text.str();
  // Nothing found, nor a name a typing slip away: said, with the closest
  // places as a reading names them.
  if (matches.empty()) {
    err << "halvarin places: " << Unknown_Place_Message(atlas, query) << "\n";
    return kExitRowsFailed;
  }
  return kExitOk;
}

int Command_Symbols(const std::vector<std::string>& args, std::ostream& out) {
  if (Help_Asked(args, {})) {
    out << kSymbolsHelp;
    return kExitOk;
  }
  const OptionReader options("symbols", args, {}, {"--json"});
  int first = 1;
  int last = 360;
  if (options.Positional().size() > 1) {
    options.Fail("takes at most one degree number; got " + Quoted(options.Positional()[1]));
  }
  if (options.Positional().size() == 1) {
    const std::string& text = options.Positional().front();
    const auto n = Parse_Digits(text);
    if (!n || *n < 1 || *n > 360) {
      options.Fail("the degree number must be a whole number from 1 to 360; got " + Quoted(text));
    }
    first = last = *n;
  }
  const SabianTable table = LoadSabianTable();
  std::ostringstream text;
  const bool json = options.Has("--json");
  if (json) text << "[";
  for (int n = first; n <= last; ++n) {
    const PositionTexts p = Position_Texts(n, table);
    if (json) {
      text << (n == first ? "\n" : ",\n") << " {\"degree\": " << n
           << ", \"sign\": " << Json_String(table.SabianSign(n))
           << ", \"name\": " << Json_String(p.name) << ", \"symbol\": " << Json_String(p.symbol)
           << ", \"interpretation\": " << Json_String(p.interpretation) << "}";
    } else {
      text << (n == first ? "" : "\n") << n << "  " << p.name << "\n" << p.symbol << "\n";
      if (!p.interpretation.empty()) text << p.interpretation << "\n";
    }
  }
  if (json) text << "\n]\n";
  out << text.str();
  return kExitOk;
}

}  // namespace

std::string Version_Text() {
  std::string text = kProgramCaption;
  text += "\nBuild: " HALVARIN_BUILD_TYPE ", " HALVARIN_COMPILER ", C++20, Qt " QT_VERSION_STR;
  text += " (running with Qt ";
  text += qVersion();
  text += ")\nSite: ";
  text += SiteBaseAddress();
  text += "\nLicense: GNU Affero General Public License, version 3 or later (AGPL-3.0-or-later)\n";
  char sweVersion[AS_MAXCH] = "";
  text += "Precise sky: Swiss Ephemeris ";
  text += swe_version(sweVersion);
  text += ", Copyright (C) 1997-2021 Astrodienst AG, Switzerland, GNU AGPL 3.0\n";
  text += "\nPlace data: GeoNames (www.geonames.org), licensed under CC BY 4.0\n";
  return text;
}

bool Is_Command(const std::vector<std::string>& args) { return !args.empty(); }

FdOutput::FdOutput(int fd) : fd_(fd), buffer_(std::size_t{1} << 16) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutput::~FdOutput() { Flush(); }

bool FdOutput::Write_All(const char* p, std::size_t n) {
  if (error_ != 0) return false;
  while (n > 0) {
    const ssize_t written = ::write(fd_, p, n);
    if (written < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return false;
    }
    p += written;
    n -= static_cast<std::size_t>(written);
  }
  return true;
}

bool FdOutput::Flush() {
  const auto pending = static_cast<std::size_t>(pptr() - pbase());
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return pending == 0 || Write_All(buffer_.data(), pending);
}

FdOutput::int_type FdOutput::overflow(int_type c) {
  if (!Flush()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize FdOutput::xsputn(const char* s, std::streamsize n) {
  const auto size = static_cast<std::size_t>(n);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(n));
    return n;
  }
  if (!Flush() || !Write_All(s, size)) return 0;
  return n;
}

int FdOutput::sync() { return Flush() ? 0 : -1; }

// The sub-commands, as Run_Command dispatches them.
constexpr std::array<std::string_view, 5> kCommands = {"reading", "zones", "symbols", "places",
                                                       "batch"};

int Run_Command_To_Fd(const std::vector<std::string>& args, int fd, std::ostream& err) {
  FdOutput buffer(fd);
  std::ostream out(&buffer);
  int status = Run_Command(args, out, err);
  out.flush();
  if (buffer.Error() == 0) return status;
  if (!buffer.Reported()) {
    const bool named =
        !args.empty() && std::find(kCommands.begin(), kCommands.end(), args[0]) != kCommands.end();
    err << "halvarin" << (named ? " " + args[0] : std::string())
        << ": cannot write standard output: " << std::strerror(buffer.Error()) << "\n";
  }
  return kExitRefused;
}

int Run_Command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    if (args.empty() || Is_Help(args[0])) {
      out << kUsage;
      return kExitOk;
    }
    if (args[0] == "--version") {
      out << Version_Text();
      return kExitOk;
    }
    const std::string& command = args[0];
    if (command == "reading") return Command_Reading(args, out, err);
    if (command == "zones") return Command_Zones(args, out);
    if (command == "symbols") return Command_Symbols(args, out);
    if (command == "places") return Command_Places(args, out, err);
    if (command == "batch") return Command_Batch(args, out, err);
    err << "halvarin: unknown command " << Quoted(command) << "\n\n" << kUsage;
    return kExitRefused;
  } catch (const Refusal& refusal) {
    err << refusal.what() << "\n";
    return kExitRefused;
  } catch (const std::runtime_error& error) {
    // The precise sky's library refused a moment.
    err << "halvarin: " << error.what() << "\n";
    return kExitRefused;
  }
}

}  // namespace halvarin
