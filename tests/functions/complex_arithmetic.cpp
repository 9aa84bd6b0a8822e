// The complex Add, Sub, Mul, MulByConj and Div.
#include <array>
#include <cmath>

#include "tests/rig/function_table.h"

namespace rig {
namespace {

// In ulp. quotientRow builds on this value: its factor of 3 makes 1.503, the 1.5 ulp of its text.
constexpr Bounds nearlyRounded{.ha = 0.501, .la = 0.501};
const Values undefined = {anyNaN, anyNaN};

// The same cases for a twin function, with the parts of the second operand from `first` on negated.
Cases negatedFrom(int first, Cases cases) {
  // Points are (a.re, a.im, b.re, b.im). The expected results stay valid: a - (-b) is a + b with
  // `first` 2, and a conj(conj(b)) is a b with `first` 3.
  for (Case& c : cases) {
    for (int k = first; k < 4; ++k) c.input[k].number = -c.input[k].number;
  }
  return cases;
}

// NaNs told apart by their payloads: positive and negative quiet ones, and negative signalling
// ones, which an operation makes negative and quiet.
Value positive(const Precision& p, int payload) {
  return bits((p.single ? 0x7fc00000 : 0x7ff8000000000000) | payload);
}
Value negative(const Precision& p, int payload) {
  return bits((p.single ? 0xffc00000 : 0xfff8000000000000) | payload);
}
// The payload must not be 0, which would make this minus infinity instead of a NaN. Once quieted,
// signalling(p, 2) equals negative(p, 2).
Value signalling(const Precision& p, int payload) {
  return bits((p.single ? 0xff800000 : 0xfff0000000000000) | payload);
}

// ---- Sums and differences

Cases addCases(const Precision& p) {
  // Each part is a sum of its own: {big, 1, big, 1} overflows to inf in the real part and still
  // gives 2 in the other. Toward zero the same sum stops at big and raises no warning. An exact 1
  // - 1 is +0, while -0 + -0 stays -0.
  const double big = p.largest;
  return {{{big, 1, big, 1}, {inf, 2}, lumWarnOverflow},
          {{0.0, -big, 1, -big}, {1, -inf}, lumWarnOverflow},
          {{big, 1, big, 1}, {big, 2}, lumOk, HA, roundingTowardZero},
          {{anyNaN, big, 1, big}, {anyNaN, inf}, p.single ? lumOk : lumWarnOverflow},
          {{big, 1, big, inf}, {inf, inf}},
          {{inf, 0.0, -inf, 0.0}, {anyNaN, 0.0}},
          {{-0.0, 1, -0.0, -1}, {-0.0, 0.0}},
          // Where NaNs meet, src1's comes out.
          meeting({positive(p, 1), signalling(p, 2), signalling(p, 3), positive(p, 4)},
                  {positive(p, 1), negative(p, 2)}),
          meeting({signalling(p, 1), positive(p, 2), positive(p, 3), signalling(p, 4)},
                  {negative(p, 1), positive(p, 2)})};
}

Row sumRow(Reference reference, const Cases& cases) {
  return {.reference = reference,
          .ordinary = uniform(-100, 100),
          .regions = {eitherSign(around(1))},
          .bounds = correctlyRounded,
          .cases = cases};
}

// ---- Products and quotients

// Operands of the given sizes for which one part of the result cancels, by up to twice the
// precision: (x + d)(x - d) is very near x x.
Region cancelling(Draw sizeOfA, Draw sizeOfB) {
  // Starts from a = (x + d, x) and b = (x - d, x), so a.re b.re - a.im b.im is -d^2. For doubles
  // and a d of one step, 2^-52, that is 2^-104, far below the last bit of either rounded product.
  return Region::joint([=](Random& random) {
    const double x = random.step(random.uniform(1, 1.4), 0);
    // The inner draw picks a bit length and the outer one a number within it, so small steps are
    // as well covered as large ones: up to 4095 for floats and 2^28 - 1 for doubles.
    const int d = random.below(2 << random.below(random.single() ? 12 : 28));
    Point p = {random.step(x, d), x, random.step(x, -d), x};
    // Half of the points get another a.im, and p[3] is then chosen so that p[1] p[3] matches p[0]
    // p[2] up to rounding.
    if (random.below(2)) {
      p[1] = random.step(random.uniform(1, 1.4), 0);
      p[3] = p[0] * p[2] / p[1];
    }
    // With b's parts exchanged, the cancelling products meet in the other part of the result.
    if (random.below(2)) std::swap(p[2], p[3]);
    const int exponents[] = {std::ilogb(sizeOfA(random)), std::ilogb(sizeOfB(random))};
    // Both parts of an operand get the same exponent, since k / 2 is 0, 0, 1, 1, so scaling keeps
    // the cancellation. The random signs decide whether the products cancel in Mul or in
    // MulByConj.
    for (int k = 0; k < 4; ++k) p[k] = std::ldexp(random.below(2) ? p[k] : -p[k], exponents[k / 2]);
    return p;
  });
}

Regions productRegions(const Precision& p) {
  const Draw anySize = binades(p.smallestNormal, p.largest / 4);
  // 2^-63 for floats, so `small` runs from 2^-93 to 2^-58 and its squares from 2^-186 to 2^-116.
  const double root = std::sqrt(p.smallestNormal);
  // The squares of the small lie around the subnormals, and those of the large around overflow.
  const Draw small = eitherSign(binades(root * 0x1p-30, root * 0x1p5));
  // For floats 2^60 to 2^93, with squares from 2^120 to 2^186, on both sides of the overflow at
  // 2^128.
  const Draw large = eitherSign(binades(0x1p-3 / root, 0x1p30 / root));
  // Small with large gives moderate products but extreme quotients, and small with small the
  // reverse.
  Regions regions = {cancelling(constant(1), constant(1)),
                     cancelling(anySize, anySize),
                     small,
                     large,
                     {small, small, large, large},
                     {large, large, small, small},
                     oneOf({constant(0), anyFinite(), uniform(-2, 2)})};
  if (!p.single) {
    // The ends of the vector formulas' range.
    const Draw lowest = binades(0x1p-461, 0x1p-455);
    const Draw highest = oneOf({binades(0x1p440, 0x1p473), binades(0x1p509, 0x1p512)});
    regions = regions + Regions{cancelling(lowest, lowest), cancelling(lowest, highest),
                                cancelling(highest, highest)};
  }
  return regions;
}

// The product of two such moduli can reach about 2^2049, so this needs a long double with a wider
// exponent range than double.
long double modulus(double re, double im) { return hypotl(re, im); }

double fastRangeEnd(const Precision& p) { return p.single ? 0x1p125 : 0x1p1021; }

bool inFastRange(const Precision& p, long double x) {
  return x == 0 || (x >= (p.single ? 0x1p-112 : 0x1p-994) && x <= fastRangeEnd(p));
}

// (1 + 2i)(3 + 4i) is 3 - 8 + (4 + 6)i = -5 + 10i. Where both products overflow, as in big 1e10 -
// big 1e10, HA and LA must return the true 0, while Fast gives inf - inf, a NaN. HA and LA also
// recover some infinities that the plain formula turns into NaNs.
Cases mulCases(const Precision& p) {
  const double big = p.largest;
  return {{{1, 2, 3, 4}, {-5, 10}},
          {{0.0, 1, 1, 1}, {-1, 1}},
          {{-0.0, 0.0, 1, 1}, {-0.0, 0.0}},
          {{3, 3, 5, 5}, {0.0, 30}},
          {{big, big, 2, 0.0}, {inf, inf}, lumWarnOverflow, HA | LA},
          {{big, big, 1, -1}, {inf, 0.0}, lumWarnOverflow, HA | LA},
          {{-big, -big, 1e10, 1e10}, {0.0, -inf}, lumWarnOverflow, HA | LA},
          {{big, big, 1e10, 1e10}, {anyNaN, inf}, lumOk, Fast},
          // Infinities and NaNs.
          {{inf, 0.0, 0.0, 1}, {anyNaN, inf}},
          {{inf, 1, 2, 0.0}, {inf, anyNaN}},
          {{inf, anyNaN, 1, 0.0}, {inf, anyNaN}, lumOk, HA | LA},
          {{inf, inf, inf, anyNaN}, {inf, inf}, lumOk, HA | LA},
          {{inf, inf, inf, anyNaN}, undefined, lumOk, Fast},
          {{-inf, 2, 3, -4}, {-inf, inf}},
          {{2, -3, 0.0, -inf}, {-inf, -inf}},
          {{inf, 0.0, anyNaN, 1}, undefined},
          {{0.0, 0.0, inf, 0.0}, undefined},
          {{1, 1, anyNaN, 0.0}, undefined}};
}

// Where NaNs meet in Fast: a b = b.re a + b.im (i a), summed in that order for floats and in the
// other for doubles, with i a = (-a.im, a.re).
Cases mulMeetings(const Precision& p) {
  const auto [p1, s2, s3, p4] =
      std::array{positive(p, 1), signalling(p, 2), signalling(p, 3), positive(p, 4)};
  const Value n2 = negative(p, 2), n3 = negative(p, 3);
  if (p.single) {
    // b.re a comes first, so {p1, s2, 1, p4} gives (p1, n2). In {1, s2, 1, p4} the real part of
    // b.re a is the number 1, so the NaN of -a.im comes out, with its sign turned: positive,
    // payload 2.
    return {meeting({p1, s2, s3, p4}, {n3, n3}, Fast), meeting({p1, s2, 1, p4}, {p1, n2}, Fast),
            meeting({1, s2, 1, p4}, {positive(p, 2), n2}, Fast),
            meeting({bits(0xf0f5b9e7), bits(0xffc00000), bits(0xffc00000), bits(0xc07ccc2a)},
                    {bits(0xffc00000), bits(0xffc00000)}, Fast)};
  }
  // b.im (i a) comes first, so with b.im = 1 the inputs {p1, s2, s3, 1} give (-a.im, a.re):
  // payload 2 made positive, then p1. In {p1, 1, s3, 1} the real part of that term is the number
  // -1, and n3 comes from b.re a.
  return {meeting({p1, s2, s3, p4}, {p4, p4}, Fast),
          meeting({p1, s2, s3, 1}, {positive(p, 2), p1}, Fast),
          meeting({p1, 1, s3, 1}, {n3, p1}, Fast),
          meeting({bits(0xbff1be490e222e4c), bits(0xfff8000000000000), bits(0xfff8000000000000),
                   bits(0xd5420c2a5377f327)},
                  {bits(0x7ff8000000000000), bits(0xfff8000000000000)}, Fast)};
}

// a conj(b), and the numerator of a / b: (a.re b.re + a.im b.im, a.im b.re - a.re b.im).
Cases byConjMeetings(const Precision& p) {
  const auto [p1, s2, s3, p4] =
      std::array{positive(p, 1), signalling(p, 2), signalling(p, 3), positive(p, 4)};
  const Value n2 = negative(p, 2);
  // In a product a's NaN wins over b's, and in the sum the first product wins: a.re b.re with p1
  // and s3 gives p1, and a.im b.re with s2 and s3 gives n2.
  return {meeting({p1, s2, s3, p4}, {p1, n2}, Fast), meeting({1, s2, 1, p4}, {n2, n2}, Fast),
          meeting({signalling(p, 1), 1, 1, p4}, {negative(p, 1), negative(p, 1)}, Fast)};
}

// The numerator's NaN comes out before that of the divisor's reciprocal.
Cases quotientMeetings(const Precision& p) {
  const Value n3 = negative(p, 3);
  return byConjMeetings(p) +
         Cases{meeting({positive(p, 1), 1, signalling(p, 3), 1}, {positive(p, 1), n3}, Fast)};
}

Cases mulCases64() {
  // x y is 1 + 3 * 2^-27 + 2^-53. Subtracting -2^-60 lifts it above the midpoint, so the right
  // answer is `odd`; a product rounded first would fall on `even`.
  const double x = 1 + 0x1p-26, y = 1 + 0x1p-27;  // x y lies halfway between two doubles
  const double even = 1 + 0x3p-27, odd = even + 0x1p-52, tiny = 0x1p-500;
  // Scaled by 2^-500, the extra product 2^-579 is 79 binades down and still counts. At 2^-580 it
  // is dropped, the tie goes to `even`, and the error of just over half an ulp stays within the
  // bound of 0.501.
  return mulCases(doubles) +
         Cases{{{x, -0x1p-60, y, 1}, {odd, accurate}, lumOk, HA | LA},
               // A scaled sum leaves out a product that is 80 binades below the other.
               {{x * tiny, -0x1p-579, y, 1}, {odd * tiny, accurate}, lumOk, HA | LA},
               {{x * tiny, -0x1p-580, y, 1}, {even * tiny, accurate}, lumOk, HA | LA},
               {{1e-160, 1e-160, 1e-150, 1e-150}, {0.0, 2e-310}, lumOk, HA | LA},
               {{1e-160, 3e-170, 1e-150, 1e-150},
                {9.999999997e-311, 1.0000000003e-310},
                lumOk,
                HA | LA},
               {{-1e-300, 1e-300, 1e-300, 2e-300}, {-0.0, -0.0}, lumOk, HA | LA}};
}

Row productRow(const Precision& p, Reference reference, const Cases& cases) {
  return {.reference = reference,
          .ordinary = uniform(-100, 100),
          .regions = productRegions(p),
          .bounds = nearlyRounded,
          .allowance =
              [=](Accuracy accuracy, const Point& z, const Exact&, int) {
                // The range is set by the sizes of the operands, not by that of a part of the
                // result, which may be small through cancellation.
                const long double size = modulus(z[0], z[1]) * modulus(z[2], z[3]);
                return accuracy != Fast || inFastRange(p, size) ? 1 : unclaimed;
              },
          .limits = p.single ? "A11 meets its bound only where |src1| |src2| is zero or lies "
                               "between 2^-112 and 2^125."
                             : "A26 meets its bound only where |src1| |src2| is zero or lies "
                               "between 2^-994 and 2^1021.",
          .againstModulus = Fast,
          .cases = cases};
}

// MPC's product and quotient slow down when the parts differ widely in size. These don't.
long double sumOfProducts(double a, double b, double c, double d, mpfr_ptr divisor) {
  Big sum(0, 128), part;
  // mpfr_fmma rounds a b + c d once, so a sum that cancels loses no bits to rounded products.
  mpfr_fmma(sum, Big(a), Big(b), Big(c), Big(d), MPFR_RNDN);
  mpfr_div(part, sum, divisor, MPFR_RNDN);
  return part.rounded();
}

Exact timesConjOver(const Point& z, mpfr_ptr divisor) {
  return {sumOfProducts(z[0], z[2], z[1], z[3], divisor),
          sumOfProducts(z[1], z[2], -z[0], z[3], divisor)};
}

// Division by 1 changes nothing. The temporary lives until the call returns, so the pointer passed
// stays valid.
Exact exactMulByConj(const Point& z) { return timesConjOver(z, Big(1)); }
Exact exactMul(const Point& z) { return exactMulByConj({z[0], z[1], z[2], -z[3]}); }

Exact exactDiv(const Point& z) {
  // Each part is multiplied by an infinity with the sign of b.re, and the sign of b.im is ignored.
  // A zero part gives a NaN: {-2, 0} over {-0, 0} is {inf, NaN}.
  if (z[2] == 0 && z[3] == 0)
    return {z[0] * std::copysign(inf, z[2]), z[1] * std::copysign(inf, z[2])};
  // In MPFR's exponent range |b|^2 neither overflows nor underflows, even for parts of 1e300 or
  // 1e-300.
  Big re(z[2]), im(z[3]), square(0, 128);
  mpfr_fmma(square, re, re, im, im, MPFR_RNDN);
  return timesConjOver(z, square);
}

Cases divCases(const Precision& p) {
  const double big = p.largest, subnormal = p.smallestNormal / 128;
  // (1 + 2i) / (3 + 4i) is (11 + 2i) / 25 = 0.44 + 0.08i. Where big and subnormal cross, the real
  // part is about 2 subnormal / big and underflows to 0, while the imaginary part is -1.
  return {{{1, 2, 3, 4}, {0.44, 0.08}, lumOk, HA | LA},
          {{-6, 0.0, -3, 0.0}, {2, 0.0}, lumOk, HA | LA},
          {{6, 0.0, -3, 0.0}, {-2, -0.0}, lumOk, HA | LA},
          {{3, 3, 1, 1}, {3, 0.0}, lumOk, HA | LA},
          {{big, big, 0.5, 0.5}, {inf, 0.0}, lumWarnOverflow, HA | LA},
          {{big, big, 1e-5, 0.0}, {inf, inf}, lumWarnOverflow, HA | LA},
          {{big, big, 1e-5, 0.0}, {inf, inf}, lumOk, Fast},
          {{1, 2, subnormal, subnormal}, {inf, accurate}, lumWarnOverflow, HA | LA},
          {{big, subnormal, subnormal, big}, {0.0, -1}, lumOk, HA | LA},
          // Zero divisors.
          {{1, 1, 0.0, 0.0}, {inf, inf}, lumOk, HA | LA},
          {{1, 1, 0.0, 0.0}, undefined, lumOk, Fast},
          {{-2, 0.0, -0.0, 0.0}, {inf, anyNaN}, lumOk, HA | LA},
          {{1.5, -2.5, 0.0, -0.0}, {inf, -inf}, lumOk, HA | LA},
          {{inf, anyNaN, 0.0, 0.0}, {inf, anyNaN}, lumOk, HA | LA},
          {{0.0, 0.0, 0.0, 0.0}, undefined},
          {{1.5, anyNaN, 0.0, 0.0}, undefined},
          // Infinities and NaNs.
          {{inf, 1, 2, 3}, {inf, -inf}},
          {{inf, anyNaN, 1, 1}, {inf, -inf}, lumOk, HA | LA},
          {{inf, inf, 1.5, -2.5}, {-inf, inf}, lumOk, HA | LA},
          {{1, 1, inf, 2}, {0.0, 0.0}, lumOk, HA | LA},
          {{-1, 1, inf, -inf}, {-0.0, 0.0}, lumOk, HA | LA},
          {{big, big, inf, inf}, {0.0, 0.0}, lumOk, HA | LA},
          {{big, 1, inf, inf}, {0.0, -0.0}, lumOk, HA | LA, roundingUp},
          {{inf, 1, inf, 1}, undefined},
          {{1, 1, anyNaN, 1}, undefined}};
}

Cases divCases64() {
  // x has an odd last bit. The first real part is about x + 2^-53 - 2^-80, just below the
  // midpoint, and rounds to x; without b.im^2 = 2^-80 it is the midpoint and goes to the even x +
  // 2^-52.
  const double x = 1 + 0x1p-52, tiny = 0x1p-500;
  return divCases(doubles) +
         Cases{// 2^-80 below a midpoint, and on it once the scaled path has left out b.im^2.
               {{x, 0x1p-13, 1, 0x1p-40}, {x, accurate}, lumOk, HA | LA},
               {{x * tiny, 0x1p-513, 1, 0x1p-40}, {(x + 0x1p-52) * tiny, accurate}, lumOk, HA | LA},
               {{1e-300, 1e-300, 1e10, 1e10}, {1e-310, 0.0}, lumOk, HA | LA},
               {{1e300, 1e300, 1e-300, 1e-300}, {inf, 0.0}, lumWarnOverflow, HA | LA},
               // The numerator cancels to 2^-104 of its products.
               {{0x1.8000000000001p-459, 0x1.8p-459, 0x1.7ffffffffffffp450, -0x1.8p450},
                {accurate, accurate},
                lumOk,
                HA | LA,
                flushToZero}};
}

Row quotientRow(const Precision& p, const Cases& cases) {
  Row row = productRow(p, exactDiv, cases);
  row.allowance = [=](Accuracy accuracy, const Point& z, const Exact& exact, int part) -> double {
    // Judged for each part alone, since one part can be tiny while the other is not.
    if (accuracy != Fast) return !p.single && std::fabs(exact[part]) < 0x1p-1010L ? 3 : 1;
    // |a| |b| bounds the numerator, |b|^2 is the divisor, and |a| / |b| is the size of the result.
    // A zero b passes the first two tests if a is finite, but then the quotient is infinite or NaN
    // and the last one fails.
    const long double a = modulus(z[0], z[1]), b = modulus(z[2], z[3]);
    return inFastRange(p, a * b) && inFastRange(p, b * b) && a / b <= fastRangeEnd(p) ? 1
                                                                                      : unclaimed;
  };
  row.limits =
      p.single ? "A11 meets its bound only where |src2|^2 lies between 2^-112 and 2^125, |src1| "
                 "|src2| does too or is zero, and the quotient's modulus is at most 2^125."
               : "A26 meets its bound only where |src2|^2 lies between 2^-994 and 2^1021, |src1| "
                 "|src2| does too or is zero, and the quotient's modulus is at most 2^1021. In A50 "
                 "and A53, a part smaller than 2^-1010 is within 1.5 ulp.";
  return row;
}

}  // namespace

LUM_ROW(Add_32fc) = sumRow(exactly(mpc_add), addCases(floats));
LUM_ROW(Add_64fc) = sumRow(exactly(mpc_add), addCases(doubles));
LUM_ROW(Sub_32fc) = sumRow(exactly(mpc_sub), negatedFrom(2, addCases(floats)));
LUM_ROW(Sub_64fc) = sumRow(exactly(mpc_sub), negatedFrom(2, addCases(doubles)));
LUM_ROW(Mul_32fc) = productRow(floats, exactMul, mulCases(floats) + mulMeetings(floats));
LUM_ROW(Mul_64fc) = productRow(doubles, exactMul, mulCases64() + mulMeetings(doubles));
// byConjMeetings joins after the negation, because it is already written for a conj(b), and the
// negation would turn the sign of its p4.
LUM_ROW(MulByConj_32fc) = productRow(floats, exactMulByConj,
                                     negatedFrom(3, mulCases(floats)) + byConjMeetings(floats));
LUM_ROW(MulByConj_64fc) = productRow(doubles, exactMulByConj,
                                     negatedFrom(3, mulCases64()) + byConjMeetings(doubles));
LUM_ROW(Div_32fc) = quotientRow(floats, divCases(floats) + quotientMeetings(floats));
LUM_ROW(Div_64fc) = quotientRow(doubles, divCases64() + quotientMeetings(doubles));

}  // namespace rig
