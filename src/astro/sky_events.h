// The sky's events over a span of days, each at its moment: New and Full
// Moons, solar and lunar eclipses, the stations where a planet turns, the
// entries of a body into a sign (or into each degree), and the entries of
// the moving sky into the degrees of a birth's points and those opposite and
// square to them. Every crossing is bracketed by the moving thing's speed
// bound and halved to the second, as the timeline's entries are; eclipses
// come from the library's eclipse routines, asked only at the lunations the
// search found. The precise sky (its almanac where it holds the days)
// gives every longitude.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "astro/angles_between.h"
#include "astro/precise_sky.h"
#include "astro/sky.h"
#include "birth/outcome.h"
#include "birth/records.h"

namespace halvarin {

enum class SkyEventKind {
  NewMoon,
  FullMoon,
  SolarEclipse,
  LunarEclipse,
  StationRetrograde,
  StationDirect,
  Ingress,
  Transit,
};

// "new moon", "full moon", "solar eclipse", "lunar eclipse", "station
// retrograde", "station direct", "ingress", "transit".
std::string_view Sky_Event_Kind_Name(SkyEventKind kind);

enum class EclipseKind { Total, Annular, Hybrid, Partial, Penumbral };
// "total", "annular", "hybrid", "partial", "penumbral".
std::string_view Eclipse_Kind_Name(EclipseKind kind);

// The aspects a transit may make to a natal degree (the chart's aspects'
// kinds): the degree itself, the one opposite, those square, trine or
// sextile to it either way. One bit each.
using AspectMask = unsigned;
constexpr AspectMask Aspect_Bit(AspectKind aspect) { return 1u << static_cast<unsigned>(aspect); }

// The kinds of event a search looks for, one bit each.
enum EventKinds : unsigned {
  kLunationEvents = 1u << 0,
  kEclipseEvents = 1u << 1,
  kStationEvents = 1u << 2,
  kIngressEvents = 1u << 3,
  kTransitEvents = 1u << 4,
};
inline constexpr unsigned kEveryEventKind = 0x1f;

// Transits, by default, are those of the slow bodies, Jupiter to Pluto.
inline constexpr std::uint32_t kDefaultTransitingBodies =
    (1u << BodyIndex(Body::Jupiter)) | (1u << BodyIndex(Body::Saturn)) |
    (1u << BodyIndex(Body::Uranus)) | (1u << BodyIndex(Body::Neptune)) |
    (1u << BodyIndex(Body::Pluto));
// The bodies that enter signs and transit: the Sun to Pluto.
inline constexpr std::uint32_t kMovingBodies = (1u << (BodyIndex(Body::Pluto) + 1)) - 1;

// One point of a birth that the moving sky may reach.
struct NatalPoint {
  int point = 0;  // Body index
  SymbolNumber degree = 0;
};

struct EventSearch {
  // Julian days in universal time: events from `firstDay` (included) to
  // `lastDay` (excluded).
  double firstDay = 0;
  double lastDay = 0;
  unsigned kinds = kLunationEvents | kEclipseEvents | kStationEvents | kIngressEvents;
  Numbering numbering = Numbering::Classic;
  // A body (Body index, the Sun to Pluto) whose entry into every degree is
  // listed beside its entries into signs.
  std::optional<int> everyDegree;
  // Transits: the moving bodies (bit k for Body k, the Sun to Pluto), the
  // birth's points, and the aspects to each.
  std::uint32_t transiting = kDefaultTransitingBodies;
  std::vector<NatalPoint> natal;
  AspectMask aspects = Aspect_Bit(AspectKind::Conjunction);
};

struct SkyEvent {
  SkyEventKind kind = SkyEventKind::NewMoon;
  double julianDayUt = 0;  // to the second
  // The body whose degree the event names: the Moon at a lunation and a
  // lunar eclipse, the Sun at a solar eclipse, the planet that turns, the
  // body that enters.
  int body = 0;
  double longitude = 0;  // the body's, degrees
  SymbolNumber degree = 0;
  // At a lunation or an eclipse, the other light's longitude and degree (the
  // Sun's at a Full Moon stands opposite the Moon's).
  double otherLongitude = 0;
  SymbolNumber otherDegree = 0;
  std::optional<EclipseKind> eclipse;
  // An entry into one degree rather than a sign (the every-degree list).
  bool oneDegree = false;
  // An entry made moving back (a retrograde planet).
  bool retrograde = false;
  // An entry into a degree (or sign) that the body has stood in during its
  // last retrograde loop: it enters it again.
  bool again = false;
  // Transits: the natal point reached, its degree, and the aspect.
  int natalPoint = -1;
  SymbolNumber natalDegree = 0;
  AspectKind aspect = AspectKind::Conjunction;
};

// Every event of the kinds asked for, by moment (then by body). The bodies'
// longitudes come from `sky`; the eclipses from the library's routines (its
// files, or its analytic theory without them). A span that runs back or is
// longer than kMostEventSpanDays, a body out of range, or an eclipse the
// library cannot find is refused, saying why.
inline constexpr double kMostEventSpanDays = 366.0 * 20;
Outcome<std::vector<SkyEvent>> Find_Sky_Events(const PreciseSky& sky, const EventSearch& search);

// The degree numbers in an aspect to a natal degree: the degree itself, the
// one 180 degrees on, or the two the aspect's angle on either way (after 360
// comes 1).
std::vector<SymbolNumber> Aspect_Degrees(SymbolNumber natal, AspectKind aspect);

}  // namespace halvarin
