/*
 * Manages the library of saved births from the command line and hands births on to other commands.
 * Command_Births picks a sub-command, which reads its options before it turns to the library file.
 * A refusal inside a sub-command is thrown through OptionReader's Fail or Or_Fail and caught in
 * Command_Births, so the code after such a call can rely on the value. Load_Saved_Birth and
 * Saved_Births_Feed return their refusals instead, and Saved_Birth_Or_Fail turns a birth into a
 * reading request and throws.
 */
#include "cli/command_births.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "atlas/qt_atlas.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/json_writer.h"
#include "request/births_csv.h"
#include "request/births_import.h"
#include "request/csv_reader.h"
#include "request/entry_values.h"
#include "request/saved_birth.h"

namespace halvarin {

// The option names, import columns and exit statuses given here are fixed by code elsewhere, so a
// change there has to be made in this text too. The statuses 0, 1 and 2 are kExitOk,
// kExitRowsFailed and kExitRefused.
const std::string_view kBirthsHelp =
    "Usage: halvarin births list [QUERY] [--json]\n"
    "       halvarin births add --name TEXT --date YYYY-MM-DD --time HH:MM[:SS]|unknown\n"
    "                           (--zone N|TEXT [--dst] --lon DEG:MIN{E|W} --lat DEG:MIN{N|S}\n"
    "                            | --place TEXT [--dst | --no-dst] [--zone ...] [--lon ...]\n"
    "                            [--lat ...]) [--time-window MINUTES] [--sky classic|precise]\n"
    "                           [--numbering classic|traditional] [--whole-chart\n"
    "                           [--node mean|true] [--houses SYSTEM]] [--note TEXT]\n"
    "                           [--again | --replace ID]\n"
    "       halvarin births show ID [--json]\n"
    "       halvarin births remove ID\n"
    "       halvarin births import FILE|-\n"
    "       halvarin births export [--json] [--output FILE]\n"
    "       halvarin births check [--rebuild-index]\n"
    "\n"
    "The library of saved births: one SQLite file, births.sqlite in halvarin's folder of\n"
    "the data home ($XDG_DATA_HOME, else ~/.local/share), or the file $HALVARIN_BIRTHS\n"
    "names. It is made private to you (0600, in a folder made 0700). A birth keeps the\n"
    "entries as given (the time window, sky, numbering, points and houses with them), a\n"
    "note and when it was saved and changed; its reading is made again each time\n"
    "('halvarin reading --birth ID', 'halvarin timeline --birth ID', 'halvarin batch\n"
    "--births').\n"
    "\n"
    "  list    the births whose name, place or note holds QUERY (any case), by name: id,\n"
    "          name, date, time, place or coordinates, saved, tab-separated; --json: an\n"
    "          array of objects\n"
    "  add     saves a birth given as 'halvarin reading' takes it, checked as a reading is,\n"
    "          with --note TEXT beside it (a note may run over several lines; one that\n"
    "          begins with dashes is given as --note=TEXT); prints its id. A birth the\n"
    "          library holds already (the same entries, the name in any case) is not\n"
    "          saved: the command names its id and exits 1; --again saves it once more,\n"
    "          --replace ID puts the entries in place of the birth ID\n"
    "  show    one birth's entries, note and times; --json: one object\n"
    "  remove  removes one birth\n"
    "  import  saves the births of CSV in the batch command's columns (name,date,time,zone,\n"
    "          dst,lon,lat, or place instead of the last four; window 'unknown' for an\n"
    "          unknown time, or minutes either side), with the optional columns sky,\n"
    "          numbering, whole_chart (1 for the whole chart), node, houses, note, saved\n"
    "          and changed; other columns are ignored. Each row is checked as a reading is; a\n"
    "          refused row is reported as 'halvarin births import: line N: MESSAGE' and the\n"
    "          good ones are saved in one transaction. A birth the library holds already\n"
    "          is not saved again, and is counted.\n"
    "  export  every birth as CSV in those columns (what import reads back: export, import\n"
    "          into an empty library and export again give the same bytes); --json: an\n"
    "          array of objects; --output FILE writes FILE, keeping an earlier one if the\n"
    "          write fails; never the library's own file or one kept beside it\n"
    "  check   checks every page, every index and the search index, and says what it\n"
    "          found; --rebuild-index makes a damaged search index again from the births\n"
    "          when they are sound (nothing else is ever written)\n"
    "\n"
    "A damaged library file is reported with what to do and never written to; a library\n"
    "from a newer Halvarin is read but not changed; while the search index is damaged,\n"
    "searches read every birth and nothing is changed. Exit status: 0 done, 1 some import\n"
    "rows refused, the birth saved already, or check found damage, 2 refused or failed.\n";

namespace {

// The options of a births sub-command, read as every command reads its own:
// args[0] is "births", args[1] the sub-command.
OptionReader Read_Options(const std::vector<std::string>& args,
                          std::vector<std::string_view> valued,
                          std::vector<std::string_view> flags) {
  // Dropping "births" puts the sub-command at the front: births list Ann becomes list Ann, read
  // under the name "births list". rest is never empty, since Command_Births comes here only with a
  // sub-command in args[1].
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  return OptionReader("births " + rest.front(), rest, std::move(valued), std::move(flags));
}

// The library, for reading, or for a change (refused at once when the
// library cannot take one, saying why). Why a library read is read-only is
// said on `err`.
enum class Use { Read, Change };

Outcome<std::unique_ptr<BirthStore>> Library_For(const OptionReader& options, std::ostream& err,
                                                 Use use) {
  StoreOpening opened = BirthStore::Open(Default_Births_Path());
  if (!opened) return Refuse(std::move(opened).error().message);
  std::unique_ptr<BirthStore> store = *std::move(opened);
  // A read-only library still serves Use::Read, with the notice as a warning; for Use::Change the
  // same notice becomes the refusal, before any work is done on the change.
  if (store->Read_Only()) {
    if (use == Use::Change) return Refuse(store->Notice());
    err << "halvarin " << options.Command() << ": " << store->Notice() << "\n";
  }
  return store;
}

// The same, or the command refused with why.
std::unique_ptr<BirthStore> Open_Library(const OptionReader& options, std::ostream& err, Use use) {
  auto store = Library_For(options, err, use);
  if (!store) options.Fail(store.error().message);
  return *std::move(store);
}

std::int64_t Read_Id(const OptionReader& options, std::string_view text) {
  const auto id = Parse_Digits(text);
  if (!id || *id < 1) {
    options.Fail("ID is a saved birth's number (see 'halvarin births list'); got " + Quoted(text));
  }
  return *id;
}

// Makes one JSON object without a line end; the callers add the separators. A missing window, node
// or house system becomes null, while an empty zone, place or coordinate stays an empty string.
// The window goes out unquoted, 15 and not "15", so b.window has to be empty or a valid JSON
// number. With an unknown time, time is null whatever b.time holds.
std::string Birth_Json(const SavedBirth& b) {
  std::ostringstream text;
  text << "{\"id\": " << b.id << ", \"name\": " << Json_String(b.name)
       << ", \"date\": " << Json_String(b.date)
       << ", \"time\": " << (b.timeUnknown ? std::string("null") : Json_String(b.time))
       << ", \"timeUnknown\": " << (b.timeUnknown ? "true" : "false")
       << ", \"zone\": " << Json_String(b.zone) << ", \"dst\": " << Json_String(b.dst)
       << ", \"lon\": " << Json_String(b.lon) << ", \"lat\": " << Json_String(b.lat)
       << ", \"place\": " << Json_String(b.place) << ", \"sky\": " << Json_String(b.sky)
       << ", \"numbering\": " << Json_String(b.numbering)
       << ", \"window\": " << (b.window.empty() ? std::string("null") : b.window)
       << ", \"wholeChart\": " << (b.wholeChart ? "true" : "false")
       << ", \"node\": " << (b.node.empty() ? std::string("null") : Json_String(b.node))
       << ", \"houses\": " << (b.houses.empty() ? std::string("null") : Json_String(b.houses))
       << ", \"note\": " << Json_String(b.note) << ", \"saved\": " << Json_String(b.saved)
       << ", \"changed\": " << Json_String(b.changed) << "}";
  return text.str();
}

// Streams the matching births in name order. The search index can prove damaged while the search
// runs, so the walk sits in a loop that may start over once, as long as nothing has been written.
int Births_List(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const OptionReader options = Read_Options(args, {}, {"--json"});
  const std::vector<std::string>& operands = options.Positional();
  if (operands.size() > 1) {
    options.Fail("takes one QUERY; got " + Quoted(operands[1]) +
                 " too (put a query of several words in quotes)");
  }
  const std::string query = operands.empty() ? "" : operands.front();
  options.Or_Fail(Check_Text_Value(query, "the QUERY"));
  auto store = Open_Library(options, err, Use::Read);
  // Remembered from before the search: a store that is read-only later but not here became so
  // during it, which is what the retry and the last notice look for.
  const bool readOnly = store->Read_Only();
  const bool json = options.Has("--json");
  // Each birth is written as it is read: the list holds one at a time.
  SavedBirth b;
  std::size_t written = 0;
  std::string text;
  for (int attempt = 0;; ++attempt) {
    auto cursor = store->Cursor(query, BirthOrder::Name);
    if (!cursor) options.Fail(cursor.error().message);
    StoreOutcome<bool> next = (*cursor)->Next(b);
    // Next has three answers: true with a birth in b, false at the end, or an error. The last two
    // both leave this loop and are told apart below.
    for (; next && *next; next = (*cursor)->Next(b)) {
      text.clear();
      if (json) {
        // The first birth brings the opening bracket and each later one the comma before it, so no
        // birth needs to know whether another follows.
        text += written == 0 ? "[\n " : ",\n ";
        text += Birth_Json(b);
      } else {
        text += std::to_string(b.id) + '\t' + b.name + '\t' + b.date + '\t' +
                (b.timeUnknown ? "unknown" : b.time) + '\t' +
                (b.place.empty() ? b.lon + " " + b.lat : b.place) + '\t' + b.saved + '\n';
      }
      out << text;
      ++written;
    }
    if (next) break;
    // A search that meets a damaged index before any birth reads the births
    // themselves; one that meets it later cannot take back what it wrote.
    if (written == 0 && attempt == 0 && !readOnly && store->Read_Only()) continue;
    // Reached on the second attempt, after a birth was written, or when the error did not turn the
    // store read-only.
    options.Fail(next.error().message);
  }
  if (json) out << (written == 0 ? "[]\n" : "\n]\n");
  // A search that met a damaged index read the births themselves: said.
  if (!readOnly && store->Read_Only()) {
    // Not said when the library was read-only from the start, as Open_Library has given the notice
    // then.
    err << "halvarin births list: " << store->Notice() << "\n";
  }
  return kExitOk;
}

// Builds a SavedBirth from the options and saves it as a new birth or in place of an old one.
// Every check that needs no library comes before the library is opened. Standard output gets the
// id alone; remarks go to the error stream.
int Births_Add(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const OptionReader options =
      Read_Options(args,
                   {"--name", "--date", "--time", "--zone", "--lon", "--lat", "--place", "--sky",
                    "--numbering", "--time-window", "--node", "--houses", "--note", "--replace"},
                   {"--dst", "--no-dst", "--whole-chart", "--again"});
  if (!options.Positional().empty()) {
    options.Fail("unexpected argument " + Quoted(options.Positional().front()));
  }
  const bool place = options.Has("--place");
  // Refuses a missing option only where needed is true; otherwise a missing one becomes an empty
  // text. --date and --time are needed in any case, --zone, --lon and --lat only without --place.
  const auto required = [&](const std::string& key, bool needed, std::string_view what) {
    if (needed && !options.Has(key)) options.Fail(key + " is missing: " + std::string(what));
    return options.Get(key).value_or("");
  };
  SavedBirth birth;
  birth.name = options.Get("--name").value_or("");
  birth.date = required("--date", true, "the birth date, YYYY-MM-DD");
  const std::string time = required("--time", true, "the birth time, HH:MM[:SS], or unknown");
  // Lowered for the comparison only: UNKNOWN and Unknown both mean no time, while a real time is
  // kept as typed. The lambda takes unsigned char because std::tolower is undefined for negative
  // values other than EOF.
  std::string lowered = time;
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  birth.timeUnknown = lowered == "unknown";
  if (!birth.timeUnknown) birth.time = time;
  if (const auto window = options.Get("--time-window")) {
    if (birth.timeUnknown) options.Fail("--time-window and --time unknown ask for two windows");
    birth.window = options.Or_Fail(Saved_Window_Text(*window, "--time-window"));
  }
  const std::string zone =
      required("--zone", !place, "a list position 0 to 70 (see 'halvarin zones'), or --place");
  birth.zone = options.Or_Fail(Saved_Zone_Text(zone, "--zone"));
  if (options.Has("--dst") && options.Has("--no-dst")) {
    options.Fail("--dst and --no-dst say opposite things");
  }
  if (options.Has("--no-dst") && !place) options.Fail("--no-dst goes beside --place");
  // Three states: daylight time, standard time, or an empty text when neither flag was given.
  // Without --place, --no-dst has been refused above, so only the first and last can occur.
  birth.dst = options.Has("--dst")      ? std::string(saved_text::kDaylight)
              : options.Has("--no-dst") ? std::string(saved_text::kStandard)
                                        : std::string();
  birth.lon = required("--lon", !place, "the birth place's longitude, for example 77:13E");
  birth.lat = required("--lat", !place, "the birth place's latitude, for example 28:36N");
  birth.place = options.Get("--place").value_or("");
  // A blank --place has already lifted the demand for a zone and coordinates, so without this test
  // nothing would say where the birth was.
  if (place && Is_Blank(birth.place)) {
    options.Fail("--place needs a place, for example --place \"Pune, India\"");
  }
  // Sets birth.sky and birth.numbering; missing options go in as empty texts. It must run before
  // the whole chart is checked against birth.sky below.
  if (Check methods = Saved_Method_Texts(options.Get("--sky").value_or(""),
                                         options.Get("--numbering").value_or(""), birth);
      !methods) {
    options.Fail("--" + methods.error().message);
  }
  birth.wholeChart = options.Has("--whole-chart");
  if (options.Has("--node") && !birth.wholeChart) options.Fail("--node needs --whole-chart");
  birth.node = options.Or_Fail(
      Saved_Node_Text(options.Get("--node").value_or(""), birth.wholeChart, "--node"));
  if (options.Has("--houses") && !birth.wholeChart) options.Fail("--houses needs --whole-chart");
  birth.houses = options.Or_Fail(
      Saved_Houses_Text(options.Get("--houses").value_or(""), birth.wholeChart, "--houses"));
  if (birth.wholeChart && birth.sky != saved_text::kPrecise) {
    options.Fail("the whole chart needs --sky precise");
  }
  birth.note = options.Get("--note").value_or("");
  options.Or_Fail(Check_Note_Value(birth.note, "--note"));
  std::optional<std::int64_t> replace;
  // --again only lifts the test for an equal birth, a test that --replace does not make at all.
  if (const auto id = options.Get("--replace")) {
    if (options.Has("--again")) options.Fail("--again and --replace ask for two things");
    replace = Read_Id(options, *id);
  }
  // Each entry is refused by the option that gave it, as the reading
  // command refuses it; then the birth as a whole.
  {
    // entries is thrown away at the end of the block: the parsing is done for its refusals, and
    // the birth keeps its own texts. Empty coordinates are skipped, as they are allowed beside
    // --place.
    Entries entries;
    options.Or_Fail(Parse_Name_Value(birth.name, "--name", entries));
    options.Or_Fail(Parse_Date_Value(birth.date, "--date", entries));
    if (!birth.timeUnknown) options.Or_Fail(Parse_Time_Value(birth.time, "--time", entries));
    if (!birth.lon.empty()) options.Or_Fail(Parse_Longitude_Value(birth.lon, "--lon", entries));
    if (!birth.lat.empty()) options.Or_Fail(Parse_Latitude_Value(birth.lat, "--lat", entries));
  }
  options.Or_Fail(Check_Saved_Birth(birth));
  auto store = Open_Library(options, err, Use::Change);
  if (replace) {
    // Finding the old birth first refuses an unknown id and keeps the old name and date for the
    // message, since Replace puts the new entries over them.
    const StoreOutcome<SavedBirth> old = store->Find(*replace);
    if (!old) options.Fail(old.error().message);
    birth.id = *replace;
    if (const auto replaced = store->Replace(birth); !replaced) {
      options.Fail(replaced.error().message);
    }
    out << *replace << "\n";
    err << "halvarin births add: replaced " << *replace << " " << old->name << ", " << old->date
        << "\n";
    return kExitOk;
  }
  if (!options.Has("--again")) {
    // One birth is saved once: the same entries (the name in any case) are
    // the birth the library holds.
    const auto same = store->Same_Births(birth);
    if (!same) options.Fail(same.error().message);
    if (!same->empty()) {
      // After --again the library can hold several equal births; the message names the first one
      // returned.
      const std::string id = std::to_string(same->front());
      err << "halvarin births add: the library holds this birth already as " << id
          << "; nothing was saved (--again saves it once more, --replace " << id
          << " puts these entries in its place)\n";
      return kExitRowsFailed;
    }
  }
  const auto id = store->Add(birth);
  if (!id) options.Fail(id.error().message);
  out << *id << "\n";
  return kExitOk;
}

int Births_Show(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const OptionReader options = Read_Options(args, {}, {"--json"});
  if (options.Positional().size() != 1) options.Fail("takes one ID (see 'halvarin births list')");
  const std::int64_t id = Read_Id(options, options.Positional().front());
  auto store = Open_Library(options, err, Use::Read);
  const auto birth = store->Find(id);
  if (!birth) options.Fail(birth.error().message);
  if (options.Has("--json")) {
    out << Birth_Json(*birth) << "\n";
    return kExitOk;
  }
  const SavedBirth& b = *birth;
  std::ostringstream text;
  // An empty zone or coordinate means that the place supplies it, and is put into words. The time
  // window tests timeUnknown first: a birth of unknown time reads "unknown time", an empty window
  // "none", and a window of 15 "15 minutes either side".
  text << "Id: " << b.id << "\nName: " << b.name << "\nDate: " << b.date
       << "\nTime: " << (b.timeUnknown ? "unknown" : b.time)
       << "\nZone: " << (b.zone.empty() ? "from the place" : b.zone)
       << "\nDaylight saving: " << Saved_Daylight_Words(b)
       << "\nLongitude: " << (b.lon.empty() ? "from the place" : b.lon)
       << "\nLatitude: " << (b.lat.empty() ? "from the place" : b.lat) << "\nPlace: " << b.place
       << "\nSky: " << b.sky << "\nNumbering: " << b.numbering << "\nTime window: "
       << (b.timeUnknown      ? "unknown time"
           : b.window.empty() ? "none"
                              : b.window + " minutes either side")
       << "\nPoints: "
       << (b.wholeChart ? "the whole chart, " + b.node + " node" : std::string("the seven"))
       << (b.houses.empty() ? std::string() : ", " + b.houses + " houses") << "\nNote: " << b.note
       << "\nSaved: " << b.saved << "\nChanged: " << b.changed << "\n";
  out << text.str();
  return kExitOk;
}

// Looks the birth up before removing it, because the closing line names it and the name is gone
// from the library afterwards.
int Births_Remove(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const OptionReader options = Read_Options(args, {}, {});
  if (options.Positional().size() != 1) options.Fail("takes one ID (see 'halvarin births list')");
  const std::int64_t id = Read_Id(options, options.Positional().front());
  auto store = Open_Library(options, err, Use::Change);
  const auto birth = store->Find(id);
  if (!birth) options.Fail(birth.error().message);
  if (const auto removed = store->Remove(id); !removed) options.Fail(removed.error().message);
  out << "removed " << id << " " << birth->name << "\n";
  return kExitOk;
}

// Reads the file row by row and passes each sound birth to one BirthImport. A refused row is
// reported and skipped, but a refusal by the library stops the whole import. With one new birth,
// one already held and one bad row it prints "saved 1 birth, 1 already in the library, 1 refused"
// and returns kExitRowsFailed.
int Births_Import(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const OptionReader options = Read_Options(args, {}, {});
  if (options.Positional().size() != 1) options.Fail("takes one FILE, or - for standard input");
  const std::unique_ptr<ByteSource> source =
      options.Or_Fail(Open_Input(options.Positional().front()));
  // Each birth goes to the library's import as it is read, and none is
  // held. The library is opened at the first birth that passes its checks
  // (or at the end, when none did): an input refused as a whole leaves it
  // untouched.
  std::unique_ptr<BirthStore> store;
  // Declared after store, so it is destroyed first, while the library it works on is still there.
  // Null until start has succeeded.
  std::unique_ptr<BirthImport> import;
  Check taking;  // refused, with why, once the library takes no more births
  BirthsFile file;
  const auto start = [&]() -> Check {
    auto opened = Library_For(options, err, Use::Change);
    if (!opened) return Refused{std::move(opened).error()};
    store = *std::move(opened);
    auto begun = store->Import();
    if (!begun) {
      return Refuse(std::move(begun).error().message +
                    (file.births == 0 ? "" : "; no birth was saved"));
    }
    import = *std::move(begun);
    return {};
  };
  const Check read = Read_Births_File(
      *source, file,
      [&](const SavedBirth& birth) {
        // import is null only until the first birth. When start fails, taking holds why, and the
        // false returned next asks the reader to stop.
        if (!import) taking = start();
        if (!taking) return false;
        if (auto added = import->Add(birth); !added) {
          taking = Refuse(std::move(added).error().message + "; no birth was saved");
        }
        return taking.has_value();
      },
      [&err](const RefusedRow& row) {
        err << "halvarin births import: line " << row.line << ": " << row.message << "\n";
      });
  // taking is looked at before read: when the library refused a birth, its reason is the one to
  // report, not what the reader makes of being stopped.
  options.Or_Fail(taking);
  options.Or_Fail(read);
  // No birth passed, but Save below needs an import to work on. A library that cannot take a
  // change is thus refused even when there is nothing to save.
  if (!import) options.Or_Fail(start());
  // The one point where the births are kept: each earlier refusal leaves the function without it.
  const auto counts = import->Save();
  if (!counts) {
    options.Fail(counts.error().message + (file.births == 0 ? "" : "; no birth was saved"));
  }
  out << "saved " << counts->added << (counts->added == 1 ? " birth" : " births") << ", "
      << counts->skipped << " already in the library, " << file.refused << " refused\n";
  // Births already held do not count against the status, so importing a file of sound rows twice
  // ends in kExitOk both times.
  return file.refused == 0 ? kExitOk : kExitRowsFailed;
}

// Writes the whole library in id order, to a file or to standard output. The output path is tested
// against the library's own before either is opened, and a file is put in place only by the Commit
// at the end.
int Births_Export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const OptionReader options = Read_Options(args, {"--output"}, {"--json"});
  if (!options.Positional().empty()) {
    options.Fail("unexpected argument " + Quoted(options.Positional().front()));
  }
  const auto output = options.Get("--output");
  if (output && output->empty()) options.Fail("--output needs a file name");
  Refuse_Output_Into_Library(options);
  auto store = Open_Library(options, err, Use::Read);
  // The births are as private in the export as in the library.
  std::unique_ptr<OutputFile> file;
  if (output) file = options.Or_Fail(Open_Output_File(*output, true, {}));
  auto cursor = store->Cursor("", BirthOrder::Id);
  if (!cursor) options.Fail(cursor.error().message);
  // Each birth is written as it is read, a piece of text at a time: the
  // export holds one birth, however large the library.
  const bool json = options.Has("--json");
  // The CSV header starts the first piece, so an empty library still exports a header line; JSON
  // gets its opening bracket with the first birth.
  std::string text = json ? std::string() : Births_Csv_Header();
  // Sends the piece gathered in text and empties it. A failed file write ends the command here,
  // before Commit; failures of standard output are found later, by Run_Command_To_Fd.
  const auto write = [&] {
    if (file) {
      options.Or_Fail(file->Write(text));
    } else {
      out << text;
    }
    text.clear();
  };
  // A threshold, not a limit: a piece goes out once it has reached 65,536 bytes, so it may run
  // over by part of a birth.
  constexpr std::size_t kPieceBytes = 64 * 1024;
  SavedBirth b;
  std::size_t written = 0;
  StoreOutcome<bool> next = (*cursor)->Next(b);
  for (; next && *next; next = (*cursor)->Next(b)) {
    if (json) {
      text += written == 0 ? "[\n " : ",\n ";
      text += Birth_Json(b);
    } else {
      Append_Birth_Csv_Row(text, b);
    }
    ++written;
    if (text.size() >= kPieceBytes) write();
  }
  // Checked before the tail is written and the file committed, so a read that broke off cannot
  // pass for a full export.
  if (!next) options.Fail(next.error().message);
  if (json) text += written == 0 ? "[]\n" : "\n]\n";
  write();
  if (file) options.Or_Fail(file->Commit());
  return kExitOk;
}

// 'births check': every page, every index and the search index; with
// --rebuild-index, a damaged search index made again from sound births.
int Births_Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const OptionReader options = Read_Options(args, {}, {"--rebuild-index"});
  if (!options.Positional().empty()) {
    options.Fail("unexpected argument " + Quoted(options.Positional().front()));
  }
  // Goes to the file by its path and not through Open_Library, which ends the command when the
  // library cannot be opened; here damage has to come back as a result.
  const StoreOutcome<LibraryCheck> check =
      BirthStore::Check(Default_Births_Path(), options.Has("--rebuild-index"));
  // Damage found is the check's answer; a check that could not run failed.
  if (!check) {
    err << "halvarin births check: " << check.error().message << "\n";
    return kExitRefused;
  }
  if (check->sound) {
    out << check->message << "\n";
    return kExitOk;
  }
  err << "halvarin births check: " << check->message << "\n";
  return kExitRowsFailed;
}

}  // namespace

