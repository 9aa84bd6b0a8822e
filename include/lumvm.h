/* lumVM: elementary and special functions of whole arrays.
 *
 * A name reads lums<Function>_<type>_<accuracy>. The types are 32f (float), 64f (double), 32fc and
 * 64fc (their complex pairs). The accuracy classes, and the error that each promises unless a
 * function says otherwise, are:
 *
 *   class   32f, 32fc   64f, 64fc   error
 *   HA      A24         A53         at most 1 ulp
 *   LA      A21         A50         at most 8 ulp
 *   Fast    A11         A26         a relative 2^-11 or 2^-26
 *
 * Every function takes its sources, then its destinations, then the number of elements. Arrays need
 * no alignment. A destination may be a source itself, but may not otherwise overlap one unless the
 * function says so. Any bit pattern has a defined result; a NaN gives a NaN, and no warning, unless
 * the function says otherwise. Calls keep no state, allocate nothing, and may run on any number of
 * threads at once. They leave the floating-point modes as they found them, but may clear the
 * exception flags.
 */
#ifndef LUMVM_H
#define LUMVM_H

#if defined(_WIN32)
#define LUM_CALL __stdcall
#else
#define LUM_CALL
#endif

/* Errors are negative and leave every array untouched. Warnings are positive: every element still
 * gets its result, and the call returns the warning reported last. */
typedef int lumStatus;
enum {
  lumErrNullPointer = -8, /* an array is NULL */
  lumErrSize = -6,        /* len is below 1; checked first */
  lumOk = 0,
  lumWarnOverflow = 12,    /* a finite argument has a result too large for the type */
  lumWarnUnderflow = 17,   /* a result is subnormal, or rounds to zero */
  lumWarnSingularity = 18, /* an argument lies on a pole */
  lumWarnDomain = 19       /* an argument lies outside the function's domain */
};

typedef struct Complex32f {
  float re;
  float im;
} Complex32f;

typedef struct Complex64f {
  double re;
  double im;
} Complex64f;

typedef struct lumLibVersion {
  int major;
  int minor;
  int update;
  int revision;
  char cpuCode[4]; /* the processor path in use: "k2" or "m2" */
  const char* name;
  const char* versionText;
  const char* buildDate;
} lumLibVersion;

