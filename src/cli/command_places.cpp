#include <algorithm>
#include <sstream>

#include "atlas/atlas.h"
#include "atlas/place_fill.h"
#include "atlas/qt_atlas.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/help_texts.h"
#include "cli/json_writer.h"
#include "cli/options.h"

namespace halvarin {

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
  options.Or_Fail(Check_Text_Value(options.Positional().front(), "the QUERY"));
  std::size_t limit = 20;
  if (const auto text = options.Get("--limit")) {
    const auto n = Parse_Digits(*text);
    if (!n || *n < 1 || *n > 1000) {
      options.Fail("--limit takes a whole number from 1 to 1000; got " + Quoted(*text));
    }
    limit = static_cast<std::size_t>(*n);
  }
  const std::string& query = options.Positional().front();
  options.Or_Fail(Atlas::Check_Query(query));
  const Atlas& atlas = Required_Atlas(options);
  const Atlas::PlaceSearch search = atlas.Search_Places(query, limit);
  const std::vector<PlaceMatch>& matches = search.matches;
  // A file that changed under the search gave no answer.
  if (const Check sound = atlas.Still_Sound(); !sound) {
    options.Fail("the place atlas is unavailable: " + sound.error().message);
  }
  // Nothing but names a slip away: perhaps beside places met only by
  // another of their names, which the list has no room for.
  const bool suggested =
      !matches.empty() && std::all_of(matches.begin(), matches.end(), [](const PlaceMatch& m) {
        return m.quality == MatchQuality::Suggestion;
      });
  std::ostringstream text;
  if (options.Has("--json")) {
    // Nothing matched: the closest places that the note on stderr names,
    // each a suggestion, so that a program reading the array sees them too.
    std::vector<PlaceMatch> closest;
    if (matches.empty()) closest = Closest_Places(atlas, query);
    if (closest.size() > limit) closest.resize(limit);
    const std::vector<PlaceMatch>& shown = matches.empty() ? closest : matches;
    text << "[";
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Place& p = shown[i].place;
      // The label tells apart places of one name, region and country
      // ("Mount Vernon, Posey County, Indiana, United States"); the county
      // is given where the label names it.
      text << (i == 0 ? "\n" : ",\n") << " {\"name\": " << Json_String(p.name)
           << ", \"label\": " << Json_String(Place_Label(p))
           << ", \"region\": " << Json_String(p.region);
      if (p.subregionInLabel && !p.subregion.empty()) {
        text << ", \"county\": " << Json_String(p.subregion);
      }
      text << ", \"country\": " << Json_String(p.country)
           << ", \"latitude\": " << Json_Number(p.latitude)
           << ", \"longitude\": " << Json_Number(p.longitude)
           << ", \"timeZone\": " << Json_String(p.timeZone) << ", \"population\": " << p.population
           << (shown[i].quality == MatchQuality::Suggestion ? ", \"suggestion\": true" : "") << "}";
    }
    text << (shown.empty() ? "]\n" : "\n]\n");
  } else {
    for (const PlaceMatch& match : matches) {
      const Place& p = match.place;
      text << Place_Label(p) << '\t' << Json_Number(p.latitude) << '\t' << Json_Number(p.longitude)
           << '\t' << p.timeZone << '\t' << p.population << '\n';
    }
  }
  if (suggested && search.met == 0) {
    err << "halvarin places: no place matches " << Quoted(query)
        << "; these are names a typing slip away\n";
  } else if (suggested) {
    err << "halvarin places: these are names a typing slip away from " << Quoted(query);
    if (const std::size_t more = search.met - search.metShown; more > 0) {
      err << "; " << more << (more == 1 ? " place" : " places") << " more "
          << (more == 1 ? "has" : "have")
          << " another name that begins with it (a larger --limit shows "
          << (more == 1 ? "it" : "them") << ")";
    }
    err << "\n";
  } else {
    // Names a slip away offered beside the matches: a far larger place a
    // slip from the name, or slips before places that only another name of
    // theirs begins with.
    for (const PlaceMatch& match : matches) {
      if (match.quality != MatchQuality::Suggestion) continue;
      err << "halvarin places: " << Place_Label(match.place) << " is a name a typing slip away\n";
    }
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

}  // namespace halvarin
