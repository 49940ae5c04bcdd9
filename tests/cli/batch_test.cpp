/*
 * Feeds CSV text to the batch pipeline, from memory, from generated rows and from files, and
 * compares its output, its reports and its exit status. The reading command serves as the
 * reference: Reading_Args turns a Birth into its arguments, and what it prints becomes the
 * expected columns or JSON members. Status 0 means that the rows went through, 1 that some failed
 * and were reported by line number, 2 that the input or the options were refused. Runs are
 * repeated with other numbers of workers and other sizes of input pieces, and must give the same
 * bytes.
 */
#include "cli/batch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "astro/precise_sky.h"
#include "cli/cli.h"
#include "support/run_command.h"

namespace halvarin {
namespace {

using test_support::Batch;
using test_support::Halvarin;
using test_support::Json_Of;
using test_support::Result;

// One birth's values as the reading command takes them.
struct Birth {
  // Values stay texts, exactly as a cell would hold them, so that bad ones can reach both
  // commands. The tables fill them by position, in the order of kHeader.
  std::string name, date, time, zone, dst, lon, lat;
};

const Birth kRavi = {"Ravi", "1990-07-15", "08:30", "34", "no", "77:13E", "28:36N"};

// dst is the one value that does not pass through as it stands: the reading command knows it as a
// bare --dst, so the cell's word decides whether the option is added.
std::vector<std::string> Reading_Args(const Birth& b) {
  std::vector<std::string> args = {"reading", "--name", b.name,   "--date", b.date,
                                   "--time",  b.time,   "--zone", b.zone,   "--lon",
                                   b.lon,     "--lat",  b.lat,    "--json"};
  std::string dst = b.dst;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // char beyond ASCII can have. YES becomes yes and adds --dst; an empty cell or a word not listed
  // below adds nothing.
  for (char& c : dst) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (dst == "yes" || dst == "1" || dst == "true" || dst == "y") args.push_back("--dst");
  return args;
}

// ",sun,moon,...,saturn" as the reading command gives them for the birth.
std::string Degrees_From_Reading(const Birth& b) {
  const Result r = Halvarin(Reading_Args(b));
  EXPECT_EQ(r.status, 0) << r.err;
  std::string degrees;
  // The order of the bodies array becomes the order of the columns, so it has to be the one
  // kResultNames lists. kRavi gives ",112,17,126,84,31,112,292".
  for (const QJsonValue body : Json_Of(r.out)["bodies"].toArray()) {
    degrees += ',';
    degrees += std::to_string(body.toObject()["degree"].toInt());
  }
  return degrees;
}

const std::string kHeader = "name,date,time,zone,dst,lon,lat";
// The leading comma lets this be appended straight to a header, as the degrees are to a row.
const std::string kResultNames = ",sun,moon,mercury,venus,mars,jupiter,saturn";
// Has to hold the same values as kRavi: expected rows join this text to degrees read for that
// birth. Tests that need another name cut the first four characters and keep the rest from the
// comma on.
const std::string kRaviRow = "Ravi,1990-07-15,08:30,34,no,77:13E,28:36N";

// Splits at line feeds. A text that ends in one yields no empty last line, so a header and two
// rows count as 3, and an empty text counts as 0.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(BatchCsv, ReaderTable) {
  const std::string d = Degrees_From_Reading(kRavi);
  const std::string h = kHeader + kResultNames + "\n";
  const std::string ravi = kRaviRow + d + "\n";
  // Everything after the name, its comma included. substr(11) then drops the date too, so ",x" +
  // rest.substr(11) is a row with no name and the date x; it is reported for its date, which shows
  // that the value rules speak before the check for a name.
  const std::string rest = ",1990-07-15,08:30,34,no,77:13E,28:36N";
  struct Case {
    std::string label, input, out, err;
    int status;
  } const cases[] = {
      {"plain", kHeader + "\n" + kRaviRow + "\n", h + ravi, "", 0},
      {"no line end at the end", kHeader + "\n" + kRaviRow, h + ravi, "", 0},
      {"quotes only where needed",
       kHeader + "\n\"Ravi\",\"1990-07-15\"," + "08:30,34,no,77:13E,28:36N\n", h + ravi, "", 0},
      // A cell's comma, quotes and line breaks are read as the cell's own; the
      // name rule then refuses what the form's name box would not take.
      {"embedded comma", kHeader + "\n\"Ravi, Jr\"" + rest + "\n", h,
       "halvarin batch: line 2: name: Please Enter only Letters (A to Z and blanks); got "
       "'Ravi, Jr'\n",
       1},
      {"embedded quotes", kHeader + "\n\"Ravi \"\"R\"\"\"" + rest + "\n", h,
       "halvarin batch: line 2: name: Please Enter only Letters (A to Z and blanks); got "
       "'Ravi \"R\"'\n",
       1},
      {"embedded line break counts as a line",
       kHeader + "\n\"Ravi\nJr\"" + rest + "\n,1990-07-15,08:30,34,no,77:13E,28:36N\n", h,
       "halvarin batch: line 2: the cell of column 'name' holds a control character; got "
       "'Ravi\\nJr'\nhalvarin batch: line 4: Please Enter Name\n",
       1},
      {"CRLF", kHeader + "\r\n" + kRaviRow + "\r\n\"A\r\nB\"" + rest + "\r\n", h + ravi,
       "halvarin batch: line 3: the cell of column 'name' holds a control character; got "
       "'A\\r\\nB'\n",
       1},
      {"a lone CR ends the line", kHeader + "\nRa\rvi" + rest + "\n", h + "vi" + rest + d + "\n",
       "halvarin batch: line 2: 1 field where the header has 7\n", 1},
      {"CR line ends, a CR in quotes counting as a line",
       kHeader + "\r" + kRaviRow + "\r\"A\rB\"" + rest + "\r\r,x" + rest.substr(11) + "\r",
       h + ravi,
       "halvarin batch: line 3: the cell of column 'name' holds a control character; got "
       "'A\\rB'\nhalvarin batch: line 6: date takes YYYY-MM-DD, for example 1990-07-15; got "
       "'x'\n",
       1},
      {"byte order mark", "\xEF\xBB\xBF" + kHeader + "\n" + kRaviRow + "\n", h + ravi, "", 0},
      {"columns in another order",
       "lat,lon,dst,zone,time,date,name\n28:36N,77:13E,no,34,08:30,1990-07-15,Ravi\n",
       "lat,lon,dst,zone,time,date,name" + kResultNames +
           "\n28:36N,77:13E,no,34,08:30,1990-07-15,Ravi" + d + "\n",
       "", 0},
      {"extra columns carried",
       "id,name,date,time,zone,dst,lon,lat,\"a,note\"\n7," + kRaviRow + ",\"x\"\"y\"\n",
       "id,name,date,time,zone,dst,lon,lat,\"a,note\"" + kResultNames + "\n7," + kRaviRow +
           ",\"x\"\"y\"" + d + "\n",
       "", 0},
      {"an input column named as a result column",
       kHeader + ",Sun,sun_reading\n" + kRaviRow + ",s,r\n",
       kHeader + ",Sun,sun_reading,sun_reading_2,moon,mercury,venus,mars,jupiter,saturn\n" +
           kRaviRow + ",s,r" + d + "\n",
       "", 0},
      {"column names in any case", "NAME,Date,time,zone,dst,lon,LAT\n" + kRaviRow + "\n",
       "NAME,Date,time,zone,dst,lon,LAT" + kResultNames + "\n" + ravi, "", 0},
      {"blank lines skipped, still counted",
       "\n" + kHeader + "\n\n" + kRaviRow + "\n\r\n,x" + rest.substr(11) + "\n\n", h + ravi,
       "halvarin batch: line 6: date takes YYYY-MM-DD, for example 1990-07-15; got 'x'\n", 1},
      {"header only", kHeader + "\n", h, "", 0},
      {"too few fields", kHeader + "\nRavi,1990-07-15,08:30,34,no,77:13E\n" + kRaviRow + "\n",
       h + ravi, "halvarin batch: line 2: 6 fields where the header has 7\n", 1},
      {"too many fields", kHeader + "\n" + kRaviRow + ",\n" + kRaviRow + "\n", h + ravi,
       "halvarin batch: line 2: 8 fields where the header has 7\n", 1},
      {"a lone comma", kHeader + "\n,\n", h,
       "halvarin batch: line 2: 2 fields where the header has 7\n", 1},
      {"text after a closing quote", kHeader + "\n\"Ravi\"x" + rest + "\n" + kRaviRow + "\n",
       h + ravi,
       "halvarin batch: line 2: a closing quote is followed by 'x' instead of a comma or the end "
       "of "
       "the line\n",
       1},
      {"a quote inside an unquoted field", kHeader + "\nRa\"vi" + rest + "\n" + kRaviRow + "\n",
       h + ravi,
       "halvarin batch: line 2: a quote inside a field that does not start with one (quote the "
       "whole field and double each quote in it)\n",
       1},
      {"unterminated quote", kHeader + "\n" + kRaviRow + "\n\"Ravi" + rest + "\n" + kRaviRow + "\n",
       h + ravi, "halvarin batch: line 3: a quoted field is not closed: the input ends inside it\n",
       1},
  };
  for (const Case& c : cases) {
    // Small pieces cut through the places where the reader has to remember what came before: the
    // three bytes of a byte order mark, CR and LF, a doubled quote. The result must not depend on
    // where the cuts fall.
    for (const std::size_t piece : {SIZE_MAX, std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
      const Result r = Batch(c.input, {}, piece);
      EXPECT_EQ(r.status, c.status) << c.label << " piece " << piece;
      EXPECT_EQ(r.out, c.out) << c.label << " piece " << piece;
      EXPECT_EQ(r.err, c.err) << c.label << " piece " << piece;
    }
  }
}

// Every cell is UTF-8 text, carried-through ones too: a row with a byte that
// is not is reported, naming its column; a header with one is refused.
TEST(BatchCsv, EveryCellIsUtf8Text) {
  const std::string input =
      "name,date,time,place,zone,dst,lon,lat,a note\n"
      "S\xE3o,1990-07-15,08:30,,34,no,77:13E,28:36N,x\n"
      "Ravi,1990-07-15,08:30,S\xE3o Paulo,,,,,x\n"
      "Ravi,1990-07-15,08:30,,34,no,77:13E,28:36N,caf\xC3\n"
      "Ravi,1990-07-15,08:30,,34,no,77:13E,28:36N,\xED\xA0\x80\n"
      "Jose,1990-07-15,08:30,,34,no,77:13E,28:36N,\xE2\x82\xAC\n"
      "Ravi,1990-07-15,08:30,,34,no,77:13E,28:36N,red\x1B[31m\n"
      "Ravi,1990-07-15,08:30,Pune\x07,,,,,x\n";
  for (const bool json : {false, true}) {
    // The settings are filled by position, json first and then jobs. The reports are the same in
    // both forms.
    const Result r = Batch(input, {json, 1});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "halvarin batch: line 2: the cell of column 'name' is not UTF-8 text; got "
              "'S\\xE3o'\n"
              "halvarin batch: line 3: the cell of column 'place' is not UTF-8 text; got 'S\\xE3o "
              "Paulo'\n"
              "halvarin batch: line 4: the cell of column 'a note' is not UTF-8 text; got "
              "'caf\\xC3'\n"
              "halvarin batch: line 5: the cell of column 'a note' is not UTF-8 text; got "
              "'\\xED\\xA0\\x80'\n"
              "halvarin batch: line 7: the cell of column 'a note' holds a control character; "
              "got 'red\\x1B[31m'\n"
              "halvarin batch: line 8: the cell of column 'place' holds a control character; "
              "got 'Pune\\x07'\n");
    EXPECT_EQ(Lines(r.out).size(), json ? 1u : 2u) << r.out;
    // No control character reaches the output, and UTF-8 text passes whole.
    EXPECT_EQ(r.out.find('\x1B'), std::string::npos);
    // A JSON line does not carry the note column, so there the row is known by its name; in CSV
    // the euro sign itself must come through.
    EXPECT_NE(r.out.find(json ? "\"Jose\"" : "\xE2\x82\xAC"), std::string::npos);
  }
  // In the header the same fault refuses the whole input: status 2 and no output, although a good
  // row follows.
  const Result header = Batch("name,date,time,zone,dst,lon,lat,caf\xE9\n" + kRaviRow + ",x\n");
  EXPECT_EQ(header.status, 2);
  EXPECT_EQ(header.out, "");
  EXPECT_EQ(header.err, "halvarin batch: line 1: the header is not UTF-8 text; got 'caf\\xE9'\n");
}

TEST(BatchCsv, AByteBeyondPrintableTextIsFoundWhereverItStands) {
  // The row's bytes are judged several at a time: a control character, the
  // delete character or a byte beyond ASCII is found at every place in the
  // row, and the row beside it, all printable, passes.
  for (const std::string odd : {"\x01", "\x1F", "\x7F", "\xC3\xA9"}) {
    // The note has 17 plain characters around the odd one, which moves from the first place to the
    // last: at 5 it is five x, the odd one, twelve y. Eighteen places cover more than two groups
    // of eight bytes.
    for (std::size_t at = 0; at <= 17; ++at) {
      const std::string note = std::string(at, 'x') + odd + std::string(17 - at, 'y');
      const Result r = Batch("name,date,time,zone,dst,lon,lat,note\n" + kRaviRow + "," + note +
                             "\n" + kRaviRow + "," + std::string(18, 'z') + "\n");
      // C3 A9 lies beyond ASCII but is proper UTF-8, so it must pass where the three control
      // characters are refused.
      const bool refused = odd != "\xC3\xA9";
      EXPECT_EQ(r.status, refused ? 1 : 0) << at << r.err;
      EXPECT_EQ(Lines(r.out).size(), refused ? 2u : 3u) << at << r.out;
      if (refused) {
        EXPECT_EQ(r.err.rfind("halvarin batch: line 2: the cell of column 'note' holds a "
                              "control character",
                              0),
                  0u)
            << at << r.err;
      }
    }
  }
}

// Nothing may reach the output before the header is accepted, so each refusal leaves it empty, in
// CSV and in JSON. Column names are compared without regard to case, which is why Date repeats
// date.
TEST(BatchCsv, HeaderRefusals) {
  struct Case {
    std::string label, input, err;
  } const cases[] = {
      {"empty input", "",
       "halvarin batch: the input is empty: its first line must name the columns "
       "name,date,time,zone,dst,lon,lat\n"},
      {"only a byte order mark", "\xEF\xBB\xBF",
       "halvarin batch: the input is empty: its first line must name the columns "
       "name,date,time,zone,dst,lon,lat\n"},
      {"only blank lines", "\n\r\n\n",
       "halvarin batch: the input is empty: its first line must name the columns "
       "name,date,time,zone,dst,lon,lat\n"},
      {"missing column", "name,date,time,zone,dst,lon\n" + kRaviRow + "\n",
       "halvarin batch: line 1: the header names no column 'lat'; it needs the columns "
       "name,date,time,zone,dst,lon,lat, in any order\n"},
      {"repeated column", "name,date,time,zone,dst,lon,lat,Date\n" + kRaviRow + ",x\n",
       "halvarin batch: line 1: the header names the column 'date' twice\n"},
      {"malformed header", "name,\"date\"x,time,zone,dst,lon,lat\n",
       "halvarin batch: line 1: the header: a closing quote is followed by 'x' instead of a "
       "comma "
       "or the end of the line\n"},
      {"unterminated header", "name,\"date,time,zone,dst,lon,lat\n" + kRaviRow + "\n",
       "halvarin batch: line 1: the header: a quoted field is not closed: the input ends inside "
       "it\n"},
  };
  for (const Case& c : cases) {
    for (const bool json : {false, true}) {
      const Result r = Batch(c.input, {json, 1});
      EXPECT_EQ(r.status, 2) << c.label;
      EXPECT_EQ(r.out, "") << c.label;
      EXPECT_EQ(r.err, c.err) << c.label;
    }
  }
}

TEST(BatchRows, GoodRowsEqualTheReadingCommand) {
  // The births vary the spellings a cell may use: a zone by number or by its full entry text, dst
  // in several words and cases, hemisphere letters in lower case, minutes without a leading zero.
  const std::vector<Birth> births = {
      kRavi,
      {"Ada Lovelace", "1915-12-10", "23:59:30", "Greenwich Mean Time,GMT,0.0", "", "0:00W",
       "51:30N"},
      {"Q", "2050-12-31", "00:00", "70", "YES", "179:59W", "89:59S"},
      {"Zoe", "1901-01-01", "00:00", "0", "1", "0:00E", "0:00N"},
      {"Kai", "1976-02-29", "12:01", "46", "True", "174:46e", "36:51s"},
      {"Liv", "2001-06-30", "18:45", "Indian Time, IST, +5.3", "y", "10:45E", "59:55N"},
      {"Mo", "1963-11-22", "12:30", "21", "N", "96:48W", "32:47N"},
      {"Nia", "1999-12-31", "23:59", "35", "false", "007:05E", "1:2S"},
  };
  std::string input = "name,date,time,zone,dst,lon,lat\n";
  std::string expected = kHeader + kResultNames + "\n";
  for (const Birth& b : births) {
    // The zone is quoted in each input row, but comes back quoted only where its text has a comma:
    // 34 loses its quotes, while "Indian Time, IST, +5.3" keeps them.
    const std::string row = b.name + "," + b.date + "," + b.time + ",\"" + b.zone + "\"," + b.dst +
                            "," + b.lon + "," + b.lat;
    input += row + "\n";
    const bool quoteZone = b.zone.find(',') != std::string::npos;
    expected += b.name + "," + b.date + "," + b.time + "," +
                (quoteZone ? "\"" + b.zone + "\"" : b.zone) + "," + b.dst + "," + b.lon + "," +
                b.lat + Degrees_From_Reading(b) + "\n";
  }
  const Result r = Batch(input);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, expected);
}

