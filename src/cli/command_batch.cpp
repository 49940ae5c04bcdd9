/*
 * Runs the batch command: a feed of records, from CSV or from the saved births, goes through
 * Run_Batch to standard output or to a file. The options are gathered into BatchSettings before
 * the input is opened. Both kinds of input end up behind one RecordFeed pointer, so the run itself
 * does not depend on where the records come from. A file output takes effect only at its Commit.
 */
#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/command_births.h"
#include "cli/commands.h"
#include "cli/help_texts.h"
#include "cli/options.h"

namespace halvarin {

int Command_Batch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (Help_Asked(args, kBatchValued)) {
    out << kBatchHelp;
    return kExitOk;
  }
  const OptionReader options("batch", args, kBatchValued, {"--json", "--whole-chart", "--births"});
  Refuse_Output_Into_Library(options);
  if (options.Positional().size() > 1) {
    options.Fail(std::string(options.Has("--births") ? "takes one QUERY" : "takes one input file") +
                 "; got " + Quoted(options.Positional()[1]));
  }
  const std::string input = options.Positional().empty() ? "-" : options.Positional().front();
  BatchSettings settings;
  settings.json = options.Has("--json");
  // Kept beside the settings because the choice can point at this sky; it has to live until
  // Run_Batch has returned.
  std::optional<PreciseSky> precise;
  settings.choice = Read_Choice(options, precise);
  settings.describe = Describes_Method(options);
  settings.given =
      ChoicesGiven{options.Has("--sky"), options.Has("--numbering"), options.Has("--whole-chart"),
                   options.Has("--node"), options.Has("--houses")};
  if (const auto jobs = options.Get("--jobs")) {
    const auto n = Parse_Digits(*jobs);
    // 0 and kMaxBatchJobs + 1 are both refused; without --jobs the default in BatchSettings
    // stands.
    if (!n || *n < 1 || *n > kMaxBatchJobs) {
      options.Fail("--jobs takes a whole number from 1 to " + std::to_string(kMaxBatchJobs) +
                   "; got " + Quoted(*jobs));
    }
    settings.jobs = *n;
  }
  const std::optional<std::string> output = options.Get("--output");
  if (output && output->empty()) options.Fail("--output needs a file name");

  // The CSV reader works on *source, so source is declared first and is destroyed after feed.
  std::unique_ptr<ByteSource> source;
  std::unique_ptr<RecordFeed> feed;
  if (options.Has("--births")) {
    // The saved births, read as the batch would read their export.
    const std::string query = options.Positional().empty() ? "" : options.Positional().front();
    options.Or_Fail(Check_Text_Value(query, "the QUERY"));
    BirthStore::PointsKept kept;
    feed = options.Or_Fail(Saved_Births_Feed(query, kept));
    // Each birth's points are its own but for those the command names: the
    // columns are those of the widest.
    settings.columns = PointColumns{settings.choice.chart.wholeChart || kept.wholeChart,
                                    settings.choice.houses.has_value() || kept.houses};
  } else {
    Outcome<std::unique_ptr<ByteSource>> opened = Open_Input(input);
    if (!opened) {
      err << "halvarin batch: " << opened.error().message << "\n";
      return kExitRefused;
    }
    source = *std::move(opened);
    feed = std::make_unique<CsvReader>(*source);
  }
  Note_Unused_Data(precise, "batch", err);
  if (!output || *output == "-") {
    StreamSink sink(out);
    const int status = Run_Batch(*feed, sink, err, settings);
    out.flush();
    return status;
  }
  // Saved births have no input file to compare with; the library's own file was ruled out by
  // Refuse_Output_Into_Library above.
  if (const Check apart = options.Has("--births") ? Check() : Output_Is_Input(input, *output);
      !apart) {
    err << apart.error().message << "\n";
    return kExitRefused;
  }
  Outcome<std::unique_ptr<OutputFile>> opened = Open_Output_File(*output);
  if (!opened) {
    err << opened.error().message << "\n";
    return kExitRefused;
  }
  const std::unique_ptr<OutputFile> file = *std::move(opened);
  const int status = Run_Batch(*feed, *file, err, settings);
  // A refused run leaves the file as it was: the temporary file goes unused.
  if (status == kExitRefused) return status;
  // Any status but kExitRefused gets here, so a run that ends in another nonzero status still puts
  // its output in place.
  if (const Check committed = file->Commit(); !committed) {
    err << committed.error().message << "\n";
    return kExitRefused;
  }
  return status;
}

}  // namespace halvarin
