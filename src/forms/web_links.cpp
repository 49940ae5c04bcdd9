/*
 * Builds a form's clickable labels and sends each click through one function that turns a page key
 * into an address for the browser. The click handlers hold the browser by reference, so it must
 * live as long as the labels can be clicked. The two banners share one rectangle, and a helper
 * object moves the keyboard focus to whichever lies in front.
 */
#include "forms/web_links.h"

#include <QEvent>

#include "forms/form_kit.h"
#include "forms/outreach_texts.h"
#include "platform/web_pages.h"

namespace halvarin {

void Open_Web_Page(Browser& browser, std::string_view pageKey) {
  browser.Open(QUrl(QString::fromStdString(Page_Address(pageKey)), QUrl::StrictMode));
}

QLabel* Add_Slogan(QWidget* frame, Browser& browser) {
  using namespace form_kit;
  // Sized once from the frame as it is now: 200 by 40 pixels gives a label of 192 by 28.
  auto* slogan =
      Make_Link_Label(frame, QStringLiteral("Label61"), QString::fromUtf8(outreach::kSlogan),
                      QRect(4, 6, frame->width() - 8, frame->height() - 12),
                      {kLightYellow, true, true, Qt::AlignCenter});
  QObject::connect(slogan, &ClickLabel::clicked, frame,
                   [&browser] { Open_Web_Page(browser, "home-page"); });
  return slogan;
}

namespace {

// Of two banners stacked in one place, the Tab key stops on the one in
// front, the one a person sees; the other takes the focus when it is raised.
class FrontBannerFocus : public QObject {
 public:
  FrontBannerFocus(QWidget* first, QWidget* second) : QObject(first), banners_{first, second} {
    for (QWidget* banner : banners_) banner->installEventFilter(this);
    Update();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange) Update();
    // False lets the banner handle the event itself.
    return false;
  }

 private:
  void Update() {
    // Qt keeps sibling widgets in stacking order, the topmost last, so the greater index is in
    // front. Both banners must share this parent.
    const QObjectList& order = banners_[0]->parentWidget()->children();
    const bool secondInFront = order.indexOf(banners_[1]) > order.indexOf(banners_[0]);
    QWidget* front = banners_[secondInFront ? 1 : 0];
    QWidget* behind = banners_[secondInFront ? 0 : 1];
    const bool hadFocus = behind->hasFocus();
    front->setFocusPolicy(Qt::StrongFocus);
    behind->setFocusPolicy(Qt::NoFocus);
    // Focus is handed on only if the covered banner held it, so raising a banner takes none from
    // other fields.
    if (hadFocus) front->setFocus(Qt::OtherFocusReason);
  }

  QWidget* banners_[2];
};

}  // namespace

Banners Add_Banners(QWidget* frame, const QRect& place, Browser& browser) {
  using namespace form_kit;
  const LabelLook look{kWhite, true, true, Qt::AlignCenter, 8.25, true};
  auto* coBrand = Make_Link_Label(frame, QStringLiteral("lblCobrand"),
                                  QString::fromUtf8(outreach::kCoBrand), place, look);
  auto* fullBrand = Make_Link_Label(frame, QStringLiteral("lblFullBrand"),
                                    QString::fromUtf8(outreach::kFullBrand), place, look);
  QObject::connect(coBrand, &ClickLabel::clicked, frame,
                   [&browser] { Open_Web_Page(browser, "co-brand"); });
  QObject::connect(fullBrand, &ClickLabel::clicked, frame,
                   [&browser] { Open_Web_Page(browser, "fully-branded"); });
  // The first banner is its QObject parent and deletes it.
  new FrontBannerFocus(coBrand, fullBrand);
  return {coBrand, fullBrand};
}

}  // namespace halvarin
