// Addresses of the maker's web site.
#pragma once

#include <string>
#include <string_view>

namespace halvarin {

// The scheme and host of the maker's web site, without a trailing slash: a
// setting of the build.
std::string_view SiteBaseAddress();

// SiteBaseAddress + "/halvarin/ssd.php?page=" + the key, sent as it stands.
std::string Page_Address(std::string_view pageKey);

// SiteBaseAddress + "/halvarin/": the program's own page.
std::string Program_Page_Address();

}  // namespace halvarin
