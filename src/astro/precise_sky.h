// The precise sky: apparent geocentric tropical longitudes of date (light
// time, aberration, nutation) from Swiss Ephemeris, with the library's own
// difference between universal and dynamical time.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "astro/almanac.h"
#include "astro/sky.h"
#include "birth/outcome.h"

namespace halvarin {

// Where the ephemeris files are looked for: $HALVARIN_EPHE_PATH when set and
// not empty, otherwise the folder Debian's swe-basic-data fills.
inline constexpr const char* kDefaultEphemerisFolder = "/usr/share/libswe/ephe";
std::string Default_Ephemeris_Folder();

// The Julian day, in universal time, of the birth: the local clock time minus
// the zone's offset (plus the zone correction), minus one hour when daylight
// saving is ticked. One instant for all seven bodies; the birth place plays
// no part.
double Universal_Julian_Day(const BirthData& birth, const ZoneCorrection& zone);

// The same from the offset in force, in seconds east of Greenwich: the local
// clock time minus the offset, the zone entry and the box left aside. For an
// offset in whole minutes it is bit for bit the day the entry and box of the
// same offset give.
double Universal_Julian_Day_At(const BirthData& birth, int offsetSeconds);

// The birth place as the library takes it: degrees, north and east positive.
struct GeoPlace {
  double latitude = 0;
  double longitude = 0;
};
GeoPlace Birth_Place(const BirthData& birth);

class PreciseSky final : public SkyEngine {
 public:
  // Reads the ephemeris files (1800 to 2399) from `ephemerisFolder`. Where
  // they are missing or cannot be read, the library's analytic theory gives
  // the longitudes (within a few arc seconds) and the answer says "analytic"
  // (or, when only some bodies' file is missing, names those bodies).
  //
  // Where the files give all seven bodies, the almanac made from them
  // (Shared_Almanac, found and read on first use) answers for the days it
  // holds, within 0.001 arc seconds of the library, and the answer says
  // "almanac"; the library answers outside them.
  explicit PreciseSky(std::string ephemerisFolder = Default_Ephemeris_Folder());

  // The same with `almanac` in place of the shared one; nullptr: the library
  // alone. The almanac must outlive the sky.
  PreciseSky(std::string ephemerisFolder, const Almanac* almanac);

  // Universal time from the exact offset when there is one, otherwise from
  // the zone correction and the box.
  using SkyEngine::Longitudes;
  SkyPositions Longitudes(const BirthData& birth, const ZoneCorrection& zone,
                          ExactOffset offset) const override;
  bool Takes_Exact_Offset() const override { return true; }
  // The years of the ephemeris files Debian ships, 1800 to 2399; the
  // almanac holds 1901 to 2050 of them, and the library answers the rest.
  Years Birth_Years() const override { return {kFirstYear, kLastYear}; }
  static constexpr int kFirstYear = 1800;
  static constexpr int kLastYear = 2399;

  // The seven longitudes at a Julian day in universal time.
  SkyPositions Longitudes_At(double julianDayUt) const;

  // The chart's points for a birth: one universal time for all of them, as
  // for the seven, and the birth place for the Ascendant and the Midheaven.
  using SkyEngine::Points;
  SkyPositions Points(const BirthData& birth, const ZoneCorrection& zone, ExactOffset offset,
                      const ChartPoints& chart, PointMask which) const override;
  bool Gives_Whole_Chart() const override { return true; }

  // The birth's one universal time moved by `days`, at the birth place.
  SkyPositions Points_After(const BirthData& birth, const ZoneCorrection& zone, ExactOffset offset,
                            const ChartPoints& chart, PointMask which, double days) const override;
  std::optional<double> Obliquity(const BirthData& birth, const ZoneCorrection& zone,
                                  ExactOffset offset) const override;
  // The true obliquity of the ecliptic (degrees) at a Julian day in
  // universal time, as the angles take it.
  double Obliquity_At(double julianDayUt) const;

  // The right ascension of the meridian of a place (degrees) at a Julian day
  // in universal time: the IAU 2006/2000A sidereal time (sidereal_time.h)
  // with the library's difference between dynamical and universal time.
  // Every angle and cusp comes from it, with the true obliquity of
  // Obliquity_At.
  double Meridian_At(double julianDayUt, double longitudeDegrees) const;

  // The chart's points in `which` at a Julian day in universal time and a
  // place; the others are left at 0.
  SkyPositions Points_At(double julianDayUt, GeoPlace place, const ChartPoints& chart,
                         PointMask which) const;

  // The same from the library, the almanac left aside.
  SkyPositions Library_Points_At(double julianDayUt, GeoPlace place, const ChartPoints& chart,
                                 PointMask which) const;

  // The houses, the added points and the speeds for a birth.
  std::optional<HouseChart> Houses(const BirthData& birth, const ZoneCorrection& zone,
                                   ExactOffset offset, const ChartPoints& chart, HouseSystem system,
                                   const BodyLongitudes& longitudes) const override;
  bool Gives_Houses() const override { return true; }
  // The same at a Julian day in universal time and a place. The Sun's and
  // the Moon's `longitudes` give the Part of Fortune; the library gives the
  // rest (Chiron from its asteroid file, seas_18.se1).
  HouseChart Houses_At(double julianDayUt, GeoPlace place, NodeKind node, HouseSystem system,
                       const BodyLongitudes& longitudes) const;

  const std::string& Ephemeris_Folder() const { return folder_; }

  // The flags the library's own routines (its eclipses) take, its folder set
  // on this thread: the files, or the analytic theory where they cannot be
  // read.
  int Library_Flags() const;

  // Done when the library reads every body's file from the folder; refused,
  // saying why, when it cannot (its name too long for the library, no such
  // folder, files missing). The library is asked once.
  Check Folder_Used() const;

 private:
  // One body's apparent longitude, by the library's number for it (0 the
  // Sun to 9 Pluto, 10 the mean node, 11 the true node): every body the
  // library gives comes through here. `filesGone` is set once the files
  // fail, and then asks the analytic theory from the start; the answer says
  // whether this body came from the analytic theory.
  struct BodyAnswer {
    double longitude;
    bool analytic;
  };
  BodyAnswer Body_Longitude(int ephemerisBody, double julianDayUt, bool& filesGone) const;

  // Whether the library reads every body from its files here, asked once.
  struct FilesProbe;
  bool Files_Give_Every_Body() const;

  // Sets this thread's library to the folder (once), when it is usable.
  void Use_Folder() const;

  std::string folder_;
  bool usable_;  // false when the folder's name is too long for the library
  bool sharedAlmanac_;
  const Almanac* almanac_;
  std::shared_ptr<FilesProbe> probe_;
};

}  // namespace halvarin
