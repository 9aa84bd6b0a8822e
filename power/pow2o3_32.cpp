// |x|^(2/3) in single precision. HA takes a table row and a quadratic (see cbrt_core.h); LA a
// polynomial for m^(2/3), times 2^(2 rho/3) 2^(2q); Fast squares its cube root.
#include "frame/mask_kernel.h"
#include "power/cbrt_core.h"
#include "power/cbrt_kernel32.h"
#include "power/pow2o3_scalar.h"
#include "power/tables/pow2o3_tables32.h"

namespace lumvm {
namespace {

// Raises the magnitude of each float to the power 2/3, four lanes at a time. The HA formula
// screens its lanes and leaves zeros, subnormals, infinities and NaNs to a scalar routine. LA and
// Fast instead name a squared HA cube root as their redo.
Float4 squared(Float4 x) { return x * x; }

float pow2o3Scalar32(float x) {
  // The binomial series: 2/3, -1/9, 4/81, -7/243.
  constexpr float series[] = {0x1.555556p-1f, -0x1.c71c72p-4f, 0x1.948b1p-5f, -0x1.d7f792p-6f};
  // 2^99 is the cube of 2^33, so scaling a subnormal leaves rho alone: 2^-149 becomes 2^-50, with
  // q = -17 and rho = 1.
  return pow2o3Scalar(x, pow2o3RcpTable32Cut, pow2o3RootTable32, series);
}

struct Pow2o3HA {
  // The scaling of a subnormal needs its true value.
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::callers, Underflow::gradual};

  static Mask4 screen(Float4 x) { return notNormal(x); }

  static Float4 formula(Float4 x) {
    constexpr float series[] = {0x1.555556p-1f, -0x1.c72292p-4f, 0x1.949ec6p-5f};
    const auto [r, j] = reduceToCentre(x, pow2o3RcpTable32);
    const auto [power, rho] = splitExponent(x);
    // The row already covers rho and the centre, so only 2^(2q) is left to supply, as the square
    // of 2^q.
    return timesSeries(scaledRow(pow2o3RootTable32, rootRow(rho, j), squared(power)), r, series);
  }

  static Outcome<float> specialValueRoutine(float x) { return {pow2o3Scalar32(x)}; }
};

struct SquaredCbrtHA {
  static Mask4 screen(Float4 x) { return notNormal(x); }
  static Float4 formula(Float4 x) { return squared(CbrtHA32::formula(x)); }

  static Outcome<float> specialValueRoutine(float x) {
    // Only the root is taken from the outcome; its status is not passed on. Squaring turns a root
    // of minus infinity into plus infinity.
    const float root = CbrtHA32::specialValueRoutine(x).result;
    return {root * root};
  }
};

// 2^(2 rho/3)
constexpr ScaleTable<float> squaredScaleQuadTable{1.0f, 0x1.965feap0f, 0x1.428a3p1f};

struct Pow2o3LA : CbrtRedoneBy<SquaredCbrtHA> {
  static Float4 formula(Float4 x) {
    constexpr float powerAboveOne[] = {
        1.0f,           0x1.555514p-1f,  -0x1.c6ec12p-4f, 0x1.9114dap-5f, -0x1.b80f0ap-6f,
        0x1.cc6c82p-7f, -0x1.5f1cdap-8f, 0x1.07e984p-10f};
    // For x = 32 the exponent 5 gives power = 2 and rho = 2, so the result is 1 * 2.52 * 4, about
    // 10.08.
    const auto [power, rho] = splitExponent(x);
    const Float4 ofSignificand = horner(inUnitBinade(x) - 1.0f, powerAboveOne);
    return (ofSignificand * scaleFor(rho, squaredScaleQuadTable)) * squared(power);
  }
};

struct Pow2o3Fast : CbrtRedoneBy<SquaredCbrtHA> {
  // Squaring doubles the relative error of the root.
  static Float4 formula(Float4 x) { return squared(CbrtFast32::formula(x)); }
};

}  // namespace

lumStatus LUM_CALL Pow2o3_32f_A24(const float* src, float* dst, int len) {
  return maskKernel<Pow2o3HA>(src, dst, len);
}

lumStatus LUM_CALL Pow2o3_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<Pow2o3LA>(src, dst, len);
}

lumStatus LUM_CALL Pow2o3_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<Pow2o3Fast>(src, dst, len);
}

}  // namespace lumvm
