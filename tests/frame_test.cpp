// The choice of the processor path, and the overlap rule of the plain loops.
#include <gtest/gtest.h>

#include "frame/cpu_path.h"
#include "lumvm.h"
#include "platform/lumcore.h"

static std::uint64_t features;

// The test supplies this function itself, so it decides which features the library sees.
std::uint64_t lumGetEnabledCpuFeatures() { return features; }

namespace {

TEST(ProcessorPath, NeedsBothFeaturesAndIsChosenOnlyAtProcessAttach) {
  const std::pair<std::uint64_t, const char*> choices[] = {
      {0x30, "m2"}, {0x10, "k2"}, {~0ull, "m2"}, {0x20, "k2"}, {~0ull << 32, "k2"}};
  for (const auto& [mask, code] : choices) {
    features = mask;
    EXPECT_EQ(DllMain(nullptr, lumvm::processAttach, nullptr), 1);
    // With the mask inverted, a later choice would show: after ~0 << 32 it would find both 0x10
    // and 0x20 and turn k2 into m2.
    features = ~mask;
    for (const std::uint32_t reason : {0, 2, 3}) EXPECT_EQ(DllMain(nullptr, reason, nullptr), 1);
    EXPECT_STREQ(lumvmGetLibVersion()->cpuCode, code);
  }
}

TEST(PartialOverlap, GivesRunningSums) {
  std::vector<double> sums(41, 1.0);
  const std::vector<double> ones(40, 1.0);
  // The destination starts one element after the source, so each sum must read the one just
  // stored. Loading several elements ahead would give 2 instead of 3 at index 2.
  ASSERT_EQ(lumsAdd_64f_A53(sums.data(), ones.data(), sums.data() + 1, 40), lumOk);
  for (int i = 0; i <= 40; ++i) EXPECT_EQ(sums[i], i + 1);

  std::vector<float> squares(41, 0.0f);
  // Only the first square sees -1, and the 1 it gives must travel through all 40 steps; the old
  // zeros would give 0.
  squares[0] = -1;
  ASSERT_EQ(lumsSqr_32f_A24(squares.data(), squares.data() + 1, 40), lumOk);
  EXPECT_EQ(squares[40], 1);
}

}  // namespace
