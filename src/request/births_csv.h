// Saved births as CSV: the batch command's columns, then the library's own.
// What 'halvarin births export' writes and the list window's Export saves.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "births/birth_store.h"

namespace halvarin {

// The columns of a births file, in the order an export writes them; the
// first seven and place as the batch names them.
inline constexpr std::array<std::string_view, 14> kBirthCsvColumns = {
    "name",  "date",   "time", "zone",      "dst",  "lon",   "lat",
    "place", "window", "sky",  "numbering", "note", "saved", "changed"};

// The births as CSV: the header name,date,time,zone,dst,lon,lat,place,window,
// sky,numbering,note,saved,changed and one row each.
std::string Births_Csv(const std::vector<SavedBirth>& births);

}  // namespace halvarin
