// Memory running out in the middle of a calculation.
#include <gtest/gtest.h>

#include <new>

#include "CompleteTexts.h"
#include "FailingAllocation.h"
#include "birth/Calculate.h"

namespace {

// Every allocation of a calculation fails in turn, from the first to the
// last: each time the failure leaves Calculate, and no step is written down
// as failed and passed over as if the engine had faulted.
TEST(OutOfMemory, CalculateEndsWhereverAnAllocationFails) {
  const birth::BirthTexts texts = Complete();
  for (long n = 1;; ++n) {
    support::FailAllocation(n);
    bool threw = false;
    try {
      (void)birth::Calculate(texts, {2026, 12, 12});
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    if (!support::AllocationFailed()) {  // the calculation made fewer than n allocations
      EXPECT_FALSE(threw);
      EXPECT_GT(n, 1) << "the calculation allocates nothing: the test shows nothing";
      break;
    }
    EXPECT_TRUE(threw) << "allocation " << n << " failed and the calculation went on";
  }
}

}  // namespace
