// a b and a conj(b): each part is a sum of two products. HA forms the products exactly, those of
// floats in double precision and those of doubles in two parts (see sum_of_products64.h), so that
// nothing is lost when they cancel. Fast is plain arithmetic.
#include "arith/complex_special_values.h"
#include "arith/sum_of_products64.h"
#include "frame/loop_kernel.h"
#include "frame/mask_kernel.h"

namespace lumvm {
namespace {

struct Times {
  static auto plain(auto a, auto b) { return plainProduct(a, b); }
  static auto twoPart(auto a, auto b) { return twoPartProduct(a, b); }
  static auto special(auto a, auto b) { return specialProduct(a, b); }
};

struct TimesConj {
  static auto plain(auto a, auto b) { return plainProductByConj(a, b); }
  static auto twoPart(auto a, auto b) { return twoPartProductByConj(a, b); }
  static auto special(auto a, auto b) { return specialProduct(a, {b.re, -b.im}); }
};

template <class Product>
Complex<Float4> productInDouble(Complex<Float4> a, Complex<Float4> b) {
  return complexInDouble(
      [](Complex<Double2> x, Complex<Double2> y) { return Product::plain(x, y); }, a, b);
}

template <class Product>
Outcome<Complex<float>> cmulScalar32(Complex<float> a, Complex<float> b) {
  if (!hasFiniteParts(a) || !hasFiniteParts(b)) return {Product::special(a, b)};
  return overflowIfInfinite(onOneLane(productInDouble<Product>, a, b));
}

template <class Product>
Outcome<Complex<double>> cmulScalar64(Complex<double> a, Complex<double> b) {
  if (!hasFiniteParts(a) || !hasFiniteParts(b)) return {Product::special(a, b)};
  // With a zero part, each sum has only one product to round.
  if (hasZeroPart(a) || hasZeroPart(b)) return overflowIfInfinite(Product::plain(a, b));
  return putTogether(Product::twoPart(takeApart(a), takeApart(b)));
}

template <class Product>
struct Mul32HA {
  static constexpr Guard guard{Sse::masked};
  static constexpr auto specialValueRoutine = cmulScalar32<Product>;

  static Screened<Complex<Float4>> formula(Complex<Float4> a, Complex<Float4> b) {
    return screenNonFinite(productInDouble<Product>(a, b));
  }
};

template <class Product>
struct Mul64HA {
  static constexpr Guard guard{Sse::masked};
  static constexpr auto specialValueRoutine = cmulScalar64<Product>;
  static constexpr int vectorsPerPass = 2;

  // Parts below 4.74037467e153, about 2^510.5, keep a sum of two products finite.
  static Mask2 screen(Complex<Double2> a, Complex<Double2> b) {
    return needsScaling(a, b, 0x5fd6a09d);
  }

  static Complex<Double2> formula(Complex<Double2> a, Complex<Double2> b) {
    const auto [re, im] = Product::twoPart(a, b);
    return {re.high, im.high};
  }
};

// a b = b.re a + b.im (i a). Where NaNs meet, the order of the terms and of their factors decides
// which comes out: floats take b.re a + (i a) b.im, and doubles b.im (i a) + b.re a.
struct Mul32Fast {
  static constexpr Guard guard{Sse::masked};

  static Complex<Float4> formula(Complex<Float4> a, Complex<Float4> b) {
    const Complex<Float4> t = realTimes(b.re, a);
    return addAsWritten(t, timesReal<AsWritten>(timesI(a), b.im));
  }
};

struct Mul64Fast {
  static constexpr Guard guard{Sse::masked};

  static Complex<Double2> formula(Complex<Double2> a, Complex<Double2> b) {
    const Complex<Double2> t = realTimes(b.re, a);
    return addAsWritten(realTimes(b.im, timesI(a)), t);
  }
};

template <class V>
struct MulByConjFast {
  static constexpr Guard guard{Sse::masked};

  static Complex<V> formula(Complex<V> a, Complex<V> b) {
    return plainProductByConj<AsWritten>(a, b);
  }
};

}  // namespace

lumStatus LUM_CALL Mul_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                int len) {
  return maskKernel<Mul32HA<Times>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Mul_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                int len) {
  return loopKernel<Mul32Fast>(src1, src2, dst, len);
}

lumStatus LUM_CALL Mul_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                int len) {
  return maskKernel<Mul64HA<Times>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Mul_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                int len) {
  return loopKernel<Mul64Fast>(src1, src2, dst, len);
}

lumStatus LUM_CALL MulByConj_32fc_A24(const Complex32f* src1, const Complex32f* src2,
                                      Complex32f* dst, int len) {
  return maskKernel<Mul32HA<TimesConj>>(src1, src2, dst, len);
}

lumStatus LUM_CALL MulByConj_32fc_A11(const Complex32f* src1, const Complex32f* src2,
                                      Complex32f* dst, int len) {
  return loopKernel<MulByConjFast<Float4>>(src1, src2, dst, len);
}

lumStatus LUM_CALL MulByConj_64fc_A53(const Complex64f* src1, const Complex64f* src2,
                                      Complex64f* dst, int len) {
  return maskKernel<Mul64HA<TimesConj>>(src1, src2, dst, len);
}

lumStatus LUM_CALL MulByConj_64fc_A26(const Complex64f* src1, const Complex64f* src2,
                                      Complex64f* dst, int len) {
  return loopKernel<MulByConjFast<Double2>>(src1, src2, dst, len);
}

}  // namespace lumvm
