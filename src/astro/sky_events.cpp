#include "astro/sky_events.h"

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "astro/time_window.h"

namespace halvarin {

namespace {

constexpr double kSecond = 1.0 / 86400;

constexpr int kSun = BodyIndex(Body::Sun);
constexpr int kMoon = BodyIndex(Body::Moon);
constexpr int kMercury = BodyIndex(Body::Mercury);
constexpr int kMars = BodyIndex(Body::Mars);
constexpr int kPluto = BodyIndex(Body::Pluto);

// Into 0 <= degrees < 360.
double Normalized(double degrees) {
  double result = std::fmod(degrees, 360.0);
  if (result < 0) result += 360;
  return result >= 360 ? 0 : result;
}

// After 360 comes 1; before 1 comes 360.
SymbolNumber Wrapped_Degree(int n) {
  return static_cast<SymbolNumber>(((n - 1) % 360 + 360) % 360 + 1);
}

// The whole degree of longitude where degree number `n` begins: in the
// classic numbering the degrees passed (360 is the first degree of Aries),
// in the traditional one the degree being travelled.
int Degree_Start(SymbolNumber n, Numbering numbering) {
  return numbering == Numbering::Classic ? n % 360 : n - 1;
}

// One body's (or one angle's) longitude through time.
class Track {
 public:
  virtual ~Track() = default;
  virtual double At(double day) const = 0;
};

class BodyTrack final : public Track {
 public:
  BodyTrack(const PreciseSky& sky, int body) : sky_(sky), body_(body) {}
  double At(double day) const override {
    return sky_.Points_At(day, {}, kChart, PointMask{1} << body_)
        .longitudes[static_cast<std::size_t>(body_)];
  }

 private:
  static constexpr ChartPoints kChart{true, NodeKind::Mean};
  const PreciseSky& sky_;
  int body_;
};

// The Moon's elongation from the Sun: 0 at a New Moon, 180 at a Full Moon.
class ElongationTrack final : public Track {
 public:
  explicit ElongationTrack(const PreciseSky& sky) : sky_(sky) {}
  double At(double day) const override {
    const SkyPositions p = sky_.Points_At(day, {}, ChartPoints{}, 0b11);
    return Normalized(p.longitudes[kMoon] - p.longitudes[kSun]);
  }

 private:
  const PreciseSky& sky_;
};

// A moment the track crosses one of the edges: moving forward (it was below
// the edge and is now at or past it) or back.
struct Crossing {
  double day = 0;  // the first second found past the edge
  double longitude = 0;
  int edge = 0;  // whole degrees
  bool forward = true;
};

// Every crossing of the edges (whole degrees, sorted, 0 to 359) by the track
// from `first` to `last`. A stretch whose ends lie farther, together, from
// every edge than the track can travel in it (`bound` degrees a day) crosses
// none; any other stretch is halved, down to a second, where the side of each
// edge near it is read at both ends.
class CrossingFinder {
 public:
  CrossingFinder(const Track& track, double bound, std::vector<int> edges)
      : track_(track), bound_(bound), edges_(std::move(edges)) {}

  std::vector<Crossing> Find(double first, double last) {
    found_.clear();
    // Stretches of at most a quarter turn's travel, so that every end is
    // read at once and no stretch spans a full turn.
    const double step = std::max(kSecond, 90.0 / bound_);
    double a = first;
    double la = track_.At(a);
    while (a < last) {
      const double b = std::min(last, a + step);
      const double lb = track_.At(b);
      Search(a, la, b, lb);
      a = b;
      la = lb;
    }
    return found_;
  }

 private:
  // The arc from `lambda` to the nearest edge, degrees.
  double Distance(double lambda) const {
    const auto above = std::lower_bound(edges_.begin(), edges_.end(), lambda,
                                        [](int e, double l) { return e < l; });
    const double next = above == edges_.end() ? edges_.front() + 360.0 : *above;
    const double previous = above == edges_.begin() ? edges_.back() - 360.0 : *(above - 1);
    return std::min(next - lambda, lambda - previous);
  }

  void Search(double a, double la, double b, double lb) {
    // The track travels at most bound * (b - a): an edge reached in between
    // lies within that of both ends together.
    if (Distance(la) + Distance(lb) > bound_ * (b - a)) return;
    if (b - a > kSecond) {
      const double m = a + (b - a) / 2;
      const double lm = track_.At(m);
      Search(a, la, m, lm);
      Search(m, lm, b, lb);
      return;
    }
    const double moved = std::remainder(lb - la, 360.0);
    for (const int e : edges_) {
      const double r = std::remainder(e - la, 360.0);
      if (moved > 0 && r > 0 && r <= moved) found_.push_back({b, lb, e, true});
      if (moved < 0 && r <= 0 && r > moved) found_.push_back({b, lb, e, false});
    }
  }

