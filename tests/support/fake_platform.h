// Test doubles of the platform services: they record what the program asks
// of them and never block.
#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace halvarin::test_support {

struct ShownMessage {
  QString text;
  MessageIcon icon;
};

class RecordingMessages final : public MessageBoxes {
 public:
  void Show(const QString& text, MessageIcon icon) override { shown.push_back({text, icon}); }
  std::vector<ShownMessage> shown;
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

  Platform Get() {
    return {&messages, &browser, [this]() -> std::unique_ptr<CoordinateLookup> {
              if (!lookupAvailable) return nullptr;
              ++lookupsMade;
              return std::make_unique<RecordingLookup>(lookups);
            }};
  }
};

}  // namespace halvarin::test_support
