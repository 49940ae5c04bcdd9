// The small layers that stand in for the platform's services, so that the
// forms can be driven headless in tests. Each has a Qt implementation
// (qt_platform.h) and a test double.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "entry/check_entries.h"

namespace halvarin {

// Modal message boxes titled "Halvarin" with an OK button.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void Show(const QString& text, MessageIcon icon) = 0;
};

// The service that opens an address in the user's default browser. Returns
// false when nothing could be opened; callers that must stay quiet ignore it.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual bool Open(const QUrl& url) = 0;
};

// The outside coordinates look-up: handed a place search text and a page
// address, it shows the user where the place lies. Nothing it returns is used.
class CoordinateLookup {
 public:
  virtual ~CoordinateLookup() = default;
  virtual void Lookup(const QString& searchText, const QString& pageAddress) = 0;
};

// A fresh look-up per use; it may give none when the component cannot be made.
using CoordinateLookupFactory = std::function<std::unique_ptr<CoordinateLookup>()>;

// What the forms are given at start.
struct Platform {
  MessageBoxes* messages = nullptr;
  Browser* browser = nullptr;
  CoordinateLookupFactory coordinateLookup;
};

}  // namespace halvarin
