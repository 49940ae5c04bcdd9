#include "forms/save_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace halvarin {

namespace {

const QString kSection = QStringLiteral("Folders");

}  // namespace

QString Start_Folder(SettingsStore* settings, const QString& kind) {
  if (settings) {
    if (const std::optional<QString> last = settings->Read(kSection, kind)) {
      if (!last->isEmpty() && QDir(*last).exists()) return *last;
    }
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) return documents;
  return QDir::homePath();
}

void Remember_Folder(SettingsStore* settings, const QString& kind, const QString& chosenPath) {
  if (!settings) return;
  const QString folder = QFileInfo(chosenPath).absolutePath();
  // A folder that cannot be kept only means the next dialog starts in
  // Documents again: nothing to tell the user.
  if (QDir(folder).exists()) settings->Write(kSection, kind, folder);
}

}  // namespace halvarin
