// The angle of the point (x, y) by the x87 unit's own instruction, rounded once from 64 bits,
// whatever the precision control says. It takes any input. As in x87_log.h, the operands go through
// memory, and the compiler must not hold Extended values across it.
#pragma once

namespace lumvm::x87 {

inline float atan2(float y, float x) {
  asm volatile("flds %0; flds %1; fpatan; fstps %0" : "+m"(y) : "m"(x));
  return y;
}

inline double atan2(double y, double x) {
  asm volatile("fldl %0; fldl %1; fpatan; fstpl %0" : "+m"(y) : "m"(x));
  return y;
}

}  // namespace lumvm::x87
