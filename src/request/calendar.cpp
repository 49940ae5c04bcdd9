/*
 * Turns a calendar request into a list of dated sky events and writes that list out as plain text,
 * CSV or iCalendar. Request_Calendar settles the birth first, then the clock, then the span of
 * days. It passes the span to the event search as Julian days and dresses each event found with
 * its local time, names, title and UID. The three writers read the finished answer and search for
 * nothing themselves. The parsers turn a user's comma-separated lists into the bit masks a request
 * carries. Refusals travel back as values, so a caller must look at which outcome it got.
 */
#include "request/calendar.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "reading/positions.h"
#include "request/csv_reader.h"

namespace halvarin {

namespace {

constexpr double kUnixEpoch = kUnixEpochJulianDay;
// What the precise sky's files cover.
constexpr int kFirstCalendarYear = 1800;
constexpr int kLastCalendarYear = 2399;
// Checked in days as 366 * 20 = 7320, so twenty calendar years pass however many leap days they
// hold: 2000-01-01 to 2019-12-31 lies 7304 days apart.
constexpr int kMostCalendarYears = 20;

// Takes a whole Julian day, date included, and gives seconds since 1970: the epoch plus 1.5 days
// gives 129600. It rounds because a fraction of a day held in a double may fall just short of the
// whole second.
std::int64_t Seconds_Of_Day(double julianDayUt) {
  return static_cast<std::int64_t>(std::llround((julianDayUt - kUnixEpoch) * 86400));
}

// The clock the moments are told on: a zone's history, or one offset.
struct Clock {
  std::string zoneId;  // empty: the fixed offset
  // Seconds to add to universal time to get the clock's time, so positive east of Greenwich. It
  // stays 0 for universal time.
  int fixedOffsetSeconds = 0;
  std::string words;
  // Borrowed from the caller and possibly null, in which case At answers with the fixed offset.
  const ZoneHistory* zones = nullptr;

  // The offset and the clock's name at an instant.
  std::pair<int, std::string> At(std::int64_t utcSeconds) const {
    if (zoneId.empty() || zones == nullptr) return {fixedOffsetSeconds, std::string()};
    const std::optional<ZoneState> state = zones->State_At(zoneId, utcSeconds);
    // A zone that gives no state would be told as the fixed offset without a word, which is why
    // Request_Calendar tries the zone once before it uses the clock.
    if (!state) return {fixedOffsetSeconds, std::string()};
    return {state->offsetSeconds, state->abbreviation};
  }
  // The instant a local clock time (as seconds, read as if universal) was
  // shown: the offset in force near it, asked again at the instant found.
  std::int64_t Utc_Of(std::int64_t localSeconds) const {
    // The second look matters when the offset changes between the two instants. Say it goes from
    // -18000 to -14400 at universal second 10000: local 0 first gives the guess 18000, where the
    // offset is -14400, so the answer is 14400. Stopping at the guess would be an hour late.
    const std::int64_t guess = localSeconds - At(localSeconds).first;
    return localSeconds - At(guess).first;
  }
};

// Changes ASCII letters and leaves other bytes alone, so UTF-8 text quoted back in a refusal stays
// whole.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The words of a comma-separated list, blanks about them left out.
std::vector<std::string> List_Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  // The <= lets an empty word through after a final comma, and gives one empty word for an empty
  // text: "a," yields "a" and "". Parse_Event_Kinds therefore refuses a stray comma or an empty
  // list instead of passing over it.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(start, end - start);
    while (!word.empty() && (word.front() == ' ' || word.front() == '\t')) word.remove_prefix(1);
    while (!word.empty() && (word.back() == ' ' || word.back() == '\t')) word.remove_suffix(1);
    words.push_back(Lower(word));
    start = end + 1;
  }
  return words;
}

std::string Capitalized(std::string_view text) {
  std::string word(text);
  if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 32);
  return word;
}

std::string Sign_Of(double longitude) {
  // 280.5 / 30 floors to 9, the tenth sign, and 360 wraps to 0. The longitude must not be
  // negative, since the cast to an unsigned type comes before the remainder.
  const auto sign = static_cast<std::size_t>(std::floor(longitude / 30)) % 12;
  return std::string(kSignNames[sign]);
}

