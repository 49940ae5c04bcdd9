// The command line's options and how the commands read them: --key VALUE,
// --key=VALUE and flags, and the reading's entries, choices, format and
// picture size from them. A malformed option refuses the command.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "astro/precise_sky.h"
#include "astro/time_window.h"
#include "birth/check_entries.h"
#include "birth/outcome.h"
#include "reading/reading.h"
#include "reading/timeline.h"
#include "request/entry_values.h"
#include "request/request.h"

namespace halvarin {

// The command line's edge: a refusal thrown from a command, whose message goes to
// stderr as the command exits with status 2.
struct CommandRefusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool Is_Help(std::string_view arg);

// Nothing but blanks and tabs, or nothing at all.
bool Is_Blank(std::string_view text);

// "--" ends the options: every argument after it is an operand, even one
// that begins with a dash (places -- -x).
inline constexpr std::string_view kEndOfOptions = "--";

// True when --help or -h stands anywhere among a command's options, other
// than as the value of an option that takes one.
bool Help_Asked(const std::vector<std::string>& args, const std::vector<std::string_view>& valued);

// The options of the reading and batch commands that take a value.
extern const std::vector<std::string_view> kReadingValued;
extern const std::vector<std::string_view> kBatchValued;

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
      if (!isValued && value) Fail(key + " takes no value");
      const bool joined = value.has_value();
      if (isValued && !value) {
        if (i + 1 >= args.size()) Fail(key + " needs a value");
        value = args[++i];
      }
      // An option never takes another option as its value: "--output --json"
      // has left the file's name out. Any other value that begins with two
      // dashes is given joined to its option (--note=--dst); a file's name
      // that does is given as a path (--output=./--json).
      if (isValued && value->starts_with("--") && (!joined || key == "--output")) {
        Fail(key + " needs a value, not the option " + Quoted(*value) +
             (key == "--output" ? " (a file whose name begins with dashes is given as " +
                                      As_Typed(key + "=./", *value, "FILE") + ")"
                                : " (a value that begins with dashes is given as " +
                                      As_Typed(key + "=", *value, "VALUE") + ")"));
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
  // The command as its messages name it ("reading", "births list").
  const std::string& Command() const { return command_; }

  [[noreturn]] void Fail(const std::string& message) const {
    throw CommandRefusal("halvarin " + command_ + ": " + message);
  }
  // What a step made, or the command refused with the step's message.
  template <class T, class E>
  T Or_Fail(Outcome<T, E> outcome) const {
    if (!outcome) Fail(outcome.error().message);
    return std::move(*outcome);
  }
  template <class E>
  void Or_Fail(const Outcome<void, E>& check) const {
    if (!check) Fail(check.error().message);
  }

 private:
  // `lead` and `value` as one would type them, or `lead` and `stand_in` when
  // the value cannot be shown as it is (bytes echoed escaped, a value cut):
  // the value itself is echoed once, quoted, before.
  static std::string As_Typed(const std::string& lead, const std::string& value,
                              const char* stand_in) {
    return Quoted(value) == "'" + value + "'" ? lead + value : lead + stand_in;
  }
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
                Check (*parse)(std::string_view, std::string_view, Entries&), bool required,
                std::string_view missing);

// What a command says of each way out of a question it cannot ask.
extern const HowToAnswer kReadingAnswers;

// --houses's value: the house system it names, or the command ends through
// `options` naming the systems it takes.
HouseSystem Read_House_System(const OptionReader& options, const std::string& name);

// The shared place atlas, or the command ends through `options` saying why
// it is unavailable.
const Atlas& Required_Atlas(const OptionReader& options);

// The place --place names (`query`, its value), found in the shared atlas;
// a blank or unsafe value, or a place not found, ends the command through
// `options` saying why.
FoundPlace Place_Option_Or_Fail(const OptionReader& options, const std::string& query);

// The request as the reading command's options give it: the entries, the
// place the atlas finds for --place and what was given beside it, the
// choices.
ReadingRequest Gather_Request(const OptionReader& options, const ReadingChoice& choice,
                              bool describe);

// The request's answer, with the zone history of the system's time zone
// database. A refusal, and a question (a command cannot ask one: its refusal
// says how to answer it), end the command through `options`; a warning goes
// to `err` as "halvarin COMMAND: warning: ...", and the reading goes out.
RequestAnswer Answer_Or_Fail(const OptionReader& options, const ReadingRequest& request,
                             std::string_view command, std::ostream& err);

// --time-window MINUTES, or --time unknown; neither asks for no window.
std::optional<TimeWindow> Read_Window(const OptionReader& options);

// The entries of a reading: --name, --date, --time, --zone, --dst and
// --no-dst, --lon and --lat (the last three may come from --place).
Entries Read_Reading_Options(const OptionReader& options);

// What the reading command writes: a document (text, JSON, HTML, PDF) or the
// chart alone as a picture (SVG, PNG).
enum class OutputFormat { Text, Json, Html, Pdf, Svg, Png };

// "text", "json", "html", "pdf", "svg" or "png", as --format names them.
std::string_view Format_Name(OutputFormat format);

// --format text|json|html|pdf|svg|png; --json is the same as --format json.
OutputFormat Read_Format(const OptionReader& options);

// --sky and --numbering. The precise sky, when chosen, lives in `precise`.
ReadingChoice Read_Choice(const OptionReader& options, std::optional<PreciseSky>& precise);

// The precise sky falls back from an almanac or an ephemeris folder it cannot
// use; when the person named one ($HALVARIN_ALMANAC, $HALVARIN_EPHE_PATH),
// standard error says it was not used and why (the reading says which sky
// it used).
void Note_Unused_Data(const std::optional<PreciseSky>& precise, std::string_view command,
                      std::ostream& err);

// Asked for a sky or a numbering, the output says which made the reading.
bool Describes_Method(const OptionReader& options);

// --size N: the picture's width in pixels, for svg and png only.
int Read_Picture_Width(const OptionReader& options, OutputFormat format);

// The progressed timeline's span, --to-age N or --from DATE and --to DATE,
// and --on DATE, the day whose degrees are in force, into `on` when given
// (the command takes today otherwise).
TimelineRequest Read_Timeline_Span(const OptionReader& options, std::optional<CivilDate>& on);

// --points LIST, the timeline's points of a chart of `count` points; 0 (all
// of them) when not given.
PointMask Read_Timeline_Points(const OptionReader& options, int count);

}  // namespace halvarin
