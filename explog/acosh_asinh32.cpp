// acosh x = ln(x + sqrt(x^2 - 1)) and asinh x = ln(x + sqrt(x^2 + 1)) in single precision. Where
// x^2 would overflow, both are ln 2x. Where the logarithm nears zero and magnifies the rounding of
// its argument, HA turns to double precision, and the other classes to a polynomial.
#include "explog/binade_step.h"
#include "explog/constants.h"
#include "explog/log_pivot_step32.h"
#include "explog/tables/ln_cubic_table.h"
#include "frame/block_kernel.h"
#include "frame/in_stages.h"

namespace lumvm {
namespace {

constexpr float largestSquarable = 0x1.fffffep63f;  // 1.8446743e19

// ln y + extra for a normal y >= 1, by ln(1 + f) = 2 atanh s with s = f/(2 + f).
Float4 lnRatioStep32(Float4 y, Float4 extra) {
  constexpr float nearRootOfHalf = 0x1.6a09ep-1f;  // 0.70710659
  constexpr float series[] = {0x1.55557ap-1f, 0x1.995edp-2f, 0x1.31e0dep-2f};
  constexpr TwoPart<float> splitLn2{0x1.62p-1f, 0x1.c85fep-10f};
  const auto [n, f] = reduceByPivot(y, nearRootOfHalf);
  const Float4 k = toFloat(n);
  const Float4 d = f + 2.0f;
  const Float4 r = rcpEstimate(d);
  const Float4 s = (r * f) * (2.0f - d * r);
  const Float4 p = twoChains(s * s, series);
  return (((s * (p - f) + k * splitLn2.low) + f) + k * splitLn2.high) + extra;
}

// ln t for t >= 1, to the 34 bits or so that a float result needs.
Double2 lnCubicStep(Double2 t) {
  const auto [e, m] = binadeOf(t);
  return e * lnTwo<double> + horner(m, gather(lnCubicTable, cellOf256(t)));
}

// ln(a + sqrt(a^2 + offset)) for a finite a, in the HA class.
template <int offset>
struct LnOfRootSum {
  // This bound itself is taken in single precision only if its whole block is.
  static constexpr float doublePrecisionBound = 4;

  static Mask4 notLarge(Float4 a) { return outside(a, doublePrecisionBound, largestFinite<float>); }

  static Float4 rootSum(Float4 a) { return a + sqrt(a * a + float{offset}); }

  static Float4 ofLarge(Float4 a, Float4 sum) {
    constexpr float hugeBound = 0x1.158e46p63f;  // 1e19
    const Mask4 huge = a > hugeBound;
    return lnRatioStep32(select(huge, a, sum), where(huge, Float4(lnTwo<float>)));
  }

  static Float4 ofAny(Float4 a) {
    const auto ofSmall = [](Double2 x) { return lnCubicStep(x + sqrt(x * x + double{offset})); };
    const Mask4 large = a > doublePrecisionBound;
    if (!any(~large)) return ofLarge(a, rootSum(a));
    const Float4 y = inDouble(ofSmall, a);
    return any(large) ? select(large, ofLarge(a, rootSum(a)), y) : y;
  }
};

struct AcoshHA : LnOfRootSum<-1> {
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::nearest};
  static constexpr char nameText[] = "sAcosh";
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::wholeBlock;

  static Mask4 screen(Float4 x) { return notLarge(x); }
  static Float4 firstStage(Float4 x) { return rootSum(x); }
  static Float4 secondStage(Float4 x, Float4 sum) { return ofLarge(x, sum); }

  struct Redo {
    static Mask4 screen(Float4 x) { return outside(x, 1.0f, largestFinite<float>); }
    static Float4 formula(Float4 x) { return ofAny(x); }

    static Outcome<float> specialValueRoutine(float x) {
      if (x < 1) return {abs(allOnesNaN<float>), lumWarnDomain};
      return {x};
    }
  };
};

struct AsinhHA : LnOfRootSum<1> {
  static constexpr Guard guard{Sse::masked, X87::masked};
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::wholeBlock;

  static Mask4 screen(Float4 x) { return notLarge(abs(x)); }
  static Float4 firstStage(Float4 x) { return rootSum(abs(x)); }
  static Float4 secondStage(Float4 x, Float4 sum) {
    return orSign(ofLarge(abs(x), sum), signOf(x));
  }

  struct Redo {
    // Tiny numbers, infinities and NaNs are their own results.
    static Float4 formula(Float4 x) {
      const Mask4 unchanged = outside(abs(x), 0x1p-27f, largestFinite<float>);
      return select(unchanged, x, orSign(ofAny(abs(x)), signOf(x)));
    }
  };
};

struct AcoshFast {
  static constexpr Guard guard{Sse::masked, X87::masked};
  static constexpr char nameText[] = "sAcosh";
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::specialElements;

  static Float4 ln(Binade<Float4> t) {
    constexpr float series[] = {0x1.ffcaf8p-1f, -0x1.f1cf8p-2f, 0x1.033644p-2f, -0x1.2da294p-4f};
    return logBySeries(t, series, lnTwo<float>);
  }

