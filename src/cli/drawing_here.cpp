// The drawing built into the program: Qt Gui and Qt SVG, in this process.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "cli/drawing.h"
#include "reading/chart_painter.h"
#include "reading/reading_files.h"
#include "reading/timeline_painter.h"

namespace halvarin {

namespace {

std::string Bytes_Of(const QByteArray& bytes) { return bytes.toStdString(); }

class QtDrawing : public Drawing {
 public:
  // Pages and pictures are laid out with the fonts of a GUI session: one is
  // made for the command when none is running, and ends with it.
  Check Start() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    if (QCoreApplication::instance()) return Refuse("this format needs a GUI application");
    // The application takes the platform arguments out of argv as it reads
    // them: they are laid out afresh for each session a process makes.
    static int argc = 0;
    static char name[] = "halvarin", platform[] = "-platform", offscreen[] = "offscreen";
    static char* argv[4] = {};
    argc = 3;
    argv[0] = name;
    argv[1] = platform;
    argv[2] = offscreen;
    argv[3] = nullptr;
    // Starting, the toolkit asks for the runtime folder (to see whether it
    // runs in a sandbox); without XDG_RUNTIME_DIR it would make one in /tmp
    // and say so on standard error. A private folder stands in for that
    // moment and goes again.
    const bool runtimeSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    if (!runtimeSet && runtime.isValid()) {
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    application_ = std::make_unique<QGuiApplication>(argc, argv);
    if (!runtimeSet) qunsetenv("XDG_RUNTIME_DIR");
    return {};
  }

  std::string Pdf(const ReadingDocument& document) const override {
    return Bytes_Of(Document_Bytes(document, DocumentFormat::Pdf));
  }
  std::string Html(const ReadingDocument& document) const override { return Render_Html(document); }
  std::string Chart_Svg(const Chart& chart, int width) const override {
    return Bytes_Of(halvarin::Chart_Svg(chart, width));
  }
  std::string Chart_Png(const Chart& chart, int width) const override {
    return Bytes_Of(halvarin::Chart_Png(chart, width));
  }
  std::string Timeline_Svg(const Timeline& timeline, int width) const override {
    return Bytes_Of(halvarin::Timeline_Svg(timeline, width));
  }
  std::string Timeline_Png(const Timeline& timeline, int width) const override {
    return Bytes_Of(halvarin::Timeline_Png(timeline, width));
  }

 private:
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace

Outcome<std::unique_ptr<Drawing>> Start_Drawing(std::ostream& /*err*/) {
  auto drawing = std::make_unique<QtDrawing>();
  if (Check started = drawing->Start(); !started) return Refused{std::move(started).error()};
  return std::unique_ptr<Drawing>(std::move(drawing));
}

}  // namespace halvarin
