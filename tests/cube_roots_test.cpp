// The results of the cube roots beside a special element.
#include <gtest/gtest.h>

#include <bit>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

// The zero at 7 shares the block of eight with element 0, which therefore gets the redone value.
// Element 8 is in the tail and keeps the usual one, although a zero follows it at 9. Bits are
// compared because the two values can be neighbouring floats.
TEST(CubeRoots, ASpecialElementRedoesItsBlockButNotTheTail) {
  const struct {
    const char* name;
    double x;
    float usual;
    float redone;
  } cases[] = {
      {"lumsCbrt_32f_A21", 3, 1.4422495365142822f, 1.4422496557235718f},
      {"lumsCbrt_32f_A11", 8, 2.000101327896118f, 2},
      {"lumsPow2o3_32f_A21", 3, 2.0800838470458984f, 2.0800840854644775f},
      {"lumsPow2o3_32f_A11", 8, 4.000405311584473f, 4},
  };
  for (const auto& [name, x, usual, redone] : cases) {
    const Observed mixed = observe(name, {x, x, x, x, x, x, x, 0.0, x, 0.0});
    EXPECT_EQ(mixed.outputs[0][0], std::bit_cast<std::uint32_t>(redone)) << name;
    EXPECT_EQ(mixed.outputs[8][0], std::bit_cast<std::uint32_t>(usual)) << name;
  }
}

}  // namespace
}  // namespace rig
