// Double-precision quotients and reciprocals with one division for four divisors (see
// shared_division.h). Div works in extended precision, and Inv in vectors of doubles.
#include "arith/shared_division.h"
#include "frame/group_kernel.h"
#include "frame/simd/extended.h"

namespace lumvm {
namespace {

// The extended range holds the fourth power of every double.
Outcome<double> divLane64(double a, double b) {
  const Extended divisor = b;
  const Extended q =
      isZero(b) || !isFinite(b) ? divideOnX87(a, divisor) : reciprocalByFourthPower(divisor) * a;
  return {static_cast<double>(q), isZero(b) ? lumWarnSingularity : lumOk};
}

struct Div {
  static constexpr Guard guard{Sse::exitOnly, X87::extended};
  static constexpr char nameText[] = "dDiv";
  static constexpr int groupSize = 4;
  static constexpr auto specialValueRoutine = divLane64;

  static bool tryGroup(Destination<double> q, Source<double> a, Source<double> b) {
    const Extended b0 = b.element(0), b1 = b.element(1), b2 = b.element(2), b3 = b.element(3);
    // A zero, an infinity or a NaN among the divisors shows in the product.
    const float product = static_cast<float>((b0 * b1) * (b2 * b3));
    if (isZero(product) || !isFinite(product)) return false;
    const Block<Extended, 4> reciprocals = reciprocalsOfFour(b0, b1, b2, b3);
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) q.store(k, static_cast<double>(reciprocals[k] * a.element(k)));
    return true;
  }
};

// The elements of two vectors that could make a product of four subnormal or infinite.
Mask4 outsideProductRange(Double2 x, Double2 y) {
  constexpr uint32_t firstHighWord = 0x2ff6a09f;  // just above 2^-255.5
  constexpr uint32_t lastHighWord = 0x4feffffe;   // just below 2^256
  return outside(highWords(bitsOf(x), bitsOf(y)) & ~signBit<float>, firstHighWord, lastHighWord);
}

Outcome<double> invLane64(double x) {
  if (!any(outsideProductRange(x, x))) return {reciprocalByFourthPower(x)};
  return {1 / x, isZero(x) ? lumWarnSingularity : lumOk};
}

struct Inv {
  // The inverse of a product above 2^1022 is subnormal.
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::callers, Underflow::gradual};
  static constexpr char nameText[] = "dInv";
  static constexpr int groupSize = 8;  // four in each lane
  static constexpr auto specialValueRoutine = invLane64;

  static bool tryGroup(Destination<double> y, Source<double> x) {
    const Double2 x0 = x.vector(0), x1 = x.vector(2), x2 = x.vector(4), x3 = x.vector(6);
    if (any(outsideProductRange(x0, x1) | outsideProductRange(x2, x3))) return false;
    const Block<Double2, 4> reciprocals = reciprocalsOfFour(x0, x1, x2, x3);
#pragma GCC unroll 4
    for (int v = 0; v < 4; ++v) y.store(2 * v, reciprocals[v]);
    return true;
  }
};

}  // namespace

lumStatus LUM_CALL Div_64f_A50(const double* src1, const double* src2, double* dst, int len) {
  return groupKernel<Div>(src1, src2, dst, len);
}

lumStatus LUM_CALL Inv_64f_A50(const double* src, double* dst, int len) {
  return groupKernel<Inv>(src, dst, len);
}

}  // namespace lumvm
