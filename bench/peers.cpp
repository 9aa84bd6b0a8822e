/*
 * Wraps functions of the C library and SLEEF in array loops of one common type, so that they can
 * be timed just like the library's entry points. A table, built on the first lookup, maps a
 * function name with its type suffix to up to three such loops. The macros turn a line of
 * makeTable into instances of the loop template, and peersOf picks from the entry found, choosing
 * the SLEEF variant by the accuracy of the entry point.
 */
#include "bench/peers.h"

#include <sleef.h>

#include <cmath>
#include <complex>
#include <map>
#include <string>

namespace bench {
namespace {

using rig::Arguments;

// The arrays come from the allocator, so they are aligned for vectors.
template <class T>
T load(const void* array, int i) {
  // The index counts items of type T, so with __m128 index 1 means floats 4 to 7.
  return static_cast<const T*>(array)[i];
}

// T comes from the value, not from the source: a function from real to complex, or back, steps
// through its destination by the right size.
template <class T>
void store(void* array, int i, T value) {
  static_cast<T*>(array)[i] = value;
}

// Where operands and results lie. With scalarOperand the second source is a single value that
// serves for all elements.
enum Form { oneSource, twoSources, scalarOperand, twoDestinations };

// Applies f to operands of type X, each a T or a vector of them. Timed lengths fill whole vectors.
template <Form form, class T, class X, auto f>
lumStatus loop(const Arguments& arguments) {
  const auto [src1, src2, dst1, dst2, len] = arguments;
  // 1 where X is T itself, 4 for floats in __m128, 2 for doubles in __m128d.
  constexpr int lanes = sizeof(X) / sizeof(T);
  // Adding the scalar to a zero vector spreads it over all lanes. The second source is read here
  // in this form only.
  const X scalar = form == scalarOperand ? X{} + load<T>(src2, 0) : X{};
  for (int i = 0; i < len / lanes; ++i) {
    const X x = load<X>(src1, i);
    // The choice is made at compile time, because f takes one operand in some forms and two in
    // others, and the other calls would not compile.
    if constexpr (form == oneSource) {
      store(dst1, i, f(x));
    } else if constexpr (form == twoDestinations) {
      // Works for the pairs made below and for SLEEF's struct of two vectors alike.
      const auto [first, second] = f(x);
      store(dst1, i, first);
      store(dst2, i, second);
    } else {
      store(dst1, i, f(x, form == scalarOperand ? scalar : load<X>(src2, i)));
    }
  }
  return lumOk;
}

// A null member means that there is no such peer.
struct Candidates {
  Loop libc = nullptr;
  Loop sleefFull = nullptr;
  Loop sleefRelaxed = nullptr;
};

using Table = std::map<std::string, Candidates>;

template <Form form, auto f>
void addReal(Table& table, const std::string& function) {
  // Indexing creates the entry if it is new and otherwise keeps its other members, so the C
  // library's and SLEEF's loops for one name can be added separately.
  table[function + "_32f"].libc = loop<form, float, float, f>;
  table[function + "_64f"].libc = loop<form, double, double, f>;
}

template <Form form, auto f>
void addComplex(Table& table, const std::string& function) {
  table[function + "_32fc"].libc = loop<form, std::complex<float>, std::complex<float>, f>;
  table[function + "_64fc"].libc = loop<form, std::complex<double>, std::complex<double>, f>;
}

template <class T>
std::pair<T, T> sinCos(T x) {
  return {std::sin(x), std::cos(x)};  // the compiler makes one call of the two
}

template <class T>
std::pair<T, T> modf(T x) {
  // std::modf returns the fraction; the integral part goes first here because Modf_32f and
  // Modf_64f write it to their first destination.
  T integral;
  const T fraction = std::modf(x, &integral);
  return {integral, fraction};
}

// A lambda without captures can be a template argument, and as a generic one it serves float,
// double and complex operands.
#define OF_X(expression) [](auto x) { return expression; }
#define OF_X_Y(expression) [](auto x, auto y) { return expression; }

// These expect a local variable called table. They expand to expressions, so BOTH can join two
// with a comma.
#define REAL(function, expression) addReal<oneSource, OF_X(expression)>(table, #function)
#define COMPLEX(function, expression) addComplex<oneSource, OF_X(expression)>(table, #function)
#define BOTH(function, expression) REAL(function, expression), COMPLEX(function, expression)
#define BOTH_OF_TWO(form, function, expression)        \
  addReal<form, OF_X_Y(expression)>(table, #function), \
      addComplex<form, OF_X_Y(expression)>(table, #function)

// Pastes the name of the SSE2 function together: acos with u10 gives Sleef_acosf4_u10sse2 and
// Sleef_acosd2_u10sse2. An empty ending gives Sleef_ceilf4_sse2.
#define SLEEF_CLASS(member, form, function, name, ending)                                      \
  table[#function "_32f"].member = loop<form, float, __m128, Sleef_##name##f4_##ending##sse2>; \
  table[#function "_64f"].member = loop<form, double, __m128d, Sleef_##name##d2_##ending##sse2>
#define SLEEF(form, function, name, full, relaxed)    \
  SLEEF_CLASS(sleefFull, form, function, name, full); \
  SLEEF_CLASS(sleefRelaxed, form, function, name, relaxed)

Table makeTable() {
  Table table;
  BOTH_OF_TWO(twoSources, Add, x + y);
  BOTH_OF_TWO(twoSources, Sub, x - y);
  BOTH_OF_TWO(twoSources, Mul, x * y);
  BOTH_OF_TWO(twoSources, Div, x / y);
  BOTH_OF_TWO(twoSources, Pow, std::pow(x, y));
  BOTH_OF_TWO(scalarOperand, Powx, std::pow(x, y));
  addComplex<twoSources, OF_X_Y(x * std::conj(y))>(table, "MulByConj");
  addReal<twoSources, OF_X_Y(std::atan2(x, y))>(table, "Atan2");
  addReal<twoSources, OF_X_Y(std::hypot(x, y))>(table, "Hypot");
  addReal<twoDestinations, OF_X(sinCos(x))>(table, "SinCos");
  addReal<twoDestinations, OF_X(modf(x))>(table, "Modf");
  // Real in, complex out, so neither addReal, with its suffixes, nor addComplex, with its operand
  // types, fits.
  constexpr auto cis = OF_X(std::complex(std::cos(x), std::sin(x)));
  table["CIS_32fc"].libc = loop<oneSource, float, float, cis>;
  table["CIS_64fc"].libc = loop<oneSource, double, double, cis>;

  BOTH(Abs, std::abs(x));
  BOTH(Acos, std::acos(x));
  BOTH(Acosh, std::acosh(x));
  BOTH(Asin, std::asin(x));
  BOTH(Asinh, std::asinh(x));
  BOTH(Atan, std::atan(x));
  BOTH(Atanh, std::atanh(x));
  BOTH(Cos, std::cos(x));
  BOTH(Cosh, std::cosh(x));
  BOTH(Exp, std::exp(x));
  BOTH(Ln, std::log(x));
  BOTH(Log10, std::log10(x));
  BOTH(Sin, std::sin(x));
  BOTH(Sinh, std::sinh(x));
  BOTH(Sqrt, std::sqrt(x));
  BOTH(Tan, std::tan(x));
  BOTH(Tanh, std::tanh(x));
  COMPLEX(Arg, std::arg(x));
  COMPLEX(Conj, std::conj(x));
  REAL(Cbrt, std::cbrt(x));
  REAL(Ceil, std::ceil(x));
  REAL(Erf, std::erf(x));
  REAL(Erfc, std::erfc(x));
  REAL(Expm1, std::expm1(x));
  REAL(Floor, std::floor(x));
  // The integer takes the type of x, so floats are divided in single precision; 1.0 would make it
  // double.
  REAL(Inv, 1 / x);
  REAL(Log1p, std::log1p(x));
  REAL(NearbyInt, std::nearbyint(x));
  REAL(Rint, std::rint(x));
  REAL(Round, std::round(x));
  REAL(Sqr, x * x);
  REAL(Trunc, std::trunc(x));

  // The endings give SLEEF's error bounds in tenths of an ulp: u10 is 1.0, u35 is 3.5. Where a
  // line names one ending twice, both accuracies share that function.
  SLEEF(oneSource, Acos, acos, u10, u35);
  SLEEF(oneSource, Acosh, acosh, u10, u10);
  SLEEF(oneSource, Asin, asin, u10, u35);
  SLEEF(oneSource, Asinh, asinh, u10, u10);
  SLEEF(oneSource, Atan, atan, u10, u35);
  SLEEF(twoSources, Atan2, atan2, u10, u35);
  SLEEF(oneSource, Atanh, atanh, u10, u10);
  SLEEF(oneSource, Cbrt, cbrt, u10, u35);
  // Rounding functions carry no error bound in their names, so both endings are empty.
  SLEEF(oneSource, Ceil, ceil, , );
  SLEEF(oneSource, Cos, cos, u10, u35);
  SLEEF(oneSource, Cosh, cosh, u10, u35);
  SLEEF(oneSource, Erf, erf, u10, u10);
  SLEEF(oneSource, Erfc, erfc, u15, u15);
  SLEEF(oneSource, Exp, exp, u10, u10);
  SLEEF(oneSource, Expm1, expm1, u10, u10);
  SLEEF(oneSource, Floor, floor, , );
  SLEEF(twoSources, Hypot, hypot, u05, u35);
  SLEEF(oneSource, Ln, log, u10, u35);
  SLEEF(oneSource, Log10, log10, u10, u10);
  SLEEF(oneSource, Log1p, log1p, u10, u10);
  SLEEF(twoDestinations, Modf, modf, , );
  SLEEF(oneSource, NearbyInt, rint, , );
  SLEEF(twoSources, Pow, pow, u10, u10);
  SLEEF(scalarOperand, Powx, pow, u10, u10);
  SLEEF(oneSource, Rint, rint, , );
  SLEEF(oneSource, Round, round, , );
  SLEEF(oneSource, Sin, sin, u10, u35);
  SLEEF(twoDestinations, SinCos, sincos, u10, u35);
  SLEEF(oneSource, Sinh, sinh, u10, u35);
  SLEEF(oneSource, Sqrt, sqrt, u05, u35);
  SLEEF(oneSource, Tan, tan, u10, u35);
  SLEEF(oneSource, Tanh, tanh, u10, u35);
  SLEEF(oneSource, Trunc, trunc, , );
  return table;
}

}  // namespace

Peers peersOf(const rig::EntryPoint& entry) {
  // Built once, at the first call, and only read afterwards.
  static const Table table = makeTable();
  // The record has to equal function name plus suffix, such as Sin_32f. Any other gives two null
  // loops, which the benchmark prints as dashes.
  const auto found = table.find(entry.record);
  if (found == table.end()) return {};
  const Candidates& c = found->second;
  // For Sin, HA is matched with the u10 function and any other accuracy with u35.
  return {c.libc, entry.accuracy == rig::HA ? c.sleefFull : c.sleefRelaxed};
}

}  // namespace bench