std::string_view Aspect_Words(AspectKind aspect) {
  switch (aspect) {
    case AspectKind::Conjunction:
      return "the degree of";
    case AspectKind::Opposition:
      return "opposite";
    case AspectKind::Square:
      return "square to";
    case AspectKind::Trine:
      return "trine to";
    case AspectKind::Sextile:
      return "sextile to";
  }
  return "";
}

// Reads c.name as well as c.sky, so the degree's name must be filled in before this is called. The
// switch writes the event itself, and the motion and repeat marks are added after it.
std::string Event_Title(const CalendarEvent& c) {
  const SkyEvent& e = c.sky;
  const std::string body(kBodyNames[static_cast<std::size_t>(e.body)]);
  std::string title;
  switch (e.kind) {
    case SkyEventKind::NewMoon:
      title = "New Moon in " + c.name;
      break;
    case SkyEventKind::FullMoon:
      title = "Full Moon in " + c.name;
      break;
    case SkyEventKind::SolarEclipse:
    case SkyEventKind::LunarEclipse:
      title = Capitalized(Eclipse_Kind_Name(e.eclipse.value_or(EclipseKind::Partial))) +
              (e.kind == SkyEventKind::SolarEclipse ? " solar" : " lunar") + " eclipse in " +
              c.name;
      break;
    case SkyEventKind::StationRetrograde:
      title = body + " turns retrograde in " + c.name;
      break;
    case SkyEventKind::StationDirect:
      title = body + " turns direct in " + c.name;
      break;
    case SkyEventKind::Ingress:
      // An entry into a single degree is named by that degree, an entry into a sign by the sign
      // alone.
      title = body + " enters " + (e.oneDegree ? c.name : Sign_Of(e.longitude));
      break;
    case SkyEventKind::Transit:
      title = body + " enters " + c.name + ", " + std::string(Aspect_Words(e.aspect)) +
              " the natal " + std::string(kBodyNames[static_cast<std::size_t>(e.natalPoint)]);
      break;
  }
  // The case with both marks is tested first; either single test ahead of it would catch the event
  // and drop the other mark.
  if (e.retrograde && e.again) {
    title += " (retrograde, again)";
  } else if (e.again) {
    title += " (again)";
  } else if (e.retrograde) {
    title += " (retrograde)";
  }
  return title;
}

// The kind as words joined by hyphens, for the UID.
std::string Hyphenated(std::string_view text) {
  std::string word(text);
  for (char& c : word) {
    if (c == ' ') c = '-';
  }
  return word;
}

// The compact form that iCalendar uses for universal time, such as 20240111T115700Z. It serves the
// UID as well as the date lines, so a change here changes the UIDs too.
std::string Stamp_Text(std::int64_t utcSeconds) {
  const LocalTime t = Local_Time_Of(utcSeconds);
  char text[24];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

// A short, stable mark of the birth (its date, time and place as the
// reading took them), so that the same transit of two births differs.
std::string Birth_Mark(const BirthData& b) {
  // An FNV-1a hash over the four bytes of each field, lowest byte first by shifting, so the
  // machine's byte order plays no part. The mark ends up in the UIDs of transits: adding, dropping
  // or reordering a field gives the same transit a new UID, and a calendar program would take it
  // for a different event.
  std::uint32_t h = 2166136261u;
  const int fields[] = {b.BirthYear,   b.BirthMonth, b.BirthDay,       b.BirthHour,
                        b.BirthMinute, b.LonDegrees, b.LonMinutes,     b.IsEast ? 1 : 0,
                        b.LatDegrees,  b.LatMinutes, b.IsSouth ? 1 : 0};
  for (const int f : fields) {
    for (int i = 0; i < 4; ++i) {
      h ^= static_cast<std::uint32_t>(f >> (8 * i)) & 0xffu;
      h *= 16777619u;
    }
  }
  char text[12];
  std::snprintf(text, sizeof text, "%08x", h);
  return text;
}

// A calendar's refusal: no entry field to point to.
RequestRefusal Calendar_Refusal(std::string message) {
  return RequestRefusal{RequestField::None, std::move(message), MessageIcon::Critical};
}

// The day before the date twelve months on: the last day of a year's span
// (from 29 February, twelve months on is 1 March).
CivilDate Year_Span_End(const CivilDate& from) {
  // Handled apart because the same date a year on does not exist: 2024-02-29 ends at 2025-02-28.
  // An ordinary start such as 2024-01-11 ends at 2025-01-10.
  if (from.month == 2 && from.day == 29) return {from.year + 1, 2, 28};
  return Add_Days(CivilDate{from.year + 1, from.month, from.day}, -1);
}

// Midnight read as if the clock showed universal time; Clock::Utc_Of turns it into the real
// instant.
std::int64_t Local_Midnight_Seconds(const CivilDate& date) {
  return Seconds_Of(LocalTime{date.year, date.month, date.day, 0, 0, 0});
}

std::string Csv_Cell(std::string_view text) {
  if (!Csv_Needs_Quotes(text)) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    // A quote inside a quoted cell is doubled, so say "go" becomes "say ""go""".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Carries no zone mark, since it serves both local and universal times; Calendar_Csv adds the Z to
// the latter.
std::string Iso_Text(const LocalTime& t) {
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

// iCalendar's TEXT: a backslash, semicolon and comma escaped, a new line as \n.
std::string Ics_Text(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',') {
      escaped += '\\';
      escaped += c;
    } else if (c == '\n') {
      // Writes a backslash and the letter n, as a real line break would end the property. Carriage
      // returns are dropped, so CRLF also comes out as one break.
      escaped += "\\n";
    } else if (c != '\r') {
      escaped += c;
    }
  }
  return escaped;
}

// One content line, folded: at most 75 octets a line, a break never inside
// a character's UTF-8 bytes, each line after the first begun with a blank.
void Ics_Line(std::string& out, std::string_view line) {
  std::size_t limit = 75;
  // 200 ASCII octets leave as pieces of 75, 74 and 51. The strict comparison means line[cut]
  // exists when it is looked at: it is the first byte of the next piece, and a continuation byte
  // there means the cut would split a character.
  while (line.size() > limit) {
    std::size_t cut = limit;
    // Back off a continuation byte (10xxxxxx): the character begins before.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0u) == 0x80u) --cut;
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    limit = 74;  // the blank that begins the line is one of its octets
  }
  out.append(line);
  out += "\r\n";
}

}  // namespace

