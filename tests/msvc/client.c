/* A program of the Microsoft ABI, with no C runtime, that calls entry points of each shape through
 * the header and the short import libraries. It names each wrong result on its standard output and
 * ends with a line that says whether all were right. */
#include "lumvm.h"

typedef void* Handle;
__declspec(dllimport) Handle __stdcall GetStdHandle(unsigned long which);
__declspec(dllimport) int __stdcall WriteFile(Handle file, const void* data, unsigned long size,
                                              unsigned long* written, void* overlapped);
__declspec(dllimport) __declspec(noreturn) void __stdcall ExitProcess(unsigned status);

/* The core library's, which has no header of its own for programs. */
__declspec(dllimport) unsigned long long __stdcall lumGetEnabledCpuFeatures(void);

/* The compiler refers to this where a program uses floating point; the C runtime would define it.
 */
int _fltused = 0;

static int wrong = 0;

static void say(const char* text) {
  unsigned long size = 0, written = 0;
  while (text[size]) ++size;
  WriteFile(GetStdHandle((unsigned long)-11), text, size, &written, 0);
}

static void check(int right, const char* what) {
  if (right) return;
  ++wrong;
  say("wrong: ");
  say(what);
  say("\n");
}

/* Close enough for any class: a wrong argument gives a result far away. */
static int near(double value, double expected) {
  const double error = value - expected, bound = 0x1p-20 * (expected < 0 ? -expected : expected);
  return -bound <= error && error <= bound;
}

static int sameText(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

void __stdcall start(void) {
  const lumLibVersion* version = lumvmGetLibVersion();
  const int bothFeatures = (lumGetEnabledCpuFeatures() & 0x30) == 0x30;
  check(version->major == 7 && version->minor == 1 &&
            sameText(version->versionText, "7.1.1 (r37466)"),
        "version");
  check(sameText(version->cpuCode, bothFeatures ? "m2" : "k2"), "processor path");

  {
    static const float x[2] = {0.0f, 100.0f};
    float y[2] = {-1.0f, -1.0f};
    check(lumsExp_32f_A24(x, y, 0) == lumErrSize && y[0] == -1.0f, "Exp of no elements");
    check(lumsExp_32f_A24(x, y, 2) == lumWarnOverflow, "Exp status");
    check(y[0] == 1.0f && y[1] == __builtin_inff(), "Exp");
  }
  {
    static const Complex64f z[2] = {{3.0, 4.0}, {-5.0, 12.0}};
    double modulus[2];
    check(
        lumsAbs_64fc_A53(z, modulus, 2) == lumOk && near(modulus[0], 5.0) && near(modulus[1], 13.0),
        "complex Abs");
  }
  {
    static const float x[2] = {0.0f, 1.0f};
    Complex32f z[2];
    check(lumsCIS_32fc_A24(x, z, 2) == lumOk && z[0].re == 1.0f && z[0].im == 0.0f &&
              near(z[1].re, 0.5403023058681398) && near(z[1].im, 0.8414709848078965),
          "CIS");
  }
  {
    static const double a[2] = {1.0, 6.0}, b[2] = {0.0, 3.0};
    double q[2];
    check(lumsDiv_64f_A53(a, b, q, 2) == lumWarnSingularity, "Div status");
    check(q[0] == __builtin_inf() && q[1] == 2.0, "Div");
  }
  {
    static const double x[2] = {2.5, -1.25};
    double whole[2], fraction[2];
    check(lumsModf_64f(x, whole, fraction, 2) == lumOk && whole[0] == 2.0 && whole[1] == -1.0 &&
              fraction[0] == 0.5 && fraction[1] == -0.25,
          "Modf");
  }
  {
    static const float x[2] = {2.0f, 9.0f};
    float y[2];
    check(lumsPowx_32f_A24(x, 1.5f, y, 2) == lumOk && near(y[0], 2.8284271247461903) &&
              near(y[1], 27.0),
          "Powx of a float");
  }
  {
    static const Complex64f z[1] = {{1.0, 2.0}};
    Complex64f y[1];
    check(
        lumsPowx_64fc_A53(z, 2.0, 0.0, y, 1) == lumOk && near(y[0].re, -3.0) && near(y[0].im, 4.0),
        "Powx of a complex double");
    check(lumsPowx_64fc_A53(z, 2.0, 0.0, 0, 1) == lumErrNullPointer, "Powx to NULL");
  }

  say(wrong ? "some results were wrong\n" : "all results were right\n");
  ExitProcess(wrong != 0);
}
