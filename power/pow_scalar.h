// x^y for any one pair of operands, to the full accuracy of its type and in that type alone.
//
// Their kernels need Rounding::nearest: rounding up, the logarithm of the number just below 1 is
// first estimated as zero, and its product with any exponent then passes for tiny.
#pragma once

#include "frame/elements.h"

namespace lumvm {

Outcome<double> powScalar64(double x, double y);
Outcome<float> powScalar_32f_A11(float x, float y);

}  // namespace lumvm
