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

#include "lumvm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The library's version and processor path. The record is constant and never NULL. */
const lumLibVersion* LUM_CALL lumvmGetLibVersion(void);

/* ---- Real arithmetic ------------------------------------------------------------------------- */

/* src1 + src2, src1 - src2, src1 * src2 and src * src: one IEEE operation, in the caller's rounding
 * and underflow modes. No warnings. A destination that overlaps a source in part gets the results
 * of taking the elements one at a time in ascending order. */
lumStatus LUM_CALL lumsAdd_32f_A24(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsAdd_64f_A53(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsSub_32f_A24(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsSub_64f_A53(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsMul_32f_A24(const float* src1, const float* src2, float* dst, int len);
lumStatus LUM_CALL lumsMul_64f_A53(const double* src1, const double* src2, double* dst, int len);
lumStatus LUM_CALL lumsSqr_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsSqr_64f_A53(const double* src, double* dst, int len);

/* |src|. A NaN is made quiet and keeps its sign. No warnings. Runs under the caller's exception
 * masks. */
lumStatus LUM_CALL lumsAbs_32f_A24(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsAbs_64f_A53(const double* src, double* dst, int len);

/* ---- Division and reciprocal ----------------------------------------------------------------- */

/* ---- Rounding -------------------------------------------------------------------------------- */

/* ---- Complex modulus ------------------------------------------------------------------------- */

/* ---- Complex arithmetic ---------------------------------------------------------------------- */

/* The conjugate: only the sign bit of the imaginary part changes. No warnings. */
lumStatus LUM_CALL lumsConj_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
lumStatus LUM_CALL lumsConj_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* ---- Exponentials ---------------------------------------------------------------------------- */

/* e^src. From 88.7228394 up: +infinity and lumWarnOverflow. From -87.3365479 down: a subnormal or
 * +0, and lumWarnUnderflow. The infinities give +infinity and +0 without a warning. */
lumStatus LUM_CALL lumsExp_32f_A11(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsExp_32f_A21(const float* src, float* dst, int len);
lumStatus LUM_CALL lumsExp_32f_A24(const float* src, float* dst, int len);

/* ---- Logarithms ------------------------------------------------------------------------------ */

/* ---- Hyperbolic functions -------------------------------------------------------------------- */

/* ---- Inverse hyperbolic functions ------------------------------------------------------------ */

/* ---- Square roots and hypotenuse ------------------------------------------------------------- */

/* ---- Cube roots ------------------------------------------------------------------------------ */

/* ---- Powers ---------------------------------------------------------------------------------- */

/* ---- Circular functions, single precision ---------------------------------------------------- */

/* ---- Circular functions, double precision ---------------------------------------------------- */

/* ---- Inverse circular functions -------------------------------------------------------------- */

/* ---- Two-argument arc tangent and phase ------------------------------------------------------ */

/* ---- Error function and normal distribution -------------------------------------------------- */

/* ---- Inverse error function and normal quantile ---------------------------------------------- */

/* ---- Complex exponential --------------------------------------------------------------------- */

/* ---- Complex logarithm ----------------------------------------------------------------------- */

/* ---- Complex square root --------------------------------------------------------------------- */

/* ---- Other complex functions ----------------------------------------------------------------- */

#ifdef __cplusplus
}
#endif

#endif /* LUMVM_H */
