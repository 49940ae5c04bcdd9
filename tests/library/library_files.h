// What the library's tests share: a folder of their own, births to save, and
// a plain SQLite connection beside the library's own to look at the file or
// change it behind the library's back.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "library/birth_store.h"

namespace halvarin::library_test {

namespace fs = std::filesystem;

// A folder of its own for each test, gone afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "halvarin-births-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    if (made == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = made;
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

inline std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A birth whose date and time differ for every n below 1,209,600.
inline SavedBirth Birth(const std::string& name, int n = 0) {
  SavedBirth b;
  b.name = name;
  b.date =
      std::to_string(1901 + n / 336 % 150) + "-" + Two(n / 28 % 12 + 1) + "-" + Two(n % 28 + 1);
  b.time = Two(n / 50400 % 24) + ":" + Two(n % 60);
  b.zone = "+05:30 India";
  b.lon = "77:13E";
  b.lat = "28:36N";
  b.note = "row " + std::to_string(n);
  return b;
}

inline std::string Bytes_Of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// One number a plain SQLite connection reads from the file (the file must
// open); -1 when it cannot be read.
inline std::int64_t Sql_Number(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  std::int64_t value = -1;
  const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  EXPECT_EQ(opened, SQLITE_OK);
  if (opened == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      value = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return value;
}

inline void Sql_Exec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Bytes overwritten in the file, at `offset` from its start.
inline void Damage(const std::string& path, std::size_t offset, std::size_t count) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(offset));
  for (std::size_t i = 0; i < count; ++i) file.put(static_cast<char>(0xA5 ^ (i * 37)));
}

// The record a sound check leaves beside the library, made for the file as
// it stands now: what a disk whose damage left the file's times as they were
// shows an open (the device, inode, size and the two times, to the
// nanosecond).
inline void Record_As_Checked(const std::string& path) {
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  const auto nanoseconds = [](const timespec& t) {
    return std::to_string(static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec);
  };
  std::ofstream(path + "-checked", std::ios::binary | std::ios::trunc)
      << "pages+index " << info.st_dev << " " << info.st_ino << " " << info.st_size << " "
      << nanoseconds(info.st_mtim) << " " << nanoseconds(info.st_ctim) << "\n";
}

// Runs `body` in a child process that may read the library in `folder` but
// not write it: the folder is made 0555 and its files 0444, and a child of
// root (whom permissions do not stop) becomes the user nobody, who owns them.
// A call that waits for ever is ended by the alarm. True when `body` gave
// true.
template <typename Body>
bool As_A_Reader_Only(const fs::path& folder, Body body) {
  const bool root = ::geteuid() == 0;
  constexpr uid_t kNobody = 65534;
  for (const auto& entry : fs::directory_iterator(folder)) {
    ::chmod(entry.path().c_str(), 0444);
    if (root && ::chown(entry.path().c_str(), kNobody, kNobody) != 0) return false;
  }
  ::chmod(folder.c_str(), 0555);
  if (root && ::chown(folder.c_str(), kNobody, kNobody) != 0) return false;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(60);
    if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Given back, so that the test can look and clean up (root may anyway).
  ::chmod(folder.c_str(), 0700);
  bool given = !root || ::chown(folder.c_str(), 0, 0) == 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    ::chmod(entry.path().c_str(), 0600);
    given = given && (!root || ::chown(entry.path().c_str(), 0, 0) == 0);
  }
  if (!given) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The kind of the library's refusal, or nothing when it did what was asked.
template <class T>
std::optional<StoreProblem> Refused_As(const StoreOutcome<T>& outcome) {
  if (outcome) return std::nullopt;
  return outcome.error().problem;
}

// Why the library refused, or nothing when it did not: for the words of an
// expectation that fails.
template <class T>
std::string Said(const StoreOutcome<T>& outcome) {
  return outcome ? std::string() : outcome.error().message;
}

// The library at `path`, or nothing (and the test failed) when it does not
// open.
inline std::unique_ptr<BirthStore> Open_Or_Fail(const std::string& path) {
  StoreOpening opened = BirthStore::Open(path);
  EXPECT_TRUE(opened) << Said(opened);
  if (!opened) return nullptr;
  return *std::move(opened);
}

// The refusal of an open, or nothing when the library opened.
inline std::optional<StoreRefusal> Refusal_Of(const std::string& path) {
  StoreOpening opened = BirthStore::Open(path);
  if (!opened) return std::move(opened).error();
  return std::nullopt;
}

// A library of `count` births whose names all hold "with some".
inline void Make_Library(const std::string& path, int count) {
  auto store = Open_Or_Fail(path);
  ASSERT_TRUE(store);
  std::vector<SavedBirth> births;
  for (int n = 0; n < count; ++n) births.push_back(Birth("Person with some", n));
  ASSERT_TRUE(store->Add_All(births));
}

// A new library of one birth named `name`, then marked with a schema newer
// than this program's: a library that opens for reading only. (Call it
// inside ASSERT_NO_FATAL_FAILURE.)
inline void Make_Newer_Library(const std::string& path, const std::string& name) {
  {
    auto store = Open_Or_Fail(path);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->Read_Only()) << store->Notice();
    ASSERT_TRUE(store->Add(Birth(name)));
  }
  Sql_Exec(path, "PRAGMA user_version = 7");
}

}  // namespace halvarin::library_test

namespace halvarin {

// An outcome as a failing expectation shows it: the value, or the refusal.
template <class T>
void PrintTo(const StoreOutcome<T>& outcome, std::ostream* out) {
  if (!outcome) {
    *out << "refused: " << outcome.error().message;
  } else if constexpr (!std::is_void_v<T>) {
    *out << ::testing::PrintToString(*outcome);
  } else {
    *out << "done";
  }
}

}  // namespace halvarin
