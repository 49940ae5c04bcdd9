/*
 * Gives the atlas search its file bytes on demand and keeps a small record of files already found
 * sound. Open takes the file's state and reserves zeroed memory as large as the file; Read_Piece
 * then fills one piece of it when Ready first asks, so a pointer into the region needs its range
 * made ready before it is followed. Failures while filling do not stop a search: they set a fault,
 * which Still_Sound turns into a refusal afterwards. Read_Through goes round the region for
 * whole-file checks, and Checked_Before and Record_Checked compare and store file states as lines
 * of text.
 */
#include "atlas/atlas_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/atlas_format.h"

namespace halvarin {

namespace {

// Widened before multiplying, so the product is computed in 64 bits: 2 s and 5 ns give 2000000005.
std::int64_t Nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The values follow the order in which FileState declares its fields; reordering either side alone
// would mix them up.
FileState State_Of(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim),
          Nanoseconds(info.st_ctim)};
}

// The most files the record of sound checks keeps, the latest last.
constexpr std::size_t kMostRecorded = 16;

}  // namespace

// One line of the record. Checked_Before compares it whole, so a change in any of the five
// numbers, or in this format, makes a file count as unchecked.
std::string FileState::Text() const {
  return std::to_string(device) + " " + std::to_string(inode) + " " + std::to_string(size) + " " +
         std::to_string(modified) + " " + std::to_string(changed);
}

std::int64_t Now_Nanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

std::optional<FileState> State_Of_File(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return State_Of(info);
}

