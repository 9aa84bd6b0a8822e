// Every entry point against its reference. LUMVM_SAMPLES scales the number of inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/rig/measure.h"

namespace rig {
namespace {

constexpr int callLength = 37;  // whole blocks of every size, and a tail

int callsPerRegion(const Signature& signature) {
  const char* scale = std::getenv("LUMVM_SAMPLES");
  return std::ceil((signature.operandParts() == 2 ? 30 : 200) * (scale ? std::atof(scale) : 1));
}

struct Batch {
  std::vector<Parts> inputs;
  std::vector<Exact> exact;
};

// The largest error of one entry point in one setting.
class Worst {
 public:
  explicit Worst(const EntryPoint& entry) : entry_(entry), row_(rowOf(entry)) {}

  void add(const Parts& input, const Exact& exact, const Parts& output, int part) {
    const double error = errorOf(entry_, row_, input, exact, output, part);
    if (error <= error_) return;
    error_ = error;
    input_ = input;
    output_ = output;
    exact_ = exact[part];
  }

  void add(const Parts& input, const Exact& exact, const Parts& output) {
    for (int part = 0; part < entry_.signature.outputParts(); ++part)
      add(input, exact, output, part);
  }

  void expectWithin(double bound, const char* setting) const {
    const Signature& signature = entry_.signature;
    EXPECT_LE(error_, bound) << entry_.name << ", " << setting << ": " << showError(entry_, error_)
                             << "\n  input  " << show(signature, input_, signature.inputParts())
                             << "\n  result " << show(signature, output_, signature.outputParts())
                             << "\n  exact  " << std::setprecision(20) << exact_;
  }

  double error() const { return error_; }

 private:
  const EntryPoint& entry_;
  const Row& row_;
  double error_ = 0;
  Parts input_{}, output_{};
  long double exact_ = 0;
};

// An element may take another path when it is alone, or has a special neighbour.
void checkEveryPath(const EntryPoint& entry, const std::vector<Batch>& batches) {
  const Signature& signature = entry.signature;
  Worst worst(entry);
  for (const auto& [inputs, exact] : batches) {
    std::vector<Parts> besideSpecials;
    for (const Parts& input : inputs) {
      besideSpecials.insert(besideSpecials.end(), 2, input);
      besideSpecials.back()[0] = encodePart(signature, inf);
    }
    const std::vector<Parts> together = evaluate(entry, inputs);
    const std::vector<Parts> redone = evaluate(entry, besideSpecials);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      worst.add(inputs[i], exact[i], together[i]);
      worst.add(inputs[i], exact[i], redone[2 * i]);
      worst.add(inputs[i], exact[i], evaluate(entry, {&inputs[i], 1})[0]);
    }
  }
  worst.expectWithin(boundOf(entry), "default mode");
  std::printf("%-26s %s\n", entry.name, showError(entry, worst.error()).c_str());
}

// Normal inputs with normal results stay within 16 times the bound.
void checkUnder(Mode mode, const char* setting, const EntryPoint& entry,
                const std::vector<Batch>& batches) {
  const Signature& signature = entry.signature;
  const long double normal = signature.single() ? 0x1p-126L : 0x1p-1022L;
  const long double top = signature.single() ? 0x1p128L : 0x1p1024L;
  Worst worst(entry);
  for (const auto& [inputs, exact] : batches) {
    const std::vector<Parts> outputs = evaluate(entry, inputs, mode);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const Point x = decode(signature, inputs[i]);
      const auto subnormal = [&](double part) { return part != 0 && std::fabs(part) < normal; };
      if (std::ranges::any_of(x, subnormal)) continue;
      for (int part = 0; part < signature.outputParts(); ++part) {
        // A result in the lowest binade may come out just below it, and be flushed.
        const long double size = std::fabs(exact[i][part]);
        if (size >= 2 * normal && size < top) worst.add(inputs[i], exact[i], outputs[i], part);
      }
    }
  }
  worst.expectWithin(16 * boundOf(entry), setting);
}

class Errors : public testing::TestWithParam<Record> {};

TEST_P(Errors, StayWithinTheBound) {
  const Signature& signature = GetParam()[0]->signature;
  const Row& row = rowOf(*GetParam()[0]);
  Random random(signature.single(), 1);
  std::vector<Batch> batches;
  for (const Region& region : regionsOf(row)) {
    for (int call = callsPerRegion(signature); call > 0; --call) {
      Batch& batch = batches.emplace_back(Batch{draw(signature, region, random, callLength), {}});
      for (const Parts& input : batch.inputs) {
        batch.exact.push_back(row.reference(decode(signature, input)));
      }
    }
  }
  for (const EntryPoint* entry : GetParam()) {
    checkEveryPath(*entry, batches);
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
