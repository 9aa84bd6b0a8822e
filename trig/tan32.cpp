// tan x in single precision. With x = k pi/2 + r, tan r is a quotient N/D of degrees 3 and 4; for
// an odd k the result is -D/N. HA computes in double precision, Fast with a reciprocal estimate.
#include "frame/half_block_kernel.h"
#include "trig/circular_kernel32.h"

namespace lumvm {
namespace {

// N = r + cubic r^3, and D as a polynomial in r^2.
constexpr float cubic = -0x1.88677p-4f;
// Coefficients in ascending order, so the constant 1 comes first and D tends to 1 as r tends to 0.
constexpr float denominator[] = {1.0f, -0x1.b76f5ep-2f, 0x1.3e66eap-7f};

struct Tan : Circular32 {
  static constexpr int blockSize = 4;

  static Outcome<float> specialValueRoutine(float x) { return tanCallout(x); }
};

struct TanHA : Tan {
  static constexpr char nameText[] = "sTan_HA";

  // Gives N/D, or D/N where k is odd, without the minus sign; formula applies that after
  // narrowing.
  static Double2 quotient(Double2 a, Double2 k, Bits4 signIfOdd) {
    constexpr double wideCubic = -0x1.8867706ed6612p-4;
    constexpr double wideDenominator[] = {1.0, -0x1.b76f5e7f08c11p-2, 0x1.3e66ea6aa37f2p-7};
    const Double2 r = subtractMultiple(a, k, halfPiInTwoDoubles);
    const Double2 z = r * r;
    const auto [top, bottom] = exchangeWhere(asMask2(isNegative(fromBits(signIfOdd))),
                                             (wideCubic * r) * z + r, horner(z, wideDenominator));
    return top / bottom;
  }

  static Float4 formula(Float4 x) {
    const Float4 a = abs(x);
    // The same k serves the reduction and the parity, so a product rounded to the neighbouring
    // multiple only moves r slightly past pi/4.
    const Multiple<Float4> quadrant = nearestMultiple(a, twoOverPi<float>);
    const Bits4 odd = quadrant.signIfOdd();
    // Each odd word is doubled because quotient reads the pairs as masks of 64-bit lanes, whose
    // two halves must agree.
    const Double2 low = quotient(widenLow(a), widenLow(quadrant.k), shuffle<0, 0, 1, 1>(odd, odd));
    const Double2 high =
        quotient(widenHigh(a), widenHigh(quadrant.k), shuffle<2, 2, 3, 3>(odd, odd));
    // The work is done on |x|, so both signs come in here. For x = -2, k = 1 and r = 0.429 give
    // D/N = 2.185; the two signs cancel, and tan(-2) = +2.185.
    return flipSign(narrow(low, high), odd ^ signOf(x));
  }
};

struct TanLA : Tan {
  static constexpr char nameText[] = "sTan_LA";
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Float4 formula(Float4 x) {
    const Multiple<Float4> quadrant = nearestMultiple(abs(x), twoOverPi<float>);
    const Float4 r = subtractMultiple(abs(x), quadrant.k, halfPiInFourFloats);
    const Float4 z = r * r;
    // r is added last, so the rounding errors of the small cubic term hardly count.
    const auto [top, bottom] =
        exchangeWhere(quadrant.isOdd(), (cubic * z) * r + r, horner(z, denominator));
    return flipSign(top / bottom, quadrant.signIfOdd() ^ signOf(x));
  }
};

struct TanFast : Tan {
  static constexpr char nameText[] = "sTan_A11";
  // Hides the 4 inherited from Tan; this variant runs in halfBlockKernel, the other two in
  // blockKernel.
  static constexpr int blockSize = 8;

  static Float4 formula(Float4 x) {
    const Multiple<Float4> quadrant = nearestMultiple(x, twoOverPi<float>);
    const Float4 r = subtractMultiple(x, quadrant.k, halfPiInThreeFloats);
    const Float4 z = r * r;
    // x keeps its sign through the reduction, so only an odd k needs a flip. Negating N before the
    // exchange serves, as D/(-N) = -D/N.
    const Float4 numerator = (cubic * z + 1.0f) * flipSign(r, quadrant.signIfOdd());
    const auto [top, bottom] = exchangeWhere(quadrant.isOdd(), numerator, horner(z, denominator));
    // No refinement follows, so the error of the estimate passes straight into the result.
    return top * rcpEstimate(bottom);
  }
};

}  // namespace

lumStatus LUM_CALL Tan_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<TanHA>(src, dst, len);
}

lumStatus LUM_CALL Tan_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<TanLA>(src, dst, len);
}

lumStatus LUM_CALL Tan_32f_A11(const float* src, float* dst, int len) {
  return halfBlockKernel<TanFast>(src, dst, len);
}

}  // namespace lumvm
