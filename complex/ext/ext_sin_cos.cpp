// sin x and cos x together. After the reduction to |r| <= pi/4 each is a polynomial in r whose two
// leading terms are exact for the leading 11 bits of r; the quadrant swaps and signs them.
#include "complex/ext/ext_real.h"
#include "complex/ext/ext_reduction.h"

namespace lumvm {
namespace {

constexpr SmallSeries smallSine = {0x1p-19,
                                   0x1p-11,
                                   -0x1.5555555555108888p-3L,
                                   {-0x1.5555555555555194p-3L, 0x1.111110e9c09c0c66p-7L},
                                   {-0x1.5555555555555554p-3L, 0x1.11111111111061ccp-7L,
                                    -0x1.a01a019e39c950ap-13L, 0x1.71dc1c257bd5b426p-19L}};
constexpr SmallSeries smallCosine = {0x1p-19,
                                     0x1p-11,
                                     -0x1.ffffffffff54p-2L,
                                     {-0x1.fffffffffffff2dep-2L, 0x1.5555551088888e7cp-5L},
                                     {-0x1.fffffffffffffffep-2L, 0x1.555555555553735ap-5L,
                                      -0x1.6c16c16982746e66p-10L, 0x1.a017181e8cbb222cp-16L}};

// A series in r^2 with no constant term. Short heads are taken out of its first two coefficients.
struct CircularSeries {
  Extended heads[2];
  Extended rest[9];
};

constexpr CircularSeries sineSeries = {
    {-0x1.554p-3L, 0x1.1p-7L},
    {-0x1.5555555555555556p-15L, 0x1.1111111111111108p-15L, -0x1.a01a01a01a019ff6p-13L,
     0x1.71de3a556c72eee2p-19L, -0x1.ae64567f53905bep-26L, 0x1.6124613951c16f3p-33L,
     -0x1.ae7f3bf16f439deep-41L, 0x1.95293fda749f14d2p-49L, -0x1.2cf78c767fd20a78p-57L}};
constexpr CircularSeries cosineSeries = {
    {-0.5L, 0x1.5p-5L},
    {0x1.57d880e280a1935ep-77L, 0x1.555555555555554ap-11L, -0x1.6c16c16c16c16bbap-10L,
     0x1.a01a01a01a00ddb8p-16L, -0x1.27e4fb7788fcba1p-22L, 0x1.1eed8efdf81f8594p-29L,
     -0x1.939747421c6dfc4p-37L, 0x1.ae7b068e586a6c14p-45L, -0x1.651bf7374b0d3e0ap-53L}};

// r^2 and r^4, each as the exact power of r's high part and the rest.
struct Powers {
  ExtPair second;
  ExtPair fourth;

  explicit Powers(ExtPair r) {
    second = {r.high * r.high, r.high * r.low + r.low * (r.high + r.low)};
    fourth = {second.high * second.high,
              second.low * second.high + second.low * (second.low + second.high)};
  }
};

// The sum of a series, with a high part of 10 bits.
inline ExtPair sumOf(const CircularSeries& c, const Powers& r) {
  const Extended rest =
      twoChains(r.second.low + r.second.high, r.fourth.low + r.fourth.high, c.rest);
  const Extended small = (rest + r.fourth.low * c.heads[1]) + r.second.low * c.heads[0];
  const Extended exact = r.fourth.high * c.heads[1] + r.second.high * c.heads[0];
  const Extended high = toBits<10>(exact + small);
  return {high, (exact - high) + small};
}

// For an r with a high part of 11 bits.
inline ExtSinCos sinCosOfReduced(ExtPair r) {
  const Powers powers(r);

  const ExtPair s = sumOf(sineSeries, powers);
  const ExtPair c = sumOf(cosineSeries, powers);

  const auto [sineHead, sineError] = fastTwoSum(r.high, s.high * r.high);
  const Extended sineTail = r.low + ((r.high + r.low) * s.low + r.low * s.high);
  const auto [cosineHead, cosineError] = fastTwoSum(1.0L, c.high);
  return {sineHead + (sineTail + sineError), (c.low + cosineError) + cosineHead};
}

}  // namespace

ExtSinCos extSinCos(Extended x) {
  const Extended size = extAbs(x);
  if (size < 0x1p-5) return {smallSine.odd(x), smallCosine.even(x)};
  if (!extIsNormal(x)) {
    const Extended nan = extIsNaN(x) ? x : extDefaultNaN;
    return {nan, nan};
  }

  const bool negative = extIsNegative(x);
  const ExtReduction reduced =
      size < extLargeAngle ? reduceMediumAngle(size, toBits<31>) : extReducePiOver4(size);
  const auto [high, low] = splitAtBit<11>(reduced.r.high);
  const auto [sine, cosine] = sinCosOfReduced({high, reduced.r.low + low});
  const Extended values[] = {sine, cosine};
  const bool swap = reduced.oddQuadrant();
  return {values[swap] * signFactor(negative != ((reduced.octant & 4) != 0)),
          values[!swap] * signFactor(((reduced.octant + 2) & 4) != 0)};
}

}  // namespace lumvm
