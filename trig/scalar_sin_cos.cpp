// The scalar sine and cosine: the table step for pi/32, from 2^17 up after a reduction modulo pi/2.
#include "trig/reduce_pi_over2.h"
#include "trig/scalar_routines.h"
#include "trig/sin_cos_pi32_step.h"

namespace lumvm {
namespace {

TableAngle<double> tableAngleOf(double x) {
  const auto [quadrant, r] = abs(x) < 0x1p17 ? QuadrantAngle{0, {x, 0.0}} : reducePiOver2(x);
  const auto [j, t] = reducePi32(r.high);
  return {j + quadrant * pi32QuarterTurn, {t.high, t.low + r.low}};
}

double sumAlone(const SineTerms<double>& t) {
  return t.head + ((((t.sineTerm + t.cosineTerm) + t.secondError) + t.lowParts) + t.firstError);
}

double sumInPair(const SineTerms<double>& t) {
  return t.head + ((((t.sineTerm + t.cosineTerm) + t.lowParts) + t.firstError) + t.secondError);
}

}  // namespace

[[gnu::flatten]] double scalarSin(double x) {
  return isTinyAngle(x) ? oddOfTinyAngle(x) : sumAlone(sinCosPi32Step(tableAngleOf(x), 0));
}

[[gnu::flatten]] double scalarCos(double x) {
  return isTinyAngle(x) ? 1.0 : sumAlone(sinCosPi32Step(tableAngleOf(x), 1));
}

[[gnu::flatten]] Both<double> scalarSinCos(double x) {
  if (isTinyAngle(x)) return {oddOfTinyAngle(x), 1.0};
  const TableAngle<double> angle = tableAngleOf(x);
  return {sumInPair(sinCosPi32Step(angle, 0)), sumInPair(sinCosPi32Step(angle, 1))};
}

}  // namespace lumvm
