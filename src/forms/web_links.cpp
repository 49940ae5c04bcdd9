/*
 * Link labels are put on a caller's frame and wired so that a click turns a page key into an
 * address for the browser. The click handlers keep only a reference to the browser, so it must
 * outlive the frame, whose destruction ends the connections.
 */
#include "forms/web_links.h"

#include "forms/form_kit.h"
#include "forms/outreach_texts.h"
#include "platform/web_pages.h"

namespace halvarin {

void Open_Web_Page(Browser& browser, std::string_view pageKey) {
  browser.Open(QUrl(QString::fromStdString(Page_Address(pageKey)), QUrl::StrictMode));
}

QLabel* Add_Slogan(QWidget* frame, Browser& browser) {
  using namespace form_kit;
  // The size is read once, so the frame needs its size before this call: 300 by 40 gives a label
  // of 292 by 28.
  auto* slogan =
      Make_Link_Label(frame, QStringLiteral("Label61"), QString::fromUtf8(outreach::kSlogan),
                      QRect(4, 6, frame->width() - 8, frame->height() - 12),
                      {kLightYellow, true, true, Qt::AlignCenter});
  QObject::connect(slogan, &ClickLabel::clicked, frame,
                   [&browser] { Open_Web_Page(browser, "home-page"); });
  return slogan;
}

Banners Add_Banners(QWidget* frame, const QRect& place, Browser& browser) {
  using namespace form_kit;
  const LabelLook look{kWhite, true, true, Qt::AlignCenter, 8.25, true};
  auto* coBrand = Make_Link_Label(frame, QStringLiteral("lblCobrand"),
                                  QString::fromUtf8(outreach::kCoBrand), place, look);
  // Qt stacks a later sibling above an earlier one, so creating this label second is what puts it
  // in front.
  auto* fullBrand = Make_Link_Label(frame, QStringLiteral("lblFullBrand"),
                                    QString::fromUtf8(outreach::kFullBrand), place, look);
  QObject::connect(coBrand, &ClickLabel::clicked, frame,
                   [&browser] { Open_Web_Page(browser, "co-brand"); });
  QObject::connect(fullBrand, &ClickLabel::clicked, frame,
                   [&browser] { Open_Web_Page(browser, "fully-branded"); });
  return {coBrand, fullBrand};
}

}  // namespace halvarin