std::string Minute_Text(const LocalTime& t) {
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute);
  return text;
}

Outcome<unsigned> Parse_Event_Kinds(std::string_view text) {
  unsigned kinds = 0;
  // Bits are joined with or, so the order of the words and any repeats make no difference. The
  // first unknown word refuses the whole list.
  for (const std::string& word : List_Words(text)) {
    if (word == "lunations") {
      kinds |= kLunationEvents;
    } else if (word == "eclipses") {
      kinds |= kEclipseEvents;
    } else if (word == "stations") {
      kinds |= kStationEvents;
    } else if (word == "ingresses") {
      kinds |= kIngressEvents;
    } else if (word == "transits") {
      kinds |= kTransitEvents;
    } else {
      return Refuse("the events are lunations, eclipses, stations, ingresses and transits; got \"" +
                    word + "\"");
    }
  }
  return kinds;
}

Outcome<AspectMask> Parse_Aspects(std::string_view text) {
  AspectMask aspects = 0;
  for (const std::string& word : List_Words(text)) {
    bool known = false;
    for (int k = 0; k < kAspectKindCount; ++k) {
      const auto kind = static_cast<AspectKind>(k);
      // Compared with Aspect_Name itself, so the accepted spellings are the ones the calendar's
      // CSV and UIDs use.
      if (word == Aspect_Name(kind)) {
        aspects |= Aspect_Bit(kind);
        known = true;
      }
    }
    if (!known) {
      return Refuse("the aspects are conjunction, opposition, square, trine and sextile; got \"" +
                    word + "\"");
    }
  }
  return aspects;
}

Outcome<std::uint32_t> Parse_Moving_Bodies(std::string_view text) {
  std::uint32_t bodies = 0;
  for (const std::string& word : List_Words(text)) {
    bool known = false;
    for (int k = 0; k <= BodyIndex(Body::Pluto); ++k) {
      if (word == Point_Key(k)) {
        // Bit k stands for the body with index k, the form in which the request's transiting mask
        // goes to the search.
        bodies |= 1u << k;
        known = true;
      }
    }
    if (!known) {
      return Refuse(
          "the moving bodies are the Sun to Pluto (sun, moon, mercury, venus, mars, jupiter, "
          "saturn, uranus, neptune, pluto); got \"" +
          word + "\"");
    }
  }
  return bodies;
}

