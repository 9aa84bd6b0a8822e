// Cbrt, InvCbrt and Pow2o3.
#include "tests/rig/function_table.h"

namespace rig {
namespace {

// Takes the root at 96 bits and only then rounds the power to the precision of y, so the error of
// the first rounding stays far below the last bit of a double. For x = -8 the root is -2, which
// gives -0.5 for exponent -1 and 4 for exponent 2. Zeros and infinities need no branch, since
// mpfr_pow_si handles them with their signs.
template <int exponent>
int powerOfCubeRoot(mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t rounding) {
  Big root(0, 96);
  mpfr_cbrt(root, x, rounding);
  return mpfr_pow_si(y, root, exponent, rounding);
}

const Cases cbrtCases = {
    {0.0, 0.0},
    {-0.0, -0.0},
    {inf, inf},
    {-inf, -inf},
    {-8, -2.0, lumOk, HA | LA},
    {0.125, 0.5, lumOk, HA | LA},
};

// A zero of either sign is a pole and warns, with the sign kept in the infinity; infinite
// arguments give signed zeros without a warning.
const Cases invCbrtCases = {
    {0.0, inf, lumWarnSingularity}, {-0.0, -inf, lumWarnSingularity}, {inf, 0.0}, {-inf, -0.0},
    {-8, -0.5, lumOk, HA | LA},     {27, 1.0 / 3, lumOk, HA | LA},
};

// Squaring drops the sign, so -0.0 gives +0.0 and -inf gives +inf. Only HA must give exactly 9 for
// 27; LA misses it in single precision.
const Cases pow2o3Cases = {
    {0.0, 0.0},
    {-0.0, 0.0},
    {inf, inf},
    {-inf, inf},
    {-8, 4.0, lumOk, HA | LA},
    {1000, 100.0, lumOk, HA | LA},
    {27, 9.0, lumOk, HA},
};

// The two results for largest32 are neighbouring floats, 2^19 apart. Under denormalsAreZero the
// subnormal -1e-40 counts as -0.0, and the root keeps that sign.
const Cases cbrtCases32 = {
    {floats.signallingNaN, floats.quietNaN},
    {27, 3.0, lumOk, HA | LA},
    {8, 2.000101327896118, lumOk, Fast},
    {27, 2.9999382495880127, lumOk, Fast},
    {0x1p-149, 1.119034708375443e-15},
    {bits(0x807fffff), -0x1p-42},
    {largest32, 6981463572480.0, lumOk, HA},
    {largest32, 6981464096768.0, lumOk, LA},
    {-1e-40, -0.0, lumOk, allClasses, denormalsAreZero},
};

// The smallest subnormal is a perfect cube, 2^-1074 = (2^-358)^3, so its root is exact. Unlike the
// single precision list, this one wants an accurate root of a subnormal even under
// denormalsAreZero.
const Cases cbrtCases64 = {
    {doubles.signallingNaN, doubles.quietNaN},
    {27, 3.0, lumOk, HA},
    {27, 2.9999999999999996, lumOk, LA | Fast},
    {125, 5.0},
    {1e300, 1e100, lumOk, HA},
    {1e300, 9.999999999999998e99, lumOk, LA | Fast},
    {0x1p-1074, 1.7031839360032603e-108},
    {largest64, 5.643803094122362e102, lumOk, HA},
    {largest64, 5.643803094122361e102, lumOk, LA | Fast},
    {-1e-310, accurate, lumOk, allClasses, denormalsAreZero},
};

// HA quiets a signalling NaN, while LA and Fast hand it back unchanged, hence two cases for one
// argument.
const Cases invCbrtCases32 = {
    {floats.signallingNaN, floats.quietNaN, lumOk, HA},
    {floats.signallingNaN, floats.signallingNaN, lumOk, LA | Fast},
    {8, 0.4999893307685852, lumOk, Fast},
    {0x1p-149, 893627337277440.0, lumOk, HA | LA},
    {0x1p-149, 893608278360064.0, lumOk, Fast},
    {largest32, 1.432364426720567e-13, lumOk, HA | LA},
    {-1e-40, accurate, lumOk, allClasses, denormalsAreZero},
};

const Cases invCbrtCases64 = {
    {doubles.signallingNaN, doubles.quietNaN},
    {2, 0.7937005259840997},
    {1e300, 1e-100},
    {0x1p-1074, 5.871356456934583e107},
    {0x1p-1022, 3.55537315987329e102},
    {largest64, 1.7718548704178432e-103},
    {-1e-310, accurate, lumOk, allClasses, denormalsAreZero},
};

// Results stay far from underflow: even 2^-149 gives about 2^-99.3. Under denormalsAreZero HA
// still sees -1e-40, whereas LA and Fast return +0.0.
const Cases pow2o3Cases32 = {
    {floats.signallingNaN, floats.quietNaN},
    {27, 8.999999046325684, lumOk, LA},
    {8, 4.000405311584473, lumOk, Fast},
    {0x1p-149, 1.252238615405552e-30, lumOk, HA},
    {bits(0x007fffff), 5.169878520307632e-26, lumOk, HA},
    {largest32, 4.874083113009675e25, lumOk, HA},
    {-1e-40, accurate, lumOk, HA, denormalsAreZero},
    {-1e-40, 0.0, lumOk, LA | Fast, denormalsAreZero},
};

// The arguments 0x000fffffffffffff and 0x1p-1022 are neighbours on the two sides of the subnormal
// boundary.
const Cases pow2o3Cases64 = {
    {doubles.signallingNaN, doubles.quietNaN},
    {2, 1.5874010519681996, lumOk, HA},
    {2, 1.5874010519681994, lumOk, LA},
    {27, 9.000000001859355, lumOk, Fast},
    {0x1p-1074, 2.900835519859558e-216},
    {bits(0x000fffffffffffff), 7.910967875272201e-206},
    {0x1p-1022, 7.910967875272203e-206, lumOk, HA},
    {0x1p-1022, 7.910967875272202e-206, lumOk, LA},
    {0x1p-1022, 7.910967888305012e-206, lumOk, Fast},
    {largest64, 3.1852513365225147e205, lumOk, HA},
    {largest64, 3.1852513365225142e205, lumOk, LA},
    {-1e-310, accurate, lumOk, allClasses, denormalsAreZero},
};

// Since cbrt(8x) = 2 cbrt(x), the range from 1 to 8 shows every fraction with every remainder of
// the exponent modulo 3. Subnormals get a region of their own because they must be normalised
// before that argument applies.
Row cubeRootRow(const Precision& p, Reference reference, const Cases& cases) {
  return {.reference = reference,
          .ordinary = eitherSign(binades(1e-6, 1e6)),
          // The errors repeat every three binades.
          .regions = {binades(1, 8), aroundOneOf({1, 2, 4}),
                      eitherSign(binades(p.smallestSubnormal, p.smallestNormal))},
          .cases = cases};
}

}  // namespace

LUM_ROW(Cbrt_32f) = cubeRootRow(floats, exactly(mpfr_cbrt), cbrtCases + cbrtCases32);
LUM_ROW(Cbrt_64f) = cubeRootRow(doubles, exactly(mpfr_cbrt), cbrtCases + cbrtCases64);
LUM_ROW(InvCbrt_32f) = cubeRootRow(floats, exactly(powerOfCubeRoot<-1>),
                                   invCbrtCases + invCbrtCases32);
LUM_ROW(InvCbrt_64f) = cubeRootRow(doubles, exactly(powerOfCubeRoot<-1>),
                                   invCbrtCases + invCbrtCases64);
LUM_ROW(Pow2o3_32f) = cubeRootRow(floats, exactly(powerOfCubeRoot<2>), pow2o3Cases + pow2o3Cases32);
LUM_ROW(Pow2o3_64f) = cubeRootRow(doubles, exactly(powerOfCubeRoot<2>),
                                  pow2o3Cases + pow2o3Cases64);

}  // namespace rig