  const Track& track_;
  double bound_;
  std::vector<int> edges_;
  std::vector<Crossing> found_;
};

// A planet's stations: the moments its longitude stops and turns.
struct Station {
  double day = 0;
  double longitude = 0;
  bool retrograde = true;  // it turns back here
};

// Two stations of one planet are never nearer than Mercury's shortest
// retrograde run, about 20 days; the speed read every four days changes
// sign once between two readings at each station, and the moment is then
// halved to the second.
constexpr double kStationStepDays = 4;

// The longitude's rate, degrees a day, from an hour either side: the rate's
// own change over two hours is far below the rate's size but at a station.
double Speed(const Track& track, double day) {
  constexpr double h = 1.0 / 24;
  return std::remainder(track.At(day + h) - track.At(day - h), 360.0) / (2 * h);
}

std::vector<Station> Find_Stations(const Track& track, double first, double last) {
  std::vector<Station> stations;
  double a = first;
  double va = Speed(track, a);
  while (a < last) {
    const double b = std::min(last, a + kStationStepDays);
    const double vb = Speed(track, b);
    if ((va > 0) != (vb > 0)) {
      double low = a;
      double high = b;
      const bool lowForward = va > 0;
      while (high - low > kSecond) {
        const double m = low + (high - low) / 2;
        if ((Speed(track, m) > 0) == lowForward) {
          low = m;
        } else {
          high = m;
        }
      }
      stations.push_back({high, track.At(high), lowForward});
    }
    a = b;
    va = vb;
  }
  return stations;
}

// How long after turning direct a planet may take to come back through the
// arc of its retrograde loop: weeks for Mercury, Venus and Mars, which each
// take far longer to come round a whole turn (Venus about 290 days at the
// least); the slow planets never come round a turn between two loops.
double Most_Days_Back_Through_Loop(int body) { return body <= kMars ? 150 : 1e9; }

// Whether an entry at `day` into the arc [start, start + width) (degrees) is
// the body coming again into what it stood in during its last retrograde
// loop: moving back, it always is (it passed the arc going forward before
// it turned); moving forward, when the loop it last finished covered part
// of the arc.
bool Enters_Again(const std::vector<Station>& stations, int body, double day, bool forward,
                  double start, double width) {
  if (!forward) return true;
  // The last station direct before the entry, and the retrograde one before it.
  auto direct = std::find_if(stations.rbegin(), stations.rend(),
                             [&](const Station& s) { return s.day < day && !s.retrograde; });
  if (direct == stations.rend()) return false;
  if (day - direct->day > Most_Days_Back_Through_Loop(body)) return false;
  auto turned =
      std::find_if(direct, stations.rend(), [](const Station& s) { return s.retrograde; });
  if (turned == stations.rend()) return false;
  // The loop ran back from the retrograde station to the direct one.
  const double loop = Normalized(turned->longitude - direct->longitude);
  const double from = Normalized(start - direct->longitude);
  return from <= loop || from + width > 360;
}

// The edges of every sign, or of every degree.
std::vector<int> Sign_Edges() {
  std::vector<int> edges;
  for (int e = 0; e < 360; e += 30) edges.push_back(e);
  return edges;
}
std::vector<int> Degree_Edges() {
  std::vector<int> edges(360);
  for (int e = 0; e < 360; ++e) edges[static_cast<std::size_t>(e)] = e;
  return edges;
}

struct EclipseFound {
  double day = 0;
  int32 type = 0;
};

EclipseKind Solar_Kind(int32 type) {
  if ((type & SE_ECL_ANNULAR_TOTAL) != 0) return EclipseKind::Hybrid;
  if ((type & SE_ECL_TOTAL) != 0) return EclipseKind::Total;
  if ((type & SE_ECL_ANNULAR) != 0) return EclipseKind::Annular;
  return EclipseKind::Partial;
}
EclipseKind Lunar_Kind(int32 type) {
  if ((type & SE_ECL_TOTAL) != 0) return EclipseKind::Total;
  if ((type & SE_ECL_PARTIAL) != 0) return EclipseKind::Partial;
  return EclipseKind::Penumbral;
}

// Every eclipse whose greatest moment falls from `first` to `last`, asked of
// the library one after another.
Outcome<std::vector<EclipseFound>> Library_Eclipses(const PreciseSky& sky, bool solar, double first,
                                                    double last) {
  std::vector<EclipseFound> found;
  const int32 flags = sky.Library_Flags();
  double from = first;
  while (from < last) {
    double times[10] = {};
    char error[AS_MAXCH] = "";
    const int32 type = solar ? swe_sol_eclipse_when_glob(from, flags, 0, times, 0, error)
                             : swe_lun_eclipse_when(from, flags, 0, times, 0, error);
    if (type < 0 || times[0] <= from) {
      return Refuse(std::string("Swiss Ephemeris found no eclipse: ") + error);
    }
    if (times[0] >= last) break;
    found.push_back({times[0], type});
    // The next eclipse of the same kind comes a month after at the soonest.
    from = times[0] + 20;
  }
  return found;
}

int Event_Order(SkyEventKind kind) { return static_cast<int>(kind); }

}  // namespace

std::string_view Sky_Event_Kind_Name(SkyEventKind kind) {
  switch (kind) {
    case SkyEventKind::NewMoon:
      return "new moon";
    case SkyEventKind::FullMoon:
      return "full moon";
    case SkyEventKind::SolarEclipse:
      return "solar eclipse";
    case SkyEventKind::LunarEclipse:
      return "lunar eclipse";
    case SkyEventKind::StationRetrograde:
      return "station retrograde";
    case SkyEventKind::StationDirect:
      return "station direct";
    case SkyEventKind::Ingress:
      return "ingress";
    case SkyEventKind::Transit:
      return "transit";
  }
  return "";
}

std::string_view Eclipse_Kind_Name(EclipseKind kind) {
  switch (kind) {
    case EclipseKind::Total:
      return "total";
    case EclipseKind::Annular:
      return "annular";
    case EclipseKind::Hybrid:
      return "hybrid";
    case EclipseKind::Partial:
      return "partial";
    case EclipseKind::Penumbral:
      return "penumbral";
  }
  return "";
}

std::vector<SymbolNumber> Aspect_Degrees(SymbolNumber natal, AspectKind aspect) {
  const int angle = static_cast<int>(Aspect_Angle(aspect));
  if (angle == 0) return {natal};
  if (angle == 180) return {Wrapped_Degree(natal + 180)};
  return {Wrapped_Degree(natal + angle), Wrapped_Degree(natal + 360 - angle)};
}

Outcome<std::vector<SkyEvent>> Find_Sky_Events(const PreciseSky& sky, const EventSearch& search) {
  if (!(search.lastDay > search.firstDay) ||
      search.lastDay - search.firstDay > kMostEventSpanDays) {
    return Refuse("the span must run forward, twenty years at the most");
  }
  if (search.everyDegree && (*search.everyDegree < kSun || *search.everyDegree > kPluto)) {
    return Refuse("every degree is found for the Sun to Pluto");
  }
  if ((search.transiting & ~kMovingBodies) != 0) {
    return Refuse("transits are found for the Sun to Pluto");
  }
  const double first = search.firstDay;
  const double last = search.lastDay;
  const BodyLongitudes bounds = Most_Degrees_Per_Day(BirthData{}, NodeKind::Mean);
  std::vector<SkyEvent> events;
  const auto in_span = [&](double day) { return day >= first && day < last; };

  // Lunations, and the eclipses among them.
  if ((search.kinds & (kLunationEvents | kEclipseEvents)) != 0) {
    const ElongationTrack elongation(sky);
    const double bound = bounds[kMoon] + bounds[kSun];
    const BodyTrack moon(sky, kMoon);
    const BodyTrack sun(sky, kSun);
    if ((search.kinds & kLunationEvents) != 0) {
      for (const Crossing& c : CrossingFinder(elongation, bound, {0, 180}).Find(first, last)) {
        if (!c.forward) continue;
        SkyEvent e;
        e.kind = c.edge == 0 ? SkyEventKind::NewMoon : SkyEventKind::FullMoon;
        e.julianDayUt = c.day;
        e.body = kMoon;
        e.longitude = moon.At(c.day);
        e.degree = Degree_Number(e.longitude, search.numbering);
        e.otherLongitude = sun.At(c.day);
        e.otherDegree = Degree_Number(e.otherLongitude, search.numbering);
        events.push_back(e);
      }
    }
    if ((search.kinds & kEclipseEvents) != 0) {
      for (const bool solar : {true, false}) {
        const Outcome<std::vector<EclipseFound>> eclipses =
            Library_Eclipses(sky, solar, first, last);
        if (!eclipses) return Refused{eclipses.error()};
        for (const EclipseFound& found : *eclipses) {
          SkyEvent e;
          e.kind = solar ? SkyEventKind::SolarEclipse : SkyEventKind::LunarEclipse;
          e.julianDayUt = found.day;
          e.body = solar ? kSun : kMoon;
          e.eclipse = solar ? Solar_Kind(found.type) : Lunar_Kind(found.type);
          e.longitude = (solar ? sun : moon).At(found.day);
          e.degree = Degree_Number(e.longitude, search.numbering);
          e.otherLongitude = (solar ? moon : sun).At(found.day);
          e.otherDegree = Degree_Number(e.otherLongitude, search.numbering);
          events.push_back(e);
        }
      }
    }
  }

  // Every planet's stations, from far enough back to know the retrograde
  // loop each entry may come back through: Mars's loops, the farthest
  // apart, come 780 days after one another.
  constexpr double kLoopLookBackDays = 820;
  std::array<std::vector<Station>, kPointCount> stations;
  std::uint32_t moving = 0;
  if ((search.kinds & kIngressEvents) != 0) moving |= kMovingBodies;
  if ((search.kinds & kTransitEvents) != 0 && !search.natal.empty()) moving |= search.transiting;
  if (search.everyDegree) moving |= 1u << *search.everyDegree;
  for (int k = kMercury; k <= kPluto; ++k) {
    const bool listed = (search.kinds & kStationEvents) != 0;
    if (!listed && (moving >> k & 1u) == 0) continue;
    const BodyTrack track(sky, k);
    const double from = (moving >> k & 1u) != 0 ? first - kLoopLookBackDays : first;
    stations[static_cast<std::size_t>(k)] = Find_Stations(track, from, last);
    if (!listed) continue;
    for (const Station& s : stations[static_cast<std::size_t>(k)]) {
      if (!in_span(s.day)) continue;
      SkyEvent e;
      e.kind = s.retrograde ? SkyEventKind::StationRetrograde : SkyEventKind::StationDirect;
      e.julianDayUt = s.day;
      e.body = k;
      e.longitude = s.longitude;
      e.degree = Degree_Number(s.longitude, search.numbering);
      events.push_back(e);
    }
  }

  // Entries into signs, into every degree, and into the birth's degrees.
  for (int k = kSun; k <= kPluto; ++k) {
    if ((moving >> k & 1u) == 0) continue;
    const BodyTrack track(sky, k);
    const double bound = bounds[static_cast<std::size_t>(k)];
    const std::vector<Station>& loops = stations[static_cast<std::size_t>(k)];
    const auto entry = [&](const Crossing& c, SkyEventKind kind, double width) {
      SkyEvent e;
      e.kind = kind;
      e.julianDayUt = c.day;
      e.body = k;
      e.longitude = c.longitude;
      e.degree = Degree_Number(c.longitude, search.numbering);
      e.retrograde = !c.forward;
      const double start = c.forward ? c.edge : c.edge - width;
      e.again = k >= kMercury && Enters_Again(loops, k, c.day, c.forward, Normalized(start), width);
      return e;
    };
    const bool everyDegree = search.everyDegree == k;
    if ((search.kinds & kIngressEvents) != 0 || everyDegree) {
      CrossingFinder finder(track, bound, everyDegree ? Degree_Edges() : Sign_Edges());
      for (const Crossing& c : finder.Find(first, last)) {
        // A sign's edge is the edge of its first degree too: the body enters
        // the sign (moving back, the last degree of the sign before).
        const bool sign = c.edge % 30 == 0;
        SkyEvent e = entry(c, SkyEventKind::Ingress, sign ? 30 : 1);
        e.oneDegree = !sign;
        events.push_back(e);
      }
    }
    if ((search.kinds & kTransitEvents) != 0 && (search.transiting >> k & 1u) != 0 &&
        !search.natal.empty()) {
      // Each target degree's arc [start, start + 1), and who it stands for.
      struct Target {
        int start;
        NatalPoint natal;
        AspectKind aspect;
      };
      std::vector<Target> targets;
      std::vector<int> edges;
      for (const NatalPoint& p : search.natal) {
        for (int kind = 0; kind < kAspectKindCount; ++kind) {
          const auto a = static_cast<AspectKind>(kind);
          if ((search.aspects & Aspect_Bit(a)) == 0) continue;
          for (const SymbolNumber n : Aspect_Degrees(p.degree, a)) {
            const int start = Degree_Start(n, search.numbering);
            targets.push_back({start, p, a});
            edges.push_back(start);
            edges.push_back((start + 1) % 360);
          }
        }
      }
      std::sort(edges.begin(), edges.end());
      edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
      for (const Crossing& c : CrossingFinder(track, bound, edges).Find(first, last)) {
        const int start = c.forward ? c.edge : (c.edge + 359) % 360;
        for (const Target& t : targets) {
          if (t.start != start) continue;
          SkyEvent e = entry(c, SkyEventKind::Transit, 1);
          e.natalPoint = t.natal.point;
          e.natalDegree = t.natal.degree;
          e.aspect = t.aspect;
          events.push_back(e);
        }
      }
    }
  }
  std::stable_sort(events.begin(), events.end(), [](const SkyEvent& a, const SkyEvent& b) {
    return std::tuple(a.julianDayUt, Event_Order(a.kind), a.body, a.natalPoint) <
           std::tuple(b.julianDayUt, Event_Order(b.kind), b.body, b.natalPoint);
  });
  return events;
}

}  // namespace halvarin
