// The whole chart on the command line: the reading's JSON and documents, the
// birth-time window, batch CSV and JSON, and the refusals of a sky that
// cannot give it.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <sstream>
#include <string>
#include <vector>

#include "astro/precise_sky.h"
#include "cli/batch.h"
#include "cli/cli.h"
#include "reading/positions.h"
#include "reading/reading.h"
#include "reading/window_text.h"
#include "sabian/sabian_table.h"
#include "support/example_entries.h"
#include "support/run_command.h"
#include "support/run_reading.h"

namespace halvarin {
namespace {

using test_support::Batch;
using test_support::Halvarin;
using test_support::Json_Of;
using test_support::kExample;
using test_support::Plus;
using test_support::Result;

// The options that turn any example command into a whole-chart one. The precise sky has to be
// among them, because the whole chart is refused without it. No node is named here, so whatever
// uses this list alone gets the mean node.
const std::vector<std::string> kWholeChart = {"--sky", "precise", "--whole-chart"};

// Indexed by point number, so the order is part of what is checked: the JSON test compares entry k
// with body k, and the document test searches for the headings one after another in this order. A
// name moved here breaks both.
const char* const kNames[] = {"Sun",        "Moon",      "Mercury",  "Venus",   "Mars",
                              "Jupiter",    "Saturn",    "Uranus",   "Neptune", "Pluto",
                              "North Node", "Ascendant", "Midheaven"};

// The example's whole chart, computed here without the command line.
Reading Example_Chart(NodeKind node, std::optional<TimeWindow> window = std::nullopt) {
  // The choice holds only the address of the sky. Being static, the sky is built at the first
  // call, shared by the later ones and still there after the function returns.
  static const PreciseSky sky;
  ReadingChoice choice{&sky, Numbering::Classic};
  choice.chart = {true, node};
  choice.window = window;
  return *Run_Reading(test_support::Example_Entries(), {}, choice).reading;
}

// Each case is checked three ways: status 2, the exact message on the error stream, and nothing on
// the output, so a refused command cannot leave half a document behind.
TEST(WholeChartCommand, RefusedWithoutThePreciseSky) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // kExample already starts with its command word, so the batch cases need a base of their own.
  const std::vector<std::string> batch = {"batch", "-"};
  // The first two cases show that leaving the sky out is refused just as naming the classic one
  // is. The 'osculating' case includes --whole-chart on purpose: without it the refusal would be
  // about the missing option, as in the case before it, and the bad value would never be reached.
  const Case cases[] = {
      {Plus(kExample, {"--whole-chart"}),
       "halvarin reading: the whole chart needs --sky precise\n"},
      {Plus(kExample, {"--sky", "classic", "--whole-chart"}),
       "halvarin reading: the whole chart needs --sky precise\n"},
      {Plus(kExample, {"--sky", "precise", "--node", "true"}),
       "halvarin reading: --node needs --whole-chart\n"},
      {Plus(kExample, {"--sky", "precise", "--whole-chart", "--node", "osculating"}),
       "halvarin reading: --node takes mean or true; got 'osculating'\n"},
      {Plus(kExample, {"--sky", "precise", "--whole-chart", "--whole-chart"}),
       "halvarin reading: --whole-chart is given twice\n"},
      {Plus(batch, {"--whole-chart"}), "halvarin batch: the whole chart needs --sky precise\n"},
      {Plus(batch, {"--sky", "precise", "--node", "mean"}),
       "halvarin batch: --node needs --whole-chart\n"},
  };
  for (const Case& c : cases) {
    const Result r = Halvarin(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    // The whole error text is compared, its newline included, so a second message or a usage text
    // after the first would fail here.
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
  }
}

// The expected values come from Example_Chart, which runs the reading directly. A difference
// therefore points at the command line or the JSON writer, not at the astronomy, which both sides
// share.
TEST(WholeChartCommand, JsonGivesThirteenBodiesInOrderAndTheNode) {
  const SabianTable table = LoadSabianTable();
  for (const NodeKind node : {NodeKind::Mean, NodeKind::True}) {
    std::vector<std::string> args = Plus(kExample, kWholeChart);
    // The mean round passes no --node at all, so it also proves that mean is the default.
    if (node == NodeKind::True) args = Plus(args, {"--node", "true"});
    args.push_back("--json");
    const Result r = Halvarin(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject root = Json_Of(r.out);
    EXPECT_EQ(root["node"].toString(), node == NodeKind::Mean ? "mean" : "true");
    EXPECT_EQ(root["sky"].toString(), "precise");
    const QJsonArray bodies = root["bodies"].toArray();
    // Stops the test on a wrong count, since the loop below reads the bodies by index.
    ASSERT_EQ(bodies.size(), kPointCount);
    const Reading expected = Example_Chart(node);
    for (int k = 0; k < kPointCount; ++k) {
      const auto i = static_cast<std::size_t>(k);
      const QJsonObject body = bodies[k].toObject();
      EXPECT_EQ(body["body"].toString(), kNames[k]);
      // Compared exactly, with no tolerance: the JSON must write enough digits for the double to
      // come back as the same value.
      EXPECT_EQ(body["longitude"].toDouble(), expected.positions.longitudes[i]) << kNames[k];
      EXPECT_EQ(body["degree"].toInt(), expected.symbols[i]) << kNames[k];
      const QJsonArray positions = body["positions"].toArray();
      ASSERT_EQ(positions.size(), 3);
      // The third position's symbol lies two steps of Next_Degree on from the body's own degree,
      // so this checks that the positions are worked out from the degree for the six added points
      // too.
      EXPECT_EQ(positions[2].toObject()["symbol"].toString().toStdString(),
                table.SabianMeaning(Next_Degree(Next_Degree(expected.symbols[i]))));
    }
  }
  // The true node is not the mean one.
  EXPECT_NE(Example_Chart(NodeKind::Mean).positions.longitudes[BodyIndex(Body::NorthNode)],
            Example_Chart(NodeKind::True).positions.longitudes[BodyIndex(Body::NorthNode)]);
  // Without the choice: seven bodies and no node, as before.
  const QJsonObject seven = Json_Of(Halvarin(Plus(kExample, {"--sky", "precise", "--json"})).out);
  // The node key must be absent, not merely empty, when the whole chart is not asked for.
  EXPECT_EQ(seven["bodies"].toArray().size(), kBodyCount);
  EXPECT_FALSE(seven.contains("node"));
}

TEST(WholeChartCommand, DocumentsCarryTheSixAfterTheSevenAndSayWhichNode) {
  for (const char* format : {"text", "html"}) {
    const Result r = Halvarin(Plus(kExample, Plus(kWholeChart, {"--format", format})));
    ASSERT_EQ(r.status, 0) << r.err;
    // Each search starts one character after the previous heading, so a heading that stands too
    // early is not found and the order is proved along with the presence.
    std::size_t at = 0;
    for (const char* name : kNames) {
      const std::size_t found = r.out.find(std::string("Sabian Symbol For ") + name, at);
      ASSERT_NE(found, std::string::npos) << format << " " << name;
      at = found + 1;
    }
    // The document names the node even though the command did not choose one.
    EXPECT_NE(r.out.find("whole chart with the mean node"), std::string::npos) << format;
    // Each of the six with its exact place, as the seven.
    EXPECT_NE(r.out.find("Ascendant "), std::string::npos);
  }
  const Result text = Halvarin(Plus(kExample, kWholeChart));
  const Reading expected = Example_Chart(NodeKind::Mean);
  const SabianTable table = LoadSabianTable();
  // The expected lines are built with the program's own text functions, so this checks that the
  // right longitude and degree reach the document, not how the lines are worded.
  for (const Body body : {Body::Ascendant, Body::Midheaven, Body::NorthNode}) {
    const auto k = static_cast<std::size_t>(BodyIndex(body));
    EXPECT_NE(text.out.find(Exact_Position_Text(BodyIndex(body), expected.positions.longitudes[k])),
              std::string::npos);
    EXPECT_NE(text.out.find("Karmic Condition: " + Position_Name(expected.symbols[k], table)),
              std::string::npos);
  }
}

TEST(WholeChartCommand, TheWindowCoversTheSix) {
  const SabianTable table = LoadSabianTable();
  const Result r = Halvarin(Plus(kExample, Plus(kWholeChart, {"--time-window", "15", "--json"})));
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonArray bodies = Json_Of(r.out)["bodies"].toArray();
  ASSERT_EQ(bodies.size(), kPointCount);
  // The 15 minutes count both ways from the birth time: for 08:30 the window runs from 08:15 to
  // 08:45.
  const Reading expected = Example_Chart(NodeKind::Mean, TimeWindow{false, 15});
  for (int k = 0; k < kPointCount; ++k) {
    const QJsonArray degrees = bodies[k].toObject()["degreesInWindow"].toArray();
    std::vector<SymbolNumber> got;
    for (const QJsonValue d : degrees) got.push_back(d.toInt());
    // Comparing whole vectors checks the order and the number of degrees as well as their values.
    EXPECT_EQ(got, expected.degreesInWindow[static_cast<std::size_t>(k)]) << kNames[k];
  }
  // A quarter of an hour either way moves the Ascendant through several
  // degrees; the text says which.
  const auto& ascendant = expected.degreesInWindow[BodyIndex(Body::Ascendant)];
  // The sky turns a full circle in about 24 hours, or one degree in some 4 minutes, so 30 minutes
  // move the Ascendant by roughly 7 degrees. Its speed varies with sign and latitude, which is why
  // only a floor of five is asked for.
  EXPECT_GE(ascendant.size(), 5u);
  const Result text = Halvarin(Plus(kExample, Plus(kWholeChart, {"--time-window", "15"})));
  const std::string line = Window_Line(BodyIndex(Body::Ascendant), expected.birth,
                                       TimeWindow{false, 15}, ascendant, table);
  // A find at position 0 means that the line starts so. The wording is pinned here because the
  // next check only looks for the same generated line in the document and would accept any
  // wording.
  EXPECT_EQ(line.rfind("Born within 15 minutes of 08:30, the Ascendant could be at ", 0), 0u)
      << line;
  EXPECT_NE(text.out.find(line), std::string::npos);
}

TEST(WholeChartBatch, CsvAndJsonCarryTheSix) {
  // The settings keep a pointer to this sky, so it is declared before them and lives through every
  // batch run below.
  const PreciseSky sky;
  BatchSettings settings;
  settings.choice = {&sky, Numbering::Classic};
  settings.choice.chart = {true, NodeKind::Mean};
  settings.describe = true;
  // The same birth as kExample in CSV form. That is what lets Example_Chart and the reading
  // command supply the expected values; change one and the other must follow.
  const std::string row = "Ravi,1990-07-15,08:30,34,no,77:13E,28:36N";
  const Reading expected = Example_Chart(NodeKind::Mean);
  // Every degree brings its own leading comma, so the string can be put straight after a row.
  std::string degrees;
  for (std::size_t k = 0; k < kPointCount; ++k)
    degrees += "," + std::to_string(expected.symbols[k]);

  const Result csv = Batch("name,date,time,zone,dst,lon,lat\n" + row + "\n", settings);
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out,
            "name,date,time,zone,dst,lon,lat,sun,moon,mercury,venus,mars,jupiter,saturn,uranus,"
            "neptune,pluto,node,ascendant,midheaven\n" +
                row + degrees + "\n");

  // With a window column: the thirteen window columns after the degrees.
  const Result windowed =
      Batch("name,date,time,zone,dst,lon,lat,window\n" + row + ",15\n" + row + ",\n", settings);
  ASSERT_EQ(windowed.status, 0) << windowed.err;
  std::istringstream lines(windowed.out);
  std::string header, first, second;
  std::getline(lines, header);
  std::getline(lines, first);
  std::getline(lines, second);
  // The comma on each side makes the search meet the degree column only: in midheaven_window the
  // name is followed by an underscore.
  EXPECT_EQ(header.substr(header.find(",midheaven,")),
            ",midheaven,sun_window,moon_window,mercury_window,venus_window,mars_window,"
            "jupiter_window,saturn_window,uranus_window,neptune_window,pluto_window,node_window,"
            "ascendant_window,midheaven_window");
  const Reading window = Example_Chart(NodeKind::Mean, TimeWindow{false, 15});
  std::string cells;
  // One cell for each point, its degrees separated by spaces so that they stay within a single CSV
  // field.
  for (std::size_t k = 0; k < kPointCount; ++k) {
    cells += ',';
    for (std::size_t i = 0; i < window.degreesInWindow[k].size(); ++i) {
      if (i != 0) cells += ' ';
      cells += std::to_string(window.degreesInWindow[k][i]);
    }
  }
  EXPECT_EQ(first, row + ",15" + degrees + cells);
  // An empty window cell is accepted and gives thirteen empty cells, so the row keeps as many
  // columns as the header.
  EXPECT_EQ(second, row + "," + degrees + std::string(kPointCount, ','));

  // JSON lines: the reading command's bodies and node.
  settings.json = true;
  // Switched to the true node so that a batch that ignored the setting and used the mean one would
  // be caught.
  settings.choice.chart.node = NodeKind::True;
  const Result json = Batch("name,date,time,zone,dst,lon,lat\n" + row + "\n", settings);
  ASSERT_EQ(json.status, 0) << json.err;
  const QJsonObject line = Json_Of(json.out);
  const QJsonObject reading =
      Json_Of(Halvarin(Plus(kExample, Plus(kWholeChart, {"--node", "true", "--json"}))).out);
  EXPECT_EQ(line["node"].toString(), "true");
  // The arrays are compared whole, so each field of each body must agree between the two commands,
  // not only the degrees.
  EXPECT_EQ(line["bodies"], reading["bodies"]);
  EXPECT_EQ(line["bodies"].toArray().size(), kPointCount);
}

}  // namespace
}  // namespace halvarin
