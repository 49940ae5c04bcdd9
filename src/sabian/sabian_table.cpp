/*
 * Builds the table by copying the constant entries into columns by degree number, and checks slot
 * numbers before a lookup.
 */
#include "sabian/sabian_table.h"

#include <string>

#include "birth/fault.h"

namespace halvarin {

std::size_t SabianTable::Slot(int n) {
  if (n < 0 || n >= kSabianSlots) {
    Program_Fault("Sabian table slot " + std::to_string(n) + " is outside 0 to 360");
  }
  return static_cast<std::size_t>(n);
}

SabianTable LoadSabianTable() {
  SabianTable table;
  for (int n = 1; n <= 360; ++n) {
    // Sign k covers the degree numbers 30k + 1 to 30k + 30.
    table.sign_[static_cast<std::size_t>(n)] = kSignNames[static_cast<std::size_t>((n - 1) / 30)];
  }
  for (const SabianEntry& entry : kSabianData) {
    table.desc_.at(static_cast<std::size_t>(entry.degree)) = entry.interpretation;
  }
  for (const SabianEntry& entry : kSabianData) {
    table.meaning_.at(static_cast<std::size_t>(entry.degree)) = entry.symbol;
  }
  return table;
}

}  // namespace halvarin
