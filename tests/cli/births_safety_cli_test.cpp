// The commands beside the library of saved births: an output that would take
// the library's place is refused before anything is written, and 'births
// check' says what it found.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "library/library_files.h"
#include "support/run_command.h"

namespace halvarin {
namespace {

using test_support::Halvarin;
using test_support::kExample;
using test_support::Plus;
using test_support::Result;

namespace fs = std::filesystem;

class BirthsSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    library_ = File("births.sqlite");
    ::setenv("HALVARIN_BIRTHS", library_.c_str(), 1);
  }
  void TearDown() override { ::unsetenv("HALVARIN_BIRTHS"); }
  std::string File(const std::string& name) const {
    return folder_.filePath(QString::fromStdString(name)).toStdString();
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Add_Ravi() {
    const Result added =
        Halvarin({"births", "add", "--name", "Ravi", "--date", "1990-07-15", "--time", "08:30",
                  "--zone", "34", "--lon", "77:13E", "--lat", "28:36N"});
    ASSERT_EQ(added.status, 0) << added.err;
  }

  QTemporaryDir folder_;
  std::string library_;
};

// Every command that writes a file refuses to write it over the library, by
// whatever name or link, or over a file the library keeps beside it; the
// library stays as it was and still lists its birth.
TEST_F(BirthsSafety, AnOutputThatIsTheLibraryIsRefusedBeforeAnythingIsWritten) {
  Add_Ravi();
  fs::create_symlink(library_, File("link.sqlite"));
  const std::string before = Read(library_);
  const std::vector<std::vector<std::string>> commands = {
      {"births", "export", "--output", library_},
      {"births", "export", "--json", "--output", File("link.sqlite")},
      {"batch", "--births", "--output", library_},
      {"batch", "--births", "--output", library_ + "-wal"},
      {"reading", "--birth", "1", "--output", File("link.sqlite")},
      {"reading", "--birth", "1", "--format", "pdf", "--output", library_},
      Plus(kExample, {"--output", library_ + "-shm"}),
      {"timeline", "--birth", "1", "--output", library_},
      {"timeline", "--birth", "1", "--output=" + library_ + "-wal"},
      {"calendar", "--from", "2027-01-01", "--to", "2027-01-31", "--output", library_},
      {"return", "--birth", "1", "--year", "2020", "--output", library_ + "-wal"},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.front() + " " + command.back());
    const Result refused = Halvarin(command);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("halvarin " + command.front()), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("would put the output in place of the saved births"),
              std::string::npos)
        << refused.err;
    EXPECT_TRUE(Read(library_) == before) << "the library was written";
    // No program has the library open: nothing stands beside it.
    EXPECT_FALSE(fs::exists(library_ + "-wal"));
    EXPECT_FALSE(fs::exists(library_ + "-shm"));
  }
  const Result listed = Halvarin({"births", "list"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out.rfind("1\tRavi\t", 0), 0u) << listed.out;
  // A file that cannot be written is said once, by the command that ran,
  // naming the file.
  const std::string folderPath = fs::path(library_).parent_path().string();
  for (const auto& command : std::vector<std::vector<std::string>>{
           {"timeline", "--birth", "1", "--output", folderPath},
           {"timeline", "--birth", "1", "--format", "png", "--output", folderPath},
           {"reading", "--birth", "1", "--output", folderPath},
           {"calendar", "--from", "2027-01-01", "--to", "2027-01-31", "--output", folderPath},
           {"return", "--birth", "1", "--year", "2020", "--output", folderPath}}) {
    SCOPED_TRACE(command.front());
    const Result folder = Halvarin(command);
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.out, "");
    const std::string said =
        "halvarin " + command.front() + ": cannot write '" + folderPath + "': ";
    EXPECT_EQ(folder.err.rfind(said, 0), 0u) << folder.err;
    EXPECT_EQ(std::count(folder.err.begin(), folder.err.end(), '\n'), 1) << folder.err;
  }
  for (const std::string& where :
       {fs::path(library_).parent_path().string(), std::string("/dev/full")}) {
    if (where == "/dev/full" && ::access("/dev/full", W_OK) != 0) continue;
    const Result exported = Halvarin({"births", "export", "--output", where});
    EXPECT_EQ(exported.status, 2) << where;
    EXPECT_EQ(exported.err.rfind("halvarin births export: cannot write '" + where + "': ", 0), 0u)
        << exported.err;
  }
  // Another file is written as before.
  const Result exported = Halvarin({"births", "export", "--output", File("births.csv")});
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(Read(File("births.csv")).rfind("name,", 0), 0u);
  // As private as the library: a new export, and one written over a file
  // others could read.
  EXPECT_EQ(fs::status(File("births.csv")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(File("births.csv"), fs::perms::owner_read | fs::perms::owner_write |
                                          fs::perms::group_read | fs::perms::others_read);
  ASSERT_EQ(Halvarin({"births", "export", "--output", File("births.csv")}).status, 0);
  EXPECT_EQ(fs::status(File("births.csv")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// 'births check': 0 and what it checked for a sound library, 1 and what to
// do for a damaged index, which --rebuild-index makes again; 1 for a damaged
// file, which it leaves as it was; 2 when there is nothing to check.
TEST_F(BirthsSafety, CheckSaysWhatItFoundAndRebuildsADamagedIndex) {
  const Result none = Halvarin({"births", "check"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "halvarin births check: there is no births library at " + library_ + "\n");
  Add_Ravi();
  const Result sound = Halvarin({"births", "check"});
  EXPECT_EQ(sound.status, 0) << sound.err;
  EXPECT_NE(sound.out.find("is sound: 1 birth; every page, every index and the search index"),
            std::string::npos)
      << sound.out;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(library_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE births_text_data SET block = zeroblob(length(block)) "
                           "WHERE id = 10",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  // The list finds the birth all the same, and says why nothing can change.
  const Result listed = Halvarin({"births", "list", "Ravi"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out.rfind("1\tRavi\t", 0), 0u) << listed.out;
  EXPECT_NE(listed.err.find("search index"), std::string::npos) << listed.err;
  const Result add = Halvarin({"births", "add", "--name", "Asha", "--date", "1991-01-01", "--time",
                               "10:00", "--zone", "34", "--lon", "77:13E", "--lat", "28:36N"});
  EXPECT_EQ(add.status, 2);
  EXPECT_NE(add.err.find("--rebuild-index"), std::string::npos) << add.err;

  const Result damaged = Halvarin({"births", "check"});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_NE(damaged.err.find("halvarin births check: the search index"), std::string::npos)
      << damaged.err;
  const Result rebuilt = Halvarin({"births", "check", "--rebuild-index"});
  EXPECT_EQ(rebuilt.status, 0) << rebuilt.err;
  EXPECT_NE(rebuilt.out.find("made again"), std::string::npos) << rebuilt.out;
  EXPECT_EQ(Halvarin({"births", "check"}).status, 0);
  EXPECT_EQ(Halvarin({"births", "list", "Rav"}).out.rfind("1\tRavi\t", 0), 0u);

  {
    std::fstream file(library_, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096);
    for (int i = 0; i < 4096; ++i) file.put(static_cast<char>(0xA5 ^ (i * 37)));
  }
  const std::string before = Read(library_);
  const Result broken = Halvarin({"births", "check", "--rebuild-index"});
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.err.find("is damaged"), std::string::npos) << broken.err;
  EXPECT_TRUE(Read(library_) == before);
  EXPECT_EQ(Halvarin({"births", "check", "extra"}).status, 2);
}

// 'births add' refuses an entry as the reading refuses it, by the option
// that gave it, never as a row or a saved birth.
TEST_F(BirthsSafety, AddRefusesAnEntryAsTheReadingDoes) {
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"--name", "R4vi"}, {"--date", "1990-13-15"}, {"--date", "15/07/1990"},
      {"--time", "8h"},   {"--lon", "277:13E"},     {"--lat", "28:99N"},
  };
  for (const auto& [option, value] : bad) {
    SCOPED_TRACE(option + " " + value);
    std::vector<std::string> entries = {"--name", "Ravi",   "--date", "1990-07-15",
                                        "--time", "08:30",  "--zone", "34",
                                        "--lon",  "77:13E", "--lat",  "28:36N"};
    for (std::size_t i = 0; i < entries.size(); i += 2) {
      if (entries[i] == option) entries[i + 1] = value;
    }
    std::vector<std::string> reading = {"reading"};
    reading.insert(reading.end(), entries.begin(), entries.end());
    std::vector<std::string> add = {"births", "add"};
    add.insert(add.end(), entries.begin(), entries.end());
    const Result read = Halvarin(reading);
    const Result added = Halvarin(add);
    EXPECT_EQ(read.status, 2);
    EXPECT_EQ(added.status, 2);
    const std::string said = read.err.substr(std::string("halvarin reading").size());
    EXPECT_EQ(added.err, "halvarin births add" + said);
    EXPECT_EQ(added.err.find("saved birth"), std::string::npos) << added.err;
  }
  EXPECT_EQ(Halvarin({"births", "list"}).out, "");
}

// A library that may be read but not written (a file 0444 in a folder 0555,
// read by a user who may not write them): list, show, export, a reading of a
// saved birth and a batch of the saved births work; every change is refused
// as the library being read-only, and the file stays as it was.
TEST_F(BirthsSafety, AReadOnlyLibraryIsReadAndEveryChangeRefused) {
  Add_Ravi();
  const std::string before = Read(library_);
  const fs::path folder = fs::path(library_).parent_path();
  // The import's input lies outside the library's folder, readable by all.
  QTemporaryDir inputs;
  ASSERT_TRUE(inputs.isValid());
  const std::string csv = inputs.filePath("in.csv").toStdString();
  std::ofstream(csv)
      << "name,date,time,zone,dst,lon,lat\nAsha,1991-01-01,10:00,34,,77:13E,28:36N\n";
  fs::permissions(inputs.path().toStdString(), fs::perms::all);
  fs::permissions(csv, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const bool done = library_test::As_A_Reader_Only(folder, [&] {
    bool ok = true;
    const auto expect = [&](bool condition, const std::string& what) {
      if (!condition) std::fprintf(stderr, "not so: %s\n", what.c_str());
      ok = ok && condition;
    };
    for (const std::vector<std::string>& reads : {std::vector<std::string>{"births", "list"},
                                                  {"births", "list", "Rav"},
                                                  {"births", "show", "1"},
                                                  {"births", "export"},
                                                  {"reading", "--birth", "1"},
                                                  {"batch", "--births"}}) {
      const Result r = Halvarin(reads);
      expect(r.status == 0, reads[0] + " " + reads[1] + ": " + r.err);
      expect(r.out.find("Ravi") != std::string::npos, reads[0] + " " + reads[1] + " says Ravi");
    }
    const std::vector<std::vector<std::string>> changes = {
        {"births", "add", "--name", "Asha", "--date", "1991-01-01", "--time", "10:00", "--zone",
         "34", "--lon", "77:13E", "--lat", "28:36N"},
        {"births", "remove", "1"},
        {"births", "import", csv},
    };
    for (const auto& change : changes) {
      const Result r = Halvarin(change);
      expect(r.status == 2, change[1] + " refused");
      expect(r.err.find("the library is read-only") != std::string::npos, change[1] + ": " + r.err);
    }
    return ok;
  });
  EXPECT_TRUE(done);
  EXPECT_TRUE(Read(library_) == before) << "the read-only library was written";
}

// The import's refusals name the command that ran, and the batch's its own,
// whichever of them read the file.
TEST_F(BirthsSafety, ImportMessagesNameTheImport) {
  const std::string missing = File("missing.csv");
  const std::string longRecord = File("long.csv");
  std::ofstream(longRecord) << "name,date,time,zone,dst,lon,lat\n"
                            << std::string(std::size_t{1} << 21, 'a') << "\n";
  struct Case {
    std::vector<std::string> args;
    std::string start;
  };
  const std::vector<Case> cases = {
      {{"births", "import", missing}, "halvarin births import: cannot read '" + missing + "'"},
      {{"births", "import", longRecord},
       "halvarin births import: line 2: the record is longer than"},
      {{"batch", missing}, "halvarin batch: cannot read '" + missing + "'"},
      {{"batch", longRecord}, "halvarin batch: line 2: the record is longer than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    const Result r = Halvarin(c.args);
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(r.err.starts_with(c.start)) << r.err;
    EXPECT_EQ(r.err.find("halvarin", 1), std::string::npos) << r.err;
  }
}

// A saved or changed time that never was is that row's refusal; the rows
// beside it are saved.
TEST_F(BirthsSafety, ImportRefusesTimesThatNeverWere) {
  const std::string csv = File("times.csv");
  const std::string row = ",1990-07-15,08:30,34,,77:13E,28:36N,";
  std::ofstream(csv) << "name,date,time,zone,dst,lon,lat,saved,changed\n"
                     << "Asha" << row << "2024-02-30T10:00:00Z,\n"
                     << "Bela" << row << "2024-01-01T25:00:00Z,\n"
                     << "Chen" << row << ",2024-01-01T10:61:00Z\n"
                     << "Dara" << row << "2023-02-29T10:00:00Z,\n"
                     << "Esme" << row << "2024-02-29T23:59:59Z,2024-03-01T00:00:00Z\n";
  const Result r = Halvarin({"births", "import", csv});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out, "saved 1 birth, 0 already in the library, 4 refused\n");
  EXPECT_EQ(r.err,
            "halvarin births import: line 2: saved takes a time that was, in universal time as "
            "YYYY-MM-DDTHH:MM:SSZ, or nothing; got '2024-02-30T10:00:00Z'\n"
            "halvarin births import: line 3: saved takes a time that was, in universal time as "
            "YYYY-MM-DDTHH:MM:SSZ, or nothing; got '2024-01-01T25:00:00Z'\n"
            "halvarin births import: line 4: changed takes a time that was, in universal time as "
            "YYYY-MM-DDTHH:MM:SSZ, or nothing; got '2024-01-01T10:61:00Z'\n"
            "halvarin births import: line 5: saved takes a time that was, in universal time as "
            "YYYY-MM-DDTHH:MM:SSZ, or nothing; got '2023-02-29T10:00:00Z'\n");
  const Result shown = Halvarin({"births", "show", "1"});
  EXPECT_NE(shown.out.find("Name: Esme\n"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("Saved: 2024-02-29T23:59:59Z\n"), std::string::npos) << shown.out;
}

// HALVARIN_BIRTHS naming another program's SQLite file: every births
// command refuses it as that, and nothing in it changes.
TEST_F(BirthsSafety, AnotherProgramsFileIsNeitherReadNorChanged) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(library_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('x')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  const std::string before = Read(library_);
  for (const std::vector<std::string>& command : {std::vector<std::string>{"births", "list"},
                                                  {"births", "export"},
                                                  {"births", "check"},
                                                  {"reading", "--birth", "1"},
                                                  {"batch", "--births"}}) {
    const Result r = Halvarin(command);
    EXPECT_EQ(r.status, 2) << command[1];
    EXPECT_NE(r.err.find("another program's SQLite database"), std::string::npos) << r.err;
  }
  EXPECT_TRUE(Read(library_) == before);
  EXPECT_FALSE(fs::exists(library_ + "-wal"));
  EXPECT_FALSE(fs::exists(library_ + "-shm"));
}

}  // namespace
}  // namespace halvarin
