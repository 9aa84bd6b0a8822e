"""The seeds from which the scalar routines refine a square root."""

from mpmath import mpf, sqrt

from tablegen import table, to_multiple, write_header

left_ends = [1 + mpf(j) / 256 for j in range(256)] + [2 + mpf(j) / 128 for j in range(257)]

write_header("arith/tables/rsqrt_seed_table.h", table(
    "rsqrtSeedTable", "double", [to_multiple(1 / sqrt(m), mpf(2) ** -11) for m in left_ends],
    """1/sqrt(m) to the nearest multiple of 2^-11, at 256 even steps of m from 1 to 2 and 256 more
    from 2 to 4. The index is the parity of an exponent, followed by 8 fraction bits."""))