// Works in an order that matters: the birth decides the numbering and the clock, the clock decides
// what today is, and today decides the default span. Each check returns at once, so the search
// runs on a span that has passed them all.
CalendarOutcome Request_Calendar(const CalendarRequest& request, const ZoneHistory* zones,
                                 const SabianTable& table, const PreciseSky& sky) {
  CalendarAnswer answer;
  Clock clock;
  clock.zones = zones;
  EventSearch search;
  search.kinds = request.kinds;
  search.everyDegree = request.everyDegree;
  search.transiting = request.transiting;
  search.aspects = request.aspects;
  search.numbering = request.numbering;
  // A reading already made wins over a birth still to be read, which is then not looked at.
  if (request.answered) answer.birth = *request.answered;
  if (request.birth && !request.answered) {
    // A calendar names no one: a birth without a name is read as "Birth".
    ReadingRequest birth = *request.birth;
    if (birth.entries.name.find_first_not_of(" \t") == std::string::npos) {
      // Calendar_Text compares with this same word to leave the name out of its heading, so the
      // two must change together.
      birth.entries.name = "Birth";
    }
    RequestOutcome outcome = Request_Reading(birth, zones);
    if (auto* refusal = std::get_if<RequestRefusal>(&outcome)) return *refusal;
    // Handed on unanswered: no events are searched for until the caller has asked it and sent a
    // new request.
    if (auto* question = std::get_if<RequestQuestion>(&outcome)) return *question;
    answer.birth = std::get<RequestAnswer>(std::move(outcome));
  }
  if (answer.birth) {
    const Reading& reading = answer.birth->reading;
    // Replaces the request's numbering, so that events and natal degrees are counted the same way.
    search.numbering = reading.numbering;
    for (int k = 0; k < reading.pointCount; ++k) {
      search.natal.push_back({k, reading.symbols[static_cast<std::size_t>(k)]});
    }
    if (answer.birth->place && !answer.birth->place->place.timeZone.empty()) {
      clock.zoneId = std::string(answer.birth->place->place.timeZone);
      clock.words = "the birth place's clock (" + clock.zoneId + ")";
    } else {
      const ZoneCorrection& z = reading.zone;
      // The correction is what is added to local time to reach universal time, hence the minus
      // sign: 5 hours 30 minutes gives -60 * 330 = -19800, or UTC-05:30.
      clock.fixedOffsetSeconds = -60 * (z.CorrectionHours * 60 + z.CorrectionMinutes);
      clock.words = "the zone entry's clock (UTC" + Utc_Offset_Text(clock.fixedOffsetSeconds) +
                    ", summer time left aside)";
    }
  } else {
    if ((request.kinds & kTransitEvents) != 0) {
      return Calendar_Refusal("transits need a birth: its entries, or a saved birth");
    }
    if (request.clockPlace) {
      clock.zoneId = std::string(request.clockPlace->timeZone);
      clock.words = Place_Label(*request.clockPlace) + "'s clock (" + clock.zoneId + ")";
    } else if (request.zoneOffsetSeconds) {
      clock.fixedOffsetSeconds = *request.zoneOffsetSeconds;
      clock.words = "the zone entry's clock (UTC" + Utc_Offset_Text(clock.fixedOffsetSeconds) +
                    ", summer time left aside)";
    } else {
      clock.words = "universal time (UTC)";
    }
  }
  // Second 0 serves as a trial instant. This must come before the first use of the clock, because
  // At would otherwise fall back to offset 0 and tell universal time under the place's name.
  if (!clock.zoneId.empty() && (zones == nullptr || !zones->State_At(clock.zoneId, 0))) {
    return Calendar_Refusal(clock.zoneId + ": its time zone is unknown");
  }
  answer.clock = clock.words;
  answer.numbering = search.numbering;
  answer.madeSeconds = Seconds_Of_Day(request.now);

  // The span on the clock: today's date there, and twelve months on.
  const std::int64_t nowSeconds = answer.madeSeconds;
  // The date is taken on the calendar's clock: at 20:00 universal time a clock at +05:30 already
  // shows 01:30 of the next day.
  const LocalTime today = Local_Time_Of(nowSeconds + clock.At(nowSeconds).first);
  answer.from = request.from.value_or(CivilDate{today.year, today.month, today.day});
  // Counted from the first day in use, so a request that gives a start alone gets twelve months
  // from that start.
  answer.to = request.to.value_or(Year_Span_End(answer.from));
  if (answer.to < answer.from) return Calendar_Refusal("the last day comes before the first");
  if (answer.from.year < kFirstCalendarYear || answer.to.year > kLastCalendarYear) {
    return Calendar_Refusal("the calendar covers the years 1800 to 2399");
  }
  if (Days_Between(answer.from, answer.to) >= 366 * kMostCalendarYears) {
    return Calendar_Refusal("a calendar spans twenty years at the most");
  }
  const std::int64_t first = clock.Utc_Of(Local_Midnight_Seconds(answer.from));
  // The midnight that ends the last day, which keeps that whole day in the span. Each end is
  // converted with its own offset, so a span that crosses a change to summer time still starts and
  // ends at local midnight.
  const std::int64_t last = clock.Utc_Of(Local_Midnight_Seconds(Add_Days(answer.to, 1)));
  search.firstDay = kUnixEpoch + static_cast<double>(first) / 86400;
  search.lastDay = kUnixEpoch + static_cast<double>(last) / 86400;

  const Outcome<std::vector<SkyEvent>> found = Find_Sky_Events(sky, search);
  if (!found) return Calendar_Refusal(found.error().message);
  const std::string birthMark = answer.birth ? Birth_Mark(answer.birth->reading.birth) : "";
  for (const SkyEvent& e : *found) {
    CalendarEvent c;
    c.sky = e;
    // The event's minute, rounded.
    c.utcSeconds =
        60 * static_cast<std::int64_t>(std::llround((e.julianDayUt - kUnixEpoch) * 1440));
    // Built from the rounded minute, as are the local time and the UID, so the forms of one event
    // agree with each other.
    c.utc = Local_Time_Of(c.utcSeconds);
    // Asked anew for each event, since a year's span usually holds both summer and standard time.
    const auto [offset, abbreviation] = clock.At(c.utcSeconds);
    c.offsetSeconds = offset;
    c.abbreviation = abbreviation;
    c.local = Local_Time_Of(c.utcSeconds + offset);
    c.name = Position_Name(e.degree, table);
    // A view, not a copy: the text it points to must live as long as the answer does.
    c.symbol = table.SabianMeaning(e.degree);
    c.position = Sign_Position_Text(e.longitude);
    if (e.kind == SkyEventKind::NewMoon || e.kind == SkyEventKind::FullMoon ||
        e.kind == SkyEventKind::SolarEclipse || e.kind == SkyEventKind::LunarEclipse) {
      c.otherName = Position_Name(e.otherDegree, table);
      c.otherSymbol = table.SabianMeaning(e.otherDegree);
    }
    if (e.kind == SkyEventKind::Transit) c.natalName = Position_Name(e.natalDegree, table);
    c.title = Event_Title(c);
    // Made from the minute, the kind and the body, with no counter or creation time, so a later
    // run that finds the same event gives it the same UID.
    c.uid = Stamp_Text(c.utcSeconds) + "-" + Hyphenated(Sky_Event_Kind_Name(e.kind)) + "-" +
            Point_Key(e.body);
    // A body entering a sign also enters that sign's first degree at the same minute; without this
    // suffix the two events would share a UID.
    if (e.kind == SkyEventKind::Ingress && e.oneDegree) c.uid += "-degree";
    if (e.kind == SkyEventKind::Transit) {
      // One body can reach several natal points within a minute, so the aspect and the point are
      // needed to tell the transits apart.
      c.uid += "-" + std::string(Aspect_Name(e.aspect)) + "-" + Point_Key(e.natalPoint) + "-" +
               birthMark;
    }
    c.uid += "@halvarin";
    answer.events.push_back(std::move(c));
  }
  return answer;
}

