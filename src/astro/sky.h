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

#include "birth/records.h"

namespace halvarin {

// The seven longitudes of one birth and how they were found.
struct SkyPositions {
  BodyLongitudes longitudes{};  // degrees, 0 <= longitude <= 360, indexed by Body
  std::string_view sky;         // "classic" or "precise"
  // How the precise sky found them: "almanac" (the almanac made from the
  // ephemeris files), "files" (the library from its ephemeris files),
  // "analytic" (the library's analytic theory, without files), or, when the
  // files gave some bodies and the analytic theory the others, a text that
  // names the latter ("files, analytic for the Moon"); empty for the classic
  // sky.
  std::string_view ephemeris;
  // The bodies the analytic theory gave, one bit each (bit k for Body k).
  std::uint32_t analyticBodies = 0;
  // The offset from universal time the sky took, in seconds east of
  // Greenwich, when it took the exact offset it was given; nothing when the
  // zone entry and the daylight-saving box gave the time.
  std::optional<int> offsetSeconds;
};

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
};

// What the precise sky says of bodies found by the library, the files giving
// all but `analyticBodies` (one bit each, bit k for Body k): "files",
// "analytic" when they are all of them, or "files, analytic for the Moon",
// "files, analytic for the Moon and Mars".
std::string_view Library_Ephemeris_Name(std::uint32_t analyticBodies);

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
