#include "report/Vargas.h"

#include <optional>

#include "report/Shown.h"

namespace report {

using i18n::Tr;

std::string VargaName(zodiac::Varga varga) {
  return std::string(zodiac::Key(varga)) + ' ' + Tr("Varga", zodiac::Name(varga));
}

Table VargaTable(const planets::Positions& positions) {
  Table table;
  table.kind = TableKind::Vargas;
  table.headers.push_back(Tr("Report", "Body"));
  for (const zodiac::Varga varga : zodiac::kVargas) table.headers.emplace_back(zodiac::Key(varga));
  table.headers.push_back(Tr("Report", kVargottama));
  const std::string vargottama = Tr("Report", kVargottama);
  const auto row = [&](std::string body, const planets::Placement& place) {
    const zodiac::VargaSigns signs = zodiac::SignsIn(place.longitude);
    TableRow r;
    r.cells.push_back(std::move(body));
    for (const zodiac::Sign sign : signs) r.cells.push_back(Tr("SignAbbrev", zodiac::Abbrev(sign)));
    r.cells.push_back(zodiac::IsVargottama(signs) ? vargottama : "");
    table.rows.push_back(std::move(r));
  };
  row(Tr("Report", "Ascendant"), positions.ascendant);
  for (const planets::GrahaPosition& g : positions.grahas) row(Tr("Graha", zodiac::Name(g.graha)), g.place);
  return table;
}

}  // namespace report
