// cosh x and sinh x in double precision, LA and Fast. With |x| = n ln2/N + r, two table entries
// give the halves of 2^(n/N) and 2^(-n/N), and the addition theorems bring in r. Near zero, where
// the two cancel, sinh starts from a multiple of 1/32 instead.
#include "explog/exp_step64.h"
#include "explog/hyperbolic_kernel.h"
#include "explog/tables/cosh_sinh_table_small.h"
#include "explog/tables/exp2_table128.h"
#include "explog/tables/half_exp2_table256.h"
#include "frame/block_kernel.h"
#include "frame/mask_kernel.h"

namespace lumvm {
namespace {

using enum Hyperbolic;

struct CoshLA : WithHalfExp<cosh, double> {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};

  // Below this both halves are normal, so they can be scaled in their exponent fields.
  static Mask2 screen(Double2 x) {
    return highWordAtLeast(x, highWord(0x1.61d9ap9));  // 707.7001953125
  }

  static Double2 formula(Double2 x) {
    constexpr ExpGrid<double> grid{256 * log2OfE<double>, 0x1.62e42fefcp-9, -0x1.c610ca86c3899p-45};
    constexpr double even[] = {0x1.ffffffffffdbdp-2, 0x1.55555cf16d299p-5};
    constexpr double cube = 0x1.5555570813e14p-3;
    constexpr uint64_t oneBinade = uint64_t{1} << fractionBits<double>;

    const auto [r, n] = reduceOn(grid, abs(x));
    const Bits2 j = n & 255;
    const Bits2 exponent = (n << (fractionBits<double> - 8)) & exponentField<double>;
    const Double2 rising = fromBits(bitsOf(gather(halfExp2Table256, j)) + exponent);
    const Double2 falling =
        fromBits(bitsOf(gather(halfExp2Table256, 256 - j)) - exponent - oneBinade);
    const Double2 value = rising + falling;
    const Double2 r2 = r * r;
    return (horner(r2, even) * r2 * value + (cube * r2 * r + r) * (rising - falling)) + value;
  }
};

// Taylor's series of (cosh r - 1)/r^2 and (sinh r - r)/r^3, in r^2.
constexpr double coshSeries[] = {0.5, 0x1.5555555555555p-5, 0x1.6c16c16c16c17p-10};
constexpr double sinhSeries[] = {0x1.5555555555555p-3, 0x1.1111111111111p-7, 0x1.a01a01a01a01ap-13};

struct SinhLA {
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::nearest};
  static constexpr char nameText[] = "dSinh";
  static constexpr int blockSize = 2;
  static constexpr Fallback fallback = Fallback::specialElements;

  static constexpr double smallBound = 0.125;
  // From here on the exponent of e^-a would wrap around.
  static constexpr double largeBound = 0x1.62331p9;  // 708.39892578125

  struct Reduced {
    Bits2 n;
    Double2 odd;   // sinh r
    Double2 even;  // cosh r - 1
  };

  static Reduced reduce(Double2 a) {
    const auto [r, n] = reduceOn(expGrid128, a);
    const Double2 r2 = r * r;
    return {n, hornerOver<0, 1>(r2, sinhSeries) * r2 * r + r,
            hornerOver<0, 1>(r2, coshSeries) * r2};
  }

  static Mask2 screen(Double2 x) {
    return highWordOutside(abs(x), highWord(smallBound), highWord(largeBound) - 1);
  }

  static Double2 formula(Double2 x) {
    const auto [n, odd, even] = reduce(abs(x));
    const Double2 rising = gather(exp2Table128, n & 127) * scaleOf<128, -1>(n);
    const Double2 falling = gather(exp2Table128, -n & 127) * scaleOf<128, -1>(-n);
    const Double2 value = rising - falling;
    return bySymmetry<sinh>((odd * (rising + falling) + even * value) + value, x);
  }

  static Double2 nearOverflow(Double2 a) {
    const auto [n, odd, even] = reduce(a);
    const Double2 rising = gather(exp2Table128, n & 127) * scaleOf<128, -4>(n);
    return ((even * rising + odd * rising) + rising) * 8.0;
  }

  // The small arguments: a = j/32 + r with r >= 0, so that nothing cancels.
  struct NearZero {
    static Mask2 screen(Double2 x) { return highWordAtLeast(x, highWord(smallBound)); }

    static Double2 formula(Double2 x) {
      // In a sum with 2048 the 17th bit stands for 1/32. Cutting a first keeps the sum from
      // rounding up to the next multiple.
      const Double2 a = abs(x);
      const Double2 shifted = leadingBits<17>(leadingBits<21>(a) + 2048.0);
      const Bits2 j = (bitsOf(shifted) >> (fractionBits<double> - 16)) & 3;
      const auto [slope, value] = gather(coshSinhTableSmall, j);
      const Double2 r = a - (shifted - 2048.0);
      const Double2 r2 = r * r;
      const Double2 sinhR = horner(r2, sinhSeries) * (r2 * r) + r;
      const Double2 coshR = horner(r2, coshSeries) * r2 + 1.0;
      return bySymmetry<sinh>(coshR * value + sinhR * slope, x);
    }

    static Outcome<double> specialValueRoutine(double x) {
      if (isNaN(x)) return {x};
      return largeHyperbolic<sinh>(x, nearOverflow);
    }
  };

  using Redo = NearZero;
};

}  // namespace

lumStatus LUM_CALL Cosh_64f_A50(const double* src, double* dst, int len) {
  return maskKernel<CoshLA>(src, dst, len);
}

lumStatus LUM_CALL Sinh_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<SinhLA>(src, dst, len);
}

}  // namespace lumvm
