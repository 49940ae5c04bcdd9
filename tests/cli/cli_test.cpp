/*
 * Runs the program's commands in-process through Halvarin, which gives back the exit status,
 * standard output and standard error, and checks these against fixed texts or against the
 * library's own answers. Most tests start from the example birth in kExample or from Place_Args,
 * change an option with With or Precise, and read the JSON back. Two readings that should agree
 * are compared by their "bodies" member, bit for bit. Tests that change the environment or signal
 * handling put the former state back, since the whole process shares it.
 */
#include "cli/cli.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <swephexp.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <tuple>

#include "astro/precise_sky.h"
#include "atlas/offset.h"
#include "birth/zone_table.h"
#include "reading/reading.h"
#include "reading/window_text.h"
#include "request/entry_values.h"
#include "sabian/sabian_table.h"
#include "support/example_entries.h"
#include "support/run_command.h"
#include "support/run_reading.h"
#include "support/sky_source.h"

namespace halvarin {
namespace {

using test_support::Halvarin;
using test_support::Json_Of;
using test_support::kExample;
using test_support::Result;

// Gives a copy of args with one option changed: a value replaces the one after the key, or is
// added at the end with its key when the key is absent; nullopt takes out the key and its value.
// Since args comes by value, calls can be nested and kExample itself stays as it is. The key must
// be one that a value follows, because the element after it is overwritten or erased unasked.
std::vector<std::string> With(std::vector<std::string> args, const std::string& key,
                              std::optional<std::string> value) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == key) {
      if (value) {
        args[i + 1] = *value;
      } else {
        // Two elements go, the key and its value. Taking out the key alone would leave the value
        // behind as a stray argument, and the command would be refused for that and not for the
        // missing option.
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      }
      return args;
    }
  }
  // Reached when the key was not found. Asked to remove an option that is not there, the function
  // returns the arguments unchanged.
  if (value) {
    args.push_back(key);
    args.push_back(*value);
  }
  return args;
}

TEST(ZonesCommand, ListsTheSeventyOneEntries) {
  const Result r = Halvarin({"zones"});
  EXPECT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::string line;
  int count = 0;
  // The count serves twice: it is the list position expected at the start of the line and the
  // index of the table row whose text must follow the tab.
  while (std::getline(lines, line)) {
    EXPECT_EQ(line, std::to_string(count) + "\t" +
                        std::string(ZoneTable[static_cast<std::size_t>(count)].text));
    ++count;
  }
  // 71 entries have the positions 0 to 70, the same range that --zone names when it refuses 71.
  EXPECT_EQ(count, 71);
}

TEST(ReadingCommand, TheOverviewExampleInText) {
  const Result r = Halvarin(kExample);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const SabianTable table = LoadSabianTable();
  // Pieces of the text are looked for, not the whole output. Two signs that look alike are in use:
  // coordinates have the degree sign, 77°13', and degree names the ordinal sign, 22º Cancer. The
  // number in brackets counts round the whole circle: Cancer is the fourth sign, so 22º Cancer is
  // 3 * 30 + 22 = 112. The focus and the quest are the next two degrees, 113 and 114.
  for (const std::string expected :
       {"Halvarin v1.40\nSabian Symbol Astrology Reading for Ravi\n",
        "Date of Birth: 15 July 1990\n", "Time of Birth: 08:30:00\n",
        "Zone: Indian Time, IST, +5.3\n", "Daylight Saving Time: No\n", "Longitude: 77°13' East\n",
        "Latitude: 28°36' North\n", "Sabian Symbol For Sun\n=====================\n",
        "\nKarmic Condition: 22º Cancer (112)\n", "\nFocus: 23º Cancer (113)\n",
        "\nQuest: 24º Cancer (114)\n", "Sabian Symbol For Moon\n",
        "\nKarmic Condition: 17º Aries (17)\n", "\nQuest: 19º Aries (19)\n"}) {
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected;
  }
  // The long texts are taken from the table, so the test keeps no copy of them: the symbol of the
  // body's own degree, 112, and the interpretation of the focus, 113.
  EXPECT_NE(r.out.find(std::string(table.SabianMeaning(112))), std::string::npos);
  EXPECT_NE(r.out.find(std::string(table.SabianDesc(113))), std::string::npos);
  // The sections must stand in the order of the bodies; the offsets at which their headings are
  // first found show it.
  EXPECT_LT(r.out.find("For Sun\n"), r.out.find("For Moon\n"));
  EXPECT_LT(r.out.find("For Moon\n"), r.out.find("For Mercury\n"));
  EXPECT_LT(r.out.find("For Jupiter\n"), r.out.find("For Saturn\n"));
}

