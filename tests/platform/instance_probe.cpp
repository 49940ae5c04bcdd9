// A stand-in program for the single-copy test with real processes:
//   instance_probe LOCKFILE hold   claims the lock, prints "held", waits to be killed
//   instance_probe LOCKFILE try    prints "running" when another copy holds it, else "free"
#include <QCoreApplication>
#include <QThread>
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
  QThread::sleep(60);
  return 0;
}
