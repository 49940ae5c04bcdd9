#include "astro/precise_sky.h"

#include <swephexp.h>

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "astro/ephemeris.h"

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
    probe_->every = usable_ && Library_Longitudes_At(2451545.0).ephemeris == "files";
  });
  return probe_->every;
}

SkyPositions PreciseSky::Longitudes_At(double julianDayUt) const {
  const Almanac* almanac = sharedAlmanac_ ? Shared_Almanac() : almanac_;
  if (almanac != nullptr && almanac->Holds(julianDayUt) && Files_Give_Every_Body()) {
    SkyPositions positions;
    positions.sky = "precise";
    if (almanac->Seven_Longitudes(julianDayUt, positions.longitudes)) {
      positions.ephemeris = "almanac";
      return positions;
    }
  }
  return Library_Longitudes_At(julianDayUt);
}

SkyPositions PreciseSky::Library_Longitudes_At(double julianDayUt) const {
  SkyPositions positions;
  positions.sky = "precise";
  // Without the planets' file the library takes every body from its
  // analytic theory, and says so in the flags it returns.
  bool planetsFileGone = !usable_;
  if (usable_) tEphemeris.Use(folder_);
  for (int k = 0; k < kBodyCount; ++k) {
    // The library numbers the bodies as the display does: Sun, Moon,
    // Mercury, Venus, Mars, Jupiter, Saturn are 0 to 6.
    double result[6] = {};
    char error[AS_MAXCH] = "";
    int32 flags = planetsFileGone ? kAnalyticFlags : kFilesFlags;
    int32 got = swe_calc_ut(julianDayUt, k, flags, result, error);
    // A file it cannot read is an error: the body is then taken from the
    // analytic theory.
    if (got < 0 && !planetsFileGone) {
      flags = kAnalyticFlags;
      got = swe_calc_ut(julianDayUt, k, flags, result, error);
    }
    if (got < 0) throw std::runtime_error(std::string("Swiss Ephemeris: ") + error);
    bool analytic = (got & SEFLG_SWIEPH) == 0;
    if (analytic) planetsFileGone = true;
    if (!analytic && error[0] != '\0') {
      // Without the Moon's file the library still says "files" for the Moon,
      // and only a warning tells that it took the Moon from its analytic
      // theory. The analytic theory's own answer tells which body it gave:
      // it differs from the fallback's by a few millionths of an arc second
      // (the Earth's place still comes from the files), from the files' by
      // a tenth of one or more.
      double theory[6] = {};
      char ignored[AS_MAXCH] = "";
      analytic = swe_calc_ut(julianDayUt, k, kAnalyticFlags, theory, ignored) >= 0 &&
                 std::fabs(std::remainder(theory[0] - result[0], 360.0)) < 1e-9;
    }
    if (analytic) positions.analyticBodies |= 1u << k;
    positions.longitudes[static_cast<std::size_t>(k)] = result[0];
  }
  positions.ephemeris = Library_Ephemeris_Name(positions.analyticBodies);
  return positions;
}

}  // namespace halvarin
