// ENet's process-wide set-up, done once on first use by either end (and by tests that drive ENet
// directly).
#pragma once

namespace net::detail {

// False when ENet could not be initialised; the answer never changes afterwards.
bool EnsureEnet();

}  // namespace net::detail
