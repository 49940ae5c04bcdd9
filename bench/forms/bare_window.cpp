// The yardstick of the program's start: a bare Qt Widgets window of the main
// window's size, shown as soon as the toolkit is up
// (bench/forms/window_start.sh times both to the moment they are visible).
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.resize(640, 480);
  window.show();
  return QApplication::exec();
}
