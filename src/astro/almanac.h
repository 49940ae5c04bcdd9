// The almanac: the apparent geocentric tropical longitudes of date that Swiss
// Ephemeris gives from its files, kept as Chebyshev series of universal time
// over every moment a birth from 1901 to 2050 can have (a year to spare
// either side), and read in place from the almanac file. It answers within
// 0.001 arc seconds of the library in well under a microsecond for all seven
// bodies, where the library takes tens of microseconds. The precise sky asks
// it first and the library for anything it does not hold.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "astro/almanac_format.h"
#include "birth/outcome.h"
#include "birth/records.h"
#include "platform/large_bytes.h"

namespace halvarin {

class Almanac {
 public:
  // The almanac in `bytes`, which must stay valid and unchanged while it is
  // used; refused when they are not an almanac made from the library's files
  // by the library this program runs, or are damaged in any byte.
  static Outcome<Almanac> From_Bytes(std::span<const std::byte> bytes);

  // The most bytes Length_From_Head needs: the header and a record for each
  // body there can be.
  static constexpr std::size_t kLongestHead =
      sizeof(almanac_format::Header) +
      (almanac_format::kLastBody + 2) * sizeof(almanac_format::BodyRecord);
  // The length the file's header says the file has, from its first bytes (at
  // most kLongestHead, fewer when the file is shorter); refused when they are
  // not the start of an almanac the program uses.
  static Outcome<std::uint64_t> Length_From_Head(std::span<const std::byte> head);

  // The Julian days, in universal time, it answers for: both ends included.
  double First_Day() const { return firstDay_; }
  double Last_Day() const { return lastDay_; }
  bool Holds(double julianDayUt) const {
    return julianDayUt >= firstDay_ && julianDayUt <= lastDay_;
  }

  // Whether it carries the body of this Swiss Ephemeris number (SE_SUN 0 to
  // SE_TRUE_NODE 11).
  bool Holds_Body(int sweBody) const;

  // The body's apparent longitude of date in degrees, 0 <= longitude < 360;
  // nothing outside the days or for a body it does not carry.
  std::optional<double> Longitude(int sweBody, double julianDayUt) const;

  // Several bodies' longitudes at once, the nutation's series evaluated
  // once for all: bit k of `bodies` asks for the body of Swiss Ephemeris
  // number k, written to longitudes[k] (Body numbers them the same, the Sun
  // to the mean node). False (and `longitudes` untouched) outside the days
  // or when it does not carry one of them.
  bool Longitudes(double julianDayUt, std::uint32_t bodies, BodyLongitudes& longitudes) const;

 private:
  struct Series {
    const std::byte* segments = nullptr;  // nullptr: not carried
    const std::byte* pieces = nullptr;
    const std::byte* coefficients = nullptr;
    double segmentDays = 0;
    std::uint32_t segmentCount = 0;
    std::uint32_t coefficientCount = 0;
  };

  Almanac() = default;
  // The series' value at `t`, unwrapped (not brought into 0 to 360).
  double Evaluate(const Series& series, double t) const;
  double Apparent(const Series& series, double t, double nutation) const;

  double firstDay_ = 0;
  double lastDay_ = 0;
  Series nutation_;
  std::array<Series, almanac_format::kLastBody + 1> bodies_{};  // by Swiss Ephemeris number
};

// Where the almanac file is looked for: the file named by HALVARIN_ALMANAC
// when that is set and not empty; otherwise almanac.bin beside the program
// (a build tree), then ../share/halvarin/almanac.bin from the program's
// folder, then the installed data folder.
std::string Almanac_Path();

// An almanac file read into memory, for as long as this lives.
class AlmanacFile {
 public:
  // Refused when the file cannot be read or is not a sound almanac.
  static Outcome<std::unique_ptr<AlmanacFile>> Open(const std::string& path);
  AlmanacFile(const AlmanacFile&) = delete;
  AlmanacFile& operator=(const AlmanacFile&) = delete;

  const Almanac& Get() const { return *almanac_; }

 private:
  AlmanacFile() = default;
  LargeBytes bytes_;
  std::size_t size_ = 0;
  std::optional<Almanac> almanac_;
};

// The almanac at Almanac_Path, read the first time it is asked for, never a
// null pointer; refused, saying why, when the file is missing or not sound.
// Safe to call from several threads; it lives until the program ends.
Outcome<const Almanac*> Shared_Almanac();

}  // namespace halvarin
