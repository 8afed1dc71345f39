#include "engine/Texts.h"

#include <cmath>
#include <cstdint>

#include "engine/Checked.h"
#include "engine/Formulas.h"
#include "engine/Numeric.h"

namespace engine {

namespace {

// English and Sanskrit name of the Moon's sign, in zodiac order.
constexpr std::string_view kMoonSigns[zodiac::kSignCount] = {
    TAROVEL_TR("MoonSign", "Aries (Mesha)"),         TAROVEL_TR("MoonSign", "Taurus (Vrishabha)"),
    TAROVEL_TR("MoonSign", "Gemini (Mithuna)"),      TAROVEL_TR("MoonSign", "Cancer (Kataka)"),
    TAROVEL_TR("MoonSign", "Leo (Simha)"),           TAROVEL_TR("MoonSign", "Virgo (Kanya)"),
    TAROVEL_TR("MoonSign", "Libra (Thula)"),         TAROVEL_TR("MoonSign", "Scorpio (Vrishcika)"),
    TAROVEL_TR("MoonSign", "Sagittarius (Dhanush)"), TAROVEL_TR("MoonSign", "Capricorn (Makara)"),
    TAROVEL_TR("MoonSign", "Aquarius (Kumbha)"),     TAROVEL_TR("MoonSign", "Pisces (Meena)"),
};

// A whole number as FormatWhole writes it, appended: most are degrees,
// minutes, seconds, months and days, one or two digits.
void AppendWhole(std::string& out, double x) {
  if (x >= 0 && x < 100) {
    const int n = static_cast<int>(x);
    if (n >= 10) out += static_cast<char>('0' + n / 10);
    out += static_cast<char>('0' + n % 10);
    return;
  }
  char digits[kWholeTextSize];
  out.append(digits, WriteWhole(digits, x));
}

void AppendLords(std::string& out, const PeriodLords& lords, std::string_view abbrevs) {
  out += detail::Group(abbrevs, lords.major, 2);
  out += '/';
  out += detail::Group(abbrevs, lords.sub, 2);
  out += '/';
  out += detail::Group(abbrevs, lords.subSub, 2);
}

void AppendDate(std::string& out, const DateParts& date) {
  out += kDateOrderWords;
  AppendWhole(out, date.month);
  out += '/';
  AppendWhole(out, date.day);
  out += '/';
  AppendWhole(out, date.year);
}

// The date of the day numbered l, by Fliegel and Van Flandern's arithmetic
// with the floor throughout, in whole numbers of either kind (see FloorDiv).
template <class N>
DateParts DateOfDayCount(N l) {
  using detail::FloorDiv;
  l = l + 68569;
  const N n = FloorDiv(4 * l, 146097);
  l = l - FloorDiv(146097 * n + 3, 4);
  const N i = FloorDiv(4000 * (l + 1), 1461001);
  l = l - FloorDiv(1461 * i, 4) + 31;
  const N j = FloorDiv(80 * l, 2447);
  const N day = l - FloorDiv(2447 * j, 80);
  l = FloorDiv(j, 11);
  const N month = j + 2 - 12 * l;
  const N year = 100 * (n - 49) + i + l;
  return {static_cast<double>(month), static_cast<double>(day), static_cast<double>(year)};
}

}  // namespace

LongitudeParts PartsOf(double longitude) {
  const double a = std::fabs(detail::Finite(longitude));
  LongitudeParts p;
  const double D = std::floor(a);
  const double f = a - D;
  p.minutes = std::floor(60 * f);
  p.seconds = std::floor(60 * (60 * f - p.minutes));
  p.sign = std::floor(D / zodiac::kDegreesPerSign);
  p.degrees = D - zodiac::kDegreesPerSign * p.sign;  // what subtracting 30 while D >= 30 leaves (D is whole)
  return p;
}

std::optional<zodiac::Sign> SignOf(const LongitudeParts& parts) {
  if (parts.sign >= zodiac::kSignCount) return std::nullopt;
  return zodiac::SignAt(static_cast<int>(parts.sign));
}

void WriteLongitude(std::string& out, const LongitudeParts& parts, std::string_view signAbbrevs) {
  out.clear();
  AppendWhole(out, parts.degrees);
  out += "\u00B0 ";
  AppendWhole(out, parts.minutes);
  out += "' ";
  AppendWhole(out, parts.seconds);
  out += "\" ";
  out += detail::Group(signAbbrevs, parts.sign, 3);
}

void WriteLords(std::string& out, const PeriodLords& lords, std::string_view lordAbbrevs) {
  out.clear();
  AppendLords(out, lords, lordAbbrevs);
}

DateParts DatePartsOf(double x) {
  const double day = std::floor(detail::Finite(x) + 0.5);
  // Below 1e12 days every number the arithmetic meets stays below 2^53.
  if (std::fabs(day) < 1e12) return DateOfDayCount(static_cast<std::int64_t>(day));
  return DateOfDayCount(day);
}

void WriteDate(std::string& out, const DateParts& date) {
  out.clear();
  AppendDate(out, date);
}

void WriteNextDasha(std::string& out, const NextDasha& next, std::string_view lordAbbrevs) {
  const DateParts date = DatePartsOf(next.start);
  const std::string_view lord = detail::Group(lordAbbrevs, next.lord, 2);
  out.clear();
  out += lord;
  out += '/';
  out += lord;
  out += "  ";
  AppendDate(out, date);
}

void WriteBalanceDifference(std::string& out, const BalanceSpan& span) {
  out.clear();
  if (span.years != 0) {
    AppendWhole(out, span.years);
    out += kYearWord;
  }
  if (span.months != 0) {
    AppendWhole(out, span.months);
    out += kMonthsWord;
  }
  AppendWhole(out, span.days);
  out += kDaysWord;
}

std::string_view MoonSignText(zodiac::Sign sign) { return kMoonSigns[zodiac::Index(sign)]; }

}  // namespace engine
