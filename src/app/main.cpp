#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/shell.h"
#include "cli/cli.h"
#include "forms/accessible_kit.h"
#include "forms/form_kit.h"
#include "platform/qt_platform.h"

namespace {

QtMessageHandler startHandler = nullptr;

// While the toolkit starts, its fatal errors (a display that cannot be
// reached, no platform plugin that works) end the program with a word of
// explanation and status 2 instead of an abort and a core dump.
void Start_Up_Messages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    startHandler(type, context, text);
    return;
  }
  std::cerr << text.toLocal8Bit().constData() << "\n";
  const QByteArray display = qgetenv("DISPLAY");
  std::cerr << "halvarin: cannot open the window: the display could not be reached or no "
               "platform plugin could start"
            << (display.isEmpty() ? std::string() : " (DISPLAY=" + display.toStdString() + ")")
            << "; the sub-commands work without one (see 'halvarin --help')\n";
  std::cerr.flush();
  std::_Exit(halvarin::kExitRefused);
}

// The program's icon is given to its windows just after the first of them
// has drawn itself: reading its eight renderings takes longer than building
// the main form's text, and no one sees the icon before the window.
class IconAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Once is enough: the filter goes with the first paint it sees.
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, this,
                         [] { QApplication::setWindowIcon(halvarin::form_kit::Program_Icon()); });
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // A sub-command needs no display: here it is one handed over because it
  // draws, or one typed to this program itself.
  if (halvarin::Is_Command(args)) return halvarin::Run_Program_Command(args);

  // Without a display the window cannot open: say so instead of letting the
  // toolkit abort.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    std::cerr << "halvarin: no display to open the window on; the sub-commands work without "
                 "one (see 'halvarin --help')\n";
    return halvarin::kExitRefused;
  }

  startHandler = qInstallMessageHandler(Start_Up_Messages);
  QApplication app(argc, argv);
  qInstallMessageHandler(startHandler);
  QApplication::setApplicationName(QStringLiteral("Halvarin"));
  IconAfterFirstPaint icon;
  app.installEventFilter(&icon);
  // The program's links, tabs and pictures as a screen reader should hear
  // them, before any window is made.
  halvarin::Install_Accessible_Roles();
  QGuiApplication::setDesktopFileName(QStringLiteral("halvarin"));
  // Only the exit screen ends the program.
  QApplication::setQuitOnLastWindowClosed(false);

  halvarin::QtMessageBoxes messages;
  halvarin::DesktopBrowser browser;
  halvarin::ClockSeededRandom random;
  halvarin::QtSettingsStore settings;
  halvarin::SystemClock clock;
  halvarin::LockFileInstance instance;
  halvarin::QtFileDialogs files;
  halvarin::QtPrinting printing;
  halvarin::ShellServices services{{&messages, &browser,
                                    [&browser] {
                                      return std::make_unique<halvarin::WebSearchLookup>(
                                          browser, halvarin::Place_Search_Address());
                                    },
                                    &random, &files, &printing},
                                   &settings,
                                   &clock,
                                   &instance,
                                   [](int status) { QCoreApplication::exit(status); }};
  halvarin::Shell shell(services);
  if (!shell.Program_Start()) return 0;
  return QApplication::exec();
}
