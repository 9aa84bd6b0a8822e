// |x|^(2/3) in double precision, by a table row and a polynomial for (1 + r)^(2/3): see
// cbrt_core.h. The classes differ in the length of the polynomial and in how much of the row they
// read.
#include "frame/mask_kernel.h"
#include "power/cbrt_core.h"
#include "power/pow2o3_scalar.h"
#include "power/tables/pow2o3_root_table64.h"

namespace lumvm {
namespace {

// 2/3, -1/9, 4/81, -7/243, ...
constexpr double binomialSeries[] = {
    0x1.5555555555555p-1, -0x1.c71c71c71c71cp-4, 0x1.948b0fcd6e9ep-5,  -0x1.d7f7926fabb86p-6,
    0x1.3aa50c4a727afp-6, -0x1.c67c9ff9c1cep-7,  0x1.5a46924462e61p-7, -0x1.12228920ce4b8p-7};

double pow2o3Scalar64(double x) {
  return pow2o3Scalar(x, pow3o2RcpTable, pow2o3RootTable64, binomialSeries);
}

template <class Class>
struct Pow2o3 {
  // The scaling of a subnormal needs its true value.
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::callers, Underflow::gradual};

  static Double2 scale(Double2 /*x*/, Double2 power) { return power * power; }
  static Mask2 screen(Double2 x) { return notNormal(x); }
  static Double2 formula(Double2 x) { return cbrtCore64<Class>(x); }
  static Outcome<double> specialValueRoutine(double x) { return {pow2o3Scalar64(x)}; }

  // Only HA reads the low part too.
  static Double2 root(Bits2 row, Double2 scale) {
    return scaledRow(pow2o3RootTable64, row, scale).high;
  }
};

struct Pow2o3HA : Pow2o3<Pow2o3HA> {
  static constexpr double series[] = {
      0x1.5555555555555p-1, -0x1.c71c71c71cd7p-4,  0x1.948b0fcd71f02p-5, -0x1.d7f791d664b46p-6,
      0x1.3aa50b1954e55p-6, -0x1.c69d9bf1d426fp-7, 0x1.5a6eaa3effaf7p-7};

  static TwoPart<Double2> root(Bits2 row, Double2 scale) {
    return scaledRow(pow2o3RootTable64, row, scale);
  }
};

struct Pow2o3LA : Pow2o3<Pow2o3LA> {
  static constexpr double series[] = {0x1.5555555555555p-1, -0x1.c71c71c71d521p-4,
                                      0x1.948b0fa0ac59dp-5, -0x1.d7f79165bafafp-6,
                                      0x1.3ab53150873bcp-6, -0x1.c6a85e62359abp-7};
};

struct Pow2o3Fast : Pow2o3<Pow2o3Fast> {
  static constexpr double series[] = {binomialSeries[0], binomialSeries[1], binomialSeries[2]};
};

}  // namespace

lumStatus LUM_CALL Pow2o3_64f_A53(const double* src, double* dst, int len) {
  return maskKernel<Pow2o3HA>(src, dst, len);
}

lumStatus LUM_CALL Pow2o3_64f_A50(const double* src, double* dst, int len) {
  return maskKernel<Pow2o3LA>(src, dst, len);
}

lumStatus LUM_CALL Pow2o3_64f_A26(const double* src, double* dst, int len) {
  return maskKernel<Pow2o3Fast>(src, dst, len);
}

}  // namespace lumvm
