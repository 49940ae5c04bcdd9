// The library of saved births: one SQLite database file, shared by the
// window and the command line. A birth keeps what the person entered, as
// texts in the batch command's columns, never a reading: readings are made
// again from the birth.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "birth/outcome.h"

struct sqlite3;
struct sqlite3_stmt;

namespace halvarin {

// One saved birth. The entries are texts as the reading command and the
// batch's columns take them; what each text means is the request's to say
// (request/saved_birth.h), which alone turns a birth into a reading's
// request and a request into a birth.
struct SavedBirth {
  std::int64_t id = 0;  // given by the library; 0 before it is saved
  std::string name;
  std::string date;             // YYYY-MM-DD
  std::string time;             // HH:MM or HH:MM:SS; empty when the time is unknown
  bool timeUnknown = false;     // the reading is made for 12:00 and spans the day
  std::string zone;             // a zone list entry's text, or empty when the place gives it
  std::string dst;              // "1" summer time, "0" not, "" not said (no, or the place's clock)
  std::string lon;              // DEG:MIN{E|W}, or empty when the place gives it
  std::string lat;              // DEG:MIN{N|S}, or empty when the place gives it
  std::string place;            // the atlas place as picked or typed, or empty
  std::string sky = "classic";  // classic or precise
  std::string numbering = "classic";  // classic or traditional
  std::string window;                 // minutes either side of the time, or empty for none
  bool wholeChart = false;            // the whole chart's thirteen points
  std::string node;                   // the whole chart's node, mean or true; empty without it
  std::string houses;  // the whole chart's house system ("placidus" ...); empty for none
  std::string note;
  std::string saved;    // UTC, YYYY-MM-DDTHH:MM:SSZ; set by the library when empty
  std::string changed;  // the same

  // The same birth: every entry alike, the name without regard to case
  // (the id, the note and the times aside). A library holds one birth once
  // unless it is asked to keep both.
  bool Same_Entries(const SavedBirth& other) const;
};

// What went wrong, for the caller to decide what to say or do.
enum class StoreProblem {
  Unavailable,  // the folder or file could not be made or opened
  Damaged,      // the file is not a sound database: left as it was
  Newer,        // written by a newer program: opened read-only
  ReadOnly,     // a change asked of a library opened read-only
  Full,         // no room on the disk: the change was not made
  Busy,         // another program held the library too long
  NotFound,     // no birth with that id
  Failed,       // any other refusal of the database
  Stopped,      // the caller stopped the change: none of it was made
  Foreign,      // another program's SQLite file: left as it was
};

// Why the library refused: the kind, for a caller that answers one kind
// apart from the others (a birth no longer there, an import stopped), and a
// message that says what went wrong and what to do.
struct StoreRefusal {
  StoreProblem problem = StoreProblem::Failed;
  std::string message;
};

// What the library made, or why it refused: one or the other, never both.
template <class T = void>
using StoreOutcome = Outcome<T, StoreRefusal>;

// The order of a list.
enum class BirthOrder { Id, Name, Date, Time, Place, Saved };

// The schema this program writes.
inline constexpr int kBirthSchemaVersion = 5;

// The highest schema number any Halvarin will write: a library beyond it
// (or below 0) has a damaged header, not a newer schema.
inline constexpr int kNewestBirthSchema = 255;

// What marks a SQLite file as a library of saved births (PRAGMA
// application_id): "Halv".
inline constexpr std::int32_t kBirthsApplicationId = 0x48616C76;

// How long a change waits for another program's change to end.
inline constexpr int kBusyMilliseconds = 5000;

// The library's file: $HALVARIN_BIRTHS, else births.sqlite in halvarin's
// folder of the XDG data home ($XDG_DATA_HOME, else ~/.local/share).
// Empty when neither that nor HOME is set.
std::string Default_Births_Path();

// Done when the library at `path` can be written, or is not there yet;
// else why it opens for reading only (its file, or its folder, cannot be
// written: a read-only mount, a file one may only read).
Check Library_Writable(const std::string& path);

// Done when a command may write its output to `output`: another file than
// the library at `library`, or "-" (standard output). Refused when it is
// the library or a file kept beside it (its write-ahead log, its shared
// memory, its journal, the record of its last check), by device and inode or
// by the name its links lead to: writing it would put the output in place
// of the saved births.
Check Output_Not_Library(const std::string& output, const std::string& library);

// What a check of every page and of the search index found: the library
// sound, or damaged (its pages, or only its search index).
struct LibraryCheck {
  bool sound = false;         // every page and the index are sound
  bool indexDamaged = false;  // the births are sound, their search index is not
  bool indexRebuilt = false;  // ... and it was made again from the births
  std::size_t births = 0;     // when the births were sound
  std::string message;        // what was found, and what to do
};

class BirthStore;
class BirthImport;

// The library opened, or why it could not be.
using StoreOpening = StoreOutcome<std::unique_ptr<BirthStore>>;

// The births of a list read one at a time, while the library stays open:
// what a batch of many births reads without holding them all.
class BirthCursor {
 public:
  ~BirthCursor();
  BirthCursor(const BirthCursor&) = delete;
  BirthCursor& operator=(const BirthCursor&) = delete;

