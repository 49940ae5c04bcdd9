// Opening pages of the maker's web site.
#pragma once

#include <QRect>
#include <string_view>

#include "platform/platform.h"

class QLabel;
class QWidget;

namespace halvarin {

// Opens the page address of a page key in the default browser. Whether a
// browser opened is not examined: a link that cannot open does nothing.
void Open_Web_Page(Browser& browser, std::string_view pageKey);

// The slogan link label `Label61` at the head of a form, opening the home
// page, filling the frame `frame` (its width in pixels).
QLabel* Add_Slogan(QWidget* frame, Browser& browser);

struct Banners {
  QLabel* coBrand;    // lblCobrand, opens "co-brand"
  QLabel* fullBrand;  // lblFullBrand, opens "fully-branded"
};

// The two banners of a form, of equal size at the same place; the second
// (the "fully branded" one) lies in front until something raises the other.
Banners Add_Banners(QWidget* frame, const QRect& place, Browser& browser);

}  // namespace halvarin
