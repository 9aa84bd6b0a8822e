// What the hyperbolic functions promise beyond their error bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

// A polynomial within its error bound may still overshoot, most easily when rounding up.
TEST(Hyperbolic, TanhStaysWithinOne) {
  for (const EntryPoint& entry : entryPoints()) {
    if (!std::string_view(entry.name).starts_with("lumsTanh_") ||
        entry.signature.inputParts() != 1) {
      continue;
    }
    Random random(entry.signature.single(), 3);
    const std::vector<Parts> inputs = draw(entry.signature, uniform(-21, 21), random, 20000);
    for (const Mode mode : {Mode{}, roundingUp, roundingDown}) {
      double largest = 0;
      for (const Parts& y : evaluate(entry, inputs, mode)) {
        largest = std::max(largest, std::fabs(decode(entry.signature, y)[0]));
      }
      EXPECT_EQ(largest, 1) << entry.name;
    }
  }
}

}  // namespace
}  // namespace rig
