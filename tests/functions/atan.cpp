// Atan, Atan2 and Arg.
#include <cmath>
#include <numbers>

#include "tests/rig/function_table.h"

namespace rig {
namespace {

using std::numbers::pi;
using Cases = std::vector<Case>;

// What differs between the precisions.
struct Precision {
  Value signalling, quiet;     // one negative NaN with a payload
  double smallest;             // subnormal
  double rangeFrom, rangeTo;   // of the vector formulas of two arguments
  std::vector<double> slopes;  // where a reduction changes
};

const Precision floats = {bits(0xff800123), bits(0xffc00123),
                          0x1p-149,         0x1p-125,
                          0x1p123,          {0.125, 0.375, 0.4375, 0.72, 1, 1.75, 2.29, 2.6875}};
const Precision doubles = {bits(0xfff0000000000123),
                           bits(0xfff8000000000123),
                           0x1p-1074,
                           0x1p-1020,
                           0x1p993,
                           {0.125, 0.4375, 0.6875, 1, 1.1875, 2.4375}};

Draw aroundSlopes(const Precision& p) {
  return [&](Random& random) { return around(p.slopes[random.below(p.slopes.size())])(random); };
}

Draw aroundRangeEnds(const Precision& p) {
  return eitherSign(oneOf({around(p.rangeFrom), around(p.rangeTo)}));
}

Cases joined(Cases cases, const Cases& more) {
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

Row atan(const Precision& p, const Cases& ownCases) {
  return {.reference = exactly(mpfr_atan),
          .ordinary = uniform(-10, 10),
          .regions = {uniform(-3, 3), eitherSign(aroundSlopes(p)), aroundRangeEnds(p)},
          .cases = joined(ownCases, {{0.0, 0.0},
                                     {-0.0, -0.0},
                                     {0.0, 0.0, lumOk, allClasses, roundingDown},
                                     {-p.smallest, -p.smallest},
                                     {inf, pi / 2},
                                     {-inf, -pi / 2},
                                     {-p.rangeTo, -pi / 2},
                                     {p.signalling, p.quiet}})};
}

// Points (y, x) whose slope and x are drawn.
Region bySlope(Draw slope, Draw x) {
  return Region::joint([=](Random& random) {
    const double run = eitherSign(x)(random);
    return Point{eitherSign(slope)(random) * run, run};
  });
}

Row atan2(const Precision& p, const Cases& ownCases) {
  const Draw beyondRange =
      oneOf({binades(p.smallest, p.rangeFrom), binades(p.rangeTo, 16 * p.rangeTo)});
  return {.reference = exactly(mpfr_atan2),
          .ordinary = uniform(-10, 10),
          .regions = {bySlope(aroundSlopes(p), uniform(1, 2)), aroundRangeEnds(p),
                      // The scalar routine, with every row of its table.
                      bySlope(aroundSlopes(p), binades(p.smallest, p.rangeFrom)),
                      bySlope(binades(0x1p-80, 1), beyondRange),
                      bySlope(binades(1, 0x1p110), binades(p.smallest, p.rangeFrom)),
                      // Results near underflow.
                      bySlope(binades(p.rangeFrom / 256, p.rangeFrom * 256), binades(1, 0x1p20))},
          .cases = joined(
              ownCases,
              {
                  {{0.0, 0.0}, 0.0},
                  {{-0.0, 0.0}, -0.0},
                  {{0.0, -0.0}, pi},
                  {{-0.0, -0.0}, -pi},
                  {{-0.0, 1}, -0.0},
                  {{-0.0, -1}, -pi},
                  {{1, -0.0}, pi / 2},
                  {{-p.smallest, 0.0}, -pi / 2},
                  {{inf, inf}, pi / 4},
                  {{-inf, -inf}, -3 * pi / 4},
                  {{-inf, -5}, -pi / 2},
                  {{5, -inf}, pi},
                  {{-5, inf}, -0.0},
                  {{p.signalling, 0.0}, p.quiet},
                  {{inf, p.signalling}, p.quiet},
                  {{anyNaN, p.signalling}, anyNaN},
                  {{p.rangeFrom, -p.rangeFrom}, accurate},
                  // A quotient that underflows keeps the sign of y.
                  {{p.rangeFrom, p.rangeTo / 2}, 0.0, lumOk, allClasses, roundingDown},
                  {{3 * p.smallest, 4 * p.smallest}, accurate, lumOk, allClasses, denormalsAreZero},
              })};
}

// Through the scalar routines, whose results here are the nearest ones.
Row atan2Single() {
  return atan2(floats, {{{0x1p-130, 0x1p-127}, bits(0x3dfeadd5)},
                        {{0x3p123, -0x4p123}, bits(0x401fe0bb)},
                        {{4e-38, 3e-38}, accurate, lumOk, allClasses, noSubnormals}});
}

Row atan2Double() {
  Row row = atan2(doubles, {{{0x1p1000, 0x8p1000}, bits(0x3fbfd5ba9aac2f6e)},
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
  row.allowance = [](Accuracy accuracy, const Point&, const Exact& exact, int) {
    return accuracy == HA && std::fabs(exact[0]) < 0x1p-1020 ? 2 : 1;
  };
  row.limits = "HA: 2 ulp for results below 2^-1020.";
  return row;
}

// The row of Atan2 with its operands exchanged.
Row arg(Row row) {
  const auto exchange = [](Region& region) {
    region = Region::joint([original = region](Random& random) {
      const Point point = original(random);
      return Point{point[1], point[0]};
    });
  };
  row.reference = [atan2 = row.reference](const Point& z) { return atan2({z[1], z[0]}); };
  for (Region& region : row.regions) exchange(region);
  for (Case& c : row.cases) std::swap(c.input[0], c.input[1]);
  return row;
}

}  // namespace

LUM_ROW(Atan_32f) = atan(floats, {});
LUM_ROW(Atan_64f) = atan(doubles, {{0x1.8p-1021, 0x1.8p-1021}});
LUM_ROW(Atan2_32f) = atan2Single();
LUM_ROW(Atan2_64f) = atan2Double();
LUM_ROW(Arg_32fc) = arg(atan2Single());
LUM_ROW(Arg_64fc) = arg(atan2Double());

}  // namespace rig
