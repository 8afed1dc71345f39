// The panchanga of a birth in words (panchanga/Panchanga.h gives it as
// values): the vara, the tithi, the nakshatra, the yoga and the karana, the
// tithi's, yoga's and karana's first and last minute, and the day's sunrise
// and sunset, as the result window's Panchanga tab, the printed report and
// the tool's text show them. Plain C++.
#pragma once

#include <string>
#include <vector>

#include "natal/Chart.h"
#include "i18n/Translate.h"
#include "panchanga/Panchanga.h"
#include "report/Summary.h"

namespace report {

// In English; shown in the user's language (i18n::Tr("Panchanga", ...)).
inline constexpr char kPanchangaHeading[] = TAROVEL_TR("Panchanga", "Panchanga: ");
inline constexpr char kPanchangaUnavailable[] =
    TAROVEL_TR("Panchanga", "The panchanga could not be worked out for this birth.");
inline constexpr char kPanchangaTimesNote[] =
    TAROVEL_TR("Panchanga", "Times are the birthplace's clock time in the zone entered. Each anga runs from the "
                            "first minute shown to the end of the last; sunrise and sunset are those of the Sun's "
                            "upper limb, with the refraction of the standard atmosphere.");

// The note on the times, for a chart read on the place's clocks.
inline constexpr char kPanchangaPlaceTimesNote[] =
    TAROVEL_TR("Panchanga", "Times are the birthplace's clock time, each as its clocks then showed it. Each anga runs "
                            "from the first minute shown to the end of the last; sunrise and sunset are those of the "
                            "Sun's upper limb, with the refraction of the standard atmosphere.");

struct PanchangaSummary {
  bool available = false;  // false for a birth not computed, or where the library refused its date
  std::string timesNote;   // whose clock the times are on (kPanchangaTimesNote or kPanchangaPlaceTimesNote), shown
  // Vara, Tithi, Nakshatra, Yoga, Karana, Sunrise and Sunset, in that
  // order, each of its own kind.
  std::vector<Fact> facts;
  std::string varaNote;  // where the vara is not simply the date's weekday after sunrise
};

// The panchanga of the chart's birth (panchanga::Compute, a quarter of a
// millisecond, 1.6 ms beyond the polar circles), in words. Nothing is
// available for a chart without its ascendant or Moon, or where the library
// refused the date.
PanchangaSummary DescribePanchanga(const natal::Chart& chart);

// The same from a panchanga already computed for the chart.
PanchangaSummary DescribePanchanga(const natal::Chart& chart, const panchanga::Panchanga& p);

}  // namespace report
