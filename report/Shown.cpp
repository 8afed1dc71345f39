#include "report/Shown.h"

#include <initializer_list>

#include "chart/Chart.h"
#include "engine/Ephemeris.h"
#include "engine/Texts.h"
#include "engine/Vimshottari.h"
#include "i18n/Translate.h"

namespace report {

namespace {

constexpr std::size_t kSignAbbrevLength = 3;

// Each occurrence of the engine's words replaced by its translation.
std::string WithWords(std::string_view text, std::initializer_list<const char*> words) {
  std::string shown(text);
  for (const char* word : words) {
    const std::string_view english = word;
    const std::string translated = i18n::Tr("EngineText", word);
    for (std::size_t at = shown.find(english); at != std::string::npos;
         at = shown.find(english, at + translated.size()))
      shown.replace(at, english.size(), translated);
  }
  return shown;
}

std::string ShownLordAbbrev(int lord) { return i18n::Tr("GrahaAbbrev", engine::LordAbbrev(lord)); }

}  // namespace

std::string SignName(int sign) {
  const std::string_view name = chart::SignName(sign);
  return name.empty() ? std::string() : i18n::Tr("Sign", name);
}

std::string LordName(int lord) {
  const std::string_view name = engine::LordName(lord);
  return name.empty() ? std::string() : i18n::Tr("Graha", name);
}

std::string ShownLongitude(std::string_view text) {
  if (text.size() < kSignAbbrevLength) return std::string(text);
  const std::string_view abbrev = text.substr(text.size() - kSignAbbrevLength);
  const std::string_view abbrevs = engine::SignAbbrevsTable();
  for (std::size_t at = 0; at < abbrevs.size(); at += kSignAbbrevLength)
    if (abbrevs.substr(at, kSignAbbrevLength) == abbrev)
      return std::string(text.substr(0, text.size() - kSignAbbrevLength)) + i18n::Tr("SignAbbrev", abbrev);
  return std::string(text);
}

std::string ShownLords(const engine::PeriodLords& lords) {
  return ShownLordAbbrev(lords.major) + '/' + ShownLordAbbrev(lords.sub) + '/' + ShownLordAbbrev(lords.subSub);
}

std::string ShownNextDasha(const engine::NextDasha& next) {
  const std::string lord = ShownLordAbbrev(next.lord);
  return lord + '/' + lord + "  " + WithWords(engine::DayNumberToDate(next.start), {engine::kDateOrderWords});
}

std::string ShownBalanceDifference(std::string_view text) {
  return WithWords(text, {engine::kYearWord, engine::kMonthsWord, engine::kDaysWord});
}

}  // namespace report
