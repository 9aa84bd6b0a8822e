// e^x: a polynomial below 2^-5, the shorter the smaller x is, and from there on one table row and a
// polynomial in the reduced argument.
#include "complex/ext/ext_exp_step.h"
#include "complex/ext/ext_real.h"

namespace lumvm {
namespace {

constexpr Extended overflowBound = 0x1.62e42fefa39ef358p13L;   // 11356.5234
constexpr Extended underflowBound = -0x1.6441888ed38403dp13L;  // -11400.1917

Extended expNearZero(Extended x) {
  // Each starts at the coefficient of x^2.
  constexpr Extended degree2 = 0x1.0000000000000002p-1L;
  static constexpr Extended degree3[] = {0x1.0000000000aaaaaap-1L, 0x1.5555555556666666p-3L};
  static constexpr Extended degree5[] = {0x1.fffffffffffffd28p-2L, 0x1.5555555555555216p-3L,
                                         0x1.55555582d82d85dcp-5L, 0x1.111111381381385p-7L};
  static constexpr Extended degree9[] = {0.5L,
                                         0x1.5555555555555556p-3L,
                                         0x1.555555555555e948p-5L,
                                         0x1.111111111111a504p-7L,
                                         0x1.6c16c16aa4e1e462p-10L,
                                         0x1.a01a019e50b4aa42p-13L,
                                         0x1.a01c516ba2868cd6p-16L,
                                         0x1.71e05454b977a8f4p-19L};

  const Extended size = extAbs(x);
  if (size < 0x1p-67) return x + 1;
  if (size < 0x1p-26) return (x + (degree2 * x) * x) + 1;
  if (size < 0x1p-18) return (x + (horner(x, degree3) * x) * x) + 1;
  if (size < 0x1p-11) return (x + 1) + twoChains(x, degree5) * x;
  const Extended square = x * x;
  return (x + 1) + square * (evenPart(square, degree9) + oddPart(square, degree9) * x);
}

}  // namespace

ExtResult extExp(Extended x) {
  if (extAbs(x) < 0x1p-5) return expNearZero(x);
  if (extIsNaN(x)) return x;
  if (x >= overflowBound) return extInfinity;
  if (x <= underflowBound) return 0;

  // The high part of r has 22 bits, so its product with the high part of the row is exact.
  const auto [r, j, m] = reduceExtExp(x, toPlaces<31>);
  const Extended whole = r.low + r.high;
  const Extended square = whole * whole;
  const Extended series =
      (whole * oddPart(square, extExpSeries) + hornerOver<2, 4, 2>(square, extExpSeries) * square) +
      extExpSeries[0];
  const Extended tail = r.low + series * square;  // e^r = 1 + r.high + tail
  const auto [high, low] = extExp2Row(j);
  return scaled((low + ((r.high + tail) * low + high * tail)) + (high * r.high + high), m);
}

}  // namespace lumvm