// Ends the command when Output_Not_Library objects to the --output path. Births_Export and
// Command_Batch call it before they open the library or the output, so nothing has been touched
// when it refuses.
void Refuse_Output_Into_Library(const OptionReader& options) {
  const auto output = options.Get("--output");
  if (!output) return;
  if (const Check apart = Output_Not_Library(*output, Default_Births_Path()); !apart) {
    options.Fail(apart.error().message);
  }
}

// Fetches one birth by the text of its id. The store lives only during the call, and the birth is
// moved out as a value of its own. Unlike Library_For, it gives no notice of a read-only library,
// having no error stream to say it on.
Outcome<SavedBirth> Load_Saved_Birth(std::string_view idText) {
  const auto id = Parse_Digits(idText);
  if (!id || *id < 1) {
    return Refuse("--birth takes a saved birth's number (see 'halvarin births list'); got " +
                  Quoted(idText));
  }
  StoreOpening opened = BirthStore::Open(Default_Births_Path());
  if (!opened) return Refuse(std::move(opened).error().message);
  auto birth = (*opened)->Find(*id);
  if (!birth) return Refuse(std::move(birth).error().message);
  return *std::move(birth);
}

// Gives the matching births as records for Run_Batch, in id order. The batch needs kept before the
// first record, to settle its columns, so it is filled from the same query ahead of the cursor; a
// refusal before that step leaves it as it was.
Outcome<std::unique_ptr<RecordFeed>> Saved_Births_Feed(std::string_view query,
                                                       BirthStore::PointsKept& kept) {
  StoreOpening opened = BirthStore::Open(Default_Births_Path());
  if (!opened) return Refuse(std::move(opened).error().message);
  std::unique_ptr<BirthStore> store = *std::move(opened);
  const auto points = store->Points_Kept(query);
  if (!points) return Refuse(points.error().message);
  kept = *points;
  auto cursor = store->Cursor(query, BirthOrder::Id);
  if (!cursor) return Refuse(std::move(cursor).error().message);
  // The cursor reads from the store, so the feed takes over both; the store would otherwise be
  // destroyed when this function returns.
  return std::unique_ptr<RecordFeed>(
      std::make_unique<SavedBirthsFeed>(std::move(store), *std::move(cursor)));
}