TEST(ReadingCommand, JsonCarriesTheFullReading) {
  std::vector<std::string> args = kExample;
  args.push_back("--json");
  const Result r = Halvarin(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject root = Json_Of(r.out);
  // The correction is what takes the local clock to universal time, so its sign is opposite to the
  // zone's: for +5:30 both parts are negative, and 08:30 becomes 03:00.
  EXPECT_EQ(root["zoneCorrection"].toObject()["hours"].toInt(), -5);
  EXPECT_EQ(root["zoneCorrection"].toObject()["minutes"].toInt(), -30);
  const QJsonArray bodies = root["bodies"].toArray();
  ASSERT_EQ(bodies.size(), 7);

  // The same birth is read a second time through the library, without the command line between.
  // What the JSON holds is then measured against this reading, so the example entries and kExample
  // must go on describing one birth.
  const Reading reading = *Run_Reading(test_support::Example_Entries()).reading;
  const SabianTable table = LoadSabianTable();
  const char* captions[] = {"Karmic Condition", "Focus", "Quest"};
  for (int k = 0; k < 7; ++k) {
    const QJsonObject body = bodies[k].toObject();
    EXPECT_EQ(body["body"].toString().toStdString(), kBodyNames[static_cast<std::size_t>(k)]);
    // The longitude reads back as the very same double.
    EXPECT_EQ(body["longitude"].toDouble(),
              reading.positions.longitudes[static_cast<std::size_t>(k)]);
    // The degree printed must be the library's, and from here on it is also the start of the three
    // positions checked below.
    const int degree = body["degree"].toInt();
    EXPECT_EQ(degree, reading.symbols[static_cast<std::size_t>(k)]);
    const QJsonArray positions = body["positions"].toArray();
    ASSERT_EQ(positions.size(), 3);
    int n = degree;
    // The three positions are the body's degree and the two after it, and the count goes from 360
    // back to 1. A body at 359 would have 359, 360 and 1.
    for (int i = 0; i < 3; ++i, n = n == 360 ? 1 : n + 1) {
      const QJsonObject p = positions[i].toObject();
      EXPECT_EQ(p["position"].toString(), captions[i]);
      EXPECT_EQ(p["degree"].toInt(), n);
      EXPECT_EQ(p["symbol"].toString().toStdString(), table.SabianMeaning(n));
      EXPECT_EQ(p["interpretation"].toString().toStdString(), table.SabianDesc(n));
    }
  }
  EXPECT_EQ(bodies[0].toObject()["positions"].toArray()[0].toObject()["name"].toString(),
            QString::fromUtf8("22º Cancer"));
}

TEST(ReadingCommand, AcceptsEquivalentSpellings) {
  const Result reference = Halvarin(kExample);
  const std::vector<std::vector<std::string>> variants = {
      With(kExample, "--time", "08:30:59"),  // seconds are ignored
      With(kExample, "--zone", "Indian Time, IST, +5.3"),
      With(kExample, "--lat", "10:00S"),  // latitude has no influence on the degrees
  };
  for (const auto& args : variants) {
    const Result r = Halvarin(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // The birth data shows the entries as given; the reading itself is the same.
    const std::string from = "Sabian Symbol For Sun";
    // The comparison starts at the first body's heading and runs to the end of the text, so the
    // entries printed above it may differ and the readings may not.
    EXPECT_EQ(r.out.substr(r.out.find(from)), reference.out.substr(reference.out.find(from)));
  }
  // The same entries in the other spelling: option and value joined by an equals sign, and small
  // letters for east and north. Here the whole output must match, because the birth data is
  // printed from the entries as understood and not as typed.
  std::vector<std::string> equals = {"reading",      "--name=Ravi", "--date=1990-07-15",
                                     "--time=08:30", "--zone=34",   "--lon=77:13e",
                                     "--lat=28:36n"};
  EXPECT_EQ(Halvarin(equals).out, reference.out);
}

TEST(ReadingCommand, DaylightSavingMovesOnlyTheMoon) {
  std::vector<std::string> args = kExample;
  args.push_back("--json");
  const QJsonObject plain = Json_Of(Halvarin(args).out);
  // The flag is added to the arguments of the first run, so the two runs differ in nothing else.
  args.push_back("--dst");
  const QJsonObject dst = Json_Of(Halvarin(args).out);
  for (int k = 0; k < 7; ++k) {
    const double a = plain["bodies"].toArray()[k].toObject()["longitude"].toDouble();
    const double b = dst["bodies"].toArray()[k].toObject()["longitude"].toDouble();
    // Index 1 is the Moon, second in the order of the bodies. The other six are compared as exact
    // doubles: in the classic sky the extra hour must not change even their last bit.
    if (k == 1) {
      EXPECT_NE(a, b);
    } else {
      EXPECT_EQ(a, b) << k;
    }
  }
}

TEST(ReadingCommand, RefusalsGoToStderrWithStatusTwo) {
  // When whole is true the message is what follows "halvarin reading: ", which the loop puts in
  // front, and it must be the complete output. When it is false the message already carries that
  // start, and only the beginning of the output is compared. A new row has to follow the one form
  // or the other.
  struct Case {
    std::vector<std::string> args;
    std::string message;  // the whole of stderr, or its start
    bool whole;
  } const cases[] = {
      // The form's checks, in the form's order, with the form's messages
      // after the program's and the command's names.
      {With(kExample, "--name", std::nullopt), "Please Enter Name\n", true},
      {With(kExample, "--name", "   "), "Please Enter Name\n", true},
      {With(kExample, "--lon", "180:00E"),
       "Please Enter Value Between 0 And 179 in the Degree of Longitude\n", true},
      {With(kExample, "--lon", "77:60E"),
       "Please Enter Value Between 0 And 59 in the  Minute of Longitude\n", true},
      {With(kExample, "--lat", "90:00N"),
       "Please Enter Value Between 0 And 89 in the Degree of Latitude\n", true},
      {With(kExample, "--lat", "28:60N"),
       "Please Enter Value Between 0 And 59 in the  Minute of Latitude\n", true},
      {With(kExample, "--date", "1901-02-29"), "Please Enter Correct Date Or Month!\n", true},
      {With(kExample, "--date", "1990-04-31"), "Please Enter Correct Date Or Month !\n", true},
      // Malformed options and dates the lists could not hold.
      {With(kExample, "--date", std::nullopt), "halvarin reading: --date", false},
      {With(kExample, "--date", "1900-12-31"),
       "halvarin reading: the year must be from 1901 to 2050", false},
      {With(kExample, "--date", "2051-01-01"),
       "halvarin reading: the year must be from 1901 to 2050", false},
      {With(kExample, "--date", "1990-13-01"), "halvarin reading: the month must be from 1 to 12",
       false},
      {With(kExample, "--date", "1990-01-32"), "halvarin reading: the day must be from 1 to 31",
       false},
      {With(kExample, "--date", "1990-1-x"), "halvarin reading: --date takes YYYY-MM-DD", false},
      {With(kExample, "--date", "15.07.1990"), "halvarin reading: --date takes YYYY-MM-DD", false},
      {With(kExample, "--time", "24:00"), "halvarin reading: the hour must be from 0 to 23", false},
      {With(kExample, "--time", "08:60"), "halvarin reading: the minute must be from 0 to 59",
       false},
      {With(kExample, "--time", "08:30:60"), "halvarin reading: the second must be from 0 to 59",
       false},
      {With(kExample, "--time", "8h30"), "halvarin reading: --time takes HH:MM", false},
      {With(kExample, "--time", "-1:30"), "halvarin reading: --time takes HH:MM", false},
      {With(kExample, "--zone", "71"),
       "halvarin reading: --zone takes a list position from 0 to 70", false},
      {With(kExample, "--zone", "Indian"), "halvarin reading: --zone takes a list position", false},
      {With(kExample, "--zone", std::nullopt), "halvarin reading: --zone is missing", false},
      {With(kExample, "--lon", "77:13"), "halvarin reading: --lon takes DEG:MIN followed by E or W",
       false},
      {With(kExample, "--lon", "77:13N"),
       "halvarin reading: --lon takes DEG:MIN followed by E or W", false},
      {With(kExample, "--lat", "28N"), "halvarin reading: --lat takes DEG:MIN followed by N or S",
       false},
      {With(kExample, "--lat", "28:1:2N"),
       "halvarin reading: --lat takes DEG:MIN followed by N or S", false},
      {With(kExample, "--colour", "red"), "halvarin reading: unknown option '--colour'", false},
  };
  // Spaces count in the messages compared here. Minutes are refused with two blanks before the
  // word Minute; 29 February 1901, not a leap year, gets "Month!" while 31 April gets "Month !".
  // Tidying such a text in the table would make its row fail.
  for (const auto& c : cases) {
    const Result r = Halvarin(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.out, "") << c.message;
    if (c.whole) {
      EXPECT_EQ(r.err, "halvarin reading: " + c.message);
    } else {
      EXPECT_EQ(r.err.substr(0, c.message.size()), c.message) << r.err;
    }
  }
  // An option left out gets a message of its own, which tells what the value is for and shows an
  // example; a malformed value, below, gets the expected form and the value that was given.
  const Result lon = Halvarin(With(kExample, "--lon", std::nullopt));
  EXPECT_EQ(lon.err,
            "halvarin reading: --lon is missing: the birth place's longitude, DEG:MIN followed by "
            "E or W, for example 77:13E\n");
  const Result lat = Halvarin(With(kExample, "--lat", std::nullopt));
  EXPECT_EQ(lat.err,
            "halvarin reading: --lat is missing: the birth place's latitude, DEG:MIN followed by "
            "N or S, for example 28:36N\n");
  // Digits, a colon, digits and the letter: nothing else, as the form's
  // digit-only boxes hold nothing else.
  for (const std::string value :
       {"77:13EE", "77:13WE", "77:13eE", "0:-0E", "77:13 E", "77:13.5E", " 77:13E", "+77:13E",
        "77:+13E", "77:1e1E", "77 :13E", "12a:00E", "77:E", ":13E", "77:13E ", "\t77:13E"}) {
    // Quoted gives the value as messages show it, with its quotes and escapes. The expected text
    // already ends in an opening quote, so the first character is dropped. For the value that
    // begins with a tab the message must show \t and not the tab itself.
    EXPECT_EQ(
        Halvarin(With(kExample, "--lon", value)).err,
        "halvarin reading: --lon takes DEG:MIN followed by E or W, for example 77:13E; got '" +
            Quoted(value).substr(1) + "\n");
  }
  EXPECT_EQ(Halvarin(With(kExample, "--lat", "28:x1N")).err,
            "halvarin reading: --lat takes DEG:MIN followed by N or S, for example 28:36N; got "
            "'28:x1N'\n");
  std::vector<std::string> twice = kExample;
  // A repeated option is refused, and the later value does not quietly replace the first one.
  twice.insert(twice.end(), {"--name", "Other"});
  EXPECT_EQ(Halvarin(twice).err, "halvarin reading: --name is given twice\n");
  std::vector<std::string> dangling = kExample;
  // This --name is a second one and also lacks its value. Either reason is enough to refuse it, so
  // the test asks for the status and leaves the message open.
  dangling.push_back("--name");
  EXPECT_EQ(Halvarin(dangling).status, 2);
  std::vector<std::string> flagValue = kExample;
  // A flag stands for itself: the joined form that other options accept is refused for it,
  // whatever the value says.
  flagValue.push_back("--dst=yes");
  EXPECT_EQ(Halvarin(flagValue).err, "halvarin reading: --dst takes no value\n");
}

TEST(Commands, EveryErrorLineNamesTheProgramAndTheCommand) {
  // The refusals come from different places: the checks on the form's entries, the reading of
  // options, a degree outside the table, an argument too many, a file that cannot be opened, and
  // an option without its value. The first element of each row must be the command, because the
  // loop builds the expected start of the line from it.
  const std::vector<std::vector<std::string>> refused = {With(kExample, "--name", std::nullopt),
                                                         With(kExample, "--lat", "90:00N"),
                                                         With(kExample, "--date", "1990-04-31"),
                                                         With(kExample, "--zone", "x"),
                                                         {"symbols", "0"},
                                                         {"zones", "x"},
                                                         {"batch", "/nonexistent/in.csv"},
                                                         {"reading", "--output"}};
  for (const auto& args : refused) {
    const Result r = Halvarin(args);
    EXPECT_EQ(r.status, 2) << r.err;
    // A match at position 0 means that the line starts with the program and the command. Exactly
    // one line end then shows that the refusal is a single line, with no second message or usage
    // text after it.
    EXPECT_EQ(r.err.rfind("halvarin " + args[0] + ": ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST(Commands, EchoedValuesAreEscapedAndCut) {
  // The zone option serves as the way in, since its refusal repeats the value it got. The cut is
  // made after 80 characters, not bytes: 79 letters and an é are 80 characters in 81 bytes, so
  // that é stays whole and the second one gives way to the dots.
  struct Case {
    std::string value, shown;
  } const cases[] = {
      {"a\nb", "'a\\nb'"},
      {"tab\there\r", "'tab\\there\\r'"},
      {"bell\x07\x1b[31m", "'bell\\x07\\x1B[31m'"},
      {"caf\xE9", "'caf\\xE9'"},
      {"\xC3\xA9t\xC3\xA9", "'\xC3\xA9t\xC3\xA9'"},  // UTF-8 stays as it is
      {"\xC2\x85", "'\\u0085'"},                     // a C1 control
      {"\xED\xA0\x80", "'\\xED\\xA0\\x80'"},         // a surrogate is not UTF-8
      {"back\\slash", "'back\\\\slash'"},
      {std::string(500, 'x'), "'" + std::string(80, 'x') + "...'"},
      {std::string(79, 'y') + "\xC3\xA9\xC3\xA9", "'" + std::string(79, 'y') + "\xC3\xA9...'"},
  };
  for (const Case& c : cases) {
    const Result r = Halvarin(With(kExample, "--zone", c.value));
    EXPECT_EQ(r.status, 2);
    const std::string tail = "; got " + c.shown + "\n";
    // Sizes are unsigned, so a message shorter than the expected tail would make the subtraction
    // below wrap round. Stopping here turns that into a plain failure.
    ASSERT_GE(r.err.size(), tail.size());
    EXPECT_EQ(r.err.substr(r.err.size() - tail.size()), tail) << r.err;
  }
}

TEST(Commands, HelpAfterOtherOptionsGivesTheCommandsHelp) {
  const std::string readingHelp = Halvarin({"reading", "--help"}).out;
  ASSERT_EQ(readingHelp.rfind("Usage: halvarin reading", 0), 0u);
  std::vector<std::string> args = kExample;
  args.push_back("--help");
  // The entries before --help are complete and would make a good reading; the help must come out
  // instead, and with status 0.
  EXPECT_EQ(Halvarin(args).status, 0);
  EXPECT_EQ(Halvarin(args).out, readingHelp);
  // Help wins over a bad value: the date would be refused by itself, yet the answer is the help
  // text.
  EXPECT_EQ(Halvarin({"reading", "--date", "bad", "-h"}).out, readingHelp);
  EXPECT_EQ(Halvarin({"symbols", "12", "--help"}).out, Halvarin({"symbols", "--help"}).out);
  EXPECT_EQ(Halvarin({"zones", "--help"}).out.rfind("Usage: halvarin zones", 0), 0u);
  EXPECT_EQ(Halvarin({"places", "Pune", "--json", "--help"}).out,
            Halvarin({"places", "--help"}).out);
  // An option that takes a value, last and without it: no help asked.
  EXPECT_EQ(Halvarin({"reading", "--name"}).err, "halvarin reading: --name needs a value\n");
  // Two things are wrong here, the date and the missing value of --name. The missing value is the
  // one reported, so it is noticed before the date is looked at.
  EXPECT_EQ(Halvarin({"reading", "--date", "x", "--name"}).err,
            "halvarin reading: --name needs a value\n");
  EXPECT_EQ(Halvarin({"batch", "--jobs"}).err, "halvarin batch: --jobs needs a value\n");
  EXPECT_EQ(Halvarin({"batch", "in.csv", "--jobs", "2", "--help"}).out,
            Halvarin({"batch", "--help"}).out);
  // As an option's value it asks for no help, and an option is never a
  // value: the refusal names both.
  const Result named = Halvarin(With(kExample, "--name", "--help"));
  // The word after --name could be meant as its value or as an option of its own. The command
  // guesses neither way: it refuses, and shows the joined form for a name that really begins with
  // dashes.
  EXPECT_EQ(named.status, 2) << named.err;
  EXPECT_EQ(named.out, "");
  EXPECT_EQ(named.err,
            "halvarin reading: --name needs a value, not the option '--help' (a value "
            "that begins with dashes is given as --name=--help)\n");
}

// Output that cannot be written makes every command fail and say why.
TEST(Commands, AFailedStandardOutputIsAnError) {
  // The commands cover text of different origin and length, among them the help and the version,
  // which must notice a failed write just as a reading does.
  const std::vector<std::vector<std::string>> commands = {
      kExample,   {"symbols"},           {"symbols", "1"}, {"zones"},
      {"--help"}, {"reading", "--help"}, {"--version"},    {"places", "Pune"}};
  // Runs a command with its standard output going to the given descriptor, while messages still go
  // to a string. The out member stays empty, because whatever was written went to the descriptor.
  const auto run = [](const std::vector<std::string>& args, int fd) {
    std::ostringstream err;
    const int status = Run_Command_To_Fd(args, fd, err);
    return Result{status, "", err.str()};
  };
  // Gives the start expected of an error line. Arguments that begin with an option, such as
  // --version, have no command to name, so the program stands alone: "halvarin: " against
  // "halvarin zones: ".
  const auto name = [](const std::vector<std::string>& args) {
    return args[0].rfind("--", 0) == 0 ? std::string("halvarin: ") : "halvarin " + args[0] + ": ";
  };
  // A full disk.
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  // On Linux a write to this device fails as if the disk were full, which gives the error without
  // filling one.
  ASSERT_GE(full, 0);
  for (const auto& args : commands) {
    const Result r = run(args, full);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_EQ(r.err, name(args) + "cannot write standard output: No space left on device\n");
  }
  close(full);
  // A closed standard output.
  int closed = open("/dev/null", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(closed, 0);
  // The variable keeps its number after the close, so a write to it is refused as a bad
  // descriptor, as happens to a program started with its standard output closed.
  close(closed);
  for (const auto& args : commands) {
    EXPECT_EQ(run(args, closed).err,
              name(args) + "cannot write standard output: Bad file descriptor\n");
  }
  // A reader gone, SIGPIPE ignored.
  int pipes[2];
  ASSERT_EQ(pipe(pipes), 0);
  close(pipes[0]);
  // With the reading end closed, a write raises SIGPIPE, whose default action would end the whole
  // test program. While the signal is ignored the write returns an error instead, and the command
  // can report it. The former handler is put back after the loop.
  const auto previous = signal(SIGPIPE, SIG_IGN);
  for (const auto& args : commands) {
    const Result r = run(args, pipes[1]);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, name(args) + "cannot write standard output: Broken pipe\n");
  }
  signal(SIGPIPE, previous);
  close(pipes[1]);
  // Written in full, the status is the command's own.
  int good[2];
  ASSERT_EQ(pipe(good), 0);
  // Nobody reads from the pipe while the command runs, so its output has to fit in the pipe's
  // buffer or the write would wait for ever. The text of one degree is short enough; all the
  // degrees might not be.
  const Result ok = run({"symbols", "1"}, good[1]);
  // The writing end is closed before the read. If the command had written nothing, the read then
  // returns 0 at once instead of waiting for more.
  close(good[1]);
  char buffer[4096];
  const ssize_t n = read(good[0], buffer, sizeof buffer);
  close(good[0]);
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.err, "");
  // A failed read gives -1, which as an unsigned length would be enormous; it is taken as an empty
  // string, and the comparison fails in the ordinary way.
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0),
            Halvarin({"symbols", "1"}).out);
}

// Builds a reading for a birth at a named place, without zone or coordinates, so that these have
// to come from the place. The --json stands last, and a test that wants the text takes it off the
// end; options that callers add go behind it.
std::vector<std::string> Place_Args(const std::string& place, const std::string& date,
                                    const std::string& time) {
  return {"reading", "--name", "Ravi", "--date", date, "--time", time, "--place", place, "--json"};
}

// A place with namesakes close beside it in other clocks: the reading goes
// out at the one taken, and standard error says which and names the others.
TEST(ReadingCommand, APlaceWithCloseNamesakesInOtherClocksIsSaid) {
  const Result bare = Halvarin(Place_Args("Springfield", "1990-07-15", "12:00"));
  ASSERT_EQ(bare.status, 0) << bare.err;
  // The place taken is read from the JSON rather than written here, so the check is that the note
  // and the reading name the same Springfield, whichever the atlas puts first.
  const std::string taken = Json_Of(bare.out)["birthPlace"].toString().toStdString();
  EXPECT_NE(bare.err.find("halvarin reading: Springfield: taken as " + taken + "; also "),
            std::string::npos)
      << bare.err;
  EXPECT_NE(bare.err.find("Springfield, Massachusetts"), std::string::npos) << bare.err;
  EXPECT_NE(bare.err.find("name the region to choose"), std::string::npos) << bare.err;
  // A village whose name is a slip from a far larger city: taken, and said.
  const Result slip = Halvarin(Place_Args("Johannesberg", "1990-07-15", "12:00"));
  ASSERT_EQ(slip.status, 0) << slip.err;
  // The name is matched as it is spelled, so the village is used and the larger city is only
  // mentioned. That differs from a misspelling that matches no place, which the reading refuses.
  EXPECT_EQ(slip.err,
            "halvarin reading: Johannesberg: taken as Johannesberg, Bavaria, Germany; a typing "
            "slip away: Johannesburg, Gauteng, South Africa\n");
  // Named with its region, or a name without such namesakes: nothing said.
  for (const char* place : {"Springfield, Illinois", "Pune", "Paris"}) {
    const Result r = Halvarin(Place_Args(place, "1990-07-15", "12:00"));
    EXPECT_EQ(r.status, 0) << place << ": " << r.err;
    // An empty standard error matters as much as the status: a note that appeared for plain names
    // too would soon go unread.
    EXPECT_EQ(r.err, "") << place;
  }
}

TEST(ReadingCommand, APlaceGivesTheZoneEntryAndBoxForTheOffsetInForce) {
  // The zone is a list position, and the box stays clear in each row, even in summer: New York in
  // July takes entry 24, which stands for -4:00 by itself, and summerTime alone tells what the
  // clock was called. Several entries may share an offset: for +1:00 London and Dublin get 16,
  // Windhoek and Prague 20. London in January 1970 was an hour ahead without its being summer
  // time.
  const struct {
    const char* place;
    const char* date;
    const char* time;
    int zone;
    bool dst;
    int utcOffsetMinutes;
    bool summerTime;  // in force at the place, whatever box the classic sky takes
    const char* timeZone;
  } cases[] = {
      {"Pune, India", "1990-07-15", "08:30", 34, false, 330, false, "Asia/Kolkata"},
      {"New York", "1990-07-15", "12:00", 24, false, -240, true, "America/New_York"},
      {"New York", "1990-01-15", "12:00", 27, false, -300, false, "America/New_York"},
      {"London, UK", "1970-01-15", "12:00", 16, false, 60, false, "Europe/London"},
      {"Sydney, Australia", "1990-01-15", "12:00", 7, false, 660, true, "Australia/Sydney"},
      {"Chicago", "1990-12-01", "06:00", 21, false, -360, false, "America/Chicago"},
      // Summer time as the people there call it.
      {"Dublin, Ireland", "1990-07-15", "12:00", 16, false, 60, true, "Europe/Dublin"},
      {"Dublin, Ireland", "1990-02-15", "12:00", 29, false, 0, false, "Europe/Dublin"},
      {"Windhoek", "2000-07-15", "12:00", 20, false, 60, false, "Africa/Windhoek"},
      {"Windhoek", "2000-01-15", "12:00", 26, false, 120, false, "Africa/Windhoek"},
      {"Casablanca", "2020-05-10", "12:00", 29, false, 0, false, "Africa/Casablanca"},
      {"Casablanca", "2020-07-15", "12:00", 20, false, 60, false, "Africa/Casablanca"},
      {"Prague", "1947-01-15", "12:00", 29, false, 0, false, "Europe/Prague"},
      {"Prague", "1946-11-15", "12:00", 20, false, 60, false, "Europe/Prague"},
      {"Prague", "1946-07-15", "12:00", 19, false, 120, true, "Europe/Prague"},
      // China's summer time of 1990: a plain standard time of the same offset.
      {"Beijing", "1990-07-28", "12:00", 38, false, 540, true, "Asia/Shanghai"},
  };
  for (const auto& c : cases) {
    const Result r = Halvarin(Place_Args(c.place, c.date, c.time));
    ASSERT_EQ(r.status, 0) << c.place << ": " << r.err;
    const QJsonObject json = Json_Of(r.out);
    EXPECT_EQ(json["zone"].toInt(), c.zone) << c.place;
    EXPECT_EQ(json["dst"].toBool(), c.dst) << c.place;
    EXPECT_EQ(json["utcOffsetMinutes"].toInt(), c.utcOffsetMinutes) << c.place;
    // A missing member reads as false, so without this check the rows that expect false would pass
    // even if summerTime were not written at all.
    ASSERT_TRUE(json["summerTime"].isBool()) << c.place;
    EXPECT_EQ(json["summerTime"].toBool(), c.summerTime) << c.place;
    EXPECT_EQ(json["timeZone"].toString().toStdString(), c.timeZone) << c.place;
    // Qt gives the keys of an object in sorted order, so the list here is alphabetical. As it is
    // compared whole, a further member in the place object would fail the test.
    EXPECT_EQ(json["place"].toObject().keys(), (QStringList{"country", "name", "region"}));
  }
}

// --dst and --no-dst must agree with the place's clock, summer time as the
// people there call it.
TEST(ReadingCommand, SummerTimeSaidBesideAPlaceIsWhatThePeopleThereCallIt) {
  const struct {
    const char* place;
    const char* date;
    bool summer;
    const char* clock;  // as the refusal names it
  } cases[] = {
      {"Dublin, Ireland", "1990-07-15", true, "summer time (Irish Standard Time, +1:00)"},
      {"Dublin, Ireland", "1990-02-15", false, "standard time (Greenwich Mean Time, 0:00)"},
      {"Windhoek", "2000-07-15", false, "standard time (WAT, +1:00)"},
      {"Windhoek", "2000-01-15", false, "standard time (Central Africa Time, +2:00)"},
      {"Casablanca", "2020-05-10", false, "standard time (0:00)"},
      {"Prague", "1947-01-15", false, "standard time (GMT, 0:00)"},
  };
  for (const auto& c : cases) {
    // Each birth is tried with both words. One agrees with the clock and gives a reading, the
    // other must be refused, so a command that ignored the words or refused them both would fail
    // on one of the two turns.
    for (const bool saidSummer : {true, false}) {
      std::vector<std::string> args = Place_Args(c.place, c.date, "12:00");
      args.push_back(saidSummer ? "--dst" : "--no-dst");
      const Result r = Halvarin(args);
      if (saidSummer == c.summer) {
        ASSERT_EQ(r.status, 0) << c.place << " " << c.date << ": " << r.err;
        EXPECT_EQ(Json_Of(r.out)["summerTime"].toBool(), c.summer) << c.place << " " << c.date;
      } else {
        EXPECT_EQ(r.status, kExitRefused) << c.place << " " << c.date;
        // The refusal states the clock that was in force, with its kind, name and offset.
        // Casablanca's row has an offset without a name, so the brackets hold just "0:00".
        EXPECT_NE(r.err.find(std::string("the clocks showed ") + c.clock), std::string::npos)
            << r.err;
      }
    }
  }
}

TEST(ReadingCommand, APlaceGivesTheSameReadingAsTheEntriesTypedByHand) {
  // Pune lies east like the example's place, which is all the engines read of it.
  const QJsonObject byPlace = Json_Of(Halvarin(Place_Args("Pune", "1990-07-15", "08:30")).out);
  std::vector<std::string> example = kExample;
  example.push_back("--json");
  const QJsonObject byHand = Json_Of(Halvarin(example).out);
  // Two failed runs could give two empty objects, whose missing members compare equal. This makes
  // sure that there is something to compare.
  ASSERT_FALSE(byHand.isEmpty());
  EXPECT_EQ(byPlace["bodies"], byHand["bodies"]);
  EXPECT_EQ(byPlace["zoneCorrection"], byHand["zoneCorrection"]);
  // The place object belongs to a reading made with --place; entries typed by hand must not bring
  // one, not even an empty one.
  EXPECT_FALSE(byHand.contains("place"));
  EXPECT_EQ(byHand["zone"].toInt(), 34);
  EXPECT_EQ(byHand["dst"].toBool(), false);
}

TEST(ReadingCommand, EntriesGivenBesideAPlaceWin) {
  std::vector<std::string> args = Place_Args("Pune, India", "1990-07-15", "08:30");
  // These entries lie far from Pune in every respect: zone 29 is 0:00 where Pune's is 34, and the
  // coordinates are on the other side of both Greenwich and the equator. A value taken from the
  // place by mistake would show.
  for (const char* extra : {"--zone", "29", "--lon", "10:00W", "--lat", "5:00S"}) {
    args.push_back(extra);
  }
  const Result r = Halvarin(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject json = Json_Of(r.out);
  EXPECT_EQ(json["zone"].toInt(), 29);
  const Result byHand =
      Halvarin({"reading", "--name", "Ravi", "--date", "1990-07-15", "--time", "08:30", "--zone",
                "29", "--lon", "10:00W", "--lat", "5:00S", "--json"});
  // The reading with the place and the overriding entries must equal the one that never heard of
  // the place.
  EXPECT_EQ(json["bodies"], Json_Of(byHand.out)["bodies"]);
}

TEST(ReadingCommand, ClocksThatSkippedOrRepeatedAndOffsetsTheListLacks) {
  // Runs the arguments, which must be refused with nothing on standard output, and looks for a
  // piece of the reason. The piece also labels the failure, so that it tells which call went
  // wrong.
  const auto refusal = [](std::vector<std::string> args, const char* expected) {
    const Result r = Halvarin(args);
    EXPECT_EQ(r.status, kExitRefused) << expected;
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
  };
  // Four births that cannot be settled: an offset the zone list lacks; a time the clocks jumped
  // over when summer time began; a time that came twice when it ended; and a misspelled place, for
  // which the nearest name is offered but not used.
  refusal(Place_Args("Kathmandu", "1990-07-15", "12:00"), "no entry for +5:45");
  refusal(Place_Args("New York", "1990-04-01", "02:30"), "went from 02:00 to 03:00");
  refusal(Place_Args("New York", "1990-10-28", "01:30"), "give --dst");
  refusal(Place_Args("Punee", "1990-07-15", "08:30"), "the closest: Pune, Maharashtra, India");
  std::vector<std::string> both = Place_Args("New York", "1990-10-28", "01:30");
  both.push_back("--dst");
  both.push_back("--no-dst");
  // Either word alone would settle the repeated hour. Given together they contradict each other,
  // and neither wins.
  refusal(both, "--dst and --no-dst");
  // Without a place --no-dst only says what leaving out --dst says.
  std::vector<std::string> noDst = kExample;
  noDst.push_back("--no-dst");
  const Result plain = Halvarin(kExample);
  EXPECT_EQ(Halvarin(noDst).out, plain.out);
  EXPECT_EQ(plain.status, 0);

  // Saying which reading of the repeated time takes its entry.
  std::vector<std::string> summer = Place_Args("New York", "1990-10-28", "01:30");
  summer.push_back("--dst");
  const QJsonObject first = Json_Of(Halvarin(summer).out);
  // 01:30 came round twice that night. The first time, still on summer time at -4:00, is 05:30
  // universal time; the second, at -5:00, is 06:30. The entry follows the offset, 24 for the first
  // and 27 for the second.
  EXPECT_EQ(first["utcOffsetMinutes"].toInt(), -240);
  EXPECT_EQ(first["zone"].toInt(), 24);
  std::vector<std::string> standard = Place_Args("New York", "1990-10-28", "01:30");
  standard.push_back("--no-dst");
  const QJsonObject second = Json_Of(Halvarin(standard).out);
  EXPECT_EQ(second["utcOffsetMinutes"].toInt(), -300);
  EXPECT_EQ(second["zone"].toInt(), 27);
  // A zone given beside the place takes any offset.
  std::vector<std::string> nepal = Place_Args("Kathmandu", "1990-07-15", "12:00");
  nepal.push_back("--zone");
  nepal.push_back("34");
  const Result taken = Halvarin(nepal);
  // The same birth was refused above for want of an entry for +5:45. Zone 34 given by hand answers
  // that question, so the reading goes ahead.
  EXPECT_EQ(taken.status, 0) << taken.err;
  // The offset the reading took: the entry's, not Nepal's +5:45.
  EXPECT_EQ(Json_Of(taken.out)["utcOffsetMinutes"].toInt(), 330);
}

// Asks for the precise sky by adding the option and its value at the end of a copy. After this
// --json is no longer the last argument of a Place_Args list, so it must be looked for if it is to
// be removed.
std::vector<std::string> Precise(std::vector<std::string> args) {
  args.push_back("--sky");
  args.push_back("precise");
  return args;
}

// Beside a place, --dst and --no-dst choose between the two readings of a
// repeated hour; anywhere else the place's clock is known, and a word that
// disagrees with it is refused, saying what the clock was and how to set a
// clock by hand.
TEST(ReadingCommand, ADaylightWordNeverContradictsThePlacesClock) {
  const struct {
    const char* place;
    const char* date;
    const char* flag;
    const char* clock;  // what the message says the clock was
  } contradicted[] = {
      {"Pune", "1990-07-15", "--dst",
       "Pune, Maharashtra, India: at Pune on 15 July 1990 the clocks showed standard time (India "
       "Standard Time, +5:30), not summer time; leave out --dst to take the place's clock, or "
       "set the clock by hand with --zone (and --dst for summer time)\n"},
      {"New York City", "1990-07-15", "--no-dst",
       "at New York City on 15 July 1990 the clocks showed summer time (Eastern Daylight Time, "
       "-4:00); leave out --no-dst to take the place's clock, or set the clock by hand with "
       "--zone\n"},
      {"New York City", "1990-01-15", "--dst", "showed standard time (Eastern Standard Time"},
  };
  for (const auto& c : contradicted) {
    // The contradiction lies between the word and the place's clock and has nothing to do with how
    // the sky is computed, so both skies must refuse it with the same text.
    for (const bool precise : {false, true}) {
      std::vector<std::string> args = Place_Args(c.place, c.date, "12:00");
      args.push_back(c.flag);
      if (precise) args = Precise(args);
      const Result r = Halvarin(args);
      EXPECT_EQ(r.status, kExitRefused) << c.place << " " << c.flag;
      EXPECT_EQ(r.out, "");
      // One row holds the message to its end and the others a part of it. The advice differs with
      // the word: after --dst it also mentions the box, because a clock set by hand can have
      // summer time added.
      EXPECT_NE(r.err.find(c.clock), std::string::npos) << r.err;
      EXPECT_EQ(r.err.rfind("halvarin reading: ", 0), 0u) << r.err;
    }
  }
  // A word that agrees with the clock changes nothing.
  for (const auto& [place, date, flag] : {std::tuple{"Pune", "1990-07-15", "--no-dst"},
                                          {"New York City", "1990-07-15", "--dst"},
                                          {"New York City", "1990-01-15", "--no-dst"}}) {
    std::vector<std::string> args = Place_Args(place, date, "12:00");
    const Result plain = Halvarin(args);
    args.push_back(flag);
    const Result said = Halvarin(args);
    ASSERT_EQ(said.status, 0) << place << " " << flag << ": " << said.err;
    // The whole output is compared, not just the degrees: a word that agrees must not leave even a
    // trace of itself in the JSON.
    EXPECT_EQ(said.out, plain.out) << place << " " << flag;
  }
  // A clock set by hand beside the place takes the box as given.
  std::vector<std::string> byHand = Place_Args("Pune", "1990-07-15", "08:30");
  byHand.insert(byHand.end(), {"--zone", "34", "--dst"});
  const Result hand = Halvarin(Precise(byHand));
  ASSERT_EQ(hand.status, 0) << hand.err;
  // The entry gives +5:30, which is 330 minutes, and the box adds an hour: 390. With a zone given,
  // --dst is no longer measured against Pune's own clock, which had no summer time then.
  EXPECT_EQ(Json_Of(hand.out)["utcOffsetMinutes"].toInt(), 390);
  EXPECT_TRUE(Json_Of(hand.out)["dst"].toBool());
}

// The longitudes of a JSON reading's bodies, by Body.
BodyLongitudes Longitudes_Of(const QJsonObject& json) {
  BodyLongitudes longitudes{};
  const QJsonArray bodies = json["bodies"].toArray();
  EXPECT_EQ(bodies.size(), kBodyCount);
  // The size check above reports a wrong count but does not stop the function, so the loop has its
  // own bound at the bodies that are there. A body that is missing keeps the longitude 0.
  for (int k = 0; k < kBodyCount && k < bodies.size(); ++k) {
    longitudes[static_cast<std::size_t>(k)] = bodies[k].toObject()["longitude"].toDouble();
  }
  return longitudes;
}

TEST(ReadingCommand, ThePreciseSkyTakesThePlacesOffsetToTheSecond) {
  // Each place reading against the same universal time given another way:
  // by hand, with a zone entry (and box) and the clock time moved to suit.
  const struct {
    const char* what;
    std::vector<std::string> byPlace, byHand;
    double utcOffsetMinutes;
    bool zoneEntry;
    bool dstByHand = false;
  } cases[] = {
      // 12:00 at +5:45 is 06:15 UT, which is 11:45 at +5:30.
      {"Kathmandu, +5:45", Place_Args("Kathmandu", "1990-07-15", "12:00"),
       With(kExample, "--time", "11:45"), 345, false},
      // A whole offset with its entry: the very longitudes of the entry.
      {"Pune, +5:30", Place_Args("Pune, India", "1990-07-15", "08:30"), kExample, 330, true},
      // Newfoundland summer time, -2:30: the standard entry -3:30 with the box.
      {"St. John's, -2:30", Place_Args("St. John's, Canada", "1990-07-15", "12:00"),
       With(With(kExample, "--time", "12:00"), "--zone", "50"), -150, true, true},
      // Kathmandu in 1975 kept +5:30.
      {"Kathmandu 1975, +5:30", Place_Args("Kathmandu", "1975-03-10", "23:50"),
       With(With(kExample, "--date", "1975-03-10"), "--time", "23:50"), 330, true},
  };
  for (const auto& c : cases) {
    // The hand entries carry no --json of their own, unlike the place arguments, so it is added
    // here, and the box where the row asks for it. In the Newfoundland row entry 50 and the box
    // make -3:30 + 1:00 = -2:30, so 12:00 is 14:30 universal time on both sides.
    std::vector<std::string> byHand = Precise(c.byHand);
    byHand.push_back("--json");
    if (c.dstByHand) byHand.push_back("--dst");
    const Result place = Halvarin(Precise(c.byPlace));
    const Result hand = Halvarin(byHand);
    ASSERT_EQ(place.status, 0) << c.what << ": " << place.err;
    ASSERT_EQ(hand.status, 0) << c.what << ": " << hand.err;
    const QJsonObject json = Json_Of(place.out);
    // The offset is read as a double because the precise sky may carry parts of a minute, as the
    // local mean time in the next test does.
    EXPECT_EQ(json["utcOffsetMinutes"].toDouble(), c.utcOffsetMinutes) << c.what;
    EXPECT_EQ(json["sky"].toString(), "precise") << c.what;
    // Longitudes and degrees, bit for bit.
    EXPECT_EQ(json["bodies"], Json_Of(hand.out)["bodies"]) << c.what;
    // Where no entry stands for the offset, zone and zoneCorrection must be there with the value
    // null. Leaving them out is not the same: an absent member is undefined in Qt and isNull would
    // be false.
    EXPECT_EQ(json["zone"].isNull(), !c.zoneEntry) << c.what;
    EXPECT_EQ(json["zoneCorrection"].isNull(), !c.zoneEntry) << c.what;
  }
}

TEST(ReadingCommand, ThePreciseSkyTakesLocalMeanTimeToTheSecond) {
  // Kathmandu kept its own local mean time until 1920: the atlas's Kathmandu
  // at 85°19.24′E is 5:41:17 ahead (the zone database's city, 5:41:16), so
  // 12:00 there on 1 June 1905 is 06:18:43 universal time.
  const Result r = Halvarin(Precise(Place_Args("Kathmandu", "1905-06-01", "12:00")));
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject json = Json_Of(r.out);
  // Four minutes of clock time go to a degree of longitude: 85°19.24′ is 85.3207 degrees, times 4
  // is 341.28 minutes, or 5:41:17 to the nearest second. The JSON must hold those seconds as a
  // fraction of a minute.
  EXPECT_DOUBLE_EQ(json["utcOffsetMinutes"].toDouble(), 5 * 60 + 41 + 17 / 60.0);
  EXPECT_EQ(json["clock"].toString().toStdString(), "local mean time at 85°19′E");
  EXPECT_TRUE(json["zone"].isNull());
  // The expected positions are computed from a universal time worked out by hand, so an error in
  // how the command turns the place's clock into an instant cannot hide in both sides of the
  // comparison.
  const double instant = swe_julday(1905, 6, 1, 6 + 18 / 60.0 + 43 / 3600.0, SE_GREG_CAL);
  const BodyLongitudes expected = PreciseSky().Longitudes_At(instant).longitudes;
  const BodyLongitudes got = Longitudes_Of(json);
  // The tolerance is more than a hundred times smaller than what the Moon moves in a second, so an
  // offset rounded to the minute, or even one second out, fails here.
  for (std::size_t k = 0; k < got.size(); ++k) {
    // A second of time moves the Moon 0.00014 degrees.
    EXPECT_NEAR(got[k], expected[k], 1e-6) << kBodyNames[k];
  }
  // The text says that the offset, not a zone entry, gave the time.
  std::vector<std::string> args = Precise(Place_Args("Kathmandu", "1905-06-01", "12:00"));
  // The option is found by search because Precise has put others behind it. It has to be there:
  // erasing at the end of the vector is not allowed.
  args.erase(std::find(args.begin(), args.end(), "--json"));
  const Result text = Halvarin(args);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("\nZone: local mean time at 85°19′E (+5:41:17)\n"), std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("\nUTC Offset: +5:41:17, in force at the birth place\n"),
            std::string::npos);
}

// The precise sky reads 1800 to 2399, the years of the ephemeris files: the
// library itself where the almanac holds nothing, the almanac within 0.001"
// of it where it does. The classic sky keeps its 1901 to 2050.
TEST(ReadingCommand, ThePreciseSkyReadsFrom1800To2399) {
  // The columns give each date twice, as the option and as numbers for the Julian day. The
  // ephemeris column is the name that the JSON must report, and it also chooses below how the
  // positions are compared.
  const struct {
    const char* date;
    const char* time;
    int year, month, day;
    double hours;  // universal time, GMT being the zone
    const char* ephemeris;
  } cases[] = {
      // The files begin some hours into 1800: before, the library's
      // analytic theory answers, and the reading says so.
      {"1800-01-01", "00:00", 1800, 1, 1, 0.0, "analytic"},
      {"1800-01-02", "00:00", 1800, 1, 2, 0.0, "files"},
      {"1850-06-15", "12:34", 1850, 6, 15, 12 + 34 / 60.0, "files"},
      {"1899-06-30", "23:59", 1899, 6, 30, 23 + 59 / 60.0, "files"},
      {"1950-03-01", "06:00", 1950, 3, 1, 6.0, "almanac"},
      {"2100-02-28", "18:00", 2100, 2, 28, 18.0, "files"},
      {"2399-12-31", "23:59", 2399, 12, 31, 23 + 59 / 60.0, "files"},
  };
  for (const auto& c : cases) {
    // Zone 29 is 0:00 and no box is set, so the clock time given is universal time and can go into
    // the Julian day as it stands.
    const std::vector<std::string> args = {"reading", "--name", "Ann",    "--date", c.date,
                                           "--time",  c.time,   "--zone", "29",     "--lon",
                                           "0:07W",   "--lat",  "51:30N", "--json"};
    const Result classic = Halvarin(args);
    // Without --sky the command takes the classic sky, which must refuse the years outside its
    // lists. Its message then mentions the wider range of the other sky, so the user learns that
    // the birth can be read after all.
    if (c.year < 1901 || c.year > 2050) {
      EXPECT_EQ(classic.status, 2) << c.date;
      EXPECT_EQ(classic.err, "halvarin reading: the year must be from 1901 to 2050; got " +
                                 std::to_string(c.year) +
                                 " (the precise sky reads 1800 to 2399)\n");
    } else {
      EXPECT_EQ(classic.status, 0) << classic.err;
    }
    const Result r = Halvarin(Precise(args));
    ASSERT_EQ(r.status, 0) << c.date << ": " << r.err;
    const QJsonObject json = Json_Of(r.out);
    EXPECT_EQ(json["ephemeris"].toString().toStdString(), c.ephemeris) << c.date;
    const bool almanac = std::string(c.ephemeris) == "almanac";
    // The comparison must use the theory that the command used, or the analytic row would differ
    // by more than rounding. For the almanac row too the library's files are the measure.
    const int flags = std::string(c.ephemeris) == "analytic" ? SEFLG_MOSEPH : SEFLG_SWIEPH;
    const double instant = swe_julday(c.year, c.month, c.day, c.hours, SE_GREG_CAL);
    const BodyLongitudes got = Longitudes_Of(json);
    for (int k = 0; k < kBodyCount; ++k) {
      // The number k serves as the library's own body number, which works because both count Sun,
      // Moon, Mercury and on to Saturn from 0 to 6. The first of the six results is the longitude;
      // a negative return means failure, with the reason in the error buffer.
      double result[6] = {};
      char error[AS_MAXCH] = "";
      ASSERT_GE(swe_calc_ut(instant, k, flags, result, error), 0) << error;
      // The remainder takes the short way round the circle: 359.9999 against 0.0001 differ by
      // 0.0002 degrees and not by 359.9998. Times 3600 that is 0.72 seconds of arc, the unit of
      // the limit below.
      const double gap =
          std::fabs(std::remainder(got[static_cast<std::size_t>(k)] - result[0], 360.0)) * 3600.0;
      if (almanac) {
        EXPECT_LT(gap, 0.001) << c.date << " " << kBodyNames[k];
      } else {
        // The library's own answer, printed in full and read back.
        EXPECT_DOUBLE_EQ(got[static_cast<std::size_t>(k)], result[0])
            << c.date << " " << kBodyNames[k];
      }
    }
  }
  // The last day before the range and the first day after it. Both are refused by the year alone,
  // and the message names the range of the precise sky and not that of the classic one.
  for (const char* date : {"1799-12-31", "2400-01-01"}) {
    const Result r =
        Halvarin(Precise({"reading", "--name", "Ann", "--date", date, "--time", "12:00", "--zone",
                          "29", "--lon", "0:07W", "--lat", "51:30N"}));
    EXPECT_EQ(r.status, 2) << date;
    EXPECT_NE(r.err.find("the year must be from 1800 to 2399; got "), std::string::npos) << r.err;
  }
}

TEST(ReadingCommand, TheClassicSkyStillRefusesAnOffsetTheListLacks) {
  // Two reasons for the same refusal: +5:45 in 1990, and the local mean time of 1905. For neither
  // does the zone list have an entry, and the message points to the sky that needs none.
  for (const char* date : {"1990-07-15", "1905-06-01"}) {
    const Result r = Halvarin(Place_Args("Kathmandu", date, "12:00"));
    EXPECT_EQ(r.status, kExitRefused) << date;
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("so the classic sky cannot give a right reading; give --sky precise"),
              std::string::npos)
        << r.err;
    std::vector<std::string> classic = Place_Args("Kathmandu", date, "12:00");
    classic.push_back("--sky");
    classic.push_back("classic");
    // Asking for the classic sky by name changes nothing here: it must not be read as consent to a
    // nearby offset.
    EXPECT_EQ(Halvarin(classic).status, kExitRefused) << date;
  }
  // A zone given beside the place wins in the precise sky too: its entry and
  // box give the time, not the offset in force.
  std::vector<std::string> nepal = Precise(Place_Args("Kathmandu", "1990-07-15", "12:00"));
  nepal.push_back("--zone");
  nepal.push_back("34");
  const Result taken = Halvarin(nepal);
  ASSERT_EQ(taken.status, 0) << taken.err;
  std::vector<std::string> json = Precise(With(kExample, "--time", "12:00"));
  json.push_back("--json");
  // The comparison is with 12:00 at +5:30 typed by hand. Had the place's own +5:45 been used, the
  // instant would be a quarter of an hour earlier and the Moon would show it.
  EXPECT_EQ(Json_Of(taken.out)["bodies"], Json_Of(Halvarin(json).out)["bodies"]);
  // The members say what the reading took: the entry's +5:30.
  EXPECT_EQ(Json_Of(taken.out)["utcOffsetMinutes"].toInt(), 330);
  EXPECT_EQ(Json_Of(taken.out)["zone"].toInt(), 34);
  // The time zone still names the place, although its offset was not the one used. The two members
  // answer different questions, and a reader of the JSON must not work out the one from the other.
  EXPECT_EQ(Json_Of(taken.out)["timeZone"].toString(), "Asia/Kathmandu");
}

TEST(ReadingCommand, AWindowAtAPlaceInThePreciseSkyKeepsTheOffset) {
  // The window moves the birth on the local clock; every minute keeps the
  // place's offset, as the same universal times given by hand show.
  for (const char* minutes : {"15", "60", "720"}) {
    const Result place = Halvarin(
        With(Precise(Place_Args("Kathmandu", "1990-07-15", "12:00")), "--time-window", minutes));
    std::vector<std::string> byHand =
        With(Precise(With(kExample, "--time", "11:45")), "--time-window", minutes);
    byHand.push_back("--json");
    const Result hand = Halvarin(byHand);
    ASSERT_EQ(place.status, 0) << place.err;
    ASSERT_EQ(hand.status, 0) << hand.err;
    const QJsonArray a = Json_Of(place.out)["bodies"].toArray();
    const QJsonArray b = Json_Of(hand.out)["bodies"].toArray();
    ASSERT_EQ(a.size(), kBodyCount);
    for (int k = 0; k < kBodyCount; ++k) {
      EXPECT_EQ(a[k].toObject()["degreesInWindow"], b[k].toObject()["degreesInWindow"])
          << minutes << " " << kBodyNames[static_cast<std::size_t>(k)];
      // Members missing on both sides would compare equal in the line above; this makes sure that
      // the lists exist and hold something.
      EXPECT_FALSE(a[k].toObject()["degreesInWindow"].toArray().isEmpty());
    }
  }
}

// A name is one line of UTF-8 text that the form's box could hold; a place
// query is UTF-8 text. Each refusal names the value at fault.
TEST(ReadingCommand, EveryTextInputIsCheckedAsText) {
  // The length is counted in 16-bit units. 32766 letters and one emoji, which takes two units,
  // make 32768 and are refused for length; a letter less makes 32767 and, further down, gets past
  // this check to the one on letters.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {With(kExample, "--name", "S\xE3o"),
       "halvarin reading: --name is not UTF-8 text; got 'S\\xE3o'\n"},
      {With(kExample, "--name", "Ravi\xC3"),
       "halvarin reading: --name is not UTF-8 text; got 'Ravi\\xC3'\n"},
      {With(kExample, "--name", "Ra\x1B[31mvi"),
       "halvarin reading: --name holds a control character; got 'Ra\\x1B[31mvi'\n"},
      {With(kExample, "--name", "Ravi\a"),
       "halvarin reading: --name holds a control character; got 'Ravi\\x07'\n"},
      {With(kExample, "--name", "Ravi\x7F"),
       "halvarin reading: --name holds a control character; got 'Ravi\\x7F'\n"},
      {With(kExample, "--name", "Ra\nvi"),
       "halvarin reading: --name holds a control character; got 'Ra\\nvi'\n"},
      {With(kExample, "--name", "Ra\tvi"),
       "halvarin reading: --name holds a control character; got 'Ra\\tvi'\n"},
      {With(kExample, "--name", "Ravi\xC2\x85"),
       "halvarin reading: --name holds a control character; got 'Ravi\\u0085'\n"},
      {With(kExample, "--name", std::string(32768, 'R')),
       "halvarin reading: --name is 32768 characters long; a name has at most 32767\n"},
      // A character beyond the 16-bit range takes two of the box's places.
      {With(kExample, "--name", std::string(32766, 'R') + "\xF0\x9F\x98\x80"),
       "halvarin reading: --name is 32768 characters long; a name has at most 32767\n"},
      {Place_Args("S\xE3o Paulo", "1990-07-15", "08:30"),
       "halvarin reading: --place is not UTF-8 text; got 'S\\xE3o Paulo'\n"},
      {Place_Args(" ", "1990-07-15", "08:30"),
       "halvarin reading: --place needs a place, for example --place \"Pune, India\"\n"},
      {{"places", "S\xE3o"}, "halvarin places: the QUERY is not UTF-8 text; got 'S\\xE3o'\n"},
      // Control characters never pass as a place: they are refused, shown escaped.
      {Place_Args("Pune\x1b", "1990-07-15", "08:30"),
       "halvarin reading: --place holds a control character; got 'Pune\\x1B'\n"},
      {{"places", "Pu\x01ne"},
       "halvarin places: the QUERY holds a control character; got "
       "'Pu\\x01ne'\n"},
  };
  for (const auto& c : cases) {
    const Result r = Halvarin(c.args);
    EXPECT_EQ(r.status, kExitRefused) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    // The message is compared whole. Broken bytes and control characters have to arrive as
    // escapes, so that a value cannot colour a terminal or break the line; an overlong name is not
    // repeated at all, only its length.
    EXPECT_EQ(r.err, c.err);
  }
  // The longest name the box takes passes; UTF-8 text within the length that
  // holds a character the name box refuses gets the box's own message.
  {
    // 32767 is the greatest length allowed. The name must also come out uncut, which the search
    // for the complete heading shows.
    const std::string name(32767, 'R');
    const Result r = Halvarin(With(kExample, "--name", name));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Reading for " + name + "\n"), std::string::npos);
  }
  for (const std::string& name :
       {std::string(32765, 'R') + "\xF0\x9F\x98\x80",
        std::string("S\xC3\xA3o Jos\xC3\xA9 \xE0\xA4\xB0\xE0\xA4\xB5\xE0\xA4\xBF")}) {
    const Result r = Halvarin(With(kExample, "--name", name));
    EXPECT_EQ(r.status, kExitRefused);
    EXPECT_EQ(r.out, "");
    // Both names are good UTF-8 without control characters and within the length, so the refusal
    // has to come from the rule on letters, which is checked after those three.
    EXPECT_NE(r.err.find("--name: Please Enter only Letters"), std::string::npos) << r.err;
  }
}

