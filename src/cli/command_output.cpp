#include "cli/command_output.h"

#include <QFile>
#include <QTemporaryDir>

#include "cli/cli.h"
#include "reading/reading_files.h"
#include "request/entry_values.h"

namespace halvarin {

int Write_File(const std::string& path, std::string_view content, std::ostream& err) {
  const SaveOutcome saved = Save_Bytes(path, content);
  if (saved.saved) return kExitOk;
  err << "halvarin reading: cannot write " << Quoted_Name(path) << ": " << saved.error.toStdString()
      << "\n";
  return kExitRefused;
}

bool Gui_Session(std::unique_ptr<QGuiApplication>& application, std::ostream& err) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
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
  if (QCoreApplication::instance()) {
    err << "halvarin reading: this format needs a GUI application\n";
    return false;
  }
  // Starting, the toolkit asks for the runtime folder (to see whether it
  // runs in a sandbox); without XDG_RUNTIME_DIR it would make one in /tmp
  // and say so on standard error. A private folder stands in for that moment
  // and goes again.
  const bool runtimeSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
  QTemporaryDir runtime;
  if (!runtimeSet && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  application = std::make_unique<QGuiApplication>(argc, argv);
  if (!runtimeSet) qunsetenv("XDG_RUNTIME_DIR");
  return true;
}

int Write_Bytes(const std::string& path, const QByteArray& bytes, std::ostream& err) {
  return Write_File(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), err);
}

}  // namespace halvarin
