/*
 * Runs one command line: it picks a command by the first argument, writes the result to the given
 * streams or to a file, and returns an exit status. Each command first answers a leading help
 * flag, then has OptionReader sort its remaining arguments and checks what it got. Bad arguments
 * throw Refusal from whatever depth finds them, and Run_Command turns that into a message and a
 * status. A reading passes from option text to Entries, through Run_Reading, and then to JSON or a
 * ReadingDocument that is rendered or saved.
 */
#include "app/cli.h"

#include <QGuiApplication>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "app/entry_values.h"
#include "app/json_writer.h"
#include "entry/check_entries.h"
#include "entry/positions.h"
#include "entry/reading.h"
#include "entry/zone_table.h"
#include "sabian/reading_document.h"
#include "sabian/reading_files.h"
#include "sabian/sabian_table.h"

namespace halvarin {

namespace {

constexpr std::string_view kUsage =
    "Usage: halvarin COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  reading   a Sabian symbol reading for a birth\n"
    "            --name TEXT --date YYYY-MM-DD --time HH:MM[:SS] --zone N|TEXT [--dst]\n"
    "            --lon DEG:MIN{E|W} --lat DEG:MIN{N|S}\n"
    "            [--json | --format text|json|html|pdf] [--output FILE]\n"
    "  zones     the 71 time zones: list position, a tab, the entry's text\n"
    "  symbols   the 360 Sabian degrees, or one: symbols [N] [--json]\n"
    "\n"
    "Run 'halvarin COMMAND --help' for a command's options.\n";

// The options and formats listed here repeat the lists Command_Reading gives to OptionReader and
// the names Read_Format accepts, so a new one must be added in each place.
constexpr std::string_view kReadingHelp =
    "Usage: halvarin reading --name TEXT --date YYYY-MM-DD --time HH:MM[:SS] --zone N|TEXT\n"
    "                        [--dst] --lon DEG:MIN{E|W} --lat DEG:MIN{N|S}\n"
    "                        [--json | --format text|json|html|pdf] [--output FILE]\n"
    "\n"
    "  --name TEXT        the person's name\n"
    "  --date YYYY-MM-DD  the birth date, 1901-01-01 to 2050-12-31\n"
    "  --time HH:MM[:SS]  the local clock time of birth (seconds are ignored)\n"
    "  --zone N|TEXT      the time zone: list position 0 to 70, or the entry's exact text\n"
    "                     (see 'halvarin zones')\n"
    "  --dst              daylight saving time was in force\n"
    "  --lon DEG:MIN{E|W} the birth place's longitude, for example 77:13E\n"
    "  --lat DEG:MIN{N|S} the birth place's latitude, for example 28:36N\n"
    "  --json             one JSON object instead of text (the same as --format json)\n"
    "  --format FORMAT    text (the default), json, html or pdf: the reading as a document\n"
    "  --output FILE      write to FILE instead of standard output (needed for pdf); a\n"
    "                     failed write leaves no partial file and keeps any earlier one\n";

constexpr std::string_view kZonesHelp =
    "Usage: halvarin zones\n"
    "\n"
    "Prints the 71 time zones in list order: list position, a tab, the entry's text.\n";

constexpr std::string_view kSymbolsHelp =
    "Usage: halvarin symbols [N] [--json]\n"
    "\n"
    "Prints all 360 Sabian degrees in order, or degree N (1 to 360) alone:\n"
    "degree number, name, symbol and interpretation.\n"
    "  --json   an array of objects with degree, sign, name, symbol, interpretation\n";

// A refusal: the message goes to stderr and the command exits with status 2.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Callers test only the argument right after the command, or the command itself. Further along,
// --help is refused as an unknown option and -h counts as a positional argument.
bool Is_Help(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// Options of the form --key VALUE or --key=VALUE, and flags.
class OptionReader {
 public:
  // Starts at index 1 because args[0] is the command's own name. The valued and flags lists are
  // needed only while parsing and are not kept.
  OptionReader(std::string command, const std::vector<std::string>& args,
               std::vector<std::string_view> valued, std::vector<std::string_view> flags)
      : command_(std::move(command)) {
    for (std::size_t i = 1; i < args.size(); ++i) {
      std::string_view arg = args[i];
      // Anything without two leading dashes, and a bare "--", is positional. So "-5" reaches the
      // command as a plain argument.
      if (arg.size() < 3 || arg.substr(0, 2) != "--") {
        positional_.emplace_back(arg);
        continue;
      }
      std::string key(arg);
      std::optional<std::string> value;
      // Splits at the first '=' only, so --name=A=B gives the key --name and the value A=B.
      if (const auto eq = arg.find('='); eq != std::string_view::npos) {
        key = std::string(arg.substr(0, eq));
        value = std::string(arg.substr(eq + 1));
      }
      const bool isValued = Contains(valued, key);
      if (!isValued && !Contains(flags, key)) Fail("unknown option " + Quoted(key));
      if (isValued && !value) {
        if (i + 1 >= args.size()) Fail(key + " needs a value");
        // Takes the next argument whatever it looks like, so a value may itself begin with dashes.
        // Advancing i keeps it from being read again as an option.
        value = args[++i];
      }
      // Even "--dst=" is refused, because an '=' with nothing after it still sets value, to an
      // empty string.
      if (!isValued && value) Fail(key + " takes no value");
      // A repeat is refused instead of letting the last one win. Both spellings share one key, so
      // --zone 5 --zone=6 counts as a repeat.
      if (options_.count(key) != 0) Fail(key + " is given twice");
      options_[key] = value.value_or("");
    }
  }

  // Tells an option that was not given (nullopt) from one given with empty text. For a flag that
  // is present it returns an empty string, so flags are tested with Has.
  std::optional<std::string> Get(const std::string& key) const {
    const auto found = options_.find(key);
    if (found == options_.end()) return std::nullopt;
    return found->second;
  }
  bool Has(const std::string& key) const { return options_.count(key) != 0; }
  const std::vector<std::string>& Positional() const { return positional_; }

  // Never returns, so code after a failed check may rely on what was checked, such as
  // dereferencing an optional, without an else branch.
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
  // Keys keep their leading dashes; a flag is stored with an empty value.
  std::map<std::string, std::string> options_;
  std::vector<std::string> positional_;
};

// Fills one entry from an option's text; a malformed value refuses the
// command with the value rule's message.
void Read_Value(const OptionReader& options, const std::string& key, Entries& entries,
                ValueError (*parse)(std::string_view, std::string_view, Entries&), bool required,
                std::string_view missing) {
  // An absent optional entry leaves entries untouched. The missing text is used only for required
  // options, which is why the coordinates pass an empty one.
  const auto text = options.Get(key);
  if (!text) {
    if (required) options.Fail(key + " is missing: " + std::string(missing));
    return;
  }
  if (ValueError error = parse(*text, key, entries)) options.Fail(*error);
}

// Checks run in the order written and the first failure ends the command, so only one problem is
// reported at a time. An absent name is not refused here; it goes on as an empty string.
Entries Read_Reading_Options(const OptionReader& options) {
  // Catches a value that lost its quotes: --name A B takes A as the name and leaves B here.
  if (!options.Positional().empty()) {
    options.Fail("unexpected argument " + Quoted(options.Positional().front()));
  }
  Entries entries;
  entries.name = options.Get("--name").value_or("");
  Read_Value(options, "--date", entries, Parse_Date_Value, true, "the birth date, YYYY-MM-DD");
  Read_Value(options, "--time", entries, Parse_Time_Value, true, "the birth time, HH:MM[:SS]");
  Read_Value(options, "--zone", entries, Parse_Zone_Value, true,
             "a list position 0 to 70 (see 'halvarin zones')");
  entries.isDaylightSaving = options.Has("--dst");
  // A missing coordinate leaves both of its boxes empty, for the checks to name.
  Read_Value(options, "--lon", entries, Parse_Longitude_Value, false, {});
  Read_Value(options, "--lat", entries, Parse_Latitude_Value, false, {});
  return entries;
}

// Json_String supplies the quotation marks as well as the text, so none are written around its
// results.
void Write_Position_Json(std::ostream& out, std::string_view caption, const PositionTexts& p) {
  out << "{\"position\": " << Json_String(caption) << ", \"degree\": " << p.degree
      << ", \"name\": " << Json_String(p.name) << ", \"symbol\": " << Json_String(p.symbol)
      << ", \"interpretation\": " << Json_String(p.interpretation) << "}";
}

void Write_Reading_Json(std::ostream& out, const Entries& entries, const Reading& reading,
                        const SabianTable& table) {
  // positions, kBodyNames, longitudes and symbols are all read with the same index k, so they must
  // list the bodies in the same order.
  const auto positions = Reading_Positions(reading.symbols, table);
  out << "{\"name\": " << Json_String(entries.name)
      << ",\n \"zoneCorrection\": {\"hours\": " << reading.zone.CorrectionHours
      << ", \"minutes\": " << reading.zone.CorrectionMinutes << "},\n \"bodies\": [";
  for (std::size_t k = 0; k < positions.size(); ++k) {
    out << (k == 0 ? "\n" : ",\n") << "  {\"body\": " << Json_String(kBodyNames[k])
        << ", \"longitude\": " << Json_Number(reading.longitudes[k])
        << ", \"degree\": " << reading.symbols[k] << ", \"positions\": [";
    for (std::size_t i = 0; i < positions[k].size(); ++i) {
      // The comma goes before each item except the first, so the list never ends with one.
      out << (i == 0 ? "\n    " : ",\n    ");
      Write_Position_Json(out, kPositionCaptions[i], positions[k][i]);
    }
    out << "]}";
  }
  out << "]}\n";
}

// --format text|json|html|pdf; --json is the same as --format json.
std::string Read_Format(const OptionReader& options) {
  // An explicit --format wins over --json at this step; the conflict is checked below, after the
  // name is known to be valid. So --json --format json passes, while --json --format html is
  // refused.
  std::string format = options.Get("--format").value_or(options.Has("--json") ? "json" : "text");
  if (format != "text" && format != "json" && format != "html" && format != "pdf") {
    options.Fail("--format takes text, json, html or pdf; got " + Quoted(format));
  }
  if (options.Has("--json") && format != "json") {
    options.Fail("--json and --format " + format + " ask for two formats");
  }
  return format;
}

int Write_File(const std::string& path, const std::string& content, std::ostream& err) {
  // The path is read as UTF-8, and the content's bytes are passed on unchanged.
  const SaveOutcome saved =
      Save_Bytes(QString::fromStdString(path), QByteArray::fromStdString(content));
  if (saved.saved) return kExitOk;
  err << "halvarin reading: cannot write " << Quoted(path) << ": " << saved.error.toStdString()
      << "\n";
  return kExitRefused;
}

int Write_Pdf(const std::string& path, const ReadingDocument& document, std::ostream& err) {
  // Pages are laid out with the fonts of a GUI session, which needs no display.
  std::unique_ptr<QGuiApplication> application;
  // A running GUI application is reused. Otherwise one is created here and lives until this
  // function returns, which covers the save.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    // Qt keeps references to argc and argv for as long as the application exists and may alter
    // them, so they are static and writable.
    static int argc = 3;
    static char name[] = "halvarin", platform[] = "-platform", offscreen[] = "offscreen";
    static char* argv[] = {name, platform, offscreen, nullptr};
    // Qt allows one application object per process, so a non-GUI one that already exists rules out
    // creating another.
    if (QCoreApplication::instance()) {
      err << "halvarin reading: PDF output needs a GUI application\n";
      return kExitRefused;
    }
    application = std::make_unique<QGuiApplication>(argc, argv);
  }
  const SaveOutcome saved =
      Save_Document(QString::fromStdString(path), DocumentFormat::Pdf, document);
  if (saved.saved) return kExitOk;
  err << "halvarin reading: cannot write " << Quoted(path) << ": " << saved.error.toStdString()
      << "\n";
  return kExitRefused;
}

int Command_Reading(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() > 1 && Is_Help(args[1])) {
    out << kReadingHelp;
    return kExitOk;
  }
  const OptionReader options(
      "reading", args,
      {"--name", "--date", "--time", "--zone", "--lon", "--lat", "--format", "--output"},
      {"--dst", "--json"});
  // The format and output options are settled before the birth data is read, so a bad format is
  // reported ahead of a missing date.
  const std::string format = Read_Format(options);
  const std::optional<std::string> output = options.Get("--output");
  // Reached by --output= or by an empty quoted argument.
  if (output && output->empty()) options.Fail("--output needs a file name");
  // Write_Pdf is later given *output without another test, so this check must stay ahead of it.
  if (format == "pdf" && !output) options.Fail("--format pdf needs --output FILE");
  const Entries entries = Read_Reading_Options(options);
  const ReadingOutcome outcome = Run_Reading(entries);
  // The reading is dereferenced only after a failure has been ruled out. The failure's message is
  // printed as it stands, without the command prefix that Fail adds.
  if (outcome.failure) {
    err << outcome.failure->message << "\n";
    return kExitRefused;
  }
  const SabianTable table = LoadSabianTable();
  if (format == "pdf") {
    return Write_Pdf(*output, Reading_Document(entries, outcome.reading->symbols, table), err);
  }
  // The whole result is built in memory first, so the same string can go to a file or to the
  // output stream.
  std::ostringstream text;
  if (format == "json") {
    Write_Reading_Json(text, entries, *outcome.reading, table);
  } else {
    const ReadingDocument document = Reading_Document(entries, outcome.reading->symbols, table);
    text << (format == "html" ? Render_Html(document) : Render_Text(document));
  }
  if (output) return Write_File(*output, text.str(), err);
  out << text.str();
  return kExitOk;
}

int Command_Zones(const std::vector<std::string>& args, std::ostream& out) {
  if (args.size() > 1 && Is_Help(args[1])) {
    out << kZonesHelp;
    return kExitOk;
  }
  // With both lists empty, every argument that starts with two dashes and has more after them is
  // refused as unknown.
  const OptionReader options("zones", args, {}, {});
  if (!options.Positional().empty()) {
    options.Fail("unexpected argument " + Quoted(options.Positional().front()));
  }
  for (std::size_t p = 0; p < ZoneTable.size(); ++p) out << p << '\t' << ZoneTable[p].text << '\n';
  return kExitOk;
}

int Command_Symbols(const std::vector<std::string>& args, std::ostream& out) {
  if (args.size() > 1 && Is_Help(args[1])) {
    out << kSymbolsHelp;
    return kExitOk;
  }
  const OptionReader options("symbols", args, {}, {"--json"});
  // The range is inclusive at both ends. Without an argument it covers 1 to 360; "symbols 45" sets
  // both ends to 45 and the loop runs once.
  int first = 1;
  int last = 360;
  if (options.Positional().size() > 1) {
    options.Fail("takes at most one degree number; got " + Quoted(options.Positional()[1]));
  }
  if (options.Positional().size() == 1) {
    const std::string& text = options.Positional().front();
    const auto n = Parse_Digits(text);
    // Refuses text that gives no number, and numbers such as 0 or 361. The degree is dereferenced
    // only once it is known to exist.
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
      // A single degree is still written inside an array, so readers of the JSON meet one shape in
      // both cases.
      text << (n == first ? "\n" : ",\n") << " {\"degree\": " << n
           << ", \"sign\": " << Json_String(table.SabianSign(n))
           << ", \"name\": " << Json_String(p.name) << ", \"symbol\": " << Json_String(p.symbol)
           << ", \"interpretation\": " << Json_String(p.interpretation) << "}";
    } else {
      // A blank line separates entries, with none before the first. An empty interpretation gets
      // no line here, while the JSON form keeps it as an empty string.
      text << (n == first ? "" : "\n") << n << "  " << p.name << "\n" << p.symbol << "\n";
      if (!p.interpretation.empty()) text << p.interpretation << "\n";
    }
  }
  if (json) text << "\n]\n";
  out << text.str();
  return kExitOk;
}

}  // namespace

// True for any argument at all, known command or not; Run_Command is what reports an unknown one.
bool Is_Command(const std::vector<std::string>& args) { return !args.empty(); }

int Run_Command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    // No arguments at all counts as a request for help: usage goes to the normal output with a
    // success status. An unknown command gets the same usage on err with the refusal status.
    if (args.empty() || Is_Help(args[0])) {
      out << kUsage;
      return kExitOk;
    }
    const std::string& command = args[0];
    if (command == "reading") return Command_Reading(args, out, err);
    if (command == "zones") return Command_Zones(args, out);
    if (command == "symbols") return Command_Symbols(args, out);
    err << "halvarin: unknown command " << Quoted(command) << "\n\n" << kUsage;
    return kExitRefused;
  } catch (const Refusal& refusal) {
    // The message already carries its command prefix from Fail. Only Refusal is handled here;
    // other exceptions pass on to the caller.
    err << refusal.what() << "\n";
    return kExitRefused;
  }
}

}  // namespace halvarin
