// The saved births on the command line: 'halvarin births ...', the reading
// of a saved birth and a batch of saved births.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "library/birth_store.h"
#include "request/births_csv.h"

namespace halvarin {

extern const std::string_view kBirthsHelp;

// 'halvarin births SUBCOMMAND ...' (args[0] is "births").
int Command_Births(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The reading command's entry options that give `birth`: --name, --date,
// --time, then --zone, --dst or --no-dst, --lon, --lat and --place as it has
// them, and --sky and --numbering when they are not the classic ones.
std::vector<std::string> Birth_Reading_Options(const SavedBirth& birth);

// The saved birth with the id `idText`, or nothing with the reason in `error`.
std::optional<SavedBirth> Load_Saved_Birth(std::string_view idText, std::string& error);

// A command's arguments (args[0] its name) with --birth ID, whose value is
// `id`, replaced by the saved birth's entry options (Birth_Reading_Options);
// a --sky or --numbering of the command's own wins over the birth's. An
// entry option beside --birth, or an id that is not saved, refuses the
// command.
std::vector<std::string> With_Saved_Birth(const OptionReader& options,
                                          const std::vector<std::string>& args,
                                          std::string_view id);

// The saved births that `query` matches (all for an empty one), in the
// order they were saved, as the records of their export. Nothing, with the
// reason in `error`, when the library cannot be read.
std::unique_ptr<RecordFeed> Saved_Births_Feed(std::string_view query, std::string& error);

}  // namespace halvarin
