#include "library/birth_store.h"

#include <fcntl.h>
#include <locale.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wctype.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

namespace halvarin {

namespace {

// Each schema version's steps from the one before it: entry k takes a
// library from version k to k + 1. A new version adds an entry; the ones
// before it never change.
constexpr const char* kMigrations[] = {
    // 0 -> 1: the births.
    "CREATE TABLE births ("
    " id INTEGER PRIMARY KEY,"
    " name TEXT NOT NULL, date TEXT NOT NULL, time TEXT NOT NULL,"
    " time_unknown INTEGER NOT NULL DEFAULT 0, zone TEXT NOT NULL, dst TEXT NOT NULL,"
    " lon TEXT NOT NULL, lat TEXT NOT NULL, place TEXT NOT NULL,"
    " sky TEXT NOT NULL, numbering TEXT NOT NULL, note TEXT NOT NULL,"
    " saved TEXT NOT NULL, changed TEXT NOT NULL);"
    "CREATE INDEX births_by_moment ON births (name, date, time);"
    "CREATE INDEX births_by_date ON births (date, time);"
    "CREATE INDEX births_by_saved ON births (saved);",
    // 1 -> 2: an index of the texts a search looks in, kept by triggers. Its
    // trigrams find the births that hold a query of three characters or more
    // without reading every birth.
    "CREATE VIRTUAL TABLE births_text USING fts5(name, place, note, content='births',"
    " content_rowid='id', tokenize='trigram');"
    "INSERT INTO births_text (births_text) VALUES ('rebuild');"
    "CREATE TRIGGER births_text_insert AFTER INSERT ON births BEGIN"
    " INSERT INTO births_text (rowid, name, place, note)"
    " VALUES (new.id, new.name, new.place, new.note); END;"
    "CREATE TRIGGER births_text_delete AFTER DELETE ON births BEGIN"
    " INSERT INTO births_text (births_text, rowid, name, place, note)"
    " VALUES ('delete', old.id, old.name, old.place, old.note); END;"
    "CREATE TRIGGER births_text_update AFTER UPDATE OF name, place, note ON births BEGIN"
    " INSERT INTO births_text (births_text, rowid, name, place, note)"
    " VALUES ('delete', old.id, old.name, old.place, old.note);"
    " INSERT INTO births_text (rowid, name, place, note)"
    " VALUES (new.id, new.name, new.place, new.note); END;",
    // 2 -> 3: the birth-time window, the whole chart and its node, which a
    // birth saved before did not keep (it had none of them); and the births
    // that are one birth, found by their moment with the name in any case.
    "ALTER TABLE births ADD COLUMN time_window TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE births ADD COLUMN whole_chart INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE births ADD COLUMN node TEXT NOT NULL DEFAULT '';"
    "CREATE INDEX births_by_moment_any_case ON births (name COLLATE NOCASE, date, time);",
    // 3 -> 4: the births in the order of their names (and numbers, which
    // every index carries), so that a list by name streams from the first
    // birth instead of sorting them all before it.
    "CREATE INDEX births_by_name ON births (name);",
    // 4 -> 5: the whole chart's house system, which a birth saved before did
    // not keep (it had no houses).
    "ALTER TABLE births ADD COLUMN houses TEXT NOT NULL DEFAULT '';",
};
static_assert(std::size(kMigrations) == kBirthSchemaVersion);

constexpr const char* kColumns =
    "id, name, date, time, time_unknown, zone, dst, lon, lat, place, sky, numbering, "
    "time_window, whole_chart, node, houses, note, saved, changed";

// The columns Bind_Birth binds, then saved and changed.
#define HALVARIN_BIRTH_COLUMNS                                                                \
  "name, date, time, time_unknown, zone, dst, lon, lat, place, sky, numbering, time_window, " \
  "whole_chart, node, houses, note, saved, changed"
#define HALVARIN_BIRTH_VALUES \
  "?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18"
// Where saved and changed are bound, after the entries and note.
constexpr int kSavedAt = 17;
constexpr int kChangedAt = 18;

constexpr const char* kInsert =
    "INSERT INTO births (" HALVARIN_BIRTH_COLUMNS ") VALUES (" HALVARIN_BIRTH_VALUES ")";

// One birth is another (SavedBirth::Same_Entries): every entry alike, the
// name in any case, the note aside. Bound by Bind_Birth.
#define HALVARIN_SAME_BIRTH                                                                   \
  "name = ?1 COLLATE NOCASE AND date = ?2 AND time = ?3 AND time_unknown = ?4 AND zone = ?5 " \
  "AND dst = ?6 AND lon = ?7 AND lat = ?8 AND place = ?9 AND sky = ?10 AND numbering = ?11 "  \
  "AND time_window = ?12 AND whole_chart = ?13 AND node = ?14 AND houses = ?15"

// A prepared statement, finalized when it goes.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    status_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr);
  }
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ok() const { return status_ == SQLITE_OK; }
  void Text(int at, std::string_view text) {
    sqlite3_bind_text(s_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void Int(int at, std::int64_t value) { sqlite3_bind_int64(s_, at, value); }
  // SQLITE_ROW, SQLITE_DONE or a failure.
  int Step() { return sqlite3_step(s_); }
  void Reset() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  std::string Column_Text(int at) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s_, at));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s_, at)))
                : std::string();
  }
  std::int64_t Column_Int(int at) const { return sqlite3_column_int64(s_, at); }
  sqlite3_stmt* Handle() const { return s_; }

 private:
  sqlite3_stmt* s_ = nullptr;
  int status_ = SQLITE_ERROR;
};

// The entries and note, bound from `first` on in kColumns' order (name to
// note), then saved and changed.
void Bind_Birth(Statement& s, int first, const SavedBirth& b) {
  s.Text(first, b.name);
  s.Text(first + 1, b.date);
  s.Text(first + 2, b.time);
  s.Int(first + 3, b.timeUnknown ? 1 : 0);
  s.Text(first + 4, b.zone);
  s.Text(first + 5, b.dst);
  s.Text(first + 6, b.lon);
  s.Text(first + 7, b.lat);
  s.Text(first + 8, b.place);
  s.Text(first + 9, b.sky);
  s.Text(first + 10, b.numbering);
  s.Text(first + 11, b.window);
  s.Int(first + 12, b.wholeChart ? 1 : 0);
  s.Text(first + 13, b.node);
  s.Text(first + 14, b.houses);
  s.Text(first + 15, b.note);
}

// Column `at` of the row `s` stands on, into `text`, whose room is kept.
void Column_Into(sqlite3_stmt* s, int at, std::string& text) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, at));
  text.assign(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(s, at)));
}

void Read_Birth_Into(sqlite3_stmt* s, SavedBirth& b) {
  b.id = sqlite3_column_int64(s, 0);
  Column_Into(s, 1, b.name);
  Column_Into(s, 2, b.date);
  Column_Into(s, 3, b.time);
  b.timeUnknown = sqlite3_column_int64(s, 4) != 0;
  Column_Into(s, 5, b.zone);
  Column_Into(s, 6, b.dst);
  Column_Into(s, 7, b.lon);
  Column_Into(s, 8, b.lat);
  Column_Into(s, 9, b.place);
  Column_Into(s, 10, b.sky);
  Column_Into(s, 11, b.numbering);
  Column_Into(s, 12, b.window);
  b.wholeChart = sqlite3_column_int64(s, 13) != 0;
  Column_Into(s, 14, b.node);
  Column_Into(s, 15, b.houses);
  Column_Into(s, 16, b.note);
  Column_Into(s, 17, b.saved);
  Column_Into(s, 18, b.changed);
}

SavedBirth Read_Birth(const Statement& s) {
  SavedBirth b;
  Read_Birth_Into(s.Handle(), b);
  return b;
}

