/*
 * Checks the refer-a-friend form's five texts one rule at a time and returns the first refusal,
 * with its English message and the box it concerns. Also builds the referral page address, whose
 * query values are trimmed and percent-encoded.
 */
#include "shell/rules/ReferralRules.h"

#include "engine/Numeric.h"

namespace shell {

namespace {

std::string Trimmed(std::string_view text) { return std::string(engine::TrimBlanks(text)); }

// Only asks for an "@" and a "." anywhere, in any order: "a.b@c" passes.
bool LooksLikeAddress(std::string_view text) {
  return text.find('@') != std::string_view::npos && text.find('.') != std::string_view::npos;
}

bool BlankOrUnchanged(const std::string& text, const char* placeholder) {
  const std::string trimmed = Trimmed(text);
  return trimmed.empty() || trimmed == placeholder;
}

}  // namespace

ReferralVerdict CheckReferral(const ReferralTexts& t) {
  if (Trimmed(t.yourEmail) == Trimmed(t.friendEmail))
    return {false, TAROVEL_TR("frmFarewell", "Please Enter Distinct Email Addresses"), ReferralBox::YourEmail};
  // Tested on the untrimmed text. An unchanged email box already fails here, since its English
  // placeholder holds no "@".
  if (!LooksLikeAddress(t.yourEmail))
    return {false, TAROVEL_TR("frmFarewell", "Please Enter Proper Email Address"), ReferralBox::YourEmail};
  if (!LooksLikeAddress(t.friendEmail))
    return {false, TAROVEL_TR("frmFarewell", "Please Enter Proper Email Address"), ReferralBox::FriendEmail};
  if (BlankOrUnchanged(t.yourName, kYourNamePlaceholder))
    return {false, TAROVEL_TR("frmFarewell", "Please Enter Your Name"), ReferralBox::YourName};
  if (BlankOrUnchanged(t.yourEmail, kYourEmailPlaceholder))
    return {false, TAROVEL_TR("frmFarewell", "Please Enter Your Email"), ReferralBox::YourEmail};
  if (BlankOrUnchanged(t.message, kMessagePlaceholder))
    return {false, TAROVEL_TR("frmFarewell", "Please Enter Your Message"), ReferralBox::Message};
  if (BlankOrUnchanged(t.friendName, kFriendNamePlaceholder))
    return {false, TAROVEL_TR("frmFarewell", "Please Enter Your Friend's Name"), ReferralBox::FriendName};
  if (BlankOrUnchanged(t.friendEmail, kFriendEmailPlaceholder))
    return {false, TAROVEL_TR("frmFarewell", "Please Enter Your Friend's Email"), ReferralBox::FriendEmail};
  return {};
}

std::string PercentEncode(std::string_view value) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size() * 3);
  for (const char ch : value) {
    // Cast to unsigned so that a byte above 127 shifts to a digit from 0 to 15; for example 0xC3
    // gives "%C3".
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      // High half of the byte, then the low half: a space (32) becomes "%20" and "@" (64) becomes
      // "%40".
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::string ReferralAddress(std::string_view site, const ReferralTexts& t) {
  const std::string folder = std::string(site) + "/tarovel-free-vedic-ascendant/";
  std::string address = folder + "ssd.php?page=quennel-refer-a-friend";
  // The folder ends the query as taf6 and is encoded too, so its "/" becomes "%2F".
  const std::pair<const char*, std::string> values[] = {
      {"&taf1=", Trimmed(t.yourName)},   {"&taf2=", Trimmed(t.yourEmail)},
      {"&taf3=", Trimmed(t.message)},    {"&taf4=", Trimmed(t.friendName)},
      {"&taf5=", Trimmed(t.friendEmail)}, {"&taf6=", folder},
  };
  for (const auto& [key, value] : values) {
    address += key;
    address += PercentEncode(value);
  }
  return address;
}

}  // namespace shell
