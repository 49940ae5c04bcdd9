// The yardstick of the program's start: a bare Qt Widgets window of the main
// window's size, shown as soon as the toolkit is up
// (bench/forms/window_start.sh times both to the moment they are visible).
// With --label it shows one line of text, so that the toolkit's fonts are
// set up as for any window with text in it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--label")) {
    window.setCentralWidget(new QLabel(QStringLiteral("Bare window")));
  }
  window.resize(640, 480);
  window.show();
  return QApplication::exec();
}
