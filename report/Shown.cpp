#include "report/Shown.h"

#include "engine/Numeric.h"
#include "engine/Texts.h"
#include "engine/Vimshottari.h"
#include "i18n/Translate.h"

namespace report {

namespace {

using i18n::Tr;

std::string ShownLordAbbrev(int lord) { return Tr("GrahaAbbrev", engine::LordAbbrev(lord)); }

// The numbers of a longitude's text, without the sign's abbreviation.
std::string Written(const engine::LongitudeParts& parts) {
  std::string text;
  engine::WriteLongitude(text, parts, {});
  while (!text.empty() && text.back() == ' ') text.pop_back();  // where the abbreviation would follow
  return text;
}

}  // namespace

std::string SignName(zodiac::Sign sign) { return Tr("Sign", zodiac::Name(sign)); }

std::string LordName(int lord) {
  const std::string_view name = engine::LordName(lord);
  return name.empty() ? std::string() : Tr("Graha", name);
}

std::string ShownLongitude(double longitude) {
  const engine::LongitudeParts parts = engine::PartsOf(longitude);
  std::string text;
  engine::WriteLongitude(text, parts, {});  // the numbers; the abbreviation in the user's language
  if (const std::optional<zodiac::Sign> sign = engine::SignOf(parts)) text += Tr("SignAbbrev", zodiac::Abbrev(*sign));
  return text;
}

std::string ShownDegrees(double longitude) { return Written(engine::PartsOf(longitude)); }

std::string ShownAngle(double degrees) {
  engine::LongitudeParts parts = engine::PartsOf(degrees);
  parts.degrees += zodiac::kDegreesPerSign * parts.sign;
  parts.sign = 0;
  return Written(parts);
}

std::string ShownLords(const engine::PeriodLords& lords) {
  return ShownLordAbbrev(lords.major) + '/' + ShownLordAbbrev(lords.sub) + '/' + ShownLordAbbrev(lords.subSub);
}

std::string ShownNextDasha(const engine::NextDasha& next) {
  const std::string lord = ShownLordAbbrev(next.lord);
  const engine::DateParts date = engine::DatePartsOf(next.start);
  // The date in the order its words name, one pattern: "(M/D/Y) 4/2/2006" in
  // English, the day first where the reader puts it first.
  return lord + '/' + lord + "  " +
         i18n::Arg(Tr("EngineText", "(M/D/Y) %1/%2/%3"),
                   {engine::FormatWhole(date.month), engine::FormatWhole(date.day), engine::FormatWhole(date.year)});
}

std::string ShownBalanceDifference(const engine::BalanceSpan& span) {
  std::string text;
  if (span.years != 0) text += engine::FormatWhole(span.years) + Tr("EngineText", engine::kYearWord);
  if (span.months != 0) text += engine::FormatWhole(span.months) + Tr("EngineText", engine::kMonthsWord);
  return text + engine::FormatWhole(span.days) + Tr("EngineText", engine::kDaysWord);
}

}  // namespace report
