// sinh x and cosh x: series below 1/2, then e^|x|/2 -+ e^-|x|/2 from one reduction and two table
// rows, and e^|x|/2 alone once the other is negligible. extSinhCosh, which gives both, sums the
// same terms in another order.
#include "complex/ext/ext_exp_step.h"
#include "complex/ext/ext_real.h"

namespace lumvm {
namespace {

constexpr double smallBound = 0x1p-5;
constexpr double seriesBound = 0.5;
constexpr double oneSidedBound = 0x1.a2a8p4;                  // 26.166015625
constexpr Extended overflowBound = 0x1.62e9bb80635d81d2p13L;  // 11357.2166

constexpr SmallSeries smallSinh = {0x1p-17,
                                   0x1p-10,
                                   0x1.555555555aaaaaaap-3L,
                                   {0x1.555555555554e666p-3L, 0x1.111111d41d420e5cp-7L},
                                   {0x1.5555555555555556p-3L, 0x1.111111111111b93p-7L,
                                    0x1.a01a019e4342328cp-13L, 0x1.71e05454478f9276p-19L}};
constexpr SmallSeries smallCosh = {0x1p-18,
                                   0x1p-11,
                                   0x1.0000000001aaaaaap-1L,
                                   {0x1.ffffffffffffe7bcp-2L, 0x1.555555aaaaaab2dcp-5L},
                                   {0x1.fffffffffffffff6p-2L, 0x1.55555555555a371cp-5L,
                                    0x1.6c16c167c6e8c37p-10L, 0x1.a01d9e4f17b1c06ap-16L}};

// The coefficients from x^3 and from x^4 on, with a head of 16 bits taken out of the first.
constexpr Extended sinhHead = 0x1.5554p-3L;
constexpr Extended sinhSeries[] = {0x1.55555555555554c8p-19L, 0x1.1111111111111112p-7L,
                                   0x1.a01a01a01a01993cp-13L, 0x1.71de3a556c855cf2p-19L,
                                   0x1.ae64567f18cc7a7cp-26L, 0x1.612461b6b4a25158p-33L,
                                   0x1.ae7dfc79472f22bap-41L, 0x1.970696db49480d72p-49L};
constexpr Extended coshHead = 0x1.5554p-5L;
constexpr Extended coshSeries[] = {0x1.5555555555567f5cp-21L, 0x1.6c16c16c16c1685ap-10L,
                                   0x1.a01a01a01a0eea1ap-16L, 0x1.27e4fb776d3fad4cp-22L,
                                   0x1.1eed8f4cc95ef01ap-29L, 0x1.93964d9203858574p-37L,
                                   0x1.b04d22a3610e15bp-45L};

// Split so that the leading terms of the series are exact for its high part.
struct SeriesArgument {
  ExtPair x;
  ExtPair square;

  explicit SeriesArgument(Extended whole)
      : x(splitAtPlace<15>(whole)), square{x.high * x.high, (whole + x.high) * x.low} {}

  // x^2/2 + coshHead x^4 for the high part, split so that adding 1 is exact.
  ExtPair coshLeading() const {
    const Extended quartic = square.high * (coshHead * square.high);
    const Extended high = toPlaces<15>(quartic + 0.5L * square.high);
    return {high, (0.5L * square.high - high) + quartic};
  }

