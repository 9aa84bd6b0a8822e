// References for the error functions and their inverses, quick for every argument.
#pragma once

#include "tests/rig/reference.h"

namespace rig {

Exact exactErf(const Point& p);
Exact exactErfc(const Point& p);
Exact exactCdfNorm(const Point& p);
Exact exactErfInv(const Point& p);
Exact exactErfcInv(const Point& p);
Exact exactCdfNormInv(const Point& p);

}  // namespace rig
