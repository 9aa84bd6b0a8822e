// e^x in single precision. HA and LA take one table row and a quadratic (see exp_step32.h); Fast
// splits x/ln 2 into an integer n and a fraction f, and scales a cubic for 2^f by 2^n.
#include "explog/constants.h"
#include "explog/exp_reduction.h"
#include "explog/exp_step32.h"
#include "explog/tables/exp2_table128_mant32.h"
#include "frame/block_kernel.h"
#include "frame/mask_kernel.h"

namespace lumvm {
namespace {

// What the classes share: the screen, and all that lies beyond it but for the finite, non-zero
// results. Those are the class's own: rescaled<offset>, which is e^x 2^offset, and subnormal,
// above its zeroBound.
template <class Class>
struct Exp {
  static Mask4 screen(Float4 x) { return magnitudeAtLeast(x, expNormalBound32); }

  static Outcome<float> specialValueRoutine(float x) {
    if (isNaN(x)) return {quieted(x)};
    if (isInfinite(x)) return {isNegative(x) ? 0.0f : x};
    if (x >= expOverflowBound<float>) return {infinity<float>, lumWarnOverflow};
    if (x <= Class::zeroBound) return {0.0f, lumWarnUnderflow};
    if (isNegative(x)) return {Class::subnormal(x), lumWarnUnderflow};
    // Just below overflow the whole scale would be 2^128.
    return {onOneLane(Class::template rescaled<-1>, x) * 2.0f};
  }
};

template <class Class>
struct ExpByTable : Exp<Class> {
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::nearest};
  static constexpr char nameText[] = "sExp";
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::specialElements;
  static constexpr float zeroBound = -0x1.9d1da2p6f;  // -103.278938

  // In double precision, so that the result is rounded to a subnormal only once.
  static float subnormal(float x) {
    constexpr double twoToTheF[] = {
        0x1.00000002614ffp0,  0x1.62e430c7e922cp-1,  0x1.ebfbdadcb0ca8p-3, 0x1.c6aed4b951dp-5,
        0x1.3b2dbbc0f45aep-7, 0x1.5f456a8a729ecp-10, 0x1.41d33371366f6p-13};
    const double y = x * log2OfE<double>;
    const double shifted = shifter<double> + y;
    const double f = (shifter<double> - shifted) + y;
    const double f2 = f * f;
    const double odd = oddPart(f2, twoToTheF) * f + twoToTheF[0];
    const double even = hornerOver<2, 6, 2>(f2, twoToTheF) * f2;
    const int n = static_cast<int32_t>(lowWord(shifted));
    return static_cast<float>((even + odd) * powerOfTwo<double>(n));
  }
};

struct ExpHA : ExpByTable<ExpHA> {
  static Float4 formula(Float4 x) { return expStep32(x); }

  template <int offset>
  static Float4 rescaled(Float4 x) {
    const auto [r, n] = reduceOn(expGrid128Float, x);
    return expSignificand32(r, n & 127) * scaleOf<128, offset>(n);
  }
};

struct ExpLA : ExpByTable<ExpLA> {
  static Float4 formula(Float4 x) { return rescaled<0>(x); }

  template <int offset>
  static Float4 rescaled(Float4 x) {
    constexpr float series[] = {1.0f, 1.0f, 0.5f};
    const auto [r, n] = reduceOn(expGrid128Float, x);
    const Float4 power =
        fromBits(bitsOf(scaleOf<128, offset>(n)) | gather(exp2Table128Mant32, n & 127));
    return horner(r, series) * power;
  }
};

struct ExpFast : Exp<ExpFast> {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};
  static constexpr float zeroBound = -0x1.9fe36ap6f;  // -103.972084

  static Float4 formula(Float4 x) {
    constexpr float twoToTheF[] = {1.0f, 0x1.62e844p-1f, 0x1.efacd4p-3f, 0x1.c6b056p-5f};
    const Float4 y = x * log2OfE<float>;
    const Float4 shifted = y + shifter<float>;
    const Float4 f = y - (shifted - shifter<float>);
    // The shift drops the shifter's own bits and leaves n, to be added to the exponent.
    return fromBits(bitsOf(horner(f, twoToTheF)) + (bitsOf(shifted) << fractionBits<float>));
  }

  // A quintic, for the ends of the range, where 2^n alone is no normal float.
  template <int offset>
  static Float4 rescaled(Float4 x) {
    constexpr float series[] = {0x1.000002p0f,  0x1.000002p0f,  0x1.fffd0ap-2f,
                                0x1.55538cp-3f, 0x1.57636cp-5f, 0x1.12a1dep-7f};
    const auto [r, n] = reduceOn(expGrid1Float, x);
    return horner(r, series) * scaleOf<1, offset>(n);
  }

  static float subnormal(float x) { return onOneLane(rescaled<60>, x) * 0x1p-60f; }
};

}  // namespace

lumStatus LUM_CALL Exp_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<ExpHA>(src, dst, len);
}

lumStatus LUM_CALL Exp_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<ExpLA>(src, dst, len);
}

lumStatus LUM_CALL Exp_32f_A11(const float* src, float* dst, int len) {
  return maskKernel<ExpFast>(src, dst, len);
}

}  // namespace lumvm
