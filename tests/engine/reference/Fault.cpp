// The reference engine's faults are the engine's own EngineFault, so that
// the two can be compared. Only this file sees both namespaces.
#include "Checked.h"
#include "engine/Ephemeris.h"

namespace reference {

void detail::Fail(const char* what) { throw engine::EngineFault(what); }

}  // namespace reference
