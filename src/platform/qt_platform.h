// The platform services as a desktop session provides them.
#pragma once

#include <QSettings>
#include <cstdint>
#include <random>

#include "platform/platform.h"

namespace halvarin {

class QtMessageBoxes final : public MessageBoxes {
 public:
  void Show(const QString& text, MessageIcon icon) override;
  bool Ask(const QString& text, MessageIcon icon) override;
  std::optional<bool> Ask_Or_Cancel(const QString& text, MessageIcon icon) override;
  std::size_t Choose(const QString& text, MessageIcon icon, const QStringList& answers) override;
};

// QSettings in the user's configuration folder ("Halvarin/Halvarin.conf"),
// or in the given file. A settings file that exists but is not a regular
// file (a FIFO, a device) is left alone: reading it could block the start,
// so this session has no stored settings and writes none.
class QtSettingsStore final : public SettingsStore {
 public:
  QtSettingsStore();
  explicit QtSettingsStore(const QString& fileName);
  ~QtSettingsStore() override;
  std::optional<QString> Read(const QString& section, const QString& key) override;
  bool Write(const QString& section, const QString& key, const QString& value) override;

 private:
  std::unique_ptr<QSettings> settings_;
};

class SystemClock final : public Clock {
 public:
  QDate Today() override;
};

// A Mersenne Twister, seeded from the clock when asked.
class ClockSeededRandom final : public RandomNumbers {
 public:
  explicit ClockSeededRandom(std::uint32_t seed = 1) : engine_(seed) {}
  void Seed_From_Clock() override;
  int Draw(int low, int high) override;

 private:
  std::mt19937 engine_;
};

// A lock file in the user's own runtime folder (not a shared, world-writable
// place), held with flock(2) while the program runs. The system drops the
// lock when its holder ends, however it ends, so only a live copy of this
// user's program refuses a second. Whatever else is found at the lock's
// place (an empty or unreadable file, one written on another host or owned
// by someone else, a FIFO, a link) is replaced; when no lock can be made at
// all (a read-only folder), the program starts anyway.
class LockFileInstance final : public SingleInstance {
 public:
  LockFileInstance();
  explicit LockFileInstance(const QString& lockPath);
  ~LockFileInstance() override;
  LockFileInstance(const LockFileInstance&) = delete;
  LockFileInstance& operator=(const LockFileInstance&) = delete;
  bool Another_Copy_Running() override;

  static QString Default_Lock_Path();

 private:
  QByteArray path_;
  int fd_ = -1;
};

class DesktopBrowser final : public Browser {
 public:
  bool Open(const QUrl& url) override;
};

// Opens the browser on a web search for the search text. The search address
// is a build setting; the text is percent-encoded into it, and nothing is
// ever handed to a shell.
class WebSearchLookup final : public CoordinateLookup {
 public:
  WebSearchLookup(Browser& browser, QString searchAddress);
  void Lookup(const QString& searchText, const QString& pageAddress) override;

  // The address the browser is sent to for a search text.
  static QUrl Search_Url(const QString& searchAddress, const QString& searchText);

 private:
  Browser& browser_;
  QString searchAddress_;
};

class QtFileDialogs final : public FileDialogs {
 public:
  std::optional<QString> Save_File_Name(QWidget* parent, const QString& title,
                                        const QString& suggested, const QStringList& filters,
                                        QString* chosenFilter) override;
  std::optional<QString> Open_File_Name(QWidget* parent, const QString& title,
                                        const QString& folder, const QStringList& filters) override;
};

// The standard print dialog; the pages are drawn on the printer chosen in it.
class QtPrinting final : public Printing {
 public:
  void Print(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) override;
};

// The search address this build was configured with.
QString Place_Search_Address();

}  // namespace halvarin
