// Two real processes and a real lock file: a second copy is refused while the
// first runs, and a first copy that was killed does not lock the user out.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <functional>

#include "platform/qt_platform.h"

namespace halvarin {
namespace {

// Checks one lock file from two sides: a LockFileInstance held in this process, and Try, which
// starts the probe program as a separate copy and returns the word it prints, trimmed. Try claims
// the lock when it can, and the lock goes again when the probe exits, so calls to it can follow
// one another. The first test lets a probe process hold the lock and kills it; the later ones hold
// it with an object here. Each test works in its own temporary folder, except where it asks for
// the real default path.
QString Try(const QString& lockPath) {
  QProcess probe;
  probe.start(QStringLiteral(HALVARIN_INSTANCE_PROBE), {lockPath, QStringLiteral("try")});
  EXPECT_TRUE(probe.waitForFinished(30000));
  return QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
}

TEST(SingleInstance, SecondCopyRefusedAndKilledFirstCopyRecovered) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString lockPath = folder.filePath(QStringLiteral("halvarin.lock"));
  EXPECT_EQ(Try(lockPath), "free");

  QProcess first;
  first.start(QStringLiteral(HALVARIN_INSTANCE_PROBE), {lockPath, QStringLiteral("hold")});
  // The probe flushes "held" after it has claimed the lock, so this wait puts the two processes in
  // order. Without it Try could get there first and find the lock free.
  ASSERT_TRUE(first.waitForReadyRead(30000));
  ASSERT_EQ(QString::fromLatin1(first.readLine()).trimmed(), "held");
  EXPECT_EQ(Try(lockPath), "running");
  // Asking again shows that a refused try does not itself disturb the holder's lock.
  EXPECT_EQ(Try(lockPath), "running");
  EXPECT_EQ(first.state(), QProcess::Running) << "the first copy is left alone";

  first.kill();  // a crash: no chance to remove the lock file
  ASSERT_TRUE(first.waitForFinished(30000));
  // The file outlives the killed process, so the "free" that follows has to come from seeing that
  // the holder is gone, not from a missing file.
  EXPECT_TRUE(QFile::exists(lockPath));
  EXPECT_EQ(Try(lockPath), "free");
}

TEST(SingleInstance, OneProcessAskingTwiceIsNotRefused) {
  QTemporaryDir folder;
  LockFileInstance instance(folder.filePath(QStringLiteral("halvarin.lock")));
  EXPECT_FALSE(instance.Another_Copy_Running());
  EXPECT_FALSE(instance.Another_Copy_Running());
  // The lock belongs to the object, not to the process: a second object on the same path is
  // refused even here.
  LockFileInstance second(folder.filePath(QStringLiteral("halvarin.lock")));
  EXPECT_TRUE(second.Another_Copy_Running());
}

// Whatever lies at the lock's place, only a live copy of this user's program
// refuses a start: the first copy starts, and then holds a real lock.
TEST(SingleInstance, OddLockFilesNeverLockTheUserOut) {
  // Returns a maker that keeps its own copy of the bytes, since it runs long after the argument
  // has gone.
  const auto text = [](const QByteArray& bytes) {
    return [bytes](const QString& path) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    };
  };
  struct Case {
    const char* label;
    std::function<void(const QString&)> make;
  } const cases[] = {
      {"empty", text("")},
      {"garbage", text("\xff\xfe not a lock\n")},
      {"another host's lock of a live process",
       text(QByteArray::number(getpid()) + "\nhalvarin\nsome-other-host\n")},
      {"this host's lock of a live process, left without a flock",
       text(QByteArray::number(getppid()) + "\nhalvarin\n" + QSysInfo::machineHostName().toUtf8() +
            "\n")},
      {"owned by someone else",
       [&](const QString& path) {
         text(QByteArray::number(getpid()) + "\nhalvarin\n\n")(path);
         // Giving a file away takes root. Under another user the case is still a lock file that
         // names this live process with an empty host line.
         if (getuid() == 0) {
           ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
         }
       }},
      {"unreadable",
       [&](const QString& path) {
         text("1\n")(path);
         ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);
       }},
      {"a FIFO", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path), 0600), 0); }},
      {"a link elsewhere",
       [](const QString& path) {
         ASSERT_EQ(symlink("/nonexistent/elsewhere", QFile::encodeName(path).constData()), 0);
       }},
  };
  for (const Case& c : cases) {
    QTemporaryDir folder;
    const QString lockPath = folder.filePath(QStringLiteral("halvarin.lock"));
    c.make(lockPath);
    {
      // The inner scope ends this object's hold before the last Try; in the same scope that Try
      // would still print "running".
      LockFileInstance first(lockPath);
      EXPECT_FALSE(first.Another_Copy_Running()) << c.label;
      EXPECT_EQ(Try(lockPath), "running") << c.label << ": the first copy holds a real lock";
    }
    EXPECT_EQ(Try(lockPath), "free") << c.label;
  }
  // No lock can be made at all: start anyway.
  LockFileInstance nowhere(QStringLiteral("/proc/no-such-folder/halvarin.lock"));
  EXPECT_FALSE(nowhere.Another_Copy_Running());
}

TEST(SingleInstance, TheLockLivesInTheUsersOwnFolder) {
  const QString path = LockFileInstance::Default_Lock_Path();
  const QFileInfo folder(QFileInfo(path).path());
  EXPECT_TRUE(folder.isDir());
  EXPECT_EQ(folder.ownerId(), static_cast<uint>(getuid()));
  EXPECT_FALSE(folder.permissions() & QFileDevice::WriteOther) << path.toStdString();
}

}  // namespace
}  // namespace halvarin
