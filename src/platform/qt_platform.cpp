#include "platform/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>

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

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("Halvarin"),
                                            QStringLiteral("Halvarin"))) {}

QtSettingsStore::QtSettingsStore(const QString& fileName)
    : settings_(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

QtSettingsStore::~QtSettingsStore() = default;

std::optional<QString> QtSettingsStore::Read(const QString& section, const QString& key) {
  const QString path = section + QLatin1Char('/') + key;
  if (!settings_->contains(path)) return std::nullopt;
  return settings_->value(path).toString();
}

bool QtSettingsStore::Write(const QString& section, const QString& key, const QString& value) {
  if (!settings_->isWritable()) return false;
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

LockFileInstance::LockFileInstance(const QString& lockPath)
    : lock_(std::make_unique<QLockFile>(lockPath)) {
  // Only a lock whose owner no longer runs is stale, however old it is.
  lock_->setStaleLockTime(0);
}

LockFileInstance::~LockFileInstance() = default;

QString LockFileInstance::Default_Lock_Path() {
  // $XDG_RUNTIME_DIR, or a private folder Qt makes for the user (mode 0700).
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  QDir().mkpath(folder);
  return folder + QStringLiteral("/halvarin.lock");
}

bool LockFileInstance::Another_Copy_Running() {
  if (lock_->isLocked()) return false;  // this copy holds it already
  // A lock left by a copy that no longer runs is stale and is taken over.
  if (lock_->tryLock(0)) return false;
  return lock_->error() == QLockFile::LockFailedError;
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

std::optional<QString> QtFileDialogs::Save_File_Name(QWidget* parent, const QString& suggested,
                                                     const QStringList& filters,
                                                     QString* chosenFilter) {
  QString filter = filters.value(0);
  const QString path =
      QFileDialog::getSaveFileName(parent, QStringLiteral("Save Reading As"), suggested,
                                   filters.join(QStringLiteral(";;")), &filter);
  if (path.isEmpty()) return std::nullopt;
  if (chosenFilter) *chosenFilter = filter;
  return path;
}

void QtPrinting::Print(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, parent);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&paint](QPrinter* target) { paint(*target); });
  preview.exec();
}

QString Place_Search_Address() { return QStringLiteral(HALVARIN_PLACE_SEARCH_ADDRESS); }

}  // namespace halvarin
