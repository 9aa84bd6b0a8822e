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

// The Fast class drops the low part of the remainder below 2^30, and takes that of the table step
// in an order that loses most of it.
TableAngle<double> roughTableAngleOf(double x) {
  const auto [quadrant, r] = reducePiOver2(x);
  const auto [k, j] = nearestMultiple(r.high, pi32StepsPerRadian);
  const double rough = r.high - k * pi32Parts[0];
  const double high = rough - k * pi32Parts[1];
  const double low = subtractOver<1, 2>(abs(x) < 0x1p30 ? 0.0 : r.low, k, pi32Parts);
  return {j + quadrant * pi32QuarterTurn, {high, (low - high) + rough}};
}

// The change from the row's sine is summed first, and rounded to the last places of both heads.
double roughSine(TableAngle<double> angle, unsigned quarterTurns) {
  const auto& [cosineLow, sineHigh, sineLow, cosineHigh] = sinCosPi32Row(angle, quarterTurns);
  const SineTerms<double> t = sinCosPi32Step(angle, quarterTurns);
  const TwoPart<double> r = angle.r;
  const double firstHead = sineHigh + cosineHigh * r.high;
  const double change = ((t.sineTerm + t.cosineTerm) + cosineHigh * r.high) + cosineLow * r.high;
  const double rounded = (((change + firstHead) - firstHead) + t.head) - t.head;
  return sineHigh + (sineLow + (r.low * t.slope + rounded));
}

Both<double> sineAndCosine(TableAngle<double> angle) {
  return {sumInPair(sinCosPi32Step(angle, 0)), sumInPair(sinCosPi32Step(angle, 1))};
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
  return sineAndCosine(tableAngleOf(x));
}

double sinScalar_64f_A26(double x) { return roughSine(roughTableAngleOf(x), 0); }
double cosScalar_64f_A26(double x) { return roughSine(roughTableAngleOf(x), 1); }
Both<double> sinCosScalar_64f_A26(double x) { return sineAndCosine(roughTableAngleOf(x)); }

}  // namespace lumvm
