// What the precise sky reads from on this machine: the almanac when it was
// built and the files give every body, the files alone, or without them the
// library's analytic theory. The tests' expectations follow it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "astro/almanac.h"
#include "astro/precise_sky.h"

namespace halvarin {

inline bool Ephemeris_Files_Installed() {
  const std::filesystem::path folder(kDefaultEphemerisFolder);
  return std::filesystem::exists(folder / "sepl_18.se1") &&
         std::filesystem::exists(folder / "semo_18.se1");
}

// "almanac", "files" or "analytic", as the default precise sky says it.
inline std::string_view Expected_Precise_Source() {
  if (!Ephemeris_Files_Installed()) return "analytic";
  return Shared_Almanac() ? "almanac" : "files";
}

// The same for the whole chart with `node`: the almanac holds no series of
// the true node, which the library gives from its files beside it.
inline std::string Expected_Whole_Chart_Source(NodeKind node) {
  const std::string_view source = Expected_Precise_Source();
  if (source == "almanac" && node == NodeKind::True) return "almanac, files for the North Node";
  return std::string(source);
}

// The method's words for that source, long (documents) and short (display;
// the whole chart's short words say the almanac for either node).
inline std::string Expected_Precise_Method(bool shortWords) {
  const std::string_view source = Expected_Precise_Source();
  if (shortWords) return "Precise sky (" + std::string(source) + ")";
  if (source == "almanac") return "Precise sky (Swiss Ephemeris, almanac from its ephemeris files)";
  if (source == "files") return "Precise sky (Swiss Ephemeris, ephemeris files)";
  return "Precise sky (Swiss Ephemeris, analytic theory)";
}

}  // namespace halvarin
