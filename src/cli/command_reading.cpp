/*
 * Turns the arguments of a reading into one answered request and hands it over as text, HTML,
 * JSON, SVG, PNG or PDF. Options are checked first, then the birth is gathered from the entry
 * options or the library, answered, and rendered for the chosen format. The `precise` sky is
 * shared by these steps: gathering may fill it, and it has to outlast the answering. Content is
 * delivered only once it is complete, to a file or to standard output.
 */
#include "cli/cli.h"
#include "cli/command_births.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/drawing.h"
#include "cli/help_texts.h"
#include "cli/options.h"
#include "cli/reading_json.h"
#include "reading/reading_document.h"
#include "request/request.h"
#include "sabian/sabian_table.h"

namespace halvarin {

int Command_Reading(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (Help_Asked(args, kReadingValued)) {
    out << kReadingHelp;
    return kExitOk;
  }
  const OptionReader options("reading", args, kReadingValued,
                             {"--dst", "--no-dst", "--json", "--whole-chart", "--timeline"});
  // Write_File makes this check too, but only at the end; here it stops the command before the
  // library is read or a reading is made.
  Refuse_Output_Into_Library(options);
  const OutputFormat format = Read_Format(options);
  std::optional<PreciseSky> precise;
  // The entries from the options, or from a saved birth, read straight from
  // the library with its sky, numbering, window and points (the options'
  // own win).
  const auto gathered = [&] {
    if (const auto id = options.Get("--birth")) {
      bool describe = false;
      return Saved_Birth_Or_Fail(options, *id, precise, describe);
    }
    ReadingChoice choice = Read_Choice(options, precise);
    choice.window = Read_Window(options);
    return Gather_Request(options, choice, Describes_Method(options));
  };
  const std::optional<std::string> output = options.Get("--output");
  if (output && output->empty()) options.Fail("--output needs a file name");
  // An --output of "-" meets this rule as well, so the bytes can still be sent to standard output
  // on purpose.
  if ((format == OutputFormat::Pdf || format == OutputFormat::Png) && !output) {
    options.Fail("--format " + std::string(Format_Name(format)) + " needs --output FILE");
  }
  const int pictureWidth = Read_Picture_Width(options, format);
  // The progressed timeline at the end of a document, when asked for.
  const bool withTimeline = options.Has("--timeline");
  // These options mean nothing without the timeline, so they are refused, not silently dropped.
  for (const char* key : {"--to-age", "--from", "--to", "--on", "--points"}) {
    if (!withTimeline && options.Has(key)) options.Fail(std::string(key) + " goes with --timeline");
  }
  if (withTimeline && format != OutputFormat::Text && format != OutputFormat::Html &&
      format != OutputFormat::Pdf) {
    options.Fail("--timeline goes with --format text, html or pdf");
  }
  std::optional<CivilDate> on;
  TimelineRequest timelineRequest;
  // The span can be checked before the birth is read. The points cannot, as they depend on how
  // many the answered chart has, so `document` reads them later.
  if (withTimeline) timelineRequest = Read_Timeline_Span(options, on);
  const ReadingRequest request = gathered();
  // Pages and pictures need the drawing, asked for before the command says
  // anything.
  std::unique_ptr<Drawing> drawing;
  // `drawing` stays null for text and JSON, and the code for those two formats below must not use
  // it.
  if (format != OutputFormat::Text && format != OutputFormat::Json) {
    drawing = options.Or_Fail(Start_Drawing(err));
  }

  Note_Unused_Data(precise, "reading", err);
  const RequestAnswer answer = Answer_Or_Fail(options, request, "reading", err);
  const SabianTable table = LoadSabianTable();
  // The document, with the timeline when asked for.
  const auto document = [&] {
    ReadingDocument made = Request_Document(answer, table);
    if (!withTimeline) return made;
    // A copy, since the lambda holds the span by reference and the points belong to this document
    // alone.
    TimelineRequest asked = timelineRequest;
    asked.points = Read_Timeline_Points(options, answer.choice.chart.Count());
    options.Or_Fail(Add_Timeline(made, answer.reading, answer.choice, asked, on, table));
    return made;
  };
  // "--output -" is standard output, as for other programs.
  const auto deliver = [&](std::string_view content) {
    if (output && *output != "-") {
      options.Or_Fail(Write_File(*output, content));
      return kExitOk;
    }
    out << content;
    return kExitOk;
  };
  switch (format) {
    case OutputFormat::Pdf:
      return deliver(drawing->Pdf(document()));
    // Takes the chart straight from Request_Document, without the timeline step, because
    // --timeline was already refused for a picture.
    case OutputFormat::Png: {
      const std::string png =
          drawing->Chart_Png(*Request_Document(answer, table).chart, pictureWidth);
      if (png.empty()) {
        err << "halvarin reading: the picture could not be made\n";
        return kExitRefused;
      }
      return deliver(png);
    }
    case OutputFormat::Json:
    case OutputFormat::Svg:
    case OutputFormat::Html:
    case OutputFormat::Text:
      break;
  }
  std::string text;
  if (format == OutputFormat::Json) {
    text = Reading_Json(answer.entries, answer.reading, table, answer.describe,
                        answer.place ? &*answer.place : nullptr);
  } else if (format == OutputFormat::Svg) {
    text = drawing->Chart_Svg(*Request_Document(answer, table).chart, pictureWidth);
  } else {
    const ReadingDocument made = document();
    text = format == OutputFormat::Html ? drawing->Html(made) : Render_Text(made);
  }
  return deliver(text);
}

}  // namespace halvarin