// `text` with each letter in its small form, by the Unicode case mappings
// (those of the C.UTF-8 locale, whatever the program's own locale is), so
// that "SÃO" and "São" read the same; bytes that are not UTF-8 stay.
std::string Folded(std::string_view text) {
  static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      folded += static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + ('a' - 'A') : lead);
      ++at;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t code = length == 4 ? lead & 0x07u : length == 3 ? lead & 0x0Fu : lead & 0x1Fu;
    bool sound = length > 1 && at + length <= text.size();
    for (std::size_t k = 1; sound && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[at + k]);
      sound = (next & 0xC0) == 0x80;
      code = code << 6 | (next & 0x3Fu);
    }
    if (!sound || kUnicode == locale_t{}) {
      folded += text[at];
      ++at;
      continue;
    }
    const auto small = static_cast<char32_t>(towlower_l(static_cast<wint_t>(code), kUnicode));
    if (small < 0x80 || small > 0x10FFFF || (small >= 0xD800 && small <= 0xDFFF)) {
      folded.append(text.substr(at, length));
    } else if (small < 0x800) {
      folded += static_cast<char>(0xC0 | small >> 6);
      folded += static_cast<char>(0x80 | (small & 0x3F));
    } else if (small < 0x10000) {
      folded += static_cast<char>(0xE0 | small >> 12);
      folded += static_cast<char>(0x80 | (small >> 6 & 0x3F));
      folded += static_cast<char>(0x80 | (small & 0x3F));
    } else {
      folded += static_cast<char>(0xF0 | small >> 18);
      folded += static_cast<char>(0x80 | (small >> 12 & 0x3F));
      folded += static_cast<char>(0x80 | (small >> 6 & 0x3F));
      folded += static_cast<char>(0x80 | (small & 0x3F));
    }
    at += length;
  }
  return folded;
}

// The search's SQL function halvarin_holds(TEXT, FOLDED): whether TEXT holds
// FOLDED (a query already folded) in any case; NULL holds nothing.
void Holds_Function(sqlite3_context* context, int, sqlite3_value** values) {
  const auto* text = sqlite3_value_text(values[0]);
  const auto* query = sqlite3_value_text(values[1]);
  if (text == nullptr || query == nullptr) {
    sqlite3_result_int(context, 0);
    return;
  }
  const std::string_view wanted(reinterpret_cast<const char*>(query),
                                static_cast<std::size_t>(sqlite3_value_bytes(values[1])));
  const std::string folded =
      Folded(std::string_view(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_value_bytes(values[0]))));
  sqlite3_result_int(context, folded.find(wanted) != std::string::npos ? 1 : 0);
}

// Births whose name, place or note holds ?1 (?2 the query folded); all for
// an empty ?1. With the text index, a query of three characters or more
// (?3, a phrase of its trigrams) is looked up there first: the index finds
// every birth that holds it in any case, and the same test as without the
// index keeps those that hold it.
constexpr const char* kWhereQuery =
    " WHERE ?1 = '' OR halvarin_holds(name, ?2) OR halvarin_holds(place, ?2)"
    " OR halvarin_holds(note, ?2)";
constexpr const char* kWhereIndexedQuery =
    " WHERE id IN (SELECT rowid FROM births_text WHERE births_text MATCH ?3)"
    " AND (halvarin_holds(name, ?2) OR halvarin_holds(place, ?2) OR halvarin_holds(note, ?2))";

// The number of characters of UTF-8 text.
std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

// `query` as one phrase of the text index's query language.
std::string Index_Phrase(std::string_view query) {
  std::string phrase = "\"";
  for (const char c : query) {
    if (c == '"') phrase += '"';
    phrase += c;
  }
  phrase += '"';
  return phrase;
}

const char* Order_Clause(BirthOrder order, bool descending) {
  switch (order) {
    case BirthOrder::Name:
      return descending ? " ORDER BY name DESC, id DESC" : " ORDER BY name, id";
    case BirthOrder::Date:
      return descending ? " ORDER BY date DESC, time DESC, id DESC" : " ORDER BY date, time, id";
    case BirthOrder::Time:
      return descending ? " ORDER BY time DESC, id DESC" : " ORDER BY time, id";
    case BirthOrder::Place:
      return descending ? " ORDER BY place DESC, id DESC" : " ORDER BY place, id";
    case BirthOrder::Saved:
      return descending ? " ORDER BY saved DESC, id DESC" : " ORDER BY saved, id";
    case BirthOrder::Id:
      break;
  }
  return descending ? " ORDER BY id DESC" : " ORDER BY id";
}

// Makes `folder` and the folders above it that are missing, each 0700.
Check Make_Folders(const std::string& folder) {
  if (folder.empty()) return {};
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return {};
    return Refuse(folder + " is not a folder");
  }
  const auto slash = folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0) {
    if (Check above = Make_Folders(folder.substr(0, slash)); !above) return above;
  }
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return Refuse("cannot make the folder " + folder + ": " + std::strerror(errno));
  }
  return {};
}

bool No_Room(int systemErrno) { return systemErrno == ENOSPC || systemErrno == EFBIG; }

std::string Damage_Message(const std::string& path, const std::string& detail) {
  return "the births library " + path + " is damaged (" + detail +
         "). It was left as it was and nothing was written to it. Keep a copy of the file; "
         "'sqlite3 " +
         path +
         " .recover' can save what is left into a new file. To start a new, empty library, move "
         "the file away (or name another with HALVARIN_BIRTHS). Readings still work.";
}

// What a check of every page found sound: the file as it then stood. Any
// write to the file since, by any program, moves its change time (which no
// program can set back), so a file that still stands as this is the file
// that was checked.
struct CheckedState {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified = 0;  // nanoseconds since 1970
  std::int64_t changed = 0;

  static CheckedState Of(const struct stat& info) {
    const auto nanoseconds = [](const timespec& t) {
      return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    return {info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim)};
  }
  bool operator==(const CheckedState&) const = default;
  // Led by the kind of check: a record of a check that did not read the
  // search index is taken for no record.
  std::string Text() const {
    return "pages+index " + std::to_string(device) + " " + std::to_string(inode) + " " +
           std::to_string(size) + " " + std::to_string(modified) + " " + std::to_string(changed) +
           "\n";
  }
};

// A file's change time is read from a clock that may lag by a tick, and
// some file systems keep it to the second or two: a check records the file
// only when its last change is older than this, so that no later write can
// leave the change time as it was.
constexpr std::int64_t kSettledNanoseconds = 3'000'000'000;

std::int64_t Now_Nanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Where the state of the last sound check is kept, beside the library.
std::string Checked_Path(const std::string& path) { return path + "-checked"; }

bool Checked_Before(const std::string& path, const CheckedState& state) {
  // Opened without waiting (a FIFO put in its place would wait for a writer
  // for ever) and read only when it is a regular file.
  const int fd = ::open(Checked_Path(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  char text[128] = {};
  ssize_t n = -1;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  return n > 0 && std::string_view(text, static_cast<std::size_t>(n)) == state.Text();
}

// Records `state` as checked: written whole under another name, made here
// as a new regular file, then put in place (over whatever stood there). A
// record that cannot be written only means the next open checks again.
void Record_Checked(const std::string& path, const CheckedState& state) {
  const std::string target = Checked_Path(path);
  const std::string temporary = target + "." + std::to_string(::getpid()) + ".new";
  int fd = -1;
  for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // One left by a process of this number that ended before renaming it.
    if (fd < 0 && (errno != EEXIST || ::unlink(temporary.c_str()) != 0)) return;
  }
  if (fd < 0) return;
  const std::string text = state.Text();
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
  }
}

// The record goes once damage is found: damage below the file system (a
// disk's own fault, a file copied back with its times) may leave the file's
// times as they were, and an open must not take such a file as checked.
void Forget_Checked(const std::string& path) { ::unlink(Checked_Path(path).c_str()); }

// The search index's own check (FTS5's integrity-check, which reads the
// whole index and, asked with rank 1, compares it with the births: an index
// whose structure was lost looks sound, and empty, without that): what is
// wrong with it, empty when it is sound. Refused, with SQLite's reason,
// when the check could not run (a file that cannot be written, another
// program's change in progress): then the index is not to be trusted either.
Outcome<std::string> Index_Problem(sqlite3* db, bool wait = false) {
  // The check is a statement that writes nothing but takes the write lock:
  // an open does not wait for another program's change.
  if (!wait) sqlite3_busy_timeout(db, 0);
  const int status =
      sqlite3_exec(db, "INSERT INTO births_text (births_text, rank) VALUES ('integrity-check', 1)",
                   nullptr, nullptr, nullptr);
  const std::string said = status == SQLITE_OK ? std::string() : sqlite3_errmsg(db);
  if (!wait) sqlite3_busy_timeout(db, kBusyMilliseconds);
  if (status == SQLITE_OK) return std::string();
  if ((status & 0xff) == SQLITE_CORRUPT) return said;
  return Refuse(said);
}

