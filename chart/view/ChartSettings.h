// The chart layout the user chose last, kept between runs in the settings
// store (platform::Current().settings) under kLayoutKey.
#pragma once

#include "chart/Chart.h"

namespace chartView {

inline constexpr char kLayoutKey[] = "Chart/Layout";

// South Indian until the user has chosen.
chart::Layout RememberedLayout();
void RememberLayout(chart::Layout layout);

}  // namespace chartView