TEST(ReadingCommand, CoordinatesPrintTheirMinutesInTwoDigits) {
  // Typed with single digits: the minutes are filled up to two places, 74°00' and 0°05', while the
  // degrees get no leading zero.
  const Result r = Halvarin(With(With(kExample, "--lon", "74:0W"), "--lat", "0:5N"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\nLongitude: 74\u00B000' West\nLatitude: 0\u00B005' North\n"),
            std::string::npos)
      << r.out;
  std::vector<std::string> place = Place_Args("New York City", "1990-07-15", "12:00");
  place.pop_back();  // the text, not JSON
  const Result byPlace = Halvarin(place);
  ASSERT_EQ(byPlace.status, 0) << byPlace.err;
  EXPECT_NE(byPlace.out.find("\nLongitude: 74\u00B000' West\n"), std::string::npos) << byPlace.out;
  // JSON writes them as the documents do, typed or from a place.
  std::vector<std::string> typed = With(With(kExample, "--lon", "077:5E"), "--lat", "0:05N");
  typed.push_back("--json");
  const Result json = Halvarin(typed);
  ASSERT_EQ(json.status, 0) << json.err;
  // The raw text is searched, not the parsed JSON, so the order and the layout of the two lines
  // count too. The leading zero of 077 goes and the minute 5 becomes 05.
  EXPECT_NE(json.out.find("\"lon\": \"77:05E\",\n \"lat\": \"0:05N\""), std::string::npos)
      << json.out;
  const Result jsonPlace = Halvarin(Place_Args("New York City", "1990-07-15", "12:00"));
  ASSERT_EQ(jsonPlace.status, 0) << jsonPlace.err;
  EXPECT_NE(jsonPlace.out.find("\"lon\": \"74:00W\""), std::string::npos) << jsonPlace.out;
}

TEST(PlacesCommand, AnEmptyQueryIsAMissingOneAndDashesEndTheOptions) {
  // No query, an empty one, blanks, a tab, and an empty one after the dashes all get the same
  // answer: a request for a query, not a search that would match everything or nothing.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"places"},
                                               {"places", ""},
                                               {"places", "  "},
                                               {"places", "\t"},
                                               {"places", "--json", "--", ""}}) {
    const Result r = Halvarin(args);
    EXPECT_EQ(r.status, kExitRefused) << args.size();
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "halvarin places: needs a QUERY, for example: halvarin places Pune\n");
  }
  // After "--" a query may begin with a dash.
  const Result dash = Halvarin({"places", "--", "-x"});
  EXPECT_EQ(dash.status, 0) << dash.err;
  EXPECT_EQ(dash.err, "");
  // The dashes end the options, so --json before them still works and --xqzzyplace after them is
  // looked up as a name instead of being refused as an unknown option.
  EXPECT_EQ(Halvarin({"places", "--json", "--", "--xqzzyplace"}).out, "[]\n");
  const Result pune = Halvarin({"places", "--limit", "1", "--", "Pune"});
  // The query may stand before or after the options, with or without the dashes; the output must
  // not depend on it.
  EXPECT_EQ(pune.out, Halvarin({"places", "Pune", "--limit", "1"}).out);
  EXPECT_NE(pune.out.find("Pune, Maharashtra, India"), std::string::npos);
  EXPECT_EQ(Halvarin({"places", "--", "a", "b"}).status, kExitRefused);
}

