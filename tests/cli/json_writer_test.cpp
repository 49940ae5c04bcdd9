/*
 * Checks that text written as JSON is escaped where JSON asks for it while valid UTF-8 passes
 * through unchanged, and that a double's text parses back to the same double.
 */
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>

namespace halvarin {
namespace {

TEST(JsonString, EscapesWhatJsonRequires) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"line\nnext\ttab\r", "\"line\\nnext\\ttab\\r\""},
      {std::string("nul\0x", 5), "\"nul\\u0000x\""},
      {"\x1b[31m", "\"\\u001b[31m\""},
      {"22º Cancer caf\u00E9", "\"22º Cancer caf\u00E9\""},
      {"\xF0\x9F\x8C\x99", "\"\xF0\x9F\x8C\x99\""},   // a four-byte character
      {"bad \xFF byte", "\"bad \\ufffd byte\""},      // not UTF-8
      {"cut \xC2", "\"cut \\ufffd\""},                // truncated sequence
      {"\xC0\xAF", "\"\\ufffd\\ufffd\""},             // overlong
      {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // a surrogate
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Json_String(text), expected) << text;
}

TEST(JsonNumber, ReadsBackAsTheSameDouble) {
  for (const double value : {112.52116826406398, 0.1, 1e-300, 359.99999999999994, 360.0, 0.0}) {
    const std::string text = Json_Number(value);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    // Exact equality, no tolerance: 359.99999999999994 must not come back as 360.
    EXPECT_EQ(back, value) << text;
  }
  // JSON has no NaN.
  EXPECT_EQ(Json_Number(std::numeric_limits<double>::quiet_NaN()), "null");
}

}  // namespace
}  // namespace halvarin
