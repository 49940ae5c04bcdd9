#include "cli/command_births.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/json_writer.h"
#include "request/births_csv.h"
#include "request/births_import.h"
#include "request/csv_reader.h"
#include "request/entry_values.h"

namespace halvarin {

const std::string_view kBirthsHelp =
    "Usage: halvarin births list [QUERY] [--json]\n"
    "       halvarin births add --name TEXT --date YYYY-MM-DD --time HH:MM[:SS]|unknown\n"
    "                           (--zone N|TEXT [--dst] --lon DEG:MIN{E|W} --lat DEG:MIN{N|S}\n"
    "                            | --place TEXT [--dst | --no-dst] [--zone ...] [--lon ...]\n"
    "                            [--lat ...]) [--sky classic|precise]\n"
    "                           [--numbering classic|traditional] [--note TEXT]\n"
    "       halvarin births show ID [--json]\n"
    "       halvarin births remove ID\n"
    "       halvarin births import FILE|-\n"
    "       halvarin births export [--json] [--output FILE]\n"
    "\n"
    "The library of saved births: one SQLite file, births.sqlite in halvarin's folder of\n"
    "the data home ($XDG_DATA_HOME, else ~/.local/share), or the file $HALVARIN_BIRTHS\n"
    "names. It is made private to you (0600, in a folder made 0700). A birth keeps the\n"
    "entries as given, a note and when it was saved and changed; its reading is made again\n"
    "each time ('halvarin reading --birth ID', 'halvarin batch --births').\n"
    "\n"
    "  list    the births whose name, place or note holds QUERY (any case), by name: id,\n"
    "          name, date, time, place or coordinates, saved, tab-separated; --json: an\n"
    "          array of objects\n"
    "  add     saves a birth given as 'halvarin reading' takes it, checked as a reading is,\n"
    "          with --note TEXT beside it (a note may run over several lines); prints its id\n"
    "  show    one birth's entries, note and times; --json: one object\n"
    "  remove  removes one birth\n"
    "  import  saves the births of CSV in the batch command's columns (name,date,time,zone,\n"
    "          dst,lon,lat, or place instead of the last four; window 'unknown' for an\n"
    "          unknown time), with the optional columns sky, numbering, note, saved and\n"
    "          changed; other columns are ignored. Each row is checked as a reading is; a\n"
    "          refused row is reported as 'halvarin births import: line N: MESSAGE' and the\n"
    "          good ones are saved in one transaction. A row whose entries and note are\n"
    "          saved already is not saved again.\n"
    "  export  every birth as CSV in those columns (what import reads back: export, import\n"
    "          into an empty library and export again give the same bytes); --json: an\n"
    "          array of objects; --output FILE writes FILE, keeping an earlier one if the\n"
    "          write fails\n"
    "\n"
    "A damaged library file is reported with what to do and never written to; a library\n"
    "from a newer Halvarin is read but not changed. Exit status: 0 done, 1 some import rows\n"
    "refused, 2 refused or failed.\n";

namespace {

struct BirthsRefusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// --key VALUE, --key=VALUE, flags and operands, as the other commands take them.
struct Options {
  std::map<std::string, std::string> values;
  std::vector<std::string> operands;
  std::string command;

