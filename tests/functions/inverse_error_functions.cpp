// ErfInv, ErfcInv and CdfNormInv.
#include "tests/rig/erf_reference.h"
#include "tests/rig/function_table.h"

namespace rig {
namespace {

Row erfInvRow(const Precision& p, const Cases& own) {
  const double gap = p.epsilon() / 2;  // from 1 to the number below it
  const Cases common = {{0.0, 0.0},
                        {-0.0, -0.0},
                        {1, inf, lumWarnSingularity},
                        {-1, -inf, lumWarnSingularity},
                        {1 + p.epsilon(), p.defaultNaN, lumWarnDomain},
                        {inf, p.defaultNaN, lumWarnDomain},
                        {-inf, p.defaultNaN, lumWarnDomain},
                        {p.positiveSignallingNaN, p.positiveQuietNaN},
                        {-p.smallestSubnormal, -p.smallestSubnormal},
                        // The ends of the table.
                        {gap, accurate},
                        {1.5 * gap, accurate},
                        {1 - gap, accurate}};
  const Draw nearPole = [=](Random& random) { return 1 - binades(gap, 1)(random); };
  return {.reference = exactErfInv,
          .ordinary = uniform(-0.999, 0.999),
          .regions = {eitherSign(nearPole), eitherSign(binades(gap / 4, 1)),
                      eitherSign(binades(p.smallestSubnormal, 4 * p.smallestNormal))},
          .cases = common + own};
}

// For ErfcInv and CdfNormInv: the domain is [0, end], and the value at 0 is `pole`.
Row quantileRow(Reference reference, double end, double pole, const Precision& p) {
  const double gap = p.epsilon() / 2;  // from 1 to the number below it
  const double tailBound = gap * end / 2;
  const Draw nearEnd = [=](Random& random) { return end * (1 - binades(gap, 1)(random)); };
  // Only the inexact exception is masked, so an infinity or a NaN made by arithmetic would trap.
  const Mode trapping{.mxcsr = 0x1000};
  return {.reference = reference,
          .ordinary = uniform(0.001 * end, 0.999 * end),
          .regions = {binades(tailBound, end), nearEnd, around(end / 2), around(tailBound),
                      binades(p.smallestSubnormal, tailBound)},
          .underCallersMasks = allClasses,
          .cases = {
              {end / 2, std::copysign(0.0, -pole)},
              {0.0, pole, lumWarnSingularity, allClasses, trapping},
              {-0.0, pole, lumWarnSingularity},
              {end, -pole, lumWarnSingularity, allClasses, trapping},
              {end * (1 + p.epsilon()), p.defaultNaN, lumWarnDomain},
              {-p.smallestSubnormal, p.defaultNaN, lumWarnDomain, allClasses, trapping},
              {inf, p.defaultNaN, lumWarnDomain, allClasses, trapping},
              {-inf, p.defaultNaN, lumWarnDomain},
              {p.positiveSignallingNaN, p.positiveQuietNaN, lumOk, allClasses, trapping},
              // The ends of the table, and of the tail.
              {end * (1 - gap), accurate},
              {tailBound, accurate},
              {tailBound * (1 - gap), accurate},
              {p.smallestNormal, accurate},
              {p.smallestNormal - p.smallestSubnormal, accurate},
              {p.smallestSubnormal, accurate},
              {p.smallestNormal / 100, accurate, lumOk, allClasses, noSubnormals},
          }};
}

}  // namespace

LUM_ROW(ErfInv_32f) = erfInvRow(floats, {});

// The largest argument with a subnormal result: rounding up would carry out of the fraction field.
LUM_ROW(ErfInv_64f) = erfInvRow(doubles, {{bits(0x00120dd750429b6c), bits(0x000fffffffffffff),
                                           lumOk, HA | LA, roundingUp},
                                          {bits(0x00120dd750429b6d), 0x1p-1022, lumOk, HA | LA}});

LUM_ROW(ErfcInv_32f) = quantileRow(exactErfcInv, 2, inf, floats);
LUM_ROW(ErfcInv_64f) = quantileRow(exactErfcInv, 2, inf, doubles);
LUM_ROW(CdfNormInv_32f) = quantileRow(exactCdfNormInv, 1, -inf, floats);
LUM_ROW(CdfNormInv_64f) = quantileRow(exactCdfNormInv, 1, -inf, doubles);

}  // namespace rig
