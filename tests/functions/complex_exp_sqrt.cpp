// The complex Exp and Sqrt.
#include "tests/rig/complex_reference.h"
#include "tests/rig/function_table.h"
#include "tests/rig/hard_inputs.h"

namespace rig {
namespace {

// e^x is normal up to `normalBound`, and the LA formula reduces y up to `angleBound`.
Row expRow(const Precision& p, double normalBound, double angleBound, unsigned underCallersMasks,
           const Cases& own) {
  // Between e^-80, about 1.8e-35, and e^80, about 5.5e34, e^x is a normal number in both
  // precisions, so regions built on this draw test the angle y alone.
  const Draw moderate = uniform(-80, 80);
  // Covers y down to the last subnormal, where sin y is y itself and e^x decides whether the
  // product can be represented.
  const Draw tiny = eitherSign(binades(p.smallestSubnormal, 1));
  // Each entry gives the input, the expected output and then, where needed, the status, the
  // accuracy classes and the floating-point environment. Infinities and zeros take their signs
  // from cos y and sin y: for {800, -1} cos is positive and sin negative, giving {inf, -inf}, and
  // for {-800, 2} it is the other way round, giving {-0.0, 0.0}. A zero y keeps its zero and its
  // sign even beside an infinite e^x, and no warning is listed for it.
  const Cases common = {
      {{0.0, 0.0}, {1, 0.0}},
      {{0.0, -0.0}, {1, -0.0}},
      {{3, -0.0}, {accurate, -0.0}},
      {{-0.0, bits(1)}, {1, bits(1)}},
      {{-800, 2}, {-0.0, 0.0}},
      {{800, -1}, {inf, -inf}, lumWarnOverflow},
      {{3000, bits(1)}, {inf, inf}, lumWarnOverflow},
      {{800, 1e30}, {accurate, accurate}, lumWarnOverflow},
      {{800, 1}, {inf, inf}, lumWarnOverflow, allClasses, roundingTowardZero},
      {{800, -0.0}, {inf, -0.0}},
      {{inf, 2}, {-inf, inf}},
      {{-inf, 2}, {-0.0, 0.0}},
      {{inf, inf}, {inf, anyNaN}},
      {{inf, anyNaN}, {inf, anyNaN}},
      {{-inf, -inf}, {0.0, -0.0}},
      {{-inf, anyNaN}, {0.0, 0.0}},
      {{1, inf}, {anyNaN, anyNaN}},
      {{1, anyNaN}, {anyNaN, anyNaN}},
      {{anyNaN, 1}, {anyNaN, anyNaN}},
      {{anyNaN, -0.0}, {anyNaN, -0.0}},
      // x x, and y (x x).
      meeting({p.positiveQuietNaN, p.signallingNaN}, {p.positiveQuietNaN, p.quietNaN}),
      // The reductions need rounding to nearest.
      {{1e-30, 1e-30}, {1, 1e-30}, lumOk, allClasses, roundingUp}};
  // The angle regions crowd multiples of pi/2, where sin or cos nearly vanishes and an error in
  // the reduction weighs most, and both sides of 512 and `angleBound`. The last region goes on
  // where e^x alone overflows but e^x sin y need not. With the smallest subnormal as y, the
  // product stays finite up to x near 709.8 + 744.4 = 1454.2 in double and 88.7 + 103.3 = 192.0 in
  // float, and 2.2 times `normalBound` lies just past both.
  return {.reference = exactComplexExp,
          .ordinary = uniform(-10, 10),
          .regions = {{uniform(-normalBound, normalBound), uniform(-512, 512)},
                      {moderate, uniform(-angleBound, angleBound)},
                      {moderate, nearQuarterTurns(512)},
                      {moderate, nearQuarterTurns(angleBound)},
                      {moderate, nearQuarterTurns(largest64)},
                      {moderate, eitherSign(aroundOneOf({512, angleBound}))},
                      {eitherSign(aroundOneOf({512, normalBound})), uniform(-4, 4)},
                      {moderate, tiny},
                      {uniform(-2.2 * normalBound, 2.2 * normalBound), tiny}},
          .underCallersMasks = underCallersMasks,
          .cases = common + own};
}

// Holds the regions and cases common to both precisions, while the caller adds those that depend
// on the range of its format.
Row sqrtRow(const Regions& ownRegions, const Cases& own) {
  // Up to 80 binades apart, so on both sides of where the smaller part is left out of the modulus.
  const Region lopsided = Region::joint([](Random& random) {
    // The larger part comes first and the smaller is scaled from it, so their ratio is controlled
    // whatever the exponent of x.
    const double x = anyFinite()(random);
    const double y = x * eitherSign(binades(0x1p-80, 1))(random);
    // The swap lets either the real or the imaginary part be the small one.
    return random.below(2) ? Point{x, y} : Point{y, x};
  });
  // The root has a real part that is never negative and an imaginary part with the sign of y, so
  // {-3, -4} gives {1, -2}: (1 - 2i)^2 = 1 - 4 - 4i. An infinite y makes both parts infinite even
  // beside a NaN x.
  const Cases common = {{{3, 4}, {2, 1}, lumOk, HA},
                        {{-3, -4}, {1, -2}, lumOk, HA},
                        {{4, -0.0}, {accurate, -0.0}},
                        {{-4, 0.0}, {0.0, accurate}},
                        {{-4, -0.0}, {0.0, accurate}},
                        {{0.0, -0.0}, {0.0, -0.0}},
                        {{-0.0, 0.0}, {0.0, 0.0}},
                        {{bits(1), bits(1)}, {accurate, accurate}},
                        {{inf, -1}, {inf, -0.0}},
                        {{-inf, 1}, {0.0, inf}},
                        {{-inf, -0.0}, {0.0, -inf}},
                        {{-inf, -inf}, {inf, -inf}},
                        {{1, inf}, {inf, inf}},
                        {{anyNaN, -inf}, {inf, -inf}},
                        {{inf, anyNaN}, {inf, anyNaN}},
                        {{-inf, anyNaN}, {anyNaN, inf}},
                        {{anyNaN, 0.0}, {anyNaN, anyNaN}},
                        {{1, anyNaN}, {anyNaN, anyNaN}}};
  // The added regions lie on the axes. For a real input one part of the root is zero, and for an
  // imaginary one both parts have the size sqrt(|y| / 2).
  return {.reference = exactComplexSqrt,
          .ordinary = uniform(-100, 100),
          .regions = ownRegions +
                     Regions{lopsided, {anyFinite(), constant(0)}, {constant(0), anyFinite()}},
          .underCallersMasks = allClasses,
          .cases = common + own};
}

Row sqrtRow64() {
  // As both parts, these test roots of the tiniest inputs. As y beside an ordinary x, they give an
  // imaginary part y / (2 sqrt x) on either side of 2^-1022, where results start to lose bits.
  const Draw subnormalRoots = eitherSign(binades(0x1p-1074, 0x1p-1000));
  // Both sides of the limits that the plain 2^-300 to 2^300 region stops at, with zero mixed in.
  const Draw moderateEnds = eitherSign(oneOf({around(0x1p-300), around(0x1p300), constant(0)}));
  // Small results follow from y / (2 sqrt x). {1, bits(1)} gives half the smallest subnormal, a
  // tie that goes to the even 0. With bits(5) and x just below 1 the quotient is just over 2.5
  // units and must become 3, whereas an exact 2.5 would go to 2. A signalling NaN beside an
  // infinite x is expected back still signalling, but beside a finite x it comes out quiet.
  const Cases own = {
      {{bits(1), 0.0}, {0x1p-537, 0.0}},
      {{1, bits(1)}, {1, 0.0}},
      {{-1e300, bits(1)}, {0.0, 1e150}},
      {{largest64, -largest64}, {accurate, accurate}},
      // Rounded to 53 bits first, the imaginary part would be a tie.
      {{0x1.fffffffffffffp-1, bits(5)}, {accurate, bits(3)}},
      {{1, 1e-100}, {1, 5e-101}, lumOk, allClasses, roundingDown},
      {{inf, doubles.signallingNaN}, {inf, doubles.signallingNaN}},
      {{-inf, doubles.signallingNaN}, {doubles.signallingNaN, inf}},
      {{1, doubles.signallingNaN}, {doubles.quietNaN, doubles.quietNaN}},
      {{doubles.positiveSignallingNaN, -1}, {doubles.positiveQuietNaN, doubles.quietNaN}},
      // x's NaN with y's sign.
      meeting({doubles.positiveQuietNaN, doubles.signallingNaN},
              {doubles.positiveQuietNaN, doubles.quietNaN})};
  Row row = sqrtRow({subnormalRoots,
                     {eitherSign(binades(0x1p-8, 0x1p40)), subnormalRoots},
                     eitherSign(binades(0x1p-300, 0x1p300)),
                     moderateEnds},
                    own);
  // Its classes share one kernel, so all are held to the tightest bound.
  row.bounds.la = 1;
  return row;
}

}  // namespace

LUM_ROW(Exp_32fc) =
    expRow(floats, 87.3365479, 10000, allClasses,
           {// HA overflows here only when it narrows its results.
            {{100, 1}, {inf, inf}, lumWarnOverflow},
            {{89, 1.5}, {accurate, inf}, lumWarnOverflow},
            {{89, 0.8}, {accurate, accurate}},
            {{100, -0.0}, {inf, -0.0}},
            {{-87.3365479, 10000}, {accurate, accurate}},
            // Subnormal parts are widened exactly, by the formula of HA too.
            {{100, bits(1)}, {inf, accurate}, lumWarnOverflow, allClasses, denormalsAreZero},
            {{inf, bits(0x80000001)}, {inf, -inf}, lumOk, allClasses, denormalsAreZero},
            {{1, bits(1)}, {accurate, bits(3)}, lumOk, HA, denormalsAreZero}});

// e^710 is about 2.2e308 and overflows by itself, yet its products with cos 0.8 and sin 0.8, near
// 1.6e308, must come out finite. {-1, 1e-305} has a normal result, about 3.7e-306, so flushing to
// zero must not change it.
LUM_ROW(Exp_64fc) =
    expRow(doubles, 708.396, 65536, HA,
           {{{710, 0.8}, {accurate, accurate}},
            {{709, 1}, {accurate, accurate}, lumOk, allClasses, x87Bits24},
            {{709, 1}, {accurate, accurate}, lumOk, allClasses, roundingUp},
            {{-708.3959960937499, 0.0}, {accurate, 0.0}},
            {{-511, 1e-200}, {accurate, 0.0}},
            {{-10, -1e-310}, {accurate, -4.539992974e-315}, lumOk, HA},
            {{-1, 1e-305}, {accurate, accurate}, lumOk, allClasses, flushToZero},
            {{3000, bits(1)}, {inf, inf}, lumWarnOverflow, allClasses, noSubnormals},
            // Too many steps of pi/256 for the short reduction to be exact.
            {{0.0, 65550.01}, {accurate, accurate}},
            {{0.0, 65567.99}, {accurate, accurate}}});

// The two regions lie where a float computation would overflow or underflow. For {0x1.e66666p126,
// 0x1.e66666p126} the modulus, 2.69 * 2^126, still fits a float, but adding x gives 4.59 * 2^126,
// beyond 2^128. {-1, bits(4)} has a real part of y / 2, so exactly two units.
LUM_ROW(Sqrt_32fc) =
    sqrtRow({eitherSign(binades(0x1p120, largest32)), eitherSign(binades(0x1p-130, 0x1p-120))},
            {{{0x1.e66666p126, 0x1.e66666p126}, {accurate, accurate}},
             {{-largest32, largest32}, {accurate, accurate}},
             {{1, 0x1p-40}, {accurate, accurate}},
             // The callout widens subnormal parts exactly.
             {{bits(1), 0.0}, {accurate, 0.0}, lumOk, allClasses, denormalsAreZero},
             {{-1, bits(4)}, {bits(2), 1}, lumOk, allClasses, denormalsAreZero},
             // x y in both parts.
             meeting({floats.positiveQuietNaN, floats.signallingNaN},
                     {floats.positiveQuietNaN, floats.positiveQuietNaN})});

LUM_ROW(Sqrt_64fc) = sqrtRow64();

}  // namespace rig
