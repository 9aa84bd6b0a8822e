// The complex functions that have no vector formula: every element goes through a scalar routine,
// and one kernel serves all three accuracy classes.
#include "complex/overflow_rule.h"
#include "complex/scalar/scalar_complex.h"
#include "frame/complex_loop_kernel.h"

namespace lumvm {
namespace {

// Runs complex functions element by element through scalar routines that compute in double. Each
// entry point picks a routine and an adapter and hands both to complexLoopKernel, whose status it
// returns. Plain calls the routine directly for double and goes through double for float.
// ReportingOverflow wraps Plain and also passes the result, with the original arguments, to the
// overflow rule. The adapters hold no state, so the choice between them is made entirely at
// compile time.
template <auto routine>
struct Plain {
  static constexpr Guard guard{Sse::none, X87::extended};

  // The constraint admits exactly Complex<double>, so the element type alone picks the overload.
  // The pack lets the same adapter serve functions of one argument and of two.
  static Outcome<Complex<double>> scalarComplexRoutine(std::same_as<Complex<double>> auto... z) {
    return {routine(z...)};
  }

  static Outcome<Complex<float>> scalarComplexRoutine(std::same_as<Complex<float>> auto... z) {
    // Every float is exactly a double, so widening loses nothing, and the narrowing at the end is
    // the only rounding to float.
    return {nearestFloats(routine(exactDoubles(z)...))};
  }
};

template <auto routine>
struct ReportingOverflow : Plain<routine> {
  // Hides both overloads of the base, which are therefore called by their qualified name. The
  // status is judged on the result in the element's own type, after any narrowing to float.
  static auto scalarComplexRoutine(auto... z) {
    return withOverflowStatus(Plain<routine>::scalarComplexRoutine(z...).result, z...);
  }
};

}  // namespace

// Plain suffices here: the inverse cosine grows only like a logarithm, so even the largest finite
// float gives a modest result.
lumStatus LUM_CALL Acos_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return complexLoopKernel<Plain<scalarCacos>>(src, dst, len);
}

lumStatus LUM_CALL Acos_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return complexLoopKernel<Plain<scalarCacos>>(src, dst, len);
}

lumStatus LUM_CALL Acosh_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return complexLoopKernel<Plain<scalarCacosh>>(src, dst, len);
}

lumStatus LUM_CALL Acosh_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return complexLoopKernel<Plain<scalarCacosh>>(src, dst, len);
}

lumStatus LUM_CALL Asin_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return complexLoopKernel<Plain<scalarCasin>>(src, dst, len);
}

lumStatus LUM_CALL Asin_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return complexLoopKernel<Plain<scalarCasin>>(src, dst, len);
}

lumStatus LUM_CALL Asinh_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return complexLoopKernel<Plain<scalarCasinh>>(src, dst, len);
}

lumStatus LUM_CALL Asinh_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return complexLoopKernel<Plain<scalarCasinh>>(src, dst, len);
}

lumStatus LUM_CALL Atan_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return complexLoopKernel<Plain<scalarCatan>>(src, dst, len);
}

lumStatus LUM_CALL Atan_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return complexLoopKernel<Plain<scalarCatan>>(src, dst, len);
}

lumStatus LUM_CALL Atanh_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return complexLoopKernel<Plain<scalarCatanh>>(src, dst, len);
}

lumStatus LUM_CALL Atanh_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return complexLoopKernel<Plain<scalarCatanh>>(src, dst, len);
}

// cos(100i) = cosh 100 is about 1.3e43, which a double holds but a float does not. The overflow
// appears only on narrowing, so the rule has to see the float result.
lumStatus LUM_CALL Cos_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return complexLoopKernel<ReportingOverflow<scalarCcos>>(src, dst, len);
}

lumStatus LUM_CALL Cos_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return complexLoopKernel<ReportingOverflow<scalarCcos>>(src, dst, len);
}

lumStatus LUM_CALL Cosh_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return complexLoopKernel<ReportingOverflow<scalarCcosh>>(src, dst, len);
}

// Here the routine itself overflows, once |Re z| passes about 710.5 on the real axis.
lumStatus LUM_CALL Cosh_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return complexLoopKernel<ReportingOverflow<scalarCcosh>>(src, dst, len);
}

// For finite nonzero z the real part is at most about 38.7 in magnitude for large floats, so there
// is no overflow to report.
lumStatus LUM_CALL Log10_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return complexLoopKernel<Plain<scalarClog10>>(src, dst, len);
}

lumStatus LUM_CALL Log10_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return complexLoopKernel<Plain<scalarClog10>>(src, dst, len);
}

// Elements are paired as (src1, src2), base first. The order matters, since the power is not
// symmetric: 2^3 = 8 but 3^2 = 9.
lumStatus LUM_CALL Pow_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                int len) {
  return complexLoopKernel<ReportingOverflow<scalarCpow>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Pow_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                int len) {
  return complexLoopKernel<ReportingOverflow<scalarCpow>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Powx_32fc_A24(const Complex32f* src, float bRe, float bIm, Complex32f* dst,
                                 int len) {
  // The exponent must be built as Complex<float>: the adapter requires both arguments to have the
  // element's type. It stands where Pow passes its second array, so one value serves the whole
  // call.
  return complexLoopKernel<ReportingOverflow<scalarCpow>>(src, Complex<float>{bRe, bIm}, dst, len);
}

lumStatus LUM_CALL Powx_64fc_A53(const Complex64f* src, double bRe, double bIm, Complex64f* dst,
                                 int len) {
  // Complex<double> keeps both arguments in the double overload, with no narrowing.
  return complexLoopKernel<ReportingOverflow<scalarCpow>>(src, Complex<double>{bRe, bIm}, dst, len);
}

lumStatus LUM_CALL Sin_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return complexLoopKernel<ReportingOverflow<scalarCsin>>(src, dst, len);
}

lumStatus LUM_CALL Sin_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return complexLoopKernel<ReportingOverflow<scalarCsin>>(src, dst, len);
}

// Growth comes from the real part of z here, and from the imaginary part in the sine.
lumStatus LUM_CALL Sinh_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return complexLoopKernel<ReportingOverflow<scalarCsinh>>(src, dst, len);
}

lumStatus LUM_CALL Sinh_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return complexLoopKernel<ReportingOverflow<scalarCsinh>>(src, dst, len);
}

// As |Im z| grows, tan z tends to i or -i although sin z and cos z both overflow, so large
// arguments need no overflow report.
lumStatus LUM_CALL Tan_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return complexLoopKernel<Plain<scalarCtan>>(src, dst, len);
}

lumStatus LUM_CALL Tan_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return complexLoopKernel<Plain<scalarCtan>>(src, dst, len);
}

// The same holds for tanh z, which tends to 1 or -1 as |Re z| grows.
lumStatus LUM_CALL Tanh_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return complexLoopKernel<Plain<scalarCtanh>>(src, dst, len);
}

lumStatus LUM_CALL Tanh_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return complexLoopKernel<Plain<scalarCtanh>>(src, dst, len);
}

}  // namespace lumvm
