/*
 * Turns a page key into a strictly parsed URL and passes it to the browser.
 */
#include "app/web_links.h"

#include "app/web_pages.h"

namespace halvarin {

void Open_Web_Page(Browser& browser, std::string_view pageKey) {
  browser.Open(QUrl(QString::fromStdString(Page_Address(pageKey)), QUrl::StrictMode));
}

}  // namespace halvarin
