// Builds the place atlas from GeoNames' tables as the registry packages carry
// them: cities500.txt (places of 500 people or more, tab-separated, 19
// columns), admin1.json and admin2.json (the names of states and provinces,
// and of counties and districts), with the subdivision codes of ISO 3166-2
// (iso-codes' iso_3166-2.json) and the country names of ICU's locale data, and
// checks every place's zone against the zone database's tables of the
// countries each zone serves (zone1970.tab, zone.tab; a list separated by ';').
//   halvarin_atlas_build CITIES500_TXT ADMIN1_JSON ADMIN2_JSON ISO3166_2_JSON ZONE_TABLES OUTPUT
// The output is written whole or not at all; the exit status says which.
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <QChar>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "atlas/atlas_format.h"
#include "atlas/fold.h"
#include "atlas_verify.h"
#include "city_districts.h"
#include "uk_counties.h"

namespace {

using namespace halvarin;
namespace fmt = halvarin::atlas_format;

// Letters that do not fall apart into a base letter and marks.
const std::map<char32_t, const char*> kSpecialLetters = {
    {U'ø', "o"},  {U'đ', "d"},  {U'ł', "l"}, {U'ħ', "h"}, {U'ı', "i"}, {U'æ', "ae"},
    {U'œ', "oe"}, {U'þ', "th"}, {U'ð', "d"}, {U'ŀ', "l"}, {U'ŧ', "t"}, {U'ß', "ss"},
};

bool Is_Word_Character(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
      return true;
    default:
      return false;
  }
}

bool Is_Mark(char32_t c) {
  const auto category = QChar::category(c);
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
         category == QChar::Mark_Enclosing;
}

// How one code point folds, worked out with the toolkit's Unicode tables.
std::string Fold_Code_Point(char32_t c) {
  if (Is_Mark(c)) return {};
  if (!Is_Word_Character(c)) return " ";
  const QString decomposed =
      QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toCaseFolded();
  std::string out;
  for (const char32_t d : decomposed.toUcs4()) {
    if (Is_Mark(d)) continue;
    if (const auto special = kSpecialLetters.find(d); special != kSpecialLetters.end()) {
      out += special->second;
    } else if (!Is_Word_Character(d)) {
      out += ' ';
    } else if (d < 0x80) {
      out += static_cast<char>(d >= 'A' && d <= 'Z' ? d - 'A' + 'a' : d);
    } else {
      Append_Utf8(out, d);
    }
  }
  return out;
}

class FoldTable : public FoldLookup {
 public:
  void Add(char32_t c) {
    if (c < 0x80 || folds_.count(c) != 0) return;
    std::string folded = Fold_Code_Point(c);
    // Fold what came out again until nothing changes, so that folding a
    // folded text leaves it as it is.
    for (int round = 0; round < 8; ++round) {
      std::string again;
      for (const char32_t d : QString::fromStdString(folded).toUcs4()) {
        if (d < 0x80) {
          again += static_cast<char>(d);
        } else {
          again += Fold_Code_Point(d);
        }
      }
      if (again == folded) break;
      folded = std::move(again);
    }
    std::string self;
    Append_Utf8(self, c);
    if (folded != self) folds_.emplace(c, std::move(folded));
  }
  std::optional<std::string_view> Fold_Of(char32_t c) const override {
    const auto found = folds_.find(c);
    if (found == folds_.end()) return std::nullopt;
    return std::string_view(found->second);
  }
  const std::map<char32_t, std::string>& Folds() const { return folds_; }

 private:
  std::map<char32_t, std::string> folds_;
};

