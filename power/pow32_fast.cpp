// x^y = e^(y ln x) in single precision, Fast: no tables. With x = 2^k (1 + f) and |f| <= 1/3,
// ln x is k ln 2 and a polynomial in f; with y ln x = n ln 2 + r, the result is 2^n times a cubic.
#include "explog/constants.h"
#include "explog/log_pivot_step32.h"
#include "power/pow_scalar.h"
#include "power/powx_shortcuts.h"

namespace lumvm {
namespace {

Float4 lnByPolynomial(Float4 x) {
  constexpr TwoPart<float> ln2 = lnTwoInParts<float>;
  constexpr float series[] = {-0.5f,         0x1.555a06p-2f,  -0x1.fe1e1ep-3f,
                              0x1.96c58p-3f, -0x1.84968cp-3f, 0x1.566a18p-3f};
  const auto [k, f] = reduceByPivot(x, twoThirds);
  return toFloat(k) * ln2.high + (toFloat(k) * ln2.low + lnSeries(f, series));
}

// Pow and Powx differ in the cubic, expSeries, and in the routine.
template <class Function>
struct PowByPolynomials {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Screened<Float4> formula(Float4 x, Float4 y) {
    constexpr float lastBase = 0x1.fffffcp127f;  // the largest float but one
    // Up to here the result is a normal float. An infinite or NaN y puts t beyond it.
    constexpr float normalBound = 0x1.5d34p6f;  // 87.3007812

    const Float4 t = lnByPolynomial(x) * y;
    const Float4 shifted = t * log2OfE<float> + shifter<float>;
    const Float4 r = t - (shifted - shifter<float>)*lnTwo<float>;
    const Float4 significand = horner(r, Function::expSeries);
    return {fromBits(bitsOf(significand) + (bitsOf(shifted) << fractionBits<float>)),
            outside(x, smallestNormal<float>, lastBase) | magnitudeAbove(t, normalBound)};
  }
};

struct PowFast : PowByPolynomials<PowFast> {
  static constexpr float expSeries[] = {1.0f, 0x1.0007bcp0f, 0x1.01e5acp-1f, 0x1.52c758p-3f};

  static Outcome<float> specialValueRoutine(float x, float y) { return powScalar_32f_A11(x, y); }
};

Outcome<float> powxScalar_32f_A11(float x, float b) {
  const auto [result, status] = powScalar64(x, b);
  return {static_cast<float>(result), status};
}

struct PowxFast : PowByPolynomials<PowxFast> {
  static constexpr float expSeries[] = {0x1.fff61ap-1f, 0x1.fff816p-1f, 0x1.02926ap-1f,
                                        0x1.586b3ep-3f};

  static Outcome<float> specialValueRoutine(float x, float b) { return powxScalar_32f_A11(x, b); }
};

}  // namespace

lumStatus LUM_CALL Pow_32f_A11(const float* src1, const float* src2, float* dst, int len) {
  return maskKernel<PowFast>(src1, src2, dst, len);
}

lumStatus LUM_CALL Powx_32f_A11(const float* src, float b, float* dst, int len) {
  return powxMaskKernel<PowxFast>(src, b, dst, len);
}

}  // namespace lumvm
