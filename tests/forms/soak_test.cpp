// Five hundred readings with Back in between, through the real forms: memory
// stays flat and nothing is left behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "forms/frm_main.h"
#include "support/fake_platform.h"
#include "support/form_entries.h"

#if defined(__SANITIZE_ADDRESS__)
#define HALVARIN_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALVARIN_UNDER_ASAN 1
#endif
#endif

namespace halvarin {
namespace {

// The resident memory of this process, in bytes.
long Resident_Bytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) : -1;
}

int Timers_Of(QObject* root) {
  int timers = 0;
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
    timers += static_cast<int>(dispatcher->registeredTimers(root).size());
    for (QObject* child : root->findChildren<QObject*>()) {
      timers += static_cast<int>(dispatcher->registeredTimers(child).size());
    }
  }
  return timers;
}

TEST(Soak, FiveHundredReadingsWithBack) {
  test_support::FakePlatform platform;
  FrmMain form(platform.Get());
  form.show();
  test_support::Type_Name_And_Coordinates(form);
  const int windowsAtStart = static_cast<int>(QApplication::topLevelWidgets().size());

  long afterTenth = 0;
  int timersAfterTenth = 0;
  for (int reading = 1; reading <= 500; ++reading) {
    // A different birth hour each time, so every display is new.
    form.findChild<QComboBox*>("cboHH")->setCurrentIndex(reading % 24);
    form.cmdRashi->click();
    ASSERT_TRUE(form.Display()) << reading;
    form.Display()->TabScripts_Click(1 + reading % 7);
    form.Display()->cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_FALSE(form.Display()) << reading;
    if (reading == 10) {
      afterTenth = Resident_Bytes();
      timersAfterTenth = Timers_Of(&form);
    }
  }
  const long afterLast = Resident_Bytes();

  EXPECT_TRUE(platform.messages.shown.empty());
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), windowsAtStart)
      << "no window left behind";
  EXPECT_EQ(Timers_Of(&form), timersAfterTenth) << "no timer left behind";
#if defined(HALVARIN_UNDER_ASAN)
  // AddressSanitizer keeps freed memory in quarantine: the resident size says
  // nothing there, and LeakSanitizer checks the same ground at exit.
  (void)afterTenth;
  (void)afterLast;
#else
  ASSERT_GT(afterTenth, 0);
  EXPECT_LT(afterLast - afterTenth, 4L * 1024 * 1024)
      << "memory grew from " << afterTenth << " to " << afterLast << " bytes";
#endif
}

}  // namespace
}  // namespace halvarin