std::string Index_Damage_Message(const std::string& path, const std::string& detail) {
  return "the search index of the births library " + path + " is damaged (" + detail +
         "); the births themselves are sound. Searches read every birth until it is made again, "
         "and nothing can be saved or removed: 'halvarin births check --rebuild-index' makes it "
         "again from the births.";
}

// What a file that is not a regular file is, as a person would say it.
std::string File_Kind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

bool Is_Corrupt(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The file a path names once its links are followed (existing or not),
// with its folder's own links and dots resolved; empty when its folder
// cannot be found.
std::string Resolved_Path(const std::string& path) {
  std::string at = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(at.c_str(), link.data(), link.size());
    if (n < 0) return {};
    link.resize(static_cast<std::size_t>(n));
    const auto slash = at.rfind('/');
    at = !link.empty() && link.front() == '/' ? link
         : slash == std::string::npos         ? link
                                              : at.substr(0, slash + 1) + link;
  }
  const auto slash = at.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : at.substr(0, slash);
  const std::string name = slash == std::string::npos ? at : at.substr(slash + 1);
  char* real = ::realpath(folder.c_str(), nullptr);
  if (real == nullptr) return {};
  std::string resolved = real;
  std::free(real);
  return (resolved == "/" ? "" : resolved) + "/" + name;
}

// A file's header as SQLite writes it: the schema number (user_version, at
// byte 60) and the application id (at byte 68), both big-endian.
struct SqliteHeader {
  std::int32_t schema = 0;
  std::int32_t application = 0;
};

// The header of `path` when it can be trusted to say what SQLite would: a
// SQLite file of a whole header with no write-ahead log of changes beside
// it (whose changes the header may not hold yet). Read without waiting.
std::optional<SqliteHeader> Header_Of(const std::string& path) {
  struct stat wal {};
  if (::stat((path + "-wal").c_str(), &wal) == 0 && wal.st_size > 0) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  unsigned char bytes[100] = {};
  const ssize_t n = ::read(fd, bytes, sizeof bytes);
  ::close(fd);
  if (n != static_cast<ssize_t>(sizeof bytes) || std::memcmp(bytes, "SQLite format 3", 16) != 0) {
    return std::nullopt;
  }
  const auto number = [&](int at) {
    const std::uint32_t value = (std::uint32_t{bytes[at]} << 24) |
                                (std::uint32_t{bytes[at + 1]} << 16) |
                                (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
    return static_cast<std::int32_t>(value);
  };
  return SqliteHeader{number(60), number(68)};
}

std::string Hex(std::int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
  return text;
}

std::string Foreign_Message(const std::string& path, const std::string& why) {
  return "the file " + path + " is another program's SQLite database (" + why +
         "), not a library of saved births: it was left as it was and nothing was written to "
         "it. Name a file of your own with HALVARIN_BIRTHS.";
}

std::string Schema_Damage(std::int64_t schema, const std::string& why) {
  return "its schema number " + std::to_string(schema) + " " + why;
}

// A path as an SQLite URI ("file:..."), every byte that could be read as
// the URI's own (%, ?, #) or that is not plain written as %XX.
std::string Uri_Of(const std::string& path, const char* parameters) {
  std::string uri = "file:";
  for (const char c : path) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += c;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", u);
      uri += escaped;
    }
  }
  return uri + "?" + parameters;
}

// Done when `path` can be written, else why not: the file, and its folder,
// where SQLite keeps its write-ahead log and shared memory.
Check File_Writable(const std::string& path) {
  if (::access(path.c_str(), W_OK) != 0) return Refuse(std::strerror(errno));
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  if (::access(folder.c_str(), W_OK) != 0) {
    return Refuse("its folder " + folder + ": " + std::strerror(errno));
  }
  return {};
}

// What the tables of a file are, as far as the schema numbers tell apart.
struct Shape {
  bool anyTable = false;
  bool births = false;       // a table of that name, with the columns of ours
  bool birthsTable = false;  // a table of that name
  bool textIndex = false;    // births_text
  bool window = false;       // births.time_window
  bool houses = false;       // births.houses
};

// The tables of the file, or why they could not be read (Damaged when
// SQLite finds the file damaged, with its words).
StoreOutcome<Shape> Shape_Of(sqlite3* db) {
  const auto unread = [db]() -> StoreOutcome<Shape> {
    const int code = sqlite3_errcode(db) & 0xff;
    return Refused{StoreRefusal{code == SQLITE_NOTADB || code == SQLITE_CORRUPT
                                    ? StoreProblem::Damaged
                                    : StoreProblem::Unavailable,
                                sqlite3_errmsg(db)}};
  };
  Shape shape;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db,
                         "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                         "'sqlite\\_%' ESCAPE '\\'",
                         -1, &s, nullptr) != SQLITE_OK) {
    return unread();
  }
  int status = sqlite3_step(s);
  for (; status == SQLITE_ROW; status = sqlite3_step(s)) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    const std::string_view table = name ? name : "";
    shape.anyTable = true;
    if (table == "births") shape.birthsTable = true;
    if (table == "births_text") shape.textIndex = true;
  }
  sqlite3_finalize(s);
  if (status != SQLITE_DONE) return unread();
  if (!shape.birthsTable) return shape;
  if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('births')", -1, &s, nullptr) !=
      SQLITE_OK) {
    return unread();
  }
  int ours = 0;
  for (status = sqlite3_step(s); status == SQLITE_ROW; status = sqlite3_step(s)) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    const std::string_view column = name ? name : "";
    if (column == "time_unknown" || column == "numbering" || column == "saved") ++ours;
    if (column == "time_window") shape.window = true;
    if (column == "houses") shape.houses = true;
  }
  sqlite3_finalize(s);
  if (status != SQLITE_DONE) return unread();
  shape.births = ours == 3;
  return shape;
}

// Whether the tables are those schema `schema` has: the number and the
// tables agree, or one of them was damaged.
bool Shape_Fits(const Shape& shape, std::int64_t schema) {
  switch (schema) {
    case 0:
      return !shape.birthsTable;
    case 1:
      return shape.births && !shape.textIndex && !shape.window && !shape.houses;
    case 2:
      return shape.births && shape.textIndex && !shape.window && !shape.houses;
    case 3:
    case 4:
      return shape.births && shape.textIndex && shape.window && !shape.houses;
    case 5:
      return shape.births && shape.textIndex && shape.window && shape.houses;
    default:
      return shape.births;  // a newer schema keeps the births
  }
}

}  // namespace

bool SavedBirth::Same_Entries(const SavedBirth& o) const {
  // Without regard to case as SQLite's NOCASE compares: the ASCII letters.
  const auto folded = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  const bool sameName = name.size() == o.name.size() &&
                        std::equal(name.begin(), name.end(), o.name.begin(),
                                   [&](char a, char b) { return folded(a) == folded(b); });
  return sameName && date == o.date && time == o.time && timeUnknown == o.timeUnknown &&
         zone == o.zone && dst == o.dst && lon == o.lon && lat == o.lat && place == o.place &&
         sky == o.sky && numbering == o.numbering && window == o.window &&
         wholeChart == o.wholeChart && node == o.node && houses == o.houses;
}

std::string Default_Births_Path() {
  if (const char* named = std::getenv("HALVARIN_BIRTHS"); named && *named) return named;
  std::string data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    data = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    data = std::string(home) + "/.local/share";
  } else {
    return {};
  }
  return data + "/halvarin/births.sqlite";
}

Check Library_Writable(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return {};
  return File_Writable(path);
}