TEST(BatchRows, FailingRowsCarryTheReadingCommandsMessages) {
  // Each row fails as the reading command fails for the same values, with the
  // same message: the form's as it stands, a value rule's with the column
  // named instead of the option.
  std::vector<Birth> births = {
      {"", "1990-07-15", "08:30", "34", "", "77:13E", "28:36N"},
      {"   ", "1990-07-15", "08:30", "34", "", "77:13E", "28:36N"},
      {"R", "1990-07-15", "08:30", "34", "", "180:00E", "28:36N"},
      {"R", "1990-07-15", "08:30", "34", "", "12a:00E", "28:36N"},
      {"R", "1990-07-15", "08:30", "34", "", "77:60E", "28:36N"},
      {"R", "1990-07-15", "08:30", "34", "", "77:13E", "90:00N"},
      {"R", "1990-07-15", "08:30", "34", "", "77:13E", "28:x1N"},
      {"R", "1901-02-29", "08:30", "34", "", "77:13E", "28:36N"},
      {"R", "1990-04-31", "08:30", "34", "", "77:13E", "28:36N"},
      {"R", "1900-12-31", "08:30", "34", "", "77:13E", "28:36N"},
      {"R", "1990-13-01", "08:30", "34", "", "77:13E", "28:36N"},
      {"R", "15.07.1990", "08:30", "34", "", "77:13E", "28:36N"},
      {"R", "1990-07-15", "24:00", "34", "", "77:13E", "28:36N"},
      {"R", "1990-07-15", "8h30", "34", "", "77:13E", "28:36N"},
      {"R", "1990-07-15", "08:30", "71", "", "77:13E", "28:36N"},
      {"R", "1990-07-15", "08:30", "Indian", "", "77:13E", "28:36N"},
      {"R", "1990-07-15", "08:30", "34", "", "77:13", "28:36N"},
      {"R", "1990-07-15", "08:30", "34", "", "77:13E", "28N"},
      {"R", "1990-07-15", "08:30", "34", "", "  7:05E", "28:36N"},
      {"R", "1990-07-15", "08:30", "34", "", "0:-0E", "28:36N"},
      {"R", "1990-07-15", "08:30", "34", "", "77:13 E", "28:36N"},
      {"R", "1990-07-15", "08:30", "34", "", "77:13E", "1:2.5S"},
      // Several faults: the first in the reading command's order wins.
      {"", "1990-02-30", "25:00", "99", "", "x", "y"},
      {"", "1990-02-30", "08:30", "34", "", "200:00E", "y"},
  };
  std::string input = kHeader + "\n";
  std::string expectedErr;
  int line = 2;
  for (const Birth& b : births) {
    input += b.name + "," + b.date + "," + b.time + "," + b.zone + "," + b.dst + "," + b.lon + "," +
             b.lat + "\n";
    const Result reading = Halvarin(Reading_Args(b));
    ASSERT_EQ(reading.status, 2) << b.date;
    std::string message = reading.err;
    const std::string prefix = "halvarin reading: --";
    // The reading command names an option where the batch names a column, so "halvarin reading:
    // --date takes" becomes "date takes". A form's message loses the command's name if it has it,
    // and is otherwise taken as it is.
    if (message.rfind(prefix, 0) == 0) {
      message = message.substr(prefix.size());
    } else if (message.rfind("halvarin reading: ", 0) == 0) {
      message = message.substr(std::string("halvarin reading: ").size());
    }
    expectedErr += "halvarin batch: line " + std::to_string(line++) + ": " + message;
  }
  // A good row at the end shows that the failures before it did not stop the run.
  input += kRaviRow + "\n";
  const Result r = Batch(input);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, expectedErr);
  EXPECT_EQ(r.out, kHeader + kResultNames + "\n" + kRaviRow + Degrees_From_Reading(kRavi) + "\n");
}

