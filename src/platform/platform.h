// The small layers that stand in for the platform's services, so that the
// forms can be driven headless in tests. Each has a Qt implementation
// (qt_platform.h) and a test double.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "birth/check_entries.h"

class QPagedPaintDevice;
class QWidget;

namespace halvarin {

// Modal message boxes titled "Halvarin".
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // A notice with an OK button.
  virtual void Show(const QString& text, MessageIcon icon) = 0;
  // A question with Yes and No buttons; true for Yes.
  virtual bool Ask(const QString& text, MessageIcon icon) = 0;
  // A question with Yes, No and Cancel buttons; Esc and the close box cancel.
  // True for Yes, false for No, nothing for Cancel.
  virtual std::optional<bool> Ask_Or_Cancel(const QString& text, MessageIcon icon) = 0;
  // A question answered by one of `answers`, a button each in their order,
  // the first the default; Esc and the close box take the last. The
  // position of the answer chosen.
  virtual std::size_t Choose(const QString& text, MessageIcon icon, const QStringList& answers) = 0;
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

// The per-user settings store, addressed by section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or nothing when the key is missing.
  virtual std::optional<QString> Read(const QString& section, const QString& key) = 0;
  // False when the value could not be stored.
  virtual bool Write(const QString& section, const QString& key, const QString& value) = 0;
};

// Today's date by the system clock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDate Today() = 0;
};

// The program's random-number generator.
class RandomNumbers {
 public:
  virtual ~RandomNumbers() = default;
  virtual void Seed_From_Clock() = 0;
  // A whole number from low to high, each equally likely.
  virtual int Draw(int low, int high) = 0;
};

// The test whether another copy of the program is already running. The first
// copy to ask holds the claim for as long as it runs.
class SingleInstance {
 public:
  virtual ~SingleInstance() = default;
  virtual bool Another_Copy_Running() = 0;
};

// The standard file dialogs for saving and opening.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The file the user chose, or nothing when the dialog was cancelled. The
  // dialog is titled `title` ("Save Reading As"). `filters` are offered, the first selected;
  // `chosenFilter` receives the filter the user left selected.
  virtual std::optional<QString> Save_File_Name(QWidget* parent, const QString& title,
                                                const QString& suggested,
                                                const QStringList& filters,
                                                QString* chosenFilter) = 0;
  // The existing file the user chose to open, or nothing when the dialog was
  // cancelled. The dialog is titled `title` ("Import Births"), starts in
  // `folder` and offers `filters`, the first selected.
  virtual std::optional<QString> Open_File_Name(QWidget* parent, const QString& title,
                                                const QString& folder,
                                                const QStringList& filters) = 0;
};

// The standard print dialog, worked from the keyboard from start to end.
// `paint` draws the pages on the printer the user chose.
class Printing {
 public:
  virtual ~Printing() = default;
  virtual void Print(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) = 0;
};

// What the forms are given at start.
struct Platform {
  MessageBoxes* messages = nullptr;
  Browser* browser = nullptr;
  CoordinateLookupFactory coordinateLookup;
  RandomNumbers* random = nullptr;
  FileDialogs* files = nullptr;
  Printing* printing = nullptr;
  // Where the forms keep the user's choices between runs.
  SettingsStore* settings = nullptr;
};

}  // namespace halvarin
