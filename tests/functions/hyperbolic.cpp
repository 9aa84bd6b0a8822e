// Cosh, Sinh and Tanh.
#include "tests/rig/function_table.h"

namespace rig {
namespace {

// Near zero, where sinh cancels; where e^-x fades; and up to overflow.
Regions coshSinhRegions(double firstLarge, double overflow) {
  // Both functions approach e^x / 2, so they overflow ln 2 later than e^x: 88.7228 + 0.6931 =
  // 89.4159 for floats. `firstLarge` has to lie just below the first hand-over argument, as 87
  // does below 87.3365, so that the region covers the hand-overs. Its end, 0.1 past `overflow`,
  // makes some draws overflow.
  return {eitherSign(binades(0x1p-12, 4)), uniform(-1.5, 1.5), uniform(-overflow, overflow),
          eitherSign(uniform(firstLarge, overflow + 0.1)), around(overflow)};
}

// Both sides of each class's last argument for its formula.
const Cases handOverCases32 = {
    {87.3365250, accurate},  {-87.3365326, accurate}, {87.3365402, accurate},
    {-88.0242691, accurate}, {88.0242767, accurate},  {88.7011719, accurate},
    {-88.7011795, accurate}, {-89.4159851, accurate},
};

// Signs alternate within the pairs so that both halves of the domain are used. Cosh and Sinh share
// this list and differ in sign for negative arguments, so the cases ask for accuracy and not for a
// fixed value. The largest power of two a double can hold is 2^1023, so a scale of 2^1024 cannot
// be applied as one factor even though the result is finite.
const Cases handOverCases64 = {
    {707.7001953124999, accurate},
    {-707.7001953125, accurate},
    {708.3989257812499, accurate},
    {-708.39892578125, accurate},
    {708.4018337446122, accurate},
    {-708.4018337446123, accurate},
    // The scale reaches 2^1024.
    {710.4704448615958, accurate},
    {-710.4758600739439, accurate},
    // The reduction needs rounding to nearest.
    {708.398, accurate, lumOk, allClasses, roundingUp},
};

// cosh x is 1 + x^2/2 near zero. At 1e-10 the second term is 5e-21, which rounding upwards would
// turn into the next number above 1, so the case fails if the caller's rounding mode reaches the
// result.
const Cases coshCases = {
    {0.0, 1.0}, {-0.0, 1.0}, {bits(1), 1.0},
    {inf, inf}, {-inf, inf}, {1e-10, 1.0, lumOk, allClasses, roundingUp},
};

// When rounding down, 1 - 1 is -0.0, so a plain e^x - e^-x would turn 0.0 into -0.0; the case in
// that mode requires 0.0. At -1e-10 the cubic term is about 1.7e-31, too small to change x in
// either precision.
const Cases sinhCases = {
    {0.0, 0.0},
    {-0.0, -0.0},
    {bits(1), bits(1)},
    {inf, inf},
    {-inf, -inf},
    {0.0, 0.0, lumOk, allClasses, roundingDown},
    {-1e-10, -1e-10, lumOk, HA | LA, roundingUp},
};

// Tiny arguments come back unchanged because x^3/3 is lost in rounding. The case at -1e-20 leaves
// out Fast, which has a looser expected value for a small argument in the float row.
const Cases tanhCases = {
    {0.0, 0.0},
    {-0.0, -0.0},
    {bits(1), bits(1)},
    {-1e-20, -1e-20, lumOk, HA | LA},
    {inf, 1.0},
    {-inf, -1.0},
    {0.0, 0.0, lumOk, allClasses, roundingDown},
};

}  // namespace

// The shared list ends at -89.4159851, which is still finite; 89.4159927 is the next float in size
// and must overflow. Cosh is even, so -largest32 gives positive infinity.
LUM_ROW(Cosh_32f) = {.reference = exactly(mpfr_cosh),
                     .ordinary = uniform(-10, 10),
                     .regions = coshSinhRegions(87, 89.416),
                     .cases = coshCases + handOverCases32 +
                              Cases{
                                  {floats.signallingNaN, floats.quietNaN},
                                  {89.4159927, inf, lumWarnOverflow},
                                  {-largest32, inf, lumWarnOverflow},
                              }};

// For a positive signalling NaN, HA gives all bits set, which is negative, while LA and Fast give
// the positive quiet NaN. The case is therefore split by class.
LUM_ROW(Cosh_64f) = {
    .reference = exactly(mpfr_cosh),
    .ordinary = uniform(-10, 10),
    .regions = coshSinhRegions(707, 710.476),
    .cases = coshCases + handOverCases64 +
             Cases{
                 {doubles.positiveSignallingNaN, bits(0xffffffffffffffff), lumOk, HA},
                 {doubles.positiveSignallingNaN, doubles.positiveQuietNaN, lumOk, LA | Fast},
                 {710.475860073944, inf, lumWarnOverflow},
                 {-largest64, inf, lumWarnOverflow},
             }};

// Sinh is odd, so -largest32 overflows to negative infinity. At 2^-40 the true result rounds to
// the argument, but Fast is pinned to a value about 6.4e-5 smaller in relative terms.
LUM_ROW(Sinh_32f) = {.reference = exactly(mpfr_sinh),
                     .ordinary = uniform(-10, 10),
                     .regions = coshSinhRegions(87, 89.416),
                     .cases = sinhCases + handOverCases32 +
                              Cases{
                                  {floats.signallingNaN, floats.quietNaN},
                                  {0x1p-40, 0x1.fff792p-41, lumOk, Fast},
                                  {89.4159927, inf, lumWarnOverflow},
                                  {-largest32, -inf, lumWarnOverflow},
                              }};

// LA and Fast are expected to hand a positive signalling NaN back without making it quiet, unlike
// HA. The cases next to 0.125 check both sides of that argument. A 24-bit x87 significand cannot
// hold a double's 53 bits, so the case in that mode passes only if the result does not depend on
// the caller's x87 precision.
LUM_ROW(Sinh_64f) = {
    .reference = exactly(mpfr_sinh),
    .ordinary = uniform(-10, 10),
    .regions = coshSinhRegions(707, 710.476),
    .cases = sinhCases + handOverCases64 +
             Cases{
                 {doubles.positiveSignallingNaN, bits(0xffffffffffffffff), lumOk, HA},
                 {doubles.positiveSignallingNaN, doubles.positiveSignallingNaN, lumOk, LA | Fast},
                 {0.12499999999999999, accurate},
                 {-0.125, accurate},
                 {-0.03499999642372131, accurate, lumOk, allClasses, x87Bits24},
                 {710.475860073944, inf, lumWarnOverflow},
                 {-largest64, -inf, lumWarnOverflow},
             }};

// The region runs to 12 to cross the point, near 9.01, where tanh rounds to 1. At 10 the gap to 1
// is 2e^-20, about 4e-9, well under half a unit below 1. Fast is pinned at 2^-40 to a result about
// 1.6e-4 too small in relative terms.
LUM_ROW(Tanh_32f) = {.reference = exactly(mpfr_tanh),
                     .ordinary = uniform(-5, 5),
                     .regions = {eitherSign(binades(0x1p-8, 12))},
                     .cases = tanhCases + Cases{{floats.signallingNaN, floats.quietNaN},
                                                {0x1p-40, 0.999836951126849 * 0x1p-40, lumOk, Fast},
                                                {10, 1.0},
                                                {-largest32, -1.0}}};

// Doubles settle at 1 later, near 19.06, so the region runs to 24. At 19.5 the gap is 2e^-39,
// about 2.3e-17, less than half a unit below 1. The argument 1e-305 is a normal number, so it must
// survive with subnormals switched off.
LUM_ROW(Tanh_64f) = {.reference = exactly(mpfr_tanh),
                     .ordinary = uniform(-5, 5),
                     .regions = {eitherSign(binades(0x1p-8, 24))},
                     .cases = tanhCases + Cases{
                                              {doubles.signallingNaN, doubles.signallingNaN},
                                              {1e-305, 1e-305, lumOk, allClasses, noSubnormals},
                                              {19.5, 1.0},
                                              {20, 1.0},
                                              {-largest64, -1.0},
                                          }};

}  // namespace rig
