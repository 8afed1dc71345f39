#include "engine/Texts.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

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

// A text put together on the stack and copied into its string once:
// appending to the string checks its capacity and ends it anew for every
// piece. Room for the longest text written here, three whole numbers of
// any size and a few words.
class Text {
 public:
  Text& operator<<(std::string_view piece) {
    Reserve(piece.size());
    for (char c : piece) data_[size_++] = c;
    return *this;
  }
  Text& operator<<(char c) {
    Reserve(1);
    data_[size_++] = c;
    return *this;
  }

  // A whole number as FormatWhole writes it; most are degrees, minutes,
  // seconds, months and days, of one or two digits.
  Text& Whole(double x) {
    if (x >= 0 && x < 100) {
      const int n = static_cast<int>(x);
      if (n >= 10) *this << static_cast<char>('0' + n / 10);
      return *this << static_cast<char>('0' + n % 10);
    }
    Reserve(kWholeTextSize);
    size_ = static_cast<std::size_t>(WriteWhole(data_ + size_, x) - data_);
    return *this;
  }

  void CopyTo(std::string& out) const { out.assign(data_, size_); }

 private:
  void Reserve(std::size_t n) const {
    if (n > sizeof data_ - size_) throw std::length_error("engine text longer than its buffer");
  }

  char data_[4 * kWholeTextSize];
  std::size_t size_ = 0;
};

void AppendLords(Text& text, const PeriodLords& lords, std::string_view abbrevs) {
  text << detail::Group(abbrevs, lords.major, 2) << '/' << detail::Group(abbrevs, lords.sub, 2) << '/'
       << detail::Group(abbrevs, lords.subSub, 2);
}

void AppendDate(Text& text, const DateParts& date) {
  text << kDateOrderWords;
  text.Whole(date.month) << '/';
  text.Whole(date.day) << '/';
  text.Whole(date.year);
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
  Text text;
  text.Whole(parts.degrees) << "\u00B0 ";
  text.Whole(parts.minutes) << "' ";
  text.Whole(parts.seconds) << "\" ";
  text << detail::Group(signAbbrevs, parts.sign, 3);
  text.CopyTo(out);
}

void WriteLords(std::string& out, const PeriodLords& lords, std::string_view lordAbbrevs) {
  Text text;
  AppendLords(text, lords, lordAbbrevs);
  text.CopyTo(out);
}

DateParts DatePartsOf(double x) {
  const double day = std::floor(detail::Finite(x) + 0.5);
  // Below 1e12 days every number the arithmetic meets stays below 2^53.
  if (std::fabs(day) < 1e12) return DateOfDayCount(static_cast<std::int64_t>(day));
  return DateOfDayCount(day);
}

void WriteDate(std::string& out, const DateParts& date) {
  Text text;
  AppendDate(text, date);
  text.CopyTo(out);
}

void WriteNextDasha(std::string& out, const NextDasha& next, std::string_view lordAbbrevs) {
  const std::string_view lord = detail::Group(lordAbbrevs, next.lord, 2);
  Text text;
  text << lord << '/' << lord << "  ";
  AppendDate(text, DatePartsOf(next.start));
  text.CopyTo(out);
}

void WriteBalanceDifference(std::string& out, const BalanceSpan& span) {
  Text text;
  if (span.years != 0) text.Whole(span.years) << kYearWord;
  if (span.months != 0) text.Whole(span.months) << kMonthsWord;
  text.Whole(span.days) << kDaysWord;
  text.CopyTo(out);
}

std::string_view MoonSignText(zodiac::Sign sign) { return kMoonSigns[zodiac::Index(sign)]; }

}  // namespace engine
