"""The arc tangents of the breakpoints that the scalar two-argument arc tangent reduces to."""

import mpmath

from tablegen import table, to_bits, to_double, write_header


def record(k):
    angle = mpmath.atan(mpmath.ldexp(1.75 if k % 2 else 1.25, k // 2 - 3))
    high = to_bits(angle, 26)
    return high, to_double(angle - high)


write_header("invtrig/tables/atan_breakpoints.h", table(
    "atanBreakpoints", "double", [record(k) for k in range(114)],
    """{high, low}: atan c = high + low, with high rounded to 26 bits. Row k is for the middle c of
    the k-th half of a binade from 1/8 on: 1.25/8, 1.75/8, 1.25/4, ..."""))
