// Double-precision quotients and reciprocals with one division for four divisors: the inverse of
// their product, times three of them, is the inverse of the fourth. Div works in extended
// precision, and Inv in vectors of doubles.
#include "frame/group_kernel.h"
#include "frame/simd/extended.h"

namespace lumvm {
namespace {

// The method for a divisor on its own, as if its group held it four times.
template <class T>
T inverseByFourthPower(T x) {
  const T square = x * x;
  return ((1 / (square * square)) * square) * x;
}

struct Div {
  static constexpr Guard guard{Sse::exitOnly, X87::extended};
  static constexpr char nameText[] = "dDiv";
  static constexpr int groupSize = 4;

  static bool tryGroup(Destination<double> q, Source<double> a, Source<double> b) {
    const Extended b0 = b.element(0), b1 = b.element(1), b2 = b.element(2), b3 = b.element(3);
    const Extended firstPair = b0 * b1;
    const Extended secondPair = b2 * b3;
    const Extended product = firstPair * secondPair;
    // A zero, an infinity or a NaN among the divisors shows in the product.
    const float rounded = static_cast<float>(product);
    if (isZero(rounded) || !isFinite(rounded)) return false;
    const Extended inverse = 1 / product;
    const Extended firstInverse = secondPair * inverse;
    const Extended secondInverse = firstPair * inverse;
    q.store(0, static_cast<double>((b1 * firstInverse) * a.element(0)));
    q.store(1, static_cast<double>((b0 * firstInverse) * a.element(1)));
    q.store(2, static_cast<double>((b3 * secondInverse) * a.element(2)));
    q.store(3, static_cast<double>((b2 * secondInverse) * a.element(3)));
    return true;
  }

  // The extended range holds the fourth power of every double.
  static Outcome<double> specialValueRoutine(double a, double b) {
    const Extended divisor = b;
    const Extended q = isZero(b) || !isFinite(b) ? a / divisor : inverseByFourthPower(divisor) * a;
    return {static_cast<double>(q), isZero(b) ? lumWarnSingularity : lumOk};
  }
};

struct Inv {
  // The inverse of a product above 2^1022 is subnormal.
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::callers, Underflow::gradual};
  static constexpr char nameText[] = "dInv";
  static constexpr int groupSize = 8;  // four in each lane

  // The high words of the magnitudes whose products of four are normal and finite.
  static constexpr uint32_t firstOrdinary = 0x2ff6a09f;  // just above 2^-255.5
  static constexpr uint32_t lastOrdinary = 0x4feffffe;   // just below 2^256

  static Mask4 screen(Double2 x, Double2 y) {
    return outside(highWords(bitsOf(x), bitsOf(y)) & ~signBit<float>, firstOrdinary, lastOrdinary);
  }

  static bool tryGroup(Destination<double> y, Source<double> x) {
    const Double2 x0 = x.vector(0), x1 = x.vector(2), x2 = x.vector(4), x3 = x.vector(6);
    if (any(screen(x0, x1) | screen(x2, x3))) return false;
    const Double2 firstPair = x0 * x1;
    const Double2 secondPair = x2 * x3;
    const Double2 inverse = 1.0 / (firstPair * secondPair);
    const Double2 firstInverse = secondPair * inverse;
    const Double2 secondInverse = firstPair * inverse;
    y.store(0, x1 * firstInverse);
    y.store(2, x0 * firstInverse);
    y.store(4, x3 * secondInverse);
    y.store(6, x2 * secondInverse);
    return true;
  }

  static Outcome<double> specialValueRoutine(double x) {
    if (!any(screen(x, x))) return {inverseByFourthPower(x)};
    return {1 / x, isZero(x) ? lumWarnSingularity : lumOk};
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
