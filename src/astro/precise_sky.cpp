#include "astro/precise_sky.h"

#include <swephexp.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "astro/ephemeris.h"
#include "astro/sidereal_time.h"
#include "birth/fault.h"

namespace halvarin {

namespace {

// Swiss Ephemeris keeps its state (the folder, the open files, caches) per
// thread. Each thread sets the folder before its first computation, again
// only when another folder is asked for, and closes its files when it ends.
class ThreadEphemeris {
 public:
  ~ThreadEphemeris() {
    if (ready_) swe_close();
  }
  void Use(const std::string& folder) {
    if (ready_ && folder_ == folder) return;
    folder_ = folder;
    swe_set_ephe_path(folder_.c_str());
    ready_ = true;
  }

 private:
  bool ready_ = false;
  std::string folder_;
};

thread_local ThreadEphemeris tEphemeris;

// The library builds file names of up to AS_MAXCH characters from the folder.
constexpr std::size_t kLongestFolder = AS_MAXCH - 32;

// Apparent longitude of date; no speeds, which would double the work.
constexpr int32 kFilesFlags = SEFLG_SWIEPH;
constexpr int32 kAnalyticFlags = SEFLG_MOSEPH;

// The Ascendant and the Midheaven among `which`.
PointMask Angle_Points(PointMask which) {
  return which & ((PointMask{1} << BodyIndex(Body::Ascendant)) |
                  (PointMask{1} << BodyIndex(Body::Midheaven)));
}
bool Wants_Angles(PointMask which) { return Angle_Points(which) != 0; }

}  // namespace

std::string Default_Ephemeris_Folder() {
  const char* chosen = std::getenv("HALVARIN_EPHE_PATH");
  if (chosen != nullptr && *chosen != '\0') return chosen;
  return kDefaultEphemerisFolder;
}

double Universal_Julian_Day(const BirthData& birth, const ZoneCorrection& zone) {
  // The correction is what, added to the clock, gives universal time: the
  // offset east of Greenwich is its negative, an hour more under summer time.
  const int correctionMinutes =
      zone.CorrectionHours * 60 + zone.CorrectionMinutes - (birth.IsDaylightSaving ? 60 : 0);
  return Universal_Julian_Day_At(birth, -60 * correctionMinutes);
}

double Universal_Julian_Day_At(const BirthData& birth, int offsetSeconds) {
  // Julian_Day gives the Julian date of the day's noon.
  const double midnight = Julian_Day(birth.BirthMonth, birth.BirthDay, birth.BirthYear) - 0.5;
  // Whole seconds, exact in a double; a day of seconds divides them as a day
  // of minutes divides sixty times fewer, so a whole-minute offset gives the
  // entry's very day.
  const int seconds = birth.BirthHour * 3600 + birth.BirthMinute * 60 - offsetSeconds;
  return midnight + seconds / 86400.0;
}

struct PreciseSky::FilesProbe {
  std::once_flag once;
  bool every = false;
};

PreciseSky::PreciseSky(std::string ephemerisFolder)
    : folder_(std::move(ephemerisFolder)),
      usable_(folder_.size() <= kLongestFolder),
      sharedAlmanac_(true),
      almanac_(nullptr),
      probe_(std::make_shared<FilesProbe>()) {}

PreciseSky::PreciseSky(std::string ephemerisFolder, const Almanac* almanac)
    : folder_(std::move(ephemerisFolder)),
      usable_(folder_.size() <= kLongestFolder),
      sharedAlmanac_(false),
      almanac_(almanac),
      probe_(std::make_shared<FilesProbe>()) {}

SkyPositions PreciseSky::Longitudes(const BirthData& birth, const ZoneCorrection& zone,
                                    ExactOffset offset) const {
  if (!offset) return Longitudes_At(Universal_Julian_Day(birth, zone));
  SkyPositions positions = Longitudes_At(Universal_Julian_Day_At(birth, *offset));
  positions.offsetSeconds = offset;
  return positions;
}

bool PreciseSky::Files_Give_Every_Body() const {
  // The almanac stands for the files: where the library would answer from
  // its analytic theory (no files, or a folder named on purpose), so does the
  // sky. Any moment of the files' centuries tells.
  std::call_once(probe_->once, [this] {
    const PointMask bodies = Every_Point(BodyIndex(Body::NorthNode) + 1);
    if (!usable_) return;
    const SkyPositions probe =
        Library_Points_At(2451545.0, {}, ChartPoints{true, NodeKind::Mean}, bodies);
    probe_->every = probe.source == SkySource::Files && probe.analyticBodies == 0;
  });
  return probe_->every;
}

Check PreciseSky::Folder_Used() const {
  if (!usable_) {
    return Refuse("its name is " + std::to_string(folder_.size()) +
                  " bytes long; the library takes at most " + std::to_string(kLongestFolder));
  }
  std::error_code error;
  if (!std::filesystem::is_directory(folder_, error)) {
    return Refuse(std::filesystem::exists(folder_, error) ? "it is not a folder"
                                                          : "there is no such folder");
  }
  if (!Files_Give_Every_Body()) {
    return Refuse(
        "the library does not find every body's file in it (the library's analytic theory "
        "answers instead)");
  }
  return {};
}

int PreciseSky::Library_Flags() const {
  if (!usable_ || !Files_Give_Every_Body()) return kAnalyticFlags;
  tEphemeris.Use(folder_);
  return kFilesFlags;
}

SkyPositions PreciseSky::Longitudes_At(double julianDayUt) const {
  return Points_At(julianDayUt, {}, ChartPoints{}, Every_Point(kBodyCount));
}

GeoPlace Birth_Place(const BirthData& birth) {
  const double latitude = birth.LatDegrees + birth.LatMinutes / 60.0;
  const double longitude = birth.LonDegrees + birth.LonMinutes / 60.0;
  return {birth.IsSouth ? -latitude : latitude, birth.IsEast ? longitude : -longitude};
}

SkyPositions PreciseSky::Points(const BirthData& birth, const ZoneCorrection& zone,
                                ExactOffset offset, const ChartPoints& chart,
                                PointMask which) const {
  const double day =
      offset ? Universal_Julian_Day_At(birth, *offset) : Universal_Julian_Day(birth, zone);
  SkyPositions positions = Points_At(day, Birth_Place(birth), chart, which);
  if (offset) positions.offsetSeconds = offset;
  return positions;
}

SkyPositions PreciseSky::Points_After(const BirthData& birth, const ZoneCorrection& zone,
                                      ExactOffset offset, const ChartPoints& chart, PointMask which,
                                      double days) const {
  const double day =
      offset ? Universal_Julian_Day_At(birth, *offset) : Universal_Julian_Day(birth, zone);
  SkyPositions positions = Points_At(day + days, Birth_Place(birth), chart, which);
  if (offset) positions.offsetSeconds = offset;
  return positions;
}

std::optional<double> PreciseSky::Obliquity(const BirthData& birth, const ZoneCorrection& zone,
                                            ExactOffset offset) const {
  return Obliquity_At(offset ? Universal_Julian_Day_At(birth, *offset)
                             : Universal_Julian_Day(birth, zone));
}

double PreciseSky::Obliquity_At(double day) const {
  // The nutation and the obliquity need no files: the library works them
  // out from its own series.
  double result[6] = {};
  char error[AS_MAXCH] = "";
  if (swe_calc_ut(day, SE_ECL_NUT, 0, result, error) < 0) {
    Program_Fault(std::string("Swiss Ephemeris: ") + error);
  }
  return result[0];
}

double PreciseSky::Meridian_At(double julianDayUt, double longitudeDegrees) const {
  if (usable_) tEphemeris.Use(folder_);
  char error[AS_MAXCH] = "";
  const double deltaT = swe_deltat_ex(julianDayUt, usable_ ? SEFLG_SWIEPH : SEFLG_MOSEPH, error);
  return Local_Sidereal_Degrees(julianDayUt, deltaT, longitudeDegrees);
}

namespace {

// The library's number for the point of Body index k, Sun to the node: the
// library numbers the bodies as the display does, Sun to Pluto 0 to 9; the
// node has a number of each kind.
int Ephemeris_Body(int k, NodeKind node) {
  if (k != BodyIndex(Body::NorthNode)) return k;
  return node == NodeKind::Mean ? SE_MEAN_NODE : SE_TRUE_NODE;
}

// The points of `which` the library's ephemeris gives, Sun to the node, of
// the first `count`.
PointMask Ephemeris_Points(int count, PointMask which) {
  const int bodies =
      count < BodyIndex(Body::NorthNode) + 1 ? count : BodyIndex(Body::NorthNode) + 1;
  return which & Every_Point(bodies);
}

}  // namespace

PreciseSky::BodyAnswer PreciseSky::Body_Longitude(int ephemerisBody, double julianDayUt,
                                                  bool& filesGone) const {
  double result[6] = {};
  char error[AS_MAXCH] = "";
  int32 flags = filesGone ? kAnalyticFlags : kFilesFlags;
  int32 got = swe_calc_ut(julianDayUt, ephemerisBody, flags, result, error);
  // Without the files the library falls back to its analytic theory and
  // says so in the flags it returns; a file it cannot read is an error.
  // Either way the reading goes on analytic, and says so.
  if (got < 0 && !filesGone) {
    flags = kAnalyticFlags;
    got = swe_calc_ut(julianDayUt, ephemerisBody, flags, result, error);
  }
  // The analytic theory answers every moment of the years the entries are
  // checked against: failing too, it was asked outside them.
  if (got < 0) Program_Fault(std::string("Swiss Ephemeris: ") + error);
  bool analytic = (got & SEFLG_SWIEPH) == 0;
  if (analytic) filesGone = true;
  if (!analytic && error[0] != '\0') {
    // Without the Moon's file the library still says "files" for the Moon,
    // and only a warning tells that it took the Moon from its analytic
    // theory. The analytic theory's own answer tells which body it gave:
    // it differs from the fallback's by a few millionths of an arc second
    // (the Earth's place still comes from the files), from the files' by
    // a tenth of one or more.
    double theory[6] = {};
    char ignored[AS_MAXCH] = "";
    analytic = swe_calc_ut(julianDayUt, ephemerisBody, kAnalyticFlags, theory, ignored) >= 0 &&
               std::fabs(std::remainder(theory[0] - result[0], 360.0)) < 1e-9;
  }
  return {result[0], analytic};
}

SkyPositions PreciseSky::Points_At(double julianDayUt, GeoPlace place, const ChartPoints& chart,
                                   PointMask which) const {
  const Almanac* almanac = almanac_;
  if (sharedAlmanac_) {
    const Outcome<const Almanac*> shared = Shared_Almanac();
    almanac = shared ? *shared : nullptr;
  }
  if (almanac == nullptr || !almanac->Holds(julianDayUt) || !Files_Give_Every_Body()) {
    return Library_Points_At(julianDayUt, place, chart, which);
  }
  // The almanac stands for the files: it gives every body it holds, and the
  // library the others (the true node, whose answer jumps where the
  // library's pieces join, has no smooth series) and the angles.
  SkyPositions positions;
  positions.sky = SkyKind::Precise;
  positions.source = SkySource::Almanac;
  positions.count = chart.Count();
  const PointMask bodies = Ephemeris_Points(positions.count, which);
  PointMask fromFiles = 0;
  for (int k = 0; k < positions.count; ++k) {
    if ((bodies >> k & 1u) != 0 && !almanac->Holds_Body(Ephemeris_Body(k, chart.node))) {
      fromFiles |= PointMask{1} << k;
    }
  }
  if (fromFiles == bodies) return Library_Points_At(julianDayUt, place, chart, which);
  // Every body the almanac holds is numbered as the library numbers it.
  almanac->Longitudes(julianDayUt, bodies & ~fromFiles, positions.longitudes);
  const PointMask fromLibrary = fromFiles | (chart.wholeChart ? Angle_Points(which) : 0);
  if (fromLibrary != 0) {
    const SkyPositions library = Library_Points_At(julianDayUt, place, chart, fromLibrary);
    for (int k = 0; k < positions.count; ++k) {
      if ((fromLibrary >> k & 1u) == 0) continue;
      positions.longitudes[static_cast<std::size_t>(k)] =
          library.longitudes[static_cast<std::size_t>(k)];
    }
  }
  positions.filesPoints = fromFiles;
  return positions;
}

void PreciseSky::Use_Folder() const {
  if (usable_) tEphemeris.Use(folder_);
}

SkyPositions PreciseSky::Library_Points_At(double julianDayUt, GeoPlace place,
                                           const ChartPoints& chart, PointMask which) const {
  SkyPositions positions;
  positions.sky = SkyKind::Precise;
  positions.count = chart.Count();
  bool filesGone = !usable_;
  if (usable_) tEphemeris.Use(folder_);
  const PointMask bodies = Ephemeris_Points(positions.count, which);
  for (int k = 0; k < positions.count; ++k) {
    if ((bodies >> k & 1u) == 0) continue;
    const BodyAnswer answer = Body_Longitude(Ephemeris_Body(k, chart.node), julianDayUt, filesGone);
    positions.longitudes[static_cast<std::size_t>(k)] = answer.longitude;
    if (answer.analytic) positions.analyticBodies |= 1u << k;
  }
  if (chart.wholeChart && Wants_Angles(which)) {
    // The Ascendant and the Midheaven are the same in every house system;
    // Porphyry's houses are found at every latitude, beyond the polar
    // circles too, where systems such as Placidus' fail. There the library
    // takes the Ascendant as the eastern one of the two points where the
    // ecliptic meets the horizon, the half of the circle after the
    // Midheaven. They come from the sidereal time, the obliquity and the
    // nutation, which need no files: the sidereal time of one model over
    // every year (Meridian_At), the library's true obliquity.
    double cusps[13] = {};
    double angles[10] = {};
    if (swe_houses_armc(Meridian_At(julianDayUt, place.longitude), place.latitude,
                        Obliquity_At(julianDayUt), 'O', cusps, angles) < 0) {
      Program_Fault("Swiss Ephemeris: no houses for this moment and place");
    }
    positions.longitudes[static_cast<std::size_t>(BodyIndex(Body::Ascendant))] = angles[SE_ASC];
    positions.longitudes[static_cast<std::size_t>(BodyIndex(Body::Midheaven))] = angles[SE_MC];
  }
  // The files, but for the points the analytic theory gave; the theory when
  // it gave every one.
  positions.analyticBodies &= bodies;
  positions.source = positions.analyticBodies != 0 && positions.analyticBodies == bodies
                         ? SkySource::Analytic
                         : SkySource::Files;
  return positions;
}

}  // namespace halvarin
