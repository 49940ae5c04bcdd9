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

std::string Births_Csv(const std::vector<SavedBirth>& births) {
  std::string text;
  for (std::size_t c = 0; c < kBirthCsvColumns.size(); ++c) {
    if (c != 0) text += ',';
    text += kBirthCsvColumns[c];
  }
  text += '\n';
  for (const SavedBirth& b : births) {
    const std::array<std::string_view, kBirthCsvColumns.size()> cells = {
        b.name,  b.date,      b.time,
        b.zone,  b.dst,       b.lon,
        b.lat,   b.place,     b.timeUnknown ? "unknown" : "",
        b.sky,   b.numbering, b.note,
        b.saved, b.changed};
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c != 0) text += ',';
      Csv_Field(text, cells[c]);
    }
    text += '\n';
  }
  return text;
}

}  // namespace halvarin
