// The place atlas: populated places with their region, country, coordinates,
// population and time zone, read in place from the bytes of the atlas file,
// and the search that finds them by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "atlas/atlas_file.h"
#include "atlas/atlas_format.h"
#include "atlas/fold.h"
#include "birth/outcome.h"

namespace halvarin {

namespace atlas_format {
struct Header;
}

struct Place {
  std::string_view name;
  std::string_view region;     // empty when the atlas names none
  std::string_view subregion;  // the county or district; empty when the atlas names none
  std::string_view country;
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  std::uint32_t population = 0;
  std::string_view timeZone;  // IANA name, as "Asia/Kolkata"
  // What makes the label its own among places of one name, region and
  // country: the second region shown, and a number after the name ("(2)").
  bool subregionInLabel = false;
  std::uint32_t mark = 0;
  // The district of this city that the query named ("bandra" for Mumbai,
  // folded), which the label then names; empty for the city itself.
  std::string_view district;
};

// How well a place's names meet the query. Exact names (own or other) rank
// together, before own names that only begin with the query, before other
// names that do, before suggestions.
enum class MatchQuality {
  Name = 0,            // the place's own name, exactly
  AlternateName = 1,   // another of its names, exactly
  NameStart = 2,       // its own name begins with the query
  AlternateStart = 3,  // another of its names begins with the query
  Suggestion = 4,      // nothing matched; a name a typing slip or two away
};

// 0 for an exact name, 1 for the beginning of an own name, 2 for the
// beginning of another, 3 for a suggestion: the order in which matches are
// ranked, population deciding within each.
int Match_Rank(MatchQuality quality);

struct PlaceMatch {
  std::uint32_t index = 0;  // the place's index in the atlas
  MatchQuality quality = MatchQuality::Name;
  Place place;
  // The other name that met the query (folded: "bondi" for Bondy), for an
  // AlternateName or AlternateStart; else empty.
  std::string_view otherName;
};

// "Springfield, Illinois, United States": the name, the region when there is
// one, and the country; for places that would share one, the second region
// ("Mount Vernon, Posey County, Indiana, United States") and, where that is
// not enough, a number after the name ("Santa Rosa (2), ..."). No two places
// have one label, and each label finds its place first. A city found as one
// of its districts says so: "Bandra, a district of Mumbai, Maharashtra,
// India".
std::string Place_Label(const Place& place);

// The hash of a whole atlas file that its header carries: XXH3 (64 bits) of
// the file with the header's checksum taken as zero.
std::uint64_t Atlas_Checksum(std::span<const std::byte> file);

class Atlas {
 public:
  // The atlas in `bytes`, which must stay valid and unchanged while it is
  // used; refused when they are not an atlas file, are not as long as its
  // header says, fail its checksum, or any offset in them points outside.
  static Outcome<Atlas> From_Bytes(std::span<const std::byte> bytes);

  // The atlas in `file`, read a piece at a time as searches reach its parts.
  // Its header and length are checked; unless `foundSound` (the file stands
  // as it stood when a check found it sound), its checksum and every offset
  // too, reading it through once, as From_Bytes does. Every read checks its
  // offset besides, so that a file changed under the program is read
  // nowhere beyond it.
  static Outcome<Atlas> From_File(std::shared_ptr<const AtlasFile> file, bool foundSound);

  // Done while the atlas can be trusted: always for an atlas held in memory,
  // while its file stands as it was opened. Refused, saying why, once the
  // file was cut short or changed while the program ran: a search's result
  // is then not an answer.
  Check Still_Sound() const;

  // The length the file's header says the file has, from its first bytes
  // (sizeof(atlas_format::Header), fewer when the file is shorter); refused
  // when they are not the start of an atlas file of this version.
  static Outcome<std::uint64_t> Length_From_Header(std::span<const std::byte> head);
  // Why a file of `actual` bytes is refused whose header says `said`.
  static std::string Length_Refusal(std::uint64_t actual, std::uint64_t said);

  std::size_t Place_Count() const { return places_.count; }
  Place Place_At(std::uint32_t index) const;

  // Done when `query` is searched; refused, saying why, without a search
  // when it is longer than any place's label could be, in more parts (set
  // off by commas) than a label has, or a postal code.
  static Check Check_Query(std::string_view query);

