// The atlas built from GeoNames' tables: how names are folded and found, how
// matches are ranked, and that a damaged file is refused rather than read.
#include "atlas/atlas.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/atlas_format.h"
#include "atlas/place_fill.h"
#include "atlas/qt_atlas.h"

namespace halvarin {
namespace {

const Atlas& The_Atlas() {
  const Outcome<const Atlas*> atlas = Shared_Atlas();
  if (!atlas) ADD_FAILURE() << atlas.error().message;
  static const Atlas* kept = *atlas;
  return *kept;
}

TEST(Atlas, HoldsEveryPopulatedPlaceOfFiveHundred) {
  EXPECT_GE(The_Atlas().Place_Count(), 190000u);
  // Nearly every place names its region.
  std::size_t withoutRegion = 0;
  for (std::uint32_t i = 0; i < The_Atlas().Place_Count(); ++i) {
    if (The_Atlas().Place_At(i).region.empty()) ++withoutRegion;
  }
  EXPECT_LT(withoutRegion, The_Atlas().Place_Count() / 200) << withoutRegion;
}

TEST(Atlas, FoldsCaseAccentsAndPunctuation) {
  const struct {
    const char* text;
    const char* folded;
  } cases[] = {
      {"São Paulo", "sao paulo"},
      {"SAO  PAULO", "sao paulo"},
      {"Zürich", "zurich"},
      {"Kraków", "krakow"},
      {"Łódź", "lodz"},
      {"Winston-Salem", "winston salem"},
      {" St. John's ", "st john s"},
      {"Ærøskøbing", "aeroskobing"},
      {"Straße", "strasse"},
      {"Sa\xCC\x83o Paulo", "sao paulo"},  // the tilde as a combining mark
      {"Pu\xFFne", "pu ne"},               // a broken byte separates
  };
  for (const auto& c : cases) EXPECT_EQ(The_Atlas().Fold(c.text), c.folded) << c.text;
}

// The first match of a query, as "name, region, country".
std::string First(std::string_view query) {
  const std::vector<PlaceMatch> matches = The_Atlas().Find_Places(query, 5);
  return matches.empty() ? std::string("(none)") : Place_Label(matches.front().place);
}

TEST(Atlas, FindsPlacesByOtherNamesAndWithoutAccents) {
  const struct {
    const char* query;
    const char* first;
  } cases[] = {
      {"Poona", "Pune, Maharashtra, India"},
      {"Bombay", "Mumbai, Maharashtra, India"},
      {"pune", "Pune, Maharashtra, India"},
      {"sao paulo", "São Paulo, Brazil"},
      {"SÃO PAULO", "São Paulo, Brazil"},
      {"Springfield", "Springfield, Missouri, United States"},
      {"Springfield, Illinois", "Springfield, Illinois, United States"},
      {"springfield, illinois, united states", "Springfield, Illinois, United States"},
      {"Springfield, Ohio", "Springfield, Ohio, United States"},
      {"Springfield, IL", "Springfield, Illinois, United States"},
      {"Paris", "Paris, Île-de-France, France"},
      {"Paris, Texas", "Paris, Texas, United States"},
      {"Pune, India", "Pune, Maharashtra, India"},
      {"Kathmandu", "Kathmandu, Bagmati Province, Nepal"},
      {"Москва", "Moscow, Russia"},
      {"London, UK", "London, England, United Kingdom"},
  };
  for (const auto& c : cases) EXPECT_EQ(First(c.query), c.first) << c.query;
}

TEST(Atlas, FindsThePlaceAPersonMeans) {
  const struct {
    const char* query;
    const char* first;
  } cases[] = {
      // Among exact names, population decides, whichever name matched.
      {"Cologne", "Köln, North Rhine-Westphalia, Germany"},
      {"Calcutta", "Kolkata, West Bengal, India"},
      {"Madras", "Chennai, Tamil Nadu, India"},
      {"Canton", "Guangzhou, Guangdong, China"},
      {"Saint Louis", "St. Louis, Missouri, United States"},
      {"Washington", "Washington, District of Columbia, United States"},
      {"Washington, United States", "Washington, District of Columbia, United States"},
      {"Kiev", "Kyiv, Kyiv City, Ukraine"},
      {"Rangoon", "Yangon, Myanmar"},
      // A region or country, with or without a comma, by name or code.
      {"Portland Oregon", "Portland, Oregon, United States"},
      {"Portland, OR", "Portland, Oregon, United States"},
      {"portland or", "Portland, Oregon, United States"},
      {"London Ontario", "London, Ontario, Canada"},
      {"Washington, DC", "Washington, District of Columbia, United States"},
      {"Washington DC", "Washington, District of Columbia, United States"},
      {"Paris, FR", "Paris, Île-de-France, France"},
      {"Springfield Illinois", "Springfield, Illinois, United States"},
      {"Sydney Nova Scotia", "Sydney, Nova Scotia, Canada"},
      {"Manchester UK", "Manchester, England, United Kingdom"},
      {"Springfield, USA", "Springfield, Missouri, United States"},
      {"Moscow Russia", "Moscow, Russia"},
      {"Paris, Île-de-France", "Paris, Île-de-France, France"},
      {"Helsinki, Uusimaa", "Helsinki, Uusimaa, Finland"},
      {"Portland, Maine", "Portland, Maine, United States"},
      // A name of several words is not taken for a name and a region.
      {"New York", "New York City, New York, United States"},
      {"San Fr", "San Francisco, California, United States"},
      // Today's zones and regions, and small places.
      {"Ho Chi Minh City", "Ho Chi Minh City, Ho Chi Minh, Vietnam"},
      {"Hallstatt", "Hallstatt, Upper Austria, Austria"},
      {"Oymyakon", "Oymyakon, Sakha, Russia"},
      {"Adamstown, Pitcairn", "Adamstown, Pitcairn"},
      // Given with its region, a name is the place's own before another's.
      {"Manhattan, New York", "Manhattan, New York, United States"},
      // A name holding a comma.
      {"Mianzhu, Deyang, Sichuan", "Mianzhu, Deyang, Sichuan, Sichuan, China"},
  };
  for (const auto& c : cases) EXPECT_EQ(First(c.query), c.first) << c.query;
}

TEST(Atlas, FindsPlacesAsPeopleWriteThem) {
  const struct {
    const char* query;
    const char* first;
  } cases[] = {
      // Codes of ISO 3166-2 and the abbreviations people write.
      {"Victoria, BC", "Victoria, British Columbia, Canada"},
      {"Toronto ON", "Toronto, Ontario, Canada"},
      {"Yellowknife, NWT", "Yellowknife, Northwest Territories, Canada"},
      {"Charlottetown, PEI", "Charlottetown, Prince Edward Island, Canada"},
      {"Sydney NSW", "Sydney, New South Wales, Australia"},
      {"Sydney, N.S.W.", "Sydney, New South Wales, Australia"},
      {"Brisbane QLD", "Brisbane, Queensland, Australia"},
      {"Pune, MH", "Pune, Maharashtra, India"},
      {"Miami, Fla", "Miami, Florida, United States"},
      {"Johannesburg, RSA", "Johannesburg, Gauteng, South Africa"},
      // Second regions.
      {"Salisbury, Wiltshire", "Salisbury, England, United Kingdom"},
      {"Kirkcaldy, Fife", "Kirkcaldy, Scotland, United Kingdom"},
      {"Kendal, Cumbria", "Kendal, England, United Kingdom"},
      // A larger place nearby.
      {"Bronx, New York City", "The Bronx, New York, United States"},
      {"Chelsea, London", "Chelsea, England, United Kingdom"},
      {"Harlem", "Harlem, New York, United States"},
      // The country of the day, and the country in its own language.
      {"Moscow, USSR", "Moscow, Russia"},
      {"Leningrad, USSR", "Saint Petersburg, St.-Petersburg, Russia"},
      {"Belgrade, Yugoslavia", "Belgrade, Central Serbia, Serbia"},
      {"Salisbury, Rhodesia", "Harare, Zimbabwe"},
      {"Danzig, Germany", "Gdańsk, Pomerania, Poland"},
      {"Lemberg, Poland", "Lviv, Ukraine"},
      {"Berlin, Deutschland", "Berlin, Germany"},
      {"Москва, Россия", "Moscow, Russia"},
      {"Cork, Eire", "Cork, Munster, Ireland"},
      // Short words and apostrophes.
      {"Mt. Vernon, NY", "Mount Vernon, New York, United States"},
      {"Ft. Wayne, Indiana", "Fort Wayne, Indiana, United States"},
      {"LAquila", "L'Aquila, Abruzzo, Italy"},
      {"OFallon MO", "O'Fallon, Missouri, United States"},
      // Bare names: the own name, then population, other names weighed.
      {"Venice", "Venice, Veneto, Italy"},
      {"Newcastle", "Newcastle upon Tyne, England, United Kingdom"},
      {"Braunau", "Braunau am Inn, Upper Austria, Austria"},
      {"Tornto", "Toronto, Ontario, Canada"},
  };
  for (const auto& c : cases) EXPECT_EQ(First(c.query), c.first) << c.query;
}

// Places of one name, region and country have labels of their own, and each
// keeps its own clocks.
TEST(Atlas, LabelsPlacesOfOneNameApart) {
  const std::vector<PlaceMatch> posey =
      The_Atlas().Find_Places("Mount Vernon, Posey County, Indiana, United States", 5);
  ASSERT_FALSE(posey.empty());
  EXPECT_EQ(posey.front().place.subregion, "Posey County");
  EXPECT_EQ(posey.front().place.timeZone, "America/Chicago");
  EXPECT_EQ(Place_Label(posey.front().place), "Mount Vernon, Posey County, Indiana, United States");
  // A number after the name, where the second region is not enough.
  std::size_t numbered = 0;
  for (std::uint32_t i = 0; i < The_Atlas().Place_Count() && numbered < 3; ++i) {
    const Place place = The_Atlas().Place_At(i);
    if (place.mark == 0) continue;
    ++numbered;
    const std::string label = Place_Label(place);
    EXPECT_NE(label.find(" (" + std::to_string(place.mark) + ")"), std::string::npos) << label;
    const std::vector<PlaceMatch> found = The_Atlas().Find_Places(label, 1);
    ASSERT_FALSE(found.empty()) << label;
    EXPECT_EQ(found.front().index, i) << label;
  }
  EXPECT_EQ(numbered, 3u);
}

TEST(Atlas, RefusesAPostalCodeSayingWhy) {
  for (const char* code : {"10001", "SW1A 1AA", "H3Z 2Y7", "75008", " 90210 ", "10001, USA"}) {
    const Check searched = Atlas::Check_Query(code);
    ASSERT_FALSE(searched) << code;
    const std::string& refusal = searched.error().message;
    EXPECT_NE(refusal.find("postal codes are not in the atlas; type the town"), std::string::npos)
        << refusal;
    EXPECT_TRUE(The_Atlas().Find_Places(code, 5).empty()) << code;
    EXPECT_EQ(Unknown_Place_Message(The_Atlas(), code), refusal);
  }
  // Names that hold a digit are names.
  for (const char* name : {"Tollarp1", "7LC", "Zapopan2, Jalisco"}) {
    EXPECT_TRUE(Atlas::Check_Query(name)) << name;
  }
}

TEST(Atlas, OffersNamesATypingSlipAwayAsSuggestions) {
  const struct {
    const char* query;
    const char* first;
  } cases[] = {
      {"Philadelpia", "Philadelphia, Pennsylvania, United States"},
      {"Manchestr", "Manchester, England, United Kingdom"},
      {"Chicgo", "Chicago, Illinois, United States"},
      {"Chicgo, Illinois", "Chicago, Illinois, United States"},
      {"Bangaloer", "Bengaluru, Karnataka, India"},
      // Three slips from eleven letters.
      {"Edinborough", "Edinburgh, Scotland, United Kingdom"},
  };
  for (const auto& c : cases) {
    const std::vector<PlaceMatch> matches = The_Atlas().Find_Places(c.query, 5);
    ASSERT_FALSE(matches.empty()) << c.query;
    EXPECT_EQ(Place_Label(matches.front().place), c.first) << c.query;
    for (const PlaceMatch& m : matches) EXPECT_EQ(m.quality, MatchQuality::Suggestion) << c.query;
    // Offered, never taken.
    EXPECT_FALSE(Find_Place(The_Atlas(), c.query)) << c.query;
    EXPECT_NE(Unknown_Place_Message(The_Atlas(), c.query).find(c.first), std::string::npos)
        << c.query;
  }
  // A name that matches is never a suggestion, nor is a short slip offered.
  EXPECT_EQ(The_Atlas().Find_Places("Chicago", 1).front().quality, MatchQuality::Name);
  EXPECT_TRUE(The_Atlas().Find_Places("Pnue", 5).empty());
  EXPECT_TRUE(The_Atlas().Find_Places("Chicgo, Atlantis", 5).empty());
}

TEST(Atlas, RefusesAQueryLongerOrInMorePartsThanAnyPlaceHas) {
  const std::string longest(atlas_format::kLongestQuery, 'a');
  EXPECT_TRUE(Atlas::Check_Query(longest));
  EXPECT_FALSE(Atlas::Check_Query(longest + "a"));
  EXPECT_TRUE(The_Atlas().Find_Places(longest + "a", 5).empty());
  EXPECT_TRUE(The_Atlas().Find_Places(std::string(130000, 'x'), 5).empty());
  std::string parts = "Springfield";
  for (std::size_t i = 1; i < atlas_format::kMostQueryParts; ++i) parts += ", Illinois";
  EXPECT_TRUE(Atlas::Check_Query(parts));
  EXPECT_EQ(First("Mianzhu, Deyang, Sichuan, Sichuan, China"),
            "Mianzhu, Deyang, Sichuan, Sichuan, China");
  EXPECT_FALSE(Atlas::Check_Query(parts + ", Illinois"));
  const Check searched = Atlas::Check_Query(std::string(1000, 's'));
  ASSERT_FALSE(searched);
  const std::string& refusal = searched.error().message;
  EXPECT_NE(refusal.find("longer than any place's name, region and country"), std::string::npos);
  EXPECT_EQ(Unknown_Place_Message(The_Atlas(), std::string(1000, 's')), refusal);
  // Characters are counted, not bytes: 300 letters é (600 bytes) are taken,
  // 301 are refused as 301 characters.
  std::string accented;
  for (std::size_t i = 0; i < atlas_format::kLongestQuery; ++i) accented += "\xC3\xA9";
  EXPECT_TRUE(Atlas::Check_Query(accented));
  const Check accentedSearched = Atlas::Check_Query(accented + "\xC3\xA9");
  ASSERT_FALSE(accentedSearched);
  EXPECT_NE(accentedSearched.error().message.find("the place is 301 characters long"),
            std::string::npos)
      << accentedSearched.error().message;
}

// Every place's label is its own, and given back as a query finds that place
// first. Under the sanitizers, which slow the search tenfold, every seventh
// place is looked up (and every label is checked to be its own).
TEST(Atlas, EveryPlacesOwnLabelFindsItFirst) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr std::uint32_t kStep = 7;
#else
  constexpr std::uint32_t kStep = 1;
#endif
  const Atlas& atlas = The_Atlas();
  std::map<std::string, std::uint32_t> labels;
  for (std::uint32_t i = 0; i < atlas.Place_Count(); ++i) {
    const auto [at, added] = labels.emplace(Place_Label(atlas.Place_At(i)), i);
    EXPECT_TRUE(added) << at->first << " names places " << at->second << " and " << i;
  }
  std::size_t missed = 0;
  for (std::uint32_t i = 0; i < atlas.Place_Count(); i += kStep) {
    const std::string label = Place_Label(atlas.Place_At(i));
    const std::vector<PlaceMatch> found = atlas.Find_Places(label, 1);
    if (!found.empty() && found.front().index == i) continue;
    if (++missed <= 20) {
      ADD_FAILURE() << label << " finds "
                    << (found.empty() ? std::string("nothing") : Place_Label(found.front().place));
    }
  }
  EXPECT_EQ(missed, 0u);
}

TEST(Atlas, RanksAnExactNameBeforeALongerOneThenByPopulation) {
  const std::vector<PlaceMatch> matches = The_Atlas().Find_Places("Springfield", 50);
  ASSERT_GE(matches.size(), 10u);
  for (std::size_t i = 1; i < matches.size(); ++i) {
    const PlaceMatch& a = matches[i - 1];
    const PlaceMatch& b = matches[i];
    ASSERT_LE(Match_Rank(a.quality), Match_Rank(b.quality)) << i;
    // Places of one kind of match by population (other names are weighed
    // by how the name is the place's: see FindsThePlaceAPersonMeans).
    if (a.quality == b.quality && a.quality != MatchQuality::AlternateName) {
      EXPECT_GE(a.place.population, b.place.population) << i;
    }
  }
  // "Pune" itself comes before the larger places whose names only begin so.
  const std::vector<PlaceMatch> pune = The_Atlas().Find_Places("Pun", 3);
  ASSERT_FALSE(pune.empty());
  const std::vector<PlaceMatch> exact = The_Atlas().Find_Places("Pune", 3);
  ASSERT_FALSE(exact.empty());
  EXPECT_EQ(exact.front().quality, MatchQuality::Name);
  EXPECT_EQ(exact.front().place.name, "Pune");
}

// A part after a comma that is a country's code or name is taken as that
// country first: its places, even those whose names only begin with the
// name typed, come before a place elsewhere met only by the beginning of a
// region's word ("FR" of Free State), and its place before one of the same
// name whose region has that code ("CA", California).
// A village whose long name is one slip from a city a hundred times its size:
// the village first, as typed, the city offered beside it as a suggestion.
TEST(Atlas, OffersAFarLargerPlaceASlipFromAVillagesName) {
  const std::vector<PlaceMatch> matches = The_Atlas().Find_Places("Johannesberg", 5);
  ASSERT_GE(matches.size(), 2u);
  EXPECT_EQ(Place_Label(matches[0].place), "Johannesberg, Bavaria, Germany");
  EXPECT_EQ(matches[0].quality, MatchQuality::Name);
  EXPECT_EQ(Place_Label(matches[1].place), "Johannesburg, Gauteng, South Africa");
  EXPECT_EQ(matches[1].quality, MatchQuality::Suggestion);
  // The village is what a reading takes.
  ASSERT_TRUE(Find_Place(The_Atlas(), "Johannesberg"));
  EXPECT_EQ(Find_Place(The_Atlas(), "Johannesberg")->place.region, "Bavaria");
  // A city's own name offers no slip, nor does a short name.
  for (const char* query : {"Johannesburg", "Springfield", "Paris", "Perth"}) {
    for (const PlaceMatch& m : The_Atlas().Find_Places(query, 10)) {
      EXPECT_NE(m.quality, MatchQuality::Suggestion) << query << ": " << Place_Label(m.place);
    }
  }
}

TEST(Atlas, TakesAPartThatNamesACountryAsThatCountryFirst) {
  const struct {
    const char* query;
    const char* first;  // the label of the first place found
    const char* later;  // a place elsewhere after every one in the country, or null
  } kCases[] = {
      {"Paris, FR", "Paris, Île-de-France, France", "Parys, Free State, South Africa"},
      {"Paris, France", "Paris, Île-de-France, France", nullptr},
      {"Paris, US", "Paris, Texas, United States", nullptr},
      {"London, CA", "London, Ontario, Canada", "London, California, United States"},
      {"Paris, CA", "Paris, Ontario, Canada", nullptr},
  };
  for (const auto& c : kCases) {
    const std::vector<PlaceMatch> matches = The_Atlas().Find_Places(c.query, 20);
    ASSERT_FALSE(matches.empty()) << c.query;
    EXPECT_EQ(Place_Label(matches.front().place), c.first) << c.query;
    if (c.later == nullptr) continue;
    const std::string_view country = matches.front().place.country;
    bool seen = false;
    for (const PlaceMatch& match : matches) {
      if (Place_Label(match.place) == c.later) {
        seen = true;
      } else if (seen) {
        EXPECT_NE(match.place.country, country)
            << c.query << ": " << Place_Label(match.place) << " comes after " << c.later;
      }
    }
    EXPECT_TRUE(seen) << c.query << " does not find " << c.later;
  }
  // A part that is no country's code still names a region by a beginning.
  const std::vector<PlaceMatch> free = The_Atlas().Find_Places("Paris, Free", 5);
  ASSERT_FALSE(free.empty());
  EXPECT_EQ(Place_Label(free.front().place), "Parys, Free State, South Africa");
}

// A code that is a country's and, elsewhere, a region's: the reading that
// gives the better place first, the other still offered after it.
TEST(Atlas, TakesTheReadingOfATwoMeaningCodeThatGivesTheBetterPlace) {
  const struct {
    const char* query;
    const char* first;
    const char* alsoOffered;
  } kCases[] = {
      {"Pasadena, CA", "Pasadena, California, United States",
       "Pasadena, Newfoundland and Labrador, Canada"},
      {"Windsor, CA", "Windsor, California, United States", "Windsor, Ontario, Canada"},
      {"Richmond, CA", "Richmond, California, United States", "Richmond, British Columbia, Canada"},
      // The country's place is far the larger.
      {"London, CA", "London, Ontario, Canada", "London, California, United States"},
      {"Delhi, IN", "Delhi, India", nullptr},
      {"Berlin, DE", "Berlin, Germany", nullptr},
      {"Cartagena, CO", "Cartagena, Bolívar, Colombia", nullptr},
      // Northern Ireland as people write it, before Nicaragua's code and
      // New Zealand's names that begin with "ni".
      {"Belfast, NI", "Belfast, Northern Ireland, United Kingdom", nullptr},
      {"Belfast, N. Ireland", "Belfast, Northern Ireland, United Kingdom", nullptr},
      {"Derry, Ulster", "Derry, Northern Ireland, United Kingdom", nullptr},
  };
  for (const auto& c : kCases) {
    const std::vector<PlaceMatch> matches = The_Atlas().Find_Places(c.query, 10);
    ASSERT_FALSE(matches.empty()) << c.query;
    EXPECT_EQ(Place_Label(matches.front().place), c.first) << c.query;
    if (c.alsoOffered == nullptr) continue;
    EXPECT_TRUE(
        std::any_of(matches.begin(), matches.end(),
                    [&](const PlaceMatch& m) { return Place_Label(m.place) == c.alsoOffered; }))
        << c.query << " does not offer " << c.alsoOffered;
  }
}

// The counties people write in Britain, ceremonial, historic, metropolitan
// and old Scottish, Welsh and Irish ones, find the towns of the districts
// they cover, and a county finds no town outside it.
TEST(Atlas, FindsBritishTownsByTheirCounties) {
  const struct {
    const char* query;
    const char* first;  // or null: nothing is found
  } kCases[] = {
      {"Bolton, Lancashire", "Bolton, England, United Kingdom"},
      {"Leeds, West Yorkshire", "Leeds, England, United Kingdom"},
      {"Sheffield, Yorks", "Sheffield, England, United Kingdom"},
      {"Stockport, Greater Manchester", "Stockport, England, United Kingdom"},
      {"Croydon, Surrey", "Croydon, England, United Kingdom"},
      {"Watford, Herts", "Watford, England, United Kingdom"},
      {"Durham, Co. Durham", "Durham, England, United Kingdom"},
      {"Cardiff, South Glamorgan", "Cardiff, Wales, United Kingdom"},
      {"Newport, Gwent", "Newport, Wales, United Kingdom"},
      {"Perth, Perthshire", "Perth, Scotland, United Kingdom"},
      {"Bangor, County Down", "Bangor, Northern Ireland, United Kingdom"},
      {"Bangor, Gwynedd", "Bangor, Wales, United Kingdom"},
      // Counties today named as before.
      {"Salisbury, Wiltshire", "Salisbury, England, United Kingdom"},
      {"Newport, Isle of Wight", "Newport, Isle of Wight, England, United Kingdom"},
      // Leeds lies in no Lancashire, Cardiff in no Gwent.
      {"Leeds, Lancashire", nullptr},
      {"Cardiff, Gwent", nullptr},
  };
  for (const auto& c : kCases) {
    const std::vector<PlaceMatch> matches = The_Atlas().Find_Places(c.query, 5);
    if (c.first == nullptr) {
      for (const PlaceMatch& m : matches) {
        EXPECT_EQ(m.quality, MatchQuality::Suggestion) << c.query << ": " << Place_Label(m.place);
      }
      continue;
    }
    ASSERT_FALSE(matches.empty()) << c.query;
    EXPECT_EQ(Place_Label(matches.front().place), c.first) << c.query;
  }
}

// Namesakes close beside the place taken: exact names with half its people
// or more, said only when one keeps another clock.
TEST(Namesakes, AreTheCloseExactNamesSaidWhenOneKeepsAnotherClock) {
  const auto match = [](const char* region, const char* zone, std::uint32_t population,
                        MatchQuality quality = MatchQuality::Name) {
    PlaceMatch m;
    m.quality = quality;
    m.place.name = "Springfield";
    m.place.region = region;
    m.place.country = "United States";
    m.place.timeZone = zone;
    m.place.population = population;
    return m;
  };
  const PlaceMatch missouri = match("Missouri", "America/Chicago", 166810);
  const PlaceMatch massachusetts = match("Massachusetts", "America/New_York", 154341);
  const PlaceMatch illinois = match("Illinois", "America/Chicago", 116565);
  const PlaceMatch oregon = match("Oregon", "America/Los_Angeles", 60870);
  const PlaceMatch gardens = match("New York", "America/New_York", 160000, MatchQuality::NameStart);
  const auto regions = [](const std::vector<PlaceMatch>& found) {
    std::string text;
    for (const PlaceMatch& m : found) text += std::string(m.place.region) + ";";
    return text;
  };
  // Oregon has fewer than half the people; a longer name is no namesake.
  EXPECT_EQ(regions(Close_Namesakes({missouri, gardens, massachusetts, illinois, oregon})),
            "Massachusetts;Illinois;");
  // All in one clock: nothing to say.
  EXPECT_EQ(regions(Close_Namesakes({missouri, illinois})), "");
  // The place picked need not be the first: a larger one before it is said.
  EXPECT_EQ(regions(Close_Namesakes({missouri, massachusetts, illinois}, 2)),
            "Missouri;Massachusetts;");
  // A taken place met only by a beginning has no namesakes.
  EXPECT_EQ(regions(Close_Namesakes({gardens, massachusetts})), "");
  EXPECT_EQ(Namesakes_Note(" Springfield ", missouri.place, {massachusetts, illinois}),
            "Springfield: taken as Springfield, Missouri, United States; also Springfield, "
            "Massachusetts; Springfield, Illinois \u2014 name the region to choose");
  PlaceMatch abroad = match("Ontario", "America/Toronto", 100000);
  abroad.place.country = "Canada";
  EXPECT_EQ(Namesakes_Line(missouri.place, {abroad}),
            "Also Springfield, Ontario, Canada (other clocks)");
}

// Districts of large cities that the atlas holds as no place of their own
// are found as their city, alone or named with it, and the label says so; a
// district it holds is found as itself, and a place's own name still wins.
TEST(Atlas, FindsADistrictAsItsCityAndSaysSo) {
  const struct {
    const char* query;
    const char* first;
  } kCases[] = {
      {"Bandra", "Bandra, a district of Mumbai, Maharashtra, India"},
      {"Bandra, Mumbai", "Bandra, a district of Mumbai, Maharashtra, India"},
      {"Juhu, Maharashtra", "Juhu, a district of Mumbai, Maharashtra, India"},
      {"Shinjuku, Tokyo", "Shinjuku, a district of Tokyo, Japan"},
      {"Koramangala, Bangalore", "Koramangala, a district of Bengaluru, Karnataka, India"},
      {"Greenwich Village, New York",
       "Greenwich Village, a district of New York City, New York, "
       "United States"},
      {"Soho, London", "Soho, a district of London, England, United Kingdom"},
      // Held as a place of its own, by London.
      {"Kensington, London", "Kensington, England, United Kingdom"},
      // Own names first, however large the city of a district so named.
      {"Palermo", "Palermo, Sicily, Italy"},
      {"Mumbai", "Mumbai, Maharashtra, India"},
  };
  for (const auto& c : kCases) {
    const std::vector<PlaceMatch> matches = The_Atlas().Find_Places(c.query, 5);
    ASSERT_FALSE(matches.empty()) << c.query;
    EXPECT_EQ(Place_Label(matches.front().place), c.first) << c.query;
  }
  // The city's own place, clocks and coordinates: only the label differs.
  const PlaceMatch bandra = The_Atlas().Find_Places("Bandra", 1).front();
  const PlaceMatch mumbai = The_Atlas().Find_Places("Mumbai", 1).front();
  EXPECT_EQ(bandra.index, mumbai.index);
  EXPECT_EQ(bandra.place.timeZone, "Asia/Kolkata");
  EXPECT_TRUE(mumbai.place.district.empty());
  // A district named with a city not its own is not found.
  for (const PlaceMatch& m : The_Atlas().Find_Places("Bandra, Delhi", 5)) {
    EXPECT_EQ(m.quality, MatchQuality::Suggestion) << Place_Label(m.place);
  }
}

TEST(Atlas, GivesEachPlaceItsCoordinatesZoneAndPopulation) {
  const std::vector<PlaceMatch> matches = The_Atlas().Find_Places("Pune, India", 1);
  ASSERT_EQ(matches.size(), 1u);
  const Place& pune = matches.front().place;
  EXPECT_NEAR(pune.latitude, 18.52, 0.01);
  EXPECT_NEAR(pune.longitude, 73.86, 0.01);
  EXPECT_EQ(pune.timeZone, "Asia/Kolkata");
  EXPECT_GT(pune.population, 1000000u);
  const std::vector<PlaceMatch> sydney = The_Atlas().Find_Places("Sydney, Australia", 1);
  ASSERT_EQ(sydney.size(), 1u);
  EXPECT_LT(sydney.front().place.latitude, -33);
  EXPECT_EQ(sydney.front().place.timeZone, "Australia/Sydney");
}

TEST(Atlas, FindsNothingForEmptyOrUnknownQueriesAndKeepsTheLimit) {
  for (const char* query : {"", " ", ",", ", India", "Xqzzyplace", "Pune, Atlantis"}) {
    EXPECT_TRUE(The_Atlas().Find_Places(query, 10).empty()) << query;
  }
  EXPECT_EQ(The_Atlas().Find_Places("a", 7).size(), 7u);
  EXPECT_TRUE(The_Atlas().Find_Places("Pune", 0).empty());
}

std::vector<std::byte> Atlas_Bytes() {
  std::ifstream file(Atlas_Path(), std::ios::binary);
  std::vector<char> chars((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(chars.size());
  std::memcpy(bytes.data(), chars.data(), chars.size());
  return bytes;
}

// The header's length and checksum made right again after a change, as a tool
// that meant to write the changed file would.
std::vector<std::byte> Sealed(std::vector<std::byte> bytes) {
  atlas_format::Header header;
  std::memcpy(&header, bytes.data(), sizeof header);
  header.length = bytes.size();
  std::memcpy(bytes.data(), &header, sizeof header);
  header.checksum = Atlas_Checksum(bytes);
  std::memcpy(bytes.data(), &header, sizeof header);
  return bytes;
}

TEST(Atlas, RefusesADamagedFile) {
  const std::vector<std::byte> sound = Atlas_Bytes();
  ASSERT_GT(sound.size(), sizeof(atlas_format::Header));
  {
    const Outcome<Atlas> atlas = Atlas::From_Bytes(sound);
    ASSERT_TRUE(atlas) << atlas.error().message;
  }

  atlas_format::Header header;
  std::memcpy(&header, sound.data(), sizeof header);
  const auto with_header = [&](const atlas_format::Header& changed) {
    std::vector<std::byte> bytes = sound;
    std::memcpy(bytes.data(), &changed, sizeof changed);
    return Sealed(bytes);
  };
  const auto place_name_at = [&](std::uint32_t offset) {
    std::vector<std::byte> bytes = sound;
    std::memcpy(bytes.data() + header.sections[atlas_format::kPlaces].offset, &offset,
                sizeof offset);
    return Sealed(bytes);
  };
  // Pune's latitude with one bit turned over: a sound-looking place elsewhere.
  const auto pune = The_Atlas().Find_Places("Pune, India", 1);
  ASSERT_EQ(pune.size(), 1u);
  std::vector<std::byte> latitudeFlipped = sound;
  latitudeFlipped[header.sections[atlas_format::kPlaces].offset +
                  pune[0].index * sizeof(atlas_format::PlaceRecord) +
                  offsetof(atlas_format::PlaceRecord, latitudeE5) + 2] ^= std::byte{0x01};
  std::vector<std::byte> middleFlipped = sound;
  for (std::size_t i = 0; i < 64; ++i) middleFlipped[sound.size() / 2 + i] ^= std::byte{0xff};
  std::vector<std::byte> longerTail = sound;
  longerTail.resize(sound.size() + 4096);
  const auto place_subregion_at = [&](std::uint16_t index) {
    std::vector<std::byte> bytes = sound;
    std::memcpy(bytes.data() + header.sections[atlas_format::kPlaces].offset +
                    offsetof(atlas_format::PlaceRecord, subregion),
                &index, sizeof index);
    return Sealed(bytes);
  };
  atlas_format::Header longer = header;
  longer.sections[atlas_format::kKeys].count += 1000000;
  atlas_format::Header other = header;
  other.version = 99;
  atlas_format::Header unended = header;
  unended.sections[atlas_format::kStrings].count -= 1;
  const struct {
    const char* what;
    std::vector<std::byte> bytes;
    const char* error;
  } cases[] = {
      {"empty", {}, "empty"},
      {"the header cut", std::vector<std::byte>(sound.begin(), sound.begin() + 20), "too short"},
      {"cut short", std::vector<std::byte>(sound.begin(), sound.begin() + 100000), "cut short"},
      {"a tail beyond its length", longerTail, "longer than its header says"},
      {"not an atlas", std::vector<std::byte>(sound.size()), "not a Halvarin atlas"},
      {"another version", with_header(other), "another version"},
      {"a bit of a latitude", latitudeFlipped, "checksum"},
      {"64 bytes in the middle", middleFlipped, "checksum"},
      {"a section past the end", with_header(longer), "outside it"},
      {"texts not ended", with_header(unended), "not ended"},
      {"a name past the texts", place_name_at(0xFFFFFFF0u), "points outside"},
      {"a second region past the regions", place_subregion_at(0xFFFF), "points outside"},
  };
  for (const auto& c : cases) {
    const Outcome<Atlas> atlas = Atlas::From_Bytes(c.bytes);
    ASSERT_FALSE(atlas) << c.what;
    EXPECT_NE(atlas.error().message.find(c.error), std::string::npos)
        << c.what << ": " << atlas.error().message;
  }
}

}  // namespace
}  // namespace halvarin
