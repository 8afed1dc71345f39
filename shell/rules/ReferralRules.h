// The refer-a-friend form of the exit window, without the window: its
// checks, in the order the user meets them, and the referral address.
// Plain C++.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// What the five boxes hold (placeholders included, as typed).
struct ReferralTexts {
  std::string yourName, yourEmail, message, friendName, friendEmail;
};

// The placeholder shown in each box until the user types.
inline constexpr char kYourNamePlaceholder[] = "Your Name";
inline constexpr char kYourEmailPlaceholder[] = "Your Email Address";
inline constexpr char kMessagePlaceholder[] = "Your Message";
inline constexpr char kFriendNamePlaceholder[] = "Friend's Name";
inline constexpr char kFriendEmailPlaceholder[] = "Friend's Email Address";

// Which box a refusal concerns.
enum class ReferralBox { None, YourName, YourEmail, Message, FriendName, FriendEmail };

struct ReferralVerdict {
  bool ok = true;
  std::string message;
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
