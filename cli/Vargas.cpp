/*
 * Writes the sign a longitude takes in every varga. The JSON form is an object, the CSV form is a
 * header and row cells for the ascendant and each graha, and the text form is the report's varga
 * table aligned in columns. JSON and CSV take their signs straight from zodiac::SignsIn and pair
 * them with kVargas in order. Because the header is built in that same varga order, after the
 * ascendant then the grahas of kGrahas, the cells line up with it. The text goes through
 * report::VargaTable instead.
 */
#include "cli/Vargas.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "cli/Output.h"
#include "report/Vargas.h"

namespace cli {

void AppendVargasJson(std::string& out, double longitude) {
  const zodiac::VargaSigns signs = zodiac::SignsIn(longitude);
  out += '{';
  // signs[i] is paired with kVargas[i], which relies on SignsIn giving one sign a varga in that
  // order.
  for (std::size_t i = 0; i < signs.size(); ++i) {
    if (i) out += ',';
    out += '"';
    out += zodiac::Key(zodiac::kVargas[i]);
    out += "\":\"";
    out += zodiac::Abbrev(signs[i]);  // three letters, nothing to escape
    out += '"';
  }
  out += '}';
}

const std::string& VargasCsvHeader() {
  // The header is built on the first call and kept for later calls.
  static const std::string header = [] {
    std::vector<std::string> bodies{"asc"};
    for (const zodiac::Graha g : zodiac::kGrahas) {
      std::string name(zodiac::Name(g));
      // Graha names are lowercased, so "Sun" becomes "sun".
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      bodies.push_back(std::move(name));
    }
    std::string text;
    for (const std::string& body : bodies)
      for (const zodiac::Varga v : zodiac::kVargas) {
        std::string key(zodiac::Key(v));
        // The key's first character is replaced by 'd', so "D9" becomes "d9" and the column is
        // named "sun_d9".
        key[0] = 'd';
        ((text += ',') += body) += '_' + key;
      }
    return text;
  }();
  return header;
}

void AppendVargasCsv(std::string& out, const planets::Positions& positions) {
  const auto append = [&out](double longitude) {
    // Each sign is written as its own comma-led cell, one per varga.
    for (const zodiac::Sign sign : zodiac::SignsIn(longitude)) (out += ',') += zodiac::Abbrev(sign);
  };
  append(positions.ascendant.longitude);
  for (const planets::GrahaPosition& g : positions.grahas) append(g.place.longitude);
}

void AppendVargasText(std::string& out, const planets::Positions& positions) {
  const report::Table table = report::VargaTable(positions);
  // Each column as wide as its widest cell, two blanks between.
  std::vector<std::size_t> widths(table.headers.size(), 0);
  const auto measure = [&widths](const std::vector<std::string>& cells) {
    // Cells past the header count are neither measured nor written.
    for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c)
      widths[c] = std::max(widths[c], DisplayWidth(cells[c]));
  };
  measure(table.headers);
  for (const report::TableRow& row : table.rows) measure(row.cells);
  const auto line = [&](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
      text += cells[c];
      // Each cell but the last is padded to its column width plus two blanks. Trailing blanks are
      // then trimmed from the line.
      if (c + 1 < cells.size()) text.append(widths[c] + 2 - DisplayWidth(cells[c]), ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    (out += text) += '\n';
  };
  out += i18n::Tr("Report", report::kVargasHeading);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  out += '\n';
  line(table.headers);
  for (const report::TableRow& row : table.rows) line(row.cells);
}

}  // namespace cli
