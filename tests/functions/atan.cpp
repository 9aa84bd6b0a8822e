// Atan, Atan2 and Arg.
#include "tests/rig/function_table.h"

namespace rig {
namespace {

struct Thresholds {
  double rangeFrom, rangeTo;   // of the vector formulas of two arguments
  std::vector<double> slopes;  // where a reduction changes
};

Thresholds thresholdsOf(const Precision& p) {
  if (p.single) return {0x1p-125, 0x1p123, {0.125, 0.375, 0.4375, 0.72, 1, 1.75, 2.29, 2.6875}};
  return {0x1p-1020, 0x1p993, {0.125, 0.4375, 0.6875, 1, 1.1875, 2.4375}};
}

Row atanRow(const Precision& p, const Cases& own) {
  const auto [rangeFrom, rangeTo, slopes] = thresholdsOf(p);
  // Near zero atan x rounds to x, and for large x to pi / 2: at 2^123 the gap is about 2^-123.
  const Cases common = {{0.0, 0.0},
                        {-0.0, -0.0},
                        {0.0, 0.0, lumOk, allClasses, roundingDown},
                        {-p.smallestSubnormal, -p.smallestSubnormal},
                        {inf, pi / 2},
                        {-inf, -pi / 2},
                        {-rangeTo, -pi / 2},
                        {p.signallingNaN, p.quietNaN}};
  return {.reference = exactly(mpfr_atan),
          .ordinary = uniform(-10, 10),
          .regions = {uniform(-3, 3), eitherSign(aroundOneOf(slopes)),
                      eitherSign(aroundOneOf({rangeFrom, rangeTo}))},
          .cases = common + own};
}

// Points (y, x) whose slope and x are drawn.
Region bySlope(Draw slope, Draw x) {
  // The slope is reached through y = slope * x: 0.4375 with x = 1.5 gives y = 0.65625. The two
  // signs are drawn apart, so all four quadrants occur. Captured by value, the draws outlive this
  // call.
  return Region::joint([=](Random& random) {
    const double run = eitherSign(x)(random);
    return Point{eitherSign(slope)(random) * run, run};
  });
}

Row atan2Row(const Precision& p, const Cases& own) {
  const auto [rangeFrom, rangeTo, slopes] = thresholdsOf(p);
  // Even the upper end stays finite: 16 * 2^123 is 2^127 for floats, and 16 * 2^993 is 2^997 for
  // doubles.
  const Draw beyondRange =
      oneOf({binades(p.smallestSubnormal, rangeFrom), binades(rangeTo, 16 * rangeTo)});
  // Inputs are (y, x), so {5, -inf} has y = 5 and gives pi. With denormalsAreZero the operands of
  // the last case would read as two zeros, yet the answer must still be the arc tangent of 3/4.
  const Cases common = {
      {{0.0, 0.0}, 0.0},
      {{-0.0, 0.0}, -0.0},
      {{0.0, -0.0}, pi},
      {{-0.0, -0.0}, -pi},
      {{-0.0, 1}, -0.0},
      {{-0.0, -1}, -pi},
      {{1, -0.0}, pi / 2},
      {{-p.smallestSubnormal, 0.0}, -pi / 2},
      {{inf, inf}, pi / 4},
      {{-inf, -inf}, -3 * pi / 4},
      {{-inf, -5}, -pi / 2},
      {{5, -inf}, pi},
      {{-5, inf}, -0.0},
      {{p.signallingNaN, 0.0}, p.quietNaN},
      {{inf, p.signallingNaN}, p.quietNaN},
      {{anyNaN, p.signallingNaN}, anyNaN},
      {{rangeFrom, -rangeFrom}, accurate},
      // A quotient that underflows keeps the sign of y.
      {{rangeFrom, rangeTo / 2}, 0.0, lumOk, allClasses, roundingDown},
      {{3 * p.smallestSubnormal, 4 * p.smallestSubnormal},
       accurate,
       lumOk,
       allClasses,
       denormalsAreZero},
  };
  // In the regions by slope, slopes up to 2^110 go with an x below rangeFrom, and an x beyond
  // rangeTo goes with slopes below 1; otherwise y = slope * x could overflow. The last region
  // gives floats slopes from 2^-133 to 2^-117, on both sides of the smallest normal, 2^-126.
  return {.reference = exactly(mpfr_atan2),
          .ordinary = uniform(-10, 10),
          .regions = {bySlope(aroundOneOf(slopes), uniform(1, 2)),
                      eitherSign(aroundOneOf({rangeFrom, rangeTo})),
                      // The scalar routine, with every row of its table.
                      bySlope(aroundOneOf(slopes), binades(p.smallestSubnormal, rangeFrom)),
                      bySlope(binades(0x1p-80, 1), beyondRange),
                      bySlope(binades(1, 0x1p110), binades(p.smallestSubnormal, rangeFrom)),
                      // Results near underflow.
                      bySlope(binades(rangeFrom / 256, rangeFrom * 256), binades(1, 0x1p20))},
          .cases = common + own};
}

// Through the scalar routines, whose results here are the nearest ones.
Row atan2Row32() {
  // The difference of 4e-38 and 3e-38 is 1e-38, below the smallest normal 1.18e-38, so a step that
  // subtracts them would lose it in the noSubnormals mode.
  return atan2Row(floats, {{{0x1p-130, 0x1p-127}, bits(0x3dfeadd5)},
                           {{0x3p123, -0x4p123}, bits(0x401fe0bb)},
                           {{4e-38, 3e-38}, accurate, lumOk, allClasses, noSubnormals}});
}

Row atan2Row64() {
  // Slope 1/8 sits on the first threshold and 1/9 below it. With operands 60 binades apart, pi -
  // 2^-60 and pi / 2 - 2^-60 round to pi and pi / 2.
  Row row = atan2Row(doubles, {{{0x1p1000, 0x8p1000}, bits(0x3fbfd5ba9aac2f6e)},
                               {{0x1p1000, 0x9p1000}, bits(0x3fbc54081a021430)},
                               {{0x3p1000, -0x4p1000}, bits(0x4003fc176b7a8560)},
                               {{0x1p-1074, 0x1p-1073}, bits(0x3fddac670561bb4f)},
                               {{-largest64, largest64}, -pi / 4},
                               {{0x1p940, 0x1p1000}, 0x1p-60},
                               {{0x1p940, -0x1p1000}, pi},
                               {{0x1p1000, 0x1p940}, pi / 2},
                               {{1e77, 1e77}, accurate, lumOk, allClasses, noSubnormals},
                               {{1e-307, 3e-307}, accurate, lumOk, allClasses, noSubnormals}});
  // The ends of the range of LA.
  row.regions.push_back(eitherSign(around(0x1p256)));
  row.regions.push_back(eitherSign(around(0x1.6a09e667f3bcdp-256)));
  // The result multiplies the accuracy bound. Just HA gets the factor 2, and just for tiny
  // results; the text in `limits` has to say the same.
  row.allowance = [](Accuracy accuracy, const Point&, const Exact& exact, int) {
    return accuracy == HA && std::fabs(exact[0]) < 0x1p-1020 ? 2 : 1;
  };
  row.limits = "A53 is within 2 ulp where the result is smaller than 2^-1020.";
  return row;
}

// The row of Atan2 with its operands exchanged.
Row argRow(Row row) {
  const auto exchanged = [](const Point& z) { return Point{z[1], z[0]}; };
  // The initialiser copies the old reference before the assignment replaces it. Points now come as
  // (x, y) and are turned back for it.
  row.reference = [=, atan2 = row.reference](const Point& z) { return atan2(exchanged(z)); };
  for (Region& region : row.regions) region = region.mapped(exchanged);
  // The expected results stay: {5, -inf} becomes {-inf, 5} and still gives pi. The allowance needs
  // no exchange because it ignores the point.
  for (Case& c : row.cases) std::swap(c.input[0], c.input[1]);
  return row;
}

// Of two NaNs, y's comes out, as from y + x, in the classes whose special elements go to the scalar
// routine (the x87 unit's arc tangent chooses by payload).
Row withNaNMeetings(Row row, const Precision& p, unsigned byRoutine) {
  row.cases = row.cases + nanMeetings(p, 0, byRoutine);
  return row;
}

}  // namespace

LUM_ROW(Atan_32f) = atanRow(floats, {});
LUM_ROW(Atan_64f) = atanRow(doubles, {{0x1.8p-1021, 0x1.8p-1021}});
LUM_ROW(Atan2_32f) = withNaNMeetings(atan2Row32(), floats, HA | LA);
LUM_ROW(Atan2_64f) = withNaNMeetings(atan2Row64(), doubles, Fast);
// The NaN meetings are added before the exchange, so their operands are swapped along with the
// rest.
LUM_ROW(Arg_32fc) = argRow(withNaNMeetings(atan2Row32(), floats, allClasses));
LUM_ROW(Arg_64fc) = argRow(withNaNMeetings(atan2Row64(), doubles, HA | Fast));

}  // namespace rig