Outcome<std::shared_ptr<AtlasFile>> AtlasFile::Open(const std::string& path) {
  std::shared_ptr<AtlasFile> file(new AtlasFile);
  file->path_ = path;
  file->fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  // Asked of the descriptor, not the path, so the state belongs to the file actually opened even
  // if another is put in its place.
  if (file->fd_ < 0 || ::fstat(file->fd_, &info) != 0) return Refuse(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) {
    // Not a file of bytes at offsets (a device, a pipe): its first bytes
    // say what it is not.
    std::byte head[sizeof(atlas_format::Header)];
    ssize_t got = 0;
    // A pipe may hand over fewer bytes than asked, so reading goes on until the header is full or
    // the input ends.
    while (got < static_cast<ssize_t>(sizeof head)) {
      const ssize_t n = ::read(file->fd_, head + got, sizeof head - static_cast<std::size_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return Refuse(std::strerror(errno));
      if (n == 0) break;
      got += n;
    }
    const Outcome<std::uint64_t> length =
        Atlas::Length_From_Header(std::span(head, static_cast<std::size_t>(got)));
    if (!length) return Refused{length.error()};
    return Refuse("the atlas file is not a regular file");
  }
  file->opened_ = State_Of(info);
  file->size_ = static_cast<std::uint64_t>(info.st_size);
  const std::uint64_t pieces = (file->size_ + kPiece - 1) / kPiece;
  // One flag for each piece, all starting at 0 (not read). The count rounds up: 100000 bytes make
  // 4 pieces of 32768, the last holding 1696.
  file->ready_ = std::make_unique<std::atomic<std::uint8_t>[]>(pieces);
  // Address space for the whole file, taken up by memory only as pieces are
  // read into it.
  file->regionSize_ = static_cast<std::size_t>(std::max<std::uint64_t>(pieces * kPiece, 1));
  // The length is at least 1 because mmap refuses a length of zero, which an empty file would
  // otherwise ask for.
  void* region = ::mmap(nullptr, file->regionSize_, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (region == MAP_FAILED) return Refuse(std::strerror(errno));
  file->region_ = static_cast<std::byte*>(region);
  return file;
}

// Also runs when Open refuses halfway, hence the tests for a region or descriptor never obtained.
AtlasFile::~AtlasFile() {
  if (region_) ::munmap(region_, regionSize_);
  if (fd_ >= 0) ::close(fd_);
}

void AtlasFile::Read_Piece(std::uint64_t piece) const {
  const std::lock_guard lock(reading_);
  // Another thread may have read the piece while this one waited for the lock; the lock already
  // gives the ordering, so a relaxed load is enough.
  if (ready_[piece].load(std::memory_order_relaxed) != 0) return;
  const std::uint64_t start = piece * kPiece;
  const std::uint64_t want = std::min(kPiece, size_ - start);
  std::uint64_t got = 0;
  while (got < want) {
    const ssize_t n =
        ::pread(fd_, region_ + start + got, want - got, static_cast<off_t>(start + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int expected = 0;
      // Set only if no fault stands yet, so the first cause is the one reported.
      fault_.compare_exchange_strong(expected, n == 0 ? 1 : 2);
      // What was not read stays zero bytes: nothing read from the file can
      // reach beyond it, and the fault is said.
      std::memset(region_ + start, 0, want);
      break;
    }
    got += static_cast<std::uint64_t>(n);
  }
  bytesRead_.fetch_add(want, std::memory_order_relaxed);
  // Stored last, with release order: a thread that sees 1 in Ready also sees the bytes and any
  // fault set above. A failed piece is marked too, so it is not tried again.
  ready_[piece].store(1, std::memory_order_release);
}

Check AtlasFile::Still_Sound() const {
  if (fault_.load(std::memory_order_acquire) == 0) {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
      int expected = 0;
      fault_.compare_exchange_strong(expected, 2);
    } else if (State_Of(info) != opened_) {
      int expected = 0;
      // A file now shorter than when opened counts as cut short; any other difference in its state
      // counts as changed.
      fault_.compare_exchange_strong(expected,
                                     static_cast<std::uint64_t>(info.st_size) < size_ ? 1 : 3);
    }
  }
  // Loaded again, since this call or another thread may have set the fault meanwhile.
  switch (fault_.load(std::memory_order_acquire)) {
    case 1:
      return Refuse("the atlas file " + path_ + " was cut short while the program ran");
    case 2:
      return Refuse("the atlas file " + path_ + " could not be read while the program ran");
    case 3:
      return Refuse("the atlas file " + path_ + " was changed while the program ran");
    default:
      return {};
  }
}

void AtlasFile::Forget() const {
  // Keeps Read_Piece from filling a piece between the dropping of its memory and the clearing of
  // its flag. A fault already set stays.
  const std::lock_guard lock(reading_);
  ::madvise(region_, regionSize_, MADV_DONTNEED);
  const std::uint64_t pieces = (size_ + kPiece - 1) / kPiece;
  for (std::uint64_t i = 0; i < pieces; ++i) ready_[i].store(0, std::memory_order_relaxed);
  bytesRead_.store(0, std::memory_order_relaxed);
}

Check AtlasFile::Read_Through(
    const std::function<void(const std::byte*, std::size_t)>& take) const {
  std::vector<std::byte> buffer(1 << 20);
  std::uint64_t at = 0;
  while (at < size_) {
    const ssize_t n =
        ::pread(fd_, buffer.data(), std::min<std::uint64_t>(buffer.size(), size_ - at),
                static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refuse("the atlas file cannot be read: " + std::string(std::strerror(errno)));
    if (n == 0) return Refuse("the file was cut short while it was read");
    // The buffer is reused by the next read, so `take` must use or copy the bytes before it
    // returns.
    take(buffer.data(), static_cast<std::size_t>(n));
    at += static_cast<std::uint64_t>(n);
  }
  return {};
}

bool Checked_Before(const std::string& recordPath, const FileState& state) {
  std::FILE* file = std::fopen(recordPath.c_str(), "rbe");
  if (!file) return false;
  char text[4096] = {};
  const std::size_t n = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  std::istringstream lines(std::string(text, n));
  const std::string wanted = state.Text();
  for (std::string line; std::getline(lines, line);) {
    if (line == wanted) return true;
  }
  return false;
}

void Record_Checked(const std::string& recordPath, const FileState& state) {
  std::vector<std::string> kept;
  if (std::FILE* file = std::fopen(recordPath.c_str(), "rbe")) {
    char text[4096] = {};
    const std::size_t n = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    std::istringstream lines(std::string(text, n));
    for (std::string line; std::getline(lines, line);) {
      // An earlier line for the same state is dropped and added again at the end, so it counts as
      // the latest and appears once.
      if (!line.empty() && line != state.Text()) kept.push_back(line);
    }
  }
  kept.push_back(state.Text());
  // With 17 lines the first, the oldest, goes.
  if (kept.size() > kMostRecorded) kept.erase(kept.begin(), kept.end() - kMostRecorded);
  std::string content;
  for (const std::string& line : kept) content += line + "\n";
  // The folder of the record, made as `mkdir -p` would.
  const std::size_t slash = recordPath.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    // For "/a/b/record" this makes "/a", then "/a/b". Results are ignored, as folders that exist
    // fail too; a folder still missing makes the open below fail.
    for (std::size_t at = recordPath.find('/', 1); at != std::string::npos && at <= slash;
         at = recordPath.find('/', at + 1)) {
      ::mkdir(recordPath.substr(0, at).c_str(), 0700);
    }
  }
  // The process id keeps two running programs from writing to the same temporary file.
  const std::string temporary = recordPath + "." + std::to_string(::getpid()) + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const bool written =
      ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  // The rename comes only after a full write and a good close, so a failure leaves the old record
  // as it was.
  if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), recordPath.c_str()) != 0) {
    std::remove(temporary.c_str());
  }
}

}  // namespace halvarin
