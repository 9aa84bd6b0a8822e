// Real functions in extended precision, good to a few ulps of it, so that several combined still
// round to the nearest double almost always. They need the x87 unit as X87::extended sets it.
//
// Their arguments are doubles, or a few products and quotients of doubles. So none of them takes
// care of a finite nonzero argument beyond 2^+-8000, and none of an extended subnormal.
#pragma once

#include "complex/ext/ext_arithmetic.h"
#include "complex/ext/ext_sqrt.h"

namespace lumvm {

struct ExtSinCos {
  Extended sin;
  Extended cos;
};

struct ExtSinhCosh {
  Extended sinh;
  Extended cosh;
};

Extended extExp(Extended x);
Extended extLog(Extended x);
Extended extLog1p(Extended x);
// ln(x.high + x.low), rounded once, for a finite x.high that is positive and 2^-6 or more from 1.
Extended extLogRoundedOnce(const ExtPair& x);

ExtSinCos extSinCos(Extended x);
Extended extTan(Extended x);
Extended extAsin(Extended x);
Extended extAcos(Extended x);
Extended extAtan(Extended x);
Extended extAtan2(Extended y, Extended x);

Extended extSinh(Extended x);
Extended extCosh(Extended x);
ExtSinhCosh extSinhCosh(Extended x);
Extended extAsinh(Extended x);
Extended extAcosh(Extended x);
Extended extAtanh(Extended x);

}  // namespace lumvm
