// What an entry point is timed against.
#pragma once

#include "tests/rig/entry_points.h"

namespace bench {

using Loop = lumStatus (*)(const rig::Arguments&);

// Either may be missing.
struct Peers {
  Loop libc = nullptr;   // a loop over the C library's function, or over the plain operation
  Loop sleef = nullptr;  // SLEEF's SSE2 function of the same class
};

Peers peersOf(const rig::EntryPoint& entry);

}  // namespace bench
