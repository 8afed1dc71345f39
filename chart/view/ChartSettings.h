// The chart layout and the node the user chose last, kept between runs in the
// settings store (platform::Current().settings) under kLayoutKey and kNodeKey.
#pragma once

#include "chart/Chart.h"

namespace chart {

inline constexpr char kLayoutKey[] = "Chart/Layout";
inline constexpr char kNodeKey[] = "Chart/Node";

// South Indian until the user has chosen.
Layout RememberedLayout();
void RememberLayout(Layout layout);

// Rahu as the Moon's mean node until the user has chosen the true one.
planets::Node RememberedNode();
void RememberNode(planets::Node node);

}  // namespace chart
