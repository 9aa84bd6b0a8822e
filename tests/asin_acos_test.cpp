/*
 * Checks the name in the first report for an argument of 2, which is outside the domain [-1, 1] of
 * both functions. A missing report fails too, since at(0) throws.
 */
#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

TEST(AsinAndAcos, ReportUnderTheirNames) {
  const std::pair<const char*, const char*> names[] = {{"lumsAsin_32f_A24", "sAsin"},
                                                       {"lumsAsin_64f_A53", ""},
                                                       {"lumsAcos_32f_A11", "sAcos"},
                                                       {"lumsAcos_32f_A21", ""}};
  for (const auto& [entry, name] : names) {
    EXPECT_EQ(observe(entry, {2.0}).reports.at(0).nameText, name);
  }
}

}  // namespace
}  // namespace rig
