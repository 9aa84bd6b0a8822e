#pragma once

#include "tests/rig/worst.h"

namespace rig {

constexpr std::uint64_t allFloats = 1ull << 32;

// Writes docs/accuracy.md.
void writeReport(const Findings& findings);

}  // namespace rig
