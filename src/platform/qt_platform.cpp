#include "platform/qt_platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

namespace halvarin {

namespace {

// A box with no window of this program under it could open beneath another
// program's always-on-top window (the exit screen of a copy already running,
// for one) and wait there unseen: such a box stays on top itself and takes the
// focus when it opens.
int Exec_Seen(QMessageBox& box) {
  if (!box.parentWidget()) {
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QTimer::singleShot(0, &box, [&box] {
      box.raise();
      box.activateWindow();
    });
  }
  return box.exec();
}

}  // namespace

void QtMessageBoxes::Show(const QString& text, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                  QStringLiteral("Halvarin"), text, QMessageBox::Ok, QApplication::activeWindow());
  Exec_Seen(box);
}

bool QtMessageBoxes::Ask(const QString& text, MessageIcon icon) {
  // A lone carriage return breaks the line, as it did where these texts
  // were first written.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                  QStringLiteral("Halvarin"), shown, QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  return Exec_Seen(box) == QMessageBox::Yes;
}

std::optional<bool> QtMessageBoxes::Ask_Or_Cancel(const QString& text, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                  QStringLiteral("Halvarin"), text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  QApplication::activeWindow());
  box.setEscapeButton(QMessageBox::Cancel);
  const int answer = Exec_Seen(box);
  if (answer == QMessageBox::Yes) return true;
  if (answer == QMessageBox::No) return false;
  return std::nullopt;
}

std::size_t QtMessageBoxes::Choose(const QString& text, MessageIcon icon,
                                   const QStringList& answers) {
  QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                  QStringLiteral("Halvarin"), text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  std::vector<QPushButton*> buttons;
  for (const QString& answer : answers) {
    buttons.push_back(
        box.addButton(answer, buttons.empty() ? QMessageBox::AcceptRole : QMessageBox::ActionRole));
  }
  if (buttons.empty()) buttons.push_back(box.addButton(QMessageBox::Ok));
  box.setDefaultButton(buttons.front());
  box.setEscapeButton(buttons.back());
  Exec_Seen(box);
  const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  return chosen == buttons.end() ? buttons.size() - 1
                                 : static_cast<std::size_t>(chosen - buttons.begin());
}

namespace {

// True when `path` exists and is not a regular file (links followed).
bool Is_Special_File(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

}  // namespace

QtSettingsStore::QtSettingsStore() {
  // Where QSettings keeps a user's native settings on this system.
  const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       QStringLiteral("/Halvarin/Halvarin.conf");
  if (Is_Special_File(file)) return;
  settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                          QStringLiteral("Halvarin"), QStringLiteral("Halvarin"));
}

