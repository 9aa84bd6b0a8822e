// Which elements of an arc tangent follow a special neighbour to the scalar routine.
#include <gtest/gtest.h>

#include "tests/rig/measure.h"

namespace rig {
namespace {

struct Walk {
  const char* name;
  Values special;
  int specialAt;
  std::string_view changed;  // a mark for each element: x where the special one can change it
};

TEST(ArcTangent, SpecialElementTakesOnlyItsBlockAlong) {
  const Walk walks[] = {
      {"lumsAtan_32f_A21", inf, 9, "........xxxxxxxx..."},
      {"lumsAtan_32f_A21", inf, 9, ".........x."},
      {"lumsAtan_32f_A21", anyNaN, 1, ".x......"},
      {"lumsAtan2_32f_A11", {0x1p-125, 1}, 7, "xxxxxxxx..."},
      {"lumsAtan2_32f_A11", {0, 1}, 9, ".........x."},
      {"lumsArg_32fc_A11", {0, 1}, 7, ".......x..."},
      {"lumsAtan2_64f_A50", {1, 2e77}, 7, "xxxxxxxx..."},
      {"lumsArg_64fc_A50", {1e-77, 1}, 7, "xxxxxxxx..."},
      {"lumsArg_64fc_A50", {1e-77, 1}, 9, ".........x."},
      {"lumsAtan2_64f_A53", {0, 1}, 13, "............xxxx....."},
      {"lumsAtan2_64f_A53", {0, 1}, 17, ".................x............."},
      {"lumsArg_64fc_A53", {0, 1}, 13, ".............x......."},
  };
  for (const auto& [name, special, specialAt, changed] : walks) {
    const EntryPoint& entry = entryPoint(name);
    Random random(entry.signature.single(), 3);
    std::string marks(changed.size(), '.');
    // The formula and the routine often agree, so it takes many inputs to tell them apart.
    for (int call = 0; call < 500; ++call) {
      std::vector<Parts> inputs =
          draw(entry.signature, rowOf(entry).ordinary, random, marks.size());
      const std::vector<Parts> before = evaluate(entry, inputs);
      inputs[specialAt] = encode(entry.signature, special);
      const std::vector<Parts> after = evaluate(entry, inputs);
      for (std::size_t i = 0; i < marks.size(); ++i) {
        if (before[i] != after[i]) marks[i] = 'x';
      }
    }
    EXPECT_EQ(marks, changed) << name;
  }
}

}  // namespace
}  // namespace rig
