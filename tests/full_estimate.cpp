// full_estimate: results that depend on bits of the argument that an x86 processor's reciprocal
// square root estimate ignores, and an emulator's, which is correctly rounded, reads. The double
// roots hand the estimate the 23 leading fraction bits of the argument, so these cases run under
// qemu-x86_64. Each case is tried in every lane of two blocks, and in the tail after them.
#include <bit>
#include <cstdio>
#include <vector>

#include "tests/rig/entry_points.h"

namespace {

struct Case {
  const char* name;
  double x, y;  // y only for Hypot
  double expected;
};

// Their results differ in the last bits where an estimate reads only 20 of those 23 bits.
constexpr Case cases[] = {
    {"lumsInvSqrt_64f_A26", 0x1.0661fa48720cfp-927, 0, 0x1.659bab52d5364p+463},
    {"lumsInvSqrt_64f_A50", 0x1.0661fa48720cfp-927, 0, 0x1.659bab52d5364p+463},
    {"lumsInvSqrt_64f_A53", 0x1.0661fa48720cfp-927, 0, 0x1.659bab52d5364p+463},
    {"lumsSqrt_64f_A26", 0x1.0661fa48720cfp-927, 0, 0x1.6e862ef1e900cp-464},
    {"lumsSqrt_64f_A50", 0x1.0661fa48720cfp-927, 0, 0x1.6e862ef1e900cp-464},
    {"lumsSqrt_64f_A53", 0x1.2a1b0e7f4494ap+215, 0, 0x1.86add5a571508p+107},
    {"lumsPow3o2_64f_A26", 0x1.eac7ef7f95619p-37, 0, 0x1.e080eab449fe7p-55},
    {"lumsPow3o2_64f_A50", 0x1.2a1b0e7f4494ap+215, 0, 0x1.c6efa527d8efbp+322},
    {"lumsHypot_64f_A50", 0x1.00673414c0f81p-323, 0x1.22da5eb247b16p-326, 0x1.02f7c8590ed78p-323},
    {"lumsHypot_64f_A53", 0x1.00673414c0f81p-323, 0x1.22da5eb247b16p-326, 0x1.02f7c8590ed78p-323},
};

}  // namespace

int main() {
  constexpr int len = 9;
  int failures = 0;
  for (const Case& c : cases) {
    const rig::EntryPoint& entry = rig::entryPoint(c.name);
    for (int at = 0; at < len; ++at) {
      std::vector<double> x(len, 1.0), y(len, 1.0), dst(len);
      x[at] = c.x;
      y[at] = c.y;
      const lumStatus status = entry.call({x.data(), y.data(), dst.data(), dst.data(), len});
      if (status == lumOk &&
          std::bit_cast<std::uint64_t>(dst[at]) == std::bit_cast<std::uint64_t>(c.expected))
        continue;
      std::printf("%s(%a) at %d of %d: %a, status %d, not %a\n", c.name, c.x, at, len, dst[at],
                  status, c.expected);
      ++failures;
    }
  }
  if (failures > 0) std::puts("(natively, the processor's estimate may give other results)");
  return failures > 0;
}