Check Output_Not_Library(const std::string& output, const std::string& library) {
  if (output.empty() || output == "-" || library.empty()) return {};
  struct stat out {};
  const bool outExists = ::stat(output.c_str(), &out) == 0;
  const std::string outResolved = Resolved_Path(output);
  // SQLite keeps its files beside the file a link leads to; the record of
  // the last check is kept beside the name given.
  const std::string real = Resolved_Path(library);
  std::vector<std::string> files;
  for (const char* beside : {"", "-wal", "-shm", "-journal", "-checked"}) {
    files.push_back(library + beside);
    if (!real.empty() && real != library) files.push_back(real + beside);
  }
  for (const std::string& file : files) {
    const bool itself = file == library || file == real;
    struct stat info {};
    const bool same = (outExists && ::stat(file.c_str(), &info) == 0 && info.st_dev == out.st_dev &&
                       info.st_ino == out.st_ino) ||
                      (!outResolved.empty() && outResolved == Resolved_Path(file));
    if (!same) continue;
    const std::string what =
        itself ? "the births library " + library + " itself"
               : "a file the births library " + library + " keeps beside it (" + file + ")";
    return Refuse(
        "the output '" + output + "' is " + what +
        ": writing it would put the output in place of the saved births; write it to another "
        "file");
  }
  return {};
}

std::string Store_Time_Now() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

BirthStore::~BirthStore() { sqlite3_close_v2(db_); }

StoreOpening BirthStore::Open(const std::string& path) {
  const auto refuse = [](StoreProblem p, std::string m) -> StoreOpening {
    return Refused{StoreRefusal{p, std::move(m)}};
  };
  if (path.empty()) {
    return refuse(StoreProblem::Unavailable,
                  "no place for the births library: set HALVARIN_BIRTHS or HOME");
  }
  // The library is a regular file (a link may lead to one), and so is
  // every file SQLite keeps beside it: a device or a FIFO would be read
  // and written as if it were one, or make the program wait for ever.
  {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      return refuse(StoreProblem::Unavailable, "the births library " + path + " is " +
                                                   File_Kind(info.st_mode) +
                                                   ", not a file: name a file with "
                                                   "HALVARIN_BIRTHS");
    }
    for (const char* beside : {"-wal", "-shm", "-journal"}) {
      if (::lstat((path + beside).c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return refuse(StoreProblem::Unavailable,
                      "beside the births library " + path + " stands " + path + beside +
                          ", which is " + File_Kind(info.st_mode) +
                          ", not a file: the library keeps a file of its own under that name; "
                          "move it away");
      }
    }
  }
  // Another program's file, or a damaged schema number, is refused from the
  // header alone, before SQLite opens the file and makes anything beside it.
  if (const auto header = Header_Of(path)) {
    if (header->application != 0 && header->application != kBirthsApplicationId) {
      return refuse(StoreProblem::Foreign,
                    Foreign_Message(path, "its application id is " + Hex(header->application)));
    }
    if (header->schema < 0 || header->schema > kNewestBirthSchema) {
      return refuse(
          StoreProblem::Damaged,
          Damage_Message(path, Schema_Damage(header->schema, "is beyond any Halvarin's schema")));
    }
  }
  // A new library is made 0600 by us, in folders made 0700; SQLite gives its
  // journal files the database's own permissions.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos) {
      if (const Outcome<void> made = Make_Folders(path.substr(0, slash)); !made) {
        return refuse(StoreProblem::Unavailable,
                      "cannot make the births library: " + made.error().message);
      }
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
      return refuse(StoreProblem::Unavailable,
                    "cannot make the births library " + path + ": " + std::strerror(errno));
    }
    if (fd >= 0) ::close(fd);
  }

  std::unique_ptr<BirthStore> store(new BirthStore);
  store->path_ = path;
  // A file or folder that cannot be written (a read-only mount, a file one
  // may only read) is opened for reading only.
  const Outcome<void> writable = File_Writable(path);
  // SQLite's files beside the library, as they stood before it was opened:
  // a refused file is left with no more beside it than it had.
  struct stat side {};
  const bool walBefore = ::stat((path + "-wal").c_str(), &side) == 0;
  const bool shmBefore = ::stat((path + "-shm").c_str(), &side) == 0;
  const auto open = [&](int flags) {
    sqlite3_close_v2(store->db_);
    store->db_ = nullptr;
    const bool readOnly = (flags & SQLITE_OPEN_READONLY) != 0;
    // Read-only, by a URI; immutable where not even SQLite's shared memory
    // can be made beside it and no log of changes is there to be read.
    const std::string name =
        !readOnly ? path : Uri_Of(path, walBefore || shmBefore ? "mode=ro" : "mode=ro&immutable=1");
    const int status = sqlite3_open_v2(name.c_str(), &store->db_,
                                       flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    if (status != SQLITE_OK) return false;
    sqlite3_extended_result_codes(store->db_, 1);
    sqlite3_busy_timeout(store->db_, kBusyMilliseconds);
    if (sqlite3_create_function(store->db_, "halvarin_holds", 2,
                                SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                Holds_Function, nullptr, nullptr) != SQLITE_OK) {
      return false;
    }
    // A file found damaged must not be written, not even by the checkpoint
    // at closing.
    sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return true;
  };
  if (!open(writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY)) {
    return refuse(StoreProblem::Unavailable,
                  "cannot open the births library " + path + ": " +
                      (store->db_ ? sqlite3_errmsg(store->db_) : "out of memory"));
  }
  // Refused once open: closed, and what SQLite made beside the file goes
  // (its own close removes an empty log and the shared memory; nothing of
  // the file is written, the log being empty).
  const auto refuse_open = [&](StoreProblem p, std::string m) -> StoreOpening {
    struct stat wal {};
    const bool emptyLog = ::stat((path + "-wal").c_str(), &wal) != 0 || wal.st_size == 0;
    if (!walBefore && emptyLog) {
      sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    sqlite3_close_v2(store->db_);
    store->db_ = nullptr;
    return refuse(p, std::move(m));
  };

  // The version, the application id, the tables and a quick check of every
  // page, before anything is written.
  std::int64_t version = 0;
  std::int64_t application = 0;
  {
    Statement s(store->db_, "PRAGMA user_version");
    int status = s.Ok() ? s.Step() : sqlite3_errcode(store->db_);
    if (status == SQLITE_ROW) version = s.Column_Int(0);
    if (status == SQLITE_ROW) {
      Statement a(store->db_, "PRAGMA application_id");
      status = a.Ok() ? a.Step() : sqlite3_errcode(store->db_);
      if (status == SQLITE_ROW) application = a.Column_Int(0);
    }
    if (status != SQLITE_ROW) {
      const int code = sqlite3_errcode(store->db_) & 0xff;
      const std::string why = sqlite3_errmsg(store->db_);
      if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) {
        return refuse_open(StoreProblem::Damaged, Damage_Message(path, why));
      }
      if (code == SQLITE_BUSY) {
        return refuse_open(StoreProblem::Busy, "the births library " + path +
                                                   " is busy: another program holds it; try again");
      }
      return refuse_open(StoreProblem::Unavailable,
                         "cannot read the births library " + path + ": " + why);
    }
  }
  const StoreOutcome<Shape> shape = Shape_Of(store->db_);
  if (!shape) {
    const StoreRefusal& why = shape.error();
    return refuse_open(why.problem,
                       why.problem == StoreProblem::Damaged
                           ? Damage_Message(path, why.message)
                           : "cannot read the births library " + path + ": " + why.message);
  }
  // Another program's file: marked as its own, or holding tables and none
  // of ours.
  if (application != 0 && application != kBirthsApplicationId) {
    return refuse_open(StoreProblem::Foreign,
                       Foreign_Message(path, "its application id is " +
                                                 Hex(static_cast<std::int32_t>(application))));
  }
  if (application == 0 && shape->anyTable && !shape->births) {
    return refuse_open(StoreProblem::Foreign,
                       Foreign_Message(path, "its tables are not a library's"));
  }
  // The schema number agrees with the tables, else one of them is damaged
  // (a migration would run on tables it does not know).
  if (version < 0 || version > kNewestBirthSchema) {
    return refuse_open(
        StoreProblem::Damaged,
        Damage_Message(path, Schema_Damage(version, "is beyond any Halvarin's schema")));
  }
  if (!Shape_Fits(*shape, version)) {
    return refuse_open(StoreProblem::Damaged,
                       Damage_Message(path, Schema_Damage(version, "does not fit its tables")));
  }
  // Every page is checked unless the file stands as it stood at the last
  // check that found it sound.
  struct stat before {};
  const bool known = ::stat(path.c_str(), &before) == 0;
  store->checkedAtOpen_ = !known || !Checked_Before(path, CheckedState::Of(before));
  const std::int64_t checkStarted = Now_Nanoseconds();
  // The search index of a schema this program knows; its damage (which
  // the page check does not see) is kept apart from the births'.
  const bool hasIndex = version >= 2 && version <= kBirthSchemaVersion;
  std::string indexDamage;
  bool indexChecked = !hasIndex;
  if (store->checkedAtOpen_) {
    Statement s(store->db_, "PRAGMA quick_check");
    int status = s.Ok() ? s.Step() : sqlite3_errcode(store->db_);
    std::string answer;
    while (status == SQLITE_ROW) {
      if (!answer.empty()) answer += "; ";
      answer += s.Column_Text(0);
      status = s.Step();
    }
    if (status != SQLITE_DONE || answer != "ok") {
      if (answer.empty() || answer == "ok") answer = sqlite3_errmsg(store->db_);
      if (answer.size() > 300) answer = answer.substr(0, 300) + "...";
      Forget_Checked(path);
      return refuse_open(StoreProblem::Damaged, Damage_Message(path, answer));
    }
    if (hasIndex) {
      const Outcome<std::string> index = Index_Problem(store->db_);
      indexChecked = index.has_value();
      if (index) indexDamage = *index;
    }
    struct stat after {};
    if (known && indexChecked && indexDamage.empty() && ::stat(path.c_str(), &after) == 0 &&
        CheckedState::Of(after) == CheckedState::Of(before) &&
        CheckedState::Of(after).changed + kSettledNanoseconds < checkStarted) {
      Record_Checked(path, CheckedState::Of(after));
    }
    if (!indexDamage.empty()) Forget_Checked(path);
  } else {
    indexChecked = true;  // by the check the record keeps
  }
  sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  if (version > kBirthSchemaVersion) {
    if (writable && !open(SQLITE_OPEN_READONLY)) {
      return refuse(StoreProblem::Unavailable, "cannot open the births library " + path);
    }
    store->readOnly_ = true;
    store->notice_ = "the births library " + path + " was written by a newer Halvarin (version " +
                     std::to_string(version) + "; this one knows up to " +
                     std::to_string(kBirthSchemaVersion) +
                     "): it is open for reading only, and nothing can be saved or removed";
    return store;
  }
  if (!writable) {
    const std::string& cannotWrite = writable.error().message;
    // Read as it stands: nothing is migrated, nothing written.
    if (version == 0 && !shape->anyTable) {
      return refuse_open(StoreProblem::Unavailable, "cannot make the births library " + path +
                                                        ": it cannot be written (" + cannotWrite +
                                                        ")");
    }
    if (version < kBirthSchemaVersion) {
      return refuse_open(StoreProblem::ReadOnly,
                         "the library is read-only: " + path + " cannot be written (" +
                             cannotWrite + "), and it was written by an earlier Halvarin (schema " +
                             std::to_string(version) +
                             "), which this one brings up to date only by writing it");
    }
    store->readOnly_ = true;
    store->readOnlyProblem_ = StoreProblem::ReadOnly;
    store->notice_ = "the library is read-only: " + path + " cannot be written (" + cannotWrite +
                     "); its births can be listed, shown, exported and read, but nothing can be "
                     "saved or removed";
    store->textIndex_ = indexChecked;
    if (!indexDamage.empty()) store->Index_Damaged(indexDamage);
    return store;
  }
  // The write-ahead log lets the window and a command use the library at
  // once; NORMAL sync keeps every commit across a crash of the program.
  StoreOutcome<> ready = store->Exec("PRAGMA journal_mode = WAL");
  if (ready) ready = store->Exec("PRAGMA synchronous = NORMAL");
  if (ready) ready = store->Migrate();
  if (!ready) return Refused{std::move(ready).error()};
  // An index that could not be checked is not used: a search reads the
  // births themselves.
  store->textIndex_ = indexChecked;
  if (!indexDamage.empty()) store->Index_Damaged(indexDamage);
  return store;
}

