"""The tables of Erfc: polynomials for erfc(a) e^(a^2) on equal parts of each binade."""

import itertools

from mpmath import erfc, exp, ldexp, mpf, pi, sqrt

from fitting import binade_parts, check_relative, interpolate
from tablegen import TOWARD_ZERO, split_bits, table, to_double, write_header


def scaled_erfc(a):
    return erfc(a) * exp(a * a)


def intervals(first_binade, parts, count):
    """Everything below 2^first_binade, then the parts of the binades from there on."""
    first = ldexp(1, first_binade)
    return [(mpf(0), first), *itertools.islice(binade_parts(first, parts), count - 1)]


def fit(low, high, degree, centre, bound):
    row = [to_double(c) for c in interpolate(scaled_erfc, low, high, degree, centre)]
    check_relative(scaled_erfc, row, low, high, centre, bound)
    return row


def fit_with_two_part_start(low, high):
    exact = interpolate(scaled_erfc, low, high, 13, low)
    constant, linear = (split_bits(c, 26, TOWARD_ZERO) for c in exact[:2])
    rest = [to_double(c) for c in exact[2:]]
    check_relative(scaled_erfc, [sum(constant), sum(linear)] + rest, low, high, low, 1e-17)
    return [*constant, *linear, *rest]


def cubics():
    first, *others = intervals(-6, 16, 150)
    root_pi = sqrt(pi)
    taylor = [to_double(c) for c in (1, -2 / root_pi, 1, -4 / (3 * root_pi))]
    check_relative(scaled_erfc, taylor, *first, 0, 1e-7)
    return [taylor] + [fit(*ends, 3, 0, 1e-7) for ends in others]


def quarters(count):
    return intervals(-2, 4, count)


QUARTERS = """Row 0 is for a below 1/4, the others for the quarters of the binades from there on.
    Coefficients ascend, in a less the start of its interval."""

write_header(
    "special/tables/erfc_fits32.h",
    table("erfcCubics", "double", cubics(),
          """erfc(a) e^(a^2) within a relative 1e-7. Row 0 is the Taylor series, for a below 1/64;
          the others are for the sixteenths of the binades from there on. Coefficients ascend, in a
          itself."""),
    table("erfcSextics", "double", [fit(low, high, 6, low, 3e-9) for low, high in quarters(23)],
          f"erfc(a) e^(a^2) within a relative 3e-9. {QUARTERS}"))

write_header(
    "special/tables/erfc_fits64.h",
    table("erfcFits64", "double", [fit(low, high, 12, low, 2e-16) for low, high in quarters(28)],
          f"erfc(a) e^(a^2) within a relative 2e-16. {QUARTERS}"),
    table("erfcTwoPartFits64", "double", [fit_with_two_part_start(*ends) for ends in quarters(28)],
          f"""erfc(a) e^(a^2) within a relative 1e-17. {QUARTERS} The first two take two columns
          each: 26 leading bits, and the rest."""))
