// Builds the place atlas from GeoNames' tables as the registry packages carry
// them: cities1000.txt (places of 1,000 people or more, tab-separated) and
// admin1.json (the names of states and provinces).
//   halvarin_atlas_build CITIES1000_TXT ADMIN1_JSON OUTPUT
// The output is written whole or not at all; the exit status says which.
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
#include <string>
#include <unordered_map>
#include <vector>

#include "atlas/atlas_format.h"
#include "atlas/fold.h"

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
  std::string regionKey;  // "CC.admin1"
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

// Other names by which people name some countries.
const std::map<std::string, std::string> kCountryOtherNames = {
    {"US", "usa united states of america america"},
    {"GB", "uk great britain britain england scotland wales northern ireland"},
    {"NL", "holland"},
    {"AE", "uae"},
    {"CZ", "czech republic"},
    {"MM", "burma"},
    {"CI", "ivory coast"},
    {"SZ", "swaziland"},
    {"MK", "macedonia"},
    {"TR", "turkey"},
};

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

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) return Fail("usage: halvarin_atlas_build CITIES1000_TXT ADMIN1_JSON OUTPUT");

  QFile adminFile(QString::fromLocal8Bit(argv[2]));
  if (!adminFile.open(QIODevice::ReadOnly)) {
    return Fail(std::string("cannot read ") + argv[2] + ": " +
                adminFile.errorString().toStdString());
  }
  QJsonParseError parseError{};
  const QJsonDocument admin = QJsonDocument::fromJson(adminFile.readAll(), &parseError);
  if (parseError.error != QJsonParseError::NoError || !admin.isArray()) {
    return Fail(std::string(argv[2]) +
                " is not a JSON array: " + parseError.errorString().toStdString());
  }
  std::map<std::string, std::string> regionNames;
  for (const QJsonValue& value : admin.array()) {
    const QJsonObject region = value.toObject();
    regionNames[region.value(QStringLiteral("code")).toString().toStdString()] =
        region.value(QStringLiteral("name")).toString().toStdString();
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
    place.zone = fields[17];
    if (place.zone.empty() || place.countryCode.empty() || place.name.empty()) {
      ++withoutZone;  // a place without a time zone cannot give an offset
      continue;
    }
    places.push_back(std::move(place));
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

  std::map<std::string, std::uint16_t> regionIndex, countryIndex, zoneIndex;
  std::vector<fmt::RegionRecord> regions;
  std::vector<fmt::CountryRecord> countries;
  std::vector<fmt::ZoneRecord> zones;
  std::vector<fmt::PlaceRecord> placeRecords;
  std::vector<std::pair<std::string, std::uint32_t>> keys;
  std::size_t alternateCount = 0;

  for (std::size_t i = 0; i < places.size(); ++i) {
    const Place& place = places[i];
    for (const auto& text : place.ownNames) add_code_points(text);
    for (const auto& text : place.alternates) add_code_points(text);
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
        regions.push_back({pool.Add(name->second), pool.Add(Fold_Text(name->second, folds))});
      }
      record.region = at->second;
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
        std::string folded = Fold_Text(name, folds);
        if (const auto other = kCountryOtherNames.find(place.countryCode);
            other != kCountryOtherNames.end()) {
          folded += " " + other->second;
        }
        countries.push_back(
            {pool.Add(name), pool.Add(folded), pool.Add(Fold_Text(place.countryCode, folds)), 0});
      }
      record.country = at->second;
    }
    {
      auto [at, added] = zoneIndex.emplace(place.zone, static_cast<std::uint16_t>(zones.size()));
      if (added) zones.push_back({pool.Add(place.zone)});
      record.zone = at->second;
    }
    placeRecords.push_back(record);

    std::set<std::string> own;
    for (const auto& text : place.ownNames) {
      std::string folded = Fold_Text(text, folds);
      if (!folded.empty()) own.insert(std::move(folded));
    }
    std::set<std::string> alternates;
    for (const auto& text : place.alternates) {
      std::string folded = Fold_Text(text, folds);
      if (!folded.empty() && own.count(folded) == 0) alternates.insert(std::move(folded));
    }
    for (const auto& key : own) keys.emplace_back(key, static_cast<std::uint32_t>(i));
    for (const auto& key : alternates) {
      keys.emplace_back(key, static_cast<std::uint32_t>(i) | fmt::kAlternateBit);
    }
    alternateCount += alternates.size();
  }
  if (regions.size() >= fmt::kNoRegion || countries.size() > 0xFFFF || zones.size() > 0xFFFF) {
    return Fail("too many regions, countries or zones for the atlas's indices");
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

  QSaveFile out(QString::fromLocal8Bit(argv[3]));
  if (!out.open(QIODevice::WriteOnly)) {
    return Fail(std::string("cannot write ") + argv[3] + ": " + out.errorString().toStdString());
  }
  const auto headerBytes = static_cast<qint64>(sizeof header);
  if (out.write(reinterpret_cast<const char*>(&header), headerBytes) != headerBytes ||
      out.write(body.data(), static_cast<qint64>(body.size())) !=
          static_cast<qint64>(body.size()) ||
      !out.commit()) {
    return Fail(std::string("cannot write ") + argv[3] + ": " + out.errorString().toStdString());
  }
  std::fprintf(stderr,
               "halvarin_atlas_build: %zu places (%zu left out without a zone), %zu names, %zu "
               "alternate names, %zu regions, %zu countries, %zu zones, %zu bytes\n",
               placeRecords.size(), withoutZone, keyRecords.size(), alternateCount, regions.size(),
               countries.size(), zones.size(), sizeof header + body.size());
  return 0;
}
