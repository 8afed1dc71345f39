// The sixteen divisional charts as the command-line tool writes them with
// --vargas: JSON objects, CSV columns and the text table. Internal to the
// command-line tool.
#pragma once

#include <cstddef>
#include <string>

#include "planets/Planets.h"

namespace cli {

// `{"D1":"Ari",...,"D60":"Pis"}`: a longitude's sign in each, abbreviated
// as the engine abbreviates them.
void AppendVargasJson(std::string& out, double longitude);

// The CSV columns: the ascendant's sixteen, then each graha's, named as the
// body and the varga: ",asc_d1,...,asc_d60,sun_d1,...,ketu_d60".
inline constexpr std::size_t kVargasCsvColumns = (1 + planets::kGrahaCount) * zodiac::kVargaCount;
const std::string& VargasCsvHeader();
void AppendVargasCsv(std::string& out, const planets::Positions& positions);

// "Divisional charts:", then the report's table: a line a body, its signs
// in the user's language under the vargas' keys, vargottama marked.
void AppendVargasText(std::string& out, const planets::Positions& positions);

}  // namespace cli
