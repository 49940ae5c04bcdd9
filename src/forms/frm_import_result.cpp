/*
 * Shows the outcome of an import in a dialog: a summary, the list of refused rows and a button
 * that saves that list as text. The constructor takes over the rows and fills the list;
 * Save_Refused() later writes the same rows to a file the user names. Both go through Row_Text(),
 * so the file reads like the list.
 */
#include "forms/frm_import_result.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>

#include "birth/version.h"
#include "forms/form_kit.h"
#include "forms/save_folder.h"

namespace halvarin {

namespace {

// Keeps each row on one line. "\r\n" is replaced first, as otherwise it would turn into two
// spaces. The message is put in last, so a "%1" within it is not taken for a place marker.
QString Row_Text(const RefusedRow& row) {
  QString message = QString::fromStdString(row.message);
  message.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  message.replace(QLatin1Char('\n'), QLatin1Char(' '));
  message.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return QStringLiteral("Line %1: %2").arg(row.line).arg(message);
}

}  // namespace

// Every row ends in a newline, the last one too; with no rows the text is empty.
QString Refused_Rows_Text(const std::vector<RefusedRow>& refused) {
  QString text;
  for (const RefusedRow& row : refused) text += Row_Text(row) + QLatin1Char('\n');
  return text;
}

// `refused` is moved from, so the body reads refused_ instead.
FrmImportResult::FrmImportResult(Platform platform, const QString& summary,
                                 std::vector<RefusedRow> refused, QWidget* parent)
    : QDialog(parent), platform_(platform), refused_(std::move(refused)) {
  setObjectName(QStringLiteral("frmImportResult"));
  setWindowTitle(QStringLiteral("Import Births - ") + QString::fromLatin1(kProgramCaption));
  auto* layout = new QVBoxLayout(this);
  lblImportSummary = new QLabel(summary, this);
  lblImportSummary->setObjectName(QStringLiteral("lblImportSummary"));
  lblImportSummary->setWordWrap(true);
  // Plain text keeps Qt from reading markup characters in the summary as formatting.
  lblImportSummary->setTextFormat(Qt::PlainText);
  lblImportSummary->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
  layout->addWidget(lblImportSummary);
  auto* heading = new QLabel(refused_.size() == 1
                                 ? QStringLiteral("The &refused row:")
                                 : QStringLiteral("The %1 &refused rows:").arg(refused_.size()),
                             this);
  layout->addWidget(heading);
  lstRefused = new QListWidget(this);
  lstRefused->setObjectName(QStringLiteral("lstRefused"));
  lstRefused->setAccessibleName(QStringLiteral("Refused rows"));
  // Holds because Row_Text() leaves no line breaks, so no row is taller than another.
  lstRefused->setUniformItemSizes(true);
  form_kit::Use_Readable_Selection(lstRefused);
  for (const RefusedRow& row : refused_) lstRefused->addItem(Row_Text(row));
  if (lstRefused->count() > 0) lstRefused->setCurrentRow(0);
  // As the heading's buddy, the list gets the focus from the heading's Alt+R.
  heading->setBuddy(lstRefused);
  layout->addWidget(lstRefused, 1);
  auto* buttons = new QHBoxLayout;
  cmdSaveRefused = new QPushButton(QStringLiteral("&Save List..."), this);
  cmdSaveRefused->setObjectName(QStringLiteral("cmdSaveRefused"));
  cmdSaveRefused->setAccessibleName(QStringLiteral("Save the refused rows as a text file"));
  cmdCloseImport = new QPushButton(QStringLiteral("Close"), this);
  cmdCloseImport->setObjectName(QStringLiteral("cmdCloseImport"));
  cmdCloseImport->setDefault(true);
  buttons->addWidget(cmdSaveRefused);
  buttons->addStretch(1);
  buttons->addWidget(cmdCloseImport);
  layout->addLayout(buttons);
  connect(cmdSaveRefused, &QPushButton::clicked, this, [this] { Save_Refused(); });
  connect(cmdCloseImport, &QPushButton::clicked, this, &QDialog::accept);
  // As large as a list wants, no larger than the screen's free area.
  const QScreen* screen =
      parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
  // Nine tenths of the free area: on a free area of 800 by 450 that is 720 by 405, so the dialog
  // opens at 640 by 405 instead of 640 by 420.
  const QSize room = screen ? screen->availableGeometry().size() * 9 / 10 : QSize(640, 480);
  resize(QSize(640, 420).boundedTo(room));
  lstRefused->setFocus(Qt::OtherFocusReason);
}

// Does nothing without a file service or when the user cancels.
void FrmImportResult::Save_Refused() {
  if (!platform_.files) return;
  static const QStringList kFilters = {QStringLiteral("Text file (*.txt)")};
  QString filter = kFilters[0];
  std::optional<QString> path = platform_.files->Save_File_Name(
      this, QStringLiteral("Save Refused Rows"),
      QDir(Start_Folder(platform_.settings, QStringLiteral("Births")))
          .filePath(QStringLiteral("Refused births.txt")),
      kFilters, &filter);
  if (!path) return;
  // The folder is remembered before writing, so it is kept even when the write fails.
  Remember_Folder(platform_.settings, QStringLiteral("Births"), *path);
  // "list" becomes "list.txt", while "list.csv" stays as named. The full name must stand before
  // the file is made, and the error message uses it too.
  if (QFileInfo(*path).suffix().isEmpty()) *path += QStringLiteral(".txt");
  const QByteArray bytes = Refused_Rows_Text(refused_).toUtf8();
  // Whole or not at all: an earlier file stays when the write fails.
  QSaveFile file(*path);
  // Each step runs only if the one before succeeded. A short write skips commit(), and QSaveFile
  // then drops its temporary file.
  const bool written =
      file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
  if (!written && platform_.messages) {
    // Both texts go in with one arg() call, so a "%2" in the path is not replaced by the error
    // text.
    platform_.messages->Show(QStringLiteral("The refused rows could not be saved as \"%1\".\n\n%2")
                                 .arg(QDir::toNativeSeparators(*path), file.errorString()),
                             MessageIcon::Critical);
  }
}

}  // namespace halvarin
