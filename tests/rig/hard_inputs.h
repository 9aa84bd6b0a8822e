// Inputs on which several functions cancel the most, and which random ones miss.
#pragma once

#include "tests/rig/inputs.h"

namespace rig {

// Arguments of either sign, in every binade up to `bound`, that lie unusually close to a multiple
// of pi/2: the zeros and poles of the circular functions.
Draw nearQuarterTurns(double bound);

// The float and the double that are nearest to a multiple of pi/2.
constexpr double hardestAngle32 = 16367173 * 0x1p72;
constexpr double hardestAngle64 = 6381956970095103 * 0x1p797;

// Both sides of the unit circle, at every scale of distance.
Region nearUnitCircle();

}  // namespace rig
