// cos x + i sin x in single precision. HA is SinCos with its results side by side. LA and Fast
// reduce by pi (see half_turn_step.h); a block with a large argument is reduced modulo 2 pi in
// fixed point instead, and takes the table step for pi/128.
#include "trig/circular_kernel32.h"
#include "trig/half_turn_step.h"
#include "trig/tables/inv_two_pi_by_exponent32.h"
#include "trig/tables/sin_cos_pi128_table.h"
#include "trig/turn_fraction.h"

namespace lumvm {
namespace {

struct CisHA : Circular32 {
  static Complex<Float4> formula(Float4 x) {
    const auto [sine, cosine] = sinCosInDouble32(x);
    return {cosine, sine};
  }

  static Outcome<Complex<float>> specialValueRoutine(float x) { return cisCallout(x); }
};

// |x|/(2 pi) mod 1 to 64 bits. The window's last word only gives a carry, which needn't be exact.
uint64_t turnFraction(float x) {
  const auto& [top, middle, bottom] = invTwoPiByExponent32[biasedExponent(x)];
  const uint32_t significand = (bitsOf(x) & fractionField<float>) | (fractionField<float> + 1);
  const uint64_t carry = (uint64_t{significand >> 16} * bottom >> 16) +
                         ((significand & 0xffff) * (bottom >> 16) >> 16);
  return significand * (uint64_t{top} << 32 | middle) + carry;
}

TableAngle<Float4> reduceLargeTwoPi32(Float4 x) {
  const Bits2 first = Bits2::Native{turnFraction(x[0]), turnFraction(x[1])};
  const Bits2 second = Bits2::Native{turnFraction(x[2]), turnFraction(x[3])};
  return angleOfTurnFraction<256>(x, highWords(first, second), lowWords(first, second));
}

struct CisOfAnySize {
  static Mask4 screen(Float4 x) { return notFinite(x); }

  static Complex<Float4> formula(Float4 x) {
    constexpr float sine[] = {-0x1.555556p-3f, 0x1.1110b8p-7f};
    constexpr float cosine[] = {-0.5f, 0x1.5554f8p-5f};
    const auto [j, r] = reduceLargeTwoPi32(abs(x));
    const Remainder<Float4> remainder = expandRemainder(r, sine, cosine);
    const auto sineAt = [&](Bits4 row) {
      const SineTerms<Float4> t = sineTerms(gather(sinCosPi128Table, row), remainder);
      return t.head + ((remainder.sineRest * t.slope + (t.cosineTerm + t.lowParts)) +
                       (t.secondError + t.firstError));
    };
    return {sineAt((j + 64) & 255), flipSign(sineAt(j), signOf(x))};
  }

  static Outcome<Complex<float>> specialValueRoutine(float x) { return cisSpecial(x); }
};

struct CisInSingle : Circular32 {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};
  static constexpr int vectorsPerPass = vectorRegisters / 2;
  using Redo = CisOfAnySize;

  // A NaN passes, and runs through the formula.
  static Mask4 screen(Float4 x) { return abs(x) > moderateAngleBound32; }
};

struct CisLA : CisInSingle {
  static Complex<Float4> formula(Float4 x) {
    constexpr float sine[] = {-0x1.55554cp-3f, 0x1.110ed4p-7f, -0x1.9f6ffep-13f, 0x1.5dbdfp-19f};
    return cisByHalfTurns(x, piInFourFloats, sine);
  }
};

struct CisFast : CisInSingle {
  static Complex<Float4> formula(Float4 x) {
    constexpr float sine[] = {-0x1.543b8ap-3f, 0x1.f5c782p-8f};
    return cisByHalfTurns(x, piInThreeFloats, sine);
  }
};

}  // namespace

lumStatus LUM_CALL CIS_32fc_A24(const float* src, Complex32f* dst, int len) {
  return blockKernel<CisHA>(src, dst, len);
}

lumStatus LUM_CALL CIS_32fc_A21(const float* src, Complex32f* dst, int len) {
  return blockKernel<CisLA>(src, dst, len);
}

lumStatus LUM_CALL CIS_32fc_A11(const float* src, Complex32f* dst, int len) {
  return blockKernel<CisFast>(src, dst, len);
}

}  // namespace lumvm