void BirthStore::Index_Damaged(const std::string& detail) {
  textIndex_ = false;
  Forget_Checked(path_);
  if (readOnly_) return;  // already said why
  readOnly_ = true;
  readOnlyProblem_ = StoreProblem::Damaged;
  notice_ = Index_Damage_Message(path_, detail);
}

void BirthStore::Damage_Met(const std::string& detail) {
  Forget_Checked(path_);
  readOnly_ = true;
  readOnlyProblem_ = StoreProblem::Damaged;
  notice_ = Damage_Message(path_, detail);
}

StoreRefusal BirthStore::Sql_Refusal(const std::string& what) {
  const int code = sqlite3_extended_errcode(db_);
  const int primary = code & 0xff;
  if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && No_Room(sqlite3_system_errno(db_)))) {
    return {StoreProblem::Full, what + ": the disk is full (" + path_ +
                                    "); nothing was changed, the library is as it was"};
  }
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
    return {StoreProblem::Busy, what + ": another program held the births library for " +
                                    std::to_string(kBusyMilliseconds / 1000) +
                                    " seconds; nothing was changed, try again"};
  }
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
    Damage_Met(sqlite3_errmsg(db_));
    return {StoreProblem::Damaged, notice_};
  }
  if (primary == SQLITE_READONLY) {
    return {StoreProblem::ReadOnly, what + ": the births library " + path_ +
                                        " cannot be written (" + sqlite3_errmsg(db_) + ")"};
  }
  return {StoreProblem::Failed, what + ": " + sqlite3_errmsg(db_)};
}

StoreOutcome<> BirthStore::Writable() const {
  if (!readOnly_) return {};
  return Refused{StoreRefusal{readOnlyProblem_, notice_}};
}

StoreOutcome<> BirthStore::Exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return {};
  return Refused{Sql_Refusal("the births library " + path_)};
}

StoreOutcome<> BirthStore::Migrate() {
  // Nothing is written to a library of this version that carries its mark.
  {
    Statement s(db_, "PRAGMA user_version");
    Statement a(db_, "PRAGMA application_id");
    if (s.Ok() && s.Step() == SQLITE_ROW && s.Column_Int(0) == kBirthSchemaVersion && a.Ok() &&
        a.Step() == SQLITE_ROW && a.Column_Int(0) == kBirthsApplicationId) {
      return {};
    }
  }
  // Under the write lock, so that two programs opening a new library do not
  // both make its tables.
  if (auto locked = Exec("BEGIN IMMEDIATE"); !locked) return locked;
  // Refused within the transaction: what went wrong first is said, whatever
  // the rollback meets.
  const auto abandon = [&](StoreRefusal why) -> StoreOutcome<> {
    (void)Exec("ROLLBACK");
    return Refused{std::move(why)};
  };
  int version = 0;
  {
    Statement s(db_, "PRAGMA user_version");
    if (!s.Ok() || s.Step() != SQLITE_ROW)
      return abandon(Sql_Refusal("the births library " + path_));
    const std::int64_t read = s.Column_Int(0);
    // Read again under the lock: a number no migration starts from is
    // damage, never an index into the migrations.
    if (read < 0 || read > kBirthSchemaVersion) {
      return abandon(
          {StoreProblem::Damaged,
           Damage_Message(path_, Schema_Damage(read, "is not one this program migrates"))});
    }
    version = static_cast<int>(read);
  }
  for (; version < kBirthSchemaVersion; ++version) {
    if (auto migrated = Exec(kMigrations[version]); !migrated) {
      return abandon(std::move(migrated).error());
    }
  }
  const std::string set = "PRAGMA user_version = " + std::to_string(version) +
                          "; PRAGMA application_id = " + std::to_string(kBirthsApplicationId);
  StoreOutcome<> done = Exec(set.c_str());
  if (done) done = Exec("COMMIT");
  if (!done) return abandon(std::move(done).error());
  return {};
}

