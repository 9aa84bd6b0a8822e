// What the complex loop kernels leave in the SSE flags, although they compute on the x87 unit.
#include <gtest/gtest.h>

#include "tests/rig/measure.h"

namespace rig {
namespace {

TEST(ComplexLoops, LeaveTheFlagsOfTheirResults) {
  constexpr std::uint32_t zeroDivide = 0x04, overflow = 0x08, underflow = 0x10, errorFlags = 0x1f;
  const struct {
    const char* name;
    Values input;
    std::uint32_t flags;
  } cases[] = {{"lumsSinh_64fc_A53", {1, 2}, 0},
               {"lumsTanh_64fc_A53", {360, 1}, underflow},
               {"lumsCosh_64fc_A53", {3000, 1}, overflow},
               {"lumsLog10_64fc_A53", {0.0, 0.0}, zeroDivide},
               {"lumsLog10_32fc_A24", {0.0, -0.0}, zeroDivide},
               // Only the pole at +0 divides in SSE arithmetic.
               {"lumsLog10_64fc_A53", {-0.0, 0.0}, 0},
               {"lumsLog10_32fc_A24", {-0.0, -0.0}, 0}};
  for (const auto& [name, input, flags] : cases) {
    const EntryPoint& entry = entryPoint(name);
    const Parts parts = encode(entry.signature, input);
    Arrays arrays(entry.signature, {&parts, 1});
    const Aftermath after = callUnder({}, [&] { return entry.call(arrays.arguments()); });
    EXPECT_EQ(after.mode.mxcsr & errorFlags, flags) << name;
  }
}

}  // namespace
}  // namespace rig
