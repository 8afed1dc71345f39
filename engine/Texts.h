// The engine's texts, written from its values: CalcAscendant and CalcMoon
// write the record's texts with these, and whatever writes those texts
// again (the saved reading, the tool's JSON) can take them from the values
// the same way, byte for byte. The tables are passed in, as the record holds
// them (SignAbbrevs, DashaLords), since a caller may have changed them. Each
// Write replaces the text in `out` and keeps its capacity, so a record that
// is reused stops allocating once it has held its longest texts. Plain C++.
#pragma once

#include <string>
#include <string_view>

#include "engine/EngineState.h"
#include "i18n/Translate.h"
#include "zodiac/Zodiac.h"

namespace engine {

// The words of the texts of dates and differences. The record keeps them in
// English; what shows those texts to people puts these words in their
// language.
inline constexpr char kDateOrderWords[] = TAROVEL_TR("EngineText", "(M/D/Y) ");
inline constexpr char kYearWord[] = TAROVEL_TR("EngineText", " year ");
inline constexpr char kMonthsWord[] = TAROVEL_TR("EngineText", " month(s) ");
inline constexpr char kDaysWord[] = TAROVEL_TR("EngineText", " days");

// A longitude as its text shows it: the whole degrees, minutes and seconds
// within the sign (each truncated) and the sign counted from Aries, 12 or
// more past Pisces (at exactly 360 degrees, say). Of the longitude's
// absolute value; a fault when it is not finite.
struct LongitudeParts {
  double degrees = 0;
  double minutes = 0;
  double seconds = 0;
  double sign = 0;
};
LongitudeParts PartsOf(double longitude);

// The sign of the parts; none past Pisces.
std::optional<zodiac::Sign> SignOf(const LongitudeParts& parts);

// "13° 12' 18\" Pis": the sign's abbreviation is its three letters of
// signAbbrevs (fewer or none where the table is short).
void WriteLongitude(std::string& out, const LongitudeParts& parts, std::string_view signAbbrevs);

// "Ma/Ju/Ve": each lord's two letters of lordAbbrevs (fewer or none where
// the table is short).
void WriteLords(std::string& out, const PeriodLords& lords, std::string_view lordAbbrevs);

// A civil date as the texts write it: month, day and year, whole numbers,
// of a day number rounded to the nearest day (of the Gregorian calendar, by
// Fliegel and Van Flandern's arithmetic, whatever the day number); a fault
// when it is not finite.
struct DateParts {
  double month = 0;
  double day = 0;
  double year = 0;
};
DateParts DatePartsOf(double dayNumber);

// "(M/D/Y) 4/2/2006"
void WriteDate(std::string& out, const DateParts& date);

// "Ma/Ma  (M/D/Y) 4/2/2006": the next major period's lord twice and the day
// it starts; a fault where its day number is not finite, the text unchanged.
void WriteNextDasha(std::string& out, const NextDasha& next, std::string_view lordAbbrevs);

// "1 year 2 month(s) 5 days": years and months only where they are not 0.
void WriteBalanceDifference(std::string& out, const BalanceSpan& span);

// "Taurus (Vrishabha)": the Moon sign's English and Sanskrit names, marked
// for translation in the context "MoonSign".
std::string_view MoonSignText(zodiac::Sign sign);

}  // namespace engine
