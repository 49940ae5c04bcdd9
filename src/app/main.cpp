#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "entry/frm_main.h"
#include "platform/qt_platform.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // A sub-command needs no display.
  if (halvarin::Is_Command(args)) return halvarin::Run_Command(args, std::cout, std::cerr);

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Halvarin"));
  halvarin::QtMessageBoxes messages;
  halvarin::DesktopBrowser browser;
  halvarin::Platform platform{&messages, &browser, [&browser] {
                                return std::make_unique<halvarin::WebSearchLookup>(
                                    browser, halvarin::Place_Search_Address());
                              }};
  halvarin::FrmMain frmMain(platform);
  frmMain.show();
  return QApplication::exec();
}