  Extended coshOfLowPart() const { return (coshHead * square.high + 0.5L) * square.low; }
};

Extended sinhBySeries(Extended x) {
  const SeriesArgument a(x);
  const Extended rest = a.square.low * sinhHead + twoChains(x * x, sinhSeries);
  const Extended cubic = sinhHead * a.square.high;
  return (a.x.low + (rest * x + cubic * a.x.low)) + (a.x.high + a.x.high * cubic);
}

Extended coshBySeries(Extended x) {
  const SeriesArgument a(x);
  const Extended square = x * x;
  const Extended rest = a.square.low * coshHead + twoChains(square, coshSeries);
  const auto [high, low] = a.coshLeading();
  return a.coshOfLowPart() + ((rest * square + low) + (high + 1));
}

ExtSinhCosh bothBySeries(Extended x) {
  const SeriesArgument a(x);
  const Extended square = x * x;

  const Extended sinhRest = sinhHead * a.square.low + horner(square, sinhSeries) * square;
  const Extended cubic = sinhHead * a.square.high;
  const Extended head = a.x.high + cubic * a.x.high;
  const Extended excess = ((sinhRest * x + cubic * a.x.low) + a.x.low) + cubic * a.x.high;

  const Extended coshRest = a.square.low * coshHead + horner(square, coshSeries) * square;
  const auto [high, low] = a.coshLeading();
  return {((excess + a.x.high) - head) + head,
          ((1 + high) + (square * coshRest + low)) + a.coshOfLowPart()};
}

ExtSinhCosh bothNearZero(Extended x) {
  const Extended size = extAbs(x);
  if (size < extNegligible) return {x, 1};
  const Extended square = x * x;
  const auto correction = [&](const SmallSeries& c) {
    if (size < smallCosh.oneTermBelow) return c.oneTerm * square;
    if (size < smallCosh.twoTermsBelow) return horner(square, c.twoTerms) * square;
    return horner(square, c.fourTerms) * square;
  };
  return {x + correction(smallSinh) * x, 1 + correction(smallCosh)};
}

inline ExtExpReduction reduce(Extended u) {
  return reduceExtExp(u, [](Extended r) { return r; });
}

// When the linear term of e^r joins the tail: after the higher ones, or before them.
enum class Linear { last, first };

// 2^n row (1 + r + higher).
template <Linear order>
inline ExtPair exponential(int n, ExtPair row, Extended r, Extended higher) {
  const Extended linear = row.high * r;
  const Extended head = linear + row.high;
  const Extended lost = (row.high - head) + row.low;
  const Extended rest = r * row.low + (row.high + row.low) * higher;
  const Extended tail = order == Linear::last ? (lost + rest) + linear : (lost + linear) + rest;
  return {powerOfTwo<double>(n) * head, powerOfTwo<double>(n) * tail};
}

// e^u/2 and e^-u/2.
struct Halves {
  ExtPair rising;
  ExtPair falling;

  Extended sum() const {
    const auto [head, error] = fastTwoSum(rising.high, falling.high);
    return head + (error + (falling.low + rising.low));
  }
};

template <Linear order>
inline Halves halvesOf(Extended u) {
  const auto [r, j, m] = reduce(u);
  const Extended whole = r.low + r.high;
  const Extended square = whole * whole;
  const Extended even = square * evenPart(square, extExpSeries);
  const Extended odd = (square * whole) * oddPart(square, extExpSeries) + r.low;
  return {exponential<order>(m - 1, extExp2Row(j), r.high, even + odd),
          exponential<order>(-m - 1, extExp2Row(-j), -r.high, even - odd)};
}

// e^u/2, from oneSidedBound up. A NaN stays.
Extended risingHalf(Extended u) {
  if (!(u <= overflowBound)) return u + extInfinity;
  const auto [r, j, m] = reduce(u);
  const Extended whole = r.low + r.high;
  const Extended square = whole * whole;
  const Extended tail =
      r.low + square * (whole * oddPart(square, extExpSeries) + evenPart(square, extExpSeries));
  const auto [high, low] = extExp2Row(j);
  const auto [head, error] = fastTwoSum(high, high * r.high);
  return scaled(((error + low) + (high * tail + (r.high + tail) * low)) + head, m - 1);
}

}  // namespace

ExtResult extSinh(Extended x) {
  const Extended u = extAbs(x);
  if (u < smallBound) return smallSinh.odd(x);
  if (u < seriesBound) return sinhBySeries(x);
  if (!(u < oneSidedBound)) return __builtin_copysignl(risingHalf(u), x);
  const auto [rising, falling] = halvesOf<Linear::last>(u);
  const auto [head, error] = fastTwoSum(rising.high, -falling.high);
  return signFactor(x < 0) * (head + (error + (rising.low - falling.low)));
}

ExtResult extCosh(Extended x) {
  if (extIsNaN(x)) return x;  // with its sign
  const Extended u = extAbs(x);
  if (u < smallCosh.twoTermsBelow) return smallCosh.even(x);
  if (u < smallBound) {
    const Extended square = x * x;
    const Extended fourth = square * square;
    return (1 + oddPart(fourth, smallCosh.fourTerms) * fourth) +
           evenPart(fourth, smallCosh.fourTerms) * square;
  }
  if (u < seriesBound) return coshBySeries(x);
  return u < oneSidedBound ? halvesOf<Linear::last>(u).sum() : risingHalf(u);
}

ExtSinhCosh extSinhCosh(Extended x) {
  const Extended u = extAbs(x);
  if (u < smallBound) return bothNearZero(x);
  if (u < seriesBound) return bothBySeries(x);
  const bool negative = extIsNegative(x);
  if (!(u < oneSidedBound)) {
    if (extIsNaN(x)) return {x, x};
    const Extended half = risingHalf(u);
    return {signFactor(negative) * half, half};
  }
  const Halves halves = halvesOf<Linear::first>(u);
  const auto& [rising, falling] = halves;
  const Extended head = rising.high - falling.high;
  const Extended tail = (((rising.high - head) + rising.low) - falling.high) - falling.low;
  return {signFactor(negative) * (head + tail), halves.sum()};
}

}  // namespace lumvm
