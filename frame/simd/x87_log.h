// Logarithms by the x87 unit's own instruction, rounded once from 64 bits. They take any input: a
// zero gives -infinity, a negative number the default NaN, and a NaN comes back quiet.
//
// The operands go through memory, so that a file needs no Extended for these. They take two of the
// unit's registers behind the compiler's back, so it must not hold Extended values across them.
#pragma once

namespace lumvm::x87 {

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

}  // namespace lumvm::x87
