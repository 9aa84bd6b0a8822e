// The angle of one point (x, y), for any bit patterns. Needs a guard with Underflow::gradual.
#pragma once

namespace lumvm {

float atan2Callout(float y, float x);
double atan2Callout(double y, double x);

}  // namespace lumvm
