// The command line run inside the test: its exit status and what it wrote,
// and the reading everyone knows as its arguments.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/cli.h"

namespace halvarin::test_support {

struct Result {
  int status;
  std::string out;
  std::string err;
};

inline Result Halvarin(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = Run_Command(args, out, err);
  return {status, out.str(), err.str()};
}

// The batch run on `input`, handed to it `pieceSize` bytes at a time.
inline Result Batch(const std::string& input, const BatchSettings& settings = {},
                    std::size_t pieceSize = SIZE_MAX) {
  TextSource source(input, pieceSize);
  std::ostringstream out, err;
  StreamSink sink(out);
  const int status = Run_Batch(source, sink, err, settings);
  return {status, out.str(), err.str()};
}

// 15 July 1990, 08:30 Indian Time, 77 13 East, 28 36 North.
inline const std::vector<std::string> kExample = {
    "reading", "--name", "Ravi",  "--date", "1990-07-15", "--time", "08:30",
    "--zone",  "34",     "--lon", "77:13E", "--lat",      "28:36N"};

// The arguments with more after them.
inline std::vector<std::string> Plus(std::vector<std::string> args,
                                     const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The moment the commands take for now (HALVARIN_NOW), set for as long as
// this lives and put back after it: tests never read the real date.
class Moment {
 public:
  explicit Moment(const char* value) { setenv("HALVARIN_NOW", value, 1); }
  ~Moment() { unsetenv("HALVARIN_NOW"); }
  Moment(const Moment&) = delete;
  Moment& operator=(const Moment&) = delete;
};

// The JSON object in `text`; a text that does not parse fails the test.
inline QJsonObject Json_Of(const std::string& text) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << text;
  return doc.object();
}

}  // namespace halvarin::test_support
