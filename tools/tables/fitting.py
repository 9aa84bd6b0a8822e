"""Polynomial fits for the table scripts. Coefficients ascend, in t = x - centre.

    row = [to_double(c) for c in interpolate(f, low, high, degree, centre)]
    check_relative(f, row, low, high, centre, bound)
"""

import functools
import itertools

import mpmath
from mpmath import mpf


def binade_parts(first, parts):
    """(low, high) of so many equal parts of each binade from `first`, a power of two, for ever."""
    for binade in itertools.count():
        start = mpmath.ldexp(first, binade)
        for k in range(parts):
            yield start * (parts + k) / parts, start * (parts + k + 1) / parts


@functools.cache
def _chebyshev_cosines(count, prec):
    """Row k holds T_k at the zeros of T_count; row 1 is those zeros."""
    with mpmath.workprec(prec):
        return [[mpmath.cospi(mpf(k * (2 * i + 1)) / (2 * count)) for i in range(count)]
                for k in range(max(count, 2))]


def interpolate(f, low, high, degree, centre=0):
    """The polynomial that meets f at the Chebyshev nodes of [low, high]: close to the minimax one.

    The coefficients are not rounded, and f is never called at an end of the interval.
    """
    count = degree + 1
    middle, radius = (mpf(low) + high) / 2, (mpf(high) - low) / 2
    cosines = _chebyshev_cosines(count, mpmath.mp.prec)
    values = [f(middle + radius * node) for node in cosines[1]]
    weights = [mpmath.fdot(values, cosines[k]) * (2 if k else 1) / count for k in range(count)]

    # Sum the series in powers of t, by T_(k+1) = 2 s T_k - T_(k-1) with s = offset + slope t.
    offset, slope = (centre - middle) / radius, 1 / radius
    zeros = [mpf(0)] * count
    current, previous = ([mpf(1)] + zeros)[:count], ([offset, slope] + zeros)[:count]
    total = zeros
    for weight in weights:
        total = [c + weight * term for c, term in zip(total, current)]
        current, previous = [2 * (offset * c + slope * below) - p for c, below, p
                             in zip(current, [0] + current, previous)], current
    return total


def evaluate(coefficients, t):
    return mpmath.polyval(list(coefficients)[::-1], t)


def check_points(low, high, count):
    """count + 1 points of [low, high], its ends included, crowded at the ends like error peaks."""
    low, high = mpf(low), mpf(high)
    return [low + (high - low) * (1 - mpmath.cospi(mpf(i) / count)) / 2 for i in range(count + 1)]


def _samples(f, coefficients, low, high, centre, density):
    for x in check_points(low, high, density * len(coefficients)):
        yield f(x), evaluate(coefficients, x - centre)


def check_absolute(f, coefficients, low, high, centre, bound, density=4):
    """Asserts |P - f| < bound on [low, high], `density` times from one error peak to the next.

    Pass the coefficients as they are stored (a two-part one as its sum): P is evaluated exactly.
    """
    error = max(abs(p - y) for y, p in _samples(f, coefficients, low, high, centre, density))
    assert error < bound, f"{float(error):.3g} on [{low}, {high}]"


def check_relative(f, coefficients, low, high, centre, bound, density=4):
    """As check_absolute, for |P/f - 1|. Points where f is zero are left out."""
    samples = _samples(f, coefficients, low, high, centre, density)
    error = max(abs(p / y - 1) for y, p in samples if y)
    assert error < bound, f"{float(error):.3g} on [{low}, {high}]"


def minimax(f, low, high, powers, centre=0, scale=None):
    """The sum of the given powers of t with the least largest |P - f| / scale, by Remez exchange.

    The error is relative unless `scale` is given, and points where the scale is zero are left out.
    Without the power 0, t must not change sign. Powers that are not asked for get zeros.
    """
    powers = list(powers)
    count = len(powers) + 1
    # For each point of a grid: the powers of t, and f, all divided by the scale.
    grid = [([(x - centre) ** k / s for k in powers], f(x) / s)
            for x in check_points(low, high, 32 * count) if (s := (scale or f)(x))]
    peaks = [grid[(2 * i + 1) * len(grid) // (2 * count)] for i in range(count)]
    for _ in range(30):
        *solution, level = mpmath.lu_solve(
            [terms + [(-1) ** i] for i, (terms, _) in enumerate(peaks)], [y for _, y in peaks])
        errors = [(mpmath.fdot(solution, point[0]) - point[1], point) for point in grid]
        if max(abs(error) for error, _ in errors) < abs(level) * 1.000001:
            by_power = dict(zip(powers, solution))
            return [by_power.get(k, mpf(0)) for k in range(max(powers) + 1)]
        runs = [max(run, key=lambda e: abs(e[0]))
                for _, run in itertools.groupby(errors, key=lambda e: e[0] > 0)]
        while len(runs) > count:
            runs.pop(0 if abs(runs[0][0]) < abs(runs[-1][0]) else -1)
        peaks = [point for _, point in runs]
    raise ArithmeticError("the exchange does not settle")
