// A stand-in program for the single-copy test with real processes:
//   instance_probe LOCKFILE hold   claims the lock, prints "held", holds it until killed
//                                  (or until its standard input closes: the test is gone)
//   instance_probe LOCKFILE try    prints "running" when another copy holds it, else "free"
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "platform/qt_platform.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  halvarin::LockFileInstance instance(QString::fromLocal8Bit(argv[1]));
  const bool running = instance.Another_Copy_Running();
  if (std::strcmp(argv[2], "try") == 0) {
    std::puts(running ? "running" : "free");
    return 0;
  }
  if (running) {
    std::puts("running");
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  // No fixed time: a busy machine may take long over the test's other steps.
  char byte = 0;
  while (::read(STDIN_FILENO, &byte, 1) > 0) {
  }
  return 0;
}