TEST(BatchRows, EmptyCoordinatesAreNotGivenAndDstIsAFlag) {
  const std::string input = kHeader +
                            "\n"
                            "R,1990-07-15,08:30,34,,,28:36N\n"
                            "R,1990-07-15,08:30,34,,77:13E,\n"
                            "R,1990-07-15,08:30,34,maybe,77:13E,28:36N\n"
                            "R,1990-07-15,08:30,34,yess,77:13E,28:36N\n";
  const Result r = Batch(input);
  EXPECT_EQ(r.status, 1);
  // An empty coordinate gets the form's message for a missing degree, not one about how a
  // coordinate is written; yess shows that the word must match in full.
  EXPECT_EQ(r.err,
            "halvarin batch: line 2: Please Enter Value Between 0 And 179 in the Degree of "
            "Longitude\n"
            "halvarin batch: line 3: Please Enter Value Between 0 And 89 in the Degree of "
            "Latitude\n"
            "halvarin batch: line 4: dst takes 1, yes, true or y when daylight saving time was in "
            "force and 0, no, false, n or nothing when it was not; got 'maybe'\n"
            "halvarin batch: line 5: dst takes 1, yes, true or y when daylight saving time was in "
            "force and 0, no, false, n or nothing when it was not; got 'yess'\n");
  // Every spelling of the flag gives the reading with or without it.
  Birth unset = kRavi;
  unset.time = "12:00";
  Birth set = unset;
  set.dst = "yes";
  const std::string withDst = Degrees_From_Reading(set);
  const std::string withoutDst = Degrees_From_Reading(unset);
  // Were the two alike, the loops below would pass with the flag ignored.
  ASSERT_NE(withDst, withoutDst);  // the Moon moves
  for (const std::string dst : {"1", "yes", "YES", "true", "True", "y", "Y"}) {
    const Result one = Batch(kHeader + "\nRavi,1990-07-15,12:00,34," + dst + ",77:13E,28:36N\n");
    // at(1) is the row behind the header; it throws if the row failed and is missing.
    EXPECT_EQ(Lines(one.out).at(1), "Ravi,1990-07-15,12:00,34," + dst + ",77:13E,28:36N" + withDst)
        << dst;
  }
  for (const std::string dst : {"", "0", "no", "No", "false", "FALSE", "n", "N"}) {
    const Result one = Batch(kHeader + "\nRavi,1990-07-15,12:00,34," + dst + ",77:13E,28:36N\n");
    EXPECT_EQ(Lines(one.out).at(1),
              "Ravi,1990-07-15,12:00,34," + dst + ",77:13E,28:36N" + withoutDst)
        << dst;
  }
}

