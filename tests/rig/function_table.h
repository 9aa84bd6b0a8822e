// The tests' table: one Row for each record of the list of functions, defined in tests/functions/.
// It drives the accuracy test, the special cases, the DLL comparison, the sweep and the benchmark.
#pragma once

#include <limits>
#include <vector>

#include "tests/rig/entry_points.h"
#include "tests/rig/inputs.h"
#include "tests/rig/reference.h"

namespace rig {

// One real number of a case: a double, to be rounded to the precision under test, or one of the
// forms below.
struct Value {
  enum class Kind { number, encoding, anyNaN, accurate };

  constexpr Value(double x) : kind(Kind::number), number(x) {}
  constexpr explicit Value(Kind kind, std::uint64_t bits = 0) : kind(kind), bits(bits) {}

  Kind kind;
  double number = 0;
  std::uint64_t bits = 0;
};

constexpr Value bits(std::uint64_t encoding) { return Value(Value::Kind::encoding, encoding); }
// As an input, a quiet NaN. As an output, any NaN.
constexpr Value anyNaN(Value::Kind::anyNaN);
// As an output: within the class's bound of the exact value.
constexpr Value accurate(Value::Kind::accurate);
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double largest32 = std::numeric_limits<float>::max();
constexpr double largest64 = std::numeric_limits<double>::max();

struct Values : std::vector<Value> {
  Values(double x) : vector{x} {}
  Values(Value x) : vector{x} {}
  Values(std::initializer_list<Value> parts) : vector(parts) {}
};

// Where a case holds: as the only element of a call, in a whole block of ordinary ones, or both.
enum class Place { anywhere, alone, inBlock };

struct Case {
  Values input;
  Values output;
  lumStatus status = lumOk;
  unsigned classes = allClasses;
  Mode mode = {};
  Place place = Place::anywhere;
};

// HA and LA in ulps, Fast as a relative error.
struct Bounds {
  double ha = 1;
  double la = 8;
  double fast = 0;  // 0 stands for 2^-11 or 2^-26
};

constexpr Bounds correctlyRounded{.ha = 0.5};
constexpr Bounds noError{.ha = 0};

// The factor by which a class may exceed its bound, in one part of the result of one input.
using Allowance = std::function<double(Accuracy, const Point&, const Exact&, int part)>;
constexpr double unclaimed = inf;

// The members that are unsigned name classes.
struct Row {
  Reference reference;
  // Typical inputs, on which no class warns. The benchmark times these.
  Region ordinary;
  // Where errors hide: near zeros, poles and thresholds. Every binade is tried anyway.
  std::vector<Region> regions = {};
  Bounds bounds = {};
  Allowance allowance = {};
  // What the allowance grants, as a sentence for the accuracy report.
  const char* limits = "";
  // Errors are measured against the modulus of the result, not each part against itself.
  unsigned againstModulus = 0;
  // The value itself, not only its last bit, follows the caller's rounding mode.
  bool followsRounding = false;

  // The guard's variants other than the usual one.
  unsigned underCallersMasks = 0;  // Sse::exitOnly and Sse::none
  unsigned keepsFlags = 0;         // Sse::none, and a rounding direction of the kernel's own
  unsigned ownReportOrder = 0;

  std::vector<Case> cases = {};
};

const Row& rowOf(const EntryPoint& entry);

}  // namespace rig

// Defines a row: LUM_ROW(Exp_32f) = {.reference = ..., ...};
#define LUM_ROW(record)              \
  extern const rig::Row record##Row; \
  const rig::Row record##Row
