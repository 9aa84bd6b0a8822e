// The complex square root in double precision (see sqrt_steps.h), one kernel for all classes. With
// z scaled towards 1, T = |z| + |x| and W = 1/sqrt(2T) are formed in two parts each, from estimates
// and a series. Then big = T W and small = |y| W, each rounded once, also to a subnormal.
#include "arith/modulus_steps.h"
#include "complex/sqrt_steps.h"
#include "frame/block_kernel.h"

namespace lumvm {
namespace {

using Pair = TwoPart<Double2>;

// A scaled part below 2^-70 is left out of T.
constexpr int negligibleBinades = 70;

Pair norm(Double2 a, Double2 b) {
  const Pair larger = twoPartSquare(max(a, b));
  const Pair smaller = twoPartSquare(min(a, b));
  const auto [sum, error] = fastTwoSum(larger.high, smaller.high);
  return fastTwoSum(sum, (error + larger.low) + smaller.low);
}

// A high part of this length has an exact product with the square of a seed.
constexpr int radicandBits = 31;
constexpr int seedBits = 11;

// 1/sqrt(q) as a seed and the rest, or zero for a zero.
Pair inverseRoot(Pair q) {
  const Double2 estimate = widenLow(leadingBits<seedBits>(rsqrtEstimate(narrow(q.high))));
  const Double2 seed = unless(q.high == 0.0, estimate);
  return {seed, rootCorrection<7>(seedError(q, seed)) * seed};
}

// T, from s = |z|^2 and |x|.
Pair sumWithModulus(Pair s, Double2 x) {
  const Pair q = cut<radicandBits>(s);
  const auto [seed, rest] = inverseRoot(q);
  const Pair modulus = fastTwoSum(q.high * seed, rest * (s.high + s.low) + q.low * seed);
  const auto [sum, error] = twoSum(modulus.high, x);
  return {sum, error + modulus.low};
}

// W, from T.
Pair inverseRootOfTwice(Pair t) {
  const auto [high, low] = fastTwoSum(t.high, t.low);
  const auto [seed, rest] = inverseRoot(cut<radicandBits>(Pair{high * 2.0, low * 2.0}));
  return fastTwoSum(seed, rest);
}

// Each factor is a pair or a single double.
Pair product(auto first, auto second) {
  const Pair a = cut<26>(first), b = cut<26>(second);
  return fastTwoSum(a.high * b.high, (a.high * b.low + b.high * a.low) + a.low * b.low);
}

// ---- Parts of any size, which are scaled in their exponent fields

// Exponents stand in both halves of their lane, like highWords.
Int4 biasedExponents(Double2 magnitude) {
  return asSigned(highWords(magnitude) >> (fractionBits<double> - 32));
}

// x 2^n, for an x and a result that are both normal.
Double2 addToExponent(Double2 x, Int4 n) {
  return fromBits(bitsOf(x) + (reinterpret<Bits2>(n) << fractionBits<double>));
}

// A magnitude as m 2^exponent, with m in [1, 4) and an even exponent. Zero has m = 0 and an
// exponent so low that it is negligible beside any other number.
struct Scaled {
  Double2 m;
  Int4 exponent;
};

Scaled scaledForm(Double2 part) {
  const Double2 magnitude = abs(part);
  const Mask4 tiny = biasedExponents(magnitude) == 0;
  const Double2 normal = magnitude * select(asMask2(tiny), 0x1p52, 1.0);
  const Mask4 zero = biasedExponents(normal) == 0;
  const Int4 even = (biasedExponents(normal) - exponentBias<double>)&~1;
  return {unless(asMask2(zero), addToExponent(normal, -even)),
          even - where(tiny, Int4(52)) - where(zero, Int4(100))};
}

// The part over 2^exponent, which is at least its own; or zero if it is too small to count.
Double2 aligned(Scaled part, Int4 exponent) {
  const Int4 shift = part.exponent - exponent;
  return unless(asMask2(shift < -negligibleBinades), addToExponent(part.m, shift));
}

// p 2^n, rounded to a subnormal. What a first rounding leaves of the high part goes with the low
// part through a second, which moves the result by one step or not at all.
Double2 roundedToSubnormal(Pair p, Int4 n) {
  constexpr int lift = 200;
  const auto scaledDown = [&](Double2 v) {
    return unless(v == 0.0, addToExponent(v, n + lift)) * powerOfTwo<double>(-lift);
  };
  const Double2 first = scaledDown(p.high);
  const Double2 lifted = first * powerOfTwo<double>(lift);
  const Double2 taken = unless(first == 0.0, addToExponent(lifted, -(n + lift)));
  return first + scaledDown((p.high - taken) + p.low);
}

// p 2^n, for a result of any size down to zero.
Double2 smallPart(Pair p, Int4 n) {
  const Int4 exponent = biasedExponents(p.high) - exponentBias<double> + n;
  const Mask2 vanishes = asMask2(exponent < -1076);
  const Mask2 subnormal = asMask2(exponent < -1022) & ~vanishes;
  const Double2 normal = unless(vanishes, addToExponent(p.high, n));
  if (!any(subnormal)) return normal;
  // The other lanes take part as zeros, which raise no exception.
  const Pair own{where(subnormal, p.high), where(subnormal, p.low)};
  return select(subnormal, roundedToSubnormal(own, n), normal);
}

// For an element with an infinite or NaN part.
Complex<double> sqrtSpecial_64fc(Complex<double> z) {
  constexpr double infinite = infinity<double>;
  const auto [x, y] = z;
  if (isInfinite(y)) return {infinite, y};
  if (isNaN(x)) return {quieted(x), orSign(quieted(x), signOf(y))};
  if (isFinite(x)) return {quieted(y), quieted(y)};
  const double small = isNaN(y) ? y : 0.0;
  if (isNegative(x)) return {small, isNaN(y) ? infinite : copySign(infinite, y)};
  return {infinite, orSign(small, signOf(y))};
}

struct SqrtOfAnySize {
  static Mask2 screen(Complex<Double2> z) { return notFinite(z.re) | notFinite(z.im); }

