// Opening pages of the maker's web site.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace halvarin {

// Opens the page address of a page key in the default browser. Whether a
// browser opened is not examined: a link that cannot open does nothing.
void Open_Web_Page(Browser& browser, std::string_view pageKey);

}  // namespace halvarin
