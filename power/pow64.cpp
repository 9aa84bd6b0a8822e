// x^y in double precision, where powScalar64 takes the special elements. HA and LA form y log2 x in
// two parts (see pow_step64.h); Fast forms y ln x in one, and follows a chord between two rows of a
// table of 2^(j/2048).
#include "explog/constants.h"
#include "explog/rcp_log_step.h"
#include "explog/tables/exp2_table128.h"
#include "power/pow_scalar.h"
#include "power/pow_step64.h"
#include "power/powx_shortcuts.h"
#include "power/tables/exp2_table2048.h"

namespace lumvm {
namespace {

// The high words of the |y log2 x| at which the formulas stop.
constexpr uint32_t powLimitWord = 0x408f3fff;   // 999.999512
constexpr uint32_t powxLimitWord = 0x408fefff;  // 1021.99951

struct Pow64 {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest, Underflow::gradual};

  static Outcome<double> specialValueRoutine(double x, double y) { return powScalar64(x, y); }
};

struct PowHA : Pow64 {
  static Screened<Double2> formula(Double2 x, Double2 y) {
    const PowProduct<Double2> product = timesLog2<6>(y, x);
    const Double2 r = product.r();
    const Double2 r2 = r * r;
    const auto [power, excess] =
        powSignificand(product.shifted, r, hornerOver<3, 4>(r, powExp2Series) * (r2 * r2),
                       hornerOver<1, 2>(r, powExp2Series) * r2);
    return {(excess + power) * powScale(product.shifted),
            notPositiveNormal(x) | highWordAtLeast(product.leading, powLimitWord)};
  }
};

template <uint32_t limitWord>
struct PowLA : Pow64 {
  static Screened<Double2> formula(Double2 x, Double2 y) {
    const PowProduct<Double2> product = timesLog2<6>(y, x);
    const Double2 r = product.r();
    const Double2 power =
        powScale(product.shifted) * gather(exp2Table128, bitsOf(product.shifted) & 127);
    return {horner(r, powExp2Series) * (r * power) + power,
            notPositiveNormal(x) | highWordAtLeast(product.leading, limitWord)};
  }
};

struct PowFast : Pow64 {
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Screened<Double2> formula(Double2 x, Double2 y) {
    constexpr double stepsPerUnit = 2048 * log2OfE<double>;
    constexpr double chordSlope = 0x1.62f3904051fa1p-12;  // 2^(1/2048) - 1
    constexpr uint32_t normalBoundWord = 0x4086232b;      // 708.395996

    // y magnifies the logarithm's error up to 708 times, so the Fast logarithm would not do.
    const Double2 z = rcpLogStep(x) * y;
    const Double2 steps = z * stepsPerUnit;
    const Double2 shifted = (steps - 0.5) + shifter<double>;
    const Double2 r = steps - (shifted - shifter<double>);
    const Double2 power = gather(exp2Table2048, bitsOf(shifted) & 2047);
    const Bits2 binades = (bitsOf(shifted) >> 11) << fractionBits<double>;
    return {fromBits(bitsOf((r * chordSlope) * power + power) + binades),
            notPositiveNormal(x) | highWordAtLeast(y, highWord(0x1p1017)) |
                highWordAtLeast(z, normalBoundWord)};
  }
};

}  // namespace

lumStatus LUM_CALL Pow_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  return maskKernel<PowHA>(src1, src2, dst, len);
}

lumStatus LUM_CALL Pow_64f_A50(const double* src1, const double* src2, double* dst, int len) {
  return maskKernel<PowLA<powLimitWord>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Pow_64f_A26(const double* src1, const double* src2, double* dst, int len) {
  return maskKernel<PowFast>(src1, src2, dst, len);
}

lumStatus LUM_CALL Powx_64f_A50(const double* src, double b, double* dst, int len) {
  return powxMaskKernel<PowLA<powxLimitWord>>(src, b, dst, len);
}

lumStatus LUM_CALL Powx_64f_A26(const double* src, double b, double* dst, int len) {
  return powxMaskKernel<PowFast>(src, b, dst, len);
}

}  // namespace lumvm