  // Places whose name, or one of their other names, is the beginning of
  // `query` (compared folded: in any case, with or without accents), the rest
  // naming the place's region or country: by name, by the code people write
  // ("OR", "FR") or by another usual name ("UK"), with or without commas
  // ("Portland Oregon", "Springfield, IL"). A name may itself hold commas
  // ("Washington, D. C."). After a comma a part may be the beginning of a word
  // of the region or country ("Springfield, Ill"); the name followed by a
  // comma or ending the query may be the beginning of a longer name. Ranked
  // by Match_Rank, then by population, largest first; but a name given with
  // its region or country that is a place's own comes before one that is
  // another's other name. A part after a comma that is wholly a country's
  // code or name is taken as that country first: places met only by the
  // beginning of a region's word ("Paris, FR" and Free State) come after all
  // others, and among names of one rank the country's places come first
  // ("London, CA": Ontario, then California).
  // When nothing matches, names a typing slip or two (three from eleven
  // letters) from the query's first part are offered as suggestions: fewest
  // edits first, then own names before other names, then population. Where
  // the first place is a village whose long name is one slip from a city's a
  // hundred times as large ("Johannesberg"), the city is offered second, as a
  // suggestion. A name a slip from the query comes before places that only
  // another name of theirs begins with ("Tornto"), when those are all that
  // match. At most `limit`; nothing for a refused query.
  std::vector<PlaceMatch> Find_Places(std::string_view query, std::size_t limit) const;

  // What Find_Places gives, and how many places the query met (their own or
  // another name is or begins with it): none when nothing but names a slip
  // away were found. A place met and a slip away is among the matches once,
  // as a suggestion when the slips come first.
  struct PlaceSearch {
    std::vector<PlaceMatch> matches;
    std::size_t met = 0;       // places met, shown or not
    std::size_t metShown = 0;  // of them, those among the matches
  };
  PlaceSearch Search_Places(std::string_view query, std::size_t limit) const;

  // `text` folded as the atlas folds names.
  std::string Fold(std::string_view text) const;

 private:
  class Folds;
  struct Section {
    const std::byte* data = nullptr;
    std::uint32_t count = 0;
  };

  Atlas() = default;
  // The sections the header gives, laid over the file's `size` bytes from
  // `base`; refused when one lies outside them.
  Check Lay_Out_Sections(const atlas_format::Header& header, const std::byte* base,
                         std::uint64_t size);
  // Every offset and index of the records within the file.
  bool Records_Sound() const;
  std::string_view Text(std::uint32_t offset) const;
  template <typename Record>
  Record Row(const Section& section, std::uint32_t i) const;
  // The first of the sorted keys not below `text`: where the keys equal to
  // it, then those beginning with it, start.
  std::uint32_t First_Key_From(std::string_view text) const;
  struct Word;
  std::uint64_t Qualifier_Key(const atlas_format::PlaceRecord& row) const;
  int Qualifiers_Match(std::uint32_t placeIndex, const std::vector<Word>& words, std::size_t from,
                       std::size_t nameEnd, bool withSubregion) const;
  int Qualifiers_Met(std::uint32_t place, const atlas_format::PlaceRecord& row,
                     const std::vector<Word>& words, std::size_t from,
                     std::unordered_map<std::uint64_t, int>& named,
                     std::vector<std::int8_t>& begun) const;
  bool Lies_By_A_Larger(std::uint32_t place, const std::vector<std::uint32_t>& nearby) const;
  std::int64_t Other_Name_Weight(const atlas_format::PlaceRecord& row,
                                 std::string_view other) const;
  // Where a part after a comma names a country and, for other places, their
  // region ("Pasadena, CA"), the reading that gives the better place first.
  struct Met {
    std::uint64_t packed;  // how well, as Find_Places ranks it
    std::uint32_t key;     // the index of the key that met the query so
  };
  void Take_The_Better_Reading(std::unordered_map<std::uint32_t, Met>& best) const;
  // `mostEdits` bounds the edits below the rule by the name's length.
  void Suggest(const std::vector<Word>& words, std::size_t limit, std::vector<PlaceMatch>& matches,
               std::size_t mostEdits = 3) const;
  void Offer_A_Far_Larger_Slip(const std::vector<Word>& words, std::size_t limit,
                               std::vector<PlaceMatch>& matches) const;

  // The countries a query's part names wholly, by code or by any of their
  // names, found at once: each folded code and name, with the countries it
  // names (several share some, as "congo"), made when the atlas opens.
  void Index_Country_Names();
  const std::vector<std::uint32_t>* Countries_Named(std::string_view text) const;

  std::shared_ptr<const AtlasFile> file_;  // nothing when the bytes are in memory
  std::string_view strings_;
  Section places_, keys_, regions_, countries_, zones_, folds_;
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> countryNames_;
};

}  // namespace halvarin