StoreOutcome<std::int64_t> BirthStore::Add(const SavedBirth& birth) {
  if (auto writable = Writable(); !writable) return Refused{std::move(writable).error()};
  // One statement: its own transaction.
  Statement s(db_, kInsert);
  SavedBirth b = birth;
  if (b.saved.empty()) b.saved = Store_Time_Now();
  if (b.changed.empty()) b.changed = b.saved;
  Bind_Birth(s, 1, b);
  s.Text(kSavedAt, b.saved);
  s.Text(kChangedAt, b.changed);
  if (!s.Ok() || s.Step() != SQLITE_DONE) return Refused{Sql_Refusal("the birth was not saved")};
  return static_cast<std::int64_t>(sqlite3_last_insert_rowid(db_));
}

StoreOutcome<BirthStore::AddAllCounts> BirthStore::Add_All(
    std::span<const SavedBirth> births, const std::function<bool(std::size_t)>& progress,
    std::size_t progressEvery) {
  auto import = Import();
  if (!import) return Refused{std::move(import).error()};
  for (const SavedBirth& birth : births) {
    if (auto added = (*import)->Add(birth); !added) return Refused{std::move(added).error()};
  }
  return (*import)->Save(progress, progressEvery);
}

namespace {

// The connection's own table of an import's births: one of each
// (SavedBirth::Same_Entries, as HALVARIN_SAME_BIRTH has it), in the order
// they came.
constexpr const char* kImportTable =
    "CREATE TEMP TABLE IF NOT EXISTS births_import_3 ("
    " name TEXT NOT NULL COLLATE NOCASE, date TEXT NOT NULL, time TEXT NOT NULL,"
    " time_unknown INTEGER NOT NULL, zone TEXT NOT NULL, dst TEXT NOT NULL,"
    " lon TEXT NOT NULL, lat TEXT NOT NULL, place TEXT NOT NULL, sky TEXT NOT NULL,"
    " numbering TEXT NOT NULL, time_window TEXT NOT NULL, whole_chart INTEGER NOT NULL,"
    " node TEXT NOT NULL, houses TEXT NOT NULL, note TEXT NOT NULL, saved TEXT NOT NULL,"
    " changed TEXT NOT NULL, UNIQUE (name, date, time, time_unknown, zone, dst, lon, lat,"
    " place, sky, numbering, time_window, whole_chart, node, houses))";

// The gathered births from ?1 to ?2 (their rowids) that the library holds
// already (HALVARIN_SAME_BIRTH).
constexpr const char* kDropHeld =
    "DELETE FROM temp.births_import_3 AS t WHERE t.rowid BETWEEN ?1 AND ?2 AND EXISTS ("
    " SELECT 1 FROM main.births AS b WHERE b.name = t.name COLLATE NOCASE AND b.date = t.date"
    " AND b.time = t.time AND b.time_unknown = t.time_unknown AND b.zone = t.zone"
    " AND b.dst = t.dst AND b.lon = t.lon AND b.lat = t.lat AND b.place = t.place"
    " AND b.sky = t.sky AND b.numbering = t.numbering AND b.time_window = t.time_window"
    " AND b.whole_chart = t.whole_chart AND b.node = t.node AND b.houses = t.houses)";

// The gathered births from ?1 to ?2 into the library, in the order they came.
constexpr const char* kMoveIn =
    "INSERT INTO main.births (" HALVARIN_BIRTH_COLUMNS ") SELECT " HALVARIN_BIRTH_COLUMNS
    " FROM temp.births_import_3 WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid";

}  // namespace

struct BirthImport::Statements {
  explicit Statements(sqlite3* db)
      : gather(db, "INSERT OR IGNORE INTO temp.births_import_3 (" HALVARIN_BIRTH_COLUMNS
                   ") VALUES (" HALVARIN_BIRTH_VALUES ")") {}
  Statement gather;
  std::string now = Store_Time_Now();  // the saved time of a birth without one
};

StoreOutcome<std::unique_ptr<BirthImport>> BirthStore::Import() {
  if (auto writable = Writable(); !writable) return Refused{std::move(writable).error()};
  if (importing_) {
    return Refused{StoreRefusal{StoreProblem::Failed, "an import into the births library " + path_ +
                                                          " is under way already"}};
  }
  // The gathering's own transaction, of the temporary table alone: the
  // library is not locked while a file is read.
  StoreOutcome<> begun = Exec(kImportTable);
  if (begun) begun = Exec("BEGIN");
  if (!begun) return Refused{std::move(begun).error()};
  std::unique_ptr<BirthImport> import(new BirthImport(*this));
  if (!import->statements_->gather.Ok() || sqlite3_exec(db_, "DELETE FROM temp.births_import_3",
                                                        nullptr, nullptr, nullptr) != SQLITE_OK) {
    return import->Refuse_Sql("the births were not saved");
  }
  return import;
}

BirthImport::BirthImport(BirthStore& store)
    : store_(store), statements_(std::make_unique<Statements>(store.db_)) {
  store_.importing_ = true;
}

BirthImport::~BirthImport() { Abandon(); }

