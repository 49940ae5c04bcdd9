/*
 * Checks what a reading's document holds and how it comes out as text and HTML. The tests take
 * example entries, build a document from them with seven starting degrees or a computed reading,
 * and search the rendered strings for passages that must be there or must not. Text and HTML are
 * rendered from the same document, so one build can serve both checks. Window and chart data are
 * added after the document is built and before it is rendered.
 */
#include "reading/reading_document.h"

#include <gtest/gtest.h>

#include "reading/reading.h"
#include "reading/reading_files.h"
#include "support/births.h"
#include "support/example_entries.h"

namespace halvarin {
namespace {

// The table is loaded at the first call and kept in a static local, so later callers share one
// const copy.
const SabianTable& Table() {
  static const SabianTable table = LoadSabianTable();
  return table;
}

TEST(ReadingDocument, HoldsTheEntriesAndTheTwentyOnePositions) {
  Entries entries = test_support::Example_Entries();
  entries.isDaylightSaving = true;
  entries.isSouth = true;
  entries.second = 7;
  const ReadingDocument doc = Reading_Document(entries, {112, 17, 359, 360, 30, 1, 57}, Table());
  EXPECT_EQ(doc.title, "Halvarin v1.40");
  EXPECT_EQ(doc.subtitle, "Sabian Symbol Astrology Reading for RAVI");
  const std::vector<std::pair<std::string, std::string>> birth = {
      {"Date of Birth", "15 July 1990"},  {"Time of Birth", "08:30:07"},
      {"Zone", "Indian Time, IST, +5.3"}, {"Daylight Saving Time", "Yes"},
      {"Longitude", "77°13' East"},       {"Latitude", "28°36' South"}};
  EXPECT_EQ(doc.birthData, birth);
  EXPECT_EQ(doc.bodies[0].heading, "Sabian Symbol For Sun");
  EXPECT_EQ(doc.bodies[6].heading, "Sabian Symbol For Saturn");
  const DocumentPosition& quest = doc.bodies[2].positions[2];  // Mercury at 359: Quest is 1
  EXPECT_EQ(quest.caption, "Quest");
  EXPECT_EQ(quest.name, "1º Aries");
  EXPECT_EQ(quest.number, "1");
  EXPECT_EQ(quest.symbol, Table().SabianMeaning(1));
  EXPECT_EQ(quest.interpretation, Table().SabianDesc(1));
}

TEST(ReadingDocument, TextShowsNoEmptyInterpretation) {
  // Degree 57 has no interpretation, so each body's first position lacks one, while its second and
  // third, 58 and 59, have theirs.
  const ReadingDocument doc =
      Reading_Document(test_support::Example_Entries(), {57, 57, 57, 57, 57, 57, 57}, Table());
  const std::string text = Render_Text(doc);
  // After the symbol comes one blank line and then the next heading, which leaves no gap where the
  // interpretation would stand.
  const std::string karmic = "\nKarmic Condition: 27º Taurus (57)\n" +
                             std::string(Table().SabianMeaning(57)) +
                             "\n\nFocus: 28º Taurus (58)\n";
  EXPECT_NE(text.find(karmic), std::string::npos);
  const std::string html = Render_Html(doc);
  EXPECT_EQ(html.find("<p class=\"interpretation\"></p>"), std::string::npos);
  // Seven empty Karmic positions, so 14 interpretations of 21.
  std::size_t count = 0;
  // ++at steps past the start of the last match; without it find would return the same place for
  // ever.
  for (std::size_t at = 0; (at = html.find("class=\"interpretation\"", at)) != std::string::npos;
       ++at) {
    ++count;
  }
  EXPECT_EQ(count, 14u);
}

// The text document has no wheel: its summary names no arcs, and says where
// the window's degrees are.
TEST(ReadingDocument, TextOfAWindowNamesNoArcs) {
  const Entries entries = test_support::Example_Entries();
  ReadingChoice choice;
  // The 60 here comes out as "within 1 hour" in the text below.
  choice.window = TimeWindow{false, 60};
  const Reading reading = Compute_Reading(test_support::Example_Birth(), {-5, -30}, choice);
  ReadingDocument doc = Described_Reading_Document(entries, reading, Table());
  Add_Time_Window(doc, reading, Table());
  Add_Chart(doc, reading, Table());
  const std::string text = Render_Text(doc);
  EXPECT_EQ(text.find("each arc"), std::string::npos) << text;
  EXPECT_NE(text.find("\nBorn within 1 hour of 08:30: \"In the window\" gives the degrees each "
                      "body reaches in that time\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n         In the window: 17º or 18º Aries\n"), std::string::npos) << text;
}

TEST(ReadingDocument, HtmlEscapesEverythingTheUserEntered) {
  Entries entries = test_support::Example_Entries();
  entries.name = "<b>&\"x'</b><script>alert(1)</script>";
  const std::string html = Render_Html(Reading_Document(entries, {1, 2, 3, 4, 5, 6, 7}, Table()));
  // The search covers the whole page, so the page's own markup must not use a plain <b> tag
  // either.
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(html.find("&lt;b&gt;&amp;&quot;x&#39;&lt;/b&gt;&lt;script&gt;"), std::string::npos);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_EQ(Html_Escape("a<b>&\"'c"), "a&lt;b&gt;&amp;&quot;&#39;c");
}

}  // namespace
}  // namespace halvarin
