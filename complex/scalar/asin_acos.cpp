// The inverse sines and cosines. A point u + iv of the first quadrant lies on an ellipse with foci
// +-1, whose semi-major axis A is the mean of the distances to them. Then asin(u + iv) is
// asin(u/A) + i acosh A, and the other functions and quadrants follow by symmetry.
#include "complex/scalar/scalar_steps.h"

namespace lumvm {
namespace {

// Near the real axis A - u and A - 1 cancel, so they are summed from each distance's excess over
// its horizontal leg, which is v^2 over their sum.
class Ellipse {
 public:
  // For finite nonzero coordinates, of which the magnitudes count.
  Ellipse(double along, double across)
      : u(extAbsOfDouble(along)),
        v(extAbsOfDouble(across)),
        toFarFocus(extSqrt((u + 1) * (u + 1) + v * v)),
        toNearFocus(extSqrt(v * v + (u - 1) * (u - 1))),
        axis((toFarFocus + toNearFocus) * 0.5L) {}

  // asin(u/A) and acos(u/A). Toward 1 the quotient's rounding would be magnified.
  Extended arcSine() const {
    constexpr Extended crossover = 0x1.ccccccccccccccccp-1L;  // 0.9
    return crossover * axis >= u ? extAsin(u / axis) : extAtan2(u, otherLeg());
  }

  Extended arcCosine() const {
    constexpr Extended crossover = 0x1.488ce703afb7e91p-1L;  // 0.6417
    return crossover * axis > u ? extAcos(u / axis) : extAtan2(otherLeg(), u);
  }

  // acosh A
  Extended logarithm() const {
    if (axis > 1.5) return extLog(axis + extSqrt(axis * axis - 1));
    const Extended aboveOne = 0.5L * (v * v / farSum() + (u < 1 ? v * v / nearSum() : nearSum()));
    return extLog1p(aboveOne + extSqrt(aboveOne * (axis + 1)));
  }

 private:
  // A distance plus its horizontal leg.
  Extended farSum() const { return (u + 1) + toFarFocus; }
  Extended nearSum() const { return extAbs(u - 1) + toNearFocus; }

  // sqrt(A^2 - u^2)
  Extended otherLeg() const {
    const Extended sum = axis + u;
    if (u <= 1) return extSqrt((0.5L * sum) * (v * v / farSum() + nearSum()));
    return v * extSqrt(0.5L * (sum / farSum() + sum / nearSum()));
  }

  Extended u;
  Extended v;
  Extended toFarFocus;
  Extended toNearFocus;
  Extended axis;
};

// acosh(x + i|y|), for parts that are not NaNs.
[[gnu::flatten]] Complex<Extended> upperAcosh(Complex<double> z) {
  const auto [x, y] = z;
  if (hasInfinitePart(z)) return {extInfinity, extAtan2(extAbsOfDouble(y), x)};
  if (isZero(x)) return {extAsinh(extAbsOfDouble(y)), extHalfPi};
  if (isZero(y)) {
    if (isBelow(x, 1)) return {0, extAcos(x)};
    return {extAcosh(extAbsOfDouble(x)), isNegative(x) ? extPi : 0};
  }
  const Ellipse ellipse(x, y);
  const Extended angle = ellipse.arcCosine();
  return {ellipse.logarithm(), isNegative(x) * extPi + withSignOf(angle, x)};
}

// asinh(|x| + i|y|), for parts that are not NaNs and a nonzero y.
[[gnu::flatten]] Complex<Extended> firstQuadrantAsinh(Complex<double> z) {
  const auto [x, y] = z;
  const Extended up = extAbsOfDouble(y);
  if (hasInfinitePart(z)) return {extInfinity, extAtan2(up, extAbsOfDouble(x))};
  if (isZero(x)) {
    if (isBelow(y, 1)) return {0, extAsin(up)};
    return {extAcosh(up), extHalfPi};
  }
  const Ellipse ellipse(y, x);
  return {ellipse.logarithm(), ellipse.arcSine()};
}

}  // namespace

Complex<double> scalarCacosh(Complex<double> z) {
  if (hasNaN(z)) return {hasInfinitePart(z) ? infinity<double> : nanOf(z), nanOf(z)};
  const auto [logarithm, angle] = upperAcosh(z);
  return rounded(logarithm, withSignOf(angle, z.im));
}

Complex<double> scalarCacos(Complex<double> z) {
  const auto [x, y] = z;
  if (isZero(x)) return rounded(extHalfPi, -extAsinh(y));
  if (hasNaN(z)) {
    return {nanOf(z), isInfinite(x) ? infinity<double> : isInfinite(y) ? opposite(y) : nanOf(z)};
  }
  const auto [logarithm, angle] = upperAcosh(z);
  return rounded(angle, -withSignOf(logarithm, y));
}

Complex<double> scalarCasinh(Complex<double> z) {
  const auto [x, y] = z;
  if (isZero(y)) return rounded(extAsinh(x), y);
  if (hasNaN(z)) return {isInfinite(x) ? x : isInfinite(y) ? infinity<double> : nanOf(z), nanOf(z)};
  const auto [logarithm, angle] = firstQuadrantAsinh(z);
  return rounded(withSignOf(logarithm, x), withSignOf(angle, y));
}

Complex<double> scalarCasin(Complex<double> z) { return quarterTurned<scalarCasinh>(z); }

}  // namespace lumvm
