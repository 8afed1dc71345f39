// The chart layout and the node the user chose last, kept between runs in the
// settings store (platform::Current().settings) under kLayoutKey and kNodeKey.
#pragma once

#include "chart/Chart.h"

namespace chartView {

inline constexpr char kLayoutKey[] = "Chart/Layout";
inline constexpr char kNodeKey[] = "Chart/Node";

// South Indian until the user has chosen.
chart::Layout RememberedLayout();
void RememberLayout(chart::Layout layout);

// Rahu as the Moon's mean node until the user has chosen the true one.
planets::Node RememberedNode();
void RememberNode(planets::Node node);

}  // namespace chartView