  // One Newton step on the estimate. Zero gives a NaN, so the screen takes x = 1.
  static Float4 sqrtApprox(Float4 d) {
    const Float4 r = rsqrtEstimate(d);
    const Float4 s = d * r;
    return ((r * s - 3.0f) * s) * -0.5f;
  }

  static Mask4 screen(Float4 x) { return outside(x, 0x1.000002p0f, largestSquarable); }

  static Mask4 isNearOne(Float4 x) { return x < 1.5f; }
  static Float4 firstStage(Float4 x) { return sqrtApprox(select(isNearOne(x), x, x * x) - 1.0f); }

  static Float4 secondStage(Float4 x, Float4 root) {
    // acosh(1 + d)/sqrt(d)
    constexpr float nearSeries[] = {0x1.6a0862p0f, -0x1.df2bd8p-4f, 0x1.61a53ap-6f};
    return select(isNearOne(x), root * horner(x - 1.0f, nearSeries), ln(binadeOf(root + x)));
  }

  static Outcome<float> specialValueRoutine(float x) {
    if (x < 1) return {defaultNaN<float>, lumWarnDomain};
    if (!isFinite(x)) return {isNegative(x) ? quieted(x) : x};
    if (x == 1) return {0.0f};
    return {ln(binadeOf<1>(Float4(x)))[0]};
  }
};

// What LA and Fast share. A class has its own ln, root, isFar and nearSeries, the last for
// (asinh(x)/x - 1)/x^2.
template <class Class>
struct AsinhBySeries {
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::specialElements;

  static Mask4 screen(Float4 x) { return magnitudeAtLeast(x, largestSquarable); }

  static Float4 firstStage(Float4 x) { return abs(x) + Class::root(x * x + 1.0f); }

  static Float4 secondStage(Float4 x, Float4 sum) {
    const Float4 a = abs(x);
    const Float4 z = x * x;
    const Float4 nearZero = (z * horner(z, Class::nearSeries)) * a + a;
    const Float4 farOut = Class::ln(binadeOf(sum));
    // When rounding down, nearZero is -0 for +0.
    return copySign(select(Class::isFar(a, z), farOut, nearZero), x);
  }

  static Outcome<float> specialValueRoutine(float x) {
    if (!isFinite(x)) return {x};
    return {orSign(Class::ln(binadeOf<1>(Float4(abs(x))))[0], signOf(x))};
  }
};

struct AsinhLA : AsinhBySeries<AsinhLA> {
  static constexpr Guard guard{Sse::masked, X87::masked};
  static constexpr float nearSeries[] = {-0x1.554eeap-3f, 0x1.3227dep-4f,  -0x1.5ed4aap-5f,
                                         0x1.8ab7fp-6f,   -0x1.493288p-7f, 0x1.0e7816p-9f};

  static Mask4 isFar(Float4, Float4 square) { return square > 1.0f; }
  static Float4 root(Float4 w) { return sqrt(w); }

  static Float4 ln(Binade<Float4> t) {
    constexpr float series[] = {0x1.fffffap-1f, -0x1.fff8dep-2f, 0x1.54b7bep-2f, -0x1.f55c7p-3f,
                                0x1.6a7812p-3f, -0x1.b6097cp-4f, 0x1.64728ap-5f, -0x1.1206bap-7f};
    return logBySeries(t, series, lnTwo<float>);
  }
};

struct AsinhFast : AsinhBySeries<AsinhFast> {
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::nearest};
  static constexpr float nearSeries[] = {-0x1.4de13ep-3f, 0x1.cdc92ep-5f, -0x1.86a53ap-7f};

  static Mask4 isFar(Float4 a, Float4) { return a > 0x1.333334p0f; }  // 1.2
  static Float4 root(Float4 w) { return w * rsqrtEstimate(w); }

  static Float4 ln(Binade<Float4> t) {
    constexpr float lnOfSignificand[] = {-0x1.d07bdp0f, 0x1.8414bcp1f, -0x1.b1cde2p0f,
                                         0x1.1a50c2p-1f, -0x1.308264p-4f};
    return horner(t.m, lnOfSignificand) + t.e * lnTwo<float>;
  }

  // After the last block the formula also takes the bound itself.
  struct UpToTheBound : AsinhBySeries<AsinhFast> {
    static Mask4 screen(Float4 x) { return magnitudeAbove(x, largestSquarable); }
  };
  using Tail = InStages<UpToTheBound>;
};

}  // namespace

lumStatus LUM_CALL Acosh_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<InStages<AcoshHA>>(src, dst, len);
}

lumStatus LUM_CALL Acosh_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<InStages<AcoshFast>>(src, dst, len);
}

lumStatus LUM_CALL Asinh_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<InStages<AsinhHA>>(src, dst, len);
}

lumStatus LUM_CALL Asinh_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<InStages<AsinhLA>>(src, dst, len);
}

lumStatus LUM_CALL Asinh_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<InStages<AsinhFast>>(src, dst, len);
}

}  // namespace lumvm
