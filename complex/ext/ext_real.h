// Real functions in extended precision, good to a few ulps of it, so that several combined still
// round to the nearest double almost always. They need the x87 unit as X87::extended sets it.
//
// Their arguments are doubles, or a few products and quotients of doubles. So none of them takes
// care of a finite nonzero argument beyond 2^+-8000, and none of an extended subnormal.
#pragma once

#include <type_traits>

#include "complex/ext/ext_arithmetic.h"
#include "complex/ext/ext_sqrt.h"

namespace lumvm {

// What these routines return. In the DLL an Extended result comes back in three general registers:
// the routine loads them from its store of the value, and the caller stores them to load the value
// whole, each a store-forwarding stall. A structure of 16 bytes comes back through memory, which
// the caller loads as the routine stored it. The host build returns the value on the x87 stack.
struct ExtStored {
  ExtStored(Extended x) : value(x) {}
  operator Extended() const { return value; }

  Extended value;
  uint32_t padding;
};
using ExtResult = std::conditional_t<in32BitCode, ExtStored, Extended>;

struct ExtSinCos {
  Extended sin;
  Extended cos;
};

struct ExtSinhCosh {
  Extended sinh;
  Extended cosh;
};

ExtResult extExp(Extended x);
ExtResult extLog(Extended x);
ExtResult extLog1p(Extended x);
// ln(x.high + x.low), rounded once, for a finite x.high that is positive and 2^-6 or more from 1.
ExtResult extLogRoundedOnce(const ExtPair& x);

ExtSinCos extSinCos(Extended x);
ExtResult extTan(Extended x);
ExtResult extAsin(Extended x);
ExtResult extAcos(Extended x);
ExtResult extAtan(Extended x);
ExtResult extAtan2(Extended y, Extended x);

ExtResult extSinh(Extended x);
ExtResult extCosh(Extended x);
ExtSinhCosh extSinhCosh(Extended x);
ExtResult extAsinh(Extended x);
ExtResult extAcosh(Extended x);
ExtResult extAtanh(Extended x);

}  // namespace lumvm
