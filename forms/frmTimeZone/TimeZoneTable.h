// The named time zones of the picker, in list order. The names are marked
// for translation and shown in the user's language; the codes and offsets
// in them stay as they are.
//
// Each row's zone is what the picker hands back: magnitudes and a direction,
// which the main window writes into its boxes in their convention
// (birth::ZoneHourText: a minus marks a zone ahead of universal time, so the
// boxes carry the sign opposite to the displayed offset, and a half hour is
// 30 minutes with the sign of the hours). The list text is for display only
// and is never parsed.
#pragma once

#include <array>
#include <cstddef>

#include <QtGlobal>

#include "birth/BirthInput.h"

namespace forms {

// One entry of the picker. Only `zone` is ever handed back. The text exists to be translated and
// shown.
struct TimeZoneRow {
  // A literal marked in the "frmTimeZone" context, so frmTimeZone's tr() finds its translation.
  // The text itself is the lookup key, so editing a row's wording drops its existing translations
  // until they are redone.
  const char* listText;  // shown as tr() gives it
  // Hours, minutes and a direction, all as magnitudes. "Eastern Standard Time,EST,-5.0" is {5, 0,
  // kByLongitude}; "Iran Time, IT, +3.5" is {3, 30, kAhead}. The half hour sits in the minutes
  // field, never as a fraction of the hours.
  birth::Zone zone;
};

// The number of rows the array must hold; change it together with the table.
inline constexpr std::size_t kTimeZoneCount = 71;

// The direction of every row whose shown offset is positive, from "+1.0" to "+13.0".
inline constexpr birth::ZoneDirection kAhead = birth::ZoneDirection::Ahead;
// The direction of every row whose shown offset is negative or zero: both "GMT,0.0" and "UT, 0.0"
// use it, as does "West Africa Time,WAT,-1.0".
inline constexpr birth::ZoneDirection kByLongitude = birth::ZoneDirection::FromLongitude;

// Rows are picked by their index, which frmTimeZone stores on each list item, so two rows may show
// the same name: both "South Australia Daylight Time" rows stay separate picks. Rows need no
// particular order for the picker to work, but English lists them in exactly this order. The
// array's size is fixed by kTimeZoneCount. A row beyond the count fails to compile. Fewer rows
// than the count leaves the trailing rows with a null listText, which the picker would still list
// and measure.
inline constexpr std::array<TimeZoneRow, kTimeZoneCount> TimeZoneTable{{
    {QT_TRANSLATE_NOOP("frmTimeZone", "Alaska/Hawaii Daylight Time,AHDT,-9.0"), {9, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Alaska/Hawaii Standard Time,AHST,-10.0"), {10, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Alaska/Hawaii War Time,AHWT,-9.0"), {9, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Atlantic Standard Time,AST,-4.0"), {4, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Atlantic War Time,AWT,-3.0"), {3, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Australian Central Daylight Time,ACDT,+10.5"), {10, 30, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Australian Central Standard Time,ACST,+9.5"), {9, 30, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Australian Eastern Daylight Time,AEDT,+11.0"), {11, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Australian Eastern Standard Time,AEST,+10.0"), {10, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Australian Western Daylight Time,AWDT,+9.0"), {9, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Australian Western Standard Time,AWST,+8.0"), {8, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Azores Time, AT, -2.0"), {2, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Baghdad Time, BAT, +3.0"), {3, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Bering Standard Time,BET,-11.0"), {11, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Brazil Zone 2,BZT2,-3.0"), {3, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "British Double Summer Time,BDST,+2.0"), {2, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "British Summer Time,BST,+1.0"), {1, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "British War Time,BWT,+2.0"), {2, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Central Daylight Time,CDT,-5.0"), {5, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Central European Daylight,CED,+2.0"), {2, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Central European Time,CET,+1.0"), {1, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Central Standard Time,CST,-6.0"), {6, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Central War Time,CWT,-5.0"), {5, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "China Coast Time,CCT,+8.0"), {8, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Eastern Daylight Time,EDT,-4.0"), {4, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Eastern European Daylight Time,EED,+3.0"), {3, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Eastern European Time,EET,+2.0"), {2, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Eastern Standard Time,EST,-5.0"), {5, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Eastern War Time,EWT,-4.0"), {4, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Greenwich Mean Time,GMT,0.0"), {0, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Guam Standard Time,GST,+10.0"), {10, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Hawaiian Daylight Time,HDT,-9.5"), {9, 30, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Hawaiian Standard Time,HST,-10.5"), {10, 30, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Hawaiian War Time,HWT,-9.5"), {9, 30, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Indian Time, IST, +5.3"), {5, 30, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Int'l Date Line East,IDLE,+12.0"), {12, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Int'l Date Line West,IDLW,-12.0"), {12, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Iran Time, IT, +3.5"), {3, 30, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Japan Standard Time,JST,+9.0"), {9, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Java Time, JT, +7.5"), {7, 30, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Middle European Daylight Time,MED,+2.0"), {2, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Middle European Time,MET,+1.0"), {1, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Moluccas Time, MT, +8.5"), {8, 30, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Mountain Daylight Time,MDT,-6.0"), {6, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Mountain Standard Time,MST,-7.0"), {7, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Mountain War Time,MWT,-6.0"), {6, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "New Zealand Std Summer Time,NZST,+13.0"), {13, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "New Zealand Std Time,NZT,+12.0"), {12, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "New Zealand Summer Time,NZS,+12.5"), {12, 30, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "New Zealand Time,NZ,+11.5"), {11, 30, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Newfoundland Standard Time,NST,-3.5"), {3, 30, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Nome Time, NT, -11.0"), {11, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "North Sumatra Time,NST,+6.5"), {6, 30, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Pacific Daylight Time,PDT,-7.0"), {7, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Pacific Standard Time,PST,-8.0"), {8, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Pacific War Time,PWT,-7.0"), {7, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "South Australia Daylight Time,SAD,+10.5"), {10, 30, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "South Australia Daylight Time,SDT,+10.5"), {10, 30, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "South Australia Standard Time,SAST,+9.5"), {9, 30, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "South Australia Standard Time,SAT,+9.5"), {9, 30, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "South Sumatra Time,SST,+7.0"), {7, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Universal Time, UT, 0.0"), {0, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "USSR Zone 10,UZ10,+11.0"), {11, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "USSR Zone 3,USZ3,+4.0"), {4, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "USSR Zone 4,USZ4,+5.0"), {5, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "USSR Zone 5,USZ5,+6.0"), {6, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "USSR Zone 6,USZ6,+7.0"), {7, 0, kAhead}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "West Africa Time,WAT,-1.0"), {1, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Yukon Daylight Time,YDT,-8.0"), {8, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Yukon Standard Time,YST,-9.0"), {9, 0, kByLongitude}},
    {QT_TRANSLATE_NOOP("frmTimeZone", "Yukon War Time,YWT,-8.0"), {8, 0, kByLongitude}},
}};

}  // namespace forms
