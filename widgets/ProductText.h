// Texts about the product that several windows show word for word.
#pragma once

#include <QString>

namespace widgets {

// The product's description: the about box's paragraph and the result
// window's about tab.
QString ProductDescription();

// "Home Business Opportunity. ... fully branded for your website." (plain).
QString BusinessOpportunity();

// The same followed by "Click here for more details.": the fully-branded
// promotion link of the main, result and report windows.
QString FullBrandPromotion();

// The link to the product's home page on the about box and the about tab.
QString HomePageLink();

// The link to the fully-branded page beside the business text.
QString MoreDetailsLink();

// The program's licence, the credit the atlas's place data asks for and the
// ephemeris library's licence.
QString LicenceAndCredits();

}  // namespace widgets
