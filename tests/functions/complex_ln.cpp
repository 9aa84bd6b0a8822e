// The complex Ln.
#include <cmath>

#include "tests/rig/complex_reference.h"
#include "tests/rig/function_table.h"
#include "tests/rig/hard_inputs.h"

namespace rig {
namespace {

// Points by |z|^2 and |y/x|, in every quadrant.
Region byNormAndSlope(Draw norm, Draw slope) {
  // With n = |z|^2 and t = |y/x|, n = x^2 (1 + t^2), which gives x, and y is x t. For n = 1 and t
  // = 0.75, x is 0.8 and y is 0.6.
  return Region::joint([=](Random& random) {
    // Drawn once and kept, because both parts must use the same slope.
    const double tangent = slope(random);
    const double x = std::sqrt(norm(random) / (1 + tangent * tangent));
    return Point{eitherSign(constant(x))(random), eitherSign(constant(x * tangent))(random)};
  });
}

// The formulas take parts from `smallest` up to `beyond`, and treat |z|^2 within `width` of 1
// apart.
Row lnRow(const Precision& p, double smallest, double beyond, double width, Draw anchorBounds,
          const Cases& own) {
  // The real part is ln |z| and the imaginary part the angle, from -pi to pi. On the negative real
  // axis the sign of a zero y picks the side: {-1, 0.0} gives pi and {-2, -0.0} gives -pi.
  const Cases common = {
      {{1, 0.0}, {0.0, 0.0}},
      {{1, -0.0}, {0.0, -0.0}},
      {{-1, 0.0}, {0.0, pi}},
      {{-2, -0.0}, {accurate, -pi}},
      {{-0.0, 1}, {0.0, pi / 2}},
      {{0.0, -0.0}, {-inf, -0.0}},
      {{-0.0, 0.0}, {-inf, pi}},
      {{bits(1), bits(1)}, {accurate, pi / 4}},
      {{beyond, -beyond}, {accurate, -pi / 4}},
      {{inf, -2}, {inf, -0.0}},
      {{2, -inf}, {inf, -pi / 2}},
      {{-inf, inf}, {inf, 3 * pi / 4}},
      {{anyNaN, -inf}, {inf, anyNaN}},
      {{2, anyNaN}, {anyNaN, anyNaN}},
      {{anyNaN, 2}, {anyNaN, anyNaN}},
      // The real part is y x, and the imaginary part x x.
      meeting({p.positiveQuietNaN, p.signallingNaN}, {p.quietNaN, p.positiveQuietNaN}),
      meeting({p.quietNaN, p.positiveQuietNaN}, {p.positiveQuietNaN, p.quietNaN})};
  const Draw anySlope = binades(0x1p-8, 0x1p8);
  // Hits both sides of the two limits on a part, with exactly 1 as an ordinary value between them.
  const Draw ends = eitherSign(oneOf({around(smallest), around(beyond), constant(1)}));
  // Near the unit circle ln |z| passes through zero and its leading digits cancel. The other
  // regions straddle the edges of that special band, at 1 - `width` and 1 + `width`, and the
  // slopes in `anchorBounds`.
  return {.reference = exactComplexLn,
          .ordinary = uniform(-100, 100),
          .regions = {nearUnitCircle(), byNormAndSlope(uniform(0.8, 1.2), anySlope),
                      byNormAndSlope(aroundOneOf({1 - width, 1 + width}), anySlope),
                      byNormAndSlope(uniform(0.25, 4), anchorBounds), ends,
                      eitherSign(binades(smallest, 64 * smallest))},
          .cases = common + own};
}

Row lnRow32() {
  // For {1, 0x1p-20} the real part is half of ln(1 + 2^-40), or 2^-41. For {-1, 1e-30} it would be
  // 5e-61, too small for a float, so zero is expected.
  return lnRow(
      floats, 0x1p-125, 0x1p123, 0.03, aroundOneOf({0.375, 0.72, 1, 1.75, 2.6875}),
      {{{1, 0x1p-20}, {0x1p-41, 0x1p-20}, lumOk, LA},
       {{-1, 1e-30}, {0.0, pi}},
       {{1, 1}, {0x1.62e43p-2, accurate}, lumOk, Fast},
       {{3, 3}, {accurate, pi / 4}, lumOk, HA},
       {{largest32, largest32}, {accurate, pi / 4}},
       // The callout widens subnormal parts exactly.
       {{bits(1), bits(0x80000001)}, {accurate, -pi / 4}, lumOk, allClasses, denormalsAreZero}});
}

Row lnRow64() {
  // {-1, 0x1p-400} has the real part 2^-801, though 1 + 2^-800 rounds to 1 in double. In {0.6,
  // 0.8} neither part is exact, so the real part consists of their rounding errors alone. For
  // {largest64, largest64} |z|^2 overflows but the logarithm is only about 710.1.
  Row row =
      lnRow(doubles, 0x1p-500, 0x1p500, 0.0625, aroundOneOf({0.4375, 0.6875, 1, 1.1875, 2.4375}),
            {{{-1, 0x1p-400}, {0x1p-801, pi}},
             {{-1, -0x1p-400}, {0x1p-801, -pi}},
             {{1, 0x1p-30}, {0x1p-61, accurate}},
             {{1, 0x1p-30}, {0x1p-61, 0x1p-30}, lumOk, HA},
             {{0.6, 0.8}, {accurate, accurate}},
             {{largest64, largest64}, {accurate, pi / 4}},
             // The formulas round to nearest whatever the caller does.
             {{1, 0.3}, {accurate, accurate}, lumOk, allClasses, roundingUp},
             {{1, 0x1p-30}, {0x1p-61, accurate}, lumOk, allClasses, roundingDown}});
  // Returns the factor by which the bound of a class is widened, 1 meaning not at all.
  row.allowance = [](Accuracy accuracy, const Point& z, const Exact& exact, int part) -> double {
    const long double re = std::fabs(exact[0]);
    // Beside a smaller part than this, nothing cancels.
    const bool cancels = std::min(std::fabs(z[0]), std::fabs(z[1])) > 0x1p-28;
    if (part != 0 || re >= 0x1p-70 || !cancels) return 1;
    // The unit in the last place of a double of this size, kept in long double so that the
    // divisions below stay accurate.
    const long double ulp = std::ldexp(1.0L, std::ilogb(re) - 52);
    const long double bound = accuracy == HA ? ulp : accuracy == LA ? 8 * ulp : 0x1p-26 * re;
    // Turns the absolute 2^-120 into a multiple of the class's own bound. For a real part of 2^-80
    // the unit is 2^-132, so HA gets 2^12 and LA 2^9, while the remaining class already allows
    // 2^-106 and stays at 1.
    return std::max(1.0L, 0x1p-120 / bound);
  };
  // Repeats the three thresholds of the allowance above, so the two must change together.
  row.limits =
      "In every class, a real part smaller than 2^-70 may be off by up to 2^-120. This concerns "
      "inputs very near the unit circle whose parts are both larger than 2^-28.";
  return row;
}

}  // namespace

LUM_ROW(Ln_32fc) = lnRow32();
LUM_ROW(Ln_64fc) = lnRow64();

}  // namespace rig