#ifdef __cplusplus
extern "C" {
#endif

/* The library's version and processor path. The record is constant and never NULL. */
const lumLibVersion* LUM_CALL lumvmGetLibVersion(void);

/* ---- Real arithmetic ------------------------------------------------------------------------- */

/* src1 + src2, src1 - src2, src1 * src2 and src * src: one IEEE operation, in the caller's rounding
 * and underflow modes. Of two NaNs, src1's comes out, made quiet. No warnings. A destination that
 * overlaps a source in part gets the results of taking the elements one at a time in ascending
 * order. */
lumStatus LUM_CALL lumsAdd_32f_A24(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsAdd_64f_A53(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsSub_32f_A24(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsSub_64f_A53(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsMul_32f_A24(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsMul_64f_A53(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsSqr_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsSqr_64f_A53(const double* src, double* dst, int len);

/* |src|. A NaN is made quiet and keeps its sign. No warnings. Runs under the caller's exception
 * masks and underflow modes, so a subnormal may give +0. */
lumStatus LUM_CALL lumsAbs_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAbs_64f_A53(const double* src, double* dst, int len);

/* ---- Division and reciprocal ----------------------------------------------------------------- */

/* src1 / src2. A24 and A53 are the IEEE quotient, in the caller's rounding and underflow modes: to
 * them a subnormal is a zero under denormals-are-zero. A zero divisor gives a signed infinity, or a
 * NaN for 0 / 0, and lumWarnSingularity; but the 32f functions don't warn of a NaN divided by zero,
 * and A53 warns only of a finite dividend. Of two NaNs, A24 and A53 give src1's, and the other
 * classes the one with the larger payload, made quiet. A26 and A50 are one function, in which the
 * last bit of a quotient may depend on its neighbours; it runs under the caller's SSE exception
 * masks. */
lumStatus LUM_CALL lumsDiv_32f_A11(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsDiv_32f_A21(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsDiv_32f_A24(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsDiv_64f_A26(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsDiv_64f_A50(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsDiv_64f_A53(const double* src1, const double* src2, double* dst, int len);

/* 1 / src. A24 and A53 are the IEEE quotient, as in Div. A zero gives an infinity of its sign and
 * lumWarnSingularity. A26 and A50 are one function, in which the last bits of a result may depend
 * on its neighbours. */
lumStatus LUM_CALL lumsInv_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsInv_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsInv_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsInv_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsInv_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsInv_64f_A53(const double* src, double* dst, int len);

/* ---- Rounding -------------------------------------------------------------------------------- */

/* All of these are exact and give no warnings. A result has the sign of its source, also when it is
 * zero. Infinities stay as they are, and a NaN is made quiet. Under denormals-are-zero a subnormal
 * counts as a zero. */

/* The integral value toward -infinity, toward +infinity, toward zero, and the nearest one with
 * halves away from zero, whatever the caller's rounding mode. */
lumStatus LUM_CALL lumsFloor_32f(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsFloor_64f(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsCeil_32f(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCeil_64f(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsTrunc_32f(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsTrunc_64f(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsRound_32f(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsRound_64f(const double* src, double* dst, int len);

/* The integral value in the caller's SSE rounding mode, and under the caller's exception masks. The
 * two are the same: both may raise the inexact flag. */
lumStatus LUM_CALL lumsRint_32f(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsRint_64f(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsNearbyInt_32f(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsNearbyInt_64f(const double* src, double* dst, int len);

/* The integral value toward zero, and the rest. The rest of an infinity is a zero; a NaN goes to
 * both destinations. */
lumStatus LUM_CALL lumsModf_32f(const float* src, float* dstInt, float* dstFrac, int len);
lumStatus LUM_CALL lumsModf_64f(const double* src, double* dstInt, double* dstFrac, int len);

/* ---- Complex modulus ------------------------------------------------------------------------- */

/* sqrt(re^2 + im^2), with no overflow or underflow on the way. An infinite part gives +infinity,
 * even beside a NaN. No warnings: a modulus beyond the range is +infinity. dst may start where src
 * does.
 *
 * A11 has a limited range: zero, and a modulus from 2^-63 to just below 2^64, whose square is a
 * normal float. Below that it gives +infinity or +0; above, and for an infinite part, a NaN. */
lumStatus LUM_CALL lumsAbs_32fc_A11(const Complex32f* src, float* dst, int len);
lumStatus LUM_CALL lumsAbs_32fc_A21(const Complex32f* src, float* dst, int len);
lumStatus LUM_CALL lumsAbs_32fc_A24(const Complex32f* src, float* dst, int len);
lumStatus LUM_CALL lumsAbs_64fc_A26(const Complex64f* src, double* dst, int len);
lumStatus LUM_CALL lumsAbs_64fc_A50(const Complex64f* src, double* dst, int len);
lumStatus LUM_CALL lumsAbs_64fc_A53(const Complex64f* src, double* dst, int len);

/* ---- Complex arithmetic ---------------------------------------------------------------------- */

/* The conjugate: only the sign bit of the imaginary part changes. No warnings. */
lumStatus LUM_CALL lumsConj_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsConj_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* src1 + src2 and src1 - src2: one IEEE operation for each part, in the caller's rounding and
 * underflow modes. A part that overflows to an infinity gives lumWarnOverflow, unless an operand
 * has an infinite part or, in 32fc only, a NaN part. */
lumStatus LUM_CALL lumsAdd_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                    int len);
lumStatus LUM_CALL lumsAdd_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                    int len);
lumStatus LUM_CALL lumsSub_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                    int len);
lumStatus LUM_CALL lumsSub_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                    int len);

/* src1 * src2 and src1 * conj(src2). LA and HA are one function: each part is within 0.501 ulp,
 * however nearly its two products cancel, with no overflow or underflow on the way. A part that
 * overflows from finite operands gives lumWarnOverflow; there is no other warning. An operand with
 * an infinite part is infinite, even beside a NaN. Its product with a non-zero or infinite operand
 * has infinite parts, but a NaN where the direction has a zero: (inf, 1) * (2, 0) is (inf, NaN).
 * Every other product with an infinite or NaN part is (NaN, NaN).
 *
 * A11 and A26 are plain arithmetic, with no special values and no warnings. Their error is relative
 * to the modulus of the result, and their range is limited: |src1| |src2| is zero or lies from
 * 2^-112 to 2^125 (A11), or from 2^-994 to 2^1021 (A26). */
lumStatus LUM_CALL lumsMul_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                    int len);
lumStatus LUM_CALL lumsMul_32fc_A21(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                    int len);
lumStatus LUM_CALL lumsMul_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                    int len);
lumStatus LUM_CALL lumsMul_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                    int len);
lumStatus LUM_CALL lumsMul_64fc_A50(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                    int len);
lumStatus LUM_CALL lumsMul_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                    int len);
lumStatus LUM_CALL lumsMulByConj_32fc_A11(const Complex32f* src1, const Complex32f* src2,
                                          Complex32f* dst, int len);
lumStatus LUM_CALL lumsMulByConj_32fc_A21(const Complex32f* src1, const Complex32f* src2,
                                          Complex32f* dst, int len);
lumStatus LUM_CALL lumsMulByConj_32fc_A24(const Complex32f* src1, const Complex32f* src2,
                                          Complex32f* dst, int len);
lumStatus LUM_CALL lumsMulByConj_64fc_A26(const Complex64f* src1, const Complex64f* src2,
                                          Complex64f* dst, int len);
lumStatus LUM_CALL lumsMulByConj_64fc_A50(const Complex64f* src1, const Complex64f* src2,
                                          Complex64f* dst, int len);
lumStatus LUM_CALL lumsMulByConj_64fc_A53(const Complex64f* src1, const Complex64f* src2,
                                          Complex64f* dst, int len);

/* src1 / src2. LA and HA are one function: each part is within 0.501 ulp, with no overflow or
 * underflow on the way; in 64fc a part below 2^-1010 is within 1.5 ulp, and the caller's
 * flush-to-zero modes have no effect. A part that overflows from finite operands gives
 * lumWarnOverflow; there is no other warning, not even for a zero divisor, which multiplies each
 * part of src1 by an infinity with the sign of its own real part. An operand with an infinite part
 * is infinite, even beside a NaN: infinite / finite has infinite parts, but a NaN where the
 * direction has a zero, and finite / infinite has signed zeros. Every other quotient with an
 * infinite or NaN part is (NaN, NaN).
 *
 * A11 and A26 are plain arithmetic, with no warnings; a zero divisor gives (NaN, NaN). Their error
 * is relative to the modulus of the result, and their range is limited: |src2|^2 and, unless it is
 * zero, |src1| |src2| lie within the range of Mul, and the quotient does not exceed it. */
lumStatus LUM_CALL lumsDiv_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                    int len);
lumStatus LUM_CALL lumsDiv_32fc_A21(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                    int len);
lumStatus LUM_CALL lumsDiv_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                    int len);
lumStatus LUM_CALL lumsDiv_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                    int len);
lumStatus LUM_CALL lumsDiv_64fc_A50(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                    int len);
lumStatus LUM_CALL lumsDiv_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                    int len);

/* ---- Exponentials ---------------------------------------------------------------------------- */

/* e^src. From 88.7228394 up: +infinity and lumWarnOverflow. From -87.3365479 down: a subnormal or
 * +0, and lumWarnUnderflow. The infinities give +infinity and +0 without a warning. */
lumStatus LUM_CALL lumsExp_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsExp_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsExp_32f_A24(const float* src, float* dst, int len);

/* The same in double precision: overflow from 709.7827128933841 up, underflow below
 * -708.3964185322641. A53 turns every NaN into the one with all bits set. In A26 and A50 the last
 * bit of a result near underflow may change when a neighbour is not within +-708. */
lumStatus LUM_CALL lumsExp_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsExp_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsExp_64f_A53(const double* src, double* dst, int len);

/* e^src - 1, accurate for a tiny src too. Overflows like lumsExp, with lumWarnOverflow; there is no
 * other warning. +infinity and the zeros give themselves, and -infinity gives -1. The three
 * single-precision classes give the same results. */
lumStatus LUM_CALL lumsExpm1_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsExpm1_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsExpm1_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsExpm1_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsExpm1_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsExpm1_64f_A53(const double* src, double* dst, int len);

/* ---- Logarithms ------------------------------------------------------------------------------ */

/* The natural logarithm. Either zero: -infinity and lumWarnSingularity. Below zero, -infinity
 * included: a NaN and lumWarnDomain. +infinity gives itself. lumsLn_32f_A11 has 10.5 bits: its
 * bound is a relative 2^-10. A50 and A53 return a NaN unchanged, even a signalling one; A26 gives
 * lumWarnDomain for the NaNs whose upper 32 bits are 0xfff00000. With denormals-are-zero set, the
 * 32f forms take a subnormal for a zero. */
lumStatus LUM_CALL lumsLn_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsLn_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsLn_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsLn_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsLn_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsLn_64f_A53(const double* src, double* dst, int len);

/* The logarithm to base 10, with the special values and warnings of lumsLn. A53 returns a NaN
 * unchanged; A26 warns for the same NaNs as lumsLn_64f_A26. In A11 an element's last bits may
 * change when a neighbour is not a positive normal number. With denormals-are-zero set, A21, A24
 * and A50 take a subnormal for a zero. */
lumStatus LUM_CALL lumsLog10_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsLog10_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsLog10_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsLog10_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsLog10_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsLog10_64f_A53(const double* src, double* dst, int len);

/* ln(1 + src), accurate for a tiny src too. At -1: -infinity and lumWarnSingularity. Below -1,
 * -infinity included: a NaN and lumWarnDomain. +infinity and the zeros give themselves, except that
 * A26 gives +0 for -0. */
lumStatus LUM_CALL lumsLog1p_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsLog1p_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsLog1p_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsLog1p_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsLog1p_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsLog1p_64f_A53(const double* src, double* dst, int len);

/* ---- Hyperbolic functions -------------------------------------------------------------------- */

/* cosh(src), the same for src and -src. From a magnitude of 89.4159927 (32f) or 710.475860073944
 * (64f) up: +infinity and lumWarnOverflow. The infinities give +infinity and a NaN gives a quiet
 * NaN, without a warning. */
lumStatus LUM_CALL lumsCosh_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCosh_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCosh_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCosh_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsCosh_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsCosh_64f_A53(const double* src, double* dst, int len);

/* sinh(src), with the sign of src, also for a zero. It overflows where cosh does: the infinity of
 * that sign and lumWarnOverflow. An infinity stays as it is, without a warning. A NaN gives a quiet
 * NaN, but 64f A26 and A50 return it unchanged. */
lumStatus LUM_CALL lumsSinh_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsSinh_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsSinh_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsSinh_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsSinh_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsSinh_64f_A53(const double* src, double* dst, int len);

/* tanh(src), with the sign of src, also for a zero, and never above 1 in magnitude. It is exactly 1
 * or -1 from a magnitude of 10 (32f) or 20 (64f) up, the infinities included. 32f makes a NaN
 * quiet; 64f returns it unchanged. No warnings. */
lumStatus LUM_CALL lumsTanh_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsTanh_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsTanh_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsTanh_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsTanh_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsTanh_64f_A53(const double* src, double* dst, int len);

/* ---- Inverse hyperbolic functions ------------------------------------------------------------ */

/* The y >= 0 with cosh(y) = src, for src from 1 to +infinity. Below 1, -infinity included: a NaN
 * and lumWarnDomain. 1 gives +0, and +infinity itself. The 32f forms may leave a signalling NaN as
 * it is. A21 and A24 are one function, and so are A26 and A50. */
lumStatus LUM_CALL lumsAcosh_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAcosh_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAcosh_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAcosh_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsAcosh_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsAcosh_64f_A53(const double* src, double* dst, int len);

/* The y with sinh(y) = src. Zeros and infinities stay as they are. No warnings. 32f returns a NaN
 * unchanged; 64f makes it quiet. A26 and A50 are one function. */
lumStatus LUM_CALL lumsAsinh_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAsinh_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAsinh_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAsinh_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsAsinh_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsAsinh_64f_A53(const double* src, double* dst, int len);

/* The y with tanh(y) = src, for -1 < src < 1; a zero keeps its sign. At -1 and 1: the infinity of
 * that sign and lumWarnSingularity. Beyond them, the infinities included: a NaN and lumWarnDomain.
 * Where both occur within one block of 8 floats or 4 doubles, the singularity counts as the later
 * warning, except in A53. A26 and A50 are one function. In A53 the last bit of a result may depend
 * on its neighbour, and a NaN keeps only its sign; the others return a NaN unchanged. */
lumStatus LUM_CALL lumsAtanh_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAtanh_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAtanh_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAtanh_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsAtanh_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsAtanh_64f_A53(const double* src, double* dst, int len);

/* ---- Square roots and hypotenuse ------------------------------------------------------------- */

/* Most of these functions start from the processor's estimate of 1/sqrt(x), so their last bits
 * differ between processor models, and a root that is exact need not come out so. They keep
 * subnormals whatever the caller's underflow modes. */

/* The square root. A zero and +infinity stay as they are. A number below zero gives a NaN and
 * lumWarnDomain. */
lumStatus LUM_CALL lumsSqrt_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsSqrt_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsSqrt_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsSqrt_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsSqrt_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsSqrt_64f_A53(const double* src, double* dst, int len);

/* 1 / sqrt(src). A zero gives an infinity of its sign and lumWarnSingularity; a number below zero
 * gives a NaN and lumWarnDomain; +infinity gives +0. A24 works in blocks of eight elements: the
 * last bit of a result may depend on its block, and a block that has both warnings returns
 * lumWarnDomain. A26 and A50 are one function. */
lumStatus LUM_CALL lumsInvSqrt_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsInvSqrt_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsInvSqrt_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsInvSqrt_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsInvSqrt_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsInvSqrt_64f_A53(const double* src, double* dst, int len);

/* src to the power 3/2. A zero gives +0, but A11 and A26 keep its sign; +infinity stays. A number
 * below zero gives a NaN and lumWarnDomain. Results overflow and underflow without a warning. A53
 * leaves a signalling NaN as it is. */
lumStatus LUM_CALL lumsPow3o2_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsPow3o2_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsPow3o2_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsPow3o2_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsPow3o2_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsPow3o2_64f_A53(const double* src, double* dst, int len);

/* sqrt(src1^2 + src2^2), which overflows or underflows only if the result does. An infinity gives
 * +infinity, even beside a NaN. No warnings. A21 equals A24, and A50 equals A53; their last bit may
 * depend on an element's position and neighbours, and their error is at most 1.5 ulp: it exceeds
 * 1 ulp only where the sum of squares is barely a normal number.
 * A11 holds only for zero and for results from 2^-63 to 2^64. Above that range, and for an
 * infinity, it gives a NaN; below it, +infinity or +0. */
lumStatus LUM_CALL lumsHypot_32f_A11(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsHypot_32f_A21(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsHypot_32f_A24(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsHypot_64f_A26(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsHypot_64f_A50(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsHypot_64f_A53(const double* src1, const double* src2, double* dst, int len);

/* ---- Cube roots ------------------------------------------------------------------------------ */

/* The real cube root, with the sign of src. Zeros and infinities give themselves; there are no
 * warnings. In A11 and A21 a zero, subnormal, infinity or NaN gives up to seven neighbours the
 * results of A24. With denormals-are-zero set, the 32f forms take a subnormal for a zero. */
lumStatus LUM_CALL lumsCbrt_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCbrt_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCbrt_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCbrt_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsCbrt_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsCbrt_64f_A53(const double* src, double* dst, int len);

/* The reciprocal of the real cube root, with the sign of src. A zero gives the infinity of its sign
 * and lumWarnSingularity; an infinity gives the zero of its sign. A11 and A21 return a NaN
 * unchanged, even a signalling one. */
lumStatus LUM_CALL lumsInvCbrt_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsInvCbrt_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsInvCbrt_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsInvCbrt_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsInvCbrt_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsInvCbrt_64f_A53(const double* src, double* dst, int len);

/* |src|^(2/3), the square of the real cube root. Either zero gives +0, either infinity +infinity;
 * there are no warnings. In A11 and A21 a zero, subnormal, infinity or NaN may change the results
 * of up to seven neighbours within their class, and with denormals-are-zero set they take a
 * subnormal for a zero. */
lumStatus LUM_CALL lumsPow2o3_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsPow2o3_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsPow2o3_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsPow2o3_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsPow2o3_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsPow2o3_64f_A53(const double* src, double* dst, int len);

/* ---- Powers ---------------------------------------------------------------------------------- */

/* src1^src2. The first of these that applies decides:
 *   - 1^y and x^0 are 1, even beside a NaN. Any other NaN operand is returned, the base first.
 *   - A zero base gives a zero for y > 0, and an infinity and lumWarnDomain for y < 0.
 *   - A negative finite base with a finite y that is no integer gives a NaN and lumWarnDomain.
 *   - (-1)^(+-infinity) is 1. Any other infinite operand gives the limit: a zero or an infinity.
 * A result is negative only for a base with its sign bit set and an odd integer y. Overflow and
 * underflow give no warning. The Fast class is not exact on exact cases: A26 gives 1 - 7.2e-9 for
 * 1^y and x^0 where y is below 2^1017 in size and x is positive and normal.
 *
 * A21 and A24 are one function, which leaves a signalling NaN as it is, and in which the last bit
 * of a result may depend on its block of eight elements. Results are those of rounding to nearest,
 * whatever the caller's mode. Only A11 heeds the caller's underflow modes. */
lumStatus LUM_CALL lumsPow_32f_A11(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsPow_32f_A21(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsPow_32f_A24(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsPow_64f_A26(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsPow_64f_A50(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsPow_64f_A53(const double* src1, const double* src2, double* dst, int len);

/* src^b, with the special values and warnings of Pow; here A11 too gives only about 1 for 1^b and
 * x^0. Every class multiplies for b = 2. A11, A26 and A50 also multiply for b = 3 and b = 4, and
 * copy for b = 1. These products round to nearest, whatever the caller's mode, as the other results
 * do. A53 too leaves a signalling NaN as it is, unless it squares it, and its last bit may depend
 * on an element's position and neighbours. */
lumStatus LUM_CALL lumsPowx_32f_A11(const float* src, float b, float* dst, int len);
lumStatus LUM_CALL lumsPowx_32f_A21(const float* src, float b, float* dst, int len);
lumStatus LUM_CALL lumsPowx_32f_A24(const float* src, float b, float* dst, int len);
lumStatus LUM_CALL lumsPowx_64f_A26(const double* src, double b, double* dst, int len);
lumStatus LUM_CALL lumsPowx_64f_A50(const double* src, double b, double* dst, int len);
lumStatus LUM_CALL lumsPowx_64f_A53(const double* src, double b, double* dst, int len);

/* ---- Circular functions ---------------------------------------------------------------------- */

/* The sine, cosine and tangent of src radians, for finite arguments of any size. An infinity gives
 * a NaN and lumWarnDomain. A sine or cosine may pass 1 within its class. Results are those of
 * rounding to nearest, whatever the caller's mode.
 *
 * Large arguments and infinities take a slower method, and in most entry points NaNs do too. Up to
 * seven neighbours (lumsTan_64f_A53: 63) may go with them, whose results then differ within their
 * class. The magnitudes from which that happens, roughly:
 *
 *             32f                   A26 and A50   A53
 *   Sin       10000 (A11: 4000)     2^24          90112
 *   Cos       10000                 2^23          90112
 *   Tan       10000                 128000        128000
 *
 * lumsTan_64f_A26 and _A50 and lumsSinCos_64f_A50 set the x87 control word for their slower method,
 * and give the caller's back afterwards, as every function does. */
lumStatus LUM_CALL lumsSin_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsSin_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsSin_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsSin_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsSin_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsSin_64f_A53(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsCos_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCos_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCos_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCos_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsCos_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsCos_64f_A53(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsTan_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsTan_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsTan_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsTan_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsTan_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsTan_64f_A53(const double* src, double* dst, int len);

/* The sine and the cosine at once, into two different arrays, of which one may be src. The rules of
 * Cos hold, but A50 slows from 128000. An infinity gives two NaNs and one lumWarnDomain. */
lumStatus LUM_CALL lumsSinCos_32f_A11(const float* src, float* dstSin, float* dstCos, int len);
lumStatus LUM_CALL lumsSinCos_32f_A21(const float* src, float* dstSin, float* dstCos, int len);
lumStatus LUM_CALL lumsSinCos_32f_A24(const float* src, float* dstSin, float* dstCos, int len);
lumStatus LUM_CALL lumsSinCos_64f_A26(const double* src, double* dstSin, double* dstCos, int len);
lumStatus LUM_CALL lumsSinCos_64f_A50(const double* src, double* dstSin, double* dstCos, int len);
lumStatus LUM_CALL lumsSinCos_64f_A53(const double* src, double* dstSin, double* dstCos, int len);

/* cos src + i sin src, under the rules of Cos; but A53 slows from 65536, and there are no warnings:
 * an infinity gives two NaNs and lumOk. dst may not overlap src. */
lumStatus LUM_CALL lumsCIS_32fc_A11(const float* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsCIS_32fc_A21(const float* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsCIS_32fc_A24(const float* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsCIS_64fc_A26(const double* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsCIS_64fc_A50(const double* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsCIS_64fc_A53(const double* src, Complex64f* dst, int len);

/* ---- Arc sine and arc cosine ----------------------------------------------------------------- */

/* The arc sine of src, in [-pi/2, pi/2] and with the sign of src. Beyond +-1, the infinities
 * included: a NaN and lumWarnDomain. In single precision a NaN is returned unchanged, even a
 * signalling one. A53 counts on reciprocal square root estimates of 12 bits, as processors give
 * them; under an emulator with longer ones it may err by 1.3 ulp. */
lumStatus LUM_CALL lumsAsin_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAsin_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAsin_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAsin_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsAsin_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsAsin_64f_A53(const double* src, double* dst, int len);

/* The arc cosine of src, in [0, pi]; the float nearest pi lies just above it. Domain and warning
 * are those of lumsAsin, and A24 and A53 count on the same estimates. A11 returns a NaN unchanged.
 */
lumStatus LUM_CALL lumsAcos_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAcos_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAcos_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAcos_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsAcos_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsAcos_64f_A53(const double* src, double* dst, int len);

/* ---- Arc tangent and phase ------------------------------------------------------------------- */

/* The arc tangent of src, in [-pi/2, pi/2] and with the sign of src. The infinities give the
 * values nearest +-pi/2. No warnings. In A21 an infinity may change the last bits of its
 * neighbours' results. */
lumStatus LUM_CALL lumsAtan_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAtan_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAtan_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAtan_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsAtan_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsAtan_64f_A53(const double* src, double* dst, int len);

/* The angle of the point x = src2, y = src1, in [-pi, pi] and with the sign of y; the float nearest
 * pi lies just above it. A zero y gives +-0 if the sign bit of x is clear and +-pi if it is set,
 * also for a zero x. Two infinities give +-pi/4 or +-3pi/4. No warnings. Subnormals count even
 * under flush-to-zero and denormals-are-zero. A53 may err by 2 ulp in results below 2^-1020. In
 * A11, A50 and A53 the last bits of a result may depend on its neighbours. */
lumStatus LUM_CALL lumsAtan2_32f_A11(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsAtan2_32f_A21(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsAtan2_32f_A24(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsAtan2_64f_A26(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsAtan2_64f_A50(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsAtan2_64f_A53(const double* src1, const double* src2, double* dst, int len);

/* The phase of src: Atan2 of its imaginary and its real part, with the same special values and
 * bounds, though not always the same last bits. No warnings. dst may start where src does. */
lumStatus LUM_CALL lumsArg_32fc_A11(const Complex32f* src, float* dst, int len);
lumStatus LUM_CALL lumsArg_32fc_A21(const Complex32f* src, float* dst, int len);
lumStatus LUM_CALL lumsArg_32fc_A24(const Complex32f* src, float* dst, int len);
lumStatus LUM_CALL lumsArg_64fc_A26(const Complex64f* src, double* dst, int len);
lumStatus LUM_CALL lumsArg_64fc_A50(const Complex64f* src, double* dst, int len);
lumStatus LUM_CALL lumsArg_64fc_A53(const Complex64f* src, double* dst, int len);

/* ---- Error function and normal distribution -------------------------------------------------- */

/* The error function. It is odd bit for bit, zeros included, and +-1 from a magnitude of 3.9296875
 * (32f) or 5.9921875 (64f) up. No warnings. A NaN is made quiet; A24 and A53 clear its sign. */
lumStatus LUM_CALL lumsErf_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsErf_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsErf_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsErf_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsErf_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsErf_64f_A53(const double* src, double* dst, int len);

/* 1 - erf(src), accurate into the far tail. -infinity gives 2 and +infinity +0, without a warning.
 * A NaN is made quiet by A21, A24 and A53, and passed unchanged by the others. A26 is A50.
 *
 * The result is subnormal from 9.19454956 (32f) or above 26.543258454250978 (64f), and rounds to +0
 * from about 10.0541954 or 27.226017111108366. A53 gives lumWarnUnderflow for all of these. In the
 * other classes the warning depends on the element's neighbours and on len. They take blocks of 4
 * elements (A11: 8) from the first on, and warn only after the last whole block, and in a block
 * that holds a NaN or a magnitude above 10.0541954 (32f) or from 27.226028442382812 (64f). In those
 * places A21 and A24 give exactly 2 from -3.83250666 down; elsewhere the last bit may differ. */
lumStatus LUM_CALL lumsErfc_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsErfc_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsErfc_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsErfc_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsErfc_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsErfc_64f_A53(const double* src, double* dst, int len);

/* The standard normal distribution function, erfc(-src/sqrt(2))/2, accurate into the lower tail.
 * Below -14.1701851 (32f) or -38.485408335567335 (64f): +0 and lumWarnUnderflow. The subnormal
 * results above that bound come without a warning, as do +0 for -infinity and 1 for +infinity. A21
 * and A24 reach +0 a little earlier, below -14.1640625, also without a warning. */
lumStatus LUM_CALL lumsCdfNorm_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCdfNorm_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCdfNorm_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCdfNorm_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsCdfNorm_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsCdfNorm_64f_A53(const double* src, double* dst, int len);

/* ---- Inverse error function and normal quantile ---------------------------------------------- */

/* The y with erf(y) = src, for -1 < src < 1; a zero keeps its sign. At -1 and 1: the infinity of
 * that sign and lumWarnSingularity. Beyond them, the infinities included: a NaN and lumWarnDomain.
 * A subnormal result gives no warning. */
lumStatus LUM_CALL lumsErfInv_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsErfInv_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsErfInv_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsErfInv_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsErfInv_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsErfInv_64f_A53(const double* src, double* dst, int len);

/* The y with erfc(y) = src, for 0 < src < 2, subnormals included; 1 gives -0. Either zero gives
 * +infinity and 2 gives -infinity, with lumWarnSingularity. Beyond them, the infinities included: a
 * NaN and lumWarnDomain. Runs under the caller's exception masks. */
lumStatus LUM_CALL lumsErfcInv_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsErfcInv_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsErfcInv_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsErfcInv_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsErfcInv_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsErfcInv_64f_A53(const double* src, double* dst, int len);

/* The quantile of the standard normal distribution, for 0 < src < 1, subnormals included; 0.5 gives
 * +0. Either zero gives -infinity and 1 gives +infinity, with lumWarnSingularity. Beyond them, the
 * infinities included: a NaN and lumWarnDomain. Runs under the caller's exception masks. */
lumStatus LUM_CALL lumsCdfNormInv_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCdfNormInv_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCdfNormInv_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsCdfNormInv_64f_A26(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsCdfNormInv_64f_A50(const double* src, double* dst, int len);
lumStatus LUM_CALL lumsCdfNormInv_64f_A53(const double* src, double* dst, int len);

/* ---- Complex exponential --------------------------------------------------------------------- */

/* e^x (cos y + i sin y) for src = x + iy, with parts of any size. Each part is measured against its
 * own size. Fast gives the results of LA, and none heeds the caller's SSE rounding mode. Where y is
 * zero, the imaginary part is y. An infinite or NaN y gives NaNs, but for a real part of +infinity
 * if x is +infinity, and zeros if x is -infinity.
 *
 * The only warning is lumWarnOverflow: a part of the result is infinite, and x and y are finite and
 * nonzero. So e^(1000 + 0i) overflows without a warning. In A26 and A50, a |y| above 65536 can
 * change the last bits of neighbouring results. A26 and A50 set the x87 unit to round to nearest
 * for the elements that they finish one at a time, so that a caller's x87 rounding toward zero
 * can't turn an overflow into the largest double with lumOk. A53 and all of 32fc run under the
 * caller's SSE exception masks. */
lumStatus LUM_CALL lumsExp_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsExp_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsExp_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsExp_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsExp_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsExp_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* ---- Complex logarithm ----------------------------------------------------------------------- */

/* The principal natural logarithm ln|z| + i arg z, cut along the negative real axis, where the sign
 * of the zero part chooses the side. Each part keeps the class's bound against its own size, but
 * for the real part in double precision within 2^-70 of the unit circle, which has an absolute
 * error of up to 2^-120. Zero gives a real part of -infinity. An infinite part gives one of
 * +infinity, even beside a NaN. No warnings, not for zero either. In 64fc no class heeds the
 * caller's rounding mode. */
lumStatus LUM_CALL lumsLn_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsLn_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsLn_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsLn_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsLn_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsLn_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* ---- Complex square root --------------------------------------------------------------------- */

/* The principal square root of src = x + iy, cut along the negative real axis: the real part is
 * never negative, and the imaginary part has the sign of y, also where that is a zero. Each part is
 * measured against its own size. In 32fc Fast gives the results of LA; in 64fc all classes give
 * those of HA, whatever the caller's rounding mode.
 *
 * An infinite y gives +infinity + iy, even if x is a NaN. With an infinite x one part is infinite,
 * and the other is zero, or a NaN if y is one. No warnings. Runs under the caller's SSE exception
 * masks. */
lumStatus LUM_CALL lumsSqrt_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsSqrt_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsSqrt_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsSqrt_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsSqrt_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsSqrt_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* ---- Other complex functions ----------------------------------------------------------------- */

/* The three classes of each function here give the same results, computed in extended precision:
 * each part is within 1 ulp of its own size, rounded to nearest. On a branch cut the sign of the
 * zero part chooses the side, and an infinite part may decide a result although the other is a NaN.
 *
 * The only warning is lumWarnOverflow, from the functions that name it: a part of the result is
 * infinite, and every part of the input is finite and nonzero. So cosh(1000 + 0i) overflows without
 * a warning. All run under the caller's SSE exception masks and leave the SSE flags they raise. */

/* The principal common logarithm, cut along the negative real axis. Zero gives a real part of
 * -infinity, and an infinite part one of +infinity. */
lumStatus LUM_CALL lumsLog10_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsLog10_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsLog10_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsLog10_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsLog10_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsLog10_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* The principal power e^(b ln a), where a is src1 or src, and b is src2 or bRe + i bIm. The error
 * of each part is within 2 ulp of the result's modulus while |b ln a| <= 1000, and grows in
 * proportion beyond. There are no special cases but those of the logarithm, the product and the
 * exponential: 0^1 is 0, but 0^0 and 1^infinity are NaNs. May return lumWarnOverflow. */
lumStatus LUM_CALL lumsPow_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                    int len);
lumStatus LUM_CALL lumsPow_32fc_A21(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                    int len);
lumStatus LUM_CALL lumsPow_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                    int len);
lumStatus LUM_CALL lumsPow_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                    int len);
lumStatus LUM_CALL lumsPow_64fc_A50(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                    int len);
lumStatus LUM_CALL lumsPow_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                    int len);
lumStatus LUM_CALL lumsPowx_32fc_A11(const Complex32f* src, float bRe, float bIm, Complex32f* dst,
                                     int len);
lumStatus LUM_CALL lumsPowx_32fc_A21(const Complex32f* src, float bRe, float bIm, Complex32f* dst,
                                     int len);
lumStatus LUM_CALL lumsPowx_32fc_A24(const Complex32f* src, float bRe, float bIm, Complex32f* dst,
                                     int len);
lumStatus LUM_CALL lumsPowx_64fc_A26(const Complex64f* src, double bRe, double bIm, Complex64f* dst,
                                     int len);
lumStatus LUM_CALL lumsPowx_64fc_A50(const Complex64f* src, double bRe, double bIm, Complex64f* dst,
                                     int len);
lumStatus LUM_CALL lumsPowx_64fc_A53(const Complex64f* src, double bRe, double bIm, Complex64f* dst,
                                     int len);

/* sin(src) and cos(src), for parts of any size. An infinite real part gives a NaN in at least one
 * part of the result. May return lumWarnOverflow. */
lumStatus LUM_CALL lumsSin_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsSin_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsSin_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsSin_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsSin_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsSin_64fc_A53(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsCos_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsCos_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsCos_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsCos_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsCos_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsCos_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* tan(src), for parts of any size. An infinite imaginary part gives +-i whatever the real part is;
 * otherwise an infinite real part gives NaNs. */
lumStatus LUM_CALL lumsTan_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsTan_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsTan_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsTan_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsTan_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsTan_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* sinh(src) and cosh(src), for parts of any size. An infinite imaginary part gives a NaN in at
 * least one part of the result. May return lumWarnOverflow. */
lumStatus LUM_CALL lumsSinh_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsSinh_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsSinh_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsSinh_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsSinh_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsSinh_64fc_A53(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsCosh_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsCosh_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsCosh_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsCosh_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsCosh_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsCosh_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* tanh(src), for parts of any size. An infinite real part gives +-1 whatever the imaginary part is;
 * otherwise an infinite imaginary part gives NaNs. */
lumStatus LUM_CALL lumsTanh_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsTanh_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsTanh_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsTanh_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsTanh_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsTanh_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* The arc sine, with a real part in [-pi/2, pi/2], and the arc cosine, with one in [0, pi]. Both
 * are cut along the real axis beyond +-1. An infinite part gives an infinite imaginary part. */
lumStatus LUM_CALL lumsAsin_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAsin_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAsin_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAsin_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAsin_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAsin_64fc_A53(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAcos_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAcos_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAcos_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAcos_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAcos_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAcos_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* The arc tangent, with a real part in [-pi/2, pi/2], cut along the imaginary axis beyond +-i. The
 * poles +-i give an infinite imaginary part, and an infinite part gives a zero one. */
lumStatus LUM_CALL lumsAtan_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAtan_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAtan_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAtan_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAtan_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAtan_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* asinh(src), with an imaginary part in [-pi/2, pi/2], cut along the imaginary axis beyond +-i; and
 * acosh(src), with a real part of at least 0 and an imaginary part in [-pi, pi], cut along the real
 * axis below 1. An infinite part gives an infinite real part. */
lumStatus LUM_CALL lumsAsinh_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAsinh_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAsinh_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAsinh_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAsinh_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAsinh_64fc_A53(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAcosh_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAcosh_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAcosh_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAcosh_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAcosh_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAcosh_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* atanh(src), with an imaginary part in [-pi/2, pi/2], cut along the real axis beyond +-1. The
 * poles +-1 give an infinite real part, and an infinite part gives a zero one. */
lumStatus LUM_CALL lumsAtanh_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAtanh_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAtanh_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsAtanh_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAtanh_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
lumStatus LUM_CALL lumsAtanh_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

#ifdef __cplusplus
}
#endif

#endif /* LUMVM_H */
