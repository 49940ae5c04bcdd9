// Two real processes and a real lock file: a second copy is refused while the
// first runs, and a first copy that was killed does not lock the user out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/qt_platform.h"

namespace halvarin {
namespace {

QString Try(const QString& lockPath) {
  QProcess probe;
  probe.start(QStringLiteral(HALVARIN_INSTANCE_PROBE), {lockPath, QStringLiteral("try")});
  EXPECT_TRUE(probe.waitForFinished(10000));
  return QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
}

TEST(SingleInstance, SecondCopyRefusedAndKilledFirstCopyRecovered) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString lockPath = folder.filePath(QStringLiteral("halvarin.lock"));
  EXPECT_EQ(Try(lockPath), "free");

  QProcess first;
  first.start(QStringLiteral(HALVARIN_INSTANCE_PROBE), {lockPath, QStringLiteral("hold")});
  ASSERT_TRUE(first.waitForReadyRead(10000));
  ASSERT_EQ(QString::fromLatin1(first.readLine()).trimmed(), "held");
  EXPECT_EQ(Try(lockPath), "running");
  EXPECT_EQ(Try(lockPath), "running");
  EXPECT_EQ(first.state(), QProcess::Running) << "the first copy is left alone";

  first.kill();  // a crash: no chance to remove the lock file
  ASSERT_TRUE(first.waitForFinished(10000));
  EXPECT_TRUE(QFile::exists(lockPath));
  EXPECT_EQ(Try(lockPath), "free");
}

TEST(SingleInstance, OneProcessAskingTwiceIsNotRefused) {
  QTemporaryDir folder;
  LockFileInstance instance(folder.filePath(QStringLiteral("halvarin.lock")));
  EXPECT_FALSE(instance.Another_Copy_Running());
  EXPECT_FALSE(instance.Another_Copy_Running());
  LockFileInstance second(folder.filePath(QStringLiteral("halvarin.lock")));
  EXPECT_TRUE(second.Another_Copy_Running());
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
