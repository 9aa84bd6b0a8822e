// Atan2 and Arg in double precision: the formulas of atan2_core64.h within their ranges, and a
// scalar arc tangent for everything else. LA makes one division serve four denominators.
#include "arith/shared_division.h"
#include "frame/block_kernel.h"
#include "frame/mask_kernel.h"
#include "invtrig/atan2_core64.h"
#include "invtrig/atan2_kernel.h"

namespace lumvm {
namespace {

template <Double2 (*core)(Double2, Double2), class Routine = Atan2WithCallout<double>>
struct Atan2 : Routine {
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Mask2 screen(Double2 y, Double2 x) { return atan2Core::eitherOutside(y, x); }

  static Double2 formula(Double2 y, Double2 x) { return core(y, x); }
};

template <Fallback kind>
struct Atan2InBlocks : Atan2<atan2Core::ha, Atan2WithX87<double, X87::extended>> {
  static constexpr int blockSize = 4;
  static constexpr Fallback fallback = kind;
};

// After the last whole sixteen elements, only the special ones fall back.
struct Atan2HA : Atan2InBlocks<Fallback::wholeBlock> {
  static constexpr int tailSpan = 16;
  using Tail = Atan2InBlocks<Fallback::specialElements>;
};

struct Atan2LA : Atan2WithX87<double, X87::extended> {
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::wholeBlock;
  using Reals = Block<Double2, 4>;

  // Between these bounds the product of four denominators is a normal double.
  static Mask2 screen(Double2 y, Double2 x) {
    constexpr double small = 0x1.6a09e667f3bcdp-256;  // 1.2213e-77
    constexpr double big = 0x1.fffffffffffffp255;     // 1.1579e77
    return atan2Core::eitherNotBetween(y, x, small, big);
  }

  static Reals blockFormula(Reals y, Reals x) {
    const auto d = [&](int v) { return max(abs(x[v]), abs(y[v])); };
    const Reals reciprocals = reciprocalsOfFour(d(0), d(1), d(2), d(3));
    return eachVector([](auto... v) { return atan2Core::la(v...); }, y, x, reciprocals);
  }

  // For an element of the tail.
  static Double2 formula(Double2 y, Double2 x) {
    return atan2Core::la(y, x, reciprocalByFourthPower(max(abs(y), abs(x))));
  }
};

struct ArgLA : Arg<Atan2LA, double> {
  static Reals blockFormula(Block<Complex<Double2>, 4> z) {
    return Atan2LA::blockFormula({z[0].im, z[1].im, z[2].im, z[3].im},
                                 {z[0].re, z[1].re, z[2].re, z[3].re});
  }
};

}  // namespace

lumStatus LUM_CALL Atan2_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  return blockKernel<Atan2HA>(src1, src2, dst, len);
}

lumStatus LUM_CALL Atan2_64f_A50(const double* src1, const double* src2, double* dst, int len) {
  return blockKernel<Atan2LA>(src1, src2, dst, len);
}

lumStatus LUM_CALL Atan2_64f_A26(const double* src1, const double* src2, double* dst, int len) {
  return maskKernel<Atan2<atan2Core::fast>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Arg_64fc_A53(const Complex64f* src, double* dst, int len) {
  return maskKernel<Arg<Atan2<atan2Core::ha>, double>>(src, dst, len);
}

lumStatus LUM_CALL Arg_64fc_A50(const Complex64f* src, double* dst, int len) {
  return blockKernel<ArgLA>(src, dst, len);
}

lumStatus LUM_CALL Arg_64fc_A26(const Complex64f* src, double* dst, int len) {
  return maskKernel<Arg<Atan2<atan2Core::fast>, double>>(src, dst, len);
}

}  // namespace lumvm
