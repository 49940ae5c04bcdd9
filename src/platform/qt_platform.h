// The platform services as a desktop session provides them.
#pragma once

#include "platform/platform.h"

namespace halvarin {

class QtMessageBoxes final : public MessageBoxes {
 public:
  void Show(const QString& text, MessageIcon icon) override;
};

class DesktopBrowser final : public Browser {
 public:
  bool Open(const QUrl& url) override;
};

// Opens the browser on a web search for the search text. The search address
// is a build setting; the text is percent-encoded into it, and nothing is
// ever handed to a shell.
class WebSearchLookup final : public CoordinateLookup {
 public:
  WebSearchLookup(Browser& browser, QString searchAddress);
  void Lookup(const QString& searchText, const QString& pageAddress) override;

  // The address the browser is sent to for a search text.
  static QUrl Search_Url(const QString& searchAddress, const QString& searchText);

 private:
  Browser& browser_;
  QString searchAddress_;
};

// The search address this build was configured with.
QString Place_Search_Address();

}  // namespace halvarin