// The text pool: each distinct text once.
class Pool {
 public:
  Pool() { Add(""); }
  std::uint32_t Add(const std::string& text) {
    const auto found = offsets_.find(text);
    if (found != offsets_.end()) return found->second;
    const auto offset = static_cast<std::uint32_t>(bytes_.size());
    bytes_ += text;
    bytes_ += '\0';
    offsets_.emplace(text, offset);
    return offset;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::unordered_map<std::string, std::uint32_t> offsets_;
};

struct Place {
  std::string name;
  std::vector<std::string> ownNames;    // the name and its ASCII spelling
  std::vector<std::string> alternates;  // other names
  double latitude = 0;
  double longitude = 0;
  std::uint32_t population = 0;
  std::string countryCode;
  std::string regionKey;     // "CC.admin1"
  std::string subregionKey;  // "CC.admin1.admin2"
  std::string zone;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? at : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// Other names by which people name some countries, each set off by a '|'
// (a name of several words is matched as a whole).
const std::map<std::string, std::string> kCountryOtherNames = {
    {"US", "usa|us|united states of america|america"},
    {"GB", "uk|great britain|britain"},  // England, Scotland, ... are its regions
    {"RU", "russian federation"},
    {"KR", "korea|republic of korea"},
    {"KP", "north korea"},
    {"VN", "viet nam"},
    {"IR", "persia"},
    {"NL", "holland"},
    {"AE", "uae"},
    {"CZ", "czech republic"},
    {"MM", "burma"},
    {"CI", "ivory coast"},
    {"SZ", "swaziland"},
    {"MK", "macedonia"},
    {"TR", "turkey|turkiye"},
    {"VA", "vatican"},
    {"LA", "laos"},
    {"SY", "syria"},
    {"BO", "bolivia"},
    {"VE", "venezuela"},
    {"TZ", "tanzania"},
    {"MD", "moldova"},
    {"CD", "dr congo|democratic republic of the congo|congo kinshasa"},
    {"CG", "congo brazzaville"},
    {"ZA", "rsa"},
    {"GR", "hellas|ellada"},
};

// Countries that are no more, and the present ones that hold their land, so
// that a birth place is found by the country of its day ("Leningrad, USSR",
// "Danzig, Germany"). Names folded, several set off by a '|'.
struct FormerCountry {
  const char* names;
  const char* present;  // two-letter codes, set off by blanks
};
const FormerCountry kFormerCountries[] = {
    {"ussr|soviet union|u s s r|cccp|sssr|\u0441\u0441\u0441\u0440",
     "RU UA BY UZ KZ GE AZ LT MD LV KG TJ AM TM EE"},
    {"yugoslavia|jugoslavija|sfrj", "RS HR BA SI MK ME XK"},
    {"czechoslovakia|ceskoslovensko|cssr", "CZ SK"},
    {"east germany|gdr|ddr|german democratic republic", "DE"},
    {"west germany|frg|brd|federal republic of germany", "DE"},
    {"germany|deutschland|german reich|deutsches reich|prussia|preussen", "PL RU LT"},
    {"poland|polska", "UA BY LT"},
    {"austria hungary|austro hungarian empire|austria|hungary", "CZ SK SI HR UA RO PL IT BA RS"},
    {"ottoman empire", "TR SY LB IL PS JO IQ SA"},
    {"russian empire|russia", "FI PL UA BY LT LV EE GE AM AZ MD KZ UZ TM KG TJ"},
    {"ceylon", "LK"},
    {"zaire|belgian congo|congo free state", "CD"},
    {"rhodesia|southern rhodesia", "ZW"},
    {"northern rhodesia", "ZM"},
    {"nyasaland", "MW"},
    {"dutch east indies|netherlands east indies|netherlands indies", "ID"},
    {"siam", "TH"},
    {"east pakistan", "BD"},
    {"south vietnam|north vietnam|indochina|french indochina", "VN"},
    {"tanganyika|zanzibar", "TZ"},
    {"gold coast", "GH"},
    {"upper volta", "BF"},
    {"dahomey", "BJ"},
    {"kampuchea", "KH"},
    {"formosa", "TW"},
    {"british honduras", "BZ"},
    {"abyssinia", "ET"},
    {"bechuanaland", "BW"},
    {"basutoland", "LS"},
    {"british guiana", "GY"},
    {"dutch guiana", "SR"},
    {"south west africa", "NA"},
    {"palestine|mandatory palestine", "IL"},
    {"british india|india", "PK BD"},
    {"malaya", "MY"},
    {"russian ssr|russian sfsr|rsfsr", "RU"},
    {"ukrainian ssr|ukrssr", "UA"},
    {"byelorussian ssr|belorussian ssr|byelorussia|belorussia", "BY"},
    {"uzbek ssr", "UZ"},
    {"kazakh ssr", "KZ"},
    {"georgian ssr", "GE"},
    {"azerbaijan ssr", "AZ"},
    {"lithuanian ssr", "LT"},
    {"moldavian ssr|moldavia", "MD"},
    {"latvian ssr", "LV"},
    {"kirghiz ssr|kirghizia", "KG"},
    {"tajik ssr|tadzhik ssr", "TJ"},
    {"armenian ssr", "AM"},
    {"turkmen ssr", "TM"},
    {"estonian ssr", "EE"},
};

// The abbreviations of their regions that people write beside the codes of
// ISO 3166-2, by country and the region's name (folded).
struct PostalCode {
  const char* country;
  const char* region;
  const char* codes;  // folded, set off by a '|'
};
const PostalCode kPostalCodes[] = {
    {"CA", "northwest territories", "nwt|n w t"},
    {"CA", "prince edward island", "pei|p e i"},
    {"CA", "newfoundland and labrador", "nfld|nf|nfl"},
    {"CA", "quebec", "que|pq|qu"},
    {"CA", "ontario", "ont"},
    {"CA", "alberta", "alta|alb"},
    {"CA", "british columbia", "b c"},
    {"CA", "manitoba", "man"},
    {"CA", "saskatchewan", "sask"},
    {"CA", "nova scotia", "n s"},
    {"CA", "new brunswick", "n b"},
    {"CA", "yukon", "yt|yuk"},
    {"AU", "new south wales", "n s w"},
    {"AU", "victoria", "vic"},
    {"AU", "queensland", "qld|q"},
    {"AU", "western australia", "w a"},
    {"AU", "south australia", "s a"},
    {"AU", "tasmania", "tas|tassie"},
    {"AU", "northern territory", "n t"},
    {"AU", "australian capital territory", "a c t"},
    {"MX", "nuevo leon", "nl|n l"},
    // GeoNames names Germany's states in English, ISO 3166-2 in German.
    {"DE", "bavaria", "by|bay"},
    {"DE", "lower saxony", "ni|nds"},
    {"DE", "north rhine westphalia", "nw|nrw"},
    {"DE", "hesse", "he"},
    {"DE", "saxony", "sn"},
    {"DE", "thuringia", "th"},
    {"DE", "rhineland palatinate", "rp"},
    {"DE", "saxony anhalt", "st"},
    {"DE", "mecklenburg vorpommern", "mv"},
    {"DE", "baden wurttemberg", "bw"},
    {"US", "florida", "fla"},
    {"US", "alabama", "ala"},
    {"US", "arizona", "ariz"},
    {"US", "arkansas", "ark"},
    {"US", "california", "calif|cal|cali"},
    {"US", "colorado", "colo"},
    {"US", "connecticut", "conn"},
    {"US", "delaware", "del"},
    {"US", "georgia", "ga"},
    {"US", "illinois", "ill"},
    {"US", "indiana", "ind"},
    {"US", "kansas", "kan|kans"},
    {"US", "kentucky", "ky"},
    {"US", "louisiana", "la"},
    {"US", "maryland", "md"},
    {"US", "massachusetts", "mass"},
    {"US", "michigan", "mich"},
    {"US", "minnesota", "minn"},
    {"US", "mississippi", "miss"},
    {"US", "missouri", "mo"},
    {"US", "montana", "mont"},
    {"US", "nebraska", "neb|nebr"},
    {"US", "nevada", "nev"},
    {"US", "new hampshire", "n h"},
    {"US", "new jersey", "n j"},
    {"US", "new mexico", "n m|n mex"},
    {"US", "new york", "n y|nyc"},
    {"US", "north carolina", "n c"},
    {"US", "north dakota", "n d|n dak"},
    {"US", "oklahoma", "okla"},
    {"US", "oregon", "ore|oreg"},
    {"US", "pennsylvania", "pa|penn|penna"},
    {"US", "rhode island", "r i"},
    {"US", "south carolina", "s c"},
    {"US", "south dakota", "s d|s dak"},
    {"US", "tennessee", "tenn"},
    {"US", "texas", "tex"},
    {"US", "vermont", "vt"},
    {"US", "virginia", "va"},
    {"US", "washington", "wash"},
    {"US", "west virginia", "w va"},
    {"US", "wisconsin", "wis|wisc"},
    {"US", "wyoming", "wyo"},
    {"US", "washington d c", "d c"},
    // "Belfast, NI", "Newry, N. Ireland", "Derry, Ulster" (the province's six
    // counties in the United Kingdom are what people mean by it there).
    {"GB", "northern ireland", "ni|n i|n ireland|n irl|norn iron|ulster"},
    {"GB", "scotland", "scot"},
};

// The languages whose names for every country are taken from ICU: the
// most spoken and written, beside each country's own.
const char* const kCountryNameLanguages[] = {
    "en", "de", "fr", "es", "it", "pt", "nl",      "ru", "pl", "sv", "nb", "da", "fi", "cs",
    "sk", "hu", "el", "tr", "ro", "bg", "sr_Latn", "sr", "hr", "sl", "uk", "ja", "zh", "ko",
    "ar", "he", "ga", "is", "lt", "lv", "et",      "hi", "id", "vi", "th", "fa",
};

// Short words people write for a whole word of a place's name, and back:
// "Mt. Vernon", "Ft. Worth", "Ste. Genevieve", "St. Louis".
const std::pair<const char*, const char*> kWordAbbreviations[] = {
    {"mount", "mt"}, {"fort", "ft"}, {"sainte", "ste"}, {"saint", "st"},
    {"sankt", "st"}, {"port", "pt"}, {"point", "pt"},   {"mountain", "mtn"},
};

// How many places may sit in a zone that the zone database does not give
// for their country. GeoNames puts a few villages near a border in the
// neighbour's zone (the one whose time they keep); a dozen such on the
// tzdata of this writing. A stale or wrong zone for a whole province
// (Xinjiang time for Guangdong, Saigon's history for Hanoi, Moscow's for
// Saratov) puts hundreds of places out of their country's zones, and fails
// the build.
constexpr std::size_t kMostPlacesOutsideTheirCountrysZones = 30;

// Kosovo's code is GeoNames' own, not one the zone database lists; its
// clocks keep Belgrade's time.
const std::set<std::pair<std::string, std::string>> kServedBeyondTheTables = {
    {"XK", "Europe/Belgrade"},
};

// The zones that serve each country, as zone1970.tab and zone.tab list them:
// "AR,UY\tcoordinates\tAmerica/Argentina/Buenos_Aires..." or "CC\t...\tZone";
// and from tzdata.zi the names that are now links to another zone
// ("L America/Edmonton America/Yellowknife"), which serve where it serves.
bool Read_Zone_Table(const QString& path, std::set<std::pair<std::string, std::string>>& served,
                     std::map<std::string, std::string>& links, std::string& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = "cannot read " + path.toStdString() + ": " + file.errorString().toStdString();
    return false;
  }
  const bool linkFile = path.endsWith(QStringLiteral(".zi"));
  std::size_t rows = 0;
  while (!file.atEnd()) {
    const std::string line = file.readLine().trimmed().toStdString();
    if (linkFile) {
      if (line.rfind("L ", 0) != 0) continue;
      const std::vector<std::string> fields = Split(line, ' ');
      if (fields.size() != 3) {
        error = path.toStdString() + " has a link row that is not 'L TARGET NAME': " + line;
        return false;
      }
      links[fields[2]] = fields[1];
      ++rows;
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> fields = Split(line, '\t');
    if (fields.size() < 3) {
      error = path.toStdString() + " has a row of " + std::to_string(fields.size()) +
              " fields, not 3 or more: " + line;
      return false;
    }
    for (const std::string& country : Split(fields[0], ',')) served.emplace(country, fields[2]);
    ++rows;
  }
  if (rows == 0) {
    error = path.toStdString() + (linkFile ? " lists no links" : " lists no zones");
    return false;
  }
  return true;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "halvarin_atlas_build: %s\n", message.c_str());
  return 1;
}

template <typename T>
void Append_Records(std::string& out, const std::vector<T>& records) {
  out.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(T));
}

