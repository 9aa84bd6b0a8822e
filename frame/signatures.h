// The argument list of each shape that functions.def names, as parameters and as arguments.
#pragma once

#include "lumvm.h"

// Token pasting picks a parameter list by shape and type suffix, and by shape alone the argument
// list that forwards those parameters by name.
#define LUM_ELEMENT_32f float
#define LUM_ELEMENT_64f double
#define LUM_ELEMENT_32fc Complex32f
#define LUM_ELEMENT_64fc Complex64f

// The real scalar inside an element, which for a real type is the element itself.
#define LUM_PART_32f float
#define LUM_PART_64f double
#define LUM_PART_32fc float
#define LUM_PART_64fc double

// TO_REAL with 32fc gives (const Complex32f* src, float* dst, int len).
#define LUM_PARAMETERS(shape, type) LUM_PARAMETERS_##shape(LUM_ELEMENT_##type, LUM_PART_##type)
// The names here must match the parameter list of the same shape.
#define LUM_ARGUMENTS(shape) LUM_ARGUMENTS_##shape

// clang-format off
#define LUM_PARAMETERS_ONE_SOURCE(T, Part) (const T* src, T* dst, int len)
#define LUM_PARAMETERS_TO_REAL(T, Part) (const T* src, Part* dst, int len)
#define LUM_PARAMETERS_FROM_REAL(T, Part) (const Part* src, T* dst, int len)
#define LUM_PARAMETERS_TWO_SOURCES(T, Part) (const T* src1, const T* src2, T* dst, int len)
#define LUM_PARAMETERS_TWO_DESTINATIONS(T, Part) (const T* src, T* dst1, T* dst2, int len)
#define LUM_PARAMETERS_REAL_SCALAR(T, Part) (const T* src, Part b, T* dst, int len)
// The scalar comes as two parts, while runKernel takes it as one Element.
#define LUM_PARAMETERS_COMPLEX_SCALAR(T, Part) (const T* src, Part bRe, Part bIm, T* dst, int len)
// clang-format on

#define LUM_ARGUMENTS_ONE_SOURCE (src, dst, len)
#define LUM_ARGUMENTS_TO_REAL (src, dst, len)
#define LUM_ARGUMENTS_FROM_REAL (src, dst, len)
#define LUM_ARGUMENTS_TWO_SOURCES (src1, src2, dst, len)
#define LUM_ARGUMENTS_TWO_DESTINATIONS (src, dst1, dst2, len)
#define LUM_ARGUMENTS_REAL_SCALAR (src, b, dst, len)
#define LUM_ARGUMENTS_COMPLEX_SCALAR (src, bRe, bIm, dst, len)
