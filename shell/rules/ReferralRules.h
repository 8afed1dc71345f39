// The refer-a-friend form of the exit window, without the window: its
// checks, in the order the user meets them, and the referral address.
// Plain C++.
#pragma once

#include <string>
#include <string_view>

#include "i18n/Translate.h"

namespace shell {

// What the five boxes hold (placeholders included, as typed).
struct ReferralTexts {
  std::string yourName, yourEmail, message, friendName, friendEmail;
};

// The placeholder shown in each box until the user types. In English: the
// window shows them in the user's language and hands an unchanged box to
// the checks as its English placeholder.
inline constexpr char kYourNamePlaceholder[] = TAROVEL_TR("frmFarewell", "Your Name");
inline constexpr char kYourEmailPlaceholder[] = TAROVEL_TR("frmFarewell", "Your Email Address");
inline constexpr char kMessagePlaceholder[] = TAROVEL_TR("frmFarewell", "Your Message");
inline constexpr char kFriendNamePlaceholder[] = TAROVEL_TR("frmFarewell", "Friend's Name");
inline constexpr char kFriendEmailPlaceholder[] = TAROVEL_TR("frmFarewell", "Friend's Email Address");

// Which box a refusal concerns.
enum class ReferralBox { None, YourName, YourEmail, Message, FriendName, FriendEmail };

struct ReferralVerdict {
  bool ok = true;
  std::string message;  // in English; the window shows it in the user's language
  ReferralBox box = ReferralBox::None;
};

// The same address twice, then an address without "@" or ".", then a box
// left blank or unchanged.
ReferralVerdict CheckReferral(const ReferralTexts& texts);

// Percent-encodes every byte but the unreserved ones (letters, digits, "-",
// ".", "_", "~"), so a value can never change the address around it.
std::string PercentEncode(std::string_view value);

// The referral page with the five trimmed texts and the product's folder as
// the query values taf1 to taf6, each percent-encoded.
std::string ReferralAddress(std::string_view siteAddress, const ReferralTexts& texts);

}  // namespace shell
