"""The tables of Erfc: polynomials for erfc(a) e^(a^2) on equal parts of each binade."""

import mpmath
from mpmath import mpf

from fitting import interpolate, relative_error
from tablegen import TOWARD_ZERO, table, to_bits, to_double, write_header


def scaled_erfc(a):
    return mpmath.erfc(a) * mpmath.exp(a * a)


def intervals(first_binade, parts, count):
    """Everything below 2^first_binade, then the parts of the binades from there on."""
    ends = [mpf(0)] + [mpmath.ldexp(1 + mpf(i % parts) / parts, first_binade + i // parts)
                       for i in range(count)]
    return list(zip(ends, ends[1:]))


def checked(coefficients, low, high, centre, bound):
    error = relative_error(scaled_erfc, coefficients, low, high, centre)
    assert error < bound, f"[{low}, {high}): {float(error)}"
    return coefficients


def fit(low, high, degree, centre, bound):
    row = [to_double(c) for c in interpolate(scaled_erfc, low, high, degree, centre)]
    return checked(row, low, high, centre, bound)


def two_parts(x):
    high = to_bits(x, 26, TOWARD_ZERO)
    return [high, to_double(x - high)]


def fit_with_two_part_start(low, high):
    exact = interpolate(scaled_erfc, low, high, 13, low)
    constant, linear = two_parts(exact[0]), two_parts(exact[1])
    rest = [to_double(c) for c in exact[2:]]
    checked([sum(constant), sum(linear)] + rest, low, high, low, 1e-17)
    return constant + linear + rest


def cubics():
    first, *others = intervals(-6, 16, 150)
    root_pi = mpmath.sqrt(mpmath.pi)
    taylor = [to_double(c) for c in (1, -2 / root_pi, 1, -4 / (3 * root_pi))]
    return [checked(taylor, *first, 0, 1e-7)] + [fit(*ends, 3, 0, 1e-7) for ends in others]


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
