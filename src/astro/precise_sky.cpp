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

double PreciseSky::Body_Longitude(int ephemerisBody, double julianDayUt, bool& analytic) const {
  double result[6] = {};
  char error[AS_MAXCH] = "";
  int32 flags = analytic ? kAnalyticFlags : kFilesFlags;
  int32 got = swe_calc_ut(julianDayUt, ephemerisBody, flags, result, error);
  // Without the files the library falls back to its analytic theory and
  // says so in the flags it returns; a file it cannot read is an error.
  // Either way the reading goes on analytic, and says so.
  if (got < 0 && !analytic) {
    flags = kAnalyticFlags;
    got = swe_calc_ut(julianDayUt, ephemerisBody, flags, result, error);
  }
  if (got < 0) throw std::runtime_error(std::string("Swiss Ephemeris: ") + error);
  if ((got & SEFLG_SWIEPH) == 0) analytic = true;
  return result[0];
}

SkyPositions PreciseSky::Points_At(double julianDayUt, GeoPlace place, const ChartPoints& chart,
                                   PointMask which) const {
  SkyPositions positions;
  positions.sky = "precise";
  positions.count = chart.Count();
  bool analytic = !usable_;
  if (usable_) tEphemeris.Use(folder_);
  const auto wanted = [which](Body body) {
    return (which & (PointMask{1} << BodyIndex(body))) != 0;
  };
  for (int k = 0; k < positions.count && k <= BodyIndex(Body::NorthNode); ++k) {
    if (!wanted(static_cast<Body>(k))) continue;
    // The library numbers the bodies as the display does, Sun to Pluto 0 to
    // 9; the node has a number of each kind.
    const int ephemerisBody = k != BodyIndex(Body::NorthNode) ? k
                              : chart.node == NodeKind::Mean  ? SE_MEAN_NODE
                                                              : SE_TRUE_NODE;
    positions.longitudes[static_cast<std::size_t>(k)] =
        Body_Longitude(ephemerisBody, julianDayUt, analytic);
  }
  if (chart.wholeChart && (wanted(Body::Ascendant) || wanted(Body::Midheaven))) {
    // The Ascendant and the Midheaven are the same in every house system;
    // Porphyry's houses are found at every latitude, beyond the polar
    // circles too, where systems such as Placidus' fail. There the library
    // takes the Ascendant as the eastern one of the two points where the
    // ecliptic meets the horizon, the half of the circle after the
    // Midheaven.
    double cusps[13] = {};
    double angles[10] = {};
    const int32 flags = analytic ? kAnalyticFlags : kFilesFlags;
    if (swe_houses_ex(julianDayUt, flags, place.latitude, place.longitude, 'O', cusps, angles) <
        0) {
      throw std::runtime_error("Swiss Ephemeris: no houses for this moment and place");
    }
    positions.longitudes[static_cast<std::size_t>(BodyIndex(Body::Ascendant))] = angles[SE_ASC];
    positions.longitudes[static_cast<std::size_t>(BodyIndex(Body::Midheaven))] = angles[SE_MC];
  }
  positions.ephemeris = analytic ? "analytic" : "files";
  return positions;
}

}  // namespace halvarin
