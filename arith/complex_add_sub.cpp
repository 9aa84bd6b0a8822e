// Sums and differences of complex arrays: one IEEE operation for each part, in the caller's
// rounding and underflow modes. HA also reports the overflows; Fast has no entry point.
#include "arith/complex_formulas.h"
#include "frame/group_kernel.h"
#include "frame/loop_kernel.h"

namespace lumvm {
namespace {

// src1's NaN comes out where two meet.
constexpr auto add = [](auto a, auto b) { return addAsWritten(a, b); };
constexpr auto subtract = [](auto a, auto b) { return a - b; };

template <class V, auto operation>
struct SumFast {
  static constexpr Guard guard{Sse::masked, X87::doublePrecision};

  static Complex<V> formula(Complex<V> a, Complex<V> b) {
    return {operation(a.re, b.re), operation(a.im, b.im)};
  }
};

template <class T, auto operation>
struct SumHA {
  using V = Vector<T>;
  static constexpr bool single = std::same_as<T, float>;
  static constexpr Guard guard{Sse::masked, single ? X87::doublePrecision : X87::untouched};
  static constexpr int vectors = 4;
  static constexpr int perVector = V::lanes / 2;
  static constexpr int groupSize = vectors * perVector;

  // Both parts get the same treatment, so they stay interleaved, and a group shares one test: the
  // total of its results is finite only if all of them are.
  template <class Stored>
  static bool tryGroup(Destination<Stored> out, Source<Stored> a, Source<Stored> b) {
    V y[vectors];
#pragma GCC unroll 4
    for (int v = 0; v < vectors; ++v) {
      y[v] = operation(loadUnaligned<V>(a.array + v * perVector),
                       loadUnaligned<V>(b.array + v * perVector));
    }
    const V total = (y[0] + y[1]) + (y[2] + y[3]);
    // NOLINTNEXTLINE(misc-redundant-expression): the difference is a NaN unless the total is finite
    if (any(total - total != T(0))) return false;
#pragma GCC unroll 4
    for (int v = 0; v < vectors; ++v) storeUnaligned(out.array + v * perVector, y[v]);
    return true;
  }

  // Only double precision reports the overflow of one part beside a NaN in the other.
  static Outcome<Complex<T>> specialValueRoutine(Complex<T> a, Complex<T> b) {
    const Complex<T> sum = onOneLane(SumFast<V, operation>::formula, a, b);
    if (!hasInfinitePart(sum)) return {sum};
    const bool overflow = single ? hasFiniteParts(a) && hasFiniteParts(b)
                                 : !hasInfinitePart(a) && !hasInfinitePart(b);
    return {sum, overflow ? lumWarnOverflow : lumOk};
  }
};

}  // namespace

lumStatus LUM_CALL Add_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                int len) {
  return groupKernel<SumHA<float, add>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Add_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                int len) {
  return loopKernel<SumFast<Float4, add>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Add_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                int len) {
  return groupKernel<SumHA<double, add>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Add_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                int len) {
  return loopKernel<SumFast<Double2, add>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Sub_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                int len) {
  return groupKernel<SumHA<float, subtract>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Sub_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                int len) {
  return loopKernel<SumFast<Float4, subtract>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Sub_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                int len) {
  return groupKernel<SumHA<double, subtract>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Sub_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                int len) {
  return loopKernel<SumFast<Double2, subtract>>(src1, src2, dst, len);
}

}  // namespace lumvm
