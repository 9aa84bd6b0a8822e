// The reduction of one double modulo pi/2, for the scalar routines.
#pragma once

#include "frame/simd/two_part.h"

namespace lumvm {

// The angle (4 k + quadrant) pi/2 + r, with |r| at most about pi/4.
struct QuadrantAngle {
  unsigned quadrant;
  TwoPart<double> r;
};

// For a finite x of at least pi/4 in magnitude. Needs rounding to nearest.
QuadrantAngle reducePiOver2(double x);

}  // namespace lumvm