TEST(PlacesCommand, ListsMatchesAsTextOrJson) {
  const Result text = Halvarin({"places", "Springfield", "--limit", "3"});
  ASSERT_EQ(text.status, 0) << text.err;
  // In the text form each place is one line and its label ends at the first tab. The count of line
  // ends below is then the number of places, here the limit of 3.
  EXPECT_EQ(text.out.substr(0, text.out.find('\t')), "Springfield, Missouri, United States");
  EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 3);

  const Result json = Halvarin({"places", "springfield, illinois", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  QJsonParseError error{};
  // The answer is an array at the top level, so it is parsed directly; Json_Of gives an object.
  const QJsonArray places =
      QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error).array();
  ASSERT_EQ(error.error, QJsonParseError::NoError);
  ASSERT_FALSE(places.isEmpty());
  const QJsonObject first = places.first().toObject();
  // The keys are compared as a complete sorted list. A place that matched and needs no county in
  // its label must carry neither a county nor a suggestion member.
  EXPECT_EQ(first.keys(), (QStringList{"country", "label", "latitude", "longitude", "name",
                                       "population", "region", "timeZone"}));
  EXPECT_EQ(first["label"].toString(), "Springfield, Illinois, United States");
  // A city found as one of its districts: the label says which.
  const Result bandra = Halvarin({"places", "Bandra", "--json", "--limit", "1"});
  const QJsonObject district =
      QJsonDocument::fromJson(QByteArray::fromStdString(bandra.out)).array().first().toObject();
  EXPECT_EQ(district["label"].toString(), "Bandra, a district of Mumbai, Maharashtra, India");
  // The label tells how the place was met, by its district, but the name stays that of the city
  // whose entry it is. A program that reads the JSON must not expect the query in the name.
  EXPECT_EQ(district["name"].toString(), "Mumbai");
  EXPECT_EQ(first["region"].toString(), "Illinois");
  EXPECT_EQ(first["timeZone"].toString(), "America/Chicago");
  // Position and population are held loosely, enough to tell this Springfield from its namesakes
  // without fixing figures of the atlas.
  EXPECT_NEAR(first["latitude"].toDouble(), 39.8, 0.1);
  EXPECT_GT(first["population"].toInt(), 100000);

  // Nothing matched: said on stderr with the closest places, status 1.
  const Result none = Halvarin({"places", "Xqzzyplace", "--json"});
  EXPECT_EQ(none.status, 1);
  // Even without a match the output is a complete JSON document, an empty array. The status 1 sets
  // this apart from a refused command and from a successful search.
  EXPECT_EQ(none.out, "[]\n");
  EXPECT_NE(none.err.find("halvarin places: no place in the atlas matches 'Xqzzyplace'"),
            std::string::npos)
      << none.err;
  const Result noneText = Halvarin({"places", "Zqxxqz"});
  EXPECT_EQ(noneText.status, 1);
  EXPECT_EQ(noneText.out, "");
  EXPECT_NE(noneText.err.find("no place in the atlas matches 'Zqxxqz'"), std::string::npos)
      << noneText.err;
  const Result reading = Halvarin(Place_Args("Zqxxqz", "1990-07-15", "12:00"));
  // Each message is cut at its first colon, which drops "halvarin places" from the one and
  // "halvarin reading" from the other. What remains must be the same text, closest places
  // included.
  EXPECT_EQ(noneText.err.substr(noneText.err.find(':')), reading.err.substr(reading.err.find(':')));
  EXPECT_EQ(Halvarin({"places"}).status, kExitRefused);
  EXPECT_EQ(Halvarin({"places", "a", "b"}).status, kExitRefused);
  EXPECT_EQ(Halvarin({"places", "a", "--limit", "0"}).status, kExitRefused);
}

