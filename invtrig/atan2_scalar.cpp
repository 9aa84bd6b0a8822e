// atan2(y, x) for one element. Zeros, infinities and extreme ratios are decided from the encodings.
// The rest is two-part arithmetic: atan w = atan c + atan((w - c)/(1 + c w)) for w = |y/x| and the
// nearest breakpoint c. Floats are widened, and their result is rounded once more.
#include "invtrig/atan2_scalar.h"

#include "frame/simd/simd.h"
#include "invtrig/tables/atan_breakpoints.h"
#include "trig/constants.h"

namespace lumvm {
namespace {

using Pair = TwoPart<double>;

constexpr Pair quarterTurn = {halfPi<double>, halfPiLow<double>};
constexpr Pair eighthTurn = {quarterTurn.high / 2, quarterTurn.low / 2};
constexpr Pair threeEighthsTurn = {0x1.2d97c7f3321d2p1, 0x1.a79394c9e8a0ap-54};
constexpr Pair halfTurn = {2 * quarterTurn.high, 2 * quarterTurn.low};

constexpr double firstBreakpointFrom = 0.125;

// In the caller's rounding mode.
double rounded(Pair p) { return p.high + p.low; }

// The same value with a high part of 26 bits.
Pair shortened(Pair p) {
  const auto [high, rest] = splitInHalves(p.high);
  return {high, p.low + rest};
}

// a + c b, for a c of three bits.
Pair addMultiple(double a, double c, double b) {
  const auto [high, low] = splitInHalves(b);
  const Pair product = fastTwoSum(high * c, low * c);
  const Pair sum = twoSum(a, product.high);
  return {sum.high, sum.low + product.low};
}

// n/d, for high parts of 26 bits. With a short r and d r = 1 - e, 1/d = r (1 + e + e^2).
Pair quotient(Pair n, Pair d) {
  const double r = splitInHalves(1 / d.high).high;
  const double e = (1 - d.high * r) - d.low * r;
  const double correction = ((e + 1) * e) * r;
  return fastTwoSum(r * n.high, (n.low * correction + n.high * correction) + r * n.low);
}

// atan t for a small t with a high part of 26 bits. `square` is t^2 to working precision.
Pair atanBySeries(Pair t, double square) {
  constexpr double series[] = {-0x1.5555555555555p-2, 0x1.99999999991bbp-3,  -0x1.2492492382a27p-3,
                               0x1.c71c6f9b157d3p-4,  -0x1.745be69cca475p-4, 0x1.3ab7c1048afd1p-4,
                               -0x1.029bd34239994p-4};
  const Pair p = splitInHalves(square * horner(square, series));
  const Pair sum = twoSum(t.high, p.high * t.high);
  return {sum.high, (t.low + sum.low) + ((p.low * t.low + p.high * t.low) + p.low * t.high)};
}

// atan(a/b), for w = a/b rounded and below 1/8.
Pair atanOfSmallRatio(double a, double b, double w) {
  return atanBySeries(shortened(quotient(splitInHalves(a), splitInHalves(b))), w * w);
}

// atan(a/b), for w = a/b rounded and at least 1/8.
Pair atanByBreakpoint(double a, double b, double w) {
  // The exponent and the first fraction bit name the half of a binade, and c is its middle.
  constexpr uint64_t halfBinade = uint64_t{1} << (fractionBits<double> - 1);
  constexpr uint64_t lastRow = sizeof atanBreakpoints / sizeof atanBreakpoints[0] - 1;
  const uint64_t k = (bitsOf(w) - bitsOf(firstBreakpointFrom)) / halfBinade;
  const double c = fromBits(bitsOf(leadingBits<2>(w)) | halfBinade / 2);
  // Only a subnormal b leads beyond the last row, whose angle is within 2^-53 of all further ones.
  const auto [high, low] = atanBreakpoints[k < lastRow ? k : lastRow];

  const Pair t = quotient(shortened(addMultiple(a, -c, b)), shortened(addMultiple(b, c, a)));
  const Pair rest = atanBySeries(shortened(t), t.high * t.high);
  const Pair sum = twoSum(high, rest.high);
  return {sum.high, (rest.low + sum.low) + low};
}

// The angle of (x, a), for finite, non-zero operands whose exponent fields differ by less than 54.
double moderateAngle(double a, double x) {
  const double w = a / abs(x);
  // Brings a close to 1, so that splitting doesn't overflow and no low part underflows.
  const int exponent = biasedExponent(a) - exponentBias<double>;
  const int clamped = exponent < -1022 ? -1022 : exponent > 1022 ? 1022 : exponent;
  const double scale = powerOfTwo<double>(-clamped);
  const double scaledA = a * scale;
  const double scaledB = abs(x) * scale;
  const Pair angle = w < firstBreakpointFrom ? atanOfSmallRatio(scaledA, scaledB, w)
                                             : atanByBreakpoint(scaledA, scaledB, w);

  const Pair base = isNegative(x) ? halfTurn : Pair{};
  const Pair sum = twoSum(base.high, flipSign(angle.high, signOf(x)));
  return sum.high + ((sum.low + flipSign(angle.low, signOf(x))) + base.low);
}

// atan q is q itself here, but for a nudge that tells a directed rounding that it is inexact.
template <class T>
double tinyAngle(double q) {
  const T narrowed = static_cast<T>(q);
  return narrowed >= smallestNormal<T> ? q * (1 + q) : q + narrowed * narrowed;
}

// The angle of (x, a), for an a that isn't negative and a result that is to be a T.
template <class T>
double upperAngle(double a, double x) {
  if (isInfinite(a)) {
    return rounded(isFinite(x) ? quarterTurn : isNegative(x) ? threeEighthsTurn : eighthTurn);
  }
  if (isZero(a) || isInfinite(x)) return isNegative(x) ? rounded(halfTurn) : 0;

  const int steepness = biasedExponent(a) - biasedExponent(x);
  if (isZero(x) || steepness >= 74) return rounded(quarterTurn);
  if (steepness >= 54) return (quarterTurn.low - x / a) + quarterTurn.high;
  if (steepness > -54) return moderateAngle(a, x);
  return isNegative(x) ? rounded(halfTurn) : tinyAngle<T>(a / x);
}

template <class T>
T angleOf(T y, T x) {
  if (isNaN(y) || isNaN(x)) return firstNaN(y, x);
  return static_cast<T>(copySign<double>(upperAngle<T>(abs(y), x), y));
}

}  // namespace

float atan2Callout(float y, float x) { return angleOf(y, x); }
double atan2Callout(double y, double x) { return angleOf(y, x); }

}  // namespace lumvm
