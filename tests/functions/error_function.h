// What the references of the error functions and of their inverses share.
#pragma once

#include "tests/rig/reference.h"

namespace rig {

// mpfr_erfc to about 64 bits, but quick for every argument.
int quickErfc(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t rounding);

}  // namespace rig