// Places of one name, region and country differ in JSON as in their labels:
// the label, and the county where the label names it.
TEST(PlacesCommand, JsonTellsPlacesOfOneNameApart) {
  const Result json = Halvarin({"places", "Mount Vernon, Indiana", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const QJsonArray places = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
  // The comparison of labels needs at least two places of this name; with one alone the test would
  // prove nothing.
  ASSERT_GE(places.size(), 2);
  QStringList labels, counties;
  for (const QJsonValue& value : places) {
    const QJsonObject place = value.toObject();
    labels << place["label"].toString();
    if (place.contains("county")) {
      counties << place["county"].toString();
      // A county is given exactly where it does some work, in telling namesakes apart, so it must
      // be found in the label as well.
      EXPECT_TRUE(place["label"].toString().contains(place["county"].toString()))
          << place["label"].toString().toStdString();
    }
  }
  EXPECT_TRUE(labels.contains("Mount Vernon, Posey County, Indiana, United States"))
      << labels.join("; ").toStdString();
  EXPECT_TRUE(counties.contains("Posey County")) << counties.join("; ").toStdString();
  // Putting the labels in a set drops repeated ones. If the size stays the same, no two places
  // share a label.
  EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
  // A label without a county gives none.
  const QJsonObject pune =
      QJsonDocument::fromJson(
          QByteArray::fromStdString(Halvarin({"places", "Pune", "--json", "--limit", "1"}).out))
          .array()
          .first()
          .toObject();
  EXPECT_EQ(pune["label"].toString(), "Pune, Maharashtra, India");
  EXPECT_FALSE(pune.contains("county"));
}

// Where nothing matches, the closest places the note names are in the JSON
// too, each a suggestion; the status still says nothing matched.
TEST(PlacesCommand, JsonGivesTheClosestPlacesAsSuggestions) {
  const Result json = Halvarin({"places", "Leeds, Atlantis", "--json"});
  // Leeds exists but not in a place called Atlantis, so this is no match and the status is 1,
  // though places are listed. A slip in the name itself, as in the next test, gives suggestions
  // with status 0.
  EXPECT_EQ(json.status, 1);
  const QJsonArray places = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
  ASSERT_FALSE(places.isEmpty()) << json.out;
  EXPECT_EQ(places.first().toObject()["label"].toString(), "Leeds, England, United Kingdom");
  for (const QJsonValue& place : places) {
    // The mark is what tells a program that these places are offers, since the array looks like
    // any other result. Each one must also be named in the note on standard error, so the two
    // outputs agree.
    EXPECT_TRUE(place.toObject()["suggestion"].toBool());
    EXPECT_NE(json.err.find(place.toObject()["label"].toString().toStdString()), std::string::npos)
        << json.err;
  }
}

TEST(PlacesCommand, MarksSuggestionsWhenNothingMatches) {
  const Result json = Halvarin({"places", "Philadelpia", "--json", "--limit", "3"});
  ASSERT_EQ(json.status, 0) << json.err;
  const QJsonArray places = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
  ASSERT_FALSE(places.isEmpty());
  EXPECT_EQ(places.first().toObject()["name"].toString(), "Philadelphia");
  // With no true match, the whole list consists of suggestions, each marked, and the note says so.
  for (const QJsonValue& place : places) EXPECT_TRUE(place.toObject()["suggestion"].toBool());
  EXPECT_NE(json.err.find("no place matches 'Philadelpia'"), std::string::npos) << json.err;

  const Result text = Halvarin({"places", "Philadelpia", "--limit", "1"});
  EXPECT_EQ(text.out.substr(0, text.out.find('\t')), "Philadelphia, Pennsylvania, United States");
  EXPECT_NE(text.err.find("a typing slip away"), std::string::npos) << text.err;
  // A match is no suggestion, and says nothing on stderr.
  const Result match = Halvarin({"places", "Philadelphia", "--json", "--limit", "1"});
  EXPECT_EQ(match.err, "");
  EXPECT_FALSE(QJsonDocument::fromJson(QByteArray::fromStdString(match.out))
                   .array()
                   .first()
                   .toObject()
                   .contains("suggestion"));
  // The reading takes no suggestion: it names it.
  const Result reading = Halvarin(Place_Args("Philadelpia", "1990-07-15", "12:00"));
  // The search may offer a place a slip away, but a reading needs one that is certain: a wrong
  // place would give a wrong clock and a wrong reading without anyone noticing.
  EXPECT_EQ(reading.status, kExitRefused);
  EXPECT_NE(reading.err.find("Philadelphia, Pennsylvania, United States"), std::string::npos)
      << reading.err;
}

// Names a slip away may come before places that only another name of theirs
// begins with: the note then never says that nothing matched, and says how
// many such places the list had no room for.
TEST(PlacesCommand, SlipsBeforeOtherNamesNeverSayNothingMatched) {
  struct Case {
    std::vector<std::string> args;
    std::string said;   // on stderr
    std::string shown;  // on stdout, or empty
  };
  // The two rows for " pa=ulo" show what the limit does. Without one both places are listed; with
  // a limit of 1 the slip comes first, Paulo Afonso is left out, and the note counts it. The query
  // is quoted with its blank and its sign, as it was typed.
  const Case cases[] = {
      {{"places", " pa=ulo"},
       "halvarin places: Paro, Bhutan is a name a typing slip away\n",
       "Paulo Afonso, Bahia, Brazil"},
      {{"places", " pa=ulo", "--limit", "1"},
       "halvarin places: these are names a typing slip away from ' pa=ulo'; 1 place more has "
       "another name that begins with it (a larger --limit shows it)\n",
       ""},
      {{"places", "tornto"},
       "halvarin places: these are names a typing slip away from 'tornto'\n",
       "Thornton, Colorado, United States"},
      {{"places", "Philadelpia"},
       "halvarin places: no place matches 'Philadelpia'; these are names a typing slip away\n",
       "Philadelphia, Pennsylvania, United States"},
  };
  for (const Case& c : cases) {
    const Result r = Halvarin(c.args);
    SCOPED_TRACE(c.args[1]);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, c.said);
    // An empty shown is found in whatever the output is, so for the row that leaves it empty this
    // line asks nothing.
    EXPECT_NE(r.out.find(c.shown), std::string::npos) << r.out;
  }
  // The place the note counts is there with room for it, met by another name.
  const QJsonArray places =
      QJsonDocument::fromJson(
          QByteArray::fromStdString(Halvarin({"places", " pa=ulo", "--json"}).out))
          .array();
  // Paro comes first as a suggestion, then Paulo Afonso, which matches by another name and so has
  // no mark. The two together account for the "1 place more" of the note.
  ASSERT_EQ(places.size(), 2);
  EXPECT_TRUE(places[0].toObject()["suggestion"].toBool());
  EXPECT_EQ(places[1].toObject()["label"].toString(), "Paulo Afonso, Bahia, Brazil");
  EXPECT_FALSE(places[1].toObject().contains("suggestion"));
}

TEST(PlacesCommand, ALongPlaceIsRefusedAtOnce) {
  // Longer than any place's name, region and country; or in more parts.
  const std::string longPlace(130000, 'x');
  std::string manyParts = "s";
  // This grows to 129001 characters in 43001 parts, all of them short. It stands for queries that
  // are long through their number of parts, while the first one is a single part of 130000
  // letters.
  for (int i = 0; i < 43000; ++i) manyParts += ", s";
  for (const std::string& query : {longPlace, manyParts, std::string(301, 's')}) {
    const Result places = Halvarin({"places", query});
    EXPECT_EQ(places.status, kExitRefused) << query.size();
    EXPECT_EQ(places.out, "");
    const Result reading = Halvarin(Place_Args(query, "1990-07-15", "12:00"));
    EXPECT_EQ(reading.status, kExitRefused) << query.size();
    // Which of the two limits is met first depends on the query, so either message will do. The
    // failure text is cut to 300 characters because a broken command might repeat the whole query.
    EXPECT_TRUE(reading.err.find("longer than any place's name") != std::string::npos ||
                reading.err.find("parts set off by commas") != std::string::npos)
        << reading.err.substr(0, 300);
  }
}

TEST(Commands, VersionCreditsThePlaceData) {
  const Result r = Halvarin({"--version"});
  // The atlas data comes under a licence that asks for credit, and the version text is where it is
  // given.
  EXPECT_NE(r.out.find("GeoNames"), std::string::npos);
  EXPECT_NE(r.out.find("CC BY 4.0"), std::string::npos);
}

TEST(SymbolsCommand, PrintsAllDegreesOrOne) {
  const SabianTable table = LoadSabianTable();
  const Result all = Halvarin({"symbols"});
  EXPECT_EQ(all.status, 0);
  // A degree is headed by its number, two blanks and its name. The list must begin with the first
  // and hold the last, 12 * 30 = 360, which is 30º Pisces.
  EXPECT_EQ(all.out.rfind("1  1º Aries\n", 0), 0u);
  EXPECT_NE(all.out.find("\n360  30º Pisces\n"), std::string::npos);
  const Result one = Halvarin({"symbols", "135"});
  // 135 is 4 * 30 + 15, the 15th degree of the fifth sign, Leo. One degree prints its heading, its
  // symbol and its interpretation, each ended by a line end.
  EXPECT_EQ(one.out, "135  15º Leo\n" + std::string(table.SabianMeaning(135)) + "\n" +
                         std::string(table.SabianDesc(135)) + "\n");
  const Result empty = Halvarin({"symbols", "57"});
  // Degree 57, which is 30 + 27 and so 27º Taurus, has no interpretation. The output stops after
  // the symbol, without an empty line in its place.
  EXPECT_EQ(empty.out, "57  27º Taurus\n" + std::string(table.SabianMeaning(57)) + "\n");
}

TEST(SymbolsCommand, JsonHoldsTheTextsExactlyAsStored) {
  const SabianTable table = LoadSabianTable();
  const Result r = Halvarin({"symbols", "--json"});
  ASSERT_EQ(r.status, 0);
  QJsonParseError error{};
  const QJsonArray all = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error).array();
  ASSERT_EQ(error.error, QJsonParseError::NoError);
  ASSERT_EQ(all.size(), 360);
  // Degrees count from 1 and the array from 0, hence n - 1. The degree is asserted first, since
  // with a shifted list the texts that follow would all be wrong for the same reason.
  for (int n = 1; n <= 360; ++n) {
    const QJsonObject o = all[n - 1].toObject();
    ASSERT_EQ(o["degree"].toInt(), n);
    EXPECT_EQ(o["sign"].toString().toStdString(), table.SabianSign(n));
    EXPECT_EQ(o["symbol"].toString().toStdString(), table.SabianMeaning(n));
    // Trailing blanks included.
    EXPECT_EQ(o["interpretation"].toString().toStdString(), table.SabianDesc(n));
  }
  // The fourth degree's interpretation holds an é. It must arrive as that one character and not as
  // the two bytes it takes in UTF-8.
  EXPECT_EQ(all[3].toObject()["interpretation"].toString().contains(QChar(0xE9)), true);
  const QJsonArray one =
      Json_Of("{\"a\": " + Halvarin({"symbols", "360", "--json"}).out + "}")["a"].toArray();
  ASSERT_EQ(one.size(), 1);
  EXPECT_EQ(one[0].toObject()["name"].toString(), QString::fromUtf8("30º Pisces"));
}

