#include "request/batch_row.h"

#include <array>
#include <string>
#include <utility>
#include <variant>

#include "atlas/qt_atlas.h"
#include "request/place_searches.h"
#include "request/saved_birth.h"

namespace halvarin {

namespace {

// The columns' names, as the messages give them.
constexpr std::string_view kNameColumn = "name";
constexpr std::string_view kDateColumn = "date";
constexpr std::string_view kTimeColumn = "time";
constexpr std::string_view kZoneColumn = "zone";
constexpr std::string_view kDstColumn = "dst";
constexpr std::string_view kLonColumn = "lon";
constexpr std::string_view kLatColumn = "lat";
constexpr std::string_view kWindowColumn = "window";

// What a row's message says of each way out of a question a batch cannot ask.
constexpr HowToAnswer kBatchAnswers{
    "give dst 1 for the first time round, summer time, or 0 for the second",
    "run with --sky precise for the offset itself, or give a zone to take an entry",
    "leave the dst cell empty to take the place's clock, or set the clock by hand with a zone "
    "cell (and dst 1 for summer time)",
    "leave the dst cell empty to take the place's clock, or set the clock by hand with a zone "
    "cell (and dst 1 for summer time)",
    "give dst 1 for the first time round, on %1, or 0 for the second, on %2"};

}  // namespace

const HowToAnswer& Batch_Answers() { return kBatchAnswers; }

BatchRowReader::BatchRowReader() {
  request_.how = kBatchAnswers;
  // A batch goes on with the zone entry and box the place's clock sets.
  request_.hourOffAccepted = true;
}

Check BatchRowReader::Read_Values(const BatchRowCells& cells) {
  if (Check taken = Parse_Name_Value(cells.name, kNameColumn, entries_); !taken) return taken;
  hasPlace_ = !cells.place.empty();
  // The reading command's order: date, time (or the window of an unknown
  // time), zone, daylight saving, longitude, latitude.
  if (Check taken = Parse_Date_Value(cells.date, kDateColumn, entries_); !taken) return taken;
  auto window = Parse_Window_Value(cells.window, kWindowColumn, true);
  if (!window) return Refused{window.error()};
  window_ = *window;
  if (window_ && window_->unknownTime) {
    // The time column is not read: the reading of an unknown time is made
    // for 12:00.
    entries_.hour = 12;
    entries_.minute = 0;
    entries_.second = 0;
  } else if (Check taken = Parse_Time_Value(cells.time, kTimeColumn, entries_); !taken)
    return taken;
  if (hasPlace_) return Read_Place_Values(cells.place, cells.zone, cells.dst, cells.lon, cells.lat);
  if (Check taken = Parse_Zone_Value(cells.zone, kZoneColumn, entries_); !taken) return taken;
  if (Check taken = Parse_Daylight_Saving_Value(cells.dst, kDstColumn, entries_); !taken)
    return taken;
  // An empty coordinate is one not given: both of its boxes stay empty, for
  // the checks to name, as with a missing --lon or --lat.
  if (cells.lon.empty()) {
    entries_.lonDegrees.clear();
    entries_.lonMinutes.clear();
  } else if (Check taken = Parse_Longitude_Value(cells.lon, kLonColumn, entries_); !taken)
    return taken;
  if (cells.lat.empty()) {
    entries_.latDegrees.clear();
    entries_.latMinutes.clear();
  } else if (Check taken = Parse_Latitude_Value(cells.lat, kLatColumn, entries_); !taken)
    return taken;
  return {};
}

Check BatchRowReader::Read_Place_Values(std::string_view place, std::string_view zone,
                                        std::string_view dst, std::string_view lon,
                                        std::string_view lat) {
  // Cells given beside the place win over what the place gives.
  request_.zoneSetByHand = !zone.empty();
  request_.lonFromPlace = lon.empty();
  request_.latFromPlace = lat.empty();
  request_.said = DaylightSaid::Nothing;
  entries_.isDaylightSaving = false;
  if (!zone.empty()) {
    if (Check taken = Parse_Zone_Value(zone, kZoneColumn, entries_); !taken) return taken;
  }
  if (!dst.empty()) {
    if (Check taken = Parse_Daylight_Saving_Value(dst, kDstColumn, entries_); !taken) return taken;
    request_.said = entries_.isDaylightSaving ? DaylightSaid::Daylight : DaylightSaid::Standard;
  }
  if (!lon.empty()) {
    if (Check taken = Parse_Longitude_Value(lon, kLonColumn, entries_); !taken) return taken;
  }
  if (!lat.empty()) {
    if (Check taken = Parse_Latitude_Value(lat, kLatColumn, entries_); !taken) return taken;
  }
  const Outcome<const Atlas*> atlas = Shared_Atlas();
  if (!atlas) return Refuse("the place atlas is unavailable: " + atlas.error().message);
  // The program's one atlas: every reader of the run shares what it found.
  // A row that names the place of the row before takes its answer again.
  static PlaceSearches searches(**atlas);
  if (!lastPlace_ || lastCell_ != place) {
    lastPlace_ = searches.Find(place);
    lastCell_.assign(place);
  }
  const PlaceAnswer& answer = *lastPlace_;
  if (!answer.found) return Refuse(answer.found.error().message);
  const FoundPlace& taken = *answer.found;
  request_.place = taken.place;
  request_.namesakes = taken.namesakes;
  entries_.birthPlace = answer.label;
  return {};
}

RowAnswer BatchRowReader::Read_Row_Answer(const BatchRowCells& cells, const ReadingChoice& choice,
                                          bool describe) {
  if (Check read = Read_Values(cells); !read) {
    return Refused{
        RequestRefusal{RequestField::None, std::move(read).error().message, MessageIcon::Critical}};
  }
  if (!hasPlace_) {
    entries_.birthPlace.clear();
    request_.place.reset();
    request_.namesakes.reset();
    request_.zoneSetByHand = false;
    request_.said = DaylightSaid::Nothing;
  }
  request_.choice = choice;
  request_.choice.window = window_;
  request_.describe = describe;
  return Answer_Or_Refusal(request_, true);
}

RowAnswer BatchRowReader::Read_Saved_Birth(const SavedBirth& birth, const ReadingChoice& choice,
                                           const ChoicesGiven& given, bool describe) {
  auto made = Saved_Birth_Request(birth, Shared_Atlas, precise_);
  if (!made) return Refused{std::move(made).error()};
  SavedBirthRequest& saved = *made;
  ReadingRequest& request = saved.request;
  ReadingChoice& own = request.choice;
  if (given.sky) own.sky = choice.sky;
  if (given.numbering) own.numbering = choice.numbering;
  if (given.wholeChart) own.chart.wholeChart = choice.chart.wholeChart;
  if (given.node) own.chart.node = choice.chart.node;
  if (given.houses) own.houses = choice.houses;
  // The houses go with the whole chart alone.
  if (!own.chart.wholeChart) own.houses = std::nullopt;
  if (own.chart.wholeChart && own.sky == &Classic_Sky()) {
    return Refused{RequestRefusal{
        RequestField::Sky,
        given.sky && !given.wholeChart
            ? "the birth is saved with the whole chart, which needs the precise sky (run "
              "without --sky classic)"
            : "the whole chart needs the precise sky; the birth is saved with the classic sky "
              "(run with --sky precise)",
        MessageIcon::Critical}};
  }
  request.describe = describe || saved.namesMethod;
  request.how = kBatchAnswers;
  request.hourOffAccepted = true;
  return Answer_Or_Refusal(request);
}

RowAnswer BatchRowReader::Answer_Or_Refusal(ReadingRequest& request, bool entriesInAnswer) {
  static const QtZoneHistory zones;
  RequestSteps steps = entriesInAnswer ? Request_Reading_Of_Answer_Entries(request, &zones, answer_)
                                       : Request_Reading_Into(request, &zones, answer_);
  if (steps) return static_cast<const RequestAnswer*>(&answer_);
  // A batch cannot ask: a question is the refusal that says how to answer.
  return Refused{Stop_Refusal(std::move(steps).error(), request.how)};
}

}  // namespace halvarin
