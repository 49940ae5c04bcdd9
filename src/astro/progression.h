// Secondary progressions: each day after the birth stands for a year of life.
// The progressed bodies at an age of A years are the sky's bodies at the
// birth moment plus A days, a year being a tropical year (365.24219 days);
// the progressed Midheaven is the birth's Midheaven advanced by the
// progressed Sun's arc (solar arc), and the progressed Ascendant is the one
// that Midheaven gives at the birth's latitude. Life is counted in days of
// the birth place's clock, and every degree a point enters is found to its
// day by bracketing with the point's speed and halving, never by asking
// every day.
#pragma once

#include <optional>
#include <vector>

#include "astro/sky.h"
#include "birth/date_text.h"
#include "birth/records.h"

namespace halvarin {

inline constexpr double kTropicalYearDays = 365.24219;

// Whole years and months of life from one date to a later one, as a birthday
// counts them (a month is complete on the same day of the month).
struct AgeYearsMonths {
  int years = 0;
  int months = 0;
};
AgeYearsMonths Age_Between(const CivilDate& birth, const CivilDate& date);

// The Ascendant (degrees) that a Midheaven gives at a latitude (degrees,
// north positive) with an obliquity (degrees): the sidereal angle that puts
// the Midheaven there, then the eastern point where the ecliptic meets the
// horizon. Within the polar circles the Ascendant is kept in the half of
// the circle after the Midheaven, as the precise sky's angles are.
double Ascendant_From_Midheaven(double midheaven, double latitude, double obliquity);

// One birth's progressed chart at any moment of life.
class Progression {
 public:
  // The sky must outlive this. The whole chart is asked only of a sky that
  // gives it, and so its obliquity: asked of another, the program stops.
  Progression(const SkyEngine& sky, const BirthData& birth, const ZoneCorrection& zone,
              ExactOffset offset, const ChartPoints& chart);

  const ChartPoints& Chart() const { return chart_; }
  // The birth place's clock: the offset from universal time in force at the
  // birth, in seconds east of Greenwich, kept for the whole life.
  int Clock_Offset_Seconds() const { return clockOffset_; }
  // The birth's date on the place's clock: day 0 of life.
  const CivilDate& Birth_Date() const { return birthDate_; }

  // The progressed longitudes of the points in `which` (the others are left
  // at 0) `lifeDays` days after the birth moment.
  BodyLongitudes At(double lifeDays, PointMask which) const;

  // Days after the birth moment at which local day `day` of life (0 the
  // birth day) begins on the place's clock; the birth day begins at the
  // birth itself (0).
  double Day_Start(int day) const;

  // The degree numbers in force on day `day` of life: those at its end, the
  // degrees entered that day included. Day -1 gives those at the birth.
  PointSymbols Degrees_On(int day, Numbering numbering) const;

  // The bound on each point's progressed speed, degrees per day of life,
  // by Body; infinity where there is none (the Ascendant near and beyond
  // the polar circles).
  const BodyLongitudes& Most_Degrees_Per_Life_Day() const { return perLifeDay_; }

 private:
  const SkyEngine& sky_;
  BirthData birth_;
  ZoneCorrection zone_;
  ExactOffset offset_;
  ChartPoints chart_;
  int clockOffset_ = 0;
  double birthSeconds_ = 0;  // seconds after the birth day's local midnight
  CivilDate birthDate_;
  double latitude_ = 0;
  double obliquity_ = 0;
  double birthSun_ = 0;
  double birthMidheaven_ = 0;
  BodyLongitudes perLifeDay_{};
};

// How a point came into a degree: moving forward, moving back (a retrograde
// progressed planet, or an Ascendant turning back beyond the polar circle:
// the degree is entered again), or by a leap (the Ascendant beyond the polar
// circle, crossing to the other side of the sky).
enum class EntryMotion { Direct, Retrograde, Leap };

struct DegreeEntry {
  int point = 0;  // Body index
  int day = 0;    // the day of life the point entered it on, 0 the birth day
  SymbolNumber degree = 0;
  EntryMotion motion = EntryMotion::Direct;
  friend bool operator==(const DegreeEntry&, const DegreeEntry&) = default;
};

// Every degree the points in `which` enter from the start of day `firstDay`
// to the end of day `lastDay` (days of life, 0 the birth day), by day, then
// by point. A stretch of days whose two ends lie in one degree, farther from
// its edges than the point can travel in the stretch, holds no entry; any
// other stretch is halved, down to single days. Exactly what asking every
// day's end gives, from far fewer evaluations; `evaluations`, when given,
// receives how many moments were asked of the sky.
std::vector<DegreeEntry> Degree_Entries(const Progression& progression, Numbering numbering,
                                        PointMask which, int firstDay, int lastDay,
                                        int* evaluations = nullptr);

}  // namespace halvarin