void Pad(std::string& out) {
  while (out.size() % 4 != 0) out += '\0';
}

// Whether the file at `path` is a sound atlas, as the program reads it.
int Check_File(const char* path) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) {
    return Fail(std::string("cannot read ") + path + ": " + file.errorString().toStdString());
  }
  const QByteArray bytes = file.readAll();
  const std::string refusal =
      atlas_tool::Refusal(std::as_bytes(std::span(bytes.data(), bytes.size())));
  if (!refusal.empty()) return Fail(std::string(path) + ": " + refusal);
  return 0;
}

// A JSON array of objects with "code" and "name", as admin1.json, admin2.json
// give them, into `names` by code.
bool Read_Code_Names(const char* path, std::map<std::string, std::string>& names,
                     std::string& error) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) {
    error = std::string("cannot read ") + path + ": " + file.errorString().toStdString();
    return false;
  }
  QJsonParseError parseError{};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
  if (parseError.error != QJsonParseError::NoError || !document.isArray()) {
    error = std::string(path) + " is not a JSON array: " + parseError.errorString().toStdString();
    return false;
  }
  for (const QJsonValue& value : document.array()) {
    const QJsonObject entry = value.toObject();
    names[entry.value(QStringLiteral("code")).toString().toStdString()] =
        entry.value(QStringLiteral("name")).toString().toStdString();
  }
  if (names.empty()) {
    error = std::string(path) + " names nothing";
    return false;
  }
  return true;
}

