/*
 * Builds the varga names and two tables of each body's sign in every divisional chart. Both tables
 * read the signs through zodiac::SignsIn on each body's longitude, the ascendant first and then
 * the grahas in the order `positions` holds them. VargaTable gives a row per body;
 * VargaTableByVarga turns it over, with a row per varga and a column per body.
 */
#include "report/Vargas.h"

#include <optional>
#include <vector>

#include "report/Shown.h"

namespace report {

using i18n::Tr;

std::string VargaName(zodiac::Varga varga) {
  return std::string(zodiac::Key(varga)) + ' ' + Tr("Varga", zodiac::Name(varga));
}

std::string VargaCaption(zodiac::Varga varga) {
  // The name fills %1 and the key %2, so a translation may move or reorder them inside the
  // pattern.
  return i18n::Arg(Tr("Report", "%1 (%2)"), {Tr("Varga", zodiac::Name(varga)), zodiac::Key(varga)});
}

Table VargaTable(const planets::Positions& positions) {
  Table table;
  table.kind = TableKind::Vargas;
  table.headers.push_back(Tr("Report", "Body"));
  for (const zodiac::Varga varga : zodiac::kVargas) table.headers.emplace_back(zodiac::Key(varga));
  table.headers.push_back(Tr("Report", kVargottama));
  // Translated once, outside the lambda, and reused for every row that is vargottama.
  const std::string vargottama = Tr("Report", kVargottama);
  const auto row = [&](std::string body, const planets::Placement& place) {
    const zodiac::VargaSigns signs = zodiac::SignsIn(place.longitude);
    TableRow r;
    r.cells.push_back(std::move(body));
    for (const zodiac::Sign sign : signs) r.cells.push_back(Tr("SignAbbrev", zodiac::Abbrev(sign)));
    // A row that is not vargottama still gets an empty cell, so that every row is as wide as the
    // headers.
    r.cells.push_back(zodiac::IsVargottama(signs) ? vargottama : "");
    table.rows.push_back(std::move(r));
  };
  row(Tr("Report", "Ascendant"), positions.ascendant);
  for (const planets::GrahaPosition& g : positions.grahas) row(Tr("Graha", zodiac::Name(g.graha)), g.place);
  return table;
}

Table VargaTableByVarga(const planets::Positions& positions) {
  // The ascendant goes in first so that it lines up with the "Asc" header. Each graha pushed below
  // adds its signs and its header together, keeping the columns paired.
  std::vector<zodiac::VargaSigns> bodies{zodiac::SignsIn(positions.ascendant.longitude)};
  Table table;
  table.kind = TableKind::Vargas;
  table.headers = {Tr("Report", "Varga"), Tr("GrahaAbbrev", "Asc")};
  for (const planets::GrahaPosition& g : positions.grahas) {
    bodies.push_back(zodiac::SignsIn(g.place.longitude));
    table.headers.push_back(Tr("GrahaAbbrev", zodiac::Abbrev(g.graha)));
  }
  for (std::size_t v = 0; v < zodiac::kVargas.size(); ++v) {
    TableRow row;
    row.cells.push_back(VargaName(zodiac::kVargas[v]));
    // signs[v] is read as the sign in kVargas[v], the same order that VargaTable's headers take
    // from kVargas.
    for (const zodiac::VargaSigns& signs : bodies) row.cells.push_back(Tr("SignAbbrev", zodiac::Abbrev(signs[v])));
    table.rows.push_back(std::move(row));
  }
  TableRow vargottama;
  vargottama.cells.push_back(Tr("Report", kVargottama));
  for (const zodiac::VargaSigns& signs : bodies) vargottama.cells.push_back(zodiac::IsVargottama(signs) ? "\u2713" : "");
  table.rows.push_back(std::move(vargottama));
  return table;
}

}  // namespace report
