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

// The saved birth with the id `idText`, or why it cannot be had.
Outcome<SavedBirth> Load_Saved_Birth(std::string_view idText);

// The request the saved birth `id` makes (--birth ID), read straight from the
// library: its entries, place, sky, numbering, window and points, the
// command's own --sky, --numbering, --whole-chart, --node and --time-window
// winning over the birth's; the precise sky, when taken, lives in `precise`.
// `describe` is set when the birth or the command names a sky or a
// numbering. An entry option beside --birth, an id that is not saved, or a
// birth that cannot be read refuses the command.
ReadingRequest Saved_Birth_Or_Fail(const OptionReader& options, std::string_view id,
                                   std::optional<PreciseSky>& precise, bool& describe);

// Refuses the command when its --output names the library of saved births
// or a file kept beside it (Output_Not_Library): before anything is read or
// written.
void Refuse_Output_Into_Library(const OptionReader& options);

// The saved births that `query` matches (all for an empty one), in the
// order they were saved, as the records of their export, and into `kept`
// what points beside the seven they keep; refused when the library cannot
// be read.
Outcome<std::unique_ptr<RecordFeed>> Saved_Births_Feed(std::string_view query,
                                                       BirthStore::PointsKept& kept);

}  // namespace halvarin