TEST(SymbolsCommand, RefusesADegreeOutsideTheTable) {
  // The ends just outside the table, a negative number that must not be taken for an option, and
  // texts that a lenient conversion would read as 12 or 1. Each must be refused with the range in
  // the message.
  for (const std::string arg : {"0", "361", "-1", "abc", "12a", "1.5", ""}) {
    const Result r = Halvarin({"symbols", arg});
    EXPECT_EQ(r.status, 2) << arg;
    EXPECT_EQ(r.out, "") << arg;
    EXPECT_NE(r.err.find("1 to 360"), std::string::npos) << arg;
  }
  EXPECT_EQ(Halvarin({"symbols", "1", "2"}).status, 2);
}

TEST(Commands, HelpAndUnknownCommands) {
  EXPECT_EQ(Halvarin({"--help"}).status, 0);
  const Result version = Halvarin({"--version"});
  EXPECT_EQ(version.status, 0);
  // The build that follows the version differs from one program to the next, so just the beginning
  // of the text is fixed.
  EXPECT_EQ(version.out.rfind("Halvarin v1.40\nBuild: ", 0), 0u) << version.out;
  EXPECT_NE(Halvarin({"--help"}).out.find("reading"), std::string::npos);
  for (const std::string command : {"reading", "zones", "symbols", "batch"}) {
    const Result r = Halvarin({command, "--help"});
    EXPECT_EQ(r.status, 0) << command;
    // The usage line must name the command that was asked, which shows that the help is its own
    // and not the general one.
    EXPECT_NE(r.out.find("Usage: halvarin " + command), std::string::npos) << command;
  }
  const Result unknown = Halvarin({"horoscope"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err.rfind("halvarin: unknown command 'horoscope'", 0), 0u);
  EXPECT_EQ(Halvarin({"zones", "extra"}).status, 2);
}

// ---------------------------------------------------------------------------
// The sky and the numbering

TEST(ReadingSky, WithoutTheOptionsNothingIsAdded) {
  // kExample holds no --json, so With has nothing to remove and this is the plain text reading.
  const Result plain = Halvarin(With(kExample, "--json", std::nullopt));
  std::vector<std::string> json = kExample;
  json.push_back("--json");
  const QJsonObject object = Json_Of(Halvarin(json).out);
  // The zone entry, the box and the coordinates come with every reading; no
  // sky, no numbering.
  EXPECT_EQ(object.keys(),
            (QStringList{"bodies", "dst", "lat", "lon", "name", "zone", "zoneCorrection"}));
  EXPECT_EQ(plain.out.find("Sky:"), std::string::npos);
  // Asking for the classic pair by name gives the same degrees, and says so.
  std::vector<std::string> named = json;
  for (const char* option : {"--sky", "classic", "--numbering", "classic"}) named.push_back(option);
  const QJsonObject classic = Json_Of(Halvarin(named).out);
  EXPECT_EQ(classic["sky"].toString(), "classic");
  EXPECT_EQ(classic["numbering"].toString(), "classic");
  EXPECT_FALSE(classic.contains("ephemeris"));
  // Naming the defaults adds members to the JSON but must leave the bodies alone. The ephemeris is
  // not among the additions, since that member belongs to the precise sky.
  EXPECT_EQ(classic["bodies"], object["bodies"]);
}

TEST(ReadingSky, JsonCarriesSkyNumberingEphemerisLongitudeAndDegree) {
  struct Case {
    const char* sky;
    const char* numbering;
    int sunDegree;  // the Sun of the example: 112.52 classic, 22 deg 23' Cancer precise
  };
  // The fourth pair, classic with classic, is the default and is tested above. The Sun stands past
  // the 112th degree in both skies, at 112.52 and at 112.39, so the numbering decides here:
  // classic gives 112 and traditional 113.
  for (const Case c : {Case{"classic", "traditional", 113}, Case{"precise", "classic", 112},
                       Case{"precise", "traditional", 113}}) {
    SCOPED_TRACE(std::string(c.sky) + " " + c.numbering);
    std::vector<std::string> args = kExample;
    for (const char* option : {"--json", "--sky", c.sky, "--numbering", c.numbering}) {
      args.push_back(option);
    }
    const Result r = Halvarin(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject object = Json_Of(r.out);
    EXPECT_EQ(object["sky"].toString(), c.sky);
    EXPECT_EQ(object["numbering"].toString(), c.numbering);
    // This holds in both directions: the precise sky must name its source, and the classic sky
    // must not.
    EXPECT_EQ(object.contains("ephemeris"), std::string(c.sky) == "precise");
    const QJsonArray bodies = object["bodies"].toArray();
    ASSERT_EQ(bodies.size(), 7);
    EXPECT_EQ(bodies[0].toObject()["degree"].toInt(), c.sunDegree);
    const Numbering numbering =
        std::string(c.numbering) == "classic" ? Numbering::Classic : Numbering::Traditional;
    for (const QJsonValue body : bodies) {
      const double longitude = body.toObject()["longitude"].toDouble();
      // The degree is worked out again from the longitude printed. The two members of the JSON
      // must agree under the numbering asked for, so a reader can get the one from the other.
      EXPECT_EQ(body.toObject()["degree"].toInt(), Degree_Number(longitude, numbering));
      EXPECT_EQ(body.toObject()["positions"].toArray()[0].toObject()["degree"],
                body.toObject()["degree"]);
    }
  }
}

TEST(ReadingSky, TheAnalyticFallbackIsReported) {
  const char* before = std::getenv("HALVARIN_EPHE_PATH");
  // The value is copied, because the pointer from getenv may no longer hold once the variable is
  // set anew.
  const std::string saved = before != nullptr ? before : "";
  ::setenv("HALVARIN_EPHE_PATH", "/nonexistent/halvarin-ephemeris", 1);
  std::vector<std::string> args = kExample;
  for (const char* option : {"--json", "--sky", "precise"}) args.push_back(option);
  const Result json = Halvarin(args);
  args = kExample;
  for (const char* option : {"--sky", "precise"}) args.push_back(option);
  const Result text = Halvarin(args);
  // The environment is put back before the first assertion: a failing ASSERT leaves the test at
  // once, and later tests would then run with the wrong ephemeris folder. A variable that was not
  // set before is removed, not left empty.
  if (before != nullptr) {
    ::setenv("HALVARIN_EPHE_PATH", saved.c_str(), 1);
  } else {
    ::unsetenv("HALVARIN_EPHE_PATH");
  }
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(Json_Of(json.out)["ephemeris"].toString(), "analytic");
  EXPECT_NE(text.out.find("Sky: Precise sky (Swiss Ephemeris, analytic theory), classic degree "
                          "numbering\n"),
            std::string::npos)
      << text.out;
}

TEST(ReadingSky, TheReadingSaysWhereThePositionsCameFrom) {
  // The test copies one of the ephemeris files, so without them there is nothing to copy and the
  // test is skipped, not failed.
  if (!Ephemeris_Files_Installed()) GTEST_SKIP() << "the ephemeris files are not installed";
  // The planets' file without the Moon's: the Moon comes from the analytic
  // theory, and the reading names it.
  const std::filesystem::path planetsOnly =
      std::filesystem::temp_directory_path() / ("halvarin-planets-" + std::to_string(::getpid()));
  std::filesystem::create_directories(planetsOnly);
  // The folder gets the planets' file and no other, which leaves the library without the Moon's.
  // Overwriting lets the copy succeed if a folder of the same name was left behind.
  std::filesystem::copy_file(std::filesystem::path(kDefaultEphemerisFolder) / "sepl_18.se1",
                             planetsOnly / "sepl_18.se1",
                             std::filesystem::copy_options::overwrite_existing);
  struct Case {
    std::string folder, ephemeris, method;
  };
  // Three folders, from complete to missing. For the full one the expected words come from
  // helpers, since they depend on what is installed; the other two are fixed texts. The short name
  // goes into the JSON and the long one into the document.
  const Case cases[] = {
      {kDefaultEphemerisFolder, std::string(Expected_Precise_Source()),
       Expected_Precise_Method(false)},
      {planetsOnly.string(), "files, analytic for the Moon",
       "Precise sky (Swiss Ephemeris, ephemeris files, analytic theory for the Moon)"},
      {"/nonexistent/halvarin-ephemeris", "analytic",
       "Precise sky (Swiss Ephemeris, analytic theory)"},
  };
  const char* before = std::getenv("HALVARIN_EPHE_PATH");
  const std::string saved = before != nullptr ? before : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    ::setenv("HALVARIN_EPHE_PATH", c.folder.c_str(), 1);
    std::vector<std::string> args = kExample;
    for (const char* option : {"--sky", "precise"}) args.push_back(option);
    const Result text = Halvarin(args);
    // The text reading has been made by now, so the same arguments can take --json for the second
    // run. Both come from one folder and must tell the same story in their own words.
    args.push_back("--json");
    const Result json = Halvarin(args);
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(Json_Of(json.out)["ephemeris"].toString().toStdString(), c.ephemeris);
    EXPECT_NE(text.out.find("Sky: " + c.method + ", classic degree numbering\n"), std::string::npos)
        << text.out;
  }
  if (before != nullptr) {
    ::setenv("HALVARIN_EPHE_PATH", saved.c_str(), 1);
  } else {
    ::unsetenv("HALVARIN_EPHE_PATH");
  }
  std::filesystem::remove_all(planetsOnly);
}

TEST(ReadingSky, DocumentsSayTheMethodAndTheExactPositions) {
  std::vector<std::string> args = kExample;
  for (const char* option : {"--sky", "precise", "--numbering", "traditional"}) {
    args.push_back(option);
  }
  const Result text = Halvarin(args);
  ASSERT_EQ(text.status, 0) << text.err;
  // The exact position and the numbered degree stand together: 22°23'18" is past the 22nd degree
  // of Cancer, so the traditional numbering calls it the 23rd, 90 + 23 = 113.
  EXPECT_NE(
      text.out.find("\nSun 22\u00B023'18\" Cancer\n\nKarmic Condition: 23\u00BA Cancer (113)"),
      std::string::npos)
      << text.out;
  args.push_back("--format");
  args.push_back("html");
  const Result html = Halvarin(args);
  // In HTML the signs for minutes and seconds of arc are quote characters and must be escaped, as
  // &#39; and &quot;.
  EXPECT_NE(html.out.find("<p class=\"exact\">Sun 22\u00B023&#39;18&quot; Cancer</p>"),
            std::string::npos);
  EXPECT_NE(html.out.find("<dt>Sky</dt><dd>" + Expected_Precise_Method(false) +
                          ", traditional degree numbering</dd>"),
            std::string::npos);
}

TEST(ReadingSky, RefusesUnknownSkiesAndNumberings) {
  struct Case {
    const char* option;
    const char* value;
    const char* message;
  };
  // An empty value is treated as a wrong one and shown as two quotes. It must not fall back to the
  // default, which would hide a mistake such as an unset variable in a script.
  const Case cases[] = {
      {"--sky", "true", "halvarin reading: --sky takes classic or precise; got 'true'\n"},
      {"--sky", "", "halvarin reading: --sky takes classic or precise; got ''\n"},
      {"--numbering", "sabian",
       "halvarin reading: --numbering takes classic or traditional; got 'sabian'\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = kExample;
    args.push_back(c.option);
    args.push_back(c.value);
    const Result r = Halvarin(args);
    EXPECT_EQ(r.status, kExitRefused);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.message);
  }
}

TEST(Version, NamesTheLicenseAndSwissEphemeris) {
  const Result version = Halvarin({"--version"});
  EXPECT_NE(version.out.find("License: GNU Affero General Public License, version 3 or later"),
            std::string::npos);
  // The major version of the library is fixed and the rest left open.
  EXPECT_NE(version.out.find("Swiss Ephemeris 2."), std::string::npos) << version.out;
}

}  // namespace
}  // namespace halvarin

