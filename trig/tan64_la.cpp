// tan x in double precision, LA and Fast. With x = k pi/2 + r, tan r is a quotient N/D of degrees 7
// and 6 (Fast: 5 and 4); for an odd k the result is -D/N.
#include "trig/circular_kernel64.h"
#include "trig/tan_quotient64.h"

namespace lumvm {
namespace {

// N / r and D as polynomials in r^2.
constexpr double numeratorFast[] = {0x1.27e949512aa02p0, -0x1.079ff5bf6a4dfp-3,
                                    0x1.45c936ed9193ap-10};
constexpr double denominatorFast[] = {0x1.27e949510e8dep0, -0x1.072e2e400ec37p-1,
                                      0x1.2e825cc67d22p-6};

template <const auto& halfPiParts, const auto& n, const auto& d>
struct TanInDouble : CircularWithCallout64<2, highWord(quarterTurnBound)> {
  static constexpr char nameText[] = "dTan_LA";
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  // Every step is symmetric in x and keeps a -0, so its sign needs no handling.
  static Double2 formula(Double2 x) {
    const Multiple<Double2> quadrant = nearestMultiple(x, twoOverPi<double>);
    const Double2 r = subtractMultiple(x, quadrant.k, halfPiParts);
    const Double2 z = r * r;
    const auto [top, bottom] = exchangeWhere(quadrant.isOdd(), horner(z, n) * r, horner(z, d));
    return flipSign(top / bottom, quadrant.signIfOdd());
  }

  static Outcome<double> specialValueRoutine(double x) { return tanCallout(x); }
};

using TanLA = TanInDouble<halfPiInFourDoubles, tanNumerator64, tanDenominator64>;
using TanFast = TanInDouble<halfPiInThreeDoubles, numeratorFast, denominatorFast>;

}  // namespace

lumStatus LUM_CALL Tan_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<TanLA>(src, dst, len);
}

lumStatus LUM_CALL Tan_64f_A26(const double* src, double* dst, int len) {
  return blockKernel<TanFast>(src, dst, len);
}

}  // namespace lumvm
