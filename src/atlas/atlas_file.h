// The atlas file as the program reads it: a piece at a time, the first time
// a search reaches that part of it, into memory of the program's own. A run
// that looks up one place reads a few hundred kilobytes of the file's 26
// megabytes, and what it has read stays as it was read, whatever later
// happens to the file. A file cut short or changed while the program runs
// is noticed (Fault), and nothing read from it is trusted after that.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "birth/outcome.h"

namespace halvarin {

// A file as it stands: any write to it by any program moves its change
// time, which no program can set back, so a file that still stands as a
// state once taken of it holds the same bytes.
struct FileState {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified = 0;  // nanoseconds since 1970
  std::int64_t changed = 0;
  bool operator==(const FileState&) const = default;
  std::string Text() const;
};

class AtlasFile {
 public:
  // The file at `path`, opened; refused when it cannot be.
  static Outcome<std::shared_ptr<AtlasFile>> Open(const std::string& path);
  ~AtlasFile();
  AtlasFile(const AtlasFile&) = delete;
  AtlasFile& operator=(const AtlasFile&) = delete;

  const std::string& Path() const { return path_; }
  std::uint64_t Size() const { return size_; }
  const FileState& Opened_As() const { return opened_; }
  // How many bytes were read into memory so far (pieces forgotten not
  // counted).
  std::uint64_t Bytes_Read() const { return bytesRead_.load(std::memory_order_relaxed); }

  // The file's bytes, at their offsets: only the parts made ready hold them
  // (the rest reads as zero bytes).
  const std::byte* Bytes() const { return region_; }

  // Makes `count` bytes from `offset` ready, reading the pieces that hold
  // them the first time. Bytes the file no longer has stay zero bytes, and
  // Fault then says why. Safe from several threads at once.
  void Ready(std::uint64_t offset, std::uint64_t count) const {
    if (count == 0 || offset >= size_) return;
    const std::uint64_t last = std::min(offset + count, size_) - 1;
    for (std::uint64_t piece = offset / kPiece; piece <= last / kPiece; ++piece) {
      if (ready_[piece].load(std::memory_order_acquire) == 0) Read_Piece(piece);
    }
  }
  // Makes the piece holding `offset` ready: the number of bytes from
  // `offset` to its end (0 at or past the file's end).
  std::uint64_t Ready_To_Piece_End(std::uint64_t offset) const {
    if (offset >= size_) return 0;
    Ready(offset, 1);
    return std::min((offset / kPiece + 1) * kPiece, size_) - offset;
  }

  // Done while the file stands as it was opened; refused, saying why, once
  // it was cut short, could not be read, or was changed since. Once
  // refused, it is refused for the rest of the run.
  Check Still_Sound() const;

  // Lets go of every piece read; one asked for again is read again. Only
  // while nothing read is held elsewhere (while the file is checked).
  void Forget() const;

  // The bytes of the whole file, read in order through a small buffer, each
  // passed to `take` (no piece is kept); refused when the file could not be
  // read whole.
  Check Read_Through(const std::function<void(const std::byte*, std::size_t)>& take) const;

 private:
  static constexpr std::uint64_t kPiece = 32 * 1024;
  AtlasFile() = default;
  void Read_Piece(std::uint64_t piece) const;

  std::string path_;
  int fd_ = -1;
  std::uint64_t size_ = 0;
  FileState opened_;
  std::byte* region_ = nullptr;
  std::size_t regionSize_ = 0;
  std::unique_ptr<std::atomic<std::uint8_t>[]> ready_;
  mutable std::mutex reading_;
  // 0 sound, 1 cut short, 2 unreadable, 3 changed.
  mutable std::atomic<int> fault_{0};
  mutable std::atomic<std::uint64_t> bytesRead_{0};
};

// Whether the record at `recordPath` names `state` as found sound: the file
// then needs no whole-file check. A record that cannot be read names none.
bool Checked_Before(const std::string& recordPath, const FileState& state);

// Adds `state` to the record at `recordPath` as found sound (the last few
// files are kept), written whole under another name and then put in place,
// the record's folder made when it is missing. A record that cannot be
// written only means the next run checks the file again.
void Record_Checked(const std::string& recordPath, const FileState& state);

// The state of the file at `path` now, when it can be read.
std::optional<FileState> State_Of_File(const std::string& path);

// Nanoseconds since 1970 now, on the clock the file times come from.
std::int64_t Now_Nanoseconds();

}  // namespace halvarin
