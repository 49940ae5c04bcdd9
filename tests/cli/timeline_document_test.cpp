// The progressed timeline inside a reading's documents: off, the document
// is what it was before the option existed; on, its section gives, point by
// point, the very entries 'halvarin timeline --format csv' gives for the same
// birth, marked as the timeline marks them. The moment is set through
// HALVARIN_NOW, never the real date.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "reading/timeline.h"
#include "support/run_command.h"

namespace halvarin {
namespace {

using test_support::Halvarin;
using test_support::kExample;
using test_support::Moment;
using test_support::Plus;
using test_support::Result;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One CSV record's fields (RFC 4180 quotes).
std::vector<std::string> Csv_Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The entry lines the document should carry for each point (by its key),
// made from the timeline command's CSV.
std::map<std::string, std::vector<std::string>> Expected_From_Csv(const std::string& csv) {
  std::map<std::string, std::vector<std::string>> lines;
  const std::vector<std::string> rows = Lines(csv);
  EXPECT_EQ(rows.at(0), "date,age_years,age_months,point,degree,name,motion,again,symbol");
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::vector<std::string> f = Csv_Fields(rows[i]);
    EXPECT_EQ(f.size(), 9u) << rows[i];
    if (f.size() != 9) continue;
    std::string line = f[0] + "  " + Age_Text({std::stoi(f[1]), std::stoi(f[2])}) + "  " + f[5] +
                       " (" + f[4] + ")  " + f[8];
    std::string marks;
    if (f[6] != "direct") marks = "(" + f[6] + ")";
    if (f[7] == "1") marks += std::string(marks.empty() ? "" : " ") + "(again)";
    if (!marks.empty()) line += "  " + marks;
    lines[f[3]].push_back(line);
  }
  return lines;
}

// The entry lines of the document's timeline section, by point key, the
// line of the degree at the start left out.
std::map<std::string, std::vector<std::string>> Document_Entries(const std::string& text) {
  std::map<std::string, std::vector<std::string>> lines;
  const std::size_t section = text.find("\n\nProgressed Timeline\n===================\n");
  EXPECT_NE(section, std::string::npos);
  if (section == std::string::npos) return lines;
  const std::vector<std::string> all = Lines(text.substr(section));
  std::string point;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].rfind("Progressed ", 0) == 0 && i + 1 < all.size() &&
        all[i + 1] == std::string(all[i].size(), '-')) {
      std::string name = all[i].substr(11);
      point.clear();
      for (const char c : name) point += c == ' ' ? '-' : static_cast<char>(std::tolower(c));
      lines[point];
      ++i;
    } else if (!point.empty() && !all[i].empty() &&
               all[i].find("  at the start  ") == std::string::npos) {
      lines[point].push_back(all[i]);
    }
  }
  return lines;
}

