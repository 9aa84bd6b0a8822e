// The scalar tangent: a Taylor polynomial of degree 15 around the nearest multiple of pi/32. Within
// seven steps of a pole it leaves out -1/(x - pole), which is computed apart in two parts.
#include "trig/reduce_pi_over2.h"
#include "trig/scalar_routines.h"
#include "trig/sin_cos_pi32_step.h"
#include "trig/tables/tan_pi32_table.h"

namespace lumvm {
namespace {

// Below this the count of steps has 17 bits, and its products with the leading parts are exact.
constexpr double directBound = 12800.0;
constexpr double stepParts[] = {0x1.921fb5444p-4, 0x1.68c234c4cp-43, 0x1.98a2e03707345p-81};

// 1/(r - pole), for the multiple of pi/2 that is nearest to r.
TwoPart<double> poleTerm(TwoPart<double> r) {
  constexpr double parts[] = {0x1.921fb54444p-4, -0x1.2e7b967674p-44, 0x1.8a2e03707344ap-85};
  constexpr double afterFirstPart = -0x1.2e7b9676733afp-44;
  constexpr double quarterTurnShifter = shifter<double> * pi32QuarterTurn;
  const double k = (r.high * pi32StepsPerRadian + quarterTurnShifter) - quarterTurnShifter;

  // 35 bits of the distance times 18 bits of its reciprocal are exact.
  const double head = leadingBits<35>((r.high - k * parts[0]) - k * afterFirstPart);
  const TwoPart<double> distance = subtractMultipleFinely(r.high, k, parts);
  const double rest = (distance.high - head) + (distance.low + r.low);
  const double reciprocal = 1.0 / head;
  const double high = leadingBits<18>(reciprocal);
  return {high, reciprocal * ((1.0 - high * head) - reciprocal * rest)};
}

// c[2] t^2 + ... + c[15] t^15, in short chains that run side by side.
double higherTerms(double t, const double* c) {
  const double t2 = t * t;
  const double t4 = t2 * t2;
  const double t5 = t * t4;
  const auto pair = [&](int k) { return c[k + 1] * t + c[k]; };
  const double lower = (pair(2) * t2 + c[4] * t4) + (pair(5) + c[7] * t2) * t5;
  const double upper = ((pair(8) + pair(10) * t2) + c[12] * t4) + (pair(13) + c[15] * t2) * t5;
  return lower + (t4 * t4) * upper;
}

}  // namespace

double scalarTan(double x) {
  if (isTinyAngle(x)) return oddOfTinyAngle(x);
  const auto [quadrant, r] = abs(x) < directBound ? QuadrantAngle{0, {x, 0.0}} : reducePiOver2(x);
  const auto [steps, t] = reduceToTable(r.high, pi32StepsPerRadian, stepParts);
  const unsigned j = (steps + quadrant * pi32QuarterTurn) & 31;
  const double* c = tanPi32Table[j];
  const double valueLow = c[16];
  const double slopeLow = c[17];

  const TwoPart<double> linear = fastTwoSum(t.high * c[1], t.high * slopeLow);
  const double small =
      higherTerms(t.high, c) + ((linear.low + (c[1] + slopeLow) * (t.low + r.low)) + valueLow);
  const TwoPart<double> pole = j >= 9 && j <= 23 ? poleTerm(r) : TwoPart<double>{};
  // Near a pole c[0] has 40 bits, so that the difference is exact.
  const TwoPart<double> head = fastTwoSum(c[0] - pole.high, linear.high);
  return head.high + ((small + head.low) - pole.low);
}

}  // namespace lumvm
