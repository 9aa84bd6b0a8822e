// Exact values, from MPFR and MPC.
#pragma once

#include <mpc.h>
#include <mpfr.h>

#include <functional>

#include "tests/rig/inputs.h"

namespace rig {

// The one or two real numbers that an element should give, to 64 bits.
using Exact = std::array<long double, 2>;
using Reference = std::function<Exact(const Point&)>;

// An MPFR number that frees itself, for references that MPFR doesn't have ready.
class Big {
 public:
  explicit Big(double x = 0, mpfr_prec_t precision = 64) {
    mpfr_init2(value_, precision);
    mpfr_set_d(value_, x, MPFR_RNDN);
  }
  ~Big() { mpfr_clear(value_); }
  Big(const Big&) = delete;
  Big& operator=(const Big&) = delete;

  operator mpfr_ptr() { return value_; }
  mpfr_ptr operator->() { return value_; }  // some MPFR functions are macros
  long double rounded() const { return mpfr_get_ld(value_, MPFR_RNDN); }

 private:
  mpfr_t value_;
};

// The reference that calls an MPFR or MPC function, or one of ours with the same arguments.
Reference exactly(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t));
Reference exactly(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t));
Reference exactly(int (*f)(mpfr_ptr, mpfr_ptr, mpfr_srcptr, mpfr_rnd_t));
Reference exactly(int (*f)(mpfr_ptr, mpc_srcptr, mpfr_rnd_t));
Reference exactly(int (*f)(mpc_ptr, mpc_srcptr, mpc_rnd_t));
Reference exactly(int (*f)(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t));

}  // namespace rig
