/*
 * Checks an almanac's bytes in full before use, then computes longitudes straight from them.
 * Shared_Almanac asks Almanac_Path for a path and AlmanacFile::Open for the file; Open compares
 * the file's size with what Length_From_Head works out before it loads the rest and hands it to
 * From_Bytes. From_Bytes copies no series: the Almanac holds pointers into the buffer, so the
 * buffer must outlive it. Longitude and Longitudes check the day and the bodies, Evaluate sums the
 * polynomial, and Apparent adds the nutation and folds the result into one turn.
 */
#include "astro/almanac.h"

#include <fcntl.h>
#include <swephexp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace halvarin {

namespace fmt = almanac_format;

namespace {

// Copies the value out, because a cast pointer into raw bytes would break the language's aliasing
// rules. It checks no bounds: the caller must know that sizeof(T) bytes lie at `at`.
template <typename T>
T Read(const std::byte* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// Offsets and counts from the file, checked against its size without
// overflowing.
bool Fits(std::uint64_t offset, std::uint64_t count, std::uint64_t recordSize, std::size_t size) {
  // Dividing the room left avoids count * recordSize, which could wrap. With size 1000, offset 904
  // and 16-byte records, 96 bytes are left, so at most 6 records fit. The test offset <= size must
  // come before the subtraction, which would wrap otherwise.
  return offset % 8 == 0 && offset <= size && count <= (size - offset) / recordSize;
}

// The longest polynomial piece a body's segment may hold, and the most
// segments: far beyond what the tool writes, so that nothing a damaged file
// says can make reading it run long.
constexpr std::uint32_t kMostSegments = 1u << 24;
constexpr double kLongestSegment = 4096;

}  // namespace

// The result is only what the header and body records claim. Both callers compare it with the real
// size, and From_Bytes later checks the offsets themselves with Fits.
Outcome<std::uint64_t> Almanac::Length_From_Head(std::span<const std::byte> head) {
  fmt::Header header;
  if (head.empty()) {
    return Refuse("the almanac file is empty");
  }
  if (head.size() < sizeof header) {
    return Refuse("the almanac file is too short to be an almanac");
  }
  std::memcpy(&header, head.data(), sizeof header);
  if (std::memcmp(header.magic, fmt::kMagic, sizeof header.magic) != 0) {
    return Refuse("the file is not a Halvarin almanac");
  }
  if (header.version != fmt::kVersion) {
    return Refuse("the almanac file is of another version (" + std::to_string(header.version) +
                  ")");
  }
  if (header.source != fmt::kFromFiles) {
    return Refuse(header.source == fmt::kFromAnalyticTheory
                      ? "the almanac was made from the library's analytic theory, not its files"
                      : "the almanac does not say what it was made from");
  }
  // Another version of the library may compute differently (its model of
  // the difference between universal and dynamical time, for one): the
  // almanac answers for the library it was made with.
  char running[AS_MAXCH] = "";
  swe_version(running);
  // A version that fills all 16 characters has no closing zero, so the length is bounded by the
  // field.
  const std::string made(header.library, strnlen(header.library, sizeof header.library));
  if (made != running) {
    return Refuse("the almanac was made with Swiss Ephemeris " + made + ", and the program runs " +
                  running);
  }
  // Each body comes once: its records fit in kLongestHead.
  if (sizeof header + std::uint64_t{header.bodyCount} * sizeof(fmt::BodyRecord) > kLongestHead) {
    return Refuse("the almanac file is damaged: it has more bodies than there are");
  }
  // The check above keeps this within kLongestHead, 64 + 13 * 48 = 688 bytes. Two bodies, for
  // example, end at 64 + 96 = 160.
  const std::size_t recordsEnd = sizeof header + header.bodyCount * sizeof(fmt::BodyRecord);
  if (head.size() < recordsEnd) {
    return Refuse("the almanac file is cut short: it ends within its list of bodies");
  }
  // The body's series follow each other; the last one ends the file.
  std::uint64_t length = recordsEnd;
  for (std::uint32_t b = 0; b < header.bodyCount; ++b) {
    const auto record =
        Read<fmt::BodyRecord>(head.data() + sizeof header + b * sizeof(fmt::BodyRecord));
    const std::uint64_t pieces = record.pieceCount;
    // The coefficient count is capped at 65, one above the most allowed, so that a wild value
    // cannot make the product overflow 64 bits. From_Bytes refuses a count above 64 afterwards.
    const std::uint64_t ends[] = {
        record.segmentOffset + std::uint64_t{record.segmentCount} * sizeof(fmt::SegmentRecord),
        record.pieceOffset + pieces * sizeof(fmt::PieceRecord),
        record.coefficientOffset +
            pieces * std::min(record.coefficients, fmt::kMostCoefficients + 1) * sizeof(double)};
    // The furthest end wins, whatever order the series are in; with no bodies the length stays at
    // the end of the header.
    for (const std::uint64_t end : ends) length = std::max(length, end);
  }
  return length;
}

namespace {

// What the file's length says beside what its header says.
std::string Length_Refusal(std::uint64_t actual, std::uint64_t said) {
  // Meant for two lengths that differ: equal ones would be reported as too long.
  return "the almanac file is " +
         std::string(actual < said ? "cut short" : "damaged: longer than its header says") + " (" +
         std::to_string(actual) + " bytes, where its header says " + std::to_string(said) + ")";
}

}  // namespace

Outcome<Almanac> Almanac::From_Bytes(std::span<const std::byte> bytes) {
  // span::first must not be asked for more bytes than there are, hence the smaller of the two.
  const Outcome<std::uint64_t> length =
      Length_From_Head(bytes.first(std::min(bytes.size(), kLongestHead)));
  if (!length) return Refused{length.error()};
  if (*length != bytes.size()) {
    return Refuse(Length_Refusal(bytes.size(), *length));
  }
  fmt::Header header;
  std::memcpy(&header, bytes.data(), sizeof header);
  const std::size_t size = bytes.size();
  // The checksum loop reads 8 bytes at a time from offset 64, so a length that is not a multiple
  // of 8 would make its last read run past the end.
  if (size % 8 != 0) {
    return Refuse("the almanac file is damaged: its length is not whole records");
  }
  std::uint64_t checksum = fmt::kChecksumStart;
  for (std::size_t at = sizeof header; at < size; at += 8) {
    checksum = fmt::Checksum_Step(checksum, Read<std::uint64_t>(bytes.data() + at));
  }
  if (checksum != header.checksum) {
    return Refuse("the almanac file is damaged: its checksum does not match");
  }
  const auto damaged = [](const char* why) {
    return Refuse(std::string("the almanac file is damaged: ") + why);
  };
  // NaN and infinity are refused first, since the segment arithmetic below and in Evaluate builds
  // on these two days.
  if (!std::isfinite(header.firstDay) || !std::isfinite(header.lastDay) ||
      !(header.firstDay < header.lastDay)) {
    return damaged("its days are not a span");
  }
  if (!Fits(sizeof header, header.bodyCount, sizeof(fmt::BodyRecord), size)) {
    return damaged("its bodies lie outside it");
  }
  Almanac almanac;
  almanac.firstDay_ = header.firstDay;
  almanac.lastDay_ = header.lastDay;
  for (std::uint32_t b = 0; b < header.bodyCount; ++b) {
    const auto record =
        Read<fmt::BodyRecord>(bytes.data() + sizeof header + b * sizeof(fmt::BodyRecord));
    // Past this check the number is -1 for the nutation or 0 to 11, so it can index bodies_ once
    // the nutation is set apart.
    if (record.body < fmt::kNutationBody || record.body > fmt::kLastBody) {
      return damaged("a body's number is unknown");
    }
    Series& series = record.body == fmt::kNutationBody
                         ? almanac.nutation_
                         : almanac.bodies_[static_cast<std::size_t>(record.body)];
    if (series.segments != nullptr) return damaged("a body comes twice");
    const std::uint32_t n = record.coefficients;
    // The comparisons are negated so that a NaN fails them too. The last one asks that the
    // segments reach the last day: for a span of 100 days, four segments of 32 days reach 128 and
    // pass, three reach 96 and are refused.
    if (n < 1 || n > fmt::kMostCoefficients || !(record.segmentDays > 0) ||
        !(record.segmentDays <= kLongestSegment) || record.segmentCount > kMostSegments ||
        record.segmentCount == 0 ||
        !(header.firstDay + record.segmentCount * record.segmentDays >= header.lastDay)) {
      return damaged("a body's segments do not cover its days");
    }
    if (!Fits(record.segmentOffset, record.segmentCount, sizeof(fmt::SegmentRecord), size) ||
        !Fits(record.pieceOffset, record.pieceCount, sizeof(fmt::PieceRecord), size) ||
        !Fits(record.coefficientOffset, std::uint64_t{record.pieceCount} * n, sizeof(double),
              size)) {
      return damaged("a body's series lie outside it");
    }
    // From here on the body counts as carried, because a non-null `segments` is the mark that
    // Holds_Body and the duplicate check look at.
    series.segments = bytes.data() + record.segmentOffset;
    series.pieces = bytes.data() + record.pieceOffset;
    series.coefficients = bytes.data() + record.coefficientOffset;
    series.segmentDays = record.segmentDays;
    series.segmentCount = record.segmentCount;
    series.coefficientCount = n;
    // Every segment's pieces follow each other without a gap, every piece
    // is a span of days, and every coefficient is a number: checked once
    // here, so that reading never leaves the file nor meets a NaN.
    std::uint64_t nextPiece = 0;
    for (std::uint32_t s = 0; s < record.segmentCount; ++s) {
      const auto segment =
          Read<fmt::SegmentRecord>(series.segments + s * sizeof(fmt::SegmentRecord));
      // nextPiece never exceeds pieceCount, so the subtraction cannot wrap. Segments of 1, 1 and 3
      // pieces must start at pieces 0, 1 and 2 and leave nextPiece at 5.
      if (segment.firstPiece != nextPiece || segment.pieceCount == 0 ||
          segment.pieceCount > record.pieceCount - nextPiece) {
        return damaged("a segment's pieces are not in order");
      }
      double previousStart = -INFINITY;
      for (std::uint32_t p = 0; p < segment.pieceCount; ++p) {
        const auto piece = Read<fmt::PieceRecord>(series.pieces + (segment.firstPiece + p) *
                                                                      sizeof(fmt::PieceRecord));
        // Starts must rise within a segment because Evaluate searches them by halving, and start <
        // end keeps its division by the piece's length away from zero.
        if (!std::isfinite(piece.start) || !std::isfinite(piece.end) ||
            !(piece.start < piece.end) || !(piece.start > previousStart)) {
          return damaged("a piece is not a span of days");
        }
        previousStart = piece.start;
      }
      nextPiece += segment.pieceCount;
    }
    if (nextPiece != record.pieceCount) return damaged("a body's pieces are not all used");
    for (std::uint64_t i = 0; i < std::uint64_t{record.pieceCount} * n; ++i) {
      const double c = Read<double>(series.coefficients + i * sizeof(double));
      // Written as a negated comparison, this refuses NaN and infinity as well as numbers too
      // large to be plausible.
      if (!(std::fabs(c) < 1e7)) return damaged("a coefficient is not a number");
    }
  }
  // Apparent adds the nutation to each body's series, so no longitude could be given without it.
  if (almanac.nutation_.segments == nullptr) return damaged("it lacks the nutation");
  return almanac;
}

bool Almanac::Holds_Body(int sweBody) const {
  return sweBody >= 0 && sweBody <= fmt::kLastBody &&
         bodies_[static_cast<std::size_t>(sweBody)].segments != nullptr;
}

double Almanac::Evaluate(const Series& series, double t) const {
  // The segment by division, then the piece that starts last at or before t
  // (most segments are one piece).
  const double u = (t - firstDay_) / series.segmentDays;
  // Converting a negative double to unsigned is undefined, hence the test. On the last day u can
  // equal the segment count: 128 days in, with four segments of 32 days, u is 4 and the next line
  // brings it back to segment 3.
  std::uint32_t s = u > 0 ? static_cast<std::uint32_t>(u) : 0;
  if (s >= series.segmentCount) s = series.segmentCount - 1;
  const auto segment = Read<fmt::SegmentRecord>(series.segments + s * sizeof(fmt::SegmentRecord));
  std::uint32_t lo = segment.firstPiece;
  std::uint32_t hi = segment.firstPiece + segment.pieceCount;  // the answer is below hi
  // The piece at lo starts at or before t, or is the segment's first; those from hi on start after
  // t. With pieces 2 to 4 and t in piece 3, lo and hi go from 2 and 5 to 3 and 5, then to 3 and 4.
  while (hi - lo > 1) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    // Reads only the start, which is the first field of a PieceRecord.
    if (Read<double>(series.pieces + mid * sizeof(fmt::PieceRecord)) <= t) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  const auto piece = Read<fmt::PieceRecord>(series.pieces + lo * sizeof(fmt::PieceRecord));
  // Maps the piece's start to -1 and its end to +1: for a piece from 10 to 18, t = 12 gives (2 -
  // 6) / 8 = -0.5.
  const double x = ((t - piece.start) - (piece.end - t)) / (piece.end - piece.start);
  // Clenshaw's recurrence for the sum of c[j] T_j(x).
  const std::byte* c = series.coefficients + std::size_t{lo} * series.coefficientCount * 8;
  double b1 = 0, b2 = 0;
  // The constant term is left for the return, so a single coefficient skips the loop. For
  // coefficients 1, 2, 3 and x = 0.5, b1 becomes 3, then 5 with b2 = 3, and the result is 2.5 - 3
  // + 1 = 0.5.
  for (std::uint32_t j = series.coefficientCount - 1; j >= 1; --j) {
    const double b = 2 * x * b1 - b2 + Read<double>(c + j * 8);
    b2 = b1;
    b1 = b;
  }
  return x * b1 - b2 + Read<double>(c);
}

double Almanac::Apparent(const Series& series, double t, double nutation) const {
  // Into 0 <= longitude < 360: a value a hair below 0 would round to 360.
  double longitude = std::fmod(Evaluate(series, t) + nutation, 360.0);
  // fmod keeps the sign of its first argument: -370 gives -10, which becomes 350.
  if (longitude < 0) longitude += 360;
  return longitude < 360 ? longitude : 0;
}

std::optional<double> Almanac::Longitude(int sweBody, double julianDayUt) const {
  // A NaN day fails both comparisons in Holds, so it gives nothing as well.
  if (!Holds(julianDayUt) || !Holds_Body(sweBody)) return std::nullopt;
  return Apparent(bodies_[static_cast<std::size_t>(sweBody)], julianDayUt,
                  Evaluate(nutation_, julianDayUt));
}

bool Almanac::Longitudes(double julianDayUt, std::uint32_t bodies,
                         BodyLongitudes& longitudes) const {
  if (!Holds(julianDayUt)) return false;
  // All the bodies asked for are checked before the first write, which is what leaves `longitudes`
  // untouched on false. A mask of 5 asks for bodies 0 and 2.
  for (int k = 0; k < kPointCount; ++k) {
    if ((bodies >> k & 1u) != 0 && (k > fmt::kLastBody || !Holds_Body(k))) return false;
  }
  const double nutation = Evaluate(nutation_, julianDayUt);
  for (std::size_t k = 0; k < longitudes.size(); ++k) {
    if ((bodies >> k & 1u) != 0) longitudes[k] = Apparent(bodies_[k], julianDayUt, nutation);
  }
  return true;
}

std::string Almanac_Path() {
  const char* chosen = std::getenv("HALVARIN_ALMANAC");
  // The path is returned without a look at the disk, so a wrong setting ends in a refusal from
  // Open and not in a silent use of another almanac.
  if (chosen != nullptr && *chosen != '\0') return chosen;
  std::error_code error;
  // On Linux this link names the running executable, whatever the working directory is. If it
  // cannot be read, both candidates beside the program are skipped.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path folder = program.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / "almanac.bin", folder / ".." / "share" / "halvarin" / "almanac.bin"}) {
      if (std::filesystem::is_regular_file(candidate, error)) {
        return std::filesystem::weakly_canonical(candidate, error).string();
      }
    }
  }
  // Not tested for existence either; opening it reports what is wrong.
  return HALVARIN_INSTALLED_ALMANAC;
}

