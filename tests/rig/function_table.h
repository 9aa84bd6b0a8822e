// The tests' table: one Row for each record of the list of functions, defined in tests/functions/.
// It drives the accuracy test, the special cases, the DLL comparison, the sweep and the benchmark.
#pragma once

#include <vector>

#include "tests/rig/cases.h"
#include "tests/rig/inputs.h"
#include "tests/rig/reference.h"

namespace rig {

// HA and LA in ulps, Fast as a relative error.
struct Bounds {
  double ha = 1;
  double la = 8;
  double fast = 0;  // 0 stands for 2^-11 or 2^-26
};

constexpr Bounds correctlyRounded{.ha = 0.5};
constexpr Bounds noError{.ha = 0};

// The factor by which a class may exceed its bound, in one part of the result of one input. A class
// that exceeds it everywhere gets other Bounds instead.
using Allowance = std::function<double(Accuracy, const Point&, const Exact&, int part)>;
constexpr double unclaimed = inf;

// The members that are unsigned name classes.
struct Row {
  Reference reference;
  // Typical inputs, on which no class warns. The benchmark times these.
  Region ordinary;
  // Where errors hide: near zeros, poles and thresholds. Every binade is tried anyway.
  Regions regions = {};
  Bounds bounds = {};
  Allowance allowance = {};
  // What the allowance grants, for the accuracy report: full sentences that name their classes.
  const char* limits = "";
  // Errors are measured against the modulus of the result, not each part against itself.
  unsigned againstModulus = 0;
  // The value itself, not only its last bit, follows the caller's rounding mode.
  bool followsRounding = false;

  // The guard's variants other than the usual one.
  unsigned underCallersMasks = 0;  // Sse::exitOnly and Sse::none
  unsigned keepsFlags = 0;         // Sse::none, and a rounding direction of the kernel's own
  unsigned ownReportOrder = 0;

  Cases cases = {};
};

const Row& rowOf(const EntryPoint& entry);

}  // namespace rig

// Defines a row: LUM_ROW(Exp_32f) = {.reference = ..., ...};
#define LUM_ROW(record)              \
  extern const rig::Row record##Row; \
  const rig::Row record##Row
