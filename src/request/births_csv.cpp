/*
 * Writes saved births out as CSV text, or hands them over as the records a CSV reader would make
 * of that text. Both ways take their cells from Birth_Csv_Cells, so they agree on columns and
 * order. SavedBirthsFeed::Read draws births from its cursor in batches and works out the line each
 * record would start on.
 */
#include "request/births_csv.h"

#include "request/csv_reader.h"

namespace halvarin {

namespace {

void Csv_Field(std::string& line, std::string_view field) {
  if (!Csv_Needs_Quotes(field)) {
    line += field;
    return;
  }
  line += '"';
  for (const char c : field) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

}  // namespace

// The order must follow kBirthCsvColumns. The views point into the birth's own texts, so they hold
// only until it changes or goes.
std::array<std::string_view, kBirthCsvColumns.size()> Birth_Csv_Cells(const SavedBirth& b) {
  return {b.name,
          b.date,
          b.time,
          b.zone,
          b.dst,
          b.lon,
          b.lat,
          b.place,
          b.timeUnknown ? std::string_view("unknown") : std::string_view(b.window),
          b.sky,
          b.numbering,
          b.wholeChart ? "1" : "",
          b.node,
          b.houses,
          b.note,
          b.saved,
          b.changed};
}

std::string Births_Csv_Header() {
  std::string text;
  for (std::size_t c = 0; c < kBirthCsvColumns.size(); ++c) {
    if (c != 0) text += ',';
    text += kBirthCsvColumns[c];
  }
  text += '\n';
  return text;
}

void Append_Birth_Csv_Row(std::string& text, const SavedBirth& birth) {
  const auto cells = Birth_Csv_Cells(birth);
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (c != 0) text += ',';
    Csv_Field(text, cells[c]);
  }
  text += '\n';
}

std::string Births_Csv(const std::vector<SavedBirth>& births) {
  std::string text = Births_Csv_Header();
  for (const SavedBirth& b : births) Append_Birth_Csv_Row(text, b);
  return text;
}

namespace {

// The line ends in a cell, as a CSV reader counts them: LF, CRLF and a CR
// alone, one each.
std::uint64_t Line_Ends(std::string_view cell) {
  std::uint64_t count = 0;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    // A CR before an LF is passed over and the LF counted, so CRLF makes one.
    if (cell[i] == '\n' || (cell[i] == '\r' && (i + 1 == cell.size() || cell[i + 1] != '\n'))) {
      ++count;
    }
  }
  return count;
}

template <std::size_t N>
void Add_Record(CsvRecords& into, const std::array<std::string_view, N>& cells,
                std::uint64_t line) {
  CsvRecord record{};
  record.line = line;
  record.firstField = static_cast<std::uint32_t>(into.fieldEnds.size());
  record.fieldCount = static_cast<std::uint32_t>(N);
  record.problem = RecordProblem::None;
  for (const std::string_view cell : cells) {
    into.text += cell;
    // Ends are running offsets: "ab", "" and "c" added to an empty text give 2, 2 and 3.
    into.fieldEnds.push_back(static_cast<std::uint32_t>(into.text.size()));
  }
  into.records.push_back(record);
}

}  // namespace

Outcome<bool> SavedBirthsFeed::Read(CsvRecords& into, std::size_t maxRows, std::size_t maxBytes) {
  into.Clear();
  if (!headerGiven_) {
    headerGiven_ = true;
    Add_Record(into, kBirthCsvColumns, line_++);
    return true;
  }
  // The limits are tested before each birth, so the text may pass maxBytes by part of one record.
  while (!atEnd_ && into.records.size() < maxRows && into.text.size() < maxBytes) {
    // A cursor that could not read refuses every later call too.
    const StoreOutcome<bool> next = cursor_->Next(birth_);
    if (!next) return Refuse(next.error().message);
    if (!*next) {
      atEnd_ = true;
      break;
    }
    const auto cells = Birth_Csv_Cells(birth_);
    Add_Record(into, cells, line_);
    into.births.push_back(birth_);
    line_ += 1;
    for (const std::string_view cell : cells) line_ += Line_Ends(cell);
  }
  return !atEnd_;
}

}  // namespace halvarin
