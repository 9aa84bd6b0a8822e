// Logarithms and the arc tangent by the x87 unit's own instructions, rounded once from 64 bits,
// whatever the precision control says. They take any input.
//
// The operands go through memory, so that a file needs no Extended for these. They take two of the
// unit's registers behind the compiler's back, so it must not hold Extended values across them.
#pragma once

namespace lumvm::x87 {

// A zero gives -infinity, a negative number the default NaN, and a NaN comes back quiet.

inline double ln(double x) {
  asm volatile("fldln2; fldl %0; fyl2x; fstpl %0" : "+m"(x));
  return x;
}

inline double log10(double x) {
  asm volatile("fldlg2; fldl %0; fyl2x; fstpl %0" : "+m"(x));
  return x;
}

// factor log2(x)
inline float scaledLog2(float factor, float x) {
  asm volatile("flds %1; flds %0; fyl2x; fstps %0" : "+m"(x) : "m"(factor));
  return x;
}

// The angle of the point (x, y).

inline float atan2(float y, float x) {
  asm volatile("flds %0; flds %1; fpatan; fstps %0" : "+m"(y) : "m"(x));
  return y;
}

inline double atan2(double y, double x) {
  asm volatile("fldl %0; fldl %1; fpatan; fstpl %0" : "+m"(y) : "m"(x));
  return y;
}

}  // namespace lumvm::x87
