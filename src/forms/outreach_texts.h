// The texts of the link label and the two banners that every form carries.
#pragma once

namespace halvarin::outreach {

// The slogan at the head of the main form and the display.
inline constexpr const char* kSlogan =
    "The web's best Sabian symbol discussion board. Visit us now!";

inline constexpr const char* kCoBrand =
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
    "site's name &  link here. See \"Help\" for details.    Click Here for more info on "
    "co-branding.";

inline constexpr const char* kFullBrand =
    "Home Business Opportunity. Start your own Internet business and make money online. Get this "
    "software fully branded for your website. Click here for more details.";

}  // namespace halvarin::outreach
