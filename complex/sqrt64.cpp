// The complex square root in double precision (see sqrt_steps.h), one kernel for all classes. With
// z scaled towards 1, T = |z| + |x| and W = 1/sqrt(2T) are formed in two parts each, from estimates
// and a series. Then big = T W and small = |y| W, each rounded once, also to a subnormal.
#include "arith/modulus_steps.h"
#include "complex/sqrt_steps.h"
#include "frame/block_kernel.h"

namespace lumvm {
namespace {

using Pair = TwoPart<Double2>;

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
  constexpr int negligibleBinades = 70;
  const Int4 shift = part.exponent - exponent;
  return unless(asMask2(shift < -negligibleBinades), addToExponent(part.m, shift));
}

// High parts of this length have exact products.
constexpr int headBits = 26;

Pair exactSquare(Double2 v) {
  const auto [high, low] = cut<headBits>(v);
  return {high * high, high * low + v * low};
}

Pair norm(Double2 a, Double2 b) {
  const Pair larger = exactSquare(max(a, b));
  const Pair smaller = exactSquare(min(a, b));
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

Pair root(Pair s) {
  const Pair q = cut<radicandBits>(s);
  const auto [seed, rest] = inverseRoot(q);
  return fastTwoSum(q.high * seed, rest * (s.high + s.low) + q.low * seed);
}

// Of two pairs with high parts of headBits.
Pair product(Pair a, Pair b) {
  return fastTwoSum(a.high * b.high, (a.high * b.low + b.high * a.low) + a.low * b.low);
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

// What one stage of the formula hands to the next.
struct Work {
  Scaled y;
  Int4 exponent;  // of the larger part, by which the values below are scaled
  Double2 x;      // |x|
  Pair s;         // |z|^2
  Pair t;
  Pair w;
};

void scaleAndSquare(Work& work, Complex<Double2> z) {
  const Scaled x = scaledForm(z.re);
  const Scaled y = scaledForm(z.im);
  work.y = y;
  work.exponent = y.exponent + where(x.exponent > y.exponent, x.exponent - y.exponent);
  work.x = aligned(x, work.exponent);
  work.s = norm(work.x, aligned(y, work.exponent));
}

void formT(Work& work) {
  const Pair modulus = root(work.s);
  const auto [sum, error] = twoSum(modulus.high, work.x);
  work.t = {sum, error + modulus.low};
}

void formW(Work& work) {
  const auto [high, low] = fastTwoSum(work.t.high, work.t.low);
  const auto [seed, rest] = inverseRoot(cut<radicandBits>(Pair{high * 2.0, low * 2.0}));
  work.w = fastTwoSum(seed, rest);
}

Complex<Double2> rootOf(const Work& work, Complex<Double2> z) {
  const Pair w = cut<headBits>(work.w);
  const Int4 half = work.exponent >> 1;
  const Double2 big = addToExponent(product(cut<headBits>(work.t), w).high, half);
  const Double2 small = smallPart(product(cut<headBits>(work.y.m), w), work.y.exponent - half);
  return principalRoot(z, unless(work.t.high == 0.0, big), small);
}

struct Sqrt {
  static constexpr Guard guard{Sse::exitOnly, X87::doublePrecision, Rounding::nearest};
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::specialElements;

  static Mask2 screen(Complex<Double2> z) {
    constexpr uint32_t notFinite = highWord(infinity<double>);
    return highWordAtLeast(z.re, notFinite) | highWordAtLeast(z.im, notFinite);
  }

  // Each stage is one long chain of dependent operations, so the vectors take it side by side.
  template <int vectors>
  static auto inStages(const Block<Complex<Double2>, vectors>& z) {
    Work work[vectors];
    Block<Complex<Double2>, vectors> roots;
    for (int v = 0; v < vectors; ++v) scaleAndSquare(work[v], z[v]);
    for (Work& w : work) formT(w);
    for (Work& w : work) formW(w);
    for (int v = 0; v < vectors; ++v) roots.vector[v] = rootOf(work[v], z[v]);
    return roots;
  }

  static auto blockFormula(const Block<Complex<Double2>, blockSize / 2>& z) { return inStages(z); }
  static Complex<Double2> formula(Complex<Double2> z) { return inStages<1>({z})[0]; }

  static Outcome<Complex<double>> specialValueRoutine(Complex<double> z) {
    return {sqrtSpecial_64fc(z)};
  }
};

}  // namespace

lumStatus LUM_CALL Sqrt_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return blockKernel<Sqrt>(src, dst, len);
}

}  // namespace lumvm
