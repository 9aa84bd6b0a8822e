// cosh x and sinh x in single precision, from |x| = n ln2/N + r. LA and Fast take N = 1 and the
// addition theorems, with cosh(n ln2) and sinh(n ln2) from exponent bits. HA's cosh sums two
// exponentials from a table (N = 64), and its sinh has a cubic in r for each n (N = 16).
#include "explog/hyperbolic_kernel.h"
#include "explog/tables/cosh_table32.h"
#include "explog/tables/sinh_table32.h"
#include "frame/block_kernel.h"
#include "frame/mask_kernel.h"

namespace lumvm {
namespace {

using enum Hyperbolic;

// f(n ln2 + r) = value cosh r + slope sinh r, with f and its derivative taken at n ln2.
template <Hyperbolic f, class Series>
struct ByAddition : WithHalfExp<f, float> {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};
  // Up to here n is at most 126, where the encoding of 2^(-n-1) has run down to that of zero.
  static constexpr float bound = 0x1.5d589cp6f;  // 87.3365326

  static Mask4 screen(Float4 x) {
    return f == cosh ? magnitudeAtLeast(x, bound) : magnitudeAbove(x, bound);
  }

  static Float4 formula(Float4 x) {
    const auto [r, n] = reduceOn(expGrid1Float, abs(x));
    const Bits4 exponent = n << fractionBits<float>;
    const Float4 rising = fromBits(bitsOf(0.5f) + exponent);
    const Float4 falling = fromBits(bitsOf(0.5f) - exponent);
    const Float4 value = f == cosh ? rising + falling : rising - falling;
    const Float4 slope = f == cosh ? rising - falling : rising + falling;
    return bySymmetry<f>(Series::change(r, value, slope) + value, x);
  }
};

// Each gives value (cosh r - 1) + slope sinh r.
struct SeriesLA {
  static Float4 change(Float4 r, Float4 value, Float4 slope) {
    constexpr float even[] = {0.5f, 0x1.5554e4p-5f, 0x1.6d5146p-10f};
    constexpr float odd[] = {0x1.5554aep-3f, 0x1.1228c2p-7f};
    const Float4 r2 = r * r;
    return slope * (r * (r2 * horner(r2, odd)) + r) + value * (r2 * horner(r2, even));
  }
};

struct SeriesFast {
  static Float4 change(Float4 r, Float4 value, Float4 slope) {
    constexpr float even[] = {0x1.fff65ep-2f, 0x1.59472ap-5f};
    constexpr float odd[] = {0x1.fff792p-1f, 0x1.599a5cp-3f};
    const Float4 r2 = r * r;
    return r * (r * horner(r2, even) * value + horner(r2, odd) * slope);
  }
};

struct CoshHA {
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::nearest};
  static constexpr char nameText[] = "sCosh";
  static constexpr int blockSize = 4;
  static constexpr Fallback fallback = Fallback::specialElements;

  static constexpr ExpGrid<float> grid{64 * log2OfE<float>, 0x1.62cp-7f, 0x1.217f7ep-18f};
  static constexpr float square = 0x1.000014p-1f;  // e^r = 1 + r + square r^2 + cube r^3
  static constexpr float cube = 0x1.555576p-3f;

  static Mask4 screen(Float4 x) { return magnitudeAbove(x, 0x1.6018dap6f); }  // 88.0242691

  static Float4 formula(Float4 x) {
    const auto [r, n] = reduceOn(grid, abs(x));
    const auto [fallingLow, risingLow, fallingHigh, risingHigh] = gather(coshTable32, n & 63);
    // The two scales multiply to 1/4. From 16 up e^-a is dropped, long before it would underflow.
    const Float4 up = scaleOf<64, -1>(n);
    const Float4 down = where(abs(x) < 16.0f, fromBits(2 * bitsOf(0.5f) - bitsOf(up)));
    const TwoPart<Float4> rising{risingHigh * up, risingLow * up};
    const TwoPart<Float4> falling{fallingHigh * down, fallingLow * down};

    const Float4 r2 = r * r;
    const Float4 odd = cube * r * r2 + r;
    const Float4 even = square * r2;
    const Float4 small =
        ((falling.low + rising.low) - (falling.high + falling.low) * (odd - even)) +
        (odd + even) * (rising.high + rising.low);
    return (small + falling.high) + rising.high;
  }

  // The special lanes, in vector form too: e^a/2 up to the largest a that has a finite result,
  // scaled in two steps so that nothing overflows on the way, then +infinity.
  struct Redo {
    static Reported<Float4> formula(Float4 x) {
      const Float4 a = abs(x);
      const auto [r, n] = reduceOn(grid, a);
      const auto [fallingLow, low, fallingHigh, high] = gather(coshTable32, n & 63);
      const Float4 p = (cube * r + square) * r * r + r;
      const Float4 halfExp = ((p * (high + low) + low) + high) * scaleOf<64, -5>(n) * 16.0f;

      const Mask4 overflows = a >= hyperbolicOverflowBound<float>;
      const Mask4 nan = magnitudeAbove(x, infinity<float>);
      const Float4 y = select(nan, quieted(x), select(overflows, infinity<float>, halfExp));
      return {y, where(overflows & ~notFinite(x), Bits4(uint32_t{lumWarnOverflow}))};
    }
  };
};

struct SinhHA : WithHalfExp<sinh, float> {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};
  static constexpr int vectorsPerPass = 2;

  // Up to here n is at most 2047.
  static Mask4 screen(Float4 x) { return magnitudeAbove(x, 0x1.62cep6f); }  // 88.7011719

  static Float4 formula(Float4 x) {
    constexpr ExpGrid<float> grid{16 * log2OfE<float>, 0x1.62ep-5f, 0x1.0bfbe8p-19f};
    const Float4 a = abs(x);
    const auto [r, shifted] = reduceOn(grid, a);
    const Bits4 n = shifted ^ bitsOf(shifter<float>);
    // The table's last 16 rows are e^a/2, so beyond it they repeat, doubled with every turn.
    const Bits4 row = (n | where(asSigned(n) > 255, Bits4(240))) & 255;
    const auto cubic = gather(sinhTable32, row);
    // The cubic leaves out the bulk of the result, which is exact.
    const Float4 bulk = select(asSigned(row) > 31, cubic[2] + cubic[2], a);
    const Bits4 doublings = (n - row) << (fractionBits<float> - 4);
    return bySymmetry<sinh>(fromBits(bitsOf(horner(r, cubic) + bulk) + doublings), x);
  }
};

}  // namespace

lumStatus LUM_CALL Cosh_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<CoshHA>(src, dst, len);
}

lumStatus LUM_CALL Cosh_32f_A21(const float* src, float* dst, int len) {
  return maskKernel<ByAddition<cosh, SeriesLA>>(src, dst, len);
}

lumStatus LUM_CALL Cosh_32f_A11(const float* src, float* dst, int len) {
  return maskKernel<ByAddition<cosh, SeriesFast>>(src, dst, len);
}

lumStatus LUM_CALL Sinh_32f_A24(const float* src, float* dst, int len) {
  return maskKernel<SinhHA>(src, dst, len);
}

lumStatus LUM_CALL Sinh_32f_A21(const float* src, float* dst, int len) {
  return maskKernel<ByAddition<sinh, SeriesLA>>(src, dst, len);
}

lumStatus LUM_CALL Sinh_32f_A11(const float* src, float* dst, int len) {
  return maskKernel<ByAddition<sinh, SeriesFast>>(src, dst, len);
}

}  // namespace lumvm