TEST(BatchJson, LinesParseAndMatchTheReadingCommand) {
  Birth other = {"Zoe Z", "1976-02-29", "12:01", "46", "yes", "174:46E", "36:51S"};
  const std::string input =
      "id,name,date,time,zone,dst,lon,lat\n"
      "1," +
      kRaviRow +
      "\n"
      "2,\"Zoe Z\",1976-02-29,12:01,46,yes,174:46E,36:51S\n"
      "3,R,1990-02-30,08:30,34,,77:13E,28:36N\n"
      "4," +
      kRaviRow + "\n";
  const Result r = Batch(input, {true, 1});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "halvarin batch: line 4: Please Enter Correct Date Or Month!\n");
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::pair<int, Birth>> expected = {{2, kRavi}, {3, other}, {5, kRavi}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QJsonObject object = Json_Of(lines[i]);
    // The reading command takes only names its name rule lets through; the
    // name plays no part in the reading itself.
    Birth named = expected[i].second;
    named.name = "R";
    const QJsonObject reading = Json_Of(Halvarin(Reading_Args(named)).out);
    EXPECT_EQ(object["line"].toInt(), expected[i].first);
    EXPECT_EQ(object["name"].toString().toStdString(), expected[i].second.name);
    EXPECT_EQ(object["zoneCorrection"], reading["zoneCorrection"]);
    EXPECT_EQ(object["bodies"], reading["bodies"]);
    EXPECT_EQ(object["zone"], reading["zone"]);
    EXPECT_EQ(object["dst"], reading["dst"]);
    // Qt returns the keys sorted, so the list is written in that order. The input's id column has
    // no member here: unlike CSV, a JSON line does not carry extra columns.
    EXPECT_EQ(object.keys(),
              (QStringList{"bodies", "dst", "line", "name", "zone", "zoneCorrection"}));
  }
}

// Rows whose place has close namesakes in other clocks are read at the place
// taken, and counted in one closing line that names the first.
TEST(BatchPlaces, EachRowIsReadAsIfItStoodAlone) {
  // One reader reads every row into the answer it keeps: rows of coordinates,
  // of places, of a place with its coordinates or zone by hand, an unknown
  // time and refused ones, in turn, give what each gives alone.
  const std::string header = "name,date,time,zone,dst,lon,lat,place,window\n";
  // Neighbouring rows differ in kind, so a place, zone or window left over from one would show in
  // the next. Ed, whose place is unknown, and Gu, who has no longitude, fail; the other eight give
  // results.
  const std::vector<std::string> rows = {
      "Ravi,1990-07-15,08:30,34,no,77:13E,28:36N,,",
      "Ada,1985-01-20,23:10,,,,,\"New York City\",",
      "Bo,1962-11-02,04:45,,,10:00E,,\"Pune, India\",",
      "Cy,1990-07-15,08:30,,,,,\"Pune, India\",30",
      "Di,2001-03-25,02:30,,,,,London,",
      "Ed,1975-06-01,12:00,,,,,Qqqqzzzx,",
      "Fa,1990-07-15,08:30,29,yes,,,Berlin,",
      "Gu,1990-07-15,08:30,34,no,,28:36N,,",
      "Ha,1999-12-31,23:59,,,,,Tokyo,unknown",
      "Ib,1990-07-15,08:30,34,no,77:13W,28:36S,,",
  };
  // Each result without what tells rows apart (the CSV row's name, the JSON
  // line's number), the CSV header left out.
  const auto without_line = [](const std::string& text, bool json) {
    std::vector<std::string> lines = Lines(text);
    if (!json && !lines.empty()) lines.erase(lines.begin());
    // Cuts up to the first comma, which ends the CSV name and the JSON line number; that works as
    // long as line is the first member of a JSON line. substr would throw on a line with no comma.
    for (std::string& line : lines) line = line.substr(line.find(','));
    return lines;
  };
  for (const bool json : {false, true}) {
    std::string all = header;
    std::vector<std::string> alone;
    std::vector<std::string> alone_errors;
    for (const std::string& row : rows) {
      all += row + "\n";
      const Result one = Batch(header + row + "\n", {json, 1});
      for (const std::string& line : without_line(one.out, json)) alone.push_back(line);
      for (const std::string& line : Lines(one.err)) {
        alone_errors.push_back(line.substr(line.find(':', line.find("line "))));
      }
    }
    // Twice over, so that every row follows every kind.
    const Result r = Batch(all + all.substr(header.size()), {json, 1});
    const std::vector<std::string> got = without_line(r.out, json);
    std::vector<std::string> twice = alone;
    twice.insert(twice.end(), alone.begin(), alone.end());
    EXPECT_EQ(got, twice) << json;
    std::vector<std::string> errors;
    for (const std::string& line : Lines(r.err)) {
      // Leaves out a closing line about places with namesakes, which has no ": line " in it and
      // would not appear twice.
      if (line.find(": line ") == std::string::npos) continue;
      errors.push_back(line.substr(line.find(':', line.find("line "))));
    }
    std::vector<std::string> twice_errors = alone_errors;
    twice_errors.insert(twice_errors.end(), alone_errors.begin(), alone_errors.end());
    EXPECT_EQ(errors, twice_errors) << r.err;
    // Without failing and passing rows among the ten, the comparisons above would hold trivially.
    EXPECT_FALSE(alone_errors.empty());
    EXPECT_EQ(alone.size(), 8u);
  }
}

TEST(BatchPlaces, RowsTakingAPlaceWithCloseNamesakesAreCounted) {
  const std::string input =
      "name,date,time,place\n"
      "Ravi,1990-07-15,08:30,Pune\n"                       // line 2: no namesakes
      "Ravi,1990-07-15,08:30,Springfield\n"                // 3: namesakes
      "Ravi,1990-07-15,08:30,\"Springfield, Illinois\"\n"  // 4: the region named
      "Ravi,1990-07-15,08:30,Richmond\n";                  // 5: namesakes
  // With three workers the rows may be finished out of order, yet the closing line must still name
  // the first in the input.
  for (const int jobs : {1, 3}) {
    const Result r = Batch(input, {false, jobs});
    EXPECT_EQ(r.status, 0) << r.err;
    // Taking a place with namesakes is no failure: the header and all four rows are there, and the
    // status is 0.
    EXPECT_EQ(Lines(r.out).size(), 5u) << r.out;
    const std::vector<std::string> errors = Lines(r.err);
    ASSERT_EQ(errors.size(), 1u) << r.err;
    EXPECT_EQ(errors[0].rfind("halvarin batch: 2 rows take a place that may not be the one meant: "
                              "close namesakes in other clocks, or a far larger place a typing "
                              "slip away (the first, line 3: Springfield: taken as ",
                              0),
              0u)
        << errors[0];
  }
  const Result none = Batch("name,date,time,place\nRavi,1990-07-15,08:30,Pune\n", {false, 1});
  EXPECT_EQ(none.err, "");
}

