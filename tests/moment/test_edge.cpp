// The one search for where a value changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "moment/Edge.h"

namespace {

using moment::LastSame;

struct EdgeCase {
  const char* name;
  std::int64_t inside, outside, edge;  // the last point that holds
};

class Edge : public testing::TestWithParam<EdgeCase> {};

// A value crossing 1000 as a slowly curving line does, searched both ways,
// by halving and by the secant: the same edge.
TEST_P(Edge, FindsTheLastPointThatHolds) {
  const EdgeCase& c = GetParam();
  const bool up = c.outside > c.inside;
  const auto value = [](std::int64_t x) { return 3.0 * static_cast<double>(x) + 1e-4 * static_cast<double>(x * x) / 7; };
  const double target = value(up ? c.edge + 1 : c.edge) - 0.5;  // between the edge and the next point
  const auto same = [&](std::int64_t x) { return up ? value(x) < target : value(x) >= target; };
  const auto past = [&](std::int64_t x) -> std::optional<double> { return up ? value(x) - target : target - value(x); };
  int halvings = 0, aimed = 0;
  EXPECT_EQ(LastSame(c.inside, c.outside, [&](std::int64_t x) { ++halvings; return same(x); }), c.edge);
  EXPECT_EQ(LastSame(c.inside, c.outside, [&](std::int64_t x) { ++aimed; return same(x); }, moment::Secant(past)), c.edge);
  EXPECT_LE(aimed, halvings) << "the secant should close in no slower than halving";
}

INSTANTIATE_TEST_SUITE_P(Cases, Edge,
                         testing::Values(EdgeCase{"Forward", 0, 10000, 6170}, EdgeCase{"Backward", 10000, 0, 3333},
                                         EdgeCase{"AtTheFirstStep", 0, 5000, 0},
                                         EdgeCase{"AtTheLastStep", 0, 5000, 4999},
                                         EdgeCase{"Negative", -86400, 0, -1441},
                                         EdgeCase{"Adjacent", 7, 8, 7}),
                         [](const auto& info) { return info.param.name; });

TEST(Edge, AnAimThatMissesCostsTriesNotTheAnswer) {
  // An aim that always proposes the far end, or a point outside the bracket.
  const auto same = [](std::int64_t x) { return x <= 4321; };
  EXPECT_EQ(LastSame(0, 1000000, same, [](std::int64_t, std::int64_t out) { return moment::Aim(out); }), 4321);
  EXPECT_EQ(LastSame(1000000, 0, [](std::int64_t x) { return x > 4321; },
                     [](std::int64_t, std::int64_t) { return moment::Aim(-5); }),
            4322);
}

}  // namespace
