// Saved births from CSV, and the checks a birth passes before it is saved:
// what 'births import', 'births add' and the list window's Import share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "library/birth_store.h"
#include "request/batch_row.h"
#include "request/csv_reader.h"
#include "request/entry_values.h"

namespace halvarin {

// The zone entry's own text for a position or a text (`what` names the value
// in a message), so that the library keeps what the entry says; empty for an
// empty `text`.
Outcome<std::string> Saved_Zone_Text(std::string_view text, std::string_view what);

// "1", "0" or "" for a daylight-saving cell.
Outcome<std::string> Saved_Dst_Text(std::string_view text, std::string_view what);

// The birth's sky and numbering ("classic" for an empty one); the message
// starts with the value's name ("sky takes ...").
Check Saved_Method_Texts(std::string_view sky, std::string_view numbering, SavedBirth& birth);

// The whole chart's cell: 1 for the whole chart, nothing (or 0) for the seven.
Check Saved_Whole_Chart_Text(std::string_view text, std::string_view what, SavedBirth& birth);

// A free note: UTF-8 text of any number of lines (LF, CRLF or CR), with tabs,
// but no other control character.
Check Check_Note_Value(std::string_view text, std::string_view what);

// How a refused row's message says to answer a question a file cannot ask:
// the batch's words (a command's option), or the words for the list window's
// Import (its Options menu).
const HowToAnswer& Window_Import_Answers();

// Checks the birth as the batch checks a row: done when it gives a reading
// under its own sky, numbering, window and points. A question the row raises
// is refused with `how`'s words.
Check Check_Saved_Birth(const SavedBirth& birth, const HowToAnswer& how = Batch_Answers());

// A row of a births file that was not taken, with its line and why.
struct RefusedRow {
  std::uint64_t line = 0;
  std::string message;
};

// What reading a births file found besides its births, which it holds none
// of.
struct BirthsFile {
  std::size_t births = 0;   // the rows that passed every check
  std::size_t refused = 0;  // the rows that did not
  bool stopped = false;     // the reading was stopped before the file's end
};

// Reads births from CSV in the batch's columns (name,date,time,zone,dst,lon,
// lat, or place for the last four; window 'unknown' for an unknown time) with
// the optional columns sky, numbering, whole_chart, node, houses, note, saved
// and changed; other columns are ignored (a file without one of them, as an
// earlier export, reads as if its cells were empty). The rows are read a few
// at a time and none is kept: each is checked as a reading is, and each that
// passes is handed to `onBirth` as it is met, in file order; when it answers
// false the reading stops there, refused with `stopped` set. `onRefused`,
// when given, hears of each refused row as it is met. Refused when the whole
// input is: it cannot be read, it is empty, or its header is not one of a
// births file (a header is refused before any birth is handed on).
// `progress`, when given, is told the number of rows read after every few
// thousand; when it answers false the reading stops there, refused with
// `stopped` set.
Check Read_Births_File(ByteSource& source, BirthsFile& file,
                       const std::function<bool(const SavedBirth&)>& onBirth,
                       const std::function<void(const RefusedRow&)>& onRefused = {},
                       const HowToAnswer& how = Batch_Answers(),
                       const std::function<bool(std::size_t)>& progress = {});

}  // namespace halvarin
