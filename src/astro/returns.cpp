#include "astro/returns.h"

#include <cmath>

namespace halvarin {

namespace {

// The body's longitude less the one sought, -180 to 180 degrees.
double Gap(const PreciseSky& sky, int body, double longitude, double day) {
  const SkyPositions at = sky.Points_At(day, {}, ChartPoints{}, PointMask{1} << body);
  return std::remainder(at.longitudes[static_cast<std::size_t>(body)] - longitude, 360.0);
}

}  // namespace

std::optional<double> Return_Moment(const PreciseSky& sky, ReturnKind kind, double longitude,
                                    double fromDay, double toDay) {
  const int body = BodyIndex(kind == ReturnKind::Solar ? Body::Sun : Body::Moon);
  // Steps the body covers in well under a quarter of the circle: the Sun
  // turns at most 1.1 degrees a day, the Moon 17.
  const double step = kind == ReturnKind::Solar ? 1.0 : 0.25;
  double a = fromDay;
  double gapA = Gap(sky, body, longitude, a);
  while (a < toDay) {
    const double b = std::min(a + step, toDay);
    const double gapB = Gap(sky, body, longitude, b);
    // From behind the longitude to on or past it; a step from just past it
    // to far behind is the circle's other side, not a return.
    if (gapA < 0 && gapB >= 0 && gapB - gapA < 90) {
      double low = a, high = b;
      while (high - low > 1e-8) {
        const double middle = low + (high - low) / 2;
        (Gap(sky, body, longitude, middle) < 0 ? low : high) = middle;
      }
      return high;
    }
    a = b;
    gapA = gapB;
  }
  return std::nullopt;
}

std::int64_t Unix_Seconds_Of(double julianDayUt) {
  return std::llround((julianDayUt - kUnixEpochJulianDay) * 86400.0);
}

double Julian_Day_Of_Unix_Seconds(std::int64_t seconds) {
  return kUnixEpochJulianDay + static_cast<double>(seconds) / 86400.0;
}

}  // namespace halvarin