  // The next birth into `birth`, whose texts keep their room: true when
  // there was one, false at the end, or why the births could not be read
  // (and again on every call after it).
  StoreOutcome<bool> Next(SavedBirth& birth);

 private:
  friend class BirthStore;
  BirthCursor() = default;

  BirthStore* store_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
  bool indexed_ = false;  // the search looks in the text index
  std::optional<StoreRefusal> refused_;
};

class BirthStore {
 public:
  ~BirthStore();
  BirthStore(const BirthStore&) = delete;
  BirthStore& operator=(const BirthStore&) = delete;

  // Opens the library at `path`, making it (0600, in a folder made 0700)
  // when it does not exist. A damaged file is detected here (every page is
  // checked, unless the file has not changed since a check found it sound)
  // and never written; a file of a newer schema is opened read-only, with Notice()
  // saying so. The refusal when it cannot be used at all.
  static StoreOpening Open(const std::string& path);

  const std::string& Path() const { return path_; }
  // True when the open checked every page of the file; false when the file
  // stood, to the nanosecond of its last change, as it stood at an earlier
  // check that found it sound (recorded in the file named as the library
  // with "-checked" after it).
  bool Checked_At_Open() const { return checkedAtOpen_; }
  bool Read_Only() const { return readOnly_; }
  // Why the library is read-only, or empty.
  const std::string& Notice() const { return notice_; }

  // Each change and read below gives what it made or why it refused; a
  // refusal of a change leaves the library as it was.

  // Saves a new birth in one transaction: its id.
  StoreOutcome<std::int64_t> Add(const SavedBirth& birth);
  // Puts `birth`'s entries and note in place of birth.id's, in one
  // transaction; its saved time stays and its changed time is now.
  // NotFound when there is no such birth.
  StoreOutcome<> Replace(const SavedBirth& birth);
  // NotFound when there is no such birth.
  StoreOutcome<> Remove(std::int64_t id);
  // NotFound when there is no such birth.
  StoreOutcome<SavedBirth> Find(std::int64_t id);
  // The ids of the births that are `birth` (SavedBirth::Same_Entries), in
  // the order they were saved.
  StoreOutcome<std::vector<std::int64_t>> Same_Births(const SavedBirth& birth);

  // Births whose name, place or note holds `query` (ASCII letters in any
  // case; an empty query matches all), `count` of them from `offset` on, in
  // `order`.
  StoreOutcome<std::vector<SavedBirth>> List(std::string_view query, BirthOrder order,
                                             bool descending, std::size_t offset,
                                             std::size_t count);
  StoreOutcome<std::size_t> Count(std::string_view query);
  // The births List gives for `query` in `order`, read one at a time; the
  // library must stay open while the cursor is used.
  StoreOutcome<std::unique_ptr<BirthCursor>> Cursor(std::string_view query, BirthOrder order);

  // What the births `query` finds keep of the points beside the seven: any
  // of them the whole chart, any of them houses.
  struct PointsKept {
    bool wholeChart = false;
    bool houses = false;
  };
  StoreOutcome<PointsKept> Points_Kept(std::string_view query);

  struct AddAllCounts {
    std::size_t added = 0;
    std::size_t skipped = 0;  // the library held the birth already (Same_Entries)
  };
  // Saves every birth in one transaction, each one the library does not
  // hold already (Same_Entries); births with saved and changed times keep
  // them. `progress`, when given, is told the number of births looked at
  // every `progressEvery` births and once more after the commit; when it answers
  // false there, the transaction is rolled back and the refusal is Stopped.
  // On any refusal none were saved.
  StoreOutcome<AddAllCounts> Add_All(std::span<const SavedBirth> births,
                                     const std::function<bool(std::size_t)>& progress = {},
                                     std::size_t progressEvery = 1000);

