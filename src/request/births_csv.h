// Saved births as CSV: the batch command's columns, then the library's own.
// What 'halvarin births export' writes and the list window's Export saves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/birth_store.h"
#include "request/csv_reader.h"

namespace halvarin {

// The columns of a births file, in the order an export writes them; the
// first seven and place as the batch names them.
inline constexpr std::array<std::string_view, 17> kBirthCsvColumns = {
    "name", "date",      "time",        "zone", "dst",    "lon",  "lat",   "place",  "window",
    "sky",  "numbering", "whole_chart", "node", "houses", "note", "saved", "changed"};

// One birth's cells in those columns.
std::array<std::string_view, kBirthCsvColumns.size()> Birth_Csv_Cells(const SavedBirth& birth);

// The births as CSV: the header name,date,time,zone,dst,lon,lat,place,window,
// sky,numbering,whole_chart,node,houses,note,saved,changed and one row each
// (window 'unknown' for an unknown time, or the minutes either side;
// whole_chart 1 for the whole chart, else empty; houses the whole chart's
// house system, or empty for none). A cell that holds a comma, a quote or a
// line break (a note may) is quoted.
std::string Births_Csv(const std::vector<SavedBirth>& births);
// The same text a piece at a time: the header line, then each birth's row
// added to `text`, so that a whole library need never be held.
std::string Births_Csv_Header();
void Append_Birth_Csv_Row(std::string& text, const SavedBirth& birth);

// The records of the births' CSV (the header, then a record a birth, each on
// the line it would start on in the file), made straight from the births a
// cursor reads: what a CSV reader gives for Births_Csv's text, without that
// text being written and read, or every birth held at once.
class SavedBirthsFeed final : public RecordFeed {
 public:
  // `cursor` reads from `store`, which the feed keeps open.
  SavedBirthsFeed(std::unique_ptr<BirthStore> store, std::unique_ptr<BirthCursor> cursor)
      : store_(std::move(store)), cursor_(std::move(cursor)) {}
  Outcome<bool> Read(CsvRecords& into, std::size_t maxRows, std::size_t maxBytes) override;

 private:
  std::unique_ptr<BirthStore> store_;
  std::unique_ptr<BirthCursor> cursor_;
  SavedBirth birth_;  // the last one read, its texts' room kept
  bool headerGiven_ = false;
  bool atEnd_ = false;
  std::uint64_t line_ = 1;
};

}  // namespace halvarin
