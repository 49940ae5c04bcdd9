/*
 * Builds web addresses by appending fixed paths to one base set at compile time.
 */
#include "platform/web_pages.h"

namespace halvarin {

std::string_view SiteBaseAddress() { return HALVARIN_SITE_BASE_ADDRESS; }

std::string Page_Address(std::string_view pageKey) {
  std::string address(SiteBaseAddress());
  address += "/halvarin/ssd.php?page=";
  // Nothing is escaped here, so the key must already be valid in a query.
  address += pageKey;
  return address;
}

std::string Program_Page_Address() {
  std::string address(SiteBaseAddress());
  address += "/halvarin/";
  return address;
}

}  // namespace halvarin
