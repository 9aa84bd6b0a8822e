// The complex logarithm in single precision. The squares of x and y are exact as doubles, so the
// real part is half the logarithm of their sum s, or within 0.03 of s = 1 a polynomial in s - 1.
// The imaginary part is the class's arc tangent (see atan2_core32.h).
#include "complex/ln_kernel.h"
#include "complex/tables/ln_rcp64_table_float.h"
#include "explog/constants.h"
#include "invtrig/atan2_core32.h"

namespace lumvm {
namespace {

using namespace atan2Core;

// Four elements' worth of doubles.
struct Double4 {
  Double2 first;
  Double2 second;

  Bits4 highWords() const { return lumvm::highWords(bitsOf(first), bitsOf(second)); }
  Float4 narrowed() const { return narrow(first, second); }
};

// x^2 and y^2, exactly.
struct Squares {
  Double2 xx;
  Double2 yy;

  Squares(Double2 x, Double2 y) : xx(x * x), yy(y * y) {}

  Double2 norm() const { return xx + yy; }
  Mask2 nearOne() const { return abs(norm() - 1.0) <= 0.03; }
  // Near the unit circle the subtraction is exact, so s - 1 is rounded only once.
  Double2 excessOverOne() const { return (max(xx, yy) - 1.0) + min(xx, yy); }
};

Both<Squares> squaresOf(Complex<Float4> z) {
  return {{widenLow(z.re), widenLow(z.im)}, {widenHigh(z.re), widenHigh(z.im)}};
}

// A class gives lnFar(s), lnNear(s - 1) and phase(y, x).
template <class Class>
struct Ln : LnKernel<Class, float> {
  static constexpr Guard guard{Sse::masked, X87::extended};

  static Mask4 screen(Complex<Float4> z) { return eitherOutside(z.im, z.re); }

  static Mask4 nearOne(Complex<Float4> z) {
    const auto [first, second] = squaresOf(z);
    return narrow(first.nearOne(), second.nearOne());
  }

  static Float4 lnNearOne(Complex<Float4> z) {
    const auto [first, second] = squaresOf(z);
    return Class::lnNear({first.excessOverOne(), second.excessOverOne()});
  }

  static Float4 lnFarFromOne(Complex<Float4> z) {
    const auto [first, second] = squaresOf(z);
    return Class::lnFar({first.norm(), second.norm()});
  }
};

// With s = 2^n m and c near 1/m, ln s = n ln 2 - ln c + ln(1 + r) for r = c m - 1.
Float4 lnByTable(Double4 s) {
  constexpr TwoPart<float> ln2 = {0x1.628p-1f, 0x1.90bfbep-11f};
  constexpr float series[] = {-0.5f, 0x1.555556p-2f, -0.25f};
  const auto significand = [](Double2 x) { return cut<9>(inUnitBinade(x)); };
  const Bits4 words = s.highWords();
  const Float4 n = toFloat(asSigned((words >> 20) - exponentBias<double>));
  const auto [rowHigh, rowLow, c] = gather(lnRcp64TableFloat, ((words >> 13 & 127) + 1) >> 1);
  const TwoPart<Double2> first = significand(s.first), second = significand(s.second);
  const Float4 rHigh = narrow(first.high, second.high) * c - 1.0f;  // exact: 9 bits times 8
  const Float4 rLow = narrow(first.low, second.low) * c;
  const Float4 r = rHigh + rLow;
  const Float4 low = (horner(r, series) * (r * r) + (n * ln2.low + rowLow)) + rLow;
  return low + (n * ln2.high + (rowHigh + rHigh));
}

struct LnHA : Ln<LnHA> {
  // The numerator of the phase is a difference, which may be subnormal for the smallest parts.
  static constexpr Guard guard{Sse::masked, X87::extended, Rounding::callers, Underflow::gradual};

  static Float4 lnFar(Double4 s) { return lnByTable(s); }

  static Float4 lnNear(Double4 d) {
    constexpr double series[] = {0x1.ffffff513801bp-1, -0x1.fffffd7f0886ap-2, 0x1.5584a45eeef6fp-2,
                                 -0x1.002f5040e29d7p-2};
    return narrow(horner(d.first, series) * d.first, horner(d.second, series) * d.second);
  }

  // 1/d from its estimate r. For d r = 1 - k, the factor of r is 1 + k + k^2 + k^3.
  static Double2 reciprocal(Double2 d, Double2 r) {
    const Double2 e = d * r;
    return ((e * e + ((2.0 - e) - e)) * (2.0 - e)) * r;
  }

  static Float4 phase(Float4 y, Float4 x) {
    const Float4 a = abs(y), b = abs(x);
    const Anchor<Float4> anchor = nearestAnchor(a, b);
    const auto t = twoPartQuotient<reciprocal>(anchor.numerator(a, b), anchor.denominator(a, b));
    return anchor.angle(t, excessOver(t.high, excessSeriesHA32), y, x, twoPartPi32);
  }
};

struct LnLA : Ln<LnLA> {
  static Float4 lnFar(Double4 s) { return lnByTable(s); }

  static Float4 lnNear(Double4 excess) {
    constexpr float series[] = {1.0f, -0x1.fffffep-2f, 0x1.5584a4p-2f, -0x1.002f5p-2f};
    const Float4 d = excess.narrowed();
    return horner(d, series) * d;
  }

  static Float4 phase(Float4 y, Float4 x) {
    const auto [numerator, denominator, base] = toOctant(abs(y), abs(x));
    return toQuadrant(oddPolynomial(numerator / denominator, seriesLA32) + base, y, x);
  }
};

struct LnFast : Ln<LnFast> {
  // From the upper word alone, as 2^n (1 + f) with 1 + f in the binade that starts at the pivot.
  static Float4 lnFar(Double4 s) {
    constexpr float pivot = 0x1.6a09fp-1f;  // 0.707107067
    constexpr float series[] = {0x1.fffb06p-1f, -0x1.ff59fp-2f, 0x1.589e54p-2f, -0x1.172256p-2f,
                                0x1.6c478p-3f};
    const Bits4 distance = s.highWords() - highWord(pivot);
    const Float4 f = fromBits((distance << 3 & fractionField<float>)+bitsOf(pivot)) - 1.0f;
    return horner(f, series) * f + toFloat(asSigned(distance) >> 20) * lnTwo<float>;
  }

  static Float4 lnNear(Double4 excess) {
    constexpr float series[] = {0x1.0009dap0f, -0x1.0013b6p-1f};
    const Float4 d = excess.narrowed();
    return horner(d, series) * d;
  }

  static Float4 phase(Float4 y, Float4 x) { return fast(y, x); }
};

}  // namespace

lumStatus LUM_CALL Ln_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return maskKernel<LnHA>(src, dst, len);
}

lumStatus LUM_CALL Ln_32fc_A21(const Complex32f* src, Complex32f* dst, int len) {
  return maskKernel<LnLA>(src, dst, len);
}

lumStatus LUM_CALL Ln_32fc_A11(const Complex32f* src, Complex32f* dst, int len) {
  return maskKernel<LnFast>(src, dst, len);
}

}  // namespace lumvm
