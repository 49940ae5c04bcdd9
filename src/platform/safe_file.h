// Writing a file so that it ends complete or not at all. The bytes go to a
// temporary file beside the target, which takes the target's place only when
// every byte has been written and flushed; until then, and on any failure,
// an earlier file stays as it was and no temporary file is left behind.
//
// A target that exists and is not a regular file (a device, a FIFO) is
// written to directly, never replaced; /dev/stdout, /dev/stderr, /dev/fd/N
// and /proc/self/fd/N are written through the descriptor they name, so that
// a shell's redirection (even one appending) is kept. Paths are bytes, as
// the system takes them: a name that is not UTF-8 names exactly that file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "birth/outcome.h"

namespace halvarin {

class SafeFile {
 public:
  // A private file is readable by its owner alone (0600, an earlier file's
  // group and other permissions taken away); another is made 0666 less the
  // umask, or keeps an earlier file's permissions.
  explicit SafeFile(std::string path, bool privateFile = false);
  ~SafeFile();  // cancels a file not committed
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  // Each step is done, or refused with the system's reason as strerror
  // gives it ("No space left on device"). After a refusal the file is
  // cancelled, and every later step is refused with the first reason.

  // Makes the file ready to be written.
  Check Open();
  // Every byte.
  Check Write(std::string_view bytes);
  // Flushes and puts the file in the target's place.
  Check Commit();
  // Drops what was written; an earlier file stays as it was.
  void Cancel();

  const std::string& Path() const { return path_; }

 private:
  // Refuses with `message`, or with the system's words for `error`.
  Check Fail(int error, std::string message = {});

  std::string path_;
  std::string target_;     // the regular file replaced (a link's target)
  std::string temporary_;  // beside it; empty when writing directly
  int slot_ = -1;          // where a signal handler finds its name, if anywhere
  int fd_ = -1;
  bool private_ = false;
  std::optional<Refusal> failed_;  // the first refusal, which every later step gives
};

// Writes `bytes` to `path` through a SafeFile: done, or the system's reason.
Check Save_File(const std::string& path, std::string_view bytes);

// From now on SIGINT, SIGTERM and SIGHUP remove the temporary files of every
// SafeFile being written, then end the program as the signal would have (a
// shell sees status 130, 143 or 129); an earlier file stays as it was. A
// signal the program was started with ignored stays ignored. The handler
// does only what a handler may: unlink the names, kept in memory set aside
// for it, and raise the signal again.
void Remove_Temporary_Files_On_Signals();

}  // namespace halvarin
