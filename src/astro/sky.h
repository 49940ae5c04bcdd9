// Two skies behind one question: "seven longitudes for this birth". The
// classic sky is the program's own engines (mean orbital elements for the
// planets, the truncated lunar series for the Moon, each with its own time
// rule); the precise sky is Swiss Ephemeris. Readings, the display, documents
// and batch take a SkyEngine and never ask which one it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "astro/houses.h"
#include "birth/records.h"

namespace halvarin {

// Which node of the Moon's orbit the whole chart gives: the mean node moves
// back evenly; the true node is the osculating one, which wobbles about it.
enum class NodeKind { Mean, True };

// "mean" or "true", as the command line and JSON name them.
std::string_view Node_Name(NodeKind node);

// The points a reading asks for: the seven bodies, or the whole chart (the
// seven, then Uranus, Neptune, Pluto, the North Node, the Ascendant and the
// Midheaven).
struct ChartPoints {
  bool wholeChart = false;
  NodeKind node = NodeKind::Mean;

  int Count() const { return wholeChart ? kPointCount : kBodyCount; }
  friend bool operator==(const ChartPoints&, const ChartPoints&) = default;
};

// A set of points, bit k for the point of Body index k.
using PointMask = unsigned;
constexpr PointMask Every_Point(int count) { return (PointMask{1} << count) - 1; }

// Which sky gave a reading: the program's own formulas, or the true sky.
enum class SkyKind { Classic, Precise };

// "classic" or "precise", as the command line and JSON name them.
std::string_view Sky_Name(SkyKind sky);

// Where a sky found its longitudes: the classic sky's own formulas; the
// precise sky's almanac (made from the ephemeris files), the library from its
// ephemeris files, or the library's analytic theory (without files).
enum class SkySource { Formulas, Almanac, Files, Analytic };

// The longitudes of one birth and how they were found.
struct SkyPositions {
  BodyLongitudes longitudes{};  // degrees, 0 <= longitude <= 360, indexed by Body
  // How many points, from the Sun on, the longitudes hold: the seven, or the
  // whole chart's thirteen.
  int count = kBodyCount;
  SkyKind sky = SkyKind::Classic;
  // Where the points came from, but for those another source gave: with the
  // files, the points the analytic theory gave; with the almanac, the points
  // the library took from its files (the bodies the almanac does not hold).
  SkySource source = SkySource::Formulas;
  std::uint32_t analyticBodies = 0;  // bit k: Body k from the analytic theory
  std::uint32_t filesPoints = 0;     // bit k: Body k from the files beside the almanac
  // The offset from universal time the sky took, in seconds east of
  // Greenwich, when it took the exact offset it was given; nothing when the
  // zone entry and the daylight-saving box gave the time.
  std::optional<int> offsetSeconds;
};

// How the precise sky found the longitudes, as JSON's "ephemeris" says it:
// "almanac", "files", "analytic", or the source and the points another gave
// ("files, analytic for the Moon", "almanac, files for the North Node");
// empty for the classic sky.
std::string Ephemeris_Text(const SkyPositions& positions);

// The offset from universal time really in force at the birth place and
// time, in seconds east of Greenwich, to the second (local mean time runs to
// the second), when it is known: the atlas finds it for a place. Nothing
// when the zone entry and the daylight-saving box are all there is.
using ExactOffset = std::optional<int>;

class SkyEngine {
 public:
  virtual ~SkyEngine() = default;
  // Seven longitudes for this birth. The zone correction is what, added to
  // the local clock time, gives universal time. A sky that works from one
  // universal time takes the exact offset, when there is one, instead of the
  // zone entry and the box; the classic sky's own time rules take the entry
  // and the box and leave it aside.
  virtual SkyPositions Longitudes(const BirthData& birth, const ZoneCorrection& zone,
                                  ExactOffset offset) const = 0;
  SkyPositions Longitudes(const BirthData& birth, const ZoneCorrection& zone) const {
    return Longitudes(birth, zone, std::nullopt);
  }
  // True when the sky takes an exact offset, so that a birth needs no zone
  // entry when the offset in force is known.
  virtual bool Takes_Exact_Offset() const { return false; }