  // An import of births given one at a time (BirthImport), which holds none
  // of them in memory; one at a time on a library.
  StoreOutcome<std::unique_ptr<BirthImport>> Import();

  // PRAGMA integrity_check's answer: "ok", or what is wrong; the refusal
  // when the check could not run.
  StoreOutcome<std::string> Integrity();

  // Checks the library at `path` as no open does: every page, every index
  // (PRAGMA integrity_check) and the search index (FTS5's own check). With
  // `rebuildIndex`, a search index found damaged among sound births is made
  // again from them; nothing else is ever written. What the check found, or
  // why it could not run (no such file, another program's file, a library
  // busy or unreadable).
  static StoreOutcome<LibraryCheck> Check(const std::string& path, bool rebuildIndex);

 private:
  friend class BirthCursor;
  friend class BirthImport;
  BirthStore() = default;
  // The refusal of the statement SQLite last refused, by its kind: `what`
  // was not done, and why.
  StoreRefusal Sql_Refusal(const std::string& what);
  StoreOutcome<> Writable() const;
  StoreOutcome<> Exec(const char* sql);
  StoreOutcome<> Migrate();
  // True when a search for `query` looks in the text index first.
  bool Indexed(std::string_view query) const;
  // The search index was found damaged (by the open's check, or by a query
  // that met it): searches read the births themselves from now on, and no
  // change is made until 'births check --rebuild-index' has made it again.
  void Index_Damaged(const std::string& detail);
  // Damage was met: the record of the last sound check goes (the next open
  // checks every page), and nothing more is written through this store.
  void Damage_Met(const std::string& detail);

  sqlite3* db_ = nullptr;
  std::string path_;
  bool readOnly_ = false;
  StoreProblem readOnlyProblem_ = StoreProblem::ReadOnly;  // what a change is refused as
  bool textIndex_ = false;  // the library has this program's text index
  bool importing_ = false;  // a BirthImport is under way
  bool checkedAtOpen_ = true;
  std::string notice_;
};

// Births saved from a file, given one at a time: each is gathered in a
// table of the store's connection that lives in a temporary file (SQLite's
// temporary folder), not in memory and not in the library; Save() puts them
// in the library in one transaction, which alone takes the library's write
// lock. Nothing is in the library before Save() has committed: a program
// stopped, killed or refused before then leaves it as it was, and what was
// gathered goes with the import. The store must stay open while it is used.
class BirthImport {
 public:
  ~BirthImport();
  BirthImport(const BirthImport&) = delete;
  BirthImport& operator=(const BirthImport&) = delete;

  // Gathers `birth`, keeping its saved and changed times when it has them;
  // a birth the import holds already (Same_Entries) is not gathered again
  // and counts as skipped. A refusal (no room in the temporary folder, say)
  // ends the import: nothing of it is saved.
  StoreOutcome<> Add(const SavedBirth& birth);
  // The births gathered, each once.
  std::size_t Gathered() const { return gathered_; }

  // Saves each gathered birth the library does not hold already
  // (Same_Entries), in one transaction; the counts take in the births
  // skipped by Add. `progress`, when given, is told the number of gathered
  // births looked at every `progressEvery` of them and once more after the
  // commit; when it answers false before the commit, the transaction is
  // rolled back and the refusal is Stopped. On any refusal none were saved.
  // Once only: the import ends here.
  StoreOutcome<BirthStore::AddAllCounts> Save(const std::function<bool(std::size_t)>& progress = {},
                                              std::size_t progressEvery = 1000);

 private:
  friend class BirthStore;
  struct Statements;
  explicit BirthImport(BirthStore& store);
  // Ends it: what was gathered goes, and the store takes another import.
  void Abandon();
  // The refusal of what SQLite last refused; the import ends.
  Refused<StoreRefusal> Refuse_Sql(const std::string& what);
  Refused<StoreRefusal> Refuse_Ended() const;

  BirthStore& store_;
  std::unique_ptr<Statements> statements_;
  bool open_ = true;  // gathering: not saved, not refused
  std::size_t gathered_ = 0;
  std::size_t skipped_ = 0;  // births given twice
};

// The time now, as the library writes it.
std::string Store_Time_Now();

}  // namespace halvarin
