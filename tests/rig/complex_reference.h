// References for the complex functions, from MPFR's real ones. MPC's own can take seconds where one
// part of the result is far smaller than the other.
#pragma once

#include "tests/rig/reference.h"

namespace rig {

Exact exactComplexLn(const Point& z);
Exact exactComplexLog10(const Point& z);
Exact exactComplexExp(const Point& z);
Exact exactComplexSqrt(const Point& z);
Exact exactComplexPow(const Point& ab);
Exact exactComplexSinh(const Point& z);
Exact exactComplexCosh(const Point& z);
Exact exactComplexTanh(const Point& z);
Exact exactComplexAsinh(const Point& z);
Exact exactComplexAcosh(const Point& z);
Exact exactComplexAcos(const Point& z);
Exact exactComplexAtanh(const Point& z);

}  // namespace rig