TEST(BatchPlaces, APlaceColumnGivesCoordinatesZoneAndBox) {
  // The place gives what the row leaves empty; what the row gives wins.
  const std::string input =
      "name,date,time,place,zone,dst,lon,lat\n"
      "Ravi,1990-07-15,08:30,\"Pune, India\",,,,\n"    // line 2: all from the place
      "Ravi,1990-07-15,08:30,Kathmandu,,,,\n"          // 3: no entry for +5:45
      "Ravi,1990-07-15,08:30,Kathmandu,34,,,\n"        // 4: the zone given wins
      "Ravi,1990-10-28,01:30,New York,,,,\n"           // 5: the time came twice
      "Ravi,1990-10-28,01:30,New York,,no,,\n"         // 6: the second time
      "Ravi,1990-04-01,02:30,New York,,,,\n"           // 7: the time was skipped
      "Ravi,1990-07-15,08:30,Xqzzyplace,,,,\n"         // 8: no such place
      "Ravi,1990-07-15,08:30,,34,no,77:13E,28:36N\n";  // 9: no place
  const Result r = Batch(input, {true, 1});
  EXPECT_EQ(r.status, 1);
  const std::vector<std::string> errors = Lines(r.err);
  ASSERT_EQ(errors.size(), 4u) << r.err;
  EXPECT_NE(errors[0].find("line 3: the zone list has no entry for +5:45"), std::string::npos);
  EXPECT_NE(errors[1].find("line 5: 01:30 came twice"), std::string::npos);
  EXPECT_NE(errors[1].find("give dst 1"), std::string::npos);
  EXPECT_NE(errors[2].find("line 7: "), std::string::npos);
  EXPECT_NE(errors[2].find("from 02:00 to 03:00"), std::string::npos);
  EXPECT_NE(errors[3].find("line 8: no place in the atlas matches 'Xqzzyplace'"),
            std::string::npos);

  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 4u);
  const QJsonObject pune = Json_Of(lines[0]);
  EXPECT_EQ(pune["line"].toInt(), 2);
  EXPECT_EQ(pune["zone"].toInt(), 34);
  EXPECT_EQ(pune["dst"].toBool(), false);
  EXPECT_EQ(pune["place"].toObject()["name"].toString(), "Pune");
  EXPECT_EQ(pune["place"].toObject()["region"].toString(), "Maharashtra");
  EXPECT_EQ(pune["place"].toObject()["country"].toString(), "India");
  EXPECT_EQ(pune["timeZone"].toString(), "Asia/Kolkata");
  EXPECT_EQ(pune["utcOffsetMinutes"].toInt(), 330);
  // The same degrees as the example typed in by hand.
  const QJsonObject byHand = Json_Of(lines[3]);
  EXPECT_EQ(pune["bodies"], byHand["bodies"]);
  EXPECT_FALSE(byHand.contains("place"));
  const QJsonObject kathmandu = Json_Of(lines[1]);
  EXPECT_EQ(kathmandu["zone"].toInt(), 34);
  // The offset the reading took: the entry's +5:30, not the place's +5:45.
  EXPECT_EQ(kathmandu["utcOffsetMinutes"].toInt(), 330);
  const QJsonObject newYork = Json_Of(lines[2]);
  EXPECT_EQ(newYork["zone"].toInt(), 27);  // Eastern Standard Time
  EXPECT_EQ(newYork["dst"].toBool(), false);
  // dst no chose the second 01:30, after the clocks had gone back: -5 hours, which is -300
  // minutes.
  EXPECT_EQ(newYork["utcOffsetMinutes"].toInt(), -300);
}

TEST(BatchPlaces, AnOverlongPlaceIsReportedAtOnce) {
  // A megabyte of place: longer than any place's name, region and country.
  const std::string input =
      "name,date,time,place\n"
      "Ann,1990-07-15,08:30," +
      std::string(1000000, 'x') +
      "\n"
      "Ann,1990-07-15,08:30,\"" +
      std::string(3000, ',') +
      "\"\n"
      "Ravi,1990-07-15,08:30,Pune\n";
  const Result r = Batch(input, {true, 1});
  EXPECT_EQ(r.status, 1);
  const std::vector<std::string> errors = Lines(r.err);
  // Were a report to echo its place it would hold a megabyte, so a failure here prints the first
  // 500 characters.
  ASSERT_EQ(errors.size(), 2u) << r.err.substr(0, 500);
  EXPECT_NE(errors[0].find("line 2: the place is 1000000 characters long"), std::string::npos);
  EXPECT_NE(errors[1].find("line 3: the place is 3000 characters long"), std::string::npos);
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Json_Of(lines[0])["place"].toObject()["name"].toString(), "Pune");
  EXPECT_FALSE(Json_Of(lines[0])["summerTime"].toBool());
}

// Beside a place the dst cell chooses only at a repeated hour; elsewhere one
// that disagrees with the place's clock fails its row, and an empty one
// says nothing.
TEST(BatchPlaces, ADstCellNeverContradictsThePlacesClock) {
  const std::string input =
      "name,date,time,place,zone,dst\n"
      "Ravi,1990-07-15,12:00,New York City,,0\n"     // line 2: summer time was in force
      "Ravi,1990-07-15,12:00,Pune,,1\n"              // 3: India kept no summer time
      "Ravi,1990-07-15,12:00,New York City,,\n"      // 4: empty: the place's clock
      "Ravi,1990-07-15,12:00,New York City,,yes\n"   // 5: agrees
      "Ravi,1990-01-15,12:00,New York City,,no\n"    // 6: agrees
      "Ravi,1990-07-15,12:00,New York City,27,0\n";  // 7: the clock set by hand
  for (const bool json : {false, true}) {
    const Result r = Batch(input, {json, 1});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "halvarin batch: line 2: New York City, New York, United States: at New York City "
              "on 15 July 1990 the clocks showed summer time (Eastern Daylight Time, -4:00); "
              "leave the dst cell empty to take the place's clock, or set the clock by hand with "
              "a zone cell (and dst 1 for summer time)\n"
              "halvarin batch: line 3: Pune, Maharashtra, India: at Pune on 15 July 1990 the "
              "clocks showed standard time (India Standard Time, +5:30), not summer time; leave "
              "the dst cell empty to take the place's clock, or set the clock by hand with a "
              "zone cell (and dst 1 for summer time)\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), json ? 4u : 5u) << r.out;
    if (!json) continue;
    const QJsonObject empty = Json_Of(lines[0]), yes = Json_Of(lines[1]),
                      january = Json_Of(lines[2]), byHand = Json_Of(lines[3]);
    EXPECT_EQ(empty["utcOffsetMinutes"].toInt(), -240);
    EXPECT_EQ(yes["utcOffsetMinutes"].toInt(), -240);
    EXPECT_EQ(yes["bodies"], empty["bodies"]);
    EXPECT_EQ(january["utcOffsetMinutes"].toInt(), -300);
    EXPECT_EQ(byHand["zone"].toInt(), 27);
    EXPECT_EQ(byHand["utcOffsetMinutes"].toInt(), -300);
  }
}

TEST(BatchPlaces, WithoutAPlaceColumnTheOtherColumnsStayRequired) {
  // No rows follow, as the header alone is enough to refuse the input. The second run lacks zone,
  // dst, lon and lat alike and is accepted because a place column can supply them.
  const Result r = Batch("name,date,time,zone,dst,lon\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("names no column 'lat'"), std::string::npos) << r.err;
  const Result withPlace = Batch("name,date,time,place\nRavi,1990-07-15,08:30,Pune\n");
  EXPECT_EQ(withPlace.status, 0) << withPlace.err;
}

// Rows of every kind: good ones, failing ones, quoted ones with line breaks.
std::string Generated_Input(int rows) {
  // Everything follows from i, so two runs see the same rows. Row 1 is dated 1938-08-12 at 05:13,
  // lies at 17:29W and 23:31N and is named Pb. The columns stand in the reverse of kHeader's
  // order, behind a note.
  std::string input = "note,lat,lon,dst,zone,time,date,name\n";
  for (int i = 0; i < rows; ++i) {
    char date[32], time[32], lon[32], lat[32];
    // Years run from 1901 to 2050. Months repeat after 12 rows and days after 31, so within 372
    // rows each pairing of month and day turns up once, 31 February and its like included.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", 1901 + (i * 37) % 150, 1 + (i * 7) % 12,
                  1 + (i * 11) % 31);
    std::snprintf(time, sizeof time, "%02d:%02d", (i * 5) % 24, (i * 13) % 60);
    // Degrees reach 180, one more than the form takes, so some rows fail here. The letter is
    // picked by index: E for even i, W for odd.
    std::snprintf(lon, sizeof lon, "%d:%02d%c", (i * 17) % 181, (i * 29) % 60, "EW"[i % 2]);
    std::snprintf(lat, sizeof lat, "%d:%02d%c", (i * 23) % 90, (i * 31) % 60, "NS"[i % 3 == 0]);
    // Each 97th note needs its quotes, for a comma and for quotes of its own; a doubled one is a
    // single quote when read.
    const std::string note = i % 97 == 0 ? "\"two lines, \"\"quoted\"\"\"" : std::to_string(i);
    // Names as the name rule takes them: letters, told apart by the row.
    std::string name = i % 211 == 0 ? "" : "P";
    // Appends i in base 26 with the lowest digit first, so 26 gives Pab and 27 gives Pbb, and no
    // two filled names are alike. An empty name stays empty, which fails each 211th row.
    for (int n = i; n > 0 && !name.empty(); n /= 26) name += static_cast<char>('a' + n % 26);
    // Zone 71 comes up when i % 72 is 71 and is refused; each 499th row has a field too many, and
    // the line ends alternate between CRLF and LF.
    input += note + "," + lat + "," + lon + "," + (i % 5 == 0 ? "yes" : "") + "," +
             std::to_string(i % 72) + "," + time + "," + date + "," + name +
             (i % 499 == 0 ? ",extra" : "") + (i % 2 == 0 ? "\r\n" : "\n");
  }
  return input;
}

