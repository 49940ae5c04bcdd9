// The Sabian calendar on the command line: the sky's events over a span,
// and a birth's transits, as text, JSON, CSV or an iCalendar file.
#include <bit>
#include <sstream>

#include "atlas/qt_atlas.h"
#include "atlas/zone_choice.h"
#include "cli/cli.h"
#include "cli/command_births.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/help_texts.h"
#include "cli/json_writer.h"
#include "cli/options.h"
#include "request/calendar.h"
#include "sabian/sabian_table.h"

namespace halvarin {

namespace {

// Both Help_Asked and the OptionReader get this list, so an option added here reaches the two
// together. Options without a value go into the reader's flag list instead.
const std::vector<std::string_view> kCalendarValued = {
    "--name",   "--date",         "--time",       "--zone",        "--lon",    "--lat",   "--place",
    "--sky",    "--numbering",    "--node",       "--time-window", "--birth",  "--from",  "--to",
    "--events", "--every-degree", "--transiting", "--aspects",     "--format", "--output"};

// The birth's entry options: any of them makes a birth.
const std::vector<std::string> kBirthOptions = {"--name", "--date",        "--time",       "--lon",
                                                "--lat",  "--dst",         "--no-dst",     "--sky",
                                                "--node", "--whole-chart", "--time-window"};

// An absent option gives nothing, which leaves that end of the span unset in the request; a text
// that is no date ends the command.
std::optional<CivilDate> Date_Option(const OptionReader& options, const std::string& key) {
  const auto text = options.Get(key);
  if (!text) return std::nullopt;
  const std::optional<CivilDate> date = Parse_Civil_Date(*text);
  if (!date) options.Fail(key + " takes a date, YYYY-MM-DD; got " + Quoted(*text));
  return date;
}

// Counts on Minute_Text starting with a ten-character date, so that position 10 is the gap before
// the time: "2024-03-20 03:06" becomes "2024-03-20T03:06:00". The seconds are always 00, and the
// caller adds "Z" or the offset.
std::string Iso_Minute(const LocalTime& t) {
  std::string text = Minute_Text(t);
  text[10] = 'T';
  return text + ":00";
}

// Builds the JSON by hand, so text values go through Json_String while numbers and booleans are
// written bare. Members that suit only some kinds of event are left out of the others, apart from
// "natal".
std::string Calendar_Json(const CalendarAnswer& answer) {
  std::ostringstream text;
  text << "{\"from\": " << Json_String(Iso_Date_Text(answer.from))
       << ", \"to\": " << Json_String(Iso_Date_Text(answer.to))
       << ", \"clock\": " << Json_String(answer.clock)
       << ", \"numbering\": " << Json_String(Numbering_Name(answer.numbering))
       << ",\n \"events\": [";
  for (std::size_t i = 0; i < answer.events.size(); ++i) {
    const CalendarEvent& c = answer.events[i];
    const SkyEvent& e = c.sky;
    text << (i == 0 ? "\n  " : ",\n  ") << "{\"kind\": " << Json_String(Sky_Event_Kind_Name(e.kind))
         << ", \"utc\": " << Json_String(Iso_Minute(c.utc) + "Z")
         << ", \"local\": " << Json_String(Iso_Minute(c.local) + Utc_Offset_Text(c.offsetSeconds))
         << ", \"body\": " << Json_String(kBodyNames[static_cast<std::size_t>(e.body)])
         << ", \"degree\": " << e.degree << ", \"name\": " << Json_String(c.name)
         << ", \"symbol\": " << Json_String(c.symbol)
         << ", \"position\": " << Json_String(c.position);
    if (e.eclipse) text << ", \"eclipse\": " << Json_String(Eclipse_Kind_Name(*e.eclipse));
    if (!c.otherName.empty() && e.body == BodyIndex(Body::Moon)) {
      // The Sun's degree beside the Moon's: the same at a New Moon, opposite
      // at a Full Moon.
      text << ", \"sun\": {\"degree\": " << e.otherDegree
           << ", \"name\": " << Json_String(c.otherName)
           << ", \"symbol\": " << Json_String(c.otherSymbol) << "}";
    }
    if (e.kind == SkyEventKind::Ingress) {
      text << ", \"of\": " << Json_String(e.oneDegree ? "degree" : "sign");
    }
    if (e.kind == SkyEventKind::Ingress || e.kind == SkyEventKind::Transit) {
      text << ", \"motion\": " << Json_String(e.retrograde ? "retrograde" : "direct")
           << ", \"again\": " << (e.again ? "true" : "false");
    }
    // Written for each event, as null when it is no transit, so a program reading the JSON can
    // count on the key.
    text << ", \"natal\": ";
    if (e.kind == SkyEventKind::Transit) {
      text << "{\"point\": " << Json_String(Point_Key(e.natalPoint))
           << ", \"degree\": " << e.natalDegree << ", \"name\": " << Json_String(c.natalName)
           << ", \"aspect\": " << Json_String(Aspect_Name(e.aspect)) << "}";
    } else {
      text << "null";
    }
    text << ", \"uid\": " << Json_String(c.uid) << "}";
  }
  // With no events the bracket closes on the line that opened it, giving [].
  text << (answer.events.empty() ? "]}\n" : "\n ]}\n");
  return text.str();
}

}  // namespace

// Settles the format, the span, the kinds of event and the bodies, then the birth or, without one,
// the numbering and the clock, before Request_Calendar does the work. The output text is complete
// before any of it is written.
int Command_Calendar(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (Help_Asked(args, kCalendarValued)) {
    out << kCalendarHelp;
    return kExitOk;
  }
  const OptionReader options("calendar", args, kCalendarValued,
                             {"--dst", "--no-dst", "--whole-chart"});
  if (!options.Positional().empty()) {
    options.Fail("unexpected argument " + Quoted(options.Positional().front()));
  }
  const std::string format = options.Get("--format").value_or("text");
  if (format != "text" && format != "json" && format != "csv" && format != "ics") {
    options.Fail("--format takes text, json, csv or ics; got " + Quoted(format));
  }
  const std::optional<std::string> output = options.Get("--output");
  if (output && output->empty()) options.Fail("--output needs a file name");

  CalendarRequest request;
  request.now = options.Or_Fail(Now_Julian_Day());
  request.from = Date_Option(options, "--from");
  request.to = Date_Option(options, "--to");
  // A saved birth gives the entries, read straight from the library, and its
  // sky, numbering and points unless they are given.
  const std::optional<std::string> savedBirth = options.Get("--birth");
  // --place, --zone and --numbering are not in kBirthOptions: alone they make no birth, and the
  // last branch below reads them as the calendar's own clock and numbering.
  bool withBirth = savedBirth.has_value();
  for (const std::string& key : kBirthOptions) withBirth = withBirth || options.Has(key);
  // --events replaces the request's default kinds outright, so a birth then brings transits only
  // if they are named. Without --events a birth adds the transits to the defaults.
  if (const auto text = options.Get("--events")) {
    const Outcome<unsigned> kinds = Parse_Event_Kinds(*text);
    if (!kinds) options.Fail("--events: " + kinds.error().message);
    request.kinds = *kinds;
  } else if (withBirth) {
    request.kinds |= kTransitEvents;
  }
  if (const auto text = options.Get("--every-degree")) {
    const Outcome<std::uint32_t> body = Parse_Moving_Bodies(*text);
    if (!body) options.Fail("--every-degree: " + body.error().message);
    // The parsed value is a bit mask and the request wants an index, so exactly one bit must be
    // set: 0b1000 passes and gives 3, while 0b1010 has two bits and is refused.
    if (std::popcount(*body) != 1) options.Fail("--every-degree takes one body");
    request.everyDegree = std::countr_zero(*body);
  }
  if (const auto text = options.Get("--transiting")) {
    const Outcome<std::uint32_t> bodies = Parse_Moving_Bodies(*text);
    if (!bodies) options.Fail("--transiting: " + bodies.error().message);
    request.transiting = *bodies;
  }
  if (const auto text = options.Get("--aspects")) {
    const Outcome<AspectMask> aspects = Parse_Aspects(*text);
    if (!aspects) options.Fail("--aspects: " + aspects.error().message);
    request.aspects = *aspects;
  }
  // Has to follow the --events step, which settles request.kinds. Options that could have no
  // effect are refused, not ignored.
  if ((options.Has("--transiting") || options.Has("--aspects")) &&
      (request.kinds & kTransitEvents) == 0) {
    options.Fail("--transiting and --aspects choose transits, which --events leaves out");
  }

  // Declared outside the branches because a precise sky taken for the birth lives here and has to
  // last until Request_Calendar has run.
  std::optional<PreciseSky> precise;
  if (savedBirth) {
    bool describe = false;
    request.birth = Saved_Birth_Or_Fail(options, *savedBirth, precise, describe);
    request.birth->describe = false;
    // A saved birth's houses are its reading's; the calendar takes none.
    request.birth->choice.houses = std::nullopt;
  } else if (withBirth) {
    const ReadingChoice choice = Read_Choice(options, precise);
    request.birth = Gather_Request(options, choice, false);
  } else {
    // "classic" is accepted but changes nothing, as it stands for the request's default. With a
    // birth, --numbering is read along with the birth's other choices.
    if (const auto text = options.Get("--numbering")) {
      if (*text == "traditional") {
        request.numbering = Numbering::Traditional;
      } else if (*text != "classic") {
        options.Fail("--numbering takes classic or traditional; got " + Quoted(*text));
      }
    }
    if (const auto query = options.Get("--place")) {
      if (options.Has("--zone")) options.Fail("--place and --zone name two clocks");
      request.clockPlace = Place_Option_Or_Fail(options, *query).place;
    } else if (const auto zone = options.Get("--zone")) {
      Entries entries;
      options.Or_Fail(Parse_Zone_Value(*zone, "--zone", entries));
      // The zone's offset comes in minutes and the request holds seconds: 330 minutes become
      // 19800.
      request.zoneOffsetSeconds = 60 * Zone_Entry_Offset_Minutes(entries.zonePosition);
    }
  }

  const QtZoneHistory zones;
  const SabianTable table = LoadSabianTable();
  const PreciseSky sky;
  const CalendarOutcome outcome = Request_Calendar(request, &zones, table, sky);
  // A refusal and a question both end the command, the question in the words Refusal_For gives it,
  // which leaves the answer for std::get below.
  if (const auto* refusal = std::get_if<RequestRefusal>(&outcome)) options.Fail(refusal->message);
  if (const auto* question = std::get_if<RequestQuestion>(&outcome)) {
    options.Fail(Refusal_For(*question, request.birth->how).message);
  }
  const CalendarAnswer& answer = std::get<CalendarAnswer>(outcome);
  // Goes to the error stream, so that JSON, CSV or iCalendar text on standard output stays
  // parseable.
  if (answer.birth && answer.birth->warning) {
    err << "halvarin calendar: warning: " << *answer.birth->warning << "\n";
  }
  std::string text;
  if (format == "json") {
    text = Calendar_Json(answer);
  } else if (format == "csv") {
    text = Calendar_Csv(answer);
  } else if (format == "ics") {
    text = Calendar_Ics(answer);
  } else {
    text = Calendar_Text(answer);
  }
  if (output) {
    options.Or_Fail(Write_File(*output, text));
    return kExitOk;
  }
  out << text;
  return kExitOk;
}

}  // namespace halvarin
