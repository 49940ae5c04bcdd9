#include "atlas/qt_atlas.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <memory>

namespace halvarin {

std::optional<ZoneState> QtZoneHistory::State_At(std::string_view zoneId,
                                                 std::int64_t utcSeconds) const {
  const QTimeZone zone(QByteArray(zoneId.data(), static_cast<qsizetype>(zoneId.size())));
  if (!zone.isValid()) return std::nullopt;
  const QDateTime at = QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC);
  ZoneState state;
  state.offsetSeconds = zone.offsetFromUtc(at);
  state.standardOffsetSeconds = zone.standardTimeOffset(at);
  state.daylight = zone.isDaylightTime(at);
  state.abbreviation = zone.abbreviation(at).toStdString();
  state.name = zone.displayName(at, QTimeZone::LongName).toStdString();
  return state;
}

std::string Atlas_Path() {
  const QByteArray chosen = qgetenv("HALVARIN_ATLAS");
  if (!chosen.isEmpty()) return chosen.toStdString();
  const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  const QString programFolder = QFileInfo(folder).absolutePath();
  for (const QString& candidate : {programFolder + QStringLiteral("/atlas.bin"),
                                   programFolder + QStringLiteral("/../share/halvarin/atlas.bin"),
                                   QStringLiteral(HALVARIN_INSTALLED_ATLAS)}) {
    if (QFileInfo::exists(candidate)) return QFileInfo(candidate).absoluteFilePath().toStdString();
  }
  return HALVARIN_INSTALLED_ATLAS;
}

namespace {

struct MappedAtlas {
  std::unique_ptr<QFile> file;
  std::optional<Atlas> atlas;
  std::string error;
};

MappedAtlas Map_Atlas() {
  MappedAtlas mapped;
  const std::string path = Atlas_Path();
  mapped.file = std::make_unique<QFile>(QString::fromStdString(path));
  if (!mapped.file->open(QIODevice::ReadOnly)) {
    mapped.error =
        "the atlas " + path + " cannot be opened: " + mapped.file->errorString().toStdString();
    return mapped;
  }
  const qint64 size = mapped.file->size();
  const uchar* bytes = size > 0 ? mapped.file->map(0, size) : nullptr;
  if (!bytes) {
    mapped.error =
        "the atlas " + path + " cannot be read: " + mapped.file->errorString().toStdString();
    return mapped;
  }
  std::string error;
  mapped.atlas = Atlas::From_Bytes(
      std::span(reinterpret_cast<const std::byte*>(bytes), static_cast<std::size_t>(size)), error);
  if (!mapped.atlas) mapped.error = "the atlas " + path + " cannot be used: " + error;
  return mapped;
}

}  // namespace

const Atlas* Shared_Atlas(std::string* error) {
  // Mapped once, on first use, whichever thread comes first.
  static const MappedAtlas mapped = Map_Atlas();
  if (!mapped.atlas) {
    if (error) *error = mapped.error;
    return nullptr;
  }
  return &*mapped.atlas;
}

}  // namespace halvarin
