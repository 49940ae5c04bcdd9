// The refer-a-friend form's record and its checks, as plain text rules.
#pragma once

#include <string>
#include <string_view>

#include "birth/outcome.h"

namespace halvarin {

// The five entries, each with blanks (spaces only) removed at both ends; line
// breaks stay.
struct ReferralRecord {
  std::string name;
  std::string email;
  std::string message;
  std::string friendName;
  std::string friendEmail;
};

namespace referral {
inline constexpr std::string_view kNamePlaceholder = "Your Name";
inline constexpr std::string_view kEmailPlaceholder = "Your Email Address";
inline constexpr std::string_view kMessagePlaceholder = "Your Message";
inline constexpr std::string_view kFriendNamePlaceholder = "Friend's Name";
inline constexpr std::string_view kFriendEmailPlaceholder = "Friend's Email Address";
// What the message field holds when the screen loads: not the bare
// placeholder, so it passes the message check untouched.
inline constexpr std::string_view kMessageStart = "Your Message\r\n";

inline constexpr std::string_view kSpaceInEmail = "Email Address Cannot Contain Space";
inline constexpr std::string_view kDistinctEmails = "Please Enter Distinct Email Addresses";
inline constexpr std::string_view kProperEmail = "Please Enter Proper Email Address";
inline constexpr std::string_view kEnterName = "Please Enter Your Name";
inline constexpr std::string_view kEnterMessage = "Please Enter Your Message";
inline constexpr std::string_view kEnterFriendName = "Please Enter Your Friend's Name";
}  // namespace referral

// `text` without the spaces at its ends.
std::string Trim_Spaces(std::string_view text);

ReferralRecord Make_Referral_Record(std::string_view name, std::string_view email,
                                    std::string_view message, std::string_view friendName,
                                    std::string_view friendEmail);

// The e-mail checks of the submit button: distinct, then "@", then "."; done,
// or refused with the form's message.
Check Check_Referral_Emails(const ReferralRecord& record);

// The checks of Tell_A_Friend: name, message and friend's name, each neither
// empty nor its placeholder; done, or refused with the form's message.
Check Check_Referral_Texts(const ReferralRecord& record);

}  // namespace halvarin