TEST(BatchJobs, AnyNumberOfWorkersGivesTheSameBytes) {
  const std::string input = Generated_Input(6000);
  const Result one = Batch(input, {false, 1});
  EXPECT_EQ(one.status, 1);
  // Most rows are good, and the failing ones are reported in input order.
  EXPECT_GT(Lines(one.out).size(), 5000u);
  EXPECT_GT(Lines(one.err).size(), 100u);
  for (const int jobs : {2, 3}) {
    // 4093 is a size that the rows do not line up with, so the pieces end in the middle of rows.
    const Result many = Batch(input, {false, jobs}, 4093);
    EXPECT_EQ(many.status, one.status) << jobs;
    // Compared outside EXPECT_EQ, which would print both outputs in full when they differ.
    EXPECT_TRUE(many.out == one.out) << jobs;
    EXPECT_TRUE(many.err == one.err) << jobs;
  }
  const std::string jsonInput = Generated_Input(700);
  const Result jsonOne = Batch(jsonInput, {true, 1});
  for (const int jobs : {2, 3}) {
    const Result many = Batch(jsonInput, {true, jobs});
    EXPECT_EQ(many.status, jsonOne.status) << jobs;
    EXPECT_TRUE(many.out == jsonOne.out) << jobs;
    EXPECT_TRUE(many.err == jsonOne.err) << jobs;
  }
}

TEST(BatchSky, PreciseRowsEqualThePreciseReadingCommandWithAnyNumberOfWorkers) {
  // The settings keep a pointer to this sky, so it has to live until the last run has ended.
  const PreciseSky precise;
  BatchSettings settings;
  settings.json = true;
  settings.choice = {&precise, Numbering::Traditional};
  settings.describe = true;
  const std::string input = Generated_Input(300);
  const Result one = Batch(input, settings);
  for (const int jobs : {2, 4}) {
    settings.jobs = jobs;
    const Result many = Batch(input, settings);
    EXPECT_TRUE(many.out == one.out) << jobs;
    EXPECT_TRUE(many.err == one.err) << jobs;
  }
  // The first good row, line by line against the reading command.
  const Result first = Batch(kHeader + "\n" + kRaviRow + "\n", settings);
  std::vector<std::string> args = Reading_Args(kRavi);
  for (const char* option : {"--sky", "precise", "--numbering", "traditional"}) {
    args.push_back(option);
  }
  const QJsonObject reading = Json_Of(Halvarin(args).out);
  const QJsonObject line = Json_Of(first.out);
  for (const char* key : {"sky", "numbering", "ephemeris", "bodies"}) {
    EXPECT_EQ(line[key], reading[key]) << key;
  }
  EXPECT_EQ(line["sky"].toString(), "precise");
  // CSV: the traditional degree numbers of the precise sky.
  settings.json = false;
  const Result csv = Batch(kHeader + "\n" + kRaviRow + "\n", settings);
  std::string degrees;
  for (const QJsonValue body : reading["bodies"].toArray()) {
    degrees += ',';
    degrees += std::to_string(body.toObject()["degree"].toInt());
  }
  EXPECT_EQ(Lines(csv.out).at(1), kRaviRow + degrees);
}

TEST(BatchPlaces, ThePreciseSkyTakesEachPlacesOffsetToTheSecond) {
  const PreciseSky precise;
  BatchSettings settings;
  settings.json = true;
  settings.choice.sky = &precise;
  // Row by row against the reading command with the same place and time.
  const std::string input =
      "name,date,time,place,zone,dst,lon,lat,window\n"
      "Ravi,1990-07-15,12:00,Kathmandu,,,,,\n"         // line 2: +5:45, no entry
      "Ravi,1905-06-01,12:00,Kathmandu,,,,,\n"         // 3: local mean time +5:41:17
      "Ravi,1990-07-15,12:00,Kathmandu,,,,,60\n"       // 4: with a window
      "Ravi,1990-07-15,12:00,Kathmandu,34,,,,\n"       // 5: the zone given wins
      "Ravi,1990-07-15,08:30,\"Pune, India\",,,,,\n";  // 6: an entry for the offset
  // commands[i] states by options what line i + 2 of the input states by cells.
  const std::vector<std::vector<std::string>> commands = {
      {"--place", "Kathmandu", "--date", "1990-07-15", "--time", "12:00"},
      {"--place", "Kathmandu", "--date", "1905-06-01", "--time", "12:00"},
      {"--place", "Kathmandu", "--date", "1990-07-15", "--time", "12:00", "--time-window", "60"},
      {"--place", "Kathmandu", "--date", "1990-07-15", "--time", "12:00", "--zone", "34"},
      {"--place", "Pune, India", "--date", "1990-07-15", "--time", "08:30"},
  };
  for (const int jobs : {1, 3}) {
    settings.jobs = jobs;
    const Result r = Batch(input, settings);
    // Kathmandu's offset fails its rows under the classic sky, as the last run shows; here no row
    // may fail.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), commands.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::vector<std::string> args = {"reading", "--name", "Ravi", "--json", "--sky", "precise"};
      args.insert(args.end(), commands[i].begin(), commands[i].end());
      const Result reading = Halvarin(args);
      ASSERT_EQ(reading.status, 0) << reading.err;
      const QJsonObject expected = Json_Of(reading.out);
      const QJsonObject line = Json_Of(lines[i]);
      for (const char* key : {"bodies", "zone", "dst", "utcOffsetMinutes", "zoneCorrection"}) {
        EXPECT_EQ(line[key], expected[key]) << "line " << i + 2 << ": " << key;
      }
    }
    // The place's offset, not the entry's: the rows with and without the
    // zone cell lie a quarter of an hour apart.
    EXPECT_NE(Json_Of(lines[0])["bodies"], Json_Of(lines[3])["bodies"]);
    EXPECT_TRUE(Json_Of(lines[0])["zone"].isNull());
    EXPECT_EQ(Json_Of(lines[3])["zone"].toInt(), 34);
  }
  // The classic sky still fails the row, and says what would take it.
  const Result classic = Batch(input, {true, 1});
  EXPECT_EQ(classic.status, 1);
  EXPECT_NE(classic.err.find("line 2: the zone list has no entry for +5:45"), std::string::npos);
  // The refusal names the way out, and an offset with seconds, +5:41:17, is written out to the
  // second.
  EXPECT_NE(classic.err.find("run with --sky precise"), std::string::npos) << classic.err;
  EXPECT_NE(classic.err.find("line 3: the zone list has no entry for +5:41:17"), std::string::npos)
      << classic.err;
}

TEST(BatchSky, TheCommandTakesSkyAndNumbering) {
  const Result refused = Halvarin({"batch", "--sky", "exact"});
  EXPECT_EQ(refused.status, kExitRefused);
  EXPECT_EQ(refused.err, "halvarin batch: --sky takes classic or precise; got 'exact'\n");
}

TEST(BatchJobs, LineNumbersHoldAcrossChunks) {
  // Good rows with a failing row every 1000 lines, and a row with a line
  // break before each: the reported lines count physical lines.
  std::string input = kHeader + "\n";
  std::string expectedErr;
  int line = 2;
  for (int i = 0; i < 9000; ++i) {
    if (i % 1000 == 999) {
      input += "\"a\nb\"" + kRaviRow.substr(4) + "\n";
      expectedErr += "halvarin batch: line " + std::to_string(line) +
                     ": the cell of column 'name' holds a control character; got 'a\\nb'\n";
      // The record took two physical lines; counting it as one would shift each later number.
      line += 2;
      input += ",1990-07-15,08:30,34,no,77:13E,28:36N\n";
      expectedErr += "halvarin batch: line " + std::to_string(line++) + ": Please Enter Name\n";
    } else {
      input += kRaviRow + "\n";
      ++line;
    }
  }
  for (const int jobs : {1, 2}) {
    const Result r = Batch(input, {false, jobs});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, expectedErr);
    // Nine of the 9000 turns, 999 to 8999, write failing rows, which leaves 8991 good ones and the
    // header.
    EXPECT_EQ(Lines(r.out).size(), 1u + 8991u);
  }
}

