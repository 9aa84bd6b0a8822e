/*
 * Defines the rows of the complex modulus in both precisions, with mpc_abs as the reference.
 * `regions` and `cases` derive the shared inputs from the limits of a precision, and each row adds
 * cases of its own. The single-precision row also carries `fastRange`, which drops the claim for
 * Fast where the squares leave the range of floats.
 */
#include "tests/rig/function_table.h"

namespace rig {
namespace {

// The ends of the vector formulas' range, and parts about as far apart as the split allows.
std::vector<Region> regions(double smallestNormal, double largest) {
  // The third region draws its two parts differently, the others alike. For floats the fifth
  // starts at 2^-146, among the subnormals, and in the last one two large parts can push the
  // modulus to infinity.
  return {eitherSign(binades(0x1p-36, 0x1p-32)),
          eitherSign(binades(0x1p31, 0x1p34)),
          {uniform(1, 2), binades(0x1p-8, 1)},
          binades(0x1p-66, 0x1p-60),
          binades(smallestNormal * 0x1p-20, smallestNormal * 0x1p30),
          binades(largest / 8, largest)};
}

// `screened` names the classes that have a special-value routine.
std::vector<Case> cases(unsigned screened, double largest, std::vector<Case> own) {
  // Parts of 3 and 4 smallest subnormals give exactly 5, although their squares underflow. In the
  // screened classes an infinity wins over a NaN.
  own.insert(own.end(), {{{-0.0, -0.0}, 0.0},
                         {{-3, 4}, 5, lumOk, HA},
                         {{anyNaN, 1}, anyNaN},
                         {{1, anyNaN}, anyNaN},
                         {{inf, anyNaN}, inf, lumOk, screened},
                         {{anyNaN, -inf}, inf, lumOk, screened},
                         {{-inf, 1}, inf, lumOk, screened},
                         {{bits(1), 0.0}, bits(1), lumOk, screened},
                         {{bits(3), bits(4)}, bits(5), lumOk, screened},
                         {{0.0, -largest}, largest, lumOk, screened},
                         {{largest, largest}, inf, lumOk, screened}});
  return own;
}

// With a margin for the rounding of the sum of squares.
double fastRange(Accuracy accuracy, const Point&, const Exact& exact, int) {
  // The squares of 2^-63 and 2^64 are 2^-126 and 2^128, the ends of the normal float range.
  const bool inRange = exact[0] == 0 || (exact[0] > 0x1.00001p-63 && exact[0] < 0x1.ffffep63);
  return accuracy != Fast || inRange ? 1 : unclaimed;
}

}  // namespace

// In Fast 1e20 squares to 1e40, beyond the largest float 3.4e38, while 1e-30 squares to zero. In
// the last case the square of 2^-64 is subnormal; losing it would give 2^-63 instead of 1.118 *
// 2^-63.
LUM_ROW(Abs_32fc) = {
    .reference = exactly(mpc_abs),
    .ordinary = uniform(-100, 100),
    .regions = regions(0x1p-126, largest32),
    .allowance = fastRange,
    .limits = "A11 holds for zero and for a modulus from 2^-63 to 2^64.",
    .cases = cases(HA | LA, largest32,
                   {{{bits(0xff800123), bits(0x7fc00456)}, bits(0xffc00123), lumOk, HA | LA},
                    {{inf, 0.0}, anyNaN, lumOk, Fast},
                    {{1e20, 0.0}, anyNaN, lumOk, Fast},
                    {{1e-20, 0.0}, inf, lumOk, Fast},
                    {{1e-30, 0.0}, 0.0, lumOk, Fast},
                    {{0x1p-63, 0x1p-64}, accurate, lumOk, allClasses, flushToZero}})};

// There is no allowance here, so Fast is held to its bound over the whole range too.
LUM_ROW(Abs_64fc) = {.reference = exactly(mpc_abs),
                     .ordinary = uniform(-100, 100),
                     .regions = regions(0x1p-1022, largest64),
                     .cases = cases(allClasses, largest64,
                                    {{{1, bits(0xfff0000000000123)}, bits(0xfff8000000000123)},
                                     {{1e-300, 0.0}, 1e-300}})};

}  // namespace rig
