// The far lower tail of ErfcInv and CdfNormInv, one element at a time.
#pragma once

namespace lumvm {

// For 0 < x < e^-16.
double erfcInvTail(double x);

// For 0 < 2p < e^-16.
double cdfNormInvTail(double p);

}  // namespace lumvm