std::string Calendar_Text(const CalendarAnswer& answer) {
  std::ostringstream text;
  text << "Sabian calendar from " << Iso_Date_Text(answer.from) << " to "
       << Iso_Date_Text(answer.to);
  if (answer.birth && answer.birth->entries.name != "Birth") {
    text << " for " << answer.birth->entries.name;
  }
  text << "\nTimes on " << answer.clock << ", and in universal time.\n\n";
  if (answer.events.empty()) text << "No events of the kinds asked for in these days.\n";
  for (const CalendarEvent& c : answer.events) {
    // The universal time is cut from position 11, just past the date and its blank in
    // Minute_Text's form, so that form cannot change alone.
    text << Minute_Text(c.local) << ' '
         << (c.abbreviation.empty() ? Utc_Offset_Text(c.offsetSeconds) : c.abbreviation) << " ("
         << Minute_Text(c.utc).substr(11) << " UTC)  " << c.title << ": " << c.symbol;
    // At a New Moon or solar eclipse the Sun and Moon stand together, so the Sun's own place is
    // added for the opposite case, where the two differ.
    if (c.sky.kind == SkyEventKind::FullMoon || c.sky.kind == SkyEventKind::LunarEclipse) {
      text << " | the Sun in " << c.otherName << ": " << c.otherSymbol;
    }
    text << "\n";
  }
  return text.str();
}

