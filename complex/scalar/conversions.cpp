// Between the floats of a single-precision kernel and the doubles of a scalar routine.
#include "complex/scalar/scalar_complex.h"
#include "frame/simd/extended.h"

namespace lumvm {

Complex<double> exactDoubles(Complex<float> z) {
  return {static_cast<double>(onX87(z.re)), static_cast<double>(onX87(z.im))};
}

Complex<float> nearestFloats(Complex<double> z) {
  return {static_cast<float>(onX87(z.re)), static_cast<float>(onX87(z.im))};
}

}  // namespace lumvm