// The subdivisions of iso_3166-2.json ({"3166-2": [{"code": "CA-BC", "name":
// ...}]}) as (country, name) -> the code's part after the country's.
bool Read_Subdivisions(const char* path,
                       std::multimap<std::pair<std::string, std::string>, std::string>& codes,
                       std::string& error) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) {
    error = std::string("cannot read ") + path + ": " + file.errorString().toStdString();
    return false;
  }
  QJsonParseError parseError{};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
  const QJsonArray entries = document.object().value(QStringLiteral("3166-2")).toArray();
  if (parseError.error != QJsonParseError::NoError || entries.isEmpty()) {
    error = std::string(path) + " holds no ISO 3166-2 subdivisions";
    return false;
  }
  for (const QJsonValue& value : entries) {
    const QJsonObject entry = value.toObject();
    const std::string code = entry.value(QStringLiteral("code")).toString().toStdString();
    const std::size_t dash = code.find('-');
    if (dash == std::string::npos) continue;
    codes.emplace(std::pair(code.substr(0, dash),
                            entry.value(QStringLiteral("name")).toString().toStdString()),
                  code.substr(dash + 1));
  }
  return true;
}

// The name of the country `code` in `language`, as ICU's locale data gives it.
std::string Country_Name_In(const std::string& code, const char* language) {
  const icu::Locale country("", code.c_str());
  icu::UnicodeString name;
  country.getDisplayCountry(icu::Locale(language), name);
  std::string out;
  name.toUTF8String(out);
  return out == code ? std::string() : out;
}

