// The example entries as a request, and the answer the program's request
// gives it: where the tests of the windows opened from a reading begin.
#pragma once

#include <optional>
#include <utility>
#include <variant>

#include "request/request.h"
#include "support/example_entries.h"

namespace halvarin::test_support {

// A request of the example entries, every option as it comes.
inline ReadingRequest Example_Request() {
  ReadingRequest request;
  request.entries = Example_Entries();
  return request;
}

// The answer to `request` with the place's clocks from `zones`, or nothing
// where the request refused or asked a question instead.
inline std::optional<RequestAnswer> Answer_Of(const ReadingRequest& request,
                                              const ZoneHistory* zones) {
  RequestOutcome outcome = Request_Reading(request, zones);
  if (auto* answer = std::get_if<RequestAnswer>(&outcome)) return std::move(*answer);
  return std::nullopt;
}

}  // namespace halvarin::test_support
