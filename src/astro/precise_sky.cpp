#include "astro/precise_sky.h"

#include <swephexp.h>

#include <cstdlib>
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

PreciseSky::PreciseSky(std::string ephemerisFolder)
    : folder_(std::move(ephemerisFolder)), usable_(folder_.size() <= kLongestFolder) {}

SkyPositions PreciseSky::Longitudes(const BirthData& birth, const ZoneCorrection& zone,
                                    ExactOffset offset) const {
  if (!offset) return Longitudes_At(Universal_Julian_Day(birth, zone));
  SkyPositions positions = Longitudes_At(Universal_Julian_Day_At(birth, *offset));
  positions.offsetSeconds = offset;
  return positions;
}

SkyPositions PreciseSky::Longitudes_At(double julianDayUt) const {
  SkyPositions positions;
  positions.sky = "precise";
  bool analytic = !usable_;
  if (usable_) tEphemeris.Use(folder_);
  for (int k = 0; k < kBodyCount; ++k) {
    // The library numbers the bodies as the display does: Sun, Moon,
    // Mercury, Venus, Mars, Jupiter, Saturn are 0 to 6.
    double result[6] = {};
    char error[AS_MAXCH] = "";
    int32 flags = analytic ? kAnalyticFlags : kFilesFlags;
    int32 got = swe_calc_ut(julianDayUt, k, flags, result, error);
    // Without the files the library falls back to its analytic theory and
    // says so in the flags it returns; a file it cannot read is an error.
    // Either way the reading goes on analytic, and says so.
    if (got < 0 && !analytic) {
      flags = kAnalyticFlags;
      got = swe_calc_ut(julianDayUt, k, flags, result, error);
    }
    if (got < 0) throw std::runtime_error(std::string("Swiss Ephemeris: ") + error);
    if ((got & SEFLG_SWIEPH) == 0) analytic = true;
    positions.longitudes[static_cast<std::size_t>(k)] = result[0];
  }
  positions.ephemeris = analytic ? "analytic" : "files";
  return positions;
}

}  // namespace halvarin
