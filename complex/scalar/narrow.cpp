// From the doubles of a scalar routine to the floats of a single-precision kernel.
#include "complex/scalar/scalar_complex.h"
#include "frame/simd/extended.h"

namespace lumvm {

Complex<float> nearestFloats(Complex<double> z) {
  return {static_cast<float>(onX87(z.re)), static_cast<float>(onX87(z.im))};
}

}  // namespace lumvm
