/*
 * Gives the product's fixed texts in the user's language, each looked up under the "ProductText"
 * context at call time, so the translators installed then decide the wording. The two long texts
 * sit in arrays marked with QT_TRANSLATE_NOOP, which only marks them for extraction and keeps the
 * English as the lookup key. The other texts are translated where they are written.
 * FullBrandPromotion builds on BusinessOpportunity, so a change to the business text shows in
 * both.
 */
#include "widgets/ProductText.h"

#include <QCoreApplication>

namespace widgets {

namespace {

// The product's words in the user's language; its name stays as it is.
QString Translated(const char* text) { return QCoreApplication::translate("ProductText", text); }

// The context named here must match the one Translated passes, or the lookup finds no translation
// and the English is shown.
const char kDescription[] = QT_TRANSLATE_NOOP(
    "ProductText",
    "Tarovel Rorud Uvovaravi computes your Vedic ascendant, the lagna, on the basis of Vedic astrology: "
    "the sign that was rising on the eastern horizon at the moment and place of your birth. It then tells "
    "you in detail the characteristics of people born with that ascendant, from looks and nature to career, "
    "love and health. Read together with your moon sign (Rashi), it helps you understand your positive and "
    "negative traits and make the most of them.");

const char kBusiness[] = QT_TRANSLATE_NOOP("ProductText",
                                           "Home Business Opportunity. Start your own Internet business and make "
                                           "money online. Get this software fully branded for your website.");

}  // namespace

QString ProductDescription() { return Translated(kDescription); }

QString BusinessOpportunity() { return Translated(kBusiness); }

QString FullBrandPromotion() {
  // The sentence is its own translatable template, with %1 standing for the business text, so a
  // translator can place it; the business text is translated first and then put in.
  return QCoreApplication::translate("ProductText", "%1 Click here for more details.").arg(BusinessOpportunity());
}

QString HomePageLink() {
  return QCoreApplication::translate("ProductText", "Visit us online at www.tarovel-uvovaravi.com");
}

QString MoreDetailsLink() { return QCoreApplication::translate("ProductText", "Click here for more details"); }

QString LicenceAndCredits() {
  return QCoreApplication::translate(
      "ProductText",
      "Free software under the GNU General Public License, version 3 or (at your option) any later "
      "version; it comes with no warranty. Place data \u00A9 GeoNames (geonames.org), licensed under "
      "CC BY 4.0; time zones from the IANA time zone database. Planets from the Swiss Ephemeris "
      "(\u00A9 Astrodienst AG), free software under the GNU Affero General Public License, version 3, "
      "which combines with this program's licence.");
}

}  // namespace widgets