  // The birth years the sky reads, first and last: the classic sky's are
  // the form's list, 1901 to 2050.
  struct Years {
    int first = 1901;
    int last = 2050;
    bool Hold(int year) const { return year >= first && year <= last; }
  };
  virtual Years Birth_Years() const { return {}; }

  // The longitudes of the chart's points (`count` is chart.Count()). A sky
  // may leave out those not in `which`: their longitudes are then
  // meaningless. The seven are what Longitudes gives; the whole chart is
  // asked only of a sky that gives it (Gives_Whole_Chart): asked of another,
  // the program stops.
  virtual SkyPositions Points(const BirthData& birth, const ZoneCorrection& zone,
                              ExactOffset offset, const ChartPoints& chart, PointMask which) const;
  SkyPositions Points(const BirthData& birth, const ZoneCorrection& zone, ExactOffset offset,
                      const ChartPoints& chart) const {
    return Points(birth, zone, offset, chart, Every_Point(chart.Count()));
  }
  // True when the sky gives the whole chart.
  virtual bool Gives_Whole_Chart() const { return false; }

  // The points in `which` `days` (any fraction, either way) after the
  // moment the sky takes for the birth, the place kept: what a progression
  // asks. With `days` 0 the longitudes are those of Points. Asked only of a
  // sky that can move its moment: asked of another, the program stops.
  virtual SkyPositions Points_After(const BirthData& birth, const ZoneCorrection& zone,
                                    ExactOffset offset, const ChartPoints& chart, PointMask which,
                                    double days) const;

  // The houses in `system`, the added points and every point's speed for
  // the birth, beside the whole chart's `longitudes` (what Points gave).
  // Nothing from a sky without houses.
  virtual std::optional<HouseChart> Houses(const BirthData& /*birth*/,
                                           const ZoneCorrection& /*zone*/, ExactOffset /*offset*/,
                                           const ChartPoints& /*chart*/, HouseSystem /*system*/,
                                           const BodyLongitudes& /*longitudes*/) const {
    return std::nullopt;
  }
  // True when the sky gives houses.
  virtual bool Gives_Houses() const { return false; }

  // The obliquity of the ecliptic of date (nutation included) at the birth,
  // in degrees, for a sky that gives the angles; nothing otherwise.
  virtual std::optional<double> Obliquity(const BirthData& /*birth*/,
                                          const ZoneCorrection& /*zone*/,
                                          ExactOffset /*offset*/) const {
    return std::nullopt;
  }
};

// The program's own engines, bit for bit what Planet_Longitudes and
// Moon_Longitude give: the planets take universal time from the zone
// correction alone, the Moon by its own hemisphere and daylight-saving rule.
// An exact offset changes nothing: the entry and the box are the classic
// sky's definition.
class ClassicSky final : public SkyEngine {
 public:
  using SkyEngine::Longitudes;
  SkyPositions Longitudes(const BirthData& birth, const ZoneCorrection& zone,
                          ExactOffset offset) const override;
  // Each engine's own moment for the birth moved by `days`: the planets'
  // day number, the Moon's centuries. An engine none of whose bodies is in
  // `which` is not asked.
  SkyPositions Points_After(const BirthData& birth, const ZoneCorrection& zone, ExactOffset offset,
                            const ChartPoints& chart, PointMask which, double days) const override;
};

// The seven bodies, one bit each.
inline constexpr std::uint32_t kSevenBodies = (1u << kBodyCount) - 1;

// The bodies named, in Body order, joined as a sentence joins them: "the
// Moon", "the Moon and Mars", "the Sun, the Moon and Mars".
std::string Body_List_Text(std::uint32_t bodies);

// The one classic sky every caller can share.
const SkyEngine& Classic_Sky();

// How a longitude becomes a degree number. Classic: the whole degrees passed,
// 0 read as 360 (22 deg 31' Cancer is 112; 0 deg 00' Aries is 360).
// Traditional: the degree being travelled, whole degrees passed plus one
// (22 deg 31' Cancer is 113; 0 deg 00' Aries is 1, 29 deg 59' Pisces is 360).
enum class Numbering { Classic, Traditional };

// The degree number, 1 to 360, of a longitude 0 <= lambda <= 360.
SymbolNumber Degree_Number(double lambda, Numbering numbering);

// "classic" or "traditional", as the command line and JSON name them.
std::string_view Numbering_Name(Numbering numbering);

}  // namespace halvarin