TEST(TimelineDocument, OnItCarriesTheTimelineCommandsEntries) {
  const Moment moment("2026-12-16T10:00Z");
  const std::vector<std::string> birth(kExample.begin() + 1, kExample.end());
  struct Case {
    std::vector<std::string> options;  // the sky and points
    std::vector<std::string> span;
    std::size_t points;
  };
  const Case cases[] = {
      {{}, {"--to-age", "40"}, 7},
      {{}, {"--from", "2000-01-01", "--to", "2012-06-30", "--on", "2005-01-01"}, 7},
      // Mercury turns back in these years: entries marked retrograde and again.
      {{"--sky", "precise", "--whole-chart", "--points", "moon,mercury,ascendant,midheaven"},
       {"--to-age", "60"},
       4},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> common = Plus(Plus(birth, c.options), c.span);
    const Result csv = Halvarin(Plus(Plus({"timeline"}, common), {"--format", "csv"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const Result document =
        Halvarin(Plus(Plus({"reading"}, common), {"--timeline", "--format", "text"}));
    ASSERT_EQ(document.status, 0) << document.err;
    const auto expected = Expected_From_Csv(csv.out);
    const auto got = Document_Entries(document.out);
    EXPECT_EQ(got.size(), c.points);
    for (const auto& [point, lines] : got) {
      const auto want = expected.find(point);
      ASSERT_NE(want, expected.end()) << point;
      EXPECT_EQ(lines, want->second) << point;
    }
    std::size_t entries = 0;
    for (const auto& [point, lines] : expected) entries += lines.size();
    EXPECT_GT(entries, 20u);
  }
  // The marks of a planet that turns back are there.
  const Result precise =
      Halvarin(Plus(kExample, {"--sky", "precise", "--timeline", "--points", "mercury"}));
  ASSERT_EQ(precise.status, 0) << precise.err;
  EXPECT_NE(precise.out.find("  (retrograde)"), std::string::npos);
  EXPECT_NE(precise.out.find("  (again)"), std::string::npos);
}

TEST(TimelineDocument, TheSectionSaysTheMethodAndTheDegreesInForce) {
  const Moment moment("2026-12-16T10:00Z");
  const Result r = Halvarin(Plus(kExample, {"--timeline", "--to-age", "50"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\nFrom 1990-07-15 to 2040-07-15 (born 1990-07-15)\n"), std::string::npos);
  EXPECT_NE(r.out.find(std::string(kProgressionMethodText)), std::string::npos);
  // Today on the birth place's clock.
  EXPECT_NE(r.out.find("\nIn force on 2026-12-16 (age 36 years 5 months):\n  Sun: "),
            std::string::npos);
  EXPECT_NE(r.out.find("\nProgressed Saturn\n-----------------\n1990-07-15  at the start  "),
            std::string::npos);
}

TEST(TimelineDocument, OffTheDocumentIsAsBefore) {
  // Made by the program before documents could carry the timeline.
  std::ifstream fixture(HALVARIN_READING_TEXT_FIXTURE, std::ios::binary);
  ASSERT_TRUE(fixture) << HALVARIN_READING_TEXT_FIXTURE;
  const std::string before{std::istreambuf_iterator<char>(fixture), {}};
  const Result r = Halvarin(kExample);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, before);
  // On, the document is the same up to the timeline, which is added at its
  // end.
  const Moment moment("2026-12-16T10:00Z");
  const Result on = Halvarin(Plus(kExample, {"--timeline", "--to-age", "5"}));
  ASSERT_EQ(on.status, 0) << on.err;
  EXPECT_EQ(on.out.substr(0, before.size()), before);
  EXPECT_EQ(on.out.find("\n\nProgressed Timeline\n"), before.size());
}

TEST(TimelineDocument, Refusals) {
  struct Case {
    std::vector<std::string> more;
    std::string message;
  };
  const Case cases[] = {
      {{"--to-age", "40"}, "halvarin reading: --to-age goes with --timeline\n"},
      {{"--points", "moon"}, "halvarin reading: --points goes with --timeline\n"},
      {{"--on", "2000-01-01"}, "halvarin reading: --on goes with --timeline\n"},
      {{"--timeline", "--json"},
       "halvarin reading: --timeline goes with --format text, html or pdf\n"},
      {{"--timeline", "--format", "svg"},
       "halvarin reading: --timeline goes with --format text, html or pdf\n"},
      {{"--timeline", "--to-age", "121"},
       "halvarin reading: --to-age takes a whole number of years from 1 to 120; got '121'\n"},
      {{"--timeline", "--from", "1990-07-14"},
       "halvarin reading: the timeline starts at the birth, 1990-07-15; 1990-07-14 is before "
       "it\n"},
      {{"--timeline", "--points", "pluto"},
       "halvarin reading: --points: Pluto needs the whole chart\n"},
  };
  for (const Case& c : cases) {
    const Result r = Halvarin(Plus(kExample, c.more));
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
  }
  const Moment moment("whenever");
  const Result r = Halvarin(Plus(kExample, {"--timeline"}));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("HALVARIN_NOW"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace halvarin
