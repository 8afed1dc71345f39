#include "widgets/ProductText.h"

namespace widgets {

namespace {

const char kDescription[] =
    "Tarovel Rorud Uvovaravi computes your Vedic ascendant, the lagna, on the basis of Vedic astrology: "
    "the sign that was rising on the eastern horizon at the moment and place of your birth. It then tells "
    "you in detail the characteristics of people born with that ascendant, from looks and nature to career, "
    "love and health. Read together with your moon sign (Rashi), it helps you understand your positive and "
    "negative traits and make the most of them.";

const char kBusiness[] =
    "Home Business Opportunity. Start your own Internet business and make money online. "
    "Get this software fully branded for your website.";

}  // namespace

QString ProductDescription() { return QString::fromUtf8(kDescription); }

QString BusinessOpportunity() { return QString::fromLatin1(kBusiness); }

QString FullBrandPromotion() { return BusinessOpportunity() + QStringLiteral(" Click here for more details."); }

QString HomePageLink() { return QStringLiteral("Visit us online at www.tarovel-uvovaravi.com"); }

QString MoreDetailsLink() { return QStringLiteral("Click here for more details"); }

QString LicenceAndCredits() {
  return QStringLiteral(
      "Free software under the GNU General Public License, version 3 or (at your option) any later "
      "version; it comes with no warranty. Place data \u00A9 GeoNames (geonames.org), licensed under "
      "CC BY 4.0; time zones from the IANA time zone database. Planets from the Swiss Ephemeris "
      "(\u00A9 Astrodienst AG), free software under the GNU Affero General Public License, version 3, "
      "which combines with this program's licence.");
}

}  // namespace widgets
