// Erf, Erfc and CdfNorm.
#include "tests/rig/erf_reference.h"
#include "tests/rig/function_table.h"

namespace rig {
namespace {

// The double clamp 5.9921875 leaves about 2.4e-17 to 1, less than 2^-54, so 1 is the nearest
// double. A lower clamp passed here could ask for 1.0 where the kernel rightly returns less.
Cases erfCases(double clamp) {
  return {{0.0, 0.0},
          {-0.0, -0.0},
          {bits(0x1234), accurate},
          {clamp, 1.0},
          {-1e30, -1.0},
          {inf, 1.0},
          {-inf, -1.0},
          // The grid point must be the nearest in every mode.
          {0.0125, accurate, lumOk, allClasses, roundingUp},
          {0.0265, accurate, lumOk, allClasses, roundingUp},
          {-1e-20, accurate, lumOk, allClasses, roundingUp}};
}

// The results at zero are demanded exactly of HA and LA only. The argument bits(1) is the smallest
// subnormal, and -6 lies where erfc is within rounding of 2 in both precisions.
const Cases erfcCases = {{0.0, 1.0, lumOk, HA | LA},
                         {-0.0, 1.0, lumOk, HA | LA},
                         {bits(1), accurate},
                         {inf, 0.0},
                         {-inf, 2.0},
                         {1e30, 0.0, lumWarnUnderflow},
                         {-1e30, 2.0},
                         {-6, 2.0}};

// firstZero must be the next number below lastNonZero in the precision of the row, otherwise the
// step from bits(1) to 0.0 is not pinned down. Only finite arguments warn of underflow; -inf gives
// its exact limit quietly.
Cases cdfNormCases(double lastNonZero, double firstZero) {
  return {{0.0, 0.5},
          {-0.0, 0.5},
          {bits(1), 0.5},
          {inf, 1.0},
          {-inf, 0.0},
          {40, 1.0},
          {lastNonZero, bits(1)},
          {lastNonZero + 0.5, accurate},
          {firstZero, 0.0, lumWarnUnderflow},
          {-1e30, 0.0, lumWarnUnderflow}};
}

}  // namespace

// The last region surrounds the clamp, so both the final computed values and the first constant
// ones are drawn. Cases is spelled out because a bare braced list cannot be an operand of +.
LUM_ROW(Erf_32f) = {.reference = exactErf,
                    .ordinary = uniform(-4, 4),
                    .regions = {uniform(0, 0.07), around(0.013671875), around(3.9296875)},
                    .cases = erfCases(3.9296875) +
                             Cases{{floats.signallingNaN, floats.quietNaN, lumOk, LA | Fast},
                                   {floats.signallingNaN, floats.positiveQuietNaN, lumOk, HA}}};

// Here the clamp falls inside the region from 4 to 6.1, so it needs no separate neighbourhood. The
// NaN cases are split because HA returns the positive quiet NaN and the other classes do not.
LUM_ROW(Erf_64f) = {.reference = exactErf,
                    .ordinary = uniform(-4, 4),
                    .regions = {uniform(0, 0.14), around(0.02734375), uniform(4, 6.1)},
                    .cases = erfCases(5.9921875) +
                             Cases{{doubles.signallingNaN, doubles.quietNaN, lumOk, LA | Fast},
                                   {doubles.signallingNaN, doubles.positiveQuietNaN, lumOk, HA}}};

// Just before erfc saturates at 2, HA and LA give 0x3fffffff, the float below 2, in a block but
// 2.0 alone. Likewise 10.0541954 gives zero in both places, yet warns only when alone. Dropping
// Place from these cases would make them contradict each other.
LUM_ROW(Erfc_32f) = {
    .reference = exactErfc,
    .ordinary = uniform(-4, 4),
    .regions = {uniform(0, 0.5), uniform(4, 10.2), around(9.19455), around(-3.8325)},
    .cases = erfcCases +
             Cases{{floats.signallingNaN, floats.quietNaN, lumOk, HA | LA},
                   {floats.signallingNaN, floats.signallingNaN, lumOk, Fast},
                   {-3.83250666, bits(0x3fffffff), lumOk, HA | LA, {}, Place::inBlock},
                   {-3.83250666, 2.0, lumOk, HA | LA, {}, Place::alone},
                   // Down to zero.
                   {bits(0x41131cdf), accurate},
                   {9.19454956, accurate, lumOk, allClasses, {}, Place::inBlock},
                   {9.19454956, accurate, lumWarnUnderflow, allClasses, {}, Place::alone},
                   {10.0541954, 0.0, lumOk, HA | LA, {}, Place::inBlock},
                   {10.0541954, 0.0, lumWarnUnderflow, HA | LA, {}, Place::alone},
                   {10.0541954, bits(1), lumWarnUnderflow, Fast, {}, Place::alone},
                   {bits(0x4120ddfd), 0.0, lumWarnUnderflow}}};

// At 26.5 the result is about 2.2e-307, still a normal number, so flushToZero must not disturb it.
// The last two arguments are adjacent doubles: LA and Fast in a block give zero without a warning
// at the first, and the second must warn.
LUM_ROW(Erfc_64f) = {
    .reference = exactErfc,
    .ordinary = uniform(-4, 4),
    .regions = {uniform(0, 0.5), uniform(-7, 27.3), uniform(26, 27.3),
                eitherSign(around(26.54326))},
    .cases =
        erfcCases +
        Cases{{doubles.signallingNaN, doubles.quietNaN, lumOk, HA},
              {doubles.signallingNaN, doubles.signallingNaN, lumOk, LA | Fast},
              {-27, 2.0},
              {26.5, accurate, lumOk, allClasses, flushToZero},
              // Down to zero.
              {26.543258454250978, accurate},
              {bits(0x403a8b12fc6e4892), accurate, lumWarnUnderflow, HA},
              {bits(0x403a8b12fc6e4892), accurate, lumWarnUnderflow, LA | Fast, {}, Place::alone},
              {bits(0x403b39dc41e48bfc), bits(1), lumWarnUnderflow, allClasses, {}, Place::alone},
              {27.226017111108366, 0.0, lumWarnUnderflow, allClasses, {}, Place::alone},
              {bits(0x403b39dcffffffff), 0.0, lumOk, LA | Fast, {}, Place::inBlock},
              {bits(0x403b39dd00000000), 0.0, lumWarnUnderflow}}};

// The first region runs from ordinary tail values through the subnormal results to zero, and the
// last one concentrates on the final step. At -14.167 HA and LA give zero although lastNonZero,
// further out, gives bits(1): both answers lie close to half the smallest subnormal.
LUM_ROW(CdfNorm_32f) = {
    .reference = exactCdfNorm,
    .ordinary = uniform(-5, 5),
    .regions = {uniform(-14.3, -5), uniform(-0.1, 0.1), around(-14.170185)},
    .cases = cdfNormCases(-14.1701851, -14.1701860) + Cases{{floats.signallingNaN, floats.quietNaN},
                                                            {-14.1640625, bits(1)},
                                                            {-14.167, 0.0, lumOk, HA | LA},
                                                            {-14.167, bits(1), lumOk, Fast}}};

// The interval from -38.6 to -36 is drawn separately because the subnormal results, a sliver of
// the full range, would otherwise be hit rarely. At -37.484 the result is about 8.3e-308, still
// normal, and must stay accurate for LA when rounding down.
LUM_ROW(CdfNorm_64f) = {
    .reference = exactCdfNorm,
    .ordinary = uniform(-5, 5),
    .regions = {uniform(-38.6, 9), uniform(-38.6, -36), uniform(-0.1, 0.1), around(-38.485408)},
    .cases = cdfNormCases(-38.485408335567335, -38.48540833556734) +
             Cases{{doubles.signallingNaN, doubles.quietNaN},
                   {bits(0xc0433e21dc3f3bd6), bits(1), lumOk, HA | LA},
                   {-37.484368279208482, accurate, lumOk, LA, roundingDown}}};

}  // namespace rig
