// tan x in double precision, HA. With x = k pi/2 + r, tan r is a quotient N/D; for an odd k the
// result is -D/N. The remainder is kept in two parts, and the quotient is finished in extended
// precision with one division for two elements.
#include "frame/pair_kernel.h"
#include "frame/simd/extended.h"
#include "trig/callouts.h"
#include "trig/reduction.h"
#include "trig/tan_quotient64.h"

namespace lumvm {
namespace {

struct TanHA {
  static constexpr Guard guard{Sse::masked, X87::extended, Rounding::nearest};
  static constexpr char nameText[] = "dTan_HA";
  static constexpr int blockSize = 64;

  struct Reduced {
    Bits2 k;             // only its parity counts
    TwoPart<Double2> r;  // with the sign of the result
    // The two highest terms of each polynomial, over r^2, for which double precision is enough.
    Double2 numeratorTail;
    Double2 denominatorTail;
  };

  struct Quotient {
    Extended top;
    Extended bottom;
  };

  static Mask2 screen(Double2 x) { return highWordAtLeast(x, highWord(128000.0)); }

  static Reduced firstStage(Double2 x) {
    static constexpr double halfPiParts[] = {0x1.921fb544p0, 0x1.0b4611a6p-34,
                                             0x1.3198a2e037073p-69};
    const Multiple<Double2> quadrant = nearestMultiple(abs(x), twoOverPi<double>);
    const auto [high, low] = subtractMultipleFinely(abs(x), quadrant.k, halfPiParts);
    const TwoPart<Double2> r = fastTwoSum(high, low);
    const Double2 z = (r.high + r.low) * (r.high + r.low);
    const Bits2 sign = quadrant.signIfOdd() ^ signOf(x);
    return {quadrant.bits,
            {flipSign(r.high, sign), flipSign(r.low, sign)},
            hornerOver<2, 3>(z, tanNumerator64) * z,
            hornerOver<2, 3>(z, tanDenominator64) * z};
  }

  static Quotient quotient(const Reduced& x, int lane) {
    const Extended r = Extended{x.r.high[lane]} + x.r.low[lane];
    const Extended z = r * r;
    const Extended n = r * (1 + z * (Extended{x.numeratorTail[lane]} + tanNumerator64[1]));
    const Extended d = 1 + z * (Extended{x.denominatorTail[lane]} + tanDenominator64[1]);
    const bool odd = x.k[lane] & 1;
    return {odd ? d : n, odd ? n : d};
  }

  // No double that passes the screen is within 2^-61 of a pole, so the product is never zero.
  static Both<double> pairStage(const Reduced& x) {
    const Quotient a = quotient(x, 0);
    const Quotient b = quotient(x, 1);
    const Extended inverse = 1 / (a.bottom * b.bottom);
    return {static_cast<double>((a.top * b.bottom) * inverse),
            static_cast<double>((b.top * a.bottom) * inverse)};
  }

  // As if the element were paired with itself.
  static double singleStage(const Reduced& x, int lane) {
    const auto [top, bottom] = quotient(x, lane);
    return static_cast<double>((top * bottom) * (1 / (bottom * bottom)));
  }

  static Outcome<double> specialValueRoutine(double x) { return tanCallout(x); }
};

}  // namespace

lumStatus LUM_CALL Tan_64f_A53(const double* src, double* dst, int len) {
  return pairKernel<TanHA>(src, dst, len);
}

}  // namespace lumvm
