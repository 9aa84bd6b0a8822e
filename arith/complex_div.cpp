// a / b = a conj(b) / |b|^2, with one reciprocal for both parts. HA works in double precision for
// floats, and in two parts for doubles (see sum_of_products64.h). Fast is plain arithmetic, for
// floats with the processor's estimate of the reciprocal.
#include "arith/complex_special_values.h"
#include "arith/sum_of_products64.h"
#include "frame/loop_kernel.h"
#include "frame/mask_kernel.h"

namespace lumvm {
namespace {

// The products of the numerator stay where they are written, and the last ones are free to move,
// which hides the latency of the reciprocal.
struct Div32Fast {
  static constexpr Guard guard{Sse::masked};

  static Complex<Float4> formula(Complex<Float4> a, Complex<Float4> b) {
    const Complex<Float4> n = plainProductByConj<AsWritten>(a, b);
    return timesReal<InOrder>(n, rcpEstimate(squaredModulus(b)));
  }
};

struct Div64Fast {
  static constexpr Guard guard{Sse::masked};

  static Complex<Double2> formula(Complex<Double2> a, Complex<Double2> b) {
    const Complex<Double2> n = plainProductByConj<AsWritten>(a, b);
    return timesReal<InOrder>(n, 1.0 / squaredModulus(b));
  }
};

Outcome<Complex<float>> cdivScalar32(Complex<float> a, Complex<float> b) {
  if (isSpecialQuotient(a, b)) return {specialQuotient(a, b)};
  const Complex<double> divisor{b.re, b.im};
  const Complex<double> n = plainProductByConj({a.re, a.im}, divisor);
  const double s = squaredModulus(divisor);
  return overflowIfInfinite(Complex{static_cast<float>(n.re / s), static_cast<float>(n.im / s)});
}

struct Div32HA {
  static constexpr Guard guard{Sse::masked};
  static constexpr auto specialValueRoutine = cdivScalar32;

  // A zero divisor, an infinity or a NaN always leaves a part that is not finite.
  static Screened<Complex<Float4>> formula(Complex<Float4> a, Complex<Float4> b) {
    const auto quotient = [](Complex<Double2> a, Complex<Double2> b) {
      return timesReal(plainProductByConj(a, b), 1.0 / squaredModulus(b));
    };
    return screenNonFinite(complexInDouble(quotient, a, b));
  }
};

// 1 / s to about 75 bits, with 26 in the high part r. With e = 1 - s r, it is r (1 + e + e^2).
template <class T>
TwoPart<T> reciprocal(TwoPart<T> s) {
  const auto [leading, trailing] = splitInHalves(s.high);
  const T r = splitInHalves(1.0 / leading).high;
  const T e = (1.0 - leading * r) - (trailing + s.low) * r;
  return {r, r * e * (1.0 + e)};
}

// The high part of the quotient is the rounded sum of an exact product and a small rest.
template <class T>
TwoPart<T> timesReciprocal(TwoPart<T> n, TwoPart<T> r) {
  const auto [leading, trailing] = cut<26>(n.high);
  return fastTwoSum(leading * r.high, (trailing + n.low) * r.high + n.high * r.low);
}

Outcome<Complex<double>> scaledQuotient(Complex<WithExponent<double>> a,
                                        Complex<WithExponent<double>> b) {
  const auto s = sumOfProducts(b.re, b.re, b.im, b.im);
  const TwoPart<double> r = reciprocal(s.significand);
  const auto divide = [&](WithExponent<TwoPart<double>> n) {
    return WithExponent<TwoPart<double>>{timesReciprocal(n.significand, r),
                                         n.exponent - s.exponent};
  };
  const auto n = twoPartProductByConj(a, b);
  return putTogether(Complex{divide(n.re), divide(n.im)});
}

Outcome<Complex<double>> cdivScalar64(Complex<double> a, Complex<double> b) {
  if (isSpecialQuotient(a, b)) return {specialQuotient(a, b)};
  const Outcome<Complex<double>> outcome = scaledQuotient(takeApart(a), takeApart(b));
  if (!hasZeroPart(a) && !hasZeroPart(b)) return outcome;
  // With a zero part nothing cancels, and the plain numerator has the sign that a zero should get.
  const auto [re, im] = outcome.result;
  const Complex<double> plain = plainProductByConj(a, b);
  return overflowIfInfinite(
      Complex{re == 0 ? copySign(re, plain.re) : re, im == 0 ? copySign(im, plain.im) : im});
}

struct Div64HA {
  // When a numerator cancels, the small rest of a normal quotient may be subnormal.
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::callers, Underflow::gradual};
  static constexpr auto specialValueRoutine = cdivScalar64;
  static constexpr int vectorsPerPass = 2;

  // Parts below 7.25079193e141, about 2^471.25, leave room for the low part of the reciprocal.
  static Mask2 screen(Complex<Double2> a, Complex<Double2> b) {
    return needsScaling(a, b, 0x5d6306fd);
  }

  static Complex<Double2> formula(Complex<Double2> a, Complex<Double2> b) {
    const TwoPart<Double2> r = reciprocal(sumOfProducts(b.re, b.re, b.im, b.im));
    const auto [re, im] = twoPartProductByConj(a, b);
    return {timesReciprocal(re, r).high, timesReciprocal(im, r).high};
  }
};

}  // namespace

lumStatus LUM_CALL Div_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                int len) {
  return maskKernel<Div32HA>(src1, src2, dst, len);
}

lumStatus LUM_CALL Div_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                int len) {
  return loopKernel<Div32Fast>(src1, src2, dst, len);
}

lumStatus LUM_CALL Div_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                int len) {
  return maskKernel<Div64HA>(src1, src2, dst, len);
}

lumStatus LUM_CALL Div_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                int len) {
  return loopKernel<Div64Fast>(src1, src2, dst, len);
}

}  // namespace lumvm