// A help word is looked for in every argument, so births add --note --help prints the help and
// saves nothing. Refusals thrown by a sub-command are printed here and give kExitRefused.
int Command_Births(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string sub = args.size() > 1 ? args[1] : "";
  if (sub.empty() || sub == "--help" || sub == "-h" ||
      std::find_if(args.begin() + 1, args.end(),
                   [](const std::string& a) { return a == "--help" || a == "-h"; }) != args.end()) {
    out << kBirthsHelp;
    return kExitOk;
  }
  try {
    if (sub == "list") return Births_List(args, out, err);
    if (sub == "add") return Births_Add(args, out, err);
    if (sub == "show") return Births_Show(args, out, err);
    if (sub == "remove") return Births_Remove(args, out, err);
    if (sub == "import") return Births_Import(args, out, err);
    if (sub == "export") return Births_Export(args, out, err);
    if (sub == "check") return Births_Check(args, out, err);
    err << "halvarin births: unknown sub-command " << Quoted(sub)
        << "; it takes list, add, show, remove, import, export or check\n";
    return kExitRefused;
  } catch (const CommandRefusal& refusal) {
    err << refusal.what() << "\n";
    return kExitRefused;
  }
}

// Makes the reading request for --birth: the saved birth gives the entries, and method options on
// the command line replace its own one by one. choice.sky can point into precise, which the caller
// owns for that reason; it has to outlive the returned request.
ReadingRequest Saved_Birth_Or_Fail(const OptionReader& options, std::string_view id,
                                   std::optional<PreciseSky>& precise, bool& describe) {
  // These options would mix a second birth into the request, so each is refused by name. The
  // method options are absent from the list because they may override the birth's.
  for (const char* entry :
       {"--name", "--date", "--time", "--zone", "--dst", "--no-dst", "--lon", "--lat", "--place"}) {
    if (options.Has(entry)) {
      options.Fail(std::string(entry) + " cannot go beside --birth, which gives the entries");
    }
  }
  const Outcome<SavedBirth> birth = Load_Saved_Birth(id);
  if (!birth) options.Fail(birth.error().message);
  SavedBirthRequest saved = options.Or_Fail(Saved_Birth_Request(*birth, Shared_Atlas, precise));
  ReadingRequest& request = saved.request;
  ReadingChoice& choice = request.choice;
  // The command line's own sky, numbering, points and window win over the
  // birth's.
  if (const auto sky = options.Get("--sky")) {
    if (*sky == saved_text::kPrecise) {
      // The birth may have set up the precise sky already, with the request pointing to it; making
      // it again would destroy the one in use.
      if (!precise) precise.emplace();
      choice.sky = &*precise;
    } else if (*sky == saved_text::kClassic) {
      choice.sky = &Classic_Sky();
    } else {
      options.Fail("--sky takes classic or precise; got " + Quoted(*sky));
    }
  }
  if (const auto numbering = options.Get("--numbering")) {
    if (*numbering == saved_text::kTraditional) {
      choice.numbering = Numbering::Traditional;
    } else if (*numbering == saved_text::kClassic) {
      choice.numbering = Numbering::Classic;
    } else {
      options.Fail("--numbering takes classic or traditional; got " + Quoted(*numbering));
    }
  }
  // The flag can only switch the whole chart on. A birth saved with it keeps it, so --node and
  // --houses are accepted for such a birth without --whole-chart.
  if (options.Has("--whole-chart")) choice.chart.wholeChart = true;
  if (const auto node = options.Get("--node")) {
    if (!choice.chart.wholeChart) options.Fail("--node needs --whole-chart");
    if (*node == saved_text::kTrueNode) {
      choice.chart.node = NodeKind::True;
    } else if (*node == saved_text::kMeanNode) {
      choice.chart.node = NodeKind::Mean;
    } else {
      options.Fail("--node takes mean or true; got " + Quoted(*node));
    }
  }
  if (const auto houses = options.Get("--houses")) {
    if (!choice.chart.wholeChart) options.Fail("--houses needs --whole-chart");
    choice.houses = Read_House_System(options, *houses);
  }
  // The classic sky has no engines for the whole chart's six points.
  if (choice.chart.wholeChart && choice.sky == &Classic_Sky()) {
    // Reached also when the parts come from two sides, such as a birth saved with the whole chart
    // and --sky classic on the command line. The test has to follow the overrides above to see the
    // final choice.
    options.Fail("the whole chart needs --sky precise");
  }
  if (options.Has("--time-window")) {
    if (birth->timeUnknown)
      options.Fail("--time-window and the birth's unknown time ask for two windows");
    choice.window = Read_Window(options);
  }
  // One reason is enough: the saved birth names a method, or the command line does.
  describe = saved.namesMethod || Describes_Method(options);
  // A command has no dialog: the reading goes out, and the warning says what
  // it gets wrong.
  request.hourOffAccepted = true;
  request.how = kReadingAnswers;
  request.describe = describe;
  return request;
}

}  // namespace halvarin
