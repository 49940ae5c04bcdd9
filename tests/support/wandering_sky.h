// A made-up sky whose points wander at up to their bounds, minute by minute,
// back and forth, often across a degree's edge and sometimes exactly onto
// it: the hardest case for a window's search, far harder than the real sky.
// Points not asked for come back as nonsense, as a sky may leave them.
#pragma once

#include <chrono>
#include <cmath>
#include <cstddef>
#include <random>
#include <stdexcept>
#include <vector>

#include "astro/sky.h"

namespace halvarin {

class WanderingSky final : public SkyEngine {
 public:
  // The first `count` points (the seven, or the whole chart's thirteen),
  // point k moving at most `bounds[k]` degrees a day, for `days` days from
  // midnight of `origin`.
  WanderingSky(unsigned seed, const BodyLongitudes& bounds, int count, std::chrono::sys_days origin,
               int days)
      : origin_(origin), count_(count) {
    std::mt19937 rng(seed);
    paths_.resize(static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < paths_.size(); ++k) {
      const double step = bounds[k] / 1440;
      // Start on or just beside a whole degree.
      double lambda =
          std::uniform_int_distribution<int>(0, 359)(rng) +
          (k % 2 == 0 ? 0.0 : std::uniform_real_distribution<double>(-2, 2)(rng) * step);
      paths_[k].resize(static_cast<std::size_t>(days) * 1440);
      for (double& at : paths_[k]) {
        lambda = std::fmod(std::fmod(lambda, 360.0) + 360, 360.0);
        at = lambda;
        // Whole steps at the bound, or none, or a random part, either way.
        const int kind = std::uniform_int_distribution<int>(0, 3)(rng);
        const double size = kind == 0   ? step
                            : kind == 1 ? 0
                                        : std::uniform_real_distribution<double>(0, step)(rng);
        lambda += std::uniform_int_distribution<int>(0, 1)(rng) == 0 ? size : -size;
      }
    }
  }

  using SkyEngine::Longitudes;
  SkyPositions Longitudes(const BirthData& birth, const ZoneCorrection& zone,
                          ExactOffset offset) const override {
    return Points(birth, zone, offset, {}, Every_Point(kBodyCount));
  }

  using SkyEngine::Points;
  SkyPositions Points(const BirthData& birth, const ZoneCorrection&, ExactOffset,
                      const ChartPoints& chart, PointMask which) const override {
    if (chart.Count() > count_) throw std::logic_error("this sky has fewer points");
    using namespace std::chrono;
    const sys_days date{year{birth.BirthYear} / month{static_cast<unsigned>(birth.BirthMonth)} /
                        day{static_cast<unsigned>(birth.BirthDay)}};
    const auto minute = (date - origin_).count() * 1440 + birth.BirthHour * 60 + birth.BirthMinute;
    SkyPositions positions;
    positions.count = chart.Count();
    for (std::size_t k = 0; k < static_cast<std::size_t>(positions.count); ++k) {
      positions.longitudes[k] = (which & (PointMask{1} << k)) != 0
                                    ? paths_[k].at(static_cast<std::size_t>(minute))
                                    : 123.5;
    }
    return positions;
  }
  bool Gives_Whole_Chart() const override { return count_ == kPointCount; }

 private:
  std::chrono::sys_days origin_;
  int count_;
  std::vector<std::vector<double>> paths_;
};

}  // namespace halvarin
