// How sure the ascendant and the Moon's places are when the birth time is
// known only roughly, in words: the birth time's windows (birth/BirthTime.h)
// as the result window's Birth Time tab, its band and the printed report
// show them. Plain C++.
#pragma once

#include <string>
#include <vector>

#include "birth/BirthTime.h"
#include "natal/Chart.h"
#include "i18n/Translate.h"

namespace report {

// In English; shown in the user's language (i18n::Tr("BirthTime", ...)).
inline constexpr char kBirthTimeHeading[] = TAROVEL_TR("BirthTime", "Birth Time: ");
inline constexpr char kBirthTimeUnavailable[] =
    TAROVEL_TR("BirthTime", "How sure the ascendant is could not be worked out for this birth.");

// One of the Moon's windows: what stays the same, and from when to when.
struct WindowRow {
  std::string what;   // "Moon sign", "Nakshatra", "Pada"
  std::string value;  // "Libra", "Swati", "4"
  std::string from;   // "05:40 on 31 Dec 1999"; an open end adds " or earlier"
  std::string to;     // "16:21 on 2 Jan 2000"; an open end adds " or later"
  friend bool operator==(const WindowRow&, const WindowRow&) = default;
};

// One run of the day's rising signs.
struct RisingSignRow {
  std::string sign;    // "Pisces"
  std::string from;    // "11:23", "23:15, 31 Dec", "00:00, 31 May or earlier"
  std::string to;      // "12:48"
  std::string length;  // "1 h 26 min", "at least 36 h"
  bool birth = false;  // the run that holds the birth minute
  friend bool operator==(const RisingSignRow&, const RisingSignRow&) = default;
};

struct BirthTimeSummary {
  bool available = false;   // the windows could be found for this birth
  std::string sentence;     // "Pisces rises here from 11:23 to 12:48; born up to ..."
  std::string bandText;     // the same, short: "rises 11:23–12:48"
  std::string day;          // the birth date the rising signs cover: "1 Jan 2000"
  std::vector<WindowRow> moon;  // sign, nakshatra, pada; empty without the Moon
  std::vector<RisingSignRow> rising;
  // Whose clock the times are read in, and the changes of the clocks the
  // windows and the day's signs cross: "Times are the birthplace's clock
  // time ..."
  std::string clockNote;
};

// Nothing is available for a chart without its ascendant. Costs the one
// search of birth::FindTimeWindows, well under a millisecond: call it once
// per reading.
BirthTimeSummary DescribeBirthTime(const natal::Chart& chart);

// "Pisces rises here from 11:23 to 12:48; born up to 37 minutes earlier or
// 48 minutes later, the ascendant stays Pisces." A time on another date than
// the birth's names its date ("23:15 on 31 Dec 1999"); an open end says so
// ("from 00:00 on 31 May 2000 or earlier", "at least 2160 minutes earlier").
// Each case is a sentence of its own, so that a translation words it whole.
std::string AscendantWindowSentence(const birth::AscendantWindow& window);

// "45 min", "1 h 26 min", "2 h"; an open run is "at least" that long.
std::string LengthText(int minutes, bool open = false);

}  // namespace report
