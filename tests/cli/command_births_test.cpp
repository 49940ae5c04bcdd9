/*
 * Runs the program's births, reading, timeline and batch commands on real library files and
 * compares exit status, standard output and error text, often to the byte. The fixture points
 * HALVARIN_BIRTHS at a path in a temporary folder, so a test starts with no saved births and may
 * rely on ids counting from 1. Most tests save births with add or import, then check that a
 * command given the saved birth answers exactly as it does when given the same entries directly.
 * Status 2 means that the command was refused as a whole, and 1 that an import or batch refused
 * some rows or that add found the birth already held. One test instead feeds the batch from a
 * store in process, to give it columns that no longer fit the births.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "library/birth_store.h"
#include "request/births_csv.h"
#include "support/run_command.h"

namespace halvarin {
namespace {

using test_support::Halvarin;
using test_support::Json_Of;
using test_support::kExample;
using test_support::Result;

// Each test has a library of its own, named by HALVARIN_BIRTHS.
class BirthsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no command is run before
    // HALVARIN_BIRTHS names a path in the temporary folder.
    ASSERT_TRUE(folder_.isValid());
    // This only chooses the path. The file is left for a command to make, and
    // AnInputRefusedAsAWholeMakesNoLibrary depends on its not being there at the start.
    Use_Library("births.sqlite");
  }
  // The environment belongs to the whole process and would outlast the test. TearDown also runs
  // after a failed ASSERT in the body, so the next test does not inherit this path.
  void TearDown() override { ::unsetenv("HALVARIN_BIRTHS"); }
  // May be called again in the middle of a test to go on with a fresh, empty library: the last
  // argument of setenv makes the new path replace the old one, and the earlier file stays in the
  // folder.
  void Use_Library(const std::string& name) {
    library_ = File(name);
    ::setenv("HALVARIN_BIRTHS", library_.c_str(), 1);
  }
  // Gives a path only and creates nothing, so it also serves for files that a command is to write,
  // such as the target of --output.
  std::string File(const std::string& name) const {
    return folder_.filePath(QString::fromStdString(name)).toStdString();
  }
  std::string Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary that is flushed and closed at the end of this statement, before
    // the path goes to a command. Binary mode keeps the line ends as written, and a second call
    // with the same name replaces the content.
    std::ofstream(File(name), std::ios::binary) << text;
    return File(name);
  }
  // Gives the exact bytes, for comparison with what a command printed. A file that cannot be
  // opened gives an empty string and no failure of its own.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Owns each file the test makes. GoogleTest builds a new fixture object for each test, and the
  // folder is deleted with it.
  QTemporaryDir folder_;
  // The path HALVARIN_BIRTHS holds now, kept so that a test can look at the file itself: whether
  // it exists, what its bytes are, or to open it as a store.
  std::string library_;
};

// Tests change this list by position, so its order matters: [3] is the name, [7] the time, back()
// the note, and the last two items are dropped to leave the note out. Its entries must also stay
// equal to those of kExample, which gives the direct readings. The note has a quote that would end
// an SQL string if the text were pasted into a statement.
const std::vector<std::string> kRaviAdd = {
    "births", "add",        "--name", "Ravi",
    "--date", "1990-07-15", "--time", "08:30",
    "--zone", "34",         "--lon",  "77:13E",
    "--lat",  "28:36N",     "--note", "'); DROP TABLE births; --"};

// Ravi saved with `more` options after his entries: the command's status.
int Ravi_Added_With(const std::vector<std::string>& more) {
  // Passes on the status alone, for births that a test needs as a starting point. A caller that
  // repeats a birth the library already holds has to pass --again itself.
  return Halvarin(test_support::Plus(kRaviAdd, more)).status;
}

TEST_F(BirthsCommand, AddsShowsListsAndRemoves) {
  const Result added = Halvarin(kRaviAdd);
  ASSERT_EQ(added.status, 0) << added.err;
  // The new id and a line end are all that add prints on standard output, so a caller gets the id
  // by dropping the last character.
  EXPECT_EQ(added.out, "1\n");
  const Result shown = Halvarin({"births", "show", "1", "--json"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  const QJsonObject birth = Json_Of(shown.out);
  EXPECT_EQ(birth["name"].toString(), "Ravi");
  EXPECT_EQ(birth["note"].toString(), "'); DROP TABLE births; --");
  // The zone was entered as the number 34 and comes back by name. Comparing the position with 0
  // asks that the text begin with that name, whatever follows it.
  EXPECT_EQ(birth["zone"].toString().toStdString().find("Indian Time"), 0u) << shown.out;
  // The search looks into the note and ignores case: 'drop table' finds the note that holds 'DROP
  // TABLE'.
  const Result listed = Halvarin({"births", "list", "drop table"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  // rfind with position 0 can match only at the very start, so this is a test of how the line
  // begins; what follows the last tab is left open.
  EXPECT_EQ(listed.out.rfind("1\tRavi\t1990-07-15\t08:30\t77:13E 28:36N\t", 0), 0u) << listed.out;
  EXPECT_EQ(Halvarin({"births", "list", "nobody"}).out, "");
  const Result json = Halvarin({"births", "list", "--json"});
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array().size(), 1);
  const Result removed = Halvarin({"births", "remove", "1"});
  EXPECT_EQ(removed.status, 0) << removed.err;
  // Removing is not repeatable: the id is gone after the first call, so the second is refused and
  // names it.
  const Result again = Halvarin({"births", "remove", "1"});
  EXPECT_EQ(again.status, 2);
  EXPECT_NE(again.err.find("there is no saved birth 1"), std::string::npos) << again.err;
}

TEST_F(BirthsCommand, RefusesWhatAReadingRefuses) {
  struct Case {
    std::vector<std::string> change;  // option, value
    std::string message;
  };
  // Each case changes one entry of a list that is otherwise accepted, so the refusal can come from
  // that entry alone.
  for (const Case& c : {Case{{"--date", "1990-02-30"}, "Please Enter Correct Date Or Month!"},
                        Case{{"--lon", "190:00E"}, "Longitude"}, Case{{"--zone", "99"}, "zone"},
                        Case{{"--name", ""}, "Please Enter Name"},
                        Case{{"--sky", "crooked"}, "--sky takes classic or precise"}}) {
    SCOPED_TRACE(c.change[0] + " " + c.change[1]);
    std::vector<std::string> args = kRaviAdd;
    // An option already in the list has its value, the next item, overwritten: '--date' is found
    // at [4], so [5] becomes 1990-02-30. '--sky' is not in the list and is added at the end with
    // its value.
    const auto at = std::find(args.begin(), args.end(), c.change[0]);
    if (at == args.end()) {
      args.insert(args.end(), c.change.begin(), c.change.end());
    } else {
      *(at + 1) = c.change[1];
    }
    const Result r = Halvarin(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // Looked at once after the five refusals: had one of them saved its birth before failing, it
  // would be listed here.
  EXPECT_EQ(Halvarin({"births", "list"}).out, "");
}

TEST_F(BirthsCommand, ReadsASavedBirthAsTheReadingOfItsEntries) {
  ASSERT_EQ(Halvarin(kRaviAdd).status, 0);
  // The saved birth comes from kRaviAdd and the direct reading from kExample, so the equality
  // below holds only while both give the same entries. The note is on the saved side alone and
  // must not show in the reading.
  std::vector<std::string> direct = kExample;
  direct.push_back("--json");
  const Result expected = Halvarin(direct);
  ASSERT_EQ(expected.status, 0) << expected.err;
  const Result saved = Halvarin({"reading", "--birth", "1", "--json"});
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(saved.out, expected.out);
  // Entries beside --birth are refused, even valid ones, rather than replacing those of the saved
  // birth.
  const Result beside = Halvarin({"reading", "--birth", "1", "--name", "Other"});
  EXPECT_EQ(beside.status, 2);
  EXPECT_NE(beside.err.find("--name cannot go beside --birth"), std::string::npos) << beside.err;
  const Result missing = Halvarin({"reading", "--birth", "7"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("no saved birth 7"), std::string::npos) << missing.err;
}

// The timeline of a saved birth is the timeline of its entries, with its
// sky and numbering unless the command gives its own.
TEST_F(BirthsCommand, TheTimelineOfASavedBirth) {
  ::setenv("HALVARIN_NOW", "2026-12-16T10:00Z", 1);
  std::vector<std::string> add = kRaviAdd;
  add.insert(add.end(), {"--sky", "precise", "--numbering", "traditional"});
  ASSERT_EQ(Halvarin(add).status, 0);
  std::vector<std::string> direct = kExample;
  // The first word of kExample is its command. With that replaced, the same entries are given to
  // timeline.
  direct[0] = "timeline";
  const std::vector<std::string> span = {"--to-age", "30", "--format", "csv"};
  // Takes its first list by value, so the caller's list stays as it was and calls can be nested:
  // with(direct, with(span, more)) gives the entries, then the span, then the further options.
  const auto with = [](std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const Result expected =
      Halvarin(with(direct, with(span, {"--sky", "precise", "--numbering", "traditional"})));
  ASSERT_EQ(expected.status, 0) << expected.err;
  const Result saved = Halvarin(with({"timeline", "--birth", "1"}, span));
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(saved.out, expected.out);
  // The command's own numbering wins.
  const Result classic =
      Halvarin(with({"timeline", "--birth", "1", "--numbering", "classic"}, span));
  ASSERT_EQ(classic.status, 0) << classic.err;
  // The birth was saved with the precise sky and traditional numbering. With --numbering classic
  // on the command line it must equal the direct run that names only --sky precise: the sky still
  // comes from the birth, and classic is the numbering used when none is named.
  EXPECT_EQ(classic.out, Halvarin(with(direct, with(span, {"--sky", "precise"}))).out);
  // Without this difference the equalities above would also hold if the numbering had no effect on
  // the output at all.
  EXPECT_NE(classic.out, saved.out);
  // --birth=ID as well, as text.
  const Result text = Halvarin({"timeline", "--birth=1", "--to-age", "30"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(
      text.out,
      Halvarin(with(direct, {"--to-age", "30", "--sky", "precise", "--numbering", "traditional"}))
          .out);
  ::unsetenv("HALVARIN_NOW");
  // --sky and --numbering may go beside --birth, but an entry such as --lat may not.
  const Result beside = Halvarin({"timeline", "--birth", "1", "--lat", "10:00N"});
  EXPECT_EQ(beside.status, 2);
  EXPECT_EQ(beside.err,
            "halvarin timeline: --lat cannot go beside --birth, which gives the entries\n");
  const Result missing = Halvarin({"timeline", "--birth", "7"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("no saved birth 7"), std::string::npos) << missing.err;
}

const std::string kImport =
    "name,date,time,zone,dst,lon,lat,note\n"
    "Ravi,1990-07-15,08:30,34,no,77:13E,28:36N,first\n"
    "Bad,1990-02-30,08:30,34,no,77:13E,28:36N,\n"
    "Asha,1985-01-02,23:15,\"Indian Time, IST, +5.3\",,72:50E,18:58N,\"with, a comma\"\n"
    "Short,1985-01-02\n";

TEST_F(BirthsCommand, ImportsGoodRowsReportsBadOnesAndNeverDuplicates) {
  const std::string file = Write("in.csv", kImport);
  const Result first = Halvarin({"births", "import", file});
  // Bad rows do not undo the good ones: both kinds are counted, and the status is 1 rather than 0
  // or 2.
  EXPECT_EQ(first.status, 1);
  EXPECT_EQ(first.out, "saved 2 births, 0 already in the library, 2 refused\n");
  EXPECT_NE(first.err.find("halvarin births import: line 3: Please Enter Correct Date Or Month!"),
            std::string::npos)
      << first.err;
  EXPECT_NE(first.err.find("line 5: 2 fields where the header has 8"), std::string::npos)
      << first.err;
  // The two births saved before are recognised and skipped, while the two bad rows are refused
  // again, so only the first two counts change places.
  const Result second = Halvarin({"births", "import", file});
  EXPECT_EQ(second.out, "saved 0 births, 2 already in the library, 2 refused\n");
  const Result listed = Halvarin({"births", "list"});
  // The list prints one line for each birth, so counting line ends counts the births.
  EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 2) << listed.out;
  const Result header =
      Halvarin({"births", "import", Write("bad.csv", "name,date\nA,1990-01-01\n")});
  // A missing column concerns the whole file, so the status is 2, where a bad row gives 1.
  EXPECT_EQ(header.status, 2);
  EXPECT_NE(header.err.find("names no column 'time'"), std::string::npos) << header.err;
}

// The library is opened at the first birth the file gives: an input refused
// as a whole (its header, or empty) leaves no library behind; a file of
// refused rows alone still answers as an import does.
TEST_F(BirthsCommand, AnInputRefusedAsAWholeMakesNoLibrary) {
  // The two inputs are a header that lacks needed columns and a file with no bytes at all. Both
  // are written under one name, the second over the first.
  for (const std::string& text : {std::string("name,date\nA,1990-01-01\n"), std::string()}) {
    const Result refused = Halvarin({"births", "import", Write("whole.csv", text)});
    EXPECT_EQ(refused.status, 2) << refused.err;
    EXPECT_EQ(refused.out, "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(library_))) << refused.err;
  }
  const Result rows = Halvarin(
      {"births", "import",
       Write("rows.csv",
             "name,date,time,zone,dst,lon,lat\nBad,1990-02-30,08:30,34,,77:13E,28:36N\n")});
  // The header is accepted here, so the import runs to its end: its only row is refused and
  // counted, the status is 1 and the library file exists.
  EXPECT_EQ(rows.status, 1) << rows.err;
  EXPECT_EQ(rows.out, "saved 0 births, 0 already in the library, 1 refused\n");
  EXPECT_TRUE(QFile::exists(QString::fromStdString(library_)));
}

// A birth the library holds (the name in any case) is not saved twice
// unless asked: the command names the birth that holds it and exits 1.
TEST_F(BirthsCommand, TheSameBirthIsRefusedUnlessAskedAgainOrToReplace) {
  ASSERT_EQ(Halvarin(kRaviAdd).status, 0);
  // Only the case of the name and the note differ from the saved birth. It is still taken for the
  // same one, so neither of them sets two births apart.
  std::vector<std::string> shouted = kRaviAdd;
  shouted[3] = "RAVI";
  shouted.back() = "another note";
  const Result twice = Halvarin(shouted);
  EXPECT_EQ(twice.status, 1);
  EXPECT_EQ(twice.out, "");
  EXPECT_EQ(twice.err,
            "halvarin births add: the library holds this birth already as 1; nothing was saved "
            "(--again saves it once more, --replace 1 puts these entries in its place)\n");
  // The list must not have the capitals, which shows that the refused birth neither was added nor
  // took the place of the first.
  EXPECT_EQ(Halvarin({"births", "list"}).out.find("RAVI"), std::string::npos);

  const Result again = Halvarin(test_support::Plus(shouted, {"--again"}));
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "2\n");
  std::vector<std::string> changed = shouted;
  changed[7] = "09:30";
  const Result replaced = Halvarin(test_support::Plus(changed, {"--replace", "1"}));
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  // A replaced birth keeps its id. Standard output gives that id as for a new birth, while the
  // message on standard error names the birth as it stood before, 'Ravi' and not 'RAVI'.
  EXPECT_EQ(replaced.out, "1\n");
  EXPECT_EQ(replaced.err, "halvarin births add: replaced 1 Ravi, 1990-07-15\n");
  const Result shown = Halvarin({"births", "show", "1"});
  EXPECT_NE(shown.out.find("Name: RAVI\nDate: 1990-07-15\nTime: 09:30\n"), std::string::npos)
      << shown.out;
  const Result missing = Halvarin(test_support::Plus(changed, {"--replace", "9"}));
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("no saved birth 9"), std::string::npos) << missing.err;
  // --again asks for a new birth and --replace for an old one to be changed, so the two together
  // are refused.
  const Result both = Halvarin(test_support::Plus(changed, {"--replace", "1", "--again"}));
  EXPECT_EQ(both.status, 2);
  // Import skips it, and counts it.
  const Result imported = Halvarin(
      {"births", "import",
       Write("same.csv",
             "name,date,time,zone,dst,lon,lat\nravi,1990-07-15,09:30,34,,77:13E,28:36N\n")});
  // The row matches birth 1 as it stands after the replacement, at 09:30. Birth 2 still has 08:30
  // and would not have matched.
  EXPECT_EQ(imported.out, "saved 0 births, 1 already in the library, 0 refused\n");
}

// The births commands read their options as every command does: an option
// is never another option's value; a value that begins with dashes is given
// joined to its option.
TEST_F(BirthsCommand, AnOptionIsNeverAValue) {
  // Leaves out the last two items, --note and its text, so that the cases can give a note of their
  // own.
  const std::vector<std::string> ravi(kRaviAdd.begin(), kRaviAdd.end() - 2);
  const struct {
    std::vector<std::string> args;
    std::string err;
  } refused[] = {
      {test_support::Plus(ravi, {"--note", "--dst"}),
       "halvarin births add: --note needs a value, not the option '--dst' (a value that begins "
       "with dashes is given as --note=--dst)\n"},
      {{"births", "export", "--output", "--json"},
       "halvarin births export: --output needs a value, not the option '--json' (a file whose "
       "name begins with dashes is given as --output=./--json)\n"},
      {{"births", "export", "--output=--json"},
       "halvarin births export: --output needs a value, not the option '--json' (a file whose "
       "name begins with dashes is given as --output=./--json)\n"},
      {{"births", "list", "--sort"}, "halvarin births list: unknown option '--sort'\n"},
      {{"births", "show", "--json=yes", "1"}, "halvarin births show: --json takes no value\n"},
  };
  // The error text is compared whole, so a second message or a changed hint fails as well.
  for (const auto& c : refused) {
    const Result r = Halvarin(c.args);
    EXPECT_EQ(r.status, 2) << c.args.back();
    EXPECT_EQ(r.err, c.err);
  }
  // The first case is an add, so an empty list shows that its refusal came before anything was
  // saved.
  EXPECT_EQ(Halvarin({"births", "list"}).out, "");
  // Joined with '=', the same text is accepted as a note. The daylight saving line below must
  // still say no: '--dst' was kept as text and not also read as the option.
  const Result joined = Halvarin(test_support::Plus(ravi, {"--note=--dst"}));
  ASSERT_EQ(joined.status, 0) << joined.err;
  const Result shown = Halvarin({"births", "show", "1"});
  EXPECT_NE(shown.out.find("Daylight saving: no\n"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("Note: --dst\n"), std::string::npos) << shown.out;
}

// Every option a birth keeps is saved and shown: the window, the whole chart
// and its node; the example file of births imports as it stands.
TEST_F(BirthsCommand, ABirthKeepsItsWindowAndPoints) {
  // The place stands here instead of zone, longitude and latitude. It is joined to its option
  // because its text begins with dashes.
  const Result added = Halvarin(test_support::Plus(
      {"births", "add"},
      {"--name", "Mina", "--date", "1978-11-20", "--time", "06:45", "--time-window", "60",
       "--place=--Pune, India", "--sky", "precise", "--whole-chart", "--node", "true"}));
  ASSERT_EQ(added.status, 0) << added.err;
  const Result shown = Halvarin({"births", "show", "1"});
  EXPECT_NE(shown.out.find("Place: --Pune, India\n"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("Time window: 60 minutes either side\nPoints: the whole chart, true "
                           "node\n"),
            std::string::npos)
      << shown.out;
  const QJsonObject json = Json_Of(Halvarin({"births", "show", "1", "--json"}).out);
  EXPECT_EQ(json["window"].toInt(), 60);
  EXPECT_TRUE(json["wholeChart"].toBool());
  EXPECT_EQ(json["node"].toString(), "true");
  // A window or points without what they need are refused.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--time", "unknown", "--time-window", "60"},
        {"--time", "06:45", "--whole-chart"},
        {"--time", "06:45", "--node", "true"},
        {"--time", "06:45", "--time-window", "721"}}) {
    // The base list is complete except for the time, which each case brings, so the refusal comes
    // from the options under test. An unknown time leaves nothing for a window to lie around, the
    // whole chart is asked for without the precise sky, a node is named without the whole chart,
    // and 721 minutes is too wide a window.
    const Result r =
        Halvarin(test_support::Plus(test_support::Plus({"births", "add", "--name", "Mina", "--date",
                                                        "1978-11-20", "--place", "Pune, India"},
                                                       bad),
                                    {}));
    EXPECT_EQ(r.status, 2) << bad.back();
  }
  // The example file of the guide.
  const Result example = Halvarin(
      {"births", "import", std::string(HALVARIN_SOURCE_DIR) + "/docs/examples/births.csv"});
  EXPECT_EQ(example.status, 0) << example.err;
  // Mina is already in this library, so the 0 in the middle also says that none of the four rows
  // is taken for her or for another row.
  EXPECT_EQ(example.out, "saved 4 births, 0 already in the library, 0 refused\n");
  // Exported and imported again, every option stays.
  const std::string exported = Halvarin({"births", "export"}).out;
  EXPECT_NE(exported.find(",window,sky,numbering,whole_chart,node,houses,note,"), std::string::npos)
      << exported;
  // A new library is needed: in the old one each exported row would be skipped as already held,
  // and nothing would be saved from the file.
  Use_Library("again.sqlite");
  ASSERT_EQ(Halvarin({"births", "import", Write("all.csv", exported)}).status, 0);
  // Comparing two exports checks every column at once, not only those looked at above.
  EXPECT_EQ(Halvarin({"births", "export"}).out, exported);
}

TEST_F(BirthsCommand, ASavedBirthKeepsItsHousesAndTheCommandsMayNameOthers) {
  ASSERT_EQ(Ravi_Added_With({"--sky", "precise", "--whole-chart"}), 0);
  // A birth saved without houses has none; the command line may ask for them.
  const Result read =
      Halvarin({"reading", "--birth", "1", "--whole-chart", "--houses", "regiomontanus", "--json"});
  ASSERT_EQ(read.status, 0) << read.err;
  const QJsonObject json = Json_Of(read.out);
  EXPECT_EQ(json["houses"].toObject()["system"].toString(), "regiomontanus");
  // The whole chart has 19 bodies, the same number as the points listed in
  // ABatchOfSavedBirthsTakesEachBirthsOwnPoints.
  EXPECT_EQ(json["bodies"].toArray().size(), 19);
  const Result asEntered = Halvarin(test_support::Plus(
      kExample, {"--sky", "precise", "--whole-chart", "--houses", "regiomontanus", "--json"}));
  EXPECT_EQ(Json_Of(asEntered.out)["houses"], json["houses"]);
  // Without houses the reading leaves the key out. The JSON of births show differs: there houses
  // is null for such a birth.
  EXPECT_FALSE(Json_Of(Halvarin({"reading", "--birth", "1", "--json"}).out).contains("houses"));
  const Result batch =
      Halvarin({"batch", "--births", "--sky", "precise", "--whole-chart", "--houses", "equal"});
  ASSERT_EQ(batch.status, 0) << batch.err;
  EXPECT_NE(batch.out.find(",house_12,house_system,"), std::string::npos) << batch.out;
  EXPECT_NE(batch.out.find(",equal"), std::string::npos);

  // A birth saved with its houses keeps them: shown, and read with them.
  const Result kept = Halvarin(test_support::Plus(
      kRaviAdd, {"--sky", "precise", "--whole-chart", "--houses", "koch", "--again"}));
  ASSERT_EQ(kept.status, 0) << kept.err;
  EXPECT_EQ(kept.out, "2\n");
  const Result shown = Halvarin({"births", "show", "2"});
  EXPECT_NE(shown.out.find("\nPoints: the whole chart, mean node, koch houses\n"),
            std::string::npos)
      << shown.out;
  EXPECT_EQ(Json_Of(Halvarin({"births", "show", "2", "--json"}).out)["houses"].toString(), "koch");
  EXPECT_TRUE(Json_Of(Halvarin({"births", "show", "1", "--json"}).out)["houses"].isNull());
  const Result koch = Halvarin({"reading", "--birth", "2", "--json"});
  ASSERT_EQ(koch.status, 0) << koch.err;
  EXPECT_EQ(koch.out, Halvarin(test_support::Plus(kExample, {"--sky", "precise", "--whole-chart",
                                                             "--houses", "koch", "--json"}))
                          .out);
  // The command line's own system wins over the birth's.
  EXPECT_EQ(
      Json_Of(Halvarin({"reading", "--birth", "2", "--houses", "campanus", "--json"}).out)["houses"]
          .toObject()["system"]
          .toString(),
      "campanus");
  // The same entries with other houses are another birth.
  const Result same = Halvarin(
      test_support::Plus(kRaviAdd, {"--sky", "precise", "--whole-chart", "--houses", "koch"}));
  // The library now holds birth 1 without houses and birth 2 with koch. The message must name 2,
  // so houses count when births are compared. With equal, the next add matches neither and
  // succeeds without --again.
  EXPECT_EQ(same.status, 1);
  EXPECT_NE(same.err.find("holds this birth already as 2"), std::string::npos) << same.err;
  const Result other = Halvarin(
      test_support::Plus(kRaviAdd, {"--sky", "precise", "--whole-chart", "--houses", "equal"}));
  EXPECT_EQ(other.status, 0) << other.err;

  // Exported and imported again, each birth keeps its houses; a file whose
  // houses cell names no system is refused on its line.
  const std::string exported = Halvarin({"births", "export"}).out;
  EXPECT_NE(exported.find(",whole_chart,node,houses,note,"), std::string::npos) << exported;
  EXPECT_NE(exported.find(",1,mean,koch,"), std::string::npos) << exported;
  Use_Library("again.sqlite");
  const Result imported = Halvarin({"births", "import", Write("all.csv", exported)});
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out, "saved 3 births, 0 already in the library, 0 refused\n");
  EXPECT_EQ(Halvarin({"births", "export"}).out, exported);
  // The import gave the births the same ids as before, so number 2 in the new library is again the
  // one with koch and reads the same.
  EXPECT_EQ(Halvarin({"reading", "--birth", "2", "--json"}).out, koch.out);
  // An export of a library that kept no houses, without the column, imports
  // as it did: its births have none.
  Use_Library("older.sqlite");
  // The header has no houses column, and no other cell may be taken for one: the birth must keep
  // its whole chart and true node and show null for its houses.
  const Result older = Halvarin(
      {"births", "import",
       Write("older.csv",
             "name,date,time,zone,dst,lon,lat,place,window,sky,numbering,whole_chart,node,note,"
             "saved,changed\n"
             "Ravi,1990-07-15,08:30,34,,77:13E,28:36N,,15,precise,classic,1,true,old,"
             "2024-01-01T00:00:00Z,2024-01-01T00:00:00Z\n")});
  ASSERT_EQ(older.status, 0) << older.err;
  const QJsonObject olderBirth = Json_Of(Halvarin({"births", "show", "1", "--json"}).out);
  EXPECT_TRUE(olderBirth["wholeChart"].toBool());
  EXPECT_EQ(olderBirth["node"].toString(), "true");
  EXPECT_TRUE(olderBirth["houses"].isNull());
  // Each row fails for one reason: koch with an empty whole_chart cell, a system that does not
  // exist, a known system in the wrong case, and a name with digits. The third shows that system
  // names are matched with their case, although the names of births are compared without it.
  const Result bad =
      Halvarin({"births", "import",
                Write("bad.csv",
                      "name,date,time,zone,dst,lon,lat,sky,whole_chart,houses\n"
                      "Ravi,1990-07-15,08:30,34,,77:13E,28:36N,precise,,koch\n"
                      "Ravi,1990-07-15,08:30,34,,77:13E,28:36N,precise,1,sun\n"
                      "Ravi,1990-07-15,08:30,34,,77:13E,28:36N,precise,1,Whole-Sign\n"
                      "R2D2,1990-07-15,08:30,34,,77:13E,28:36N,precise,1,koch\n")});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err,
            "halvarin births import: line 2: houses goes with the whole chart; got 'koch'\n"
            "halvarin births import: line 3: houses takes placidus, koch, whole-sign, equal, "
            "porphyry, regiomontanus or campanus; got 'sun'\n"
            "halvarin births import: line 4: houses takes placidus, koch, whole-sign, equal, "
            "porphyry, regiomontanus or campanus; got 'Whole-Sign'\n"
            // A row is no saved birth yet: its message names no birth's number.
            "halvarin births import: line 5: the name: Please Enter only Letters (A to Z and "
            "blanks); got 'R2D2'\n");

  // Houses without the whole chart, or a system that is none, are refused.
  const struct {
    std::vector<std::string> more;
    const char* err;
  } refused[] = {
      {{"--sky", "precise", "--houses", "koch"},
       "halvarin births add: --houses needs --whole-chart\n"},
      {{"--sky", "precise", "--whole-chart", "--houses", "topocentric"},
       "halvarin births add: --houses takes placidus, koch, whole-sign, equal, porphyry, "
       "regiomontanus or campanus; got 'topocentric'\n"},
  };
  // Add names the option, '--houses', where import names the column, 'houses'. Both refuse the
  // same values, but here the status is 2, since the one birth is the whole command.
  for (const auto& c : refused) {
    const Result r = Halvarin(test_support::Plus(kRaviAdd, c.more));
    EXPECT_EQ(r.status, 2) << c.more.back();
    EXPECT_EQ(r.err, c.err);
  }
}

// The rows of CSV whose cells hold no line break, each cell by its column's
// name.
std::vector<std::map<std::string, std::string>> Csv_Rows(const std::string& text) {
  const auto cells = [](const std::string& line) {
    // Starts with one empty cell and adds another at each comma outside quotes, so a comma at the
    // end of the line still gives its last, empty cell. For example a,"b, ""c""", gives three
    // cells: a, then b, "c", then an empty one.
    std::vector<std::string> split(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      // Has to be tested before the single quote. Otherwise the pair would close and reopen the
      // quotes, and the quote it stands for would be lost from the cell.
      if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
        split.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        split.emplace_back();
      } else {
        split.back() += c;
      }
    }
    return split;
  };
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> header = cells(line);
  std::vector<std::map<std::string, std::string>> rows;
  while (std::getline(in, line)) {
    const std::vector<std::string> row = cells(line);
    // A wrong number of cells is reported but does not end the parse, so the loop below stops at
    // the shorter of row and header.
    EXPECT_EQ(row.size(), header.size()) << line;
    rows.emplace_back();
    for (std::size_t c = 0; c < row.size() && c < header.size(); ++c)
      rows.back()[header[c]] = row[c];
  }
  return rows;
}

// A batch of saved births reads each with its own points and houses, unless
// the command names them: the CSV's columns are those of the widest, and a
// row's cells for a point it lacks are empty. Every cell is the one the
// reading of that birth gives.
TEST_F(BirthsCommand, ABatchOfSavedBirthsTakesEachBirthsOwnPoints) {
  // Birth 1 has the seven points alone, birth 2 the whole chart with the true node, and birth 3
  // the whole chart with koch houses and a window of 10 minutes.
  ASSERT_EQ(Halvarin(kRaviAdd).status, 0);
  ASSERT_EQ(Ravi_Added_With({"--sky", "precise", "--whole-chart", "--node", "true", "--again"}), 0);
  ASSERT_EQ(Ravi_Added_With({"--sky", "precise", "--whole-chart", "--houses", "koch",
                             "--time-window", "10", "--again"}),
            0);
  // The batch's result columns; the births' own "node" column makes the
  // node's "node_reading".
  const std::vector<std::string> points = {"sun",
                                           "moon",
                                           "mercury",
                                           "venus",
                                           "mars",
                                           "jupiter",
                                           "saturn",
                                           "uranus",
                                           "neptune",
                                           "pluto",
                                           "node_reading",
                                           "ascendant",
                                           "midheaven",
                                           "descendant",
                                           "imum_coeli",
                                           "south_node",
                                           "part_of_fortune",
                                           "vertex",
                                           "chiron"};
  // The readings go by id: readings[r] belongs to birth r + 1 and holds only what the command
  // changes for it. Births 2 and 3 keep the whole chart already, so naming it adds options for
  // birth 1 alone. Naming equal houses changes all three, and birth 3 loses its koch. In the last
  // case birth 1 needs no --node, since mean is what the whole chart takes when none is named.
  const struct {
    const char* what;
    std::vector<std::string> batch;  // the command's own choices
    // What each birth's reading then is, as 'reading --birth' takes it.
    std::vector<std::vector<std::string>> readings;
  } cases[] = {
      {"each birth's own", {}, {{}, {}, {}}},
      {"the whole chart named",
       {"--sky", "precise", "--whole-chart"},
       {{"--sky", "precise", "--whole-chart"}, {}, {}}},
      {"the houses named",
       {"--sky", "precise", "--whole-chart", "--houses", "equal"},
       {{"--sky", "precise", "--whole-chart", "--houses", "equal"},
        {"--houses", "equal"},
        {"--houses", "equal"}}},
      {"the node named",
       {"--sky", "precise", "--whole-chart", "--node", "mean"},
       {{"--sky", "precise", "--whole-chart"}, {"--node", "mean"}, {"--node", "mean"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result batch = Halvarin(test_support::Plus({"batch", "--births"}, c.batch));
    ASSERT_EQ(batch.status, 0) << batch.err;
    const auto rows = Csv_Rows(batch.out);
    // The lookups below take row r as birth r + 1, so a missing row must stop the test here.
    ASSERT_EQ(rows.size(), 3u) << batch.out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      SCOPED_TRACE("birth " + std::to_string(r + 1));
      const auto& row = rows[r];
      const Result read = Halvarin(test_support::Plus(
          {"reading", "--birth", std::to_string(r + 1), "--json"}, c.readings[r]));
      ASSERT_EQ(read.status, 0) << read.err;
      const QJsonObject json = Json_Of(read.out);
      const QJsonArray bodies = json["bodies"].toArray();
      // The bodies of the JSON are matched to the columns by position, so points must stay in the
      // order of the reading. Where a birth has only the seven, each point from uranus on is
      // expected to be an empty cell.
      for (std::size_t k = 0; k < points.size(); ++k) {
        // Fatal, because the lookup with at() below throws when the column does not exist.
        ASSERT_TRUE(row.count(points[k])) << points[k];
        const std::string want =
            k < static_cast<std::size_t>(bodies.size())
                ? std::to_string(bodies[static_cast<qsizetype>(k)].toObject()["degree"].toInt())
                : "";
        EXPECT_EQ(row.at(points[k]), want) << points[k];
        // The window's degrees, of the birth with a window alone.
        const QJsonValue window =
            k < static_cast<std::size_t>(bodies.size())
                ? bodies[static_cast<qsizetype>(k)].toObject()["degreesInWindow"]
                : QJsonValue();
        // Joins the degrees with single blanks, so 4 and 5 become '4 5'. A body without the field,
        // or a point the birth lacks, gives an empty array and so an empty cell.
        std::string degrees;
        for (const QJsonValue degree : window.toArray()) {
          degrees += (degrees.empty() ? "" : " ") + std::to_string(degree.toInt());
        }
        // No births column is named as a window's.
        const std::string windowColumn = (k == 10 ? std::string("node") : points[k]) + "_window";
        // The node's degree is in 'node_reading' but its window is in 'node_window', so position
        // 10 must not build the name from points.
        EXPECT_EQ(row.at(windowColumn), degrees) << points[k];
      }
      // A reading without houses gives an empty array here, and its twelve cells must be empty.
      // Houses count from 1 and cusps from 0, hence h - 1.
      const QJsonArray cusps = json["houses"].toObject()["cusps"].toArray();
      for (int h = 1; h <= 12; ++h) {
        const std::string column = "house_" + std::to_string(h);
        EXPECT_EQ(row.at(column),
                  cusps.isEmpty() ? "" : std::to_string(cusps[h - 1].toObject()["degree"].toInt()))
            << column;
      }
      EXPECT_EQ(row.at("house_system"),
                json["houses"].toObject()["system"].toString().toStdString());
    }
  }
  // The birth's own sky gives way to the command's, but the whole chart it
  // keeps needs the precise one: its rows are refused, saying why.
  const Result classic = Halvarin({"batch", "--births", "--sky", "classic"});
  EXPECT_EQ(classic.status, 1);
  // The two line ends are those of the header and of birth 1, the only birth that can still be
  // read.
  EXPECT_EQ(std::count(classic.out.begin(), classic.out.end(), '\n'), 2) << classic.out;
  // The header keeps the columns for houses even though the rows that would fill them are refused.
  EXPECT_NE(classic.out.find(",house_system,"), std::string::npos) << classic.out;
  EXPECT_EQ(classic.err,
            "halvarin batch: line 3: the birth is saved with the whole chart, which needs the "
            "precise sky (run without --sky classic)\n"
            "halvarin batch: line 4: the birth is saved with the whole chart, which needs the "
            "precise sky (run without --sky classic)\n");
  // A query of births of the seven alone has the seven's columns.
  ASSERT_EQ(Halvarin({"births", "remove", "2"}).status, 0);
  ASSERT_EQ(Halvarin({"births", "remove", "3"}).status, 0);
  const Result seven = Halvarin({"batch", "--births"});
  EXPECT_EQ(seven.status, 0) << seven.err;
  // sun_window comes straight after saturn, so no column is left for the further points once
  // births 2 and 3 are gone.
  EXPECT_NE(seven.out.find(",saturn,sun_window,"), std::string::npos) << seven.out;
}

// The columns are chosen from what the births keep when the batch begins; a
// birth changed since then to more points than they hold is refused on its
// line, never written with more cells than the header.
TEST_F(BirthsCommand, ABirthGivenMorePointsThanTheColumnsIsRefusedOnItsLine) {
  ASSERT_EQ(Halvarin(kRaviAdd).status, 0);
  ASSERT_EQ(Ravi_Added_With({"--sky", "precise", "--whole-chart", "--houses", "equal", "--again"}),
            0);
  // Run in process because the columns have to be set by hand: giving narrower ones than birth 2
  // needs has the effect of a change made after they were chosen. The first set lacks the whole
  // chart. The second has it but no houses, so there the equal houses alone cause the refusal.
  for (const PointColumns columns : {PointColumns{false, false}, PointColumns{true, false}}) {
    SCOPED_TRACE(columns.wholeChart ? "the whole chart's columns" : "the seven's columns");
    StoreOpening opened = BirthStore::Open(library_);
    ASSERT_TRUE(opened) << opened.error().message;
    std::unique_ptr<BirthStore> store = *std::move(opened);
    auto cursor = store->Cursor("", BirthOrder::Id);
    ASSERT_TRUE(cursor) << cursor.error().message;
    SavedBirthsFeed feed(std::move(store), *std::move(cursor));
    BatchSettings settings;
    settings.columns = columns;  // as they were before the second birth was given its points
    std::ostringstream out, err;
    StreamSink sink(out);
    EXPECT_EQ(Run_Batch(feed, sink, err, settings), kExitRowsFailed);
    EXPECT_EQ(err.str(),
              "halvarin batch: line 3: the birth was changed while the batch ran: it now keeps "
              "points the output has no columns for (run the batch again)\n");
    const auto rows = Csv_Rows(out.str());
    // The refused birth ends neither the batch nor the output: the first birth's row is written as
    // usual.
    ASSERT_EQ(rows.size(), 1u) << out.str();
    EXPECT_EQ(rows[0].at("sun"), "112");
  }
}

TEST_F(BirthsCommand, ExportThenImportIntoAnEmptyLibraryGivesTheSameBytes) {
  ASSERT_EQ(Halvarin({"births", "import", Write("in.csv", kImport)}).status, 1);
  // Adds what the imported rows do not have: an unknown time, the precise sky, traditional
  // numbering, and a note with a line break and quotes, which the export has to quote and the
  // import to read back.
  std::vector<std::string> unknown = {
      "births",     "add",         "--name",      "Mira",   "--date",
      "2001-03-04", "--time",      "unknown",     "--zone", "0",
      "--lon",      "0:00E",       "--lat",       "51:30N", "--sky",
      "precise",    "--numbering", "traditional", "--note", "line one\nline \"two\""};
  ASSERT_EQ(Halvarin(unknown).status, 0);
  const std::string exported = File("out.csv");
  const Result first = Halvarin({"births", "export", "--output", exported});
  ASSERT_EQ(first.status, 0) << first.err;
  Use_Library("empty.sqlite");
  const Result imported = Halvarin({"births", "import", exported});
  ASSERT_EQ(imported.status, 0) << imported.err;
  // Two births came from kImport and one from the add. None is refused, so the export writes
  // nothing that the import does not accept.
  EXPECT_EQ(imported.out, "saved 3 births, 0 already in the library, 0 refused\n");
  const Result second = Halvarin({"births", "export"});
  ASSERT_EQ(second.status, 0) << second.err;
  // The first export went to a file and the second to standard output, so this also shows that
  // both ways give the same bytes.
  EXPECT_EQ(second.out, Read(exported));
  // The export's columns run window, sky, numbering, so 'unknown' stands in the window cell: that
  // is where a birth without a known time is marked.
  EXPECT_NE(second.out.find("unknown,precise,traditional"), std::string::npos) << second.out;
}

TEST_F(BirthsCommand, ABatchOfSavedBirthsIsTheBatchOfTheirExport) {
  ASSERT_EQ(Halvarin({"births", "import", Write("in.csv", kImport)}).status, 1);
  const Result exported = Halvarin({"births", "export", "--output", File("all.csv")});
  ASSERT_EQ(exported.status, 0);
  const Result fromCsv = Halvarin({"batch", File("all.csv")});
  ASSERT_EQ(fromCsv.status, 0) << fromCsv.err;
  const Result saved = Halvarin({"batch", "--births"});
  ASSERT_EQ(saved.status, 0) << saved.err;
  // Reading straight from the library and reading its export must agree to the byte, so a change
  // to what either one carries along has to be made in both.
  EXPECT_EQ(saved.out, fromCsv.out);
  EXPECT_EQ(std::count(saved.out.begin(), saved.out.end(), '\n'), 3) << saved.out;
  // The batch takes the same kind of search text as the list. 'comma' is found only in Asha's
  // note, which leaves the header and one row.
  const Result some = Halvarin({"batch", "--births", "comma"});
  EXPECT_EQ(std::count(some.out.begin(), some.out.end(), '\n'), 2) << some.out;
}

// A note is free text: it may hold line breaks and tabs, and a batch of the
// saved births reads the birth and carries the note through, quoted, as the
// export writes it; other control characters are refused where a note is
// taken.
TEST_F(BirthsCommand, ANoteOfSeveralLinesIsKeptAndABatchReadsItsBirth) {
  std::vector<std::string> add = kRaviAdd;
  add.back() = "line one\nline\ttwo\r\nthree, \"quoted\"";
  const Result added = Halvarin(add);
  ASSERT_EQ(added.status, 0) << added.err;
  // The second birth has the same entries and only another note, which does not make it a
  // different birth, so it needs --again.
  std::vector<std::string> again = kRaviAdd;
  again.push_back("--again");
  ASSERT_EQ(Halvarin(again).status, 0);
  const Result batch = Halvarin({"batch", "--births"});
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(batch.err, "");
  // The cell is quoted as a whole and the quotes inside it are doubled, while the tab and both
  // kinds of line end stay as entered.
  EXPECT_NE(batch.out.find(",\"line one\nline\ttwo\r\nthree, \"\"quoted\"\"\","), std::string::npos)
      << batch.out;
  // Its rows are those of a batch of the export, and the next row's line is
  // counted past the note's line ends.
  const Result exported = Halvarin({"births", "export", "--output", File("all.csv")});
  ASSERT_EQ(exported.status, 0) << exported.err;
  const Result fromCsv = Halvarin({"batch", File("all.csv")});
  EXPECT_EQ(fromCsv.status, 0) << fromCsv.err;
  EXPECT_EQ(batch.out, fromCsv.out);
  const Result json = Halvarin({"batch", "--births", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("{\"line\": 5, \"name\": \"Ravi\""), std::string::npos) << json.out;

  for (const char* note : {"bell\a", "escape\x1b[2J"}) {
    add.back() = note;
    const Result refused = Halvarin(add);
    EXPECT_EQ(refused.status, 2) << note;
    EXPECT_NE(refused.err.find("--note holds a control character"), std::string::npos)
        << refused.err;
  }
  const Result imported = Halvarin({"births", "import",
                                    Write("controls.csv",
                                          "name,date,time,zone,dst,lon,lat,note\nRavi,1990-07-15,"
                                          "08:30,34,,77:13E,28:36N,\"a\x07\"\n")});
  // The same rule holds for an import, but there it costs only the row: the status is 1, and the
  // message gives the line and the column.
  EXPECT_EQ(imported.status, 1);
  EXPECT_NE(imported.err.find("line 2: the cell of column 'note' holds a control character"),
            std::string::npos)
      << imported.err;
}

TEST_F(BirthsCommand, ADamagedLibraryIsReportedAndReadingsStillWork) {
  ASSERT_EQ(Halvarin(kRaviAdd).status, 0);
  {
    // Opening for both reading and writing changes the first bytes in place and keeps the rest; a
    // plain output stream would empty the file. The inner block closes the file before it is read
    // again.
    std::fstream file(library_, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(0);
    file << "not a database at all";
  }
  const std::string before = Read(library_);
  const Result listed = Halvarin({"births", "list"});
  EXPECT_EQ(listed.status, 2);
  EXPECT_NE(listed.err.find("is damaged"), std::string::npos) << listed.err;
  EXPECT_EQ(Halvarin(kRaviAdd).status, 2);
  // Neither the list nor the add may write to the damaged file, by repairing it or by starting
  // anew. EXPECT_TRUE keeps a failure from printing the bytes of both files.
  EXPECT_TRUE(Read(library_) == before);
  // A reading whose entries are all on the command line does not depend on the state of the
  // library.
  EXPECT_EQ(Halvarin(kExample).status, 0);
}

}  // namespace
}  // namespace halvarin

namespace halvarin {
namespace {

// A birth of 1850 is kept with the precise sky, which reads it, and refused
// with the classic sky, which does not; its reading, timeline and batch are
// those of its entries.
TEST_F(BirthsCommand, ABirthOutsideTheClassicYearsIsKeptWithThePreciseSky) {
  // Holds the entries without a command word, so the same list can follow births add, reading and
  // timeline.
  const std::vector<std::string> entries = {"--name", "Old",   "--date", "1850-03-10",
                                            "--time", "09:15", "--zone", "29",
                                            "--lon",  "0:07W", "--lat",  "51:30N"};
  const auto with = [](std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  // No sky is named, so this is the classic one, whose years begin in 1901.
  const Result classic = Halvarin(with({"births", "add"}, entries));
  EXPECT_EQ(classic.status, 2);
  EXPECT_NE(classic.err.find("the year must be from 1901 to 2050; got 1850"), std::string::npos)
      << classic.err;
  const Result added = Halvarin(with(with({"births", "add"}, entries), {"--sky", "precise"}));
  ASSERT_EQ(added.status, 0) << added.err;
  const Result direct = Halvarin(with(with({"reading"}, entries), {"--sky", "precise", "--json"}));
  ASSERT_EQ(direct.status, 0) << direct.err;
  // Add printed '1' and a line end; dropping the last character leaves the id to pass to --birth.
  const Result saved =
      Halvarin({"reading", "--birth", added.out.substr(0, added.out.size() - 1), "--json"});
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(saved.out, direct.out);
  const std::vector<std::string> span = {"--to-age", "40", "--format", "csv"};
  const Result timeline =
      Halvarin(with(with(with({"timeline"}, entries), {"--sky", "precise"}), span));
  ASSERT_EQ(timeline.status, 0) << timeline.err;
  // Age 40 is reached in March 1890, so a date in 1889 shows that the timeline covers years the
  // classic sky does not.
  EXPECT_NE(timeline.out.find("1889-"), std::string::npos) << timeline.out;
  // No sky is given here: it has to come from the saved birth, or the year would be refused.
  EXPECT_EQ(Halvarin(with({"timeline", "--birth", "1"}, span)).out, timeline.out);
  const Result batch = Halvarin({"batch", "--births", "--json", "--sky", "precise"});
  ASSERT_EQ(batch.status, 0) << batch.err;
  // The library holds one birth, so the batch prints one JSON object that can be parsed whole.
  // Only the bodies are compared, since a batch line has fields of its own, such as its line
  // number.
  EXPECT_EQ(Json_Of(batch.out)["bodies"], Json_Of(direct.out)["bodies"]);
}

}  // namespace
}  // namespace halvarin