// Rows whose records straddle the reader's read blocks and the pipeline's
// chunks: the whole batch gives what the rows give one at a time, however
// the input arrives and however many workers share it.
TEST(BatchJobs, RowsAroundTheBufferSizesEqualRowsOneAtATime) {
  const std::string rest = kRaviRow.substr(4);
  // A record may hold 1048576 bytes. The cells after the name take 37 of them, so 1048539 is the
  // longest name that fits.
  const std::size_t limit =
      (std::size_t{1} << 20) - rest.size();  // the record limit, less the rest
  // Lengths around 65536 and half the limit, with short ones between long ones, put record ends at
  // shifting places in the buffers. Those equal to limit make records of exactly the greatest
  // size, which must still pass.
  const std::size_t lengths[] = {1,         4093,   65536 - 7,
                                 65536 + 7, 300000, limit - 1,
                                 limit,     1000,   (std::size_t{1} << 19) + 3,
                                 limit - 2, 2,      700001,
                                 limit,     5};
  const std::string header = kHeader + ",note";
  std::string input = header + "\n";
  std::string oneAtATime = header + kResultNames + "\n";
  for (std::size_t i = 0; i < std::size(lengths); ++i) {
    // The note's first bytes tell the rows apart: a row whose start is lost
    // shows. The record is as long as a name of lengths[i] would make it.
    std::string note(1, 'R');
    note += std::to_string(i);
    note += '-';
    // The row already has Ravi and a comma, five bytes more than the cells in rest, so a note of
    // lengths[i] - 5 makes the record rest.size() + lengths[i] bytes long. At limit that is
    // 1048576. Lengths up to 5 leave the note empty.
    const std::size_t length = lengths[i] > 5 ? lengths[i] - 5 : 0;
    note.append(length, 'n');
    // The tag and the filling together are longer than wanted; this cuts them to length, the tag
    // as well when there is no room.
    note.resize(length);
    const std::string row = kRaviRow + "," + note + "\n";
    input += row;
    const Result alone = Batch(header + "\n" + row);
    ASSERT_EQ(alone.status, 0) << alone.err;
    oneAtATime += alone.out.substr(alone.out.find('\n') + 1);
  }
  for (const int jobs : {1, 3}) {
    // One size a little below 4096 and one just above 65536, so that the pieces drift against a
    // buffer whose size is a power of two.
    for (const std::size_t piece : {SIZE_MAX, std::size_t{4093}, std::size_t{65537}}) {
      const Result r = Batch(input, {false, jobs}, piece);
      EXPECT_EQ(r.status, 0) << r.err.substr(0, 300);
      EXPECT_EQ(r.err.substr(0, 300), "");
      EXPECT_TRUE(r.out == oneAtATime) << "jobs " << jobs << ", pieces of " << piece;
    }
  }
}

// Rows made as they are asked for, recording how far the input had got when
// the first result was written.
class GeneratedSource : public ByteSource {
 public:
  // Makes rows + 1 records: the header, as row 0, and then the rows.
  explicit GeneratedSource(std::uint64_t rows) : rows_(rows) {}
  // Gives out one record at a time, in as many calls as the buffer size demands; 0 bytes mean the
  // end.
  Outcome<std::size_t> Read(char* buffer, std::size_t size) override {
    if (pending_.empty()) {
      if (row_ > rows_) return std::size_t{0};
      pending_ = row_ == 0 ? kHeader + ",note\n" : kRaviRow + ",\"two, \"\"quoted\"\"\"\n";
      ++row_;
    }
    // A call never spans two records. If the buffer is smaller than what is pending, the rest
    // waits for the next call: with 20 bytes of room the header's 37 go out as 20 and 17.
    const std::size_t n = std::min(size, pending_.size());
    std::memcpy(buffer, pending_.data(), n);
    pending_.erase(0, n);
    handedOut_ += n;
    return n;
  }
  std::uint64_t Handed_Out() const { return handedOut_; }

 private:
  std::uint64_t rows_;
  std::uint64_t row_ = 0;
  std::uint64_t handedOut_ = 0;
  std::string pending_;
};

class CountingSink : public ByteSink {
 public:
  // Keeps a reference, so the source has to outlive the sink; the test declares it first.
  explicit CountingSink(const GeneratedSource& source) : source_(source) {}
  Check Write(std::string_view bytes) override {
    // The old count is compared, so this holds on the second call; the first is taken to be the
    // header's.
    if (writes_++ == 1) inputAtFirstRows_ = source_.Handed_Out();
    // Line feeds are counted across calls, so it makes no difference how the output is cut into
    // writes.
    lines_ += static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    return {};
  }
  std::uint64_t lines_ = 0;
  std::uint64_t writes_ = 0;
  std::uint64_t inputAtFirstRows_ = 0;

 private:
  const GeneratedSource& source_;
};

TEST(BatchStreaming, ResultsFlowBeforeTheInputEnds) {
  constexpr std::uint64_t kRows = 60000;
  for (const int jobs : {1, 2}) {
    GeneratedSource source(kRows);
    CountingSink sink(source);
    std::ostringstream err;
    EXPECT_EQ(Run_Batch(source, sink, err, {false, jobs}), 0) << err.str();
    EXPECT_EQ(sink.lines_, 1 + kRows);
    EXPECT_GT(sink.writes_, 4u);
    const std::uint64_t total = source.Handed_Out();
    // Half the input is a wide margin: a run that gathered all rows before writing would have the
    // figure equal to total here.
    EXPECT_LT(sink.inputAtFirstRows_, total / 2) << "the first rows waited for the whole input";
  }
}

// A record longer than the limit stops the run there: the input is refused
// as soon as the record passes the limit, not at its end.
TEST(BatchStreaming, AnOverlongRecordRefusesTheInputThere) {
  // Over the limit of 1048576 by some 450000 bytes, so the good row behind it is not reached.
  const std::string huge(1500000, 'a');
  const std::string input =
      kHeader + "\n\"" + huge + "\"" + kRaviRow.substr(4) + "\n" + kRaviRow + "\n";
  const Result r = Batch(input);
  // Unlike a bad row, which gives 1 and lets the run go on, this ends it with 2. The hint about a
  // quote belongs to a record that broke off inside a quoted field; the header below has no quote
  // and gets the shorter message.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "halvarin batch: line 2: the record is longer than 1048576 bytes or 4096 fields; the "
            "input is not read past it (a quoted field runs on from there: is its quote not "
            "closed?)\n");
  // A header longer than the limit, as well.
  const Result header = Batch(std::string(1500000, 'n') + "\n" + kRaviRow + "\n");
  EXPECT_EQ(header.status, 2);
  EXPECT_EQ(header.err,
            "halvarin batch: line 1: the record is longer than 1048576 bytes or 4096 fields; the "
            "input is not read past it\n");
  // A stray quote that runs to the end of a large input is one report.
  std::string runaway = kHeader + "\n" + kRaviRow + "\n\"" + kRaviRow + "\n";
  // 10000 rows of 42 bytes are 420000 in all, which stays under the limit. The open quote
  // therefore lasts to the end of the input and costs one failed row, status 1, and not a refusal.
  for (int i = 0; i < 10000; ++i) runaway += kRaviRow + "\n";
  const Result stray = Batch(runaway, {false, 2});
  EXPECT_EQ(stray.status, 1);
  EXPECT_EQ(stray.err,
            "halvarin batch: line 3: a quoted field is not closed: the input ends inside it\n");
  EXPECT_EQ(Lines(stray.out).size(), 2u);
}

// Gives each test its own temporary directory, with helpers to write, read and list files in it.
// Qt removes the directory with its contents when the fixture is destroyed.
class BatchCommand : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
  std::string Write(const char* name, const std::string& text) const {
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before its path is used. Binary mode keeps the line ends as given.
    std::ofstream(Path(name), std::ios::binary) << text;
    return Path(name);
  }
  std::string Read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files); }

  QTemporaryDir dir_;
};

TEST_F(BatchCommand, ReadsAFileAndWritesStdout) {
  const std::string input = Write("in.csv", kHeader + "\n" + kRaviRow + "\n");
  const Result r = Halvarin({"batch", input});
  EXPECT_EQ(r.status, 0) << r.err;
  // The pipeline run in memory is the reference: reading a file and writing to standard output
  // must change nothing.
  EXPECT_EQ(r.out, Batch(kHeader + "\n" + kRaviRow + "\n").out);
  const Result json = Halvarin({"batch", input, "--json", "--jobs", "2"});
  EXPECT_EQ(json.out, Batch(kHeader + "\n" + kRaviRow + "\n", {true, 1}).out);
}

