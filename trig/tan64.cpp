// tan x in double precision. With x = k pi/2 + r, tan r is a quotient N/D of degrees 7 and 6 (Fast:
// 5 and 4); for an odd k the result is -D/N. HA keeps r in two parts, and finishes in extended
// precision with one division for two elements.
#include "frame/pair_kernel.h"
#include "frame/simd/extended.h"
#include "trig/circular64.h"

namespace lumvm {
namespace {

// N / r and D as polynomials in r^2.
constexpr double numerator[] = {1.0, -0x1.06b97bf03648ap-3, 0x1.6fc6fe2982a7bp-9,
                                -0x1.f637dea7c0b2cp-18};
constexpr double denominator[] = {1.0, -0x1.d8b2134d70767p-2, 0x1.7e7b68d9a55f3p-6,
                                  -0x1.b525b10d0a168p-13};
constexpr double numeratorFast[] = {0x1.27e949512aa02p0, -0x1.079ff5bf6a4dfp-3,
                                    0x1.45c936ed9193ap-10};
constexpr double denominatorFast[] = {0x1.27e949510e8dep0, -0x1.072e2e400ec37p-1,
                                      0x1.2e825cc67d22p-6};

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
            hornerOver<2, 3>(z, numerator) * z,
            hornerOver<2, 3>(z, denominator) * z};
  }

  static Quotient quotient(const Reduced& x, int lane) {
    const Extended r = Extended{x.r.high[lane]} + x.r.low[lane];
    const Extended z = r * r;
    const Extended n = r * (1 + z * (Extended{x.numeratorTail[lane]} + numerator[1]));
    const Extended d = 1 + z * (Extended{x.denominatorTail[lane]} + denominator[1]);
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

template <const auto& halfPiParts, const auto& n, const auto& d>
struct TanInDouble : CircularWithCallout64<2, highWord(quarterTurnBound)> {
  static constexpr char nameText[] = "dTan_LA";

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

using TanLA = TanInDouble<halfPiInFourDoubles, numerator, denominator>;
using TanFast = TanInDouble<halfPiInThreeDoubles, numeratorFast, denominatorFast>;

}  // namespace

lumStatus LUM_CALL Tan_64f_A53(const double* src, double* dst, int len) {
  return pairKernel<TanHA>(src, dst, len);
}

lumStatus LUM_CALL Tan_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<TanLA>(src, dst, len);
}

lumStatus LUM_CALL Tan_64f_A26(const double* src, double* dst, int len) {
  return blockKernel<TanFast>(src, dst, len);
}

}  // namespace lumvm
