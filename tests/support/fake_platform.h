// Test doubles of the platform services: they record what the program asks
// of them and never block.
#pragma once

#include <QString>
#include <QUrl>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "platform/platform.h"

namespace halvarin::test_support {

// Replaces message boxes, settings, clock, random numbers, browser and coordinate lookup with
// objects that answer from public fields. A test sets those fields, passes the result of Get to
// the code it tries, then reads the records, which stay in call order and are not cleared here.
// FixedClock and FakeInstance are not part of the FakePlatform set, so a test that needs them
// makes its own.
struct ShownMessage {
  QString text;
  MessageIcon icon;
};

class RecordingMessages final : public MessageBoxes {
 public:
  void Show(const QString& text, MessageIcon icon) override { shown.push_back({text, icon}); }
  bool Ask(const QString& text, MessageIcon icon) override {
    // All three kinds of question share this list, which keeps their order; offered grows only
    // with Choose, so the indexes of the two can differ.
    asked.push_back({text, icon});
    return answer;
  }
  std::optional<bool> Ask_Or_Cancel(const QString& text, MessageIcon icon) override {
    asked.push_back({text, icon});
    // cancel wins over answer, and nullopt keeps a cancelled question apart from a No.
    if (cancel) return std::nullopt;
    return answer;
  }
  std::size_t Choose(const QString& text, MessageIcon icon, const QStringList& answers) override {
    asked.push_back({text, icon});
    offered.push_back(answers);
    // With three answers offered, chosen = 1 returns 1 and chosen = 5 returns 2.
    return chosen < static_cast<std::size_t>(answers.size())
               ? chosen
               : static_cast<std::size_t>(answers.size()) - 1;
  }
  std::vector<ShownMessage> shown;
  std::vector<ShownMessage> asked;
  std::vector<QStringList> offered;  // the answers each Choose offered
  std::size_t chosen = 0;            // the answer every Choose takes (the last when beyond)
  bool answer = false;               // the answer to every question: Yes when true
  bool cancel = false;               // questions that offer Cancel are cancelled (Esc)
};

class MemorySettings final : public SettingsStore {
 public:
  std::optional<QString> Read(const QString& section, const QString& key) override {
    const auto found = values.find(section + "/" + key);
    // A key that was never written gives nullopt, which a caller can tell from a stored empty
    // text.
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  bool Write(const QString& section, const QString& key, const QString& value) override {
    // Counted before the refusal, so writes includes attempts that left values unchanged.
    ++writes;
    if (!writable) return false;
    values[section + "/" + key] = value;
    return true;
  }
  std::map<QString, QString> values;
  bool writable = true;
  int writes = 0;
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(QDate date) : today(date) {}
  QDate Today() override { return today; }
  QDate today;
};

// Random numbers from a seed of the test's choosing; counts the reseeds.
class SeededRandom final : public RandomNumbers {
 public:
  explicit SeededRandom(std::uint32_t seed = 1) : engine(seed) {}
  // The engine is left alone, so the draws still follow from the seed after the program reseeds.
  void Seed_From_Clock() override { ++seeded; }
  int Draw(int low, int high) override {
    // Both ends are included, and low must not exceed high.
    return std::uniform_int_distribution<int>(low, high)(engine);
  }
  std::mt19937 engine;
  int seeded = 0;
};

class FakeInstance final : public SingleInstance {
 public:
  bool Another_Copy_Running() override { return running; }
  bool running = false;
};

class RecordingBrowser final : public Browser {
 public:
  bool Open(const QUrl& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<QUrl> opened;
};

struct LookupCall {
  QString searchText;
  QString pageAddress;
};

class RecordingLookup final : public CoordinateLookup {
 public:
  // Only a reference is kept: the vector must outlive this object, and the records remain once it
  // is gone.
  explicit RecordingLookup(std::vector<LookupCall>& calls) : calls_(calls) {}
  void Lookup(const QString& searchText, const QString& pageAddress) override {
    calls_.push_back({searchText, pageAddress});
  }

 private:
  std::vector<LookupCall>& calls_;
};

// One set of doubles, handed to the forms as their platform.
struct FakePlatform {
  RecordingMessages messages;
  RecordingBrowser browser;
  std::vector<LookupCall> lookups;
  int lookupsMade = 0;
  bool lookupAvailable = true;

  SeededRandom random;
  MemorySettings settings;

  // The result points into this object and its lambda captures this, so the FakePlatform must stay
  // in place and outlive its users; MainFormTest declares it before the form.
  Platform Get() {
    return {&messages,
            &browser,
            [this]() -> std::unique_ptr<CoordinateLookup> {
              // Read at each request, so a test can switch lookups off after Get. lookupsMade
              // counts the objects handed out, lookups the calls made on them.
              if (!lookupAvailable) return nullptr;
              ++lookupsMade;
              return std::make_unique<RecordingLookup>(lookups);
            },
            &random,
            nullptr,
            nullptr,
            &settings};
  }
};

}  // namespace halvarin::test_support
