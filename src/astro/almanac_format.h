// The layout of the almanac file, shared by the tool that writes it and the
// code that reads it. The almanac holds, for each body it carries, Chebyshev
// series of the body's apparent geocentric tropical longitude as a function
// of universal time, made from Swiss Ephemeris and its files, without the
// nutation in longitude; the nutation is a series of its own, shared by every
// body and added to each.
//
// All numbers are little-endian and read in place; every record and every
// coefficient starts on a multiple of 8 bytes. The file is:
//   Header
//   BodyRecord[bodyCount]
//   then, for each body in turn, SegmentRecord[segmentCount],
//   PieceRecord[pieceCount] and double[pieceCount * coefficients].
#pragma once

#include <bit>
#include <cstdint>

namespace halvarin::almanac_format {

static_assert(std::endian::native == std::endian::little);

inline constexpr char kMagic[8] = {'H', 'A', 'L', 'V', 'A', 'L', 'M', 'C'};
inline constexpr std::uint32_t kVersion = 1;

// What the series were made from. Only the library's ephemeris files make
// an almanac the program uses; the library's analytic theory, a few arc
// seconds off, never passes for them.
enum Source : std::uint32_t { kFromFiles = 1, kFromAnalyticTheory = 2 };

// The body number the library gives the nutation (SE_ECL_NUT).
inline constexpr std::int32_t kNutationBody = -1;
// The library's body numbers run from the Sun (0) to the true lunar node (11).
inline constexpr std::int32_t kLastBody = 11;

// Each segment is cut into pieces, each one polynomial: the whole segment,
// or, where one polynomial would not hold the longitude closely enough,
// halves, quarters and so on (a planet passing near the Sun, whose light the
// Sun bends, changes fastest there), and pieces that end where the library's
// own series step from one of their segments to the next, where its answer
// jumps by up to a few thousandths of an arc second.
inline constexpr std::uint32_t kMostCoefficients = 64;

struct Header {
  char magic[8];
  std::uint32_t version;
  std::uint32_t source;     // Source
  char library[16];         // the library's version, as swe_version gives it, zero-padded
  double firstDay;          // the first Julian day (universal time) the almanac answers for
  double lastDay;           // the last
  std::uint32_t bodyCount;  // BodyRecords after the header
  std::uint32_t reserved;
  std::uint64_t checksum;  // Checksum_Step over every 8-byte word after the header
};

struct BodyRecord {
  std::int32_t body;                // the library's body number, or kNutationBody
  std::uint32_t coefficients;       // per piece: the polynomials' degree plus one
  double segmentDays;               // segments of this length start at firstDay, one after another
  std::uint32_t segmentCount;       // enough to reach lastDay
  std::uint32_t pieceCount;         // over all segments
  std::uint64_t segmentOffset;      // of SegmentRecord[segmentCount], from the file's start
  std::uint64_t pieceOffset;        // of PieceRecord[pieceCount]
  std::uint64_t coefficientOffset;  // of double[pieceCount * coefficients]
};

struct SegmentRecord {
  std::uint32_t firstPiece;  // the segment's pieces, in time order, from this one on
  std::uint32_t pieceCount;
};

// A piece answers from its start (a Julian day in universal time) until the
// next piece's start; its polynomial runs from `start` (-1) to `end` (+1).
// The pieces of a segment start at the segment's start and follow each other.
struct PieceRecord {
  double start;
  double end;
};

// A 64-bit FNV-1a over 8-byte words: a damaged byte anywhere changes it.
inline constexpr std::uint64_t kChecksumStart = 0xcbf29ce484222325ull;
inline constexpr std::uint64_t Checksum_Step(std::uint64_t sum, std::uint64_t word) {
  return (sum ^ word) * 0x100000001b3ull;
}

static_assert(sizeof(Header) == 64);
static_assert(sizeof(BodyRecord) == 48);
static_assert(sizeof(SegmentRecord) == 8);
static_assert(sizeof(PieceRecord) == 16);

}  // namespace halvarin::almanac_format
