#include "atlas/qt_atlas.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace halvarin {

namespace {

// The zone's long names for standard time and for summer time, as the
// toolkit's Unicode data gives them for its present clocks, and its
// standard time now (as people say it), which tells the past clocks that
// those names fit.
struct ZoneNames {
  std::string standard, summer;
  int presentStandardSeconds = 0;
};

ZoneState Raw_State_Of(const QTimeZone& zone, std::int64_t utcSeconds) {
  const QDateTime at = QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC);
  ZoneState state;
  state.offsetSeconds = zone.offsetFromUtc(at);
  state.standardOffsetSeconds = zone.standardTimeOffset(at);
  state.daylight = zone.isDaylightTime(at);
  state.abbreviation = zone.abbreviation(at).toStdString();
  return state;
}

ZoneNames Names_Of(const QTimeZone& zone, std::string_view zoneId) {
  ZoneNames names;
  names.standard = zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName).toStdString();
  names.summer = zone.displayName(QTimeZone::DaylightTime, QTimeZone::LongName).toStdString();
  // The standard time of the last years the database lists: the lower of
  // a January's and a July's, as people say them.
  std::optional<int> standard;
  for (const std::int64_t at : {std::int64_t{2083968000}, std::int64_t{2099692800}}) {
    ZoneState state = Raw_State_Of(zone, at);  // 15 January and 15 July 2036
    Read_As_People_Say(zoneId, at, state);
    if (!standard || state.standardOffsetSeconds < *standard) {
      standard = state.standardOffsetSeconds;
    }
  }
  names.presentStandardSeconds = *standard;
  return names;
}

// A state as people said it, named where one of the zone's names fits it.
void Finish_State(std::string_view zoneId, std::int64_t utcSeconds, const ZoneNames& names,
                  ZoneState& state) {
  Read_As_People_Say(zoneId, utcSeconds, state);
  const std::string& name = state.daylight ? names.summer : names.standard;
  state.name = Zone_Name_Fits(name, state, names.presentStandardSeconds) ? name : std::string();
}

ZoneState State_Of(const QTimeZone& zone, std::string_view zoneId, std::int64_t utcSeconds) {
  ZoneState state = Raw_State_Of(zone, utcSeconds);
  Finish_State(zoneId, utcSeconds, Names_Of(zone, zoneId), state);
  return state;
}

// A zone's periods between two instants: each state from its start until
// the next one's.
struct ZoneTimeline {
  static constexpr std::int64_t kFirst = -5364662400;  // 1800-01-01 00:00 UTC
  // Beyond the zone files' last listed change the toolkit reads the rule
  // for later years otherwise when listing changes than when asked at one
  // instant; later instants are asked for one by one.
  static constexpr std::int64_t kLast = 2114380800;  // 2037-01-01 00:00 UTC
  std::vector<std::int64_t> starts;
  std::vector<ZoneState> states;
};

std::shared_ptr<const ZoneTimeline> Read_Timeline(const QTimeZone& zone, std::string_view zoneId) {
  const ZoneNames names = Names_Of(zone, zoneId);
  auto timeline = std::make_shared<ZoneTimeline>();
  timeline->starts.push_back(ZoneTimeline::kFirst);
  timeline->states.push_back(Raw_State_Of(zone, ZoneTimeline::kFirst));
  for (const QTimeZone::OffsetData& change :
       zone.transitions(QDateTime::fromSecsSinceEpoch(ZoneTimeline::kFirst + 1, Qt::UTC),
                        QDateTime::fromSecsSinceEpoch(ZoneTimeline::kLast, Qt::UTC))) {
    const std::int64_t start = change.atUtc.toSecsSinceEpoch();
    if (start <= timeline->starts.back()) continue;
    ZoneState state;
    state.offsetSeconds = change.offsetFromUtc;
    state.standardOffsetSeconds = change.standardTimeOffset;
    state.daylight = change.daylightTimeOffset != 0;
    state.abbreviation = change.abbreviation.toStdString();
    timeline->starts.push_back(start);
    timeline->states.push_back(std::move(state));
  }
  for (std::size_t i = 0; i < timeline->states.size(); ++i) {
    Finish_State(zoneId, timeline->starts[i], names, timeline->states[i]);
  }
  return timeline;
}

// Every zone asked for so far (nothing for a name the database lacks).
std::shared_ptr<const ZoneTimeline> Timeline_Of(std::string_view zoneId) {
  static std::mutex guard;
  static std::map<std::string, std::shared_ptr<const ZoneTimeline>, std::less<>> timelines;
  {
    const std::lock_guard lock(guard);
    if (const auto found = timelines.find(zoneId); found != timelines.end()) return found->second;
  }
  // Read outside the lock: two threads may both read a zone the first time;
  // the first kept wins.
  const QTimeZone zone(QByteArray(zoneId.data(), static_cast<qsizetype>(zoneId.size())));
  std::shared_ptr<const ZoneTimeline> timeline =
      zone.isValid() ? Read_Timeline(zone, zoneId) : nullptr;
  const std::lock_guard lock(guard);
  return timelines.emplace(std::string(zoneId), std::move(timeline)).first->second;
}

}  // namespace