QtSettingsStore::QtSettingsStore(const QString& fileName) {
  if (Is_Special_File(fileName)) return;
  settings_ = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

QtSettingsStore::~QtSettingsStore() = default;

std::optional<QString> QtSettingsStore::Read(const QString& section, const QString& key) {
  if (!settings_) return std::nullopt;
  const QString path = section + QLatin1Char('/') + key;
  if (!settings_->contains(path)) return std::nullopt;
  return settings_->value(path).toString();
}

bool QtSettingsStore::Write(const QString& section, const QString& key, const QString& value) {
  if (!settings_ || !settings_->isWritable()) return false;
  settings_->setValue(section + QLatin1Char('/') + key, value);
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

QDate SystemClock::Today() { return QDate::currentDate(); }

void ClockSeededRandom::Seed_From_Clock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

int ClockSeededRandom::Draw(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(engine_);
}

LockFileInstance::LockFileInstance() : LockFileInstance(Default_Lock_Path()) {}

LockFileInstance::LockFileInstance(const QString& lockPath) : path_(QFile::encodeName(lockPath)) {}

// The file stays: without its holder's flock it locks no one out.
LockFileInstance::~LockFileInstance() {
  if (fd_ >= 0) ::close(fd_);
}

QString LockFileInstance::Default_Lock_Path() {
  // $XDG_RUNTIME_DIR, or a private folder Qt makes for the user (mode 0700).
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  QDir().mkpath(folder);
  return folder + QStringLiteral("/halvarin.lock");
}

bool LockFileInstance::Another_Copy_Running() {
  if (fd_ >= 0) return false;  // this copy holds it already
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat st {};
    const bool usable =
        fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    if (!usable) {
      // Not a lock this user's program made: it goes, and a new one is made
      // in its place. If that cannot be done, start without a lock.
      if (fd >= 0) ::close(fd);
      if (attempt == 0 && ::unlink(path_.constData()) == 0) continue;
      return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      // For people looking: which process holds it.
      const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
      if (::ftruncate(fd, 0) == 0) (void)!::write(fd, pid.constData(), pid.size());
      return false;
    }
    const int error = errno;
    ::close(fd);
    // Held: a copy of this user's program is running. Any other failure
    // (locks not supported here) must not keep the user out.
    return error == EWOULDBLOCK;
  }
  return false;
}

bool DesktopBrowser::Open(const QUrl& url) {
  if (!url.isValid()) return false;
  return QDesktopServices::openUrl(url);
}

WebSearchLookup::WebSearchLookup(Browser& browser, QString searchAddress)
    : browser_(browser), searchAddress_(std::move(searchAddress)) {}

void WebSearchLookup::Lookup(const QString& searchText, const QString& /*pageAddress*/) {
  browser_.Open(Search_Url(searchAddress_, searchText));
}

QUrl WebSearchLookup::Search_Url(const QString& searchAddress, const QString& searchText) {
  return QUrl::fromEncoded(searchAddress.toUtf8() + QUrl::toPercentEncoding(searchText),
                           QUrl::StrictMode);
}

namespace {

// Where the toolkit's own file dialog stands in for the desktop's (no
// desktop file dialog to hand), its "Look in" and "Files of type" lists have
// labels that are not tied to them, and a screen reader hears only the
// list's current entry: tie each to its label and say what it is.
void Name_File_Dialog_Lists(QFileDialog& dialog) {
  static const struct {
    const char* label;
    const char* list;
    const char* description;
  } kLists[] = {{"lookInLabel", "lookInCombo", "The folder whose files are listed"},
                {"fileTypeLabel", "fileTypeCombo", "The kinds of file listed"}};
  for (const auto& named : kLists) {
    auto* label = dialog.findChild<QLabel*>(QLatin1String(named.label));
    auto* list = dialog.findChild<QComboBox*>(QLatin1String(named.list));
    if (!label || !list) continue;
    label->setBuddy(list);
    list->setAccessibleDescription(QString::fromLatin1(named.description));
  }
}

// The file chosen in `dialog`, shown with the first of `filters` selected and
// its lists named; nothing when the person chose none.
std::optional<QString> Chosen_File(QFileDialog& dialog, const QStringList& filters) {
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
  Name_File_Dialog_Lists(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QString path = dialog.selectedFiles().value(0);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

}  // namespace

std::optional<QString> QtFileDialogs::Save_File_Name(QWidget* parent, const QString& title,
                                                     const QString& suggested,
                                                     const QStringList& filters,
                                                     QString* chosenFilter) {
  QFileDialog dialog(parent, title, suggested, filters.join(QStringLiteral(";;")));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  std::optional<QString> path = Chosen_File(dialog, filters);
  if (path && chosenFilter) *chosenFilter = dialog.selectedNameFilter();
  return path;
}

std::optional<QString> QtFileDialogs::Open_File_Name(QWidget* parent, const QString& title,
                                                     const QString& folder,
                                                     const QStringList& filters) {
  QFileDialog dialog(parent, title, folder, filters.join(QStringLiteral(";;")));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Chosen_File(dialog, filters);
}

void QtPrinting::Print(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) {
  // The print dialog is worked from the keyboard from start to end (Tab
  // through its choices, Return prints, Esc cancels), which the preview's
  // tool bar is not.
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print Reading"));
  if (dialog.exec() != QDialog::Accepted) return;
  paint(printer);
}

QString Place_Search_Address() { return QStringLiteral(HALVARIN_PLACE_SEARCH_ADDRESS); }

}  // namespace halvarin
