// The pictures and pages a command writes (PDF, PNG, SVG and web pages with
// their pictures), behind one small interface: the program the commands run
// in carries no GUI library, and asks for the drawing only when a command
// needs it. Where drawing is built in (the program that also opens the
// window, the tests), it is started here; where it is not, the whole command
// is handed to the program that draws.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "birth/outcome.h"
#include "reading/chart.h"
#include "reading/reading_document.h"
#include "reading/timeline.h"

namespace halvarin {

class Drawing {
 public:
  virtual ~Drawing() = default;
  // The document's pages as a PDF file's bytes.
  virtual std::string Pdf(const ReadingDocument& document) const = 0;
  // The document as one web page, its pictures inside it.
  virtual std::string Html(const ReadingDocument& document) const = 0;
  // The pictures, `width` pixels wide; a PNG is empty when it could not be
  // made.
  virtual std::string Chart_Svg(const Chart& chart, int width) const = 0;
  virtual std::string Chart_Png(const Chart& chart, int width) const = 0;
  virtual std::string Timeline_Svg(const Timeline& timeline, int width) const = 0;
  virtual std::string Timeline_Png(const Timeline& timeline, int width) const = 0;
};

// The drawing, ready until it is let go: laid out with the fonts of a GUI
// session, which needs no display; or why it cannot be had. Call it before
// the command says anything: a program without drawing does not come back
// from here but goes on as the program that draws, with the same arguments
// (`err` flushed first), and comes back only refused.
Outcome<std::unique_ptr<Drawing>> Start_Drawing(std::ostream& err);

}  // namespace halvarin
