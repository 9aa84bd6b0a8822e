// sqrt(x^2 + y^2) in double precision: a seed for the reciprocal root of the sum of squares,
// refined by a binomial series (see modulus_steps.h). HA and LA keep the sum in two parts and take
// five terms; Fast takes two.
#include "arith/hypot_scalar64.h"
#include "frame/block_kernel.h"
#include "frame/mask_kernel.h"
#include "power/sqrt_steps.h"

namespace lumvm {
namespace {

Screened<Double2> refinedHypot(Double2 x, Double2 y) {
  // More than six binades, by the upper word of the difference of the encodings.
  const auto farApart = [](Double2 big, Double2 small) {
    const Bits4 distance = highWords(fromBits(bitsOf(big) - bitsOf(small)));
    return asMask2(asSigned(distance) > 6 << (fractionBits<double> - 32));
  };
  const TwoPart<Double2> sum = sumOfSquares(splitPair<7>(x, y, farApart));
  const Double2 s = sum.high + sum.low;
  return {rootBySeries(sum, rsqrtSeed64(s)), notPositiveNormal(s)};
}

// The power of two that brings a magnitude well into range, and whose inverse is normal too.
int scaleFor(double larger) {
  const int exponent = biasedExponent(larger);
  if (exponent <= 16) return 1022;
  return exponent == 2046 ? -996 : exponentBias<double> - exponent;
}

double hypotScalar_64f_A53(double x, double y) {
  const auto inRange = [](double v) {
    return highWord(abs(v)) > highWord(0x1p-500) && highWord(abs(v)) < highWord(0x1p511);
  };
  if (inRange(x) && inRange(y)) return refinedHypot(x, y).result[0];
  if (!isFinite(x) || !isFinite(y)) return nonFiniteModulus(y, x);
  if (isZero(x)) return abs(y);
  if (isZero(y)) return abs(x);
  const int scale = scaleFor(abs(x) > abs(y) ? x : y);
  const double factor = powerOfTwo<double>(scale);
  return refinedHypot(x * factor, y * factor).result[0] * powerOfTwo<double>(-scale);
}

struct HypotRefined {
  // Rounded down, an overflowing sum of squares stays finite and passes the screen.
  static constexpr Guard guard{Sse::masked, X87::extended, Rounding::nearest, Underflow::gradual};
  static constexpr int blockSize = 4;
  static constexpr Fallback fallback = Fallback::wholeBlockAndTail;
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Screened<Double2> formula(Double2 x, Double2 y) { return refinedHypot(x, y); }

  static Outcome<double> specialValueRoutine(double x, double y) {
    return {hypotScalar_64f_A53(x, y)};
  }
};

struct HypotFast {
  static constexpr Guard guard{.underflow = Underflow::gradual};

  static Screened<Double2> formula(Double2 x, Double2 y) { return modulusBySeries<2>(x, y); }
  static Outcome<double> specialValueRoutine(double x, double y) { return {hypotScalar64(x, y)}; }
};

}  // namespace

lumStatus LUM_CALL Hypot_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  return blockKernel<HypotRefined>(src1, src2, dst, len);
}

lumStatus LUM_CALL Hypot_64f_A26(const double* src1, const double* src2, double* dst, int len) {
  return maskKernel<HypotFast>(src1, src2, dst, len);
}

}  // namespace lumvm
