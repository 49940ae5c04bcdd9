/*
 * Prints two built-in tables, the time zone entries and the symbols of the degrees 1 to 360, to
 * `out`. Neither command takes an error stream: a wrong argument leaves through Fail as an
 * exception, which Run_Command reports.
 */
#include <sstream>

#include "birth/zone_table.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/help_texts.h"
#include "cli/json_writer.h"
#include "cli/options.h"
#include "reading/positions.h"
#include "sabian/sabian_table.h"

namespace halvarin {

int Command_Zones(const std::vector<std::string>& args, std::ostream& out) {
  if (Help_Asked(args, {})) {
    out << kZonesHelp;
    return kExitOk;
  }
  const OptionReader options("zones", args, {}, {});
  if (!options.Positional().empty()) {
    options.Fail("unexpected argument " + Quoted(options.Positional().front()));
  }
  // The number before each entry is its position in ZoneTable, counted from 0.
  for (std::size_t p = 0; p < ZoneTable.size(); ++p) out << p << '\t' << ZoneTable[p].text << '\n';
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
    // One number narrows the loop below to a single pass: symbols 45 sets both ends to 45.
    first = last = *n;
  }
  const SabianTable table = LoadSabianTable();
  std::ostringstream text;
  const bool json = options.Has("--json");
  // The result is an array even for a single degree, so its shape does not depend on the
  // arguments.
  if (json) text << "[";
  for (int n = first; n <= last; ++n) {
    const PositionTexts p = Position_Texts(n, table);
    if (json) {
      text << (n == first ? "\n" : ",\n") << " {\"degree\": " << n
           << ", \"sign\": " << Json_String(table.SabianSign(n))
           << ", \"name\": " << Json_String(p.name) << ", \"symbol\": " << Json_String(p.symbol)
           << ", \"interpretation\": " << Json_String(p.interpretation) << "}";
    } else {
      // Each entry ends its own last line, so the newline put before all but the first leaves a
      // blank line between entries.
      text << (n == first ? "" : "\n") << n << "  " << p.name << "\n" << p.symbol << "\n";
      if (!p.interpretation.empty()) text << p.interpretation << "\n";
    }
  }
  if (json) text << "\n]\n";
  out << text.str();
  return kExitOk;
}

}  // namespace halvarin
