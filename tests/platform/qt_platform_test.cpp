#include "platform/qt_platform.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace halvarin {
namespace {

TEST(WebSearchLookup, PercentEncodesTheSearchIntoTheAddress) {
  struct Case {
    QString text;
    QByteArray expected;
  } const cases[] = {
      {"Pune Maharashtra India Latitude Longitude",
       "https://search.example/?q=Pune%20Maharashtra%20India%20Latitude%20Longitude"},
      {"A&B #1 ?x=y", "https://search.example/?q=A%26B%20%231%20%3Fx%3Dy"},
      {QString::fromUtf8("São Paulo"), "https://search.example/?q=S%C3%A3o%20Paulo"},
      {"$(rm -rf ~); `x` 'y' \"z\"",
       "https://search.example/?q=%24%28rm%20-rf%20~%29%3B%20%60x%60%20%27y%27%20%22z%22"},
  };
  for (const auto& c : cases) {
    const QUrl url = WebSearchLookup::Search_Url("https://search.example/?q=", c.text);
    EXPECT_TRUE(url.isValid()) << c.text.toStdString();
    EXPECT_EQ(url.toEncoded(), c.expected) << c.text.toStdString();
  }
}

TEST(WebSearchLookup, HandsTheBrowserOneAddress) {
  test_support::RecordingBrowser browser;
  WebSearchLookup lookup(browser, "https://search.example/?q=");
  lookup.Lookup("Pune Maharashtra India Latitude Longitude", "ignored");
  ASSERT_EQ(browser.opened.size(), 1u);
  EXPECT_EQ(browser.opened[0].host(), "search.example");
  EXPECT_EQ(browser.opened[0].query(QUrl::FullyDecoded),
            "q=Pune Maharashtra India Latitude Longitude");
}

}  // namespace
}  // namespace halvarin
