// The 360 Sabian degrees: sign, symbol and interpretation of each degree number.
#pragma once

#include <array>
#include <string_view>

#include "birth/records.h"

namespace halvarin {

inline constexpr int kSabianSlots = 361;  // slots 0 to 360; slot 0 stays empty

// One degree of the table's constant data.
struct SabianEntry {
  SymbolNumber degree;
  std::string_view symbol;
  std::string_view interpretation;  // empty for a few degrees
};

// The data, degrees 1 to 360 in order.
extern const std::array<SabianEntry, 360> kSabianData;

inline constexpr std::array<std::string_view, 12> kSignNames = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Three parallel columns indexed by degree number. Every slot of a
// default-constructed table is empty; LoadSabianTable fills slots 1 to 360.
// Reading a slot outside 0 to 360 is a fault in the caller, never wrapped
// around: the program says so and stops.
class SabianTable {
 public:
  std::string_view SabianSign(int n) const { return sign_[Slot(n)]; }
  std::string_view SabianMeaning(int n) const { return meaning_[Slot(n)]; }
  std::string_view SabianDesc(int n) const { return desc_[Slot(n)]; }

 private:
  friend SabianTable LoadSabianTable();
  static std::size_t Slot(int n);

  std::array<std::string_view, kSabianSlots> sign_{};
  std::array<std::string_view, kSabianSlots> meaning_{};
  std::array<std::string_view, kSabianSlots> desc_{};
};

// The table filled from the program's constant data: the sign column first,
// then the interpretations, then the symbols. Each call gives the same table.
SabianTable LoadSabianTable();

}  // namespace halvarin
