// An operator new that fails one allocation of a test's choosing. Whatever
// links it allocates through it, so it goes into an executable of its own.
#pragma once

namespace support {

// The n-th allocation from now fails with std::bad_alloc (n >= 1).
void FailAllocation(long n);

// Stops failing; whether the chosen allocation came (and failed).
bool AllocationFailed();

}  // namespace support
