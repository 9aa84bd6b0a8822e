// The complex square root in single precision (see sqrt_steps.h). Both kernels refine an estimate
// of 1/sqrt(|z| + |x|), which gives either part by a product. LA and Fast scale z towards 1, so
// that its squares fit a float; HA computes in double precision and rounds once.
#include "complex/scalar/scalar_complex.h"
#include "complex/sqrt_steps.h"
#include "explog/constants.h"
#include "frame/mask_kernel.h"

namespace lumvm {
namespace {

Complex<float> sqrtCallout_32fc(Complex<float> z) { return throughDouble<scalarCsqrt>(z); }

struct WithSqrtCallout {
  static constexpr Guard guard{Sse::exitOnly, X87::extended};
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  // The lanes whose magnitude is not strictly between the smallest normal one and `bound`.
  static Mask4 notWithin(Float4 part, float bound) {
    return outside(magnitudeBits(part), bitsOf(smallestNormal<float>) + 1, bitsOf(bound) - 1);
  }

  static Outcome<Complex<float>> specialValueRoutine(Complex<float> z) {
    return {sqrtCallout_32fc(z)};
  }
};

struct SqrtLA : WithSqrtCallout {
  static constexpr uint32_t one = bitsOf(1.0f);
  // A part that lies more binades below the other is left out of the modulus.
  static constexpr int negligibleBinades = 30;

  static Mask4 isZero(Float4 part) { return magnitudeBits(part) == 0; }

  static Mask4 screen(Complex<Float4> z) {
    const auto special = [](Float4 part) { return notWithin(part, 0x1p127f) & ~isZero(part); };
    return special(z.re) | special(z.im);
  }

  // 1/sqrt(s) as an estimate and the rest, by the series of (1 - e)^(-1/2).
  static TwoPart<Float4> inverseRoot(Float4 s, Mask4 origin) {
    constexpr float series[] = {1.0f / 2, 3.0f / 8, 5.0f / 16};
    const Float4 estimate = unless(origin, rsqrtEstimate(s));
    const Float4 e = 1.0f - (estimate * estimate) * s;
    return {estimate, (horner(e, series) * e) * estimate};
  }

  static Complex<Float4> formula(Complex<Float4> z) {
    const Float4 x = abs(z.re);
    const Float4 y = abs(z.im);
    const Mask4 origin = isZero(x) & isZero(y);
    const auto exponent = [](Float4 part) { return asSigned(bitsOf(part) >> fractionBits<float>); };
    const Mask4 withoutX = exponent(y) - exponent(x) > negligibleBinades;
    const Mask4 withoutY = exponent(x) - exponent(y) > negligibleBinades;

    // 2m in the place of the exponent field, where 4^-m takes the reference part into [1, 4).
    constexpr uint32_t evenExponent = ~0u << (fractionBits<float> + 1);
    const Float4 reference = select(withoutX | isZero(x), y, x);
    const Bits4 twoM = unless(origin, (bitsOf(reference) - one) & evenExponent);
    const Float4 a = unless(withoutX, x) * fromBits(one - twoM);
    const Float4 b = unless(withoutY, y) * fromBits(one - twoM);

    const Float4 s = a * a + b * b;
    const TwoPart<Float4> inverseModulus = inverseRoot(s, origin);
    const Float4 t = (inverseModulus.low * s + inverseModulus.high * s) + a;
    const auto [estimate, rest] = inverseRoot(t, origin);
    const Float4 unscale = fromBits(bitsOf(rootOfHalf) - asUnsigned(asSigned(twoM) >> 1));
    const Float4 halfInverse = (rest + estimate) * unscale;  // 1/(2 big)
    // t 4^m alone could overflow.
    return principalRoot(z, (t * halfInverse) * fromBits(one + twoM), halfInverse * y);
  }
};

struct SqrtHA : WithSqrtCallout {
  static Mask4 screen(Complex<Float4> z) {
    return notWithin(z.re, infinity<float>) | notWithin(z.im, infinity<float>);
  }

  // With h = v 4^k and v in [1/2, 2), the single-precision estimate of 1/sqrt(v), times 2^-k.
  static Double2 inverseRootSeed(Double2 h) {
    constexpr int narrowing = fractionBits<double> - fractionBits<float>;
    constexpr uint64_t parityAndFraction = 2 * fractionField<double> + 1;
    // From a float's bias to a double's, and the 511 in half the exponent field of h.
    constexpr uint64_t rebias = uint64_t{1023 - 127 + 511} << fractionBits<double>;
    const Bits2 v = ((bitsOf(h) & parityAndFraction) >> narrowing) + bitsOf(0.5f);
    // The upper words hold the infinite estimate for zero, which the shift drops.
    const Bits2 estimate = reinterpret<Bits2>(rsqrtEstimate(reinterpret<Float4>(v))) << narrowing;
    return fromBits(estimate + rebias - ((bitsOf(h) & ~parityAndFraction) >> 1));
  }

  // The big and the small part, from |x| and |y|.
  static Both<Double2> wideParts(Double2 x, Double2 y) {
    constexpr double series[] = {-0x1.000050002fb02p-1, 0x1.80011800e700dp-2};
    const Double2 h = (sqrt(x * x + y * y) + x) * 0.5;
    const Double2 seed = inverseRootSeed(h);
    const Double2 e = (h * seed) * seed - 1.0;
    const Double2 inverse = seed + seed * (horner(e, series) * e);
    return {h * inverse, inverse * (y * 0.5)};
  }

  static Complex<Float4> formula(Complex<Float4> z) {
    const Float4 x = abs(z.re);
    const Float4 y = abs(z.im);
    const Both<Double2> low = wideParts(widenLow(x), widenLow(y));
    const Both<Double2> high = wideParts(widenHigh(x), widenHigh(y));
    return principalRoot(z, narrow(low.first, high.first), narrow(low.second, high.second));
  }
};

}  // namespace

lumStatus LUM_CALL Sqrt_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return maskKernel<SqrtHA>(src, dst, len);
}

lumStatus LUM_CALL Sqrt_32fc_A21(const Complex32f* src, Complex32f* dst, int len) {
  return maskKernel<SqrtLA>(src, dst, len);
}

}  // namespace lumvm