std::string Calendar_Csv(const CalendarAnswer& answer) {
  std::ostringstream text;
  text << "utc,local,utc_offset,kind,body,degree,name,symbol,eclipse,motion,again,natal_point,"
          "natal_degree,aspect\n";
  for (const CalendarEvent& c : answer.events) {
    const SkyEvent& e = c.sky;
    // Motion and repeat are given for ingresses and transits; other kinds leave both cells empty,
    // which keeps "does not apply" apart from "direct" and "0".
    const bool entry = e.kind == SkyEventKind::Ingress || e.kind == SkyEventKind::Transit;
    text << Iso_Text(c.utc) << "Z," << Iso_Text(c.local) << ',' << Utc_Offset_Text(c.offsetSeconds)
         << ',' << Sky_Event_Kind_Name(e.kind) << ','
         << kBodyNames[static_cast<std::size_t>(e.body)] << ',' << e.degree << ','
         << Csv_Cell(c.name) << ',' << Csv_Cell(c.symbol) << ','
         << (e.eclipse ? Eclipse_Kind_Name(*e.eclipse) : "") << ','
         << (entry ? (e.retrograde ? "retrograde" : "direct") : "") << ','
         << (entry ? (e.again ? "1" : "0") : "") << ',';
    if (e.kind == SkyEventKind::Transit) {
      text << kBodyNames[static_cast<std::size_t>(e.natalPoint)] << ',' << e.natalDegree << ','
           << Aspect_Name(e.aspect);
    } else {
      // Two commas make three empty cells, so the row keeps the header's fourteen columns.
      text << ",,";
    }
    text << "\n";
  }
  return text.str();
}

std::string Calendar_Ics(const CalendarAnswer& answer) {
  std::string out;
  Ics_Line(out, "BEGIN:VCALENDAR");
  Ics_Line(out, "VERSION:2.0");
  Ics_Line(out, "PRODID:-//Halvarin//Sabian calendar//EN");
  Ics_Line(out, "CALSCALE:GREGORIAN");
  Ics_Line(out, "METHOD:PUBLISH");
  // Comes from the request's now, not the system clock, so the same request gives the same stamp.
  const std::string stamp = Stamp_Text(answer.madeSeconds);
  for (const CalendarEvent& c : answer.events) {
    Ics_Line(out, "BEGIN:VEVENT");
    Ics_Line(out, "UID:" + c.uid);
    Ics_Line(out, "DTSTAMP:" + stamp);
    // No end is written; in iCalendar an event with a start time alone ends at the moment it
    // starts.
    Ics_Line(out, "DTSTART:" + Stamp_Text(c.utcSeconds));
    Ics_Line(out, "SUMMARY:" + Ics_Text(c.title));
    std::string description = c.name + ": " + std::string(c.symbol);
    if (c.sky.kind == SkyEventKind::FullMoon || c.sky.kind == SkyEventKind::LunarEclipse) {
      description += "\nThe Sun in " + c.otherName + ": " + std::string(c.otherSymbol);
    }
    description += "\n" + std::string(kBodyNames[static_cast<std::size_t>(c.sky.body)]) + " at " +
                   c.position + "\n" + Minute_Text(c.local) + " " +
                   (c.abbreviation.empty() ? "" : c.abbreviation + " ") + "(UTC" +
                   Utc_Offset_Text(c.offsetSeconds) + ") on " + answer.clock;
    // Escaping comes before folding: the line breaks put into the description must become \n
    // first, and the octet count must include the added backslashes.
    Ics_Line(out, "DESCRIPTION:" + Ics_Text(description));
    // Keeps the event from marking its owner as busy.
    Ics_Line(out, "TRANSP:TRANSPARENT");
    Ics_Line(out, "END:VEVENT");
  }
  Ics_Line(out, "END:VCALENDAR");
  return out;
}

}  // namespace halvarin
