// The single-precision sine and cosine step: see quadrant_step.h.
#pragma once

#include "trig/quadrant_step.h"

namespace lumvm {

// Up to here k has 13 bits, and its products with the leading parts of pi/2 or pi are exact.
constexpr float moderateAngleBound32 = 10000.0f;

constexpr float halfPiInFourFloats[] = {0x1.92p0f, 0x1.fb4p-12f, 0x1.444p-24f, 0x1.68c234p-39f};
constexpr float halfPiInThreeFloats[] = {0x1.92p0f, 0x1.fb4p-12f, 0x1.4442d2p-24f};
constexpr double halfPiInTwoDoubles[] = {0x1.921fb5444p0, 0x1.68c234c4c6629p-39};

// sin r / r and cos r as polynomials in r^2, for |r| <= pi/4.
constexpr float sineCoefficients32[] = {1.0f, -0x1.555546p-3f, 0x1.11073ap-7f, -0x1.9943ep-13f};
constexpr float cosineCoefficients32[] = {1.0f, -0.5f, 0x1.55554ap-5f, -0x1.6c0c34p-10f,
                                          0x1.99eb9cp-16f};

// The sine, then the cosine, for |x| <= moderateAngleBound32.
inline Both<Float4> sinCosStep32(Float4 x) {
  const Multiple<Float4> quadrant = nearestMultiple(x, twoOverPi<float>);
  const Float4 r = subtractMultiple(x, quadrant.k, halfPiInFourFloats);
  return turnByQuadrant(quadrant, sinCosPolynomials(r, sineCoefficients32, cosineCoefficients32));
}

// The same with the remainder and the polynomials in double precision.
inline Both<Float4> sinCosInDouble32(Float4 x) {
  static constexpr double sine[] = {1.0, -0x1.55554527af34p-3, 0x1.11073afce563fp-7,
                                    -0x1.9943e0fbea90ap-13};
  static constexpr double cosine[] = {1.0, -0.5, 0x1.55554a115b568p-5, -0x1.6c0c33a81bd97p-10,
                                      0x1.99eb9c49f772ep-16};
  const auto ofRemainder = [](Double2 wide, Double2 k) {
    return sinCosPolynomials(subtractMultiple(wide, k, halfPiInTwoDoubles), sine, cosine);
  };
  const Multiple<Float4> quadrant = nearestMultiple(x, twoOverPi<float>);
  const Both<Double2> low = ofRemainder(widenLow(x), widenLow(quadrant.k));
  const Both<Double2> high = ofRemainder(widenHigh(x), widenHigh(quadrant.k));
  return turnByQuadrant(quadrant, {narrow(low.first, high.first), narrow(low.second, high.second)});
}

}  // namespace lumvm
