// The cube root and its reciprocal in double precision, by a table row and a polynomial for
// (1 + r)^(1/3) or (1 + r)^(-1/3): see cbrt_core.h.
#include "frame/block_kernel.h"
#include "frame/moderate.h"
#include "power/cbrt_core.h"
#include "power/tables/cbrt_root_table64.h"
#include "power/tables/inv_cbrt_root_table64.h"

namespace lumvm {
namespace {

// Each root is a table row times a signed power of two, corrected by a short series in r. The core
// calls back into the final class for scale, root and series, which is why that class is passed
// down as the template argument. Elements that are not normal go one by one to
// specialValueRoutine, which rescales subnormals and runs the same formula.
template <class Class>
struct OddRoot {
  // The scaling of a subnormal needs its true value.
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::callers, Underflow::gradual};
  static constexpr int blockSize = 4;
  static constexpr Fallback fallback = Fallback::specialElements;

  static bool surelyOrdinary(const auto& x) { return allModerate(x); }
  static Mask2 screen(Double2 x) { return notNormal(x); }
  static Double2 formula(Double2 x) { return cbrtCore64<Class>(x); }
};

template <class Class>
struct Cbrt : OddRoot<Class> {
  // The sign travels in the scale, so the table rows and the series need only positive roots.
  static Double2 scale(Double2 x, Double2 power) { return orSign(power, signOf(x)); }

  static Outcome<double> specialValueRoutine(double x) {
    if (isNaN(x)) return {quieted(x)};
    if (isInfinite(x) || isZero(x)) return {x};
    // Only subnormals may get this far, as the product would overflow for large values. 996 is 3 *
    // 332, so the scaling comes out exactly: 2^-1074 becomes 2^-78, its root 2^-26, and the result
    // 2^-358.
    return {onOneLane(Class::formula, x * 0x1p996) * 0x1p-332};
  }
};

struct CbrtHA : Cbrt<CbrtHA> {
  // The binomial series: 1/3, -1/9, 5/81, -10/243, ...
  static constexpr double series[] = {
      0x1.5555555555555p-2, -0x1.c71c71c71c71cp-4, 0x1.f9add3c0ca458p-5, -0x1.511e8d2b3183bp-5,
      0x1.ee7113506ac12p-6, -0x1.8090d6221a247p-6, 0x1.3750ad588f115p-6, -0x1.036de5c9cc8e7p-6};

  // For x = 20 = 2^4 * 1.25, q = 1, rho = 1 and j = 8, so row 40 holds the cube root of 2 *
  // 1.265625 and the scale is 2. The series then supplies the cube root of 80/81, giving 2.7144.
  static TwoPart<Double2> root(Bits2 row, Double2 scale) {
    return {gather(cbrtRootTable64, row) * scale, gather(cbrtRootLowTable64, row) * scale};
  }
};

struct CbrtLA : Cbrt<CbrtLA> {
  static constexpr int vectorsPerPass = 2;
  static constexpr double series[] = {0x1.55555555555f1p-2, -0x1.c71c71c71d347p-4,
                                      0x1.f9add36935873p-5, -0x1.511e8c911a96p-5,
                                      0x1.ee8e4463c649dp-6, -0x1.80b146062413p-6};

  // Returning one part selects the shorter overload of timesSeries, with no low word to add.
  static Double2 root(Bits2 row, Double2 scale) { return gather(cbrtRootTable64, row) * scale; }
};

struct InvCbrt : OddRoot<InvCbrt> {
  static constexpr char nameText[] = "dInvCbrt";
  static constexpr double series[] = {
      -0x1.5555555555555p-2, 0x1.c71c71c71c71cp-3, -0x1.61f9add3c0ca3p-3, 0x1.26fabb85d0196p-3,
      -0x1.ff4c33f90ef5fp-4, 0x1.c67c9dd3d11bbp-4, -0x1.9b33ca7a65562p-4, 0x1.791d4f50a7b47p-4};

  static TwoPart<Double2> root(Bits2 row, Double2 scale) {
    return {gather(invCbrtRootTable64, row) * scale, gather(invCbrtRootLowTable64, row) * scale};
  }

  static Double2 scale(Double2 x, Double2 power) {
    // Subtracting the encodings negates the exponent without a division: 2^5 has the biased
    // exponent 1028, and 2046 - 1028 = 1018 stands for 2^-5.
    return orSign(fromBits(2 * bitsOf(1.0) - bitsOf(power)), signOf(x));
  }

  static Outcome<double> specialValueRoutine(double x) {
    if (isNaN(x)) return {quieted(x)};
    if (isInfinite(x)) return {copySign(0.0, x)};
    if (isZero(x)) return {copySign(infinity<double>, x), lumWarnSingularity};
    // The reciprocal root shrinks by 2^332 when x grows by 2^996, so here the factor restores it
    // upward.
    return {onOneLane(formula, x * 0x1p996) * 0x1p332};
  }
};

}  // namespace

lumStatus LUM_CALL Cbrt_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<CbrtHA>(src, dst, len);
}

lumStatus LUM_CALL Cbrt_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<CbrtLA>(src, dst, len);
}

lumStatus LUM_CALL InvCbrt_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<InvCbrt>(src, dst, len);
}

}  // namespace lumvm
