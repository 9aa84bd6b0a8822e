// Every entry point against its reference, on random inputs and on the worst that the sweep has
// found. LUMVM_SAMPLES scales the number of random ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/rig/worst.h"

namespace rig {
namespace {

// Two-part operands get 30 calls per region and others 200, before scaling. Rounding up keeps a
// small positive scale from skipping a region: 0.001 turns 200 into 0.2 and then into one call. A
// scale that isn't a number counts as 0, which leaves only the recorded findings.
int callsPerRegion(const Signature& signature) {
  const char* scale = std::getenv("LUMVM_SAMPLES");
  return std::ceil((signature.operandParts() == 2 ? 30 : 200) * (scale ? std::atof(scale) : 1));
}

// One Worst gathers all batches, so a failure is reported once, with the largest error. The line
// is printed for passing entry points too.
void checkEveryPath(const EntryPoint& entry, const std::vector<Batch>& batches) {
  Worst worst(entry);
  for (const Batch& batch : batches) worst.addEveryPath(batch);
  EXPECT_LE(worst.error(), boundOf(entry)) << worst.describe();
  std::printf("%-26s %s\n", entry.name, showError(entry, worst.error()).c_str());
}

// Normal inputs with normal results stay within 16 times the bound.
void checkUnder(Mode mode, const char* setting, const EntryPoint& entry,
                const std::vector<Batch>& batches) {
  const Signature& signature = entry.signature;
  const long double normal = precisionOf(signature.single()).smallestNormal;
  const long double top = signature.single() ? 0x1p128L : 0x1p1024L;
  Worst worst(entry);
  for (const auto& [inputs, exact] : batches) {
    const std::vector<Parts> outputs = evaluate(entry, inputs, mode);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const Point x = decode(signature, inputs[i]);
      const auto subnormal = [&](double part) { return part != 0 && std::fabs(part) < normal; };
      // One subnormal part drops the whole element, while a zero part counts as normal.
      if (std::ranges::any_of(x, subnormal)) continue;
      for (int part = 0; part < signature.outputParts(); ++part) {
        // A result in the lowest binade may come out just below it, and be flushed.
        const long double size = std::fabs(exact[i][part]);
        // The upper limit is the first power of two past the largest finite number, so infinite
        // results drop out here, as do zeros and NaNs.
        if (size >= 2 * normal && size < top) worst.add(inputs[i], exact[i], outputs[i], part);
      }
    }
  }
  EXPECT_LE(worst.error(), 16 * boundOf(entry)) << setting << ", " << worst.describe();
}

class Errors : public testing::TestWithParam<Record> {};

TEST_P(Errors, StayWithinTheBound) {
  const Signature& signature = GetParam()[0]->signature;
  const Row& row = rowOf(*GetParam()[0]);
  // The fixed seed gives the same inputs on each run.
  Random random(signature.single(), 1);
  std::vector<Batch> batches;
  for (const Region& region : regionsOf(row)) {
    for (int call = callsPerRegion(signature); call > 0; --call) {
      batches.emplace_back(*GetParam()[0], draw(signature, region, random, Batch::usualLength));
    }
  }
  static const Findings findings = readFindings();
  for (const EntryPoint* entry : GetParam()) {
    if (const auto found = findings.find(entry->name); found != findings.end()) {
      // A finding fills a whole batch, so it stands at every position. The batches are complete
      // before any check starts, so an input found for one entry point is also tried on the others
      // of its record.
      batches.emplace_back(*entry, std::vector(Batch::usualLength, found->second.input));
    }
  }
  for (const EntryPoint* entry : GetParam()) {
    checkEveryPath(*entry, batches);
    // A row that follows the rounding mode skips only these three modes.
    if (!row.followsRounding) {
      checkUnder(roundingDown, "rounding down", *entry, batches);
      checkUnder(roundingUp, "rounding up", *entry, batches);
      checkUnder(roundingTowardZero, "rounding toward zero", *entry, batches);
    }
    checkUnder(noSubnormals, "flush-to-zero and denormals-are-zero", *entry, batches);
    checkUnder(x87Bits24, "x87 at 24 bits", *entry, batches);
    checkUnder(x87Bits53, "x87 at 53 bits", *entry, batches);
  }
}

INSTANTIATE_TEST_SUITE_P(, Errors, testing::ValuesIn(records()),
                         [](const auto& info) { return info.param[0]->record; });

}  // namespace
}  // namespace rig
