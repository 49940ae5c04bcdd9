// A saved birth and a reading's request are one thing seen from two sides:
// the library keeps a birth as texts, the request reads it. Every meaning of
// a saved text is written here, once: which daylight-saving word was said,
// the sky, the numbering, the birth-time window, the whole chart, its node
// and its houses. The form fills itself from the request a birth gives, the commands
// read a birth through it, and what the form or a command gathered is saved
// through it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "astro/houses.h"
#include "astro/precise_sky.h"
#include "atlas/atlas.h"
#include "library/birth_store.h"
#include "request/entry_values.h"
#include "request/request.h"

namespace halvarin {

// The texts a saved birth keeps.
namespace saved_text {
inline constexpr std::string_view kDaylight = "1";       // summer time was said, or the box ticked
inline constexpr std::string_view kStandard = "0";       // standard time was said beside a place
inline constexpr std::string_view kClassic = "classic";  // the classic sky, or numbering
inline constexpr std::string_view kPrecise = "precise";
inline constexpr std::string_view kTraditional = "traditional";
inline constexpr std::string_view kMeanNode = "mean";
inline constexpr std::string_view kTrueNode = "true";
}  // namespace saved_text

// What a saved birth asks for: the request (entries, place and what stands
// beside it, the choice) and whether it named a sky or a numbering of its
// own, which a reading's output then says.
struct SavedBirthRequest {
  ReadingRequest request;
  bool namesMethod = false;
};

// The request a saved birth makes: its entries read as they were given, the
// place found in the atlas `atlas` gives (asked for only when the birth has
// a place; its refusal says why the atlas could not be had), its sky (the
// precise one made in `precise` when asked for), numbering, window, whole
// chart, node and house system. How a front end answers what it cannot ask,
// and whether it goes on past an hour off, are the front end's to set. A
// refusal when the birth's texts cannot be read (a library written by hand)
// or its place is not in the atlas.
Outcome<SavedBirthRequest, RequestRefusal> Saved_Birth_Request(
    const SavedBirth& birth, const std::function<Outcome<const Atlas*>()>& atlas,
    std::optional<PreciseSky>& precise);

// The birth a request saves: what was entered, as the library keeps it.
// Beside a place, the coordinates are kept only when they are not the
// place's own, the zone entry only when it was set by hand, and the
// daylight-saving word only when it was said. The note, id and times are
// left empty.
SavedBirth Saved_Birth_Of(const ReadingRequest& request);

// The window a saved birth keeps: nothing for none, or whole minutes either
// side (an unknown time is kept apart, by timeUnknown).
Outcome<std::string> Saved_Window_Text(std::string_view text, std::string_view what);

// The whole chart's node as a birth keeps it ("" without the whole chart).
Outcome<std::string> Saved_Node_Text(std::string_view text, bool wholeChart, std::string_view what);

// The whole chart's house system as a birth keeps it: its name as
// House_System_Name gives it ("placidus", ... "campanus"), or "" for none;
// a system goes with the whole chart only.
Outcome<std::string> Saved_Houses_Text(std::string_view text, bool wholeChart,
                                       std::string_view what);

// "yes", "no", "no (said)" or "as the place's clock": what a birth's
// daylight-saving text says, in words.
std::string Saved_Daylight_Words(const SavedBirth& birth);

}  // namespace halvarin
