// The request from typed entries: the entry checks and, for entries that
// pass, the whole reading. No input crashes, hangs or gives a degree number
// outside 1 to 360.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "birth/check_entries.h"
#include "request/request.h"

namespace {

// Takes the next text up to a '|' (or the end).
std::string Next_Text(std::string_view& input) {
  const auto bar = input.find('|');
  std::string text(input.substr(0, bar));
  input.remove_prefix(bar == std::string_view::npos ? input.size() : bar + 1);
  return text;
}

int Next_Number(std::string_view& input, int low, int high) {
  if (input.empty()) return low;
  const auto byte = static_cast<unsigned char>(input.front());
  input.remove_prefix(1);
  return low + byte % (high - low + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  halvarin::Entries entries;
  entries.name = Next_Text(input);
  entries.lonDegrees = Next_Text(input);
  entries.lonMinutes = Next_Text(input);
  entries.latDegrees = Next_Text(input);
  entries.latMinutes = Next_Text(input);
  entries.monthPosition = Next_Number(input, 0, 11);
  entries.day = Next_Number(input, 1, 31);
  entries.year = Next_Number(input, 1901, 2050);
  entries.hour = Next_Number(input, 0, 23);
  entries.minute = Next_Number(input, 0, 59);
  entries.zonePosition = Next_Number(input, -1, 71);
  entries.isEast = Next_Number(input, 0, 1) == 1;
  entries.isDaylightSaving = Next_Number(input, 0, 1) == 1;

  halvarin::ReadingRequest request;
  request.entries = entries;
  const halvarin::RequestOutcome outcome = halvarin::Request_Reading(request, nullptr);
  // Without a place there is nothing to ask: a refusal or a reading.
  if (std::holds_alternative<halvarin::RequestQuestion>(outcome)) std::abort();
  if (const auto* answer = std::get_if<halvarin::RequestAnswer>(&outcome)) {
    for (const int degree : answer->reading.symbols) {
      if (degree < 1 || degree > 360) std::abort();
    }
    // What passed the checks is in range on the form.
    const auto& b = answer->reading.birth;
    if (b.LonDegrees < 0 || b.LonDegrees > 179 || b.LonMinutes < 0 || b.LonMinutes > 59 ||
        b.LatDegrees < 0 || b.LatDegrees > 89 || b.LatMinutes < 0 || b.LatMinutes > 59) {
      std::abort();
    }
  }
  return 0;
}