TEST_F(BatchCommand, OutputFileIsReplacedOnlyByACompleteRun) {
  const std::string output = Write("out.csv", "earlier\n");
  const std::string good = Write("good.csv", kHeader + "\n" + kRaviRow + "\n");
  const std::string refused = Write("refused.csv", "name,date\nRavi,1990-07-15\n");
  const std::string someFail =
      Write("some.csv", kHeader + "\n" + kRaviRow + "\n,1990-07-15,08:30,34,,77:13E,28:36N\n");

  // A refused run keeps the earlier file and leaves nothing else behind.
  const Result r = Halvarin({"batch", refused, "--output", output});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Read(output), "earlier\n");
  // The four files written above and nothing else: a half-made output left in the directory would
  // make it five.
  EXPECT_EQ(Files().size(), 4);

  const Result ok = Halvarin({"batch", good, "--output", output});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out, "");
  EXPECT_EQ(Read(output), Batch(kHeader + "\n" + kRaviRow + "\n").out);

  // Failing rows are reported; the good ones are written.
  const Result some = Halvarin({"batch", someFail, "--output", output, "--jobs=2"});
  // Failed rows do not make the run incomplete: the file is written, and the status says 1.
  EXPECT_EQ(some.status, 1);
  EXPECT_EQ(some.err, "halvarin batch: line 3: Please Enter Name\n");
  EXPECT_EQ(Read(output), Batch(kHeader + "\n" + kRaviRow + "\n").out);
  EXPECT_EQ(Files().size(), 4);

  const Result nowhere = Halvarin({"batch", good, "--output", Path("no/such/dir/out.csv")});
  EXPECT_EQ(nowhere.status, 2);
  EXPECT_EQ(nowhere.err.rfind("halvarin batch: cannot write '", 0), 0u) << nowhere.err;
}

TEST_F(BatchCommand, RefusesBadOptionsAndMissingFiles) {
  const std::string good = Write("good.csv", kHeader + "\n" + kRaviRow + "\n");
  // 0 and 257 lie just outside the range of --jobs on either side. Faults in options, a second
  // file and a missing one end alike: status 2, one line on the error stream, nothing on standard
  // output.
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } const cases[] = {
      {{"batch", good, "--jobs", "0"},
       "halvarin batch: --jobs takes a whole number from 1 to 256; got '0'\n"},
      {{"batch", good, "--jobs", "x"},
       "halvarin batch: --jobs takes a whole number from 1 to 256; got 'x'\n"},
      {{"batch", good, "--jobs", "257"},
       "halvarin batch: --jobs takes a whole number from 1 to 256; got '257'\n"},
      {{"batch", good, good}, "halvarin batch: takes one input file; got '" + good + "'\n"},
      {{"batch", good, "--output", ""}, "halvarin batch: --output needs a file name\n"},
      {{"batch", good, "--csv"}, "halvarin batch: unknown option '--csv'\n"},
      {{"batch", Path("missing.csv")},
       "halvarin batch: cannot read '" + Path("missing.csv") + "': No such file or directory\n"},
  };
  for (const Case& c : cases) {
    const Result r = Halvarin(c.args);
    EXPECT_EQ(r.status, 2) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(BatchHelp, HasItsOwnHelpAndAUsageLine) {
  const Result help = Halvarin({"batch", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(
      help.out.rfind("Usage: halvarin batch [FILE|-] [--json] [--output FILE] [--jobs N]\n", 0),
      0u);
  EXPECT_NE(Halvarin({"--help"}).out.find("\n  batch "), std::string::npos);
}

}  // namespace
}  // namespace halvarin

namespace halvarin {
namespace {

// The window column: each row's degreesInWindow and window columns are the
// reading command's for the same birth and window, with any number of
// workers; a bad window fails its row only.
TEST(BatchWindow, RowsEqualTheReadingCommandWithTheSameWindow) {
  struct Row {
    std::string window;                 // the column's text
    std::vector<std::string> readArgs;  // what the reading command takes for it
  };
  // Unknown may be written in small or capital letters. 0 is a window too and differs from the
  // empty cell, which asks for none; 720 is the greatest width taken.
  const Row rows[] = {
      {"60", {"--time", "08:30", "--time-window", "60"}},
      {"unknown", {"--time", "unknown"}},
      {"UNKNOWN", {"--time", "unknown"}},
      {"0", {"--time", "08:30", "--time-window", "0"}},
      {"720", {"--time", "08:30", "--time-window", "720"}},
      {"", {"--time", "08:30"}},
  };
  std::string input = "window,name,date,time,zone,dst,lon,lat\n";
  // The row UNKNOWN keeps 08:30 in its time column, which has to be ignored; the reading command
  // is given unknown for it.
  for (const Row& row : rows) {
    // An unknown time's time column is not read, so it may be empty.
    input += row.window + ",Ravi,1990-07-15," + (row.window == "unknown" ? "" : "08:30") +
             ",34,no,77:13E,28:36N\n";
  }
  input += "800,Ravi,1990-07-15,08:30,34,no,77:13E,28:36N\n";
  for (const int jobs : {1, 3}) {
    BatchSettings settings;
    settings.json = true;
    settings.jobs = jobs;
    const Result json = Batch(input, settings);
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.err,
              "halvarin batch: line 8: window takes whole minutes from 0 to 720 or unknown; got "
              "'800'\n");
    std::istringstream lines(json.out);
    std::string line;
    // Declared outside the loop because the count is checked after it: too few lines would
    // otherwise go unseen.
    std::size_t i = 0;
    for (; std::getline(lines, line); ++i) {
      ASSERT_LT(i, std::size(rows));
      std::vector<std::string> args = {"reading",    "--name", "Ravi",   "--date",
                                       "1990-07-15", "--zone", "34",     "--lon",
                                       "77:13E",     "--lat",  "28:36N", "--json"};
      args.insert(args.end(), rows[i].readArgs.begin(), rows[i].readArgs.end());
      const Result reading = Halvarin(args);
      ASSERT_EQ(reading.status, 0) << reading.err;
      const QJsonArray expected = Json_Of(reading.out)["bodies"].toArray();
      const QJsonArray got = Json_Of(line)["bodies"].toArray();
      ASSERT_EQ(got.size(), 7);
      for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(got[k].toObject()["degree"], expected[k].toObject()["degree"]) << i << "/" << k;
        EXPECT_EQ(got[k].toObject().contains("degreesInWindow"), !rows[i].window.empty());
        // Without a window both sides lack the member, and Qt compares two missing values as
        // equal.
        EXPECT_EQ(got[k].toObject()["degreesInWindow"], expected[k].toObject()["degreesInWindow"])
            << i << "/" << k;
      }
    }
    EXPECT_EQ(i, std::size(rows));
  }

  // CSV: the window columns, blank-separated, empty without a window.
  const Result csv = Batch(
      "name,date,time,zone,dst,lon,lat,window\n"
      "Ravi,1990-07-15,08:30,34,no,77:13E,28:36N,60\n"
      "Ravi,1990-07-15,08:30,34,no,77:13E,28:36N,\n");
  EXPECT_EQ(csv.status, 0) << csv.err;
  // Within 60 minutes the Moon alone changes its degree, so its window cell lists 17 and 18. The
  // row without a window keeps the seven columns and leaves them empty.
  EXPECT_EQ(csv.out,
            "name,date,time,zone,dst,lon,lat,window,sun,moon,mercury,venus,mars,jupiter,saturn,"
            "sun_window,moon_window,mercury_window,venus_window,mars_window,jupiter_window,"
            "saturn_window\n"
            "Ravi,1990-07-15,08:30,34,no,77:13E,28:36N,60,112,17,126,84,31,112,292,"
            "112,17 18,126,84,31,112,292\n"
            "Ravi,1990-07-15,08:30,34,no,77:13E,28:36N,,112,17,126,84,31,112,292,,,,,,,\n");
  // A second window column is refused like any repeated column.
  const Result twice = Batch("name,date,time,zone,dst,lon,lat,window,Window\n");
  EXPECT_EQ(twice.status, 2);
  EXPECT_EQ(twice.err, "halvarin batch: line 1: the header names the column 'window' twice\n");
}

}  // namespace
}  // namespace halvarin
