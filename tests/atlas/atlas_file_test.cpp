// The atlas read from its file a piece at a time: the same answers as the
// whole file in memory, a file cut short or changed under the program said
// and never a crash, the whole-file check only for a file not found sound
// before.
#include "atlas/atlas_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/qt_atlas.h"

namespace halvarin {
namespace {

namespace fs = std::filesystem;

class AtlasFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("atlas-file-test-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    copy_ = (folder_ / "atlas.bin").string();
    fs::copy_file(Atlas_Path(), copy_, fs::copy_options::overwrite_existing);
  }
  void TearDown() override { fs::remove_all(folder_); }

  Outcome<Atlas> Open(bool foundSound) {
    Outcome<std::shared_ptr<AtlasFile>> opened = AtlasFile::Open(copy_);
    if (!opened) return Refused{opened.error()};
    file_ = *opened;
    return Atlas::From_File(file_, foundSound);
  }

  fs::path folder_;
  std::string copy_;
  std::shared_ptr<AtlasFile> file_;
};

std::vector<std::byte> Whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(chars.size());
  std::memcpy(bytes.data(), chars.data(), chars.size());
  return bytes;
}

std::vector<std::string> Labels(const Atlas& atlas, const char* query) {
  std::vector<std::string> labels;
  for (const PlaceMatch& m : atlas.Find_Places(query, 10)) {
    labels.push_back(Place_Label(m.place) + (m.quality == MatchQuality::Suggestion ? " ?" : ""));
  }
  return labels;
}

TEST_F(AtlasFileTest, AnswersAsTheWholeFileInMemoryAndReadsLittle) {
  const std::vector<std::byte> bytes = Whole(copy_);
  const auto whole = Atlas::From_Bytes(bytes);
  ASSERT_TRUE(whole) << whole.error().message;
  for (const bool foundSound : {false, true}) {
    const auto piecewise = Open(foundSound);
    ASSERT_TRUE(piecewise) << piecewise.error().message;
    // A search of one name reads a small part of the file.
    EXPECT_EQ(Labels(*piecewise, "Pune, India"), Labels(*whole, "Pune, India"));
    EXPECT_LT(file_->Bytes_Read(), bytes.size() / 4) << foundSound;
    for (const char* query : {"Springfield, IL", "Sao Paulo", "London, CA", "Sprngfielt", "s",
                              "Mount Vernon, Posey County, Indiana, United States"}) {
      EXPECT_EQ(Labels(*piecewise, query), Labels(*whole, query)) << query;
    }
    EXPECT_EQ(piecewise->Place_Count(), whole->Place_Count());
    EXPECT_TRUE(piecewise->Still_Sound());
  }
}

TEST_F(AtlasFileTest, AFileCutShortUnderTheProgramIsSaidAndWhatWasFoundStays) {
  const auto atlas = Open(true);
  ASSERT_TRUE(atlas) << atlas.error().message;
  const std::vector<PlaceMatch> pune = atlas->Find_Places("Pune, India", 1);
  ASSERT_EQ(pune.size(), 1u);
  fs::resize_file(copy_, 4096);
  // Searches over the parts no longer there read zero bytes, never outside.
  for (const char* query : {"Zanzibar", "s", "Springfield, IL", "Qqqzzx"}) {
    for (const PlaceMatch& m : atlas->Find_Places(query, 5))
      EXPECT_LT(m.index, atlas->Place_Count());
  }
  const Check cut = atlas->Still_Sound();
  ASSERT_FALSE(cut);
  EXPECT_NE(cut.error().message.find("was cut short while the program ran"), std::string::npos);
  // What was read before stays as it was read.
  EXPECT_EQ(pune.front().place.name, "Pune");
  EXPECT_EQ(pune.front().place.timeZone, "Asia/Kolkata");
}

TEST_F(AtlasFileTest, AFileChangedUnderTheProgramIsSaid) {
  const auto atlas = Open(true);
  ASSERT_TRUE(atlas) << atlas.error().message;
  EXPECT_TRUE(atlas->Still_Sound());
  {
    std::fstream file(copy_, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(fs::file_size(copy_) / 2));
    file.put('x');
  }
  const Check changed = atlas->Still_Sound();
  ASSERT_FALSE(changed);
  EXPECT_NE(changed.error().message.find("was changed while the program ran"), std::string::npos);
}