  static Complex<Double2> formula(Complex<Double2> z) {
    const Scaled x = scaledForm(z.re), y = scaledForm(z.im);
    const Int4 exponent = y.exponent + where(x.exponent > y.exponent, x.exponent - y.exponent);
    const Double2 a = aligned(x, exponent);
    const Pair t = sumWithModulus(norm(a, aligned(y, exponent)), a);
    const Pair w = inverseRootOfTwice(t);
    const Int4 half = exponent >> 1;
    const Double2 big = unless(t.high == 0.0, addToExponent(product(t, w).high, half));
    return principalRoot(z, big, smallPart(product(y.m, w), y.exponent - half));
  }

  static Outcome<Complex<double>> specialValueRoutine(Complex<double> z) {
    return {sqrtSpecial_64fc(z)};
  }
};

// ---- Zeros and moderate parts, for which a product does the same scaling: nothing underflows

constexpr double smallestModerate = 0x1p-300;
constexpr double largestModerate = 0x1p300;

// |x| and |y| over the power of four that takes the larger into [1, 4), and the root of that power.
struct Moderate {
  Double2 x;
  Double2 y;
  Double2 unscale;
};

Moderate scaledTowardsOne(Complex<Double2> z) {
  constexpr uint64_t one = bitsOf(1.0);
  const Double2 larger = max(max(abs(z.re), abs(z.im)), smallestModerate);
  const Bits2 root = (bitsOf(larger) + one) >> 1 & exponentField<double>;
  const Double2 scale = fromBits(3 * one - (root << 1));
  return {abs(z.re) * scale, abs(z.im) * scale, fromBits(root)};
}

Double2 unlessNegligible(Double2 part) {
  return where(part >= powerOfTwo<double>(-negligibleBinades), part);
}

// Each step is one long chain of dependent operations, so the vectors take it side by side.
template <int vectors>
auto moderateRoots(const Block<Complex<Double2>, vectors>& z) {
  const auto parts = eachVector([](auto z) { return scaledTowardsOne(z); }, z);
  const auto s = eachVector(
      [](Moderate p) { return norm(unlessNegligible(p.x), unlessNegligible(p.y)); }, parts);
  const auto t = eachVector(
      [](Pair s, Moderate p) { return sumWithModulus(s, unlessNegligible(p.x)); }, s, parts);
  const auto w = eachVector([](Pair t) { return inverseRootOfTwice(t); }, t);
  const auto root = [](Complex<Double2> z, Moderate p, Pair t, Pair w) {
    return principalRoot(z, product(t, w).high * p.unscale, product(p.y, w).high * p.unscale);
  };
  return eachVector(root, z, parts, t, w);
}

struct Sqrt {
  static constexpr Guard guard{Sse::exitOnly, X87::doublePrecision, Rounding::nearest};
  static constexpr int blockSize = 8;
  static constexpr int vectorsPerPass = 8;
  // Both formulas give the same bits, but this one would raise exceptions in the other lanes.
  static constexpr Fallback fallback = Fallback::wholeBlockAndTail;
  using Redo = SqrtOfAnySize;

  static Mask2 screen(Complex<Double2> z) {
    const auto extreme = [](Double2 part) {
      return highWordOutside(abs(part), highWord(smallestModerate), highWord(largestModerate)) &
             (part != 0.0);
    };
    return extreme(z.re) | extreme(z.im);
  }

  static constexpr auto blockFormula = [](const auto& z) { return moderateRoots(z); };
  static Complex<Double2> formula(Complex<Double2> z) { return moderateRoots<1>({z})[0]; }
};

}  // namespace

lumStatus LUM_CALL Sqrt_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return blockKernel<Sqrt>(src, dst, len);
}

}  // namespace lumvm
