/*
 * Turns the form's raw entries into a trimmed record, then judges it in two separate passes, one
 * for the addresses and one for the texts. Both passes compare exactly, so they rely on the
 * trimming done when the record is made.
 */
#include "forms/referral.h"

namespace halvarin {

std::string Trim_Spaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Some character other than a space exists by now, so `last` is at least `first`: "  ab " gives
  // 2 and 3, a length of 2.
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

ReferralRecord Make_Referral_Record(std::string_view name, std::string_view email,
                                    std::string_view message, std::string_view friendName,
                                    std::string_view friendEmail) {
  return {Trim_Spaces(name), Trim_Spaces(email), Trim_Spaces(message), Trim_Spaces(friendName),
          Trim_Spaces(friendEmail)};
}

Check Check_Referral_Emails(const ReferralRecord& record) {
  // Two empty addresses are equal as well, so they are refused here, before the search for "@".
  if (record.email == record.friendEmail) return Refuse(std::string(referral::kDistinctEmails));
  for (const char required : {'@', '.'}) {
    if (record.email.find(required) == std::string::npos ||
        record.friendEmail.find(required) == std::string::npos) {
      return Refuse(std::string(referral::kProperEmail));
    }
  }
  return {};
}

Check Check_Referral_Texts(const ReferralRecord& record) {
  const auto missing = [](const std::string& text, std::string_view placeholder) {
    return text.empty() || text == placeholder;
  };
  if (missing(record.name, referral::kNamePlaceholder))
    return Refuse(std::string(referral::kEnterName));
  if (missing(record.message, referral::kMessagePlaceholder))
    return Refuse(std::string(referral::kEnterMessage));
  if (missing(record.friendName, referral::kFriendNamePlaceholder)) {
    return Refuse(std::string(referral::kEnterFriendName));
  }
  return {};
}

}  // namespace halvarin
