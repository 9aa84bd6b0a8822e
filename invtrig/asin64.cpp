// asin x in double precision, computed at a = |x|. Below 1/2 it is a + a z P(z); from there up it
// is pi/2 + u + u z P(z) with u = -2 sqrt((1 - a)/2). See arc_sine_step.h.
#include "frame/mask_kernel.h"
#include "invtrig/arc_sine_step.h"

namespace lumvm {
namespace {

using namespace arcSine;

// The sum rounds in the caller's direction.
Outcome<double> asinCallout_64f(double x) {
  return oneOrBeyond(x, copySign(halfPi<double> + halfPiLow<double>, x));
}

template <class Class>
struct Asin : OnOpenInterval<Class, double> {
  static constexpr Guard guard{Sse::masked};
  static constexpr auto callout = asinCallout_64f;
};

struct AsinHA : Asin<AsinHA> {
  static Double2 formula(Double2 x) {
    const auto [a, v, w, z, large] = reduce(x);
    const auto [rough, excess] = StepsHA64::root(v);
    const Double2 leading = halfPi<double> - rough;
    const Double2 roundedUpBy = rough - (halfPi<double> - leading);
    const Double2 low = where(large, (halfPiLow<double> + excess) - roundedUpBy);
    const Double2 u = select(large, excess - rough, a);
    return flipSign(select(large, leading, a) + (StepsHA64::series(z) * u + low), signOf(x));
  }

  // The payload is cut like any other argument of the root.
  static double ofNaN(double x) { return leadingBits<27>(quieted(x)); }
};

template <class Steps>
struct AsinPlain : Asin<AsinPlain<Steps>> {
  // As many with 8 registers as with 16: fewer would leave the root's latency exposed.
  static constexpr int vectorsPerPass = 4;

  static Double2 formula(Double2 x) {
    const auto [a, v, w, z, large] = reduce(x);
    const auto [rough, excess] = Steps::root(v);
    const Double2 u = select(large, excess - rough, a);
    const Double2 base = where(large, Double2(halfPi<double>));
    return flipSign(base + (Steps::series(z) * u + u), signOf(x));
  }

  static double ofNaN(double x) { return quieted(x); }
};

}  // namespace

lumStatus LUM_CALL Asin_64f_A53(const double* src, double* dst, int len) {
  return maskKernel<AsinHA>(src, dst, len);
}

lumStatus LUM_CALL Asin_64f_A50(const double* src, double* dst, int len) {
  return maskKernel<AsinPlain<StepsLA64>>(src, dst, len);
}

lumStatus LUM_CALL Asin_64f_A26(const double* src, double* dst, int len) {
  return maskKernel<AsinPlain<StepsFast64>>(src, dst, len);
}

}  // namespace lumvm
