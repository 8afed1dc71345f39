// The sixteen divisional charts in words: a varga's name as the chooser and
// the captions show it, and the table of every body's sign in each, with
// vargottama marked. Plain C++.
#pragma once

#include <string>

#include "i18n/Translate.h"
#include "planets/Planets.h"
#include "report/Table.h"
#include "zodiac/Varga.h"

namespace report {

inline constexpr char kVargasHeading[] = TAROVEL_TR("Report", "Divisional Charts: ");
inline constexpr char kVargottama[] = TAROVEL_TR("Report", "Vargottama");

// "D10 Dasamsa": the key, then the name in the user's language.
std::string VargaName(zodiac::Varga varga);

// "Dasamsa (D10)": the name in the user's language, then the key; the
// caption over a varga's chart, on the Chart tab and in the report.
std::string VargaCaption(zodiac::Varga varga);

// The ascendant's and each graha's sign (abbreviated) in D1 .. D60, a row a
// body with its full name first, and "Vargottama" last where the rasi and
// navamsa signs agree. The headers are the body, the vargas' keys and the
// word.
Table VargaTable(const planets::Positions& positions);

// The same turned for paper, where sixteen columns do not fit: a row a
// varga ("D10 Dasamsa"), a column a body (its abbreviation), and a last
// row "Vargottama" with a check mark under the bodies that are.
Table VargaTableByVarga(const planets::Positions& positions);

}  // namespace report