namespace halvarin {
namespace {

// --time-window and --time unknown: each body's degreesInWindow is the core's
// answer for the same birth, the reading of an unknown time is the reading
// for 12:00, and the documents carry the window lines.
TEST(ReadingCommand, TimeWindowsInJsonAndText) {
  const SabianTable table = LoadSabianTable();
  struct Case {
    std::vector<std::string> args;
    TimeWindow window;
    const char* readAs;  // the time the reading itself is made for
  };
  // The rows go from a window of no width to an unknown time, in which case the reading is made
  // for noon. At 23:50 a window of 720 minutes runs well into the next day. The word unknown is
  // accepted with a capital too.
  const Case cases[] = {
      {With(kExample, "--time-window", "0"), {false, 0}, "08:30"},
      {With(kExample, "--time-window", "60"), {false, 60}, "08:30"},
      {With(With(kExample, "--time-window", "720"), "--time", "23:50"), {false, 720}, "23:50"},
      {With(kExample, "--time", "unknown"), {true, 0}, "12:00"},
      {With(kExample, "--time", "Unknown"), {true, 0}, "12:00"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> json = c.args;
    json.push_back("--json");
    const Result r = Halvarin(json);
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonArray bodies = Json_Of(r.out)["bodies"].toArray();
    ASSERT_EQ(bodies.size(), 7);
    Entries entries = test_support::Example_Entries();
    // The time has the form HH:MM, so the hour is the two characters at 0 and the minute the two
    // at 3: "08:30" gives 8 and 30. The expected reading is then made by the library for exactly
    // this time and window.
    entries.hour = std::stoi(std::string(c.readAs).substr(0, 2));
    entries.minute = std::stoi(std::string(c.readAs).substr(3, 2));
    ReadingChoice choice;
    choice.window = c.window;
    const Reading expected = *Run_Reading(entries, {}, choice).reading;
    EXPECT_EQ(expected.birth.BirthHour, entries.hour);
    for (int k = 0; k < 7; ++k) {
      const QJsonObject body = bodies[k].toObject();
      const auto i = static_cast<std::size_t>(k);
      EXPECT_EQ(body["degree"].toInt(), expected.symbols[i]) << k;
      std::vector<SymbolNumber> degrees;
      for (const QJsonValue d : body["degreesInWindow"].toArray()) degrees.push_back(d.toInt());
      EXPECT_EQ(degrees, expected.degreesInWindow[i]) << k;
      // The degrees are in rising order of their numbers, and the body's own degree is among them,
      // because the time the reading is made for lies inside the window.
      EXPECT_TRUE(std::is_sorted(degrees.begin(), degrees.end()));
      EXPECT_NE(std::find(degrees.begin(), degrees.end(), expected.symbols[i]), degrees.end());
    }
    const Result text = Halvarin(c.args);
    ASSERT_EQ(text.status, 0) << text.err;
    // The lines are made by the same function that the library offers for them. An empty one is
    // skipped, since it only sets the others apart, and the rest must each be found as a complete
    // line.
    for (const std::string& line :
         Window_Lines(expected.birth, c.window, expected.degreesInWindow, table)) {
      if (!line.empty()) {
        EXPECT_NE(text.out.find("\n" + line + "\n"), std::string::npos) << line;
      }
    }
    // This is asked of each row, so a window of 0 minutes must be stated as well: it was asked
    // for, and differs from giving no window at all.
    EXPECT_NE(text.out.find("Time Window: "), std::string::npos);
  }
  // The example's Moon, a few minutes short of 18 deg Aries.
  const Result hour = Halvarin(With(kExample, "--time-window", "60"));
  EXPECT_NE(hour.out.find("\nBorn within 1 hour of 08:30, the Moon could be at 17º or 18º Aries\n"),
            std::string::npos)
      << hour.out;
  EXPECT_NE(hour.out.find("Time Window: Within 1 hour\n"), std::string::npos);
}

TEST(ReadingCommand, WithoutAWindowTheOutputIsAsBefore) {
  // With no window asked for, none of its three traces may show: the JSON member, the line among
  // the birth data, and the sentences that begin with "Born".
  for (const char* format : {"json", "text", "html"}) {
    const Result plain = Halvarin(With(kExample, "--format", format));
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out.find("degreesInWindow"), std::string::npos);
    EXPECT_EQ(plain.out.find("Time Window"), std::string::npos);
    EXPECT_EQ(plain.out.find("Born "), std::string::npos);
  }
}

TEST(ReadingCommand, TimeWindowRefusals) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } const cases[] = {
      {With(kExample, "--time-window", "721"),
       "halvarin reading: --time-window takes whole minutes from 0 to 720; got '721'\n"},
      {With(kExample, "--time-window", "-5"),
       "halvarin reading: --time-window takes whole minutes from 0 to 720; got '-5'\n"},
      {With(kExample, "--time-window", "1h"),
       "halvarin reading: --time-window takes whole minutes from 0 to 720; got '1h'\n"},
      {With(kExample, "--time-window", "unknown"),
       "halvarin reading: --time-window takes whole minutes from 0 to 720; got 'unknown'\n"},
      {With(kExample, "--time-window", ""),
       "halvarin reading: --time-window needs a number of minutes, 0 to 720\n"},
      {With(With(kExample, "--time", "unknown"), "--time-window", "30"),
       "halvarin reading: --time-window and --time unknown ask for two windows\n"},
  };
  for (const Case& c : cases) {
    const Result r = Halvarin(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.out, "");
    // Just the first line is compared, up to and including its line end. A message without a line
    // end gives an empty string here and fails.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.message);
  }
}

