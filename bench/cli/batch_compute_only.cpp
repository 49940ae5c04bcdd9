// The yardstick of `halvarin batch`: what a batch of coordinate rows cannot
// do without. It reads the same CSV with the same reader, takes each row's
// date, time, zone entry, daylight saving and coordinates as the bench's
// generated input writes them (no checks, no messages), asks the engine for
// the reading, and prints the row followed by its seven degree numbers as
// the batch does.
//   halvarin_batch_compute_only FILE > out.csv
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "birth/zone_table.h"
#include "reading/reading.h"
#include "request/csv_reader.h"

namespace {

using namespace halvarin;

class FileSource : public ByteSource {
 public:
  explicit FileSource(std::FILE* file) : file_(file) {}
  Outcome<std::size_t> Read(char* buffer, std::size_t size) override {
    return std::fread(buffer, 1, size, file_);
  }

 private:
  std::FILE* file_;
};

int Number(std::string_view text, std::size_t from, std::size_t count) {
  int n = 0;
  for (std::size_t i = from; i < from + count && i < text.size(); ++i) n = n * 10 + (text[i] - '0');
  return n;
}

// "77:13E": degrees, minutes and the hemisphere's letter.
void Angle(std::string_view text, std::int16_t& degrees, std::int16_t& minutes, char& side) {
  const std::size_t colon = text.find(':');
  degrees = static_cast<std::int16_t>(Number(text, 0, colon));
  minutes = static_cast<std::int16_t>(Number(text, colon + 1, 2));
  side = text.empty() ? 'N' : text.back();
}

void Append_Field(std::string& out, std::string_view field) {
  if (!Csv_Needs_Quotes(field)) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: halvarin_batch_compute_only FILE\n");
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "rb");
  if (!file) {
    std::perror(argv[1]);
    return 2;
  }
  FileSource source(file);
  CsvReader reader(source);
  CsvRecords records;
  std::string out;
  bool header = true;
  bool more = true;
  while (more) {
    more = reader.Read(records, 4096, std::size_t{1} << 20) == true;
    for (const CsvRecord& record : records.records) {
      // name,date,time,zone,dst,lon,lat
      const auto field = [&](std::uint32_t f) { return records.Field(record.firstField + f); };
      for (std::uint32_t f = 0; f < record.fieldCount; ++f) {
        if (f != 0) out += ',';
        Append_Field(out, field(f));
      }
      if (header) {
        out += ",sun,moon,mercury,venus,mars,jupiter,saturn\n";
        header = false;
        continue;
      }
      BirthData birth;
      const std::string_view date = field(1), time = field(2), dst = field(4);
      birth.BirthYear = static_cast<std::int16_t>(Number(date, 0, 4));
      birth.BirthMonth = static_cast<std::int16_t>(Number(date, 5, 2));
      birth.BirthDay = static_cast<std::int16_t>(Number(date, 8, 2));
      birth.BirthHour = static_cast<std::int16_t>(Number(time, 0, 2));
      birth.BirthMinute = static_cast<std::int16_t>(Number(time, 3, 2));
      const int position = Number(field(3), 0, field(3).size());
      birth.IsDaylightSaving = !dst.empty() && (dst[0] == '1' || dst[0] == 'y');
      char side = 'E';
      Angle(field(5), birth.LonDegrees, birth.LonMinutes, side);
      birth.IsEast = side == 'E';
      Angle(field(6), birth.LatDegrees, birth.LatMinutes, side);
      birth.IsSouth = side == 'S';
      const ZoneCorrection zone = Zone_Calculation(position, {});
      birth.ZoneHours = static_cast<std::int16_t>(std::abs(zone.CorrectionHours));
      birth.ZoneMinutes = static_cast<std::int16_t>(std::abs(zone.CorrectionMinutes));
      const Reading reading = Compute_Reading(birth, zone);
      for (const SymbolNumber n : Symbols_Of(reading)) {
        out += ',';
        out += std::to_string(n);
      }
      out += '\n';
    }
    if (out.size() > (std::size_t{1} << 20)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fclose(file);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
