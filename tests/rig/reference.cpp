/*
 * Wraps MPFR and MPC functions as references. Each overload matches one shape of C function, and
 * the lambda it returns takes the operands from the front of the Point, computes with 64 bits and
 * rounds to long double. The exponent range there is wider than a double's, so a result that
 * overflows the tested precision can still be finite here.
 */
#include "tests/rig/reference.h"

namespace rig {
namespace {

// Owns its mpc_t, which a copy would free a second time; hence no copying.
class BigComplex {
 public:
  explicit BigComplex(double re = 0, double im = 0) {
    mpc_init2(value_, 64);
    mpc_set_d_d(value_, re, im, MPC_RNDNN);
  }
  ~BigComplex() { mpc_clear(value_); }
  BigComplex(const BigComplex&) = delete;
  BigComplex& operator=(const BigComplex&) = delete;

  operator mpc_ptr() { return value_; }
  Exact rounded() const {
    return {mpfr_get_ld(mpc_realref(value_), MPFR_RNDN),
            mpfr_get_ld(mpc_imagref(value_), MPFR_RNDN)};
  }

 private:
  mpc_t value_;
};

}  // namespace

Reference exactly(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
  return [=](const Point& p) {
    Big y;
    // A 64-bit Big holds any double exactly, so the operand adds no error. The temporary lives
    // until f has returned.
    f(y, Big(p[0]), MPFR_RNDN);
    // The second number of Exact stays zero.
    return Exact{y.rounded()};
  };
}

Reference exactly(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)) {
  return [=](const Point& p) {
    Big y;
    f(y, Big(p[0]), Big(p[1]), MPFR_RNDN);
    return Exact{y.rounded()};
  };
}

Reference exactly(int (*f)(mpfr_ptr, mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
  return [=](const Point& p) {
    Big first, second;
    f(first, second, Big(p[0]), MPFR_RNDN);
    // The parts come in the order in which f takes its results: with mpfr_sin_cos, the sine first.
    return Exact{first.rounded(), second.rounded()};
  };
}

Reference exactly(int (*f)(mpfr_ptr, mpc_srcptr, mpfr_rnd_t)) {
  return [=](const Point& p) {
    Big y;
    f(y, BigComplex(p[0], p[1]), MPFR_RNDN);
    return Exact{y.rounded()};
  };
}

Reference exactly(int (*f)(mpc_ptr, mpc_srcptr, mpc_rnd_t)) {
  return [=](const Point& p) {
    BigComplex w;
    f(w, BigComplex(p[0], p[1]), MPC_RNDNN);
    return w.rounded();
  };
}

Reference exactly(int (*f)(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t)) {
  return [=](const Point& p) {
    BigComplex w;
    // The point holds the real and imaginary parts of the first operand, then those of the second.
    f(w, BigComplex(p[0], p[1]), BigComplex(p[2], p[3]), MPC_RNDNN);
    return w.rounded();
  };
}

}  // namespace rig