// A name's other spellings people type: without its apostrophes ("LAquila",
// "OFallon"), and with a word's common short form ("mt vernon") or long one.
std::set<std::string> Spellings(const std::string& text, const FoldLookup& folds) {
  std::set<std::string> out;
  const auto add = [&out, &folds](const std::string& raw) {
    std::string folded = Fold_Text(raw, folds);
    if (!folded.empty()) out.insert(std::move(folded));
  };
  add(text);
  std::string bare;
  for (const char32_t c : QString::fromStdString(text).toUcs4()) {
    if (c == U'\'' || c == U'\u2019' || c == U'\u02bc' || c == U'\u2018' || c == U'`') continue;
    Append_Utf8(bare, c);
  }
  if (bare != text) add(bare);
  std::set<std::string> more;
  for (const std::string& folded : out) {
    const std::string spaced = " " + folded + " ";
    for (const auto& [whole, shortForm] : kWordAbbreviations) {
      for (const auto& [from, to] : {std::pair(whole, shortForm), std::pair(shortForm, whole)}) {
        const std::string word = std::string(" ") + from + " ";
        std::string changed = spaced;
        bool any = false;
        for (std::size_t at = changed.find(word); at != std::string::npos;
             at = changed.find(word, at + 1)) {
          changed.replace(at, word.size(), std::string(" ") + to + " ");
          any = true;
        }
        if (any) more.insert(changed.substr(1, changed.size() - 2));
      }
    }
  }
  out.insert(more.begin(), more.end());
  return out;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return Check_File(argv[2]);
  if (argc != 7) {
    return Fail(
        "usage: halvarin_atlas_build CITIES500_TXT ADMIN1_JSON ADMIN2_JSON ISO3166_2_JSON "
        "ZONE_TABLES OUTPUT\n"
        "       halvarin_atlas_build --check ATLAS");
  }
  const char* outputPath = argv[6];
  std::set<std::pair<std::string, std::string>> servedZones = kServedBeyondTheTables;
  std::map<std::string, std::string> zoneLinks;
  for (const QString& table : QString::fromLocal8Bit(argv[5]).split(u';', Qt::SkipEmptyParts)) {
    std::string error;
    if (!Read_Zone_Table(table, servedZones, zoneLinks, error)) return Fail(error);
  }
  if (servedZones.empty()) return Fail("no zone tables were given");

  std::map<std::string, std::string> regionNames, subregionNames;
  std::multimap<std::pair<std::string, std::string>, std::string> subdivisionCodes;
  {
    std::string error;
    if (!Read_Code_Names(argv[2], regionNames, error) ||
        !Read_Code_Names(argv[3], subregionNames, error) ||
        !Read_Subdivisions(argv[4], subdivisionCodes, error)) {
      return Fail(error);
    }
  }

  QFile citiesFile(QString::fromLocal8Bit(argv[1]));
  if (!citiesFile.open(QIODevice::ReadOnly)) {
    return Fail(std::string("cannot read ") + argv[1] + ": " +
                citiesFile.errorString().toStdString());
  }
  std::vector<Place> places;
  std::size_t lineNumber = 0, withoutZone = 0;
  while (!citiesFile.atEnd()) {
    std::string line = citiesFile.readLine().toStdString();
    ++lineNumber;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.empty()) continue;
    const std::vector<std::string> fields = Split(line, '\t');
    if (fields.size() < 18) {
      return Fail(std::string(argv[1]) + ": line " + std::to_string(lineNumber) + " has " +
                  std::to_string(fields.size()) + " fields, not 19");
    }
    Place place;
    place.name = fields[1];
    place.ownNames = {fields[1], fields[2]};
    if (!fields[3].empty()) place.alternates = Split(fields[3], ',');
    bool latitudeOk = false, longitudeOk = false;
    place.latitude = QString::fromStdString(fields[4]).toDouble(&latitudeOk);
    place.longitude = QString::fromStdString(fields[5]).toDouble(&longitudeOk);
    if (!latitudeOk || !longitudeOk || place.latitude < -90 || place.latitude > 90 ||
        place.longitude < -180 || place.longitude > 180) {
      return Fail(std::string(argv[1]) + ": line " + std::to_string(lineNumber) +
                  " has no valid coordinates");
    }
    place.population = static_cast<std::uint32_t>(QString::fromStdString(fields[14]).toULongLong());
    place.countryCode = fields[8];
    place.regionKey = fields[8] + "." + fields[10];
    if (!fields[11].empty()) place.subregionKey = place.regionKey + "." + fields[11];
    place.zone = fields[17];
    if (place.zone.empty() || place.countryCode.empty() || place.name.empty()) {
      ++withoutZone;  // a place without a time zone cannot give an offset
      continue;
    }
    places.push_back(std::move(place));
  }

  // Each place's zone against the zones the database gives its country.
  const auto serves = [&](const Place& place) {
    const auto link = zoneLinks.find(place.zone);
    return servedZones.count({place.countryCode, place.zone}) != 0 ||
           (link != zoneLinks.end() && servedZones.count({place.countryCode, link->second}) != 0);
  };
  std::map<std::pair<std::string, std::string>, std::size_t> outside;
  std::vector<std::size_t> outsidePlaces;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (!serves(places[i])) {
      ++outside[{places[i].countryCode, places[i].zone}];
      outsidePlaces.push_back(i);
    }
  }
  std::fprintf(stderr,
               "halvarin_atlas_build: %zu places sit in a zone that does not serve their "
               "country (at most %zu may)\n",
               outsidePlaces.size(), kMostPlacesOutsideTheirCountrysZones);
  for (const auto& [pair, count] : outside) {
    std::fprintf(stderr, "  %s %s: %zu\n", pair.first.c_str(), pair.second.c_str(), count);
  }
  if (outsidePlaces.size() > kMostPlacesOutsideTheirCountrysZones) {
    return Fail("too many places sit in a zone that does not serve their country");
  }
  // The few keep the time of the nearest place of their own country whose
  // zone serves it: a village on the border keeps its country's clocks.
  for (const std::size_t i : outsidePlaces) {
    double nearest = 1e9;
    std::string zone;
    for (const Place& other : places) {
      if (other.countryCode != places[i].countryCode || !serves(other)) continue;
      const double dLat = other.latitude - places[i].latitude;
      const double dLon = (other.longitude - places[i].longitude) *
                          std::cos(places[i].latitude * 3.14159265358979 / 180.0);
      const double distance = dLat * dLat + dLon * dLon;
      if (distance < nearest) nearest = distance, zone = other.zone;
    }
    if (zone.empty()) return Fail(places[i].name + ": no place of its country keeps a zone");
    places[i].zone = zone;
  }

  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.population > b.population; });

  Pool pool;
  FoldTable folds;
  // Every code point of the Basic Multilingual Plane, so that a query in any
  // script folds as the names do, and every one the names use beyond it.
  for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
    if (c < 0xD800 || c > 0xDFFF) folds.Add(c);
  }
  const auto add_code_points = [&folds](const std::string& text) {
    for (const char32_t c : QString::fromStdString(text).toUcs4()) folds.Add(c);
  };

  // The codes of ISO 3166-2 by country and folded subdivision name, to be met
  // with the regions' names.
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> isoCodes;
  for (const auto& [key, code] : subdivisionCodes) {
    isoCodes[{key.first, Fold_Text(key.second, folds)}].push_back(Fold_Text(code, folds));
  }
  std::map<std::pair<std::string, std::string>, std::string> postalCodes;
  for (const PostalCode& postal : kPostalCodes) {
    postalCodes[{postal.country, postal.region}] = postal.codes;
  }
  std::map<std::string, std::string> formerNames;
  for (const FormerCountry& former : kFormerCountries) {
    for (const std::string& code : Split(former.present, ' ')) {
      std::string& names = formerNames[code];
      names += (names.empty() ? "" : "|") + std::string(former.names);
    }
  }
  // The British counties people write, as more names of the second regions
  // each covers ("lancashire" for the Borough of Bolton), and "county X",
  // "co X" as Ireland's are written.
  std::map<std::string, std::set<std::string>> countyNames;  // by second region's key
  {
    std::map<std::pair<std::string, std::string>, std::string> subregionKeys;
    for (const auto& [key, name] : subregionNames) {
      if (key.rfind("GB.", 0) != 0) continue;
      const std::size_t dot = key.find('.', 3);
      if (dot == std::string::npos) continue;
      subregionKeys[{key.substr(3, dot - 3), name}] = key;
    }
    for (const atlas_tool::UkCounty& county : atlas_tool::Uk_Counties()) {
      std::set<std::string> names;
      for (const std::string& name : Split(county.names, '|')) {
        const std::string folded = Fold_Text(name, folds);
        names.insert(folded);
        if (folded.rfind("county ", 0) != 0) {
          names.insert("county " + folded);
          names.insert("co " + folded);
        }
      }
      for (const std::string& covered : Split(county.covers, '|')) {
        const auto key = subregionKeys.find({county.nation, covered});
        if (key == subregionKeys.end()) {
          return Fail(std::string("the county table's ") + county.names + " covers '" + covered +
                      "', which is no second region of " + county.nation + " in " + argv[3]);
        }
        countyNames[key->second].insert(names.begin(), names.end());
      }
    }
  }
  std::size_t regionsWithIsoCode = 0, countryNames = 0;

  std::map<std::string, std::uint16_t> regionIndex, subregionIndex, countryIndex, zoneIndex;
  std::vector<fmt::RegionRecord> regions;
  std::vector<fmt::CountryRecord> countries;
  std::vector<fmt::ZoneRecord> zones;
  std::vector<fmt::PlaceRecord> placeRecords;
  std::vector<std::pair<std::string, std::uint32_t>> keys;
  std::size_t alternateCount = 0;
  std::size_t longestLabel = 0, mostParts = 0, withoutRegion = 0, withSubregion = 0;
  const auto pooled = [&pool](std::uint32_t offset) {
    return std::string(pool.Bytes().c_str() + offset);
  };
  const auto join = [](std::set<std::string>& names) {
    std::string out;
    for (const auto& name : names) {
      if (name.empty()) continue;
      out += (out.empty() ? "" : "|") + name;
    }
    return out;
  };

  for (std::size_t i = 0; i < places.size(); ++i) {
    const Place& place = places[i];
    for (const auto& name : place.ownNames) add_code_points(name);
    for (const auto& name : place.alternates) add_code_points(name);
    fmt::PlaceRecord record{};
    record.name = pool.Add(place.name);
    record.latitudeE5 = static_cast<std::int32_t>(std::lround(place.latitude * 100000.0));
    record.longitudeE5 = static_cast<std::int32_t>(std::lround(place.longitude * 100000.0));
    record.population = place.population;

    record.region = fmt::kNoRegion;
    if (const auto name = regionNames.find(place.regionKey); name != regionNames.end()) {
      auto [at, added] =
          regionIndex.emplace(place.regionKey, static_cast<std::uint16_t>(regions.size()));
      if (added) {
        add_code_points(name->second);
        const std::string folded = Fold_Text(name->second, folds);
        // Codes of letters are the ones people write ("OR", "DC", "ENG",
        // "BC", "NSW"); numbers ("08") are nobody's way of naming a province.
        const auto lettered = [](const std::string& code) {
          return std::any_of(code.begin(), code.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
          });
        };
        std::set<std::string> codes;
        const std::string code = place.regionKey.substr(place.regionKey.find('.') + 1);
        if (lettered(code)) codes.insert(Fold_Text(code, folds));
        if (const auto iso = isoCodes.find({place.countryCode, folded}); iso != isoCodes.end()) {
          for (const auto& isoCode : iso->second) {
            if (lettered(isoCode)) codes.insert(isoCode);
          }
          ++regionsWithIsoCode;
        }
        if (const auto postal = postalCodes.find({place.countryCode, folded});
            postal != postalCodes.end()) {
          for (const auto& postalCode : Split(postal->second, '|')) codes.insert(postalCode);
        }
        regions.push_back({pool.Add(name->second), pool.Add(folded), pool.Add(join(codes)), 0});
      }
      record.region = at->second;
    }
    // The second region (county, district), when the place has one; the
    // label's choice of it is made below, once every label is known.
    if (const auto name = subregionNames.find(place.subregionKey);
        name != subregionNames.end() && !name->second.empty()) {
      auto [at, added] =
          subregionIndex.emplace(place.subregionKey, static_cast<std::uint16_t>(regions.size()));
      if (added) {
        add_code_points(name->second);
        // "Posey County" is written "Posey" too, and Ireland's "Kilkenny"
        // "County Kilkenny" or "Co. Kilkenny".
        std::string folded = Fold_Text(name->second, folds);
        constexpr std::string_view kCounty = " county";
        if (folded.size() > kCounty.size() &&
            folded.compare(folded.size() - kCounty.size(), kCounty.size(), kCounty) == 0) {
          folded += "|" + folded.substr(0, folded.size() - kCounty.size());
        } else if (folded.rfind("county ", 0) != 0) {
          folded += "|county " + folded + "|co " + folded;
        }
        // The counties that cover it, where a second region's code would be:
        // a county names it less surely than its own name does (Rainham,
        // Kent is the one in Kent's Medway before the one in London, once
        // partly Kent's).
        std::string counties;
        if (const auto covering = countyNames.find(place.subregionKey);
            covering != countyNames.end()) {
          counties = join(covering->second);
        }
        regions.push_back({pool.Add(name->second), pool.Add(folded), pool.Add(counties), 0});
      }
      record.subregion = static_cast<std::uint16_t>(at->second + 1);
      ++withSubregion;
    }
    {
      auto [at, added] =
          countryIndex.emplace(place.countryCode, static_cast<std::uint16_t>(countries.size()));
      if (added) {
        const QLocale::Territory territory =
            QLocale::codeToTerritory(QString::fromStdString(place.countryCode));
        std::string name = territory == QLocale::AnyTerritory
                               ? place.countryCode
                               : QLocale::territoryToString(territory).toStdString();
        add_code_points(name);
        // The label's name first, then the names in the major languages and
        // in the country's own (CLDR's, as ICU carries them), then the usual
        // others.
        std::string folded = Fold_Text(name, folds);
        std::set<std::string> others;
        std::vector<std::string> languages(std::begin(kCountryNameLanguages),
                                           std::end(kCountryNameLanguages));
        {
          icu::Locale likely("und", place.countryCode.c_str());
          UErrorCode status = U_ZERO_ERROR;
          likely.addLikelySubtags(status);
          if (U_SUCCESS(status) && likely.getLanguage()[0] != '\0') {
            languages.emplace_back(likely.getLanguage());
          }
        }
        for (const auto& language : languages) {
          const std::string inLanguage = Country_Name_In(place.countryCode, language.c_str());
          add_code_points(inLanguage);
          std::string foldedName = Fold_Text(inLanguage, folds);
          if (!foldedName.empty() && foldedName != folded) others.insert(std::move(foldedName));
        }
        if (const auto other = kCountryOtherNames.find(place.countryCode);
            other != kCountryOtherNames.end()) {
          for (const auto& otherName : Split(other->second, '|')) others.insert(otherName);
        }
        countryNames += others.size() + 1;
        if (!others.empty()) folded += "|" + join(others);
        const auto former = formerNames.find(place.countryCode);
        countries.push_back(
            {pool.Add(name), pool.Add(folded), pool.Add(Fold_Text(place.countryCode, folds)),
             pool.Add(former == formerNames.end() ? std::string() : former->second)});
      }
      record.country = at->second;
    }
    {
      auto [at, added] = zoneIndex.emplace(place.zone, static_cast<std::uint16_t>(zones.size()));
      if (added) zones.push_back({pool.Add(place.zone)});
      record.zone = at->second;
    }
    placeRecords.push_back(record);
    if (record.region == fmt::kNoRegion) ++withoutRegion;

    std::set<std::string> own;
    for (const auto& name : place.ownNames) {
      for (auto& spelling : Spellings(name, folds)) own.insert(spelling);
    }
    std::set<std::string> alternates;
    // "Halle" for Halle (Saale), "Frankfurt" for Frankfurt (Oder): the name
    // before its parenthesis is another name of the place.
    for (const auto& name : place.ownNames) {
      if (const std::size_t paren = name.find(" ("); paren != std::string::npos && paren > 0) {
        for (auto& spelling : Spellings(name.substr(0, paren), folds)) {
          if (own.count(spelling) == 0) alternates.insert(spelling);
        }
      }
    }
    for (const auto& name : place.alternates) {
      for (auto& spelling : Spellings(name, folds)) {
        if (own.count(spelling) == 0) alternates.insert(spelling);
      }
    }
    for (const auto& key : own) keys.emplace_back(key, static_cast<std::uint32_t>(i));
    for (const auto& key : alternates) {
      keys.emplace_back(key, static_cast<std::uint32_t>(i) | fmt::kAlternateBit);
    }
    alternateCount += alternates.size();
  }

  // Districts of large cities that people write as a birth place, as more
  // names of their city, marked so that the label says which district;
  // except where a place of that name lies by the city already.
  std::size_t districtNames = 0, districtsHeld = 0;
  for (const atlas_tool::CityDistrict& district : atlas_tool::City_Districts()) {
    std::size_t city = places.size();
    for (std::size_t i = 0; i < places.size() && city == places.size(); ++i) {
      if (places[i].name == district.city && places[i].countryCode == district.country) city = i;
    }
    if (city == places.size()) {
      return Fail(std::string("the district table's ") + district.names + " lies in " +
                  district.city + ", " + district.country + ", which is no place of the atlas");
    }
    for (const std::string& name : Split(district.names, '|')) {
      const std::string folded = Fold_Text(name, folds);
      bool held = false;
      for (const auto& [text, index] : keys) {
        if (text != folded || (index & fmt::kAlternateBit) != 0) continue;
        const Place& other = places[index & fmt::kKeyPlaceMask];
        const double dLatitude = other.latitude - places[city].latitude;
        const double dLongitude = (other.longitude - places[city].longitude) *
                                  std::cos(places[city].latitude * 3.14159265358979 / 180.0);
        constexpr double kKilometresADegree = 111.2, kNearby = 30.0;
        if (std::hypot(dLatitude, dLongitude) * kKilometresADegree <= kNearby) held = true;
      }
      if (held) {
        ++districtsHeld;
        continue;
      }
      keys.emplace_back(folded,
                        static_cast<std::uint32_t>(city) | fmt::kAlternateBit | fmt::kDistrictBit);
      ++districtNames;
    }
  }
  std::fprintf(stderr,
               "halvarin_atlas_build: %zu district names found as their city, %zu held as "
               "places of their own\n",
               districtNames, districtsHeld);

  // Every place's label is its own. Places that share one show their second
  // region, and those that still share one a number after the name ("(2)",
  // by population), under which they are found too.
  const auto label_of = [&](const fmt::PlaceRecord& record, bool showSubregion, int mark) {
    std::string label = pooled(record.name);
    if (mark > 0) label += " (" + std::to_string(mark) + ")";
    if (showSubregion && record.subregion != 0) {
      label += ", " + pooled(regions[record.subregion - 1u].name);
    }
    if (record.region != fmt::kNoRegion &&
        pooled(regions[record.region].name) != pooled(record.name)) {
      label += ", " + pooled(regions[record.region].name);
    }
    return label + ", " + pooled(countries[record.country].name);
  };
  std::map<std::string, std::vector<std::uint32_t>> byLabel;
  for (std::uint32_t i = 0; i < placeRecords.size(); ++i) {
    byLabel[label_of(placeRecords[i], false, 0)].push_back(i);
  }
  std::vector<std::pair<bool, int>> labelChoice(placeRecords.size(), {false, 0});
  std::size_t showingSubregion = 0, marked = 0;
  {
    for (const auto& [label, members] : byLabel) {
      if (members.size() < 2) continue;
      std::map<std::string, std::vector<std::uint32_t>> again;
      for (const std::uint32_t i : members) {
        const auto& record = placeRecords[i];
        bool show = false;
        if (record.subregion != 0) {
          const std::string subregion = pooled(regions[record.subregion - 1u].name);
          show =
              subregion != pooled(record.name) &&
              (record.region == fmt::kNoRegion || subregion != pooled(regions[record.region].name));
        }
        labelChoice[i].first = show;
        again[label_of(record, show, 0)].push_back(i);
        // The label without the second region finds the largest of the
        // group first, whatever its own label: the others that keep it
        // take a number.
        if (show && i == members.front()) again[label].push_back(i);
      }
      // Members are in the order of the places, by population; the numbers
      // run through the whole group, so that a name with its number is one
      // place's among those of its region.
      int mark = 2;
      for (const auto& [shown, sharing] : again) {
        for (std::size_t m = 1; m < sharing.size(); ++m) labelChoice[sharing[m]].second = mark++;
      }
    }
  }
  std::map<std::tuple<std::uint16_t, bool, int>, std::uint16_t> labelRegions;
  std::set<std::string> labels;
  for (std::uint32_t i = 0; i < placeRecords.size(); ++i) {
    auto& record = placeRecords[i];
    const auto [show, mark] = labelChoice[i];
    const std::string label = label_of(record, show, mark);
    if (!labels.insert(label).second) return Fail("two places share the label \"" + label + "\"");
    const auto parts = static_cast<std::size_t>(std::count(label.begin(), label.end(), ',')) + 1;
    if (label.size() > fmt::kLongestQuery || parts > fmt::kMostQueryParts) {
      return Fail("the label \"" + label + "\" is longer than the search takes");
    }
    longestLabel = std::max(longestLabel, label.size());
    mostParts = std::max(mostParts, parts);
    if (!show && mark == 0) continue;
    showingSubregion += show ? 1 : 0;
    if (mark > 0) {
      ++marked;
      keys.emplace_back(Fold_Text(pooled(record.name) + " " + std::to_string(mark), folds), i);
    }
    // The second region as this label shows it: a copy that says so.
    const std::uint16_t subregion = record.subregion;
    auto [at, added] = labelRegions.emplace(std::tuple(subregion, show, mark),
                                            static_cast<std::uint16_t>(regions.size()));
    if (added) {
      fmt::RegionRecord copy{pool.Add(""), pool.Add(""), pool.Add(""), 0};
      if (subregion != 0) copy = regions[subregion - 1u];
      copy.label = (show ? fmt::kLabelShowsRegion : 0u) |
                   (static_cast<std::uint32_t>(mark) << fmt::kLabelMarkShift);
      regions.push_back(copy);
    }
    record.subregion = static_cast<std::uint16_t>(at->second + 1);
  }
  std::fprintf(stderr,
               "halvarin_atlas_build: %zu regions with an ISO 3166-2 code, %zu country names; "
               "%zu places with a second region, %zu labels showing it, %zu with a number\n",
               regionsWithIsoCode, countryNames, withSubregion, showingSubregion, marked);
  if (regions.size() >= fmt::kNoRegion - 1 || countries.size() > 0xFFFF || zones.size() > 0xFFFF) {
    return Fail("too many regions, countries or zones for the atlas's indices");
  }
  for (const auto& [text, place] : keys) {
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1 >
        fmt::kMostNameWords) {
      return Fail("the name \"" + text + "\" has more words than the search looks up");
    }
  }
  std::sort(keys.begin(), keys.end());
  std::vector<fmt::KeyRecord> keyRecords;
  keyRecords.reserve(keys.size());
  for (const auto& [text, place] : keys) keyRecords.push_back({pool.Add(text), place});
  std::vector<fmt::FoldRecord> foldRecords;
  for (const auto& [c, text] : folds.Folds()) foldRecords.push_back({c, pool.Add(text)});

  fmt::Header header{};
  std::memcpy(header.magic, fmt::kMagic, sizeof header.magic);
  header.version = fmt::kVersion;
  header.sectionCount = fmt::kSectionCount;
  std::string body;
  const auto section = [&](fmt::Section which, std::uint32_t count, auto&& append) {
    Pad(body);
    header.sections[which] = {static_cast<std::uint32_t>(sizeof(fmt::Header) + body.size()), count};
    append();
  };
  section(fmt::kStrings, static_cast<std::uint32_t>(pool.Bytes().size()),
          [&] { body += pool.Bytes(); });
  section(fmt::kPlaces, static_cast<std::uint32_t>(placeRecords.size()),
          [&] { Append_Records(body, placeRecords); });
  section(fmt::kKeys, static_cast<std::uint32_t>(keyRecords.size()),
          [&] { Append_Records(body, keyRecords); });
  section(fmt::kRegions, static_cast<std::uint32_t>(regions.size()),
          [&] { Append_Records(body, regions); });
  section(fmt::kCountries, static_cast<std::uint32_t>(countries.size()),
          [&] { Append_Records(body, countries); });
  section(fmt::kZones, static_cast<std::uint32_t>(zones.size()),
          [&] { Append_Records(body, zones); });
  section(fmt::kFolds, static_cast<std::uint32_t>(foldRecords.size()),
          [&] { Append_Records(body, foldRecords); });

  // The whole file, its length and checksum in its header, checked as the
  // program reads it before it is written.
  header.length = sizeof header + body.size();
  body.insert(0, reinterpret_cast<const char*>(&header), sizeof header);
  header.checksum = atlas_tool::File_Checksum(std::as_bytes(std::span(body.data(), body.size())));
  std::memcpy(body.data(), &header, sizeof header);
  if (const std::string refusal =
          atlas_tool::Refusal(std::as_bytes(std::span(body.data(), body.size())));
      !refusal.empty()) {
    return Fail("the atlas made is not sound: " + refusal);
  }
  QSaveFile out(QString::fromLocal8Bit(outputPath));
  if (!out.open(QIODevice::WriteOnly)) {
    return Fail(std::string("cannot write ") + outputPath + ": " + out.errorString().toStdString());
  }
  if (out.write(body.data(), static_cast<qint64>(body.size())) !=
          static_cast<qint64>(body.size()) ||
      !out.commit()) {
    return Fail(std::string("cannot write ") + outputPath + ": " + out.errorString().toStdString());
  }
  std::fprintf(stderr,
               "halvarin_atlas_build: %zu places (%zu left out without a zone, %zu without a "
               "region), %zu names, %zu alternate names, %zu regions, %zu countries, %zu zones, "
               "%zu bytes; the longest label has %zu bytes, the most parts %zu\n",
               placeRecords.size(), withoutZone, withoutRegion, keyRecords.size(), alternateCount,
               regions.size(), countries.size(), zones.size(), body.size(), longestLabel,
               mostParts);
  return 0;
}
