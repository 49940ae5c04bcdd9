#include "platform/safe_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <utility>

namespace halvarin {

namespace {

std::string Folder_Of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a path names once its symbolic links are followed, existing or
// not; or the system's reason why they cannot be (a loop of links).
Outcome<std::string> Resolve_Links(const std::string& path) {
  std::string at = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(at.c_str(), link.data(), link.size());
    if (n < 0) return Refuse(std::strerror(errno));
    link.resize(static_cast<std::size_t>(n));
    at = !link.empty() && link.front() == '/' ? link : Folder_Of(at) + "/" + link;
  }
  return Refuse(std::strerror(ELOOP));
}

// The descriptor a name stands for when it names one already open
// (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N), else -1.
int Descriptor_Named(std::string_view path) {
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (path.substr(0, prefix.size()) != prefix) continue;
    const std::string_view digits = path.substr(prefix.size());
    if (digits.empty() || digits.size() > 6) return -1;
    int n = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return -1;
      n = n * 10 + (c - '0');
    }
    return n;
  }
  return -1;
}

// The most bytes of the target's name the temporary file's name repeats.
constexpr std::size_t kTemporaryNameBytes = 64;

std::string Unique_Suffix() {
  static std::atomic<unsigned> counter{0};
  const auto now =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  const unsigned long long mixed = (now * 0x9E3779B97F4A7C15ULL) ^
                                   (static_cast<unsigned long long>(::getpid()) << 20) ^
                                   counter.fetch_add(1);
  static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix;
  unsigned long long v = mixed;
  for (int i = 0; i < 8; ++i) {
    suffix += kDigits[v % 36];
    v /= 36;
  }
  return suffix;
}

// The names of the temporary files being written, where a signal handler can
// read them: fixed slots of plain memory that nothing ever frees, each
// published by an atomic flag (lock-free atomics are safe in a handler).
struct TemporarySlot {
  std::atomic<bool> taken{false};
  std::atomic<bool> ready{false};
  std::array<char, 4096 + 256> path{};
};
std::array<TemporarySlot, 8> temporarySlots;
static_assert(std::atomic<bool>::is_always_lock_free);

constexpr std::array<int, 3> kCleanUpSignals = {SIGINT, SIGTERM, SIGHUP};

// A slot for `path`, or -1 when all are taken or the name is too long (the
// file is then written as before, only not removed on a signal).
int Register_Temporary(const std::string& path) {
  for (std::size_t i = 0; i < temporarySlots.size(); ++i) {
    TemporarySlot& slot = temporarySlots[i];
    if (path.size() >= slot.path.size() || slot.taken.exchange(true)) continue;
    std::memcpy(slot.path.data(), path.c_str(), path.size() + 1);
    slot.ready.store(true, std::memory_order_release);
    return static_cast<int>(i);
  }
  return -1;
}

void Unregister_Temporary(int index) {
  if (index < 0) return;
  TemporarySlot& slot = temporarySlots[static_cast<std::size_t>(index)];
  slot.ready.store(false, std::memory_order_release);
  slot.taken.store(false, std::memory_order_release);
}

extern "C" void Remove_Temporaries_And_Reraise(int signal) {
  const int savedErrno = errno;
  for (TemporarySlot& slot : temporarySlots) {
    if (slot.ready.load(std::memory_order_acquire)) ::unlink(slot.path.data());
  }
  errno = savedErrno;
  // The handler was reset to the default on entry (SA_RESETHAND): raised
  // again, the signal ends the program once the handler returns.
  ::raise(signal);
}

// Signals held off while a temporary file is made and registered, so that
// one arriving between the two cannot leave the file behind.
class HoldSignals {
 public:
  HoldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kCleanUpSignals) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  ~HoldSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  HoldSignals(const HoldSignals&) = delete;
  HoldSignals& operator=(const HoldSignals&) = delete;

 private:
  sigset_t previous_{};
};

}  // namespace

void Remove_Temporary_Files_On_Signals() {
  for (const int signal : kCleanUpSignals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = Remove_Temporaries_And_Reraise;
    sigemptyset(&action.sa_mask);
    for (const int other : kCleanUpSignals) sigaddset(&action.sa_mask, other);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    ::sigaction(signal, &action, nullptr);
  }
}

SafeFile::SafeFile(std::string path, bool privateFile)
    : path_(std::move(path)), private_(privateFile) {}

SafeFile::~SafeFile() { Cancel(); }

Check SafeFile::Fail(int error, std::string message) {
  if (!failed_) failed_ = Refusal{message.empty() ? std::strerror(error) : std::move(message)};
  Cancel();
  return Refused{*failed_};
}

Check SafeFile::Open() {
  if (failed_) return Refused{*failed_};
  // A descriptor the program was given (standard output, perhaps a file the
  // shell opened for appending) is written through, where it stands.
  if (const int given = Descriptor_Named(path_); given >= 0) {
    fd_ = ::fcntl(given, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) return Fail(errno);
    return {};
  }
  struct stat st {};
  bool existing = false;
  if (::stat(path_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return Fail(EISDIR);
    if (!S_ISREG(st.st_mode)) {
      // A device, a FIFO, a terminal: written to as it is, never replaced.
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
      if (fd_ < 0) return Fail(errno);
      return {};
    }
    existing = true;
  } else if (errno != ENOENT) {
    return Fail(errno);  // a loop of links, a folder that cannot be searched, ...
  }
  Outcome<std::string> resolved = Resolve_Links(path_);
  if (!resolved) return Fail(0, std::move(resolved).error().message);
  target_ = *std::move(resolved);
  if (target_.empty() || target_.back() == '/') {
    return Fail(EISDIR, "the name ends in '/', which names a folder, and there is no such folder");
  }

  const std::string folder = Folder_Of(target_);
  // The temporary name is kept short, so that any name the system takes for
  // the file (up to 255 bytes) leaves room for it.
  const std::string name = target_.substr(target_.rfind('/') + 1).substr(0, kTemporaryNameBytes);
  const HoldSignals held;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = folder + "/." + name + "." + Unique_Suffix();
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                 existing || private_ ? 0600 : 0666);
    if (fd_ >= 0) {
      slot_ = Register_Temporary(temporary_);
      break;
    }
    const int error = errno;
    temporary_.clear();
    if (error != EEXIST) return Fail(error);
  }
  if (fd_ < 0) return Fail(EEXIST);
  // The new file keeps the earlier one's permissions.
  if (existing) (void)::fchmod(fd_, st.st_mode & (private_ ? 0700 : 07777));
  return {};
}

Check SafeFile::Write(std::string_view bytes) {
  if (failed_) return Refused{*failed_};
  if (fd_ < 0) return Refuse("the file is not open for writing");
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(errno);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return {};
}

Check SafeFile::Commit() {
  if (failed_) return Refused{*failed_};
  if (fd_ < 0) return Refuse("the file is not open for writing");
  if (!temporary_.empty() && ::fsync(fd_) != 0 && errno != EINVAL) return Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) return Fail(errno);
  if (temporary_.empty()) return {};
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(errno);
  Unregister_Temporary(std::exchange(slot_, -1));
  temporary_.clear();
  return {};
}

void SafeFile::Cancel() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  Unregister_Temporary(std::exchange(slot_, -1));
  temporary_.clear();
}

Check Save_File(const std::string& path, std::string_view bytes) {
  SafeFile file(path);
  Check done = file.Open();
  if (done) done = file.Write(bytes);
  if (done) done = file.Commit();
  return done;
}

}  // namespace halvarin