void BirthImport::Abandon() {
  open_ = false;
  if (statements_ == nullptr) return;
  statements_.reset();
  // Neither of these can change what was said: a refusal was said first.
  if (sqlite3_get_autocommit(store_.db_) == 0) {
    sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_exec(store_.db_, "DELETE FROM temp.births_import_3", nullptr, nullptr, nullptr);
  store_.importing_ = false;
}

Refused<StoreRefusal> BirthImport::Refuse_Sql(const std::string& what) {
  StoreRefusal why = store_.Sql_Refusal(what);
  Abandon();
  return Refused{std::move(why)};
}

Refused<StoreRefusal> BirthImport::Refuse_Ended() const {
  return Refused{StoreRefusal{StoreProblem::Failed, "the import has ended: no birth was saved"}};
}

StoreOutcome<> BirthImport::Add(const SavedBirth& birth) {
  if (!open_) return Refuse_Ended();
  Statement& gather = statements_->gather;
  gather.Reset();
  Bind_Birth(gather, 1, birth);
  const std::string& saved = birth.saved.empty() ? statements_->now : birth.saved;
  gather.Text(kSavedAt, saved);
  gather.Text(kChangedAt, birth.changed.empty() ? saved : birth.changed);
  if (gather.Step() != SQLITE_DONE) return Refuse_Sql("the births were not saved");
  if (sqlite3_changes(store_.db_) == 0) {
    ++skipped_;
  } else {
    ++gathered_;
  }
  return {};
}

StoreOutcome<BirthStore::AddAllCounts> BirthImport::Save(
    const std::function<bool(std::size_t)>& progress, std::size_t progressEvery) {
  if (!open_) return Refuse_Ended();
  open_ = false;
  statements_->gather.Reset();
  sqlite3* db = store_.db_;
  if (auto writable = store_.Writable(); !writable) {
    Abandon();
    return Refused{std::move(writable).error()};
  }
  // The gathering ends; the library's write lock is taken only now, for
  // the births that are not in it already.
  if (sqlite3_exec(db, "COMMIT; BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return Refuse_Sql("the births were not saved");
  }
  std::int64_t rows = 0;
  {
    Statement last(db, "SELECT coalesce(max(rowid), 0) FROM temp.births_import_3");
    if (!last.Ok() || last.Step() != SQLITE_ROW) return Refuse_Sql("the births were not saved");
    rows = last.Column_Int(0);
  }
  Statement drop(db, kDropHeld);
  Statement move(db, kMoveIn);
  if (!drop.Ok() || !move.Ok()) return Refuse_Sql("the births were not saved");
  BirthStore::AddAllCounts counts;
  counts.skipped = skipped_;
  // A piece at a time when someone is told how far it is (and may stop
  // it); else all in one.
  const bool told = progress && progressEvery != 0;
  const std::int64_t piece = told ? static_cast<std::int64_t>(progressEvery) : rows;
  for (std::int64_t first = 1; first <= rows; first += piece) {
    const std::int64_t end = std::min(rows, first + piece - 1);
    for (Statement* s : {&drop, &move}) {
      s->Reset();
      s->Int(1, first);
      s->Int(2, end);
      if (s->Step() != SQLITE_DONE) return Refuse_Sql("the births were not saved");
      const auto changed = static_cast<std::size_t>(sqlite3_changes(db));
      (s == &drop ? counts.skipped : counts.added) += changed;
      s->Reset();
    }
    if (told && end - first + 1 == piece && !progress(static_cast<std::size_t>(end))) {
      // Stopped: nothing of it is kept.
      Abandon();
      return Refused{
          StoreRefusal{StoreProblem::Stopped, "the import was stopped: no birth was saved"}};
    }
  }
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return Refuse_Sql("the births were not saved");
  }
  Abandon();  // the gathered births go; the library has them
  if (progress) progress(static_cast<std::size_t>(rows));
  return counts;
}

StoreOutcome<> BirthStore::Replace(const SavedBirth& birth) {
  if (auto writable = Writable(); !writable) return writable;
  Statement s(db_,
              "UPDATE births SET name = ?1, date = ?2, time = ?3, time_unknown = ?4, zone = ?5, "
              "dst = ?6, lon = ?7, lat = ?8, place = ?9, sky = ?10, numbering = ?11, "
              "time_window = ?12, whole_chart = ?13, node = ?14, houses = ?15, note = ?16, "
              "changed = ?17 WHERE id = ?18");
  Bind_Birth(s, 1, birth);
  s.Text(17, Store_Time_Now());
  s.Int(18, birth.id);
  if (!s.Ok() || s.Step() != SQLITE_DONE) return Refused{Sql_Refusal("the birth was not saved")};
  if (sqlite3_changes(db_) == 0) {
    return Refused{StoreRefusal{StoreProblem::NotFound,
                                "there is no saved birth " + std::to_string(birth.id)}};
  }
  return {};
}

StoreOutcome<> BirthStore::Remove(std::int64_t id) {
  if (auto writable = Writable(); !writable) return writable;
  Statement s(db_, "DELETE FROM births WHERE id = ?1");
  s.Int(1, id);
  if (!s.Ok() || s.Step() != SQLITE_DONE) return Refused{Sql_Refusal("the birth was not removed")};
  if (sqlite3_changes(db_) == 0) {
    return Refused{
        StoreRefusal{StoreProblem::NotFound, "there is no saved birth " + std::to_string(id)}};
  }
  return {};
}

StoreOutcome<SavedBirth> BirthStore::Find(std::int64_t id) {
  Statement s(db_, ("SELECT " + std::string(kColumns) + " FROM births WHERE id = ?1").c_str());
  s.Int(1, id);
  const int status = s.Ok() ? s.Step() : SQLITE_ERROR;
  if (status == SQLITE_ROW) return Read_Birth(s);
  if (status == SQLITE_DONE) {
    return Refused{
        StoreRefusal{StoreProblem::NotFound, "there is no saved birth " + std::to_string(id)}};
  }
  return Refused{Sql_Refusal("the birth could not be read")};
}

StoreOutcome<std::vector<std::int64_t>> BirthStore::Same_Births(const SavedBirth& birth) {
  Statement s(db_, "SELECT id FROM births WHERE " HALVARIN_SAME_BIRTH " ORDER BY id");
  Bind_Birth(s, 1, birth);
  std::vector<std::int64_t> ids;
  int status = s.Ok() ? s.Step() : SQLITE_ERROR;
  for (; status == SQLITE_ROW; status = s.Step()) ids.push_back(s.Column_Int(0));
  if (status != SQLITE_DONE) return Refused{Sql_Refusal("the births could not be read")};
  return ids;
}

bool BirthStore::Indexed(std::string_view query) const {
  return textIndex_ && Characters(query) >= 3;
}

StoreOutcome<std::vector<SavedBirth>> BirthStore::List(std::string_view query, BirthOrder order,
                                                       bool descending, std::size_t offset,
                                                       std::size_t count) {
  for (;;) {
    const bool indexed = Indexed(query);
    const std::string sql = "SELECT " + std::string(kColumns) + " FROM births" +
                            (indexed ? kWhereIndexedQuery : kWhereQuery) +
                            Order_Clause(order, descending) + " LIMIT ?4 OFFSET ?5";
    Statement s(db_, sql.c_str());
    if (!indexed) s.Text(1, query);
    s.Text(2, Folded(query));
    if (indexed) s.Text(3, Index_Phrase(query));
    s.Int(4, count > static_cast<std::size_t>(INT64_MAX) ? INT64_MAX
                                                         : static_cast<std::int64_t>(count));
    s.Int(5, static_cast<std::int64_t>(offset));
    std::vector<SavedBirth> births;
    int status = s.Ok() ? s.Step() : SQLITE_ERROR;
    for (; status == SQLITE_ROW; status = s.Step()) births.push_back(Read_Birth(s));
    if (status == SQLITE_DONE) return births;
    // A damaged index is left for the births themselves.
    if (indexed && Is_Corrupt(sqlite3_extended_errcode(db_))) {
      Index_Damaged(sqlite3_errmsg(db_));
      continue;
    }
    return Refused{Sql_Refusal("the births could not be read")};
  }
}

StoreOutcome<std::size_t> BirthStore::Count(std::string_view query) {
  for (;;) {
    const bool indexed = Indexed(query);
    Statement s(db_, ("SELECT count(*) FROM births" +
                      std::string(indexed ? kWhereIndexedQuery : kWhereQuery))
                         .c_str());
    if (!indexed) s.Text(1, query);
    s.Text(2, Folded(query));
    if (indexed) s.Text(3, Index_Phrase(query));
    if (s.Ok() && s.Step() == SQLITE_ROW) return static_cast<std::size_t>(s.Column_Int(0));
    if (indexed && Is_Corrupt(sqlite3_extended_errcode(db_))) {
      Index_Damaged(sqlite3_errmsg(db_));
      continue;
    }
    return Refused{Sql_Refusal("the births could not be counted")};
  }
}

StoreOutcome<BirthStore::PointsKept> BirthStore::Points_Kept(std::string_view query) {
  for (;;) {
    const bool indexed = Indexed(query);
    Statement s(db_, ("SELECT max(whole_chart <> 0), max(houses <> '') FROM births" +
                      std::string(indexed ? kWhereIndexedQuery : kWhereQuery))
                         .c_str());
    if (!indexed) s.Text(1, query);
    s.Text(2, Folded(query));
    if (indexed) s.Text(3, Index_Phrase(query));
    if (s.Ok() && s.Step() == SQLITE_ROW) {
      // No birth at all gives NULL, read as 0.
      return PointsKept{s.Column_Int(0) != 0, s.Column_Int(1) != 0};
    }
    if (indexed && Is_Corrupt(sqlite3_extended_errcode(db_))) {
      Index_Damaged(sqlite3_errmsg(db_));
      continue;
    }
    return Refused{Sql_Refusal("the births could not be read")};
  }
}

BirthCursor::~BirthCursor() { sqlite3_finalize(statement_); }

StoreOutcome<bool> BirthCursor::Next(SavedBirth& birth) {
  if (refused_) return Refused{*refused_};
  if (statement_ == nullptr) return false;
  const int status = sqlite3_step(statement_);
  if (status == SQLITE_ROW) {
    Read_Birth_Into(statement_, birth);
    return true;
  }
  if (status != SQLITE_DONE) {
    // Births already handed out cannot be taken back: a damaged index met
    // on the way refuses the rest.
    if (indexed_ && Is_Corrupt(sqlite3_extended_errcode(store_->db_))) {
      store_->Index_Damaged(sqlite3_errmsg(store_->db_));
      refused_ = StoreRefusal{StoreProblem::Damaged, store_->notice_};
    } else {
      refused_ = store_->Sql_Refusal("the births could not be read");
    }
  }
  sqlite3_finalize(statement_);
  statement_ = nullptr;
  if (refused_) return Refused{*refused_};
  return false;
}

StoreOutcome<std::unique_ptr<BirthCursor>> BirthStore::Cursor(std::string_view query,
                                                              BirthOrder order) {
  const bool indexed = Indexed(query);
  const std::string sql = "SELECT " + std::string(kColumns) + " FROM births" +
                          (indexed ? kWhereIndexedQuery : kWhereQuery) + Order_Clause(order, false);
  std::unique_ptr<BirthCursor> cursor(new BirthCursor);
  cursor->store_ = this;
  cursor->indexed_ = indexed;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &cursor->statement_, nullptr) != SQLITE_OK) {
    return Refused{Sql_Refusal("the births could not be read")};
  }
  const auto text = [&](int at, std::string_view value) {
    sqlite3_bind_text(cursor->statement_, at, value.data(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
  };
  if (!indexed) text(1, query);
  text(2, Folded(query));
  if (indexed) text(3, Index_Phrase(query));
  return cursor;
}

StoreOutcome<std::string> BirthStore::Integrity() {
  Statement s(db_, "PRAGMA integrity_check");
  std::string answer;
  int status = s.Ok() ? s.Step() : SQLITE_ERROR;
  for (; status == SQLITE_ROW; status = s.Step()) {
    if (!answer.empty()) answer += "; ";
    answer += s.Column_Text(0);
  }
  if (status != SQLITE_DONE) return Refused{Sql_Refusal("the births library could not be checked")};
  return answer;
}

StoreOutcome<LibraryCheck> BirthStore::Check(const std::string& path, bool rebuildIndex) {
  LibraryCheck result;
  // The check could not run: it found nothing either way.
  const auto refuse = [](StoreProblem problem, std::string message) -> StoreOutcome<LibraryCheck> {
    return Refused{StoreRefusal{problem, std::move(message)}};
  };
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) {
    return refuse(StoreProblem::Unavailable,
                  "there is no births library at " + (path.empty() ? "(no path)" : path) +
                      (path.empty() ? ": set HALVARIN_BIRTHS or HOME" : ""));
  }
  if (!S_ISREG(info.st_mode)) {
    return refuse(StoreProblem::Unavailable, "the births library " + path + " is not a file");
  }
  if (const auto header = Header_Of(path)) {
    if (header->application != 0 && header->application != kBirthsApplicationId) {
      return refuse(StoreProblem::Foreign,
                    Foreign_Message(path, "its application id is " + Hex(header->application)));
    }
  }
  sqlite3* db = nullptr;
  // A file that cannot be written is read as it stands (the search index's
  // own check then cannot run).
  struct stat side {};
  const bool walBefore = ::stat((path + "-wal").c_str(), &side) == 0;
  const bool besides = walBefore || ::stat((path + "-shm").c_str(), &side) == 0;
  // Closed leaving no more beside the file than it had: SQLite's own close
  // removes a log that holds nothing, and its shared memory.
  const auto close = [&] {
    struct stat wal {};
    if (db && !walBefore && (::stat((path + "-wal").c_str(), &wal) != 0 || wal.st_size == 0)) {
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    sqlite3_close_v2(db);
  };
  const bool writable = File_Writable(path).has_value();
  const std::string name =
      writable ? path : Uri_Of(path, besides ? "mode=ro" : "mode=ro&immutable=1");
  const int status = sqlite3_open_v2(name.c_str(), &db,
                                     (writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) |
                                         SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI,
                                     nullptr);
  if (status != SQLITE_OK) {
    const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
    close();
    return refuse(StoreProblem::Unavailable, "cannot open the births library " + path + ": " + why);
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  // Nothing is written to a file until it is found sound.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const auto damaged = [&](const std::string& detail) {
    Forget_Checked(path);
    result.message = Damage_Message(path, detail);
    close();
    return result;
  };
  std::int64_t version = 0;
  {
    Statement s(db, "PRAGMA user_version");
    if (!s.Ok() || s.Step() != SQLITE_ROW) {
      if (Is_Corrupt(sqlite3_extended_errcode(db))) return damaged(sqlite3_errmsg(db));
      const std::string why = sqlite3_errmsg(db);
      close();
      return refuse(StoreProblem::Failed, "cannot read the births library " + path + ": " + why);
    }
    version = s.Column_Int(0);
  }
  {
    Statement a(db, "PRAGMA application_id");
    const std::int64_t application = a.Ok() && a.Step() == SQLITE_ROW ? a.Column_Int(0) : 0;
    const StoreOutcome<Shape> shape = Shape_Of(db);
    if (!shape) return damaged(shape.error().message);
    if ((application != 0 && application != kBirthsApplicationId) ||
        (application == 0 && shape->anyTable && !shape->births)) {
      close();
      return refuse(
          StoreProblem::Foreign,
          Foreign_Message(path, application != 0 ? "its application id is " +
                                                       Hex(static_cast<std::int32_t>(application))
                                                 : "its tables are not a library's"));
    }
    if (version < 0 || version > kNewestBirthSchema) {
      return damaged(Schema_Damage(version, "is beyond any Halvarin's schema"));
    }
    if (!Shape_Fits(*shape, version)) {
      return damaged(Schema_Damage(version, "does not fit its tables"));
    }
  }
  {
    Statement s(db, "PRAGMA integrity_check");
    std::string answer;
    int step = s.Ok() ? s.Step() : sqlite3_extended_errcode(db);
    for (; step == SQLITE_ROW; step = s.Step()) {
      if (!answer.empty()) answer += "; ";
      answer += s.Column_Text(0);
    }
    if (step != SQLITE_DONE || answer != "ok") {
      if (answer.empty() || answer == "ok") answer = sqlite3_errmsg(db);
      if (answer.size() > 300) answer = answer.substr(0, 300) + "...";
      return damaged(answer);
    }
  }
  if (version >= 1) {
    Statement s(db, "SELECT count(*) FROM births");
    if (!s.Ok() || s.Step() != SQLITE_ROW) {
      if (Is_Corrupt(sqlite3_extended_errcode(db))) return damaged(sqlite3_errmsg(db));
      const std::string why = sqlite3_errmsg(db);
      close();
      return refuse(StoreProblem::Failed, "cannot read the births library " + path + ": " + why);
    }
    result.births = static_cast<std::size_t>(s.Column_Int(0));
  }
  const std::string births =
      std::to_string(result.births) + (result.births == 1 ? " birth" : " births");
  if (version >= 2 && version <= kBirthSchemaVersion) {
    const Outcome<std::string> index = Index_Problem(db, true);
    if (!index) {
      const std::string why = index.error().message;
      close();
      return refuse(StoreProblem::Busy,
                    "the births library " + path + " holds " + births +
                        " and every page is sound, but its search index could not be checked (" +
                        why + ")");
    }
    if (!index->empty()) {
      result.indexDamaged = true;
      Forget_Checked(path);
      if (!rebuildIndex) {
        result.message = Index_Damage_Message(path, *index);
        close();
        return result;
      }
      // Made again from the births, in one transaction: all or nothing.
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
      const bool rebuilt = sqlite3_exec(db,
                                        "BEGIN IMMEDIATE;"
                                        "INSERT INTO births_text (births_text) VALUES ('rebuild');"
                                        "COMMIT",
                                        nullptr, nullptr, nullptr) == SQLITE_OK;
      if (!rebuilt) {
        const std::string why = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        result.message = "the search index of the births library " + path +
                         " is damaged and could not be made again (" + why +
                         "); the births were left as they were";
        close();
        return result;
      }
      const Outcome<std::string> again = Index_Problem(db, true);
      if (!again || !again->empty()) {
        result.message = "the search index of the births library " + path +
                         " was made again but is still not sound (" +
                         (again ? *again : again.error().message) + ")";
        close();
        return result;
      }
      result.indexRebuilt = true;
      result.sound = true;
      result.message = "the births library " + path + " is sound: " + births +
                       "; its search index was damaged and has been made again from them";
      close();
      return result;
    }
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  result.sound = true;
  result.message = "the births library " + path + " is sound: " + births + "; every page" +
                   (version >= 2 && version <= kBirthSchemaVersion
                        ? ", every index and the search index were checked"
                        : " and every index were checked");
  close();
  return result;
}

}  // namespace halvarin
