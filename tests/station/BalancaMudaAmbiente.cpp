// Every station of this program has its scale (COM1) on a silent
// pseudo-terminal of its own, so choosing "Balança" never depends on the
// serial ports of the machine or on other test programs holding them.
#include "support/BalancaMuda.h"

namespace {
[[maybe_unused]] ::testing::Environment *const kAmbiente =
    ::testing::AddGlobalTestEnvironment(new BalancaMudaAmbiente);
} // namespace