  [[noreturn]] void Fail(const std::string& message) const {
    throw BirthsRefusal("halvarin births " + command + ": " + message);
  }
  bool Has(const std::string& key) const { return values.count(key) != 0; }
  std::optional<std::string> Get(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
};

Options Read_Options(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                     const std::vector<std::string>& flags) {
  Options options;
  options.command = args.size() > 1 ? args[1] : "";
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      options.operands.insert(options.operands.end(),
                              args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      options.operands.push_back(arg);
      continue;
    }
    std::string key = arg;
    std::optional<std::string> value;
    if (const auto eq = arg.find('='); eq != std::string::npos) {
      key = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    const bool isValued = std::find(valued.begin(), valued.end(), key) != valued.end();
    const bool isFlag = std::find(flags.begin(), flags.end(), key) != flags.end();
    if (!isValued && !isFlag) options.Fail("unknown option " + Quoted(key));
    if (isValued && !value) {
      if (i + 1 >= args.size()) options.Fail(key + " needs a value");
      value = args[++i];
    }
    if (isFlag && value) options.Fail(key + " takes no value");
    if (options.Has(key)) options.Fail(key + " is given twice");
    options.values[key] = value.value_or("");
  }
  return options;
}

std::unique_ptr<BirthStore> Open_Library(const Options& options, std::ostream& err) {
  StoreProblem problem = StoreProblem::None;
  std::string message;
  auto store = BirthStore::Open(Default_Births_Path(), problem, message);
  if (!store) options.Fail(message);
  if (problem == StoreProblem::Newer) err << "halvarin births: " << message << "\n";
  return store;
}

std::int64_t Read_Id(const Options& options, std::string_view text) {
  const auto id = Parse_Digits(text);
  if (!id || *id < 1) {
    options.Fail("ID is a saved birth's number (see 'halvarin births list'); got " + Quoted(text));
  }
  return *id;
}

std::string Dst_Words(const SavedBirth& b) {
  if (b.dst == "1") return "yes";
  if (b.dst == "0") return b.place.empty() ? "no" : "no (said)";
  return b.place.empty() ? "no" : "as the place's clock";
}

std::string Birth_Json(const SavedBirth& b) {
  std::ostringstream text;
  text << "{\"id\": " << b.id << ", \"name\": " << Json_String(b.name)
       << ", \"date\": " << Json_String(b.date)
       << ", \"time\": " << (b.timeUnknown ? std::string("null") : Json_String(b.time))
       << ", \"timeUnknown\": " << (b.timeUnknown ? "true" : "false")
       << ", \"zone\": " << Json_String(b.zone) << ", \"dst\": " << Json_String(b.dst)
       << ", \"lon\": " << Json_String(b.lon) << ", \"lat\": " << Json_String(b.lat)
       << ", \"place\": " << Json_String(b.place) << ", \"sky\": " << Json_String(b.sky)
       << ", \"numbering\": " << Json_String(b.numbering) << ", \"note\": " << Json_String(b.note)
       << ", \"saved\": " << Json_String(b.saved) << ", \"changed\": " << Json_String(b.changed)
       << "}";
  return text.str();
}

std::string Births_Json(const std::vector<SavedBirth>& births) {
  std::string text = "[";
  for (std::size_t i = 0; i < births.size(); ++i) {
    text += i == 0 ? "\n " : ",\n ";
    text += Birth_Json(births[i]);
  }
  text += births.empty() ? "]\n" : "\n]\n";
  return text;
}

int Births_List(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Options options = Read_Options(args, {}, {"--json"});
  if (options.operands.size() > 1) {
    options.Fail("takes one QUERY; got " + Quoted(options.operands[1]) +
                 " too (put a query of several words in quotes)");
  }
  const std::string query = options.operands.empty() ? "" : options.operands.front();
  if (ValueError error = Check_Text_Value(query, "the QUERY")) options.Fail(*error);
  auto store = Open_Library(options, err);
  const auto births = store->List(query, BirthOrder::Name, false, 0, SIZE_MAX);
  if (!births) options.Fail(store->Error());
  if (options.Has("--json")) {
    out << Births_Json(*births);
    return kExitOk;
  }
  std::string text;
  for (const SavedBirth& b : *births) {
    text += std::to_string(b.id) + '\t' + b.name + '\t' + b.date + '\t' +
            (b.timeUnknown ? "unknown" : b.time) + '\t' +
            (b.place.empty() ? b.lon + " " + b.lat : b.place) + '\t' + b.saved + '\n';
  }
  out << text;
  return kExitOk;
}

int Births_Add(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Options options = Read_Options(args,
                                       {"--name", "--date", "--time", "--zone", "--lon", "--lat",
                                        "--place", "--sky", "--numbering", "--note"},
                                       {"--dst", "--no-dst"});
  if (!options.operands.empty()) {
    options.Fail("unexpected argument " + Quoted(options.operands.front()));
  }
  const bool place = options.Has("--place");
  const auto required = [&](const std::string& key, bool needed, std::string_view what) {
    if (needed && !options.Has(key)) options.Fail(key + " is missing: " + std::string(what));
    return options.Get(key).value_or("");
  };
  SavedBirth birth;
  birth.name = options.Get("--name").value_or("");
  birth.date = required("--date", true, "the birth date, YYYY-MM-DD");
  const std::string time = required("--time", true, "the birth time, HH:MM[:SS], or unknown");
  std::string lowered = time;
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  birth.timeUnknown = lowered == "unknown";
  if (!birth.timeUnknown) birth.time = time;
  const std::string zone =
      required("--zone", !place, "a list position 0 to 70 (see 'halvarin zones'), or --place");
  if (ValueError error = Saved_Zone_Text(zone, "--zone", birth.zone)) options.Fail(*error);
  if (options.Has("--dst") && options.Has("--no-dst")) {
    options.Fail("--dst and --no-dst say opposite things");
  }
  if (options.Has("--no-dst") && !place) options.Fail("--no-dst goes beside --place");
  birth.dst = options.Has("--dst") ? "1" : options.Has("--no-dst") ? "0" : "";
  birth.lon = required("--lon", !place, "the birth place's longitude, for example 77:13E");
  birth.lat = required("--lat", !place, "the birth place's latitude, for example 28:36N");
  birth.place = options.Get("--place").value_or("");
  if (place && birth.place.find_first_not_of(" \t") == std::string::npos) {
    options.Fail("--place needs a place, for example --place \"Pune, India\"");
  }
  if (ValueError error = Saved_Method_Texts(options.Get("--sky").value_or(""),
                                            options.Get("--numbering").value_or(""), birth)) {
    options.Fail("--" + *error);
  }
  birth.note = options.Get("--note").value_or("");
  if (ValueError error = Check_Note_Value(birth.note, "--note")) options.Fail(*error);
  if (ValueError error = Check_Saved_Birth(birth)) options.Fail(*error);
  auto store = Open_Library(options, err);
  const auto id = store->Add(birth);
  if (!id) options.Fail(store->Error());
  out << *id << "\n";
  return kExitOk;
}

int Births_Show(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Options options = Read_Options(args, {}, {"--json"});
  if (options.operands.size() != 1) options.Fail("takes one ID (see 'halvarin births list')");
  const std::int64_t id = Read_Id(options, options.operands.front());
  auto store = Open_Library(options, err);
  const auto birth = store->Find(id);
  if (!birth) options.Fail(store->Error());
  if (options.Has("--json")) {
    out << Birth_Json(*birth) << "\n";
    return kExitOk;
  }
  const SavedBirth& b = *birth;
  std::ostringstream text;
  text << "Id: " << b.id << "\nName: " << b.name << "\nDate: " << b.date
       << "\nTime: " << (b.timeUnknown ? "unknown" : b.time)
       << "\nZone: " << (b.zone.empty() ? "from the place" : b.zone)
       << "\nDaylight saving: " << Dst_Words(b)
       << "\nLongitude: " << (b.lon.empty() ? "from the place" : b.lon)
       << "\nLatitude: " << (b.lat.empty() ? "from the place" : b.lat) << "\nPlace: " << b.place
       << "\nSky: " << b.sky << "\nNumbering: " << b.numbering << "\nNote: " << b.note
       << "\nSaved: " << b.saved << "\nChanged: " << b.changed << "\n";
  out << text.str();
  return kExitOk;
}

int Births_Remove(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Options options = Read_Options(args, {}, {});
  if (options.operands.size() != 1) options.Fail("takes one ID (see 'halvarin births list')");
  const std::int64_t id = Read_Id(options, options.operands.front());
  auto store = Open_Library(options, err);
  const auto birth = store->Find(id);
  if (!birth || !store->Remove(id)) options.Fail(store->Error());
  out << "removed " << id << " " << birth->name << "\n";
  return kExitOk;
}

int Births_Import(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Options options = Read_Options(args, {}, {});
  if (options.operands.size() != 1) options.Fail("takes one FILE, or - for standard input");
  std::string error;
  const std::unique_ptr<ByteSource> source = Open_Input(options.operands.front(), error);
  if (!source) options.Fail(error);
  BirthsFile file;
  const bool read = Read_Births_File(*source, file, error, [&err](const RefusedRow& row) {
    err << "halvarin births import: line " << row.line << ": " << row.message << "\n";
  });
  if (!read) options.Fail(error);
  auto store = Open_Library(options, err);
  const auto counts = store->Add_All(file.births);
  if (!counts) options.Fail(store->Error() + (file.births.empty() ? "" : "; no birth was saved"));
  out << "saved " << counts->added << (counts->added == 1 ? " birth" : " births") << ", "
      << counts->skipped << " already in the library, " << file.refused.size() << " refused\n";
  return file.refused.empty() ? kExitOk : kExitRowsFailed;
}

int Births_Export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Options options = Read_Options(args, {"--output"}, {"--json"});
  if (!options.operands.empty()) {
    options.Fail("unexpected argument " + Quoted(options.operands.front()));
  }
  const auto output = options.Get("--output");
  if (output && output->empty()) options.Fail("--output needs a file name");
  auto store = Open_Library(options, err);
  const auto births = store->List("", BirthOrder::Id, false, 0, SIZE_MAX);
  if (!births) options.Fail(store->Error());
  const std::string text = options.Has("--json") ? Births_Json(*births) : Births_Csv(*births);
  if (!output) {
    out << text;
    return kExitOk;
  }
  std::string error;
  const std::unique_ptr<OutputFile> file = Open_Output_File(*output, error);
  if (!file || !file->Write(text, error) || !file->Commit(error)) options.Fail(error);
  return kExitOk;
}

}  // namespace

std::vector<std::string> Birth_Reading_Options(const SavedBirth& b) {
  std::vector<std::string> options = {"--name", b.name,   "--date",
                                      b.date,   "--time", b.timeUnknown ? "unknown" : b.time};
  if (!b.zone.empty()) options.insert(options.end(), {"--zone", b.zone});
  if (b.dst == "1") options.push_back("--dst");
  if (b.dst == "0" && !b.place.empty()) options.push_back("--no-dst");
  if (!b.lon.empty()) options.insert(options.end(), {"--lon", b.lon});
  if (!b.lat.empty()) options.insert(options.end(), {"--lat", b.lat});
  if (!b.place.empty()) options.insert(options.end(), {"--place", b.place});
  if (b.sky != "classic") options.insert(options.end(), {"--sky", b.sky});
  if (b.numbering != "classic") options.insert(options.end(), {"--numbering", b.numbering});
  return options;
}

std::optional<SavedBirth> Load_Saved_Birth(std::string_view idText, std::string& error) {
  const auto id = Parse_Digits(idText);
  if (!id || *id < 1) {
    error =
        "--birth takes a saved birth's number (see 'halvarin births list'); got " + Quoted(idText);
    return std::nullopt;
  }
  StoreProblem problem = StoreProblem::None;
  auto store = BirthStore::Open(Default_Births_Path(), problem, error);
  if (!store) return std::nullopt;
  error.clear();
  auto birth = store->Find(*id);
  if (!birth) error = store->Error();
  return birth;
}

std::unique_ptr<RecordFeed> Saved_Births_Feed(std::string_view query, std::string& error) {
  StoreProblem problem = StoreProblem::None;
  auto store = BirthStore::Open(Default_Births_Path(), problem, error);
  if (!store) return nullptr;
  error.clear();
  auto cursor = store->Cursor(query, BirthOrder::Id);
  if (!cursor) {
    error = store->Error();
    return nullptr;
  }
  return std::make_unique<SavedBirthsFeed>(std::move(store), std::move(cursor));
}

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
    err << "halvarin births: unknown sub-command " << Quoted(sub)
        << "; it takes list, add, show, remove, import or export\n";
    return kExitRefused;
  } catch (const BirthsRefusal& refusal) {
    err << refusal.what() << "\n";
    return kExitRefused;
  }
}

std::vector<std::string> With_Saved_Birth(const OptionReader& options,
                                          const std::vector<std::string>& args,
                                          std::string_view id) {
  for (const char* entry :
       {"--name", "--date", "--time", "--zone", "--dst", "--no-dst", "--lon", "--lat", "--place"}) {
    if (options.Has(entry)) {
      options.Fail(std::string(entry) + " cannot go beside --birth, which gives the entries");
    }
  }
  std::string error;
  const std::optional<SavedBirth> birth = Load_Saved_Birth(id, error);
  if (!birth) options.Fail(error);
  std::vector<std::string> expanded = {args.at(0)};
  const std::vector<std::string> given = Birth_Reading_Options(*birth);
  for (std::size_t i = 0; i < given.size(); ++i) {
    const bool method = given[i] == "--sky" || given[i] == "--numbering";
    if (method && options.Has(given[i])) {
      ++i;  // the command line's own wins
      continue;
    }
    expanded.push_back(given[i]);
  }
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--birth") {
      ++i;
    } else if (args[i].rfind("--birth=", 0) != 0) {
      expanded.push_back(args[i]);
    }
  }
  return expanded;
}

}  // namespace halvarin
