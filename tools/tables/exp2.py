"""The tables of 2^(j/N) that the exponential-type kernels read."""

from mpmath import mpf

from tablegen import (TOWARD_ZERO, double_bits, float_bits, table, to_bits, to_double, to_float,
                      write_header)


def powers(n):
    return [2 ** (mpf(j) / n) for j in range(n)]


def absolute_pair(x, high, rounder=to_double):
    return high, rounder(x - high)


def relative_pair(x, high, rounder):
    return high, rounder((x - high) / high)


write_header("explog/tables/exp2_table64.h", table(
    "exp2Table64", "double", [absolute_pair(x, to_double(x)) for x in powers(64)],
    "{high, low}: 2^(j/64) = high + low, with high rounded to nearest."))

write_header("explog/tables/exp2_table64_rel.h", table(
    "exp2Table64Rel", "double", [relative_pair(x, to_double(x), to_double) for x in powers(64)],
    "{high, relativeLow}: 2^(j/64) = high (1 + relativeLow), with high rounded to nearest."))

write_header("explog/tables/exp2_table64_trunc.h", table(
    "exp2Table64Trunc", "double",
    [absolute_pair(x, to_bits(x, 45, TOWARD_ZERO)) for x in powers(64)],
    "{high, low}: 2^(j/64) = high + low, with high cut to 45 bits."))

write_header("explog/tables/exp2_table128_float.h", table(
    "exp2Table128Float", "float",
    [relative_pair(x, to_float(x, TOWARD_ZERO), to_float) for x in powers(128)],
    "{high, relativeLow}: 2^(j/128) = high (1 + relativeLow), with high cut toward zero."))

write_header("explog/tables/exp2_table128_mant32.h", table(
    "exp2Table128Mant32", "uint32_t", [float_bits(to_float(x)) % 2**23 for x in powers(128)],
    "The fraction field of the float nearest 2^(j/128), to be ORed into a power of two."))

write_header("explog/tables/exp2_table128_mant.h", table(
    "exp2Table128Mant", "uint64_t", [double_bits(to_double(x)) % 2**52 for x in powers(128)],
    "The fraction field of the double nearest 2^(j/128), to be ORed into a power of two."))

write_header("explog/tables/exp2_table128.h", table(
    "exp2Table128", "double", [to_double(x) for x in powers(128)],
    "2^(j/128), rounded to nearest."))

write_header("explog/tables/exp2_table128_split.h", table(
    "exp2Table128Split", "double", [absolute_pair(x, to_bits(x, 26)) for x in powers(128)],
    "{high, low}: 2^(j/128) = high + low, with high rounded to 26 bits."))

write_header("explog/tables/exp2_table64_split32.h", table(
    "exp2Table64Split32", "float", [absolute_pair(x, to_bits(x, 12), to_float) for x in powers(64)],
    "{high, low}: 2^(j/64) = high + low, with high rounded to 12 bits."))
