// The chart layout, the node and the varga beside the rasi the user chose
// last, kept between runs in the settings store (platform::Current().settings)
// under kLayoutKey, kNodeKey and kVargaKey.
#pragma once

#include "chart/Chart.h"

namespace chart {

inline constexpr char kLayoutKey[] = "Chart/Layout";
inline constexpr char kNodeKey[] = "Chart/Node";
inline constexpr char kVargaKey[] = "Chart/Varga";

// Until the user has chosen: North Indian while the program speaks Hindi,
// the usual style of its readers, else South Indian.
Layout RememberedLayout();
void RememberLayout(Layout layout);

// Rahu as the Moon's mean node until the user has chosen the true one.
planets::Node RememberedNode();
void RememberNode(planets::Node node);

// The navamsa until the user has chosen another; stored by its key ("D10").
zodiac::Varga RememberedVarga();
void RememberVarga(zodiac::Varga varga);

}  // namespace chart
