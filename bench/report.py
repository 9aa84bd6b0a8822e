"""report.py TIMES: writes docs/performance.md and its chart from the output of the benchmark."""

import collections
import math
import pathlib
import re
import statistics
import sys

DOCS = pathlib.Path(__file__).resolve().parents[1] / "docs"
CLASSES = {"HA": "#1f5fa8", "LA": "#2a9d6f", "Fast": "#e08a1e"}
CLASS_OF_TAG = {"A21": "LA", "A50": "LA", "A11": "Fast", "A26": "Fast"}

Row = collections.namedtuple("Row", "name function type accuracy columns lead")


def read_rows(path):
    for line in path.read_text().splitlines():
        if line.startswith("lums"):
            name, *columns = line.split()
            function, element, *tag = name.removeprefix("lums").split("_")
            lead = None if columns[-1] == "-" else float(columns[-1])
            yield Row(name, function, element, CLASS_OF_TAG.get("".join(tag), "HA"), columns, lead)


def chart(rows):
    """A line for each function, a panel for each precision, and a dot for each class."""
    functions = sorted({row.function for row in rows})
    left, panel, gap, top, pitch = 90, 350, 44, 56, 16
    low, high = -2, 5  # the axis runs over these powers of two
    bottom = top + pitch * len(functions)

    def x_of(element, lead):
        place = (min(max(math.log2(lead), low), high) - low) / (high - low)
        return round(left + (panel + gap) * (element == "64f") + panel * place, 1)

    def text(x, y, anchor, words):
        return f'<text x="{x}" y="{y}" text-anchor="{anchor}">{words}</text>'

    shapes = ['<rect width="100%" height="100%" fill="white"/>']
    for k, function in enumerate(functions):
        y = top + pitch * k
        if k % 2 == 0:
            shapes.append(f'<rect y="{y}" width="100%" height="{pitch}" fill="#f3f4f6"/>')
        shapes.append(text(left - 12, y + 12, "end", function))
    for element in ("32f", "64f"):
        shapes.append(text(x_of(element, 2 ** ((low + high) / 2)), top - 24, "middle", element))
        for power in range(low, high + 1):
            x, colour = x_of(element, 2**power), "#333" if power == 0 else "#d0d3d8"
            shapes.append(f'<path d="M{x} {top}V{bottom}" stroke="{colour}"/>')
            shapes.append(text(x, top - 6, "middle", f"{2**power:g}×"))
    for k, (accuracy, colour) in enumerate(CLASSES.items()):
        shapes.append(f'<circle cx="{left + 60 * k}" cy="12" r="4" fill="{colour}"/>')
        shapes.append(text(left + 60 * k + 8, 16, "start", accuracy))
    for row in rows:
        y = top + pitch * functions.index(row.function) + pitch // 2
        shapes.append(f'<circle cx="{x_of(row.type, row.lead)}" cy="{y}" r="4" '
                      f'fill="{CLASSES[row.accuracy]}" fill-opacity="0.85"/>')
    return "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" width="{left + 2 * (panel + gap)}" '
                      f'height="{bottom + 8}" font-family="sans-serif" font-size="11">',
                      *shapes, "</svg>\n"])


def summary(title, rows):
    leads = [row.lead for row in rows]
    return (f"| {title} | {len(leads)} | {statistics.geometric_mean(leads):.2f} | "
            f"{sum(lead < 1 for lead in leads)} |")


def main():
    rows = list(read_rows(pathlib.Path(sys.argv[1])))
    real = [row for row in rows if row.lead and not row.type.endswith("c")]
    complex_rows = [row for row in rows if row.lead and row.type.endswith("c")]
    processor = re.search(r"model name\s*: (.*)", pathlib.Path("/proc/cpuinfo").read_text())[1]
    (DOCS / "performance.svg").write_text(chart(real))
    (DOCS / "performance.md").write_text("\n".join([f"""# Performance

Written by `make performance`; do not edit.

**These are the times of the x86-64 host build**, on one core of an {processor}. The 32-bit DLL is
compiled from the same sources, but has half as many registers and is unrolled less. It can't be timed
under an emulator.

The peers are a loop over the C library's function (or over the plain operation), and SLEEF's SSE2
function of the same class. The lead is the faster peer's time over ours, in one run, on 1,024
ordinary elements. The C library uses the newest instructions that the processor has; lumVM keeps to
SSE3. The complex functions that are behind are mostly those that work in extended or doubled
precision, to keep each part of a result within an ulp.

| entry points with a peer | count | geometric mean lead | behind |
|---|---|---|---|""",
        summary("real", real),
        *(summary(f"real, {name}", [row for row in real if row.accuracy == name]) for name in CLASSES),
        summary("complex", complex_rows), """
![The lead of each real entry point over its faster peer](performance.svg)

## Nanoseconds an element

| entry point | at 8 | at 1,024 | at 1,048,576 | C library | SLEEF | lead |
|---|--:|--:|--:|--:|--:|--:|""",
        *(f"| `{row.name}` | {' | '.join(row.columns)} |" for row in rows), ""]))


main()
