"""The tables of 2^(j/N) that the exponential-type kernels read."""

from tablegen import (DOUBLE, NEAREST, SINGLE, TOWARD_ZERO, double_bits, float_bits, powers_of_two,
                      split_bits, table, to_double, to_float, write_header)


def split_relative(x, mode, fmt):
    high = fmt.rounded(x, mode)
    return high, fmt.rounded((x - high) / high)


write_header("explog/tables/exp2_table64.h", table(
    "exp2Table64", "double", [split_bits(x, 53) for x in powers_of_two(64)],
    "{high, low}: 2^(j/64) = high + low, with high rounded to nearest."))

write_header("explog/tables/exp2_table64_rel.h", table(
    "exp2Table64Rel", "double", [split_relative(x, NEAREST, DOUBLE) for x in powers_of_two(64)],
    "{high, relativeLow}: 2^(j/64) = high (1 + relativeLow), with high rounded to nearest."))

write_header("explog/tables/exp2_table64_trunc.h", table(
    "exp2Table64Trunc", "double",
    [split_bits(x, 45, TOWARD_ZERO) for x in powers_of_two(64)],
    "{high, low}: 2^(j/64) = high + low, with high cut to 45 bits."))

write_header("explog/tables/exp2_table128_float.h", table(
    "exp2Table128Float", "float",
    [split_relative(x, TOWARD_ZERO, SINGLE) for x in powers_of_two(128)],
    "{high, relativeLow}: 2^(j/128) = high (1 + relativeLow), with high cut toward zero."))

write_header("explog/tables/exp2_table128_mant32.h", table(
    "exp2Table128Mant32", "uint32_t", [float_bits(to_float(x)) % 2**23 for x in powers_of_two(128)],
    "The fraction field of the float nearest 2^(j/128), to be ORed into a power of two."))

write_header("explog/tables/exp2_table128_mant.h", table(
    "exp2Table128Mant", "uint64_t", [double_bits(to_double(x)) % 2**52 for x in powers_of_two(128)],
    "The fraction field of the double nearest 2^(j/128), to be ORed into a power of two."))

write_header("explog/tables/exp2_table128.h", table(
    "exp2Table128", "double", [to_double(x) for x in powers_of_two(128)],
    "2^(j/128), rounded to nearest."))

write_header("explog/tables/exp2_table128_split.h", table(
    "exp2Table128Split", "double", [split_bits(x, 26) for x in powers_of_two(128)],
    "{high, low}: 2^(j/128) = high + low, with high rounded to 26 bits."))

write_header("explog/tables/exp2_table64_split32.h", table(
    "exp2Table64Split32", "float", [split_bits(x, 12, fmt=SINGLE) for x in powers_of_two(64)],
    "{high, low}: 2^(j/64) = high + low, with high rounded to 12 bits."))
