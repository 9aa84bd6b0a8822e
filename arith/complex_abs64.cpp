// |z| = sqrt(re^2 + im^2) in double precision: the single-precision estimate of the reciprocal
// root, refined by a binomial series (see modulus_steps.h). The classes differ in its degree, and
// HA keeps the sum of squares in two parts.
#include "arith/hypot_scalar64.h"
#include "frame/mask_kernel.h"

namespace lumvm {
namespace {

struct Abs {
  static constexpr Guard guard{Sse::masked};
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Outcome<double> specialValueRoutine(Complex<double> z) {
    return {hypotScalar64(z.re, z.im)};
  }
};

struct AbsHA : Abs {
  static Screened<Double2> formula(Complex<Double2> z) {
    const TwoPart<Double2> s = sumOfSquares(splitPair(z.re, z.im));
    const auto [t, special] = narrowRsqrtEstimate(s.high + s.low);
    return {rootBySeries(s, t), special};
  }
};

template <size_t degree>
struct AbsOfRoundedSum : Abs {
  static Screened<Double2> formula(Complex<Double2> z) {
    return modulusBySeries<degree>(z.re, z.im);
  }
};

}  // namespace

lumStatus LUM_CALL Abs_64fc_A53(const Complex64f* src, double* dst, int len) {
  return maskKernel<AbsHA>(src, dst, len);
}

lumStatus LUM_CALL Abs_64fc_A50(const Complex64f* src, double* dst, int len) {
  return maskKernel<AbsOfRoundedSum<4>>(src, dst, len);
}

lumStatus LUM_CALL Abs_64fc_A26(const Complex64f* src, double* dst, int len) {
  return maskKernel<AbsOfRoundedSum<2>>(src, dst, len);
}

}  // namespace lumvm
