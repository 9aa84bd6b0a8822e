// What the rows of the circular functions share, in both precisions.
#pragma once

#include "tests/rig/function_table.h"

namespace rig {

// Arguments of either sign, in every binade up to `bound`, that lie unusually close to a multiple
// of pi/2: the zeros and poles, where a reduction cancels the most. Random arguments miss them.
Draw nearQuarterTurns(double bound);

// The regions of a row whose kernels change their method at these thresholds. One large argument
// takes its whole block off the vector formula, so each threshold gets regions that stay below it.
std::vector<Region> circularRegions(std::initializer_list<double> thresholds);

// What the common cases need to know of a precision.
struct CircularInputs {
  Value defaultNaN;
  std::vector<double> hardAngles;
};

// A function's own cases, and those that all five have.
std::vector<Case> circularCases(const CircularInputs& precision, int results, lumStatus ofInfinity,
                                std::vector<Case> cases);

// cos x, then sin x.
Reference cisReference();

}  // namespace rig