TEST_F(AtlasFileTest, AFileNotFoundSoundIsCheckedWholeAndADamagedOneRefused) {
  {
    std::fstream file(copy_, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(static_cast<std::streamoff>(fs::file_size(copy_) * 2 / 3));
    const int c = file.peek();
    file.seekp(static_cast<std::streamoff>(fs::file_size(copy_) * 2 / 3));
    file.put(static_cast<char>(c ^ 0x20));
  }
  const auto damaged = Open(false);
  ASSERT_FALSE(damaged);
  EXPECT_NE(damaged.error().message.find("its checksum does not match"), std::string::npos)
      << damaged.error().message;
  // Cut short: refused by its length before anything else.
  fs::resize_file(copy_, 1000000);
  for (const bool foundSound : {false, true}) {
    const auto cut = Open(foundSound);
    ASSERT_FALSE(cut) << foundSound;
    EXPECT_NE(cut.error().message.find("cut short (1000000 bytes"), std::string::npos)
        << cut.error().message;
  }
}

TEST_F(AtlasFileTest, TheRecordNamesTheFilesFoundSoundUntilTheyChange) {
  const std::string record = (folder_ / "cache" / "halvarin" / "atlas-checked").string();
  const std::optional<FileState> before = State_Of_File(copy_);
  ASSERT_TRUE(before);
  EXPECT_FALSE(Checked_Before(record, *before));
  Record_Checked(record, *before);
  EXPECT_TRUE(Checked_Before(record, *before));
  // Other files recorded later keep it, up to the record's bound.
  FileState other = *before;
  for (int i = 0; i < 3; ++i) {
    other.inode += 1;
    Record_Checked(record, other);
  }
  EXPECT_TRUE(Checked_Before(record, *before));
  EXPECT_TRUE(Checked_Before(record, other));
  // Any write moves the change time: the file is no longer the one found
  // sound.
  { std::ofstream(copy_, std::ios::app) << ""; }
  fs::last_write_time(copy_, fs::last_write_time(copy_));
  const std::optional<FileState> after = State_Of_File(copy_);
  ASSERT_TRUE(after);
  EXPECT_NE(after->changed, before->changed);
  EXPECT_FALSE(Checked_Before(record, *after));
  // A file just changed is not recorded: its change time could still be
  // met by a later write.
  EXPECT_FALSE(Settled_Before(*after, after->changed + 1));
  EXPECT_TRUE(Settled_Before(*after, after->changed + 10'000'000'000));
}

// An environment variable set for one test and put back as it was after it.
class EnvironmentSet {
 public:
  EnvironmentSet(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvironmentSet() {
    if (was_) {
      ::setenv(name_, was_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  EnvironmentSet(const EnvironmentSet&) = delete;
  EnvironmentSet& operator=(const EnvironmentSet&) = delete;

 private:
  const char* name_;
  std::optional<std::string> was_;
};

TEST(AtlasCheckedRecord, IsTheNamedFileElseInTheUsersCacheFolder) {
  struct Case {
    const char* named;
    const char* cache;
    const char* home;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"/tmp/record", "/c", "/h", "/tmp/record"},
      {nullptr, "/c", "/h", "/c/halvarin/atlas-checked"},
      {"", "/c", "/h", "/c/halvarin/atlas-checked"},
      // A cache folder that is not a full path is not one.
      {nullptr, "c", "/h", "/h/.cache/halvarin/atlas-checked"},
      {nullptr, nullptr, "/h", "/h/.cache/halvarin/atlas-checked"},
      {nullptr, nullptr, "h", ""},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    const EnvironmentSet named("HALVARIN_ATLAS_CHECKED", c.named);
    const EnvironmentSet cache("XDG_CACHE_HOME", c.cache);
    const EnvironmentSet home("HOME", c.home);
    EXPECT_EQ(Atlas_Checked_Record_Path(), c.expected)
        << (c.named ? c.named : "-") << " " << (c.cache ? c.cache : "-") << " "
        << (c.home ? c.home : "-");
  }
}

TEST(AtlasCheckedRecord, TheTestsKeepItOutOfTheUsersHome) {
  const std::string record = Atlas_Checked_Record_Path();
  ASSERT_FALSE(record.empty());
  if (const char* home = std::getenv("HOME"); home && *home) {
    EXPECT_NE(record.rfind(std::string(home) + "/.cache/", 0), 0u) << record;
  }
}

}  // namespace
}  // namespace halvarin