std::optional<ZoneState> QtZoneHistory::Read_Directly(std::string_view zoneId,
                                                      std::int64_t utcSeconds) {
  const QTimeZone zone(QByteArray(zoneId.data(), static_cast<qsizetype>(zoneId.size())));
  if (!zone.isValid()) return std::nullopt;
  return State_Of(zone, zoneId, utcSeconds);
}

std::optional<ZoneState> QtZoneHistory::State_At(std::string_view zoneId,
                                                 std::int64_t utcSeconds) const {
  // A batch asks a few zones, several times a row: each thread keeps the
  // last few it met (the timelines are kept for the whole program, so a
  // plain pointer stays good), without the lock and the search.
  struct KeptZone {
    std::size_t hash = 0;
    std::string id;
    const ZoneTimeline* timeline = nullptr;
  };
  constexpr std::size_t kMostKept = 32;
  thread_local std::vector<KeptZone> kept;
  thread_local std::size_t last = 0;
  const ZoneTimeline* timeline = nullptr;
  bool found = false;
  // The zone of the call before first: a clock is asked several times.
  if (last < kept.size() && kept[last].id == zoneId) {
    timeline = kept[last].timeline;
    found = true;
  } else {
    const std::size_t hash = std::hash<std::string_view>{}(zoneId);
    for (std::size_t i = 0; i < kept.size(); ++i) {
      if (kept[i].hash == hash && kept[i].id == zoneId) {
        timeline = kept[i].timeline;
        last = i;
        found = true;
        break;
      }
    }
    if (!found) {
      timeline = Timeline_Of(zoneId).get();
      if (kept.size() >= kMostKept) kept.clear();
      kept.push_back({hash, std::string(zoneId), timeline});
      last = kept.size() - 1;
    }
  }
  if (!timeline) return std::nullopt;
  if (utcSeconds < ZoneTimeline::kFirst || utcSeconds >= ZoneTimeline::kLast) {
    return Read_Directly(zoneId, utcSeconds);
  }
  const auto after = std::upper_bound(timeline->starts.begin(), timeline->starts.end(), utcSeconds);
  return timeline->states[static_cast<std::size_t>(after - timeline->starts.begin()) - 1];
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

Outcome<Atlas> Read_Atlas() {
  const std::string path = Atlas_Path();
  const Outcome<std::shared_ptr<AtlasFile>> opened = AtlasFile::Open(path);
  if (!opened) {
    // A file that opens but is no atlas is refused for what it is.
    const std::string& why = opened.error().message;
    return Refuse("the atlas " + path +
                  (why.rfind("the atlas file", 0) == 0 || why.rfind("the file", 0) == 0
                       ? " cannot be used: "
                       : " cannot be opened: ") +
                  why);
  }
  const std::shared_ptr<AtlasFile>& file = *opened;
  const std::string record = Atlas_Checked_Record_Path();
  const bool foundSound = !record.empty() && Checked_Before(record, file->Opened_As());
  const std::int64_t checkStarted = Now_Nanoseconds();
  Outcome<Atlas> atlas = Atlas::From_File(file, foundSound);
  if (!atlas) return Refuse("the atlas " + path + " cannot be used: " + atlas.error().message);
  if (!foundSound && !record.empty() && Settled_Before(file->Opened_As(), checkStarted)) {
    Record_Checked(record, file->Opened_As());
  }
  return atlas;
}

}  // namespace

std::string Atlas_Checked_Record_Path() {
  if (const char* named = std::getenv("HALVARIN_ATLAS_CHECKED"); named && *named) return named;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') {
    return std::string(cache) + "/halvarin/atlas-checked";
  }
  if (const char* home = std::getenv("HOME"); home && *home == '/') {
    return std::string(home) + "/.cache/halvarin/atlas-checked";
  }
  return {};
}

bool Settled_Before(const FileState& state, std::int64_t checkStarted) {
  // A file's change time is read from a clock that may lag by a tick, and
  // some file systems keep it to the second or two: a file is recorded only
  // when its last change is older than this, so that no later write can
  // leave its change time as it was.
  constexpr std::int64_t kSettledNanoseconds = 3'000'000'000;
  return state.changed + kSettledNanoseconds < checkStarted;
}

Outcome<const Atlas*> Shared_Atlas() {
  // Read once, on first use, whichever thread comes first.
  static const Outcome<Atlas> read = Read_Atlas();
  if (!read) return Refused{read.error()};
  return &*read;
}

}  // namespace halvarin
