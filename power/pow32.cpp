// x^y = e^(y ln x) in single precision, HA and LA. The logarithm and the product are doubles, since
// y magnifies their error. With x = 2^k c (1 + r) and c = 1 + j/256, ln x is k ln 2, a table's ln c
// and a quartic in r.
#include "explog/constants.h"
#include "explog/exp_step32.h"
#include "explog/exp_step64.h"
#include "power/ln_rcp256_step.h"
#include "power/pow_special_values.h"
#include "power/powx_shortcuts.h"

namespace lumvm {
namespace {

// ln x is the sum of these.
struct LnTerms {
  Double2 ofExponent;
  Double2 ofCentre;
  Double2 ofRest;
};

LnTerms lnTerms(LnReduction<Double2> x) {
  // Without the last term, a base near 1 + 1/512 with a large exponent is 3 ulp off.
  constexpr double series[] = {-0x1.fffffffffcaaep-2, 0x1.55555555512c8p-2, -0.25};
  const auto [logarithm, reciprocal] = gather(lnRcp256Table, x.j);
  const Double2 r = x.offset * reciprocal;
  return {x.k * lnTwo<double>, logarithm, (horner(r, series) * r) * r + r};
}

// All in double precision, whose range holds every result until it is rounded to a float.
float finitePower(float x, float y, float sign) {
  constexpr double eToThe23 = 0x1.226af33b1fdc1p33;
  constexpr uint32_t doubleRangeWord = 0x4086232c;  // 708.396484
  constexpr double series[] = {0.5, 0x1.5555555555555p-3};

  const bool subnormal = biasedExponent(x) == 0;
  const LnTerms ln = lnTerms(reduceLn(broadcast(subnormal ? x * eToThe23 : x)));
  const Double2 t =
      double{y} * (((ln.ofRest - (subnormal ? 23.0 : 0.0)) + ln.ofExponent) + ln.ofCentre);
  if (any(highWordAtLeast(t, doubleRangeWord))) {
    return beyondRange(!isNegative(t[0]), sign);
  }
  const auto [r, n] = reduceRoughly128(t);
  const Bits2 scale = ((n >> 7) + exponentBias<double>) << fractionBits<double>;
  const Double2 power = scaledPower128(n, fromBits(scale));
  return narrow(power + ((horner(r, series) * r) * r + r) * power)[0] * sign;
}

Outcome<float> powScalar32(float x, float y) {
  return powWithSpecialValues<NaNOperand::unchanged>(x, y, finitePower);
}

struct PowByTable {
  static constexpr Guard guard{Sse::masked, X87::doublePrecision, Rounding::nearest,
                               Underflow::gradual};
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::wholeBlock;

  static Double2 timesLn(Double2 y, LnReduction<Double2> x) {
    const LnTerms ln = lnTerms(x);
    return y * (ln.ofRest + (ln.ofExponent + ln.ofCentre));
  }

  static Screened<Float4> formula(Float4 x, Float4 y) {
    // Up to here e^t is a normal float. An infinite or NaN y puts t beyond it.
    constexpr uint32_t lastNormalWord = 0x4055d55c;  // below 87.3338013
    const auto [k, j, offset] = reduceLn(x);
    const auto jLow = reinterpret<Bits2>(shuffle<0, 0, 1, 1>(j, j));
    const auto jHigh = reinterpret<Bits2>(shuffle<2, 2, 3, 3>(j, j));
    const Double2 tLow = timesLn(widenLow(y), {widenLow(k), jLow, widenLow(offset)});
    const Double2 tHigh = timesLn(widenHigh(y), {widenHigh(k), jHigh, widenHigh(offset)});
    const Int4 size = asSigned(highWords(bitsOf(tLow), bitsOf(tHigh)) & ~signBit<float>);

    const ExpReduction<double> low = reduceRoughly128(tLow), high = reduceRoughly128(tHigh);
    const Bits4 n = lowWords(low.n, high.n);
    const Bits4 scale = ((n >> 7) + exponentBias<float>) << fractionBits<float>;
    return {expSignificand32(narrow(low.r, high.r), n & 127) * fromBits(scale),
            notPositiveNormal(x) | (size > lastNormalWord)};
  }

  static Outcome<float> specialValueRoutine(float x, float y) { return powScalar32(x, y); }
};

struct PowHA : PowByTable {
  static constexpr char nameText[] = "sPow";
};

struct PowxHA : PowByTable {
  static constexpr char nameText[] = "sPowx";
};

}  // namespace

lumStatus LUM_CALL Pow_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  return blockKernel<PowHA>(src1, src2, dst, len);
}

lumStatus LUM_CALL Powx_32f_A24(const float* src, float b, float* dst, int len) {
  return powxBlockKernel<PowxHA>(src, b, dst, len);
}

}  // namespace lumvm
