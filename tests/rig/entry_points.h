// Every entry point behind one interface, so that a test is written once for all of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "lumvm.h"

namespace rig {

// Bits, so that a case can name several classes.
enum Accuracy : unsigned { HA = 1, LA = 2, Fast = 4 };
constexpr unsigned allClasses = HA | LA | Fast;

enum class Shape {
  ONE_SOURCE,
  TO_REAL,
  FROM_REAL,
  TWO_SOURCES,
  TWO_DESTINATIONS,
  REAL_SCALAR,
  COMPLEX_SCALAR,
};

// The encodings of the real numbers that one element takes or gives, in the order of the arguments:
// x; x, y; re, im; or re, im, re, im.
using Parts = std::array<std::uint64_t, 4>;

// A scalar operand is passed through src2.
struct Arguments {
  const void* src1;
  const void* src2;
  void* dst1;
  void* dst2;
  int len;
};

struct Signature {
  Shape shape;
  bool complex;
  int partSize;

  bool single() const { return partSize == 4; }
  bool hasScalar() const { return shape == Shape::REAL_SCALAR || shape == Shape::COMPLEX_SCALAR; }
  int operands() const { return shape == Shape::TWO_SOURCES || hasScalar() ? 2 : 1; }
  int destinations() const { return shape == Shape::TWO_DESTINATIONS ? 2 : 1; }
  int operandParts() const { return complex && shape != Shape::FROM_REAL ? 2 : 1; }
  int destinationParts() const { return complex && shape != Shape::TO_REAL ? 2 : 1; }
  int inputParts() const { return operands() * operandParts(); }
  int outputParts() const { return destinations() * destinationParts(); }
  std::size_t operandSize() const { return operandParts() * partSize; }
  std::size_t destinationSize() const { return destinationParts() * partSize; }

  bool isNaN(std::uint64_t bits) const;

  // Spreads inputs over the source arrays. A scalar operand is the first input's.
  void pack(std::span<const Parts> inputs, void* src1, void* src2) const;
  Parts unpack(const void* dst1, const void* dst2, std::size_t index) const;
};

struct EntryPoint {
  const char* name;      // "lumsExp_32f_A24"
  const char* record;    // "Exp_32f"
  const char* function;  // "Exp"
  Accuracy accuracy;
  Signature signature;
  lumStatus (*call)(const Arguments&);
};

std::span<const EntryPoint> entryPoints();
const EntryPoint& entryPoint(std::string_view name);

// The floating-point state of a caller.
struct Mode {
  std::uint32_t mxcsr = 0x1f80;
  std::uint16_t x87Control = 0x037f;
};

constexpr Mode roundingDown{.mxcsr = 0x3f80, .x87Control = 0x077f};
constexpr Mode roundingUp{.mxcsr = 0x5f80, .x87Control = 0x0b7f};
constexpr Mode roundingTowardZero{.mxcsr = 0x7f80, .x87Control = 0x0f7f};
constexpr Mode flushToZero{.mxcsr = 0x9f80};
constexpr Mode denormalsAreZero{.mxcsr = 0x1fc0};
constexpr Mode noSubnormals{.mxcsr = 0x9fc0};
constexpr Mode x87Bits24{.x87Control = 0x007f};
constexpr Mode x87Bits53{.x87Control = 0x027f};

struct Aftermath {
  lumStatus status;
  Mode mode;
  std::uint16_t x87Status;
};

// Runs `call`, which does no arithmetic of its own, in the given mode.
template <class Call>
Aftermath callUnder(Mode mode, Call call) {
  const auto load = [](Mode m) {
    asm volatile("ldmxcsr %0; fldcw %1" : : "m"(m.mxcsr), "m"(m.x87Control) : "memory");
  };
  Aftermath after;
  asm volatile("fnclex");
  load(mode);
  after.status = call();
  asm volatile("stmxcsr %0; fnstcw %1; fnstsw %2; fnclex"
               : "=m"(after.mode.mxcsr), "=m"(after.mode.x87Control), "=m"(after.x87Status)
               :
               : "memory");
  load(Mode{});
  return after;
}

}  // namespace rig