TEST(ReadingCommand, ANameIsTakenByTheFormsRuleWithTheFormsMessage) {
  const struct {
    const char* name;
    bool taken;
  } cases[] = {
      {"RAVI KUMAR", true},
      {"ravi", true},
      {"Jos\xC3\xA9", false},
      {"Zo\xC3\xAB", false},
      {"O'Brien", false},
      {"Jean-Luc", false},
      {"\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xB7", false},  // Greek
      {"R2D2", false},
  };
  // Letters A to Z in either case and blanks pass. Accents, Greek, digits, the apostrophe and the
  // hyphen do not, although they occur in real names: the form's rule is kept as it is.
  for (const auto& c : cases) {
    const Result r = Halvarin(With(kExample, "--name", c.name));
    EXPECT_EQ(r.status, c.taken ? 0 : 2) << c.name << ": " << r.err;
    if (c.taken) {
      // Carried as given, in the JSON as in the text.
      const Result json = Halvarin(With(With(kExample, "--name", c.name), "--format", "json"));
      EXPECT_EQ(Json_Of(json.out)["name"].toString().toStdString(), c.name);
    } else {
      EXPECT_EQ(r.out, "");
      EXPECT_NE(r.err.find("--name: Please Enter only Letters"), std::string::npos) << r.err;
    }
  }
}

TEST(ReadingCommand, TheJsonNamesTheCoordinatesAndTheBirthPlace) {
  const Result r = Halvarin(With(kExample, "--format", "json"));
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject json = Json_Of(r.out);
  EXPECT_EQ(json["lon"].toString(), "77:13E");
  EXPECT_EQ(json["lat"].toString(), "28:36N");
  // Without --place there is no name to give, and the member is absent rather than empty. The
  // coordinates are there in both cases, typed by hand above and taken from the atlas for Pune
  // below.
  EXPECT_FALSE(json.contains("birthPlace"));
  const Result placed = Halvarin({"reading", "--name", "RAVI", "--date", "1990-07-15", "--time",
                                  "08:30", "--place", "Pune, India", "--json"});
  ASSERT_EQ(placed.status, 0) << placed.err;
  const QJsonObject pune = Json_Of(placed.out);
  EXPECT_EQ(pune["birthPlace"].toString(), "Pune, Maharashtra, India");
  EXPECT_EQ(pune["lon"].toString(), "73:51E");
  EXPECT_EQ(pune["lat"].toString(), "18:31N");
  // The text names the place among the birth data.
  const Result text = Halvarin({"reading", "--name", "RAVI", "--date", "1990-07-15", "--time",
                                "08:30", "--place", "Pune, India"});
  EXPECT_NE(text.out.find("Birth Place: Pune, Maharashtra, India\n"), std::string::npos)
      << text.out;
}

TEST(ReadingCommand, AnUnknownTimeIsSaidSoAmongTheBirthData) {
  const Result r = Halvarin(With(kExample, "--time", "unknown"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Time of Birth: Unknown (the reading is made for 12:00)\n"),
            std::string::npos)
      << r.out;
  // The time used is stated as an assumption. Printed in the usual form it would look like a birth
  // time that somebody had given.
  EXPECT_EQ(r.out.find("Time of Birth: 12:00:00"), std::string::npos);
}

}  // namespace
}  // namespace halvarin

namespace halvarin {
namespace {

// A repeated hour where neither clock was summer time: the refusal names the
// two clocks by their offsets and names, and --dst and --no-dst take the
// first and the second, neither of them summer time.
TEST(ReadingCommand, ARepeatedHourWithoutSummerTimeNamesBothClocks) {
  // The offsets are in minutes, for the first and the second time round. In Moscow 01:30 at +4:00
  // is 21:30 universal time of the day before, and 01:30 at +3:00 is 22:30, so the two births lie
  // an hour apart.
  const struct {
    const char* place;
    const char* date;
    const char* time;
    int firstMinutes, secondMinutes;
  } cases[] = {
      {"Moscow", "2014-10-26", "01:30", 240, 180},   // Moscow's standard time moved back
      {"Prague", "1946-12-01", "02:30", 60, 0},      // a winter time
      {"Casablanca", "2020-04-19", "02:30", 60, 0},  // Ramadan time
      {"Windhoek", "2000-04-02", "01:30", 120, 60},  // Namibia's winter time
  };
  for (const auto& c : cases) {
    const std::vector<std::string> args = Precise({"reading", "--name", "Ann", "--date", c.date,
                                                   "--time", c.time, "--place", c.place, "--json"});
    const Result asked = Halvarin(args);
    EXPECT_EQ(asked.status, 2) << c.place;
    // Offset_Text takes seconds, so the minutes of the table are multiplied by 60.
    const std::string first = Offset_Text(c.firstMinutes * 60);
    const std::string second = Offset_Text(c.secondMinutes * 60);
    EXPECT_NE(asked.err.find(std::string(c.time) + " came twice at "), std::string::npos)
        << asked.err;
    EXPECT_NE(asked.err.find("the clocks went back from " + first), std::string::npos) << asked.err;
    EXPECT_NE(asked.err.find(" that night, neither of them summer time; say which clock it was "
                             "(give --dst for the first time round, on " +
                             first),
              std::string::npos)
        << asked.err;
    EXPECT_NE(asked.err.find(", or --no-dst for the second, on " + second), std::string::npos)
        << asked.err;
    // The question about summer time would have no right answer here, so its wording must not
    // appear.
    EXPECT_EQ(asked.err.find("summer time was still in force"), std::string::npos) << asked.err;
    for (const bool firstTime : {true, false}) {
      std::vector<std::string> answered = args;
      answered.push_back(firstTime ? "--dst" : "--no-dst");
      const Result r = Halvarin(answered);
      ASSERT_EQ(r.status, 0) << c.place << ": " << r.err;
      const QJsonObject json = Json_Of(r.out);
      // The words keep their place in the order of the two clocks: --dst takes the first and
      // --no-dst the second, whatever the clocks were called.
      EXPECT_EQ(json["utcOffsetMinutes"].toInt(), firstTime ? c.firstMinutes : c.secondMinutes)
          << c.place;
      // Even after --dst the reading must not claim summer time, because neither clock was that.
      // The word served to choose the first time round.
      EXPECT_FALSE(json["summerTime"].toBool()) << c.place;
    }
  }
  // Where the first clock was summer time the question still asks about it.
  const Result newYork = Halvarin({"reading", "--name", "Ann", "--date", "2010-11-07", "--time",
                                   "01:30", "--place", "New York City"});
  EXPECT_EQ(newYork.status, 2);
  // The counterpart of the rows above: New York's first 01:30 was summer time, so here the
  // question may be put in those words.
  EXPECT_NE(newYork.err.find("say whether summer time was still in force (give --dst for the "
                             "first time round, summer time, or --no-dst for the second)"),
            std::string::npos)
      << newYork.err;
}

}  // namespace
}  // namespace halvarin