namespace {

// Reads up to `count` bytes at the file's position into `into`: how many,
// fewer only at the file's end; refused with the system's reason when
// reading fails.
Outcome<std::size_t> Read_Up_To(int fd, std::byte* into, std::size_t count) {
  std::size_t got = 0;
  while (got < count) {
    // read may deliver fewer bytes than asked for before the file's end, so it is called until the
    // count is met or it returns 0. A call interrupted by a signal is simply repeated.
    const ssize_t n = ::read(fd, into + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refuse(std::strerror(errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

}  // namespace

Outcome<std::unique_ptr<AlmanacFile>> AlmanacFile::Open(const std::string& path) {
  // The file is read into memory, not mapped: a file copied over it or cut
  // short while the program runs changes nothing the program holds.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Refuse("the almanac " + path + " cannot be opened: " + std::strerror(errno));
  // Closed on every way out.
  const struct Closing {
    int fd;
    ~Closing() { ::close(fd); }
  } closing{fd};
  const auto refuse = [&](const std::string& why) {
    return Refuse("the almanac " + path + " cannot be used: " + why);
  };
  struct stat status {};
  // Asks about the open descriptor, not the path, so the size belongs to the very file being read
  // even if the path is replaced meanwhile.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    return Refuse("the almanac " + path + " is not a file");
  }
  const auto reading_failed = [&](const Refusal& why) {
    return Refuse("the almanac " + path + " cannot be read: " + why.message);
  };
  // Its length is checked against its header before the rest is read.
  std::byte head[Almanac::kLongestHead];
  const Outcome<std::size_t> headRead = Read_Up_To(fd, head, sizeof head);
  if (!headRead) return reading_failed(headRead.error());
  const std::size_t got = *headRead;
  const Outcome<std::uint64_t> length = Almanac::Length_From_Head(std::span(head, got));
  if (!length) return refuse(length.error().message);
  const auto size = static_cast<std::uint64_t>(status.st_size);
  // Comes before the allocation, so a file whose header does not match its size costs no more than
  // the head's few hundred bytes.
  if (size != *length) return refuse(Length_Refusal(size, *length));
  // The constructor is private, so std::make_unique cannot call it.
  std::unique_ptr<AlmanacFile> file(new AlmanacFile);
  file->size_ = static_cast<std::size_t>(size);
  Outcome<LargeBytes> bytes = Large_Bytes(file->size_);
  if (!bytes) return reading_failed(bytes.error());
  file->bytes_ = std::move(bytes).value();
  // The descriptor already stands after the head, so those bytes are copied and reading goes on
  // from there: of 5000 bytes, 688 are copied and 4312 read.
  std::memcpy(file->bytes_.get(), head, got);
  const Outcome<std::size_t> rest = Read_Up_To(fd, file->bytes_.get() + got, file->size_ - got);
  if (!rest) return reading_failed(rest.error());
  if (got + *rest != file->size_) return refuse("the file was cut short while it was read");
  // The almanac points into bytes_, which the same object owns. AlmanacFile can be neither copied
  // nor moved, so the two stay together.
  Outcome<Almanac> almanac = Almanac::From_Bytes(std::span(file->bytes_.get(), file->size_));
  if (!almanac) return refuse(almanac.error().message);
  file->almanac_ = std::move(almanac).value();
  return file;
}

Outcome<const Almanac*> Shared_Almanac() {
  // Read once, on first use, whichever thread comes first.
  static const Outcome<std::unique_ptr<AlmanacFile>> loaded = AlmanacFile::Open(Almanac_Path());
  if (!loaded) return Refused{loaded.error()};
  return &(*loaded)->Get();
}

}  // namespace halvarin
