"""The logarithms and powers of two that Pow and Powx read."""

from mpmath import log, mpf

from tablegen import (DOUBLE, SINGLE, TOWARD_ZERO, double_from_bits, powers_of_two, split,
                      split_bits, table, to_bits, to_double, to_multiple, write_header)

# log2(e), cut short. The last factor of each reduction includes it.
LOG2E_64 = double_from_bits(0x3ff7154740000000)
LOG2E_32 = mpf(369) / 256


def log2_rows(factors, high_part, fmt, scale=1, halve_from=None):
    """{c, high, low} for each factor c. From row `halve_from` on the kernel counts one more in the
    exponent, so that a base just below 1 cancels nothing."""
    for j, c in enumerate(factors):
        value = -log(c / scale * (2 if halve_from is not None and j >= halve_from else 1), 2)
        yield c, *split(value, high_part(value), fmt)


def around_one(last, step, first_below):
    """The centres that a window of fraction bits selects for a value near 1. Below 1 the same bits
    weigh half as much, and count up towards 1."""
    return [1 + j * step if j < first_below else 1 - (last - j) * step / 2 for j in range(last + 1)]


def stages(name, fmt, unit, log2e, centres, bits):
    def rows(stage, **options):
        scale = options.get("scale", 1)
        factors = [bits[stage](scale / centre) for centre in centres[stage]]
        return log2_rows(factors, lambda v: to_multiple(v, mpf(2) ** unit, TOWARD_ZERO), fmt,
                         **options)

    half = len(centres[0]) // 2
    return [
        table(f"{name}First", fmt.ctype, rows(0, halve_from=half),
              f"""{{c, high, low}}: high + low = -log2(c), less 1 from row {half} on. In all three
              stages high is a multiple of 2^{unit}, and the factors c are so short that their
              product is exact."""),
        table(f"{name}Second", fmt.ctype, rows(1), "{c, high, low}: high + low = -log2(c)."),
        table(f"{name}Third", fmt.ctype, rows(2, scale=log2e),
              "{c, high, low}: high + low = -log2(c/c0), where c0, of row 0, is close to log2(e).")]


def significant(bits):
    return lambda x: to_bits(x, bits)


write_header("power/tables/ln_rcp256_table.h", table(
    "lnRcp256Table", "double",
    [(to_double(log(1 + mpf(j) / 256)), to_double(mpf(256) / (256 + j))) for j in range(257)],
    "{logarithm, reciprocal} of 1 + j/256, each rounded to nearest."))

write_header("power/tables/log2_stages64.h", *stages(
    "log2Stages64", DOUBLE, -42, LOG2E_64,
    [[1 + mpf(j) / 32 for j in range(33)], around_one(32, mpf(2) ** -9, 15),
     around_one(128, mpf(2) ** -15, 61)],
    [significant(15), significant(15), significant(23)]))

write_header("power/tables/log2_stages32.h", *stages(
    "log2Stages32", SINGLE, -17, LOG2E_32,
    [[1 + mpf(j) / 8 for j in range(9)], around_one(8, mpf(2) ** -5, 3),
     around_one(16, mpf(2) ** -8, 5)],
    [significant(7), lambda x: to_multiple(x, mpf(2) ** -6), significant(10)]))

write_header("power/tables/log2_rcp1024_table.h", table(
    "log2Rcp1024Table", "double",
    log2_rows([to_bits(LOG2E_64 / (1 + mpf(j) / 1024), 23) for j in range(1025)],
              lambda v: to_bits(v, 21, TOWARD_ZERO), DOUBLE, scale=LOG2E_64, halve_from=512),
    """{c, high, low}: c = c0/(1 + j/1024) to 23 bits, where c0 is close to log2(e). high + low =
    -log2(c/c0), less 1 from row 512 on, with high cut to 21 bits."""))

write_header("power/tables/exp2_table128_pair.h", table(
    "exp2Table128Pair", "float", [split_bits(x, 23, fmt=SINGLE) for x in powers_of_two(128)],
    "{high, low}: 2^(j/128) = high + low, with high rounded to 23 bits."))

write_header("power/tables/exp2_table128_pair64.h", table(
    "exp2Table128Pair64", "double", [split_bits(x, 53) for x in powers_of_two(128)],
    "{high, low}: 2^(j/128) = high + low, with high rounded to nearest."))

CHORD_SCALE = double_from_bits(0x3feffffffc27dd9e)

write_header("power/tables/exp2_table2048.h", table(
    "exp2Table2048", "double", [to_double(CHORD_SCALE * x) for x in powers_of_two(2048)],
    """2^(j/2048), lowered by a relative 7.2e-9: half the error of the chord from one row to the
    next."""))
