#!/usr/bin/env python3
"""Writes the text point files of every format that `vktool points` is tested on, and what it
must list for each, from the formats' own rules (field order, separators, fixed columns,
record types) -- never from the program's output.

Each file mixes the point lines with what real files carry besides: other record types,
comments, headers, blank lines, CR LF line ends, trailing blanks and overlong lines.

Run it from anywhere; it rewrites the files next to itself:
    python3 tests/data/points/make_cases.py
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
DESC_LEN = 20  # the editor's default description length, which vktool uses

# id, north, east, elevation (None: none), code, description
POINTS = [
    ("1", 5000.0, 2000.0, 100.25, "", "IRON PIN"),
    ("2", 5012.345678, 2003.5, None, "IP", "CORNER LOT 5"),
    ("A17", -123.5, 98765.4321, -4.75, "", "BENCH MARK"),
    ("10", 5100.0, 2100.0, 101.0, "FP", "A DESCRIPTION LONGER THAN TWENTY"),
    ("9", 4999.999, 1999.001, 99.5, "", ""),
]


def fixed(value):
    return "%.10f" % value


def listing(points, with_code=True):
    """The lines `vktool points` prints: ID, code, N, E, elevation, description, tab-separated."""
    out = []
    for pid, n, e, z, code, desc in points:
        out.append("\t".join([pid, code if with_code else "", fixed(n), fixed(e),
                              "" if z is None else fixed(z), desc[:DESC_LEN].strip()]))
    return "".join(line + "\n" for line in out)


def write(name, text):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(text.encode("latin-1"))


def ascii_file():
    lines = ["PT,NORTH,EAST,ELEV,DESC", ""]
    for i, (pid, n, e, z, code, desc) in enumerate(POINTS):
        rest = desc + (";" + code if code else "")
        elev = "0" if z is None else repr(z)
        if i % 2:
            lines.append("%s,  %s ,%s,  %s,%s   " % (pid, repr(n), repr(e), elev, rest))
        else:
            lines.append("%s,%s,%s,%s,%s" % (pid, repr(n), repr(e), elev, rest))
    lines.insert(3, "# exported " + "x" * 9000)
    return "\r\n".join(lines) + "\r\n"


def separated_file(prefix):
    lines = ["# StarNet style comment", "C PT1 5000 2000 ! fixed"]
    for pid, n, e, z, code, desc in POINTS:
        rest = desc + (";" + code if code else "")
        elev = "0.0" if z is None else repr(z)
        lines.append(prefix("   %s  %s\t%s   %s %s  " % (pid, repr(n), repr(e), elev, rest)))
    return "\r\n".join(lines) + "\r\n"


def geolab_file():
    def neo(body):
        return " NEO 00   " + body.lstrip()
    lines = [" TITLE   CONTROL FOR TRAVERSE 7", " PLH 00   1   45 10 0.0 -75 30 0.0"]
    return "\r\n".join(lines) + "\r\n" + separated_file(neo)


def sdr_number(value, width):
    text = "%.3f" % value
    return text.rjust(width)


def sdr_file(sdr33):
    idw, w = (16, 16) if sdr33 else (4, 10)
    lines = ["00NMSDR33 V04-04.02    01-Jan-26 00:00 113111" if sdr33 else "00NMSDR20 V03-05"]
    lines.append("10NMJOB7" + " " * 12 + "121111")
    for i, (pid, n, e, z, code, desc) in enumerate(POINTS):
        pid_field = pid.zfill(idw) if pid.isdigit() else pid.rjust(idw)
        elev = " " * w if z is None else sdr_number(z, w)
        if i == 2:
            # An instrument station: its instrument height comes before the description.
            record = "02TP" + pid_field + sdr_number(n, w) + sdr_number(e, w) + elev + sdr_number(1.55, w)
        else:
            record = "08KI" + pid_field + sdr_number(n, w) + sdr_number(e, w) + elev
        lines.append(record + desc[:16].ljust(16) + "   ")
        lines.append("09F1" + pid_field + pid_field + sdr_number(1.0, w) * 3)
    return "\r\n".join(lines) + "\r\n"


def sdr_points():
    out = []
    for pid, n, e, z, code, desc in POINTS:
        out.append((pid, round(n, 3), round(e, 3), None if z is None else round(z, 3), "", desc[:16]))
    return out


def main():
    write("points.asc", ascii_file())
    write("points.asc.out", listing(POINTS))
    write("points.pts", separated_file(lambda s: s))
    write("points.pts.out", listing(POINTS))
    write("points.neo", geolab_file())
    write("points.neo.out", listing(POINTS))
    write("sdr2x.dat", sdr_file(False))
    write("sdr2x.dat.out", listing(sdr_points(), with_code=False))
    write("sdr33.dat", sdr_file(True))
    write("sdr33.dat.out", listing(sdr_points(), with_code=False))
    write("empty.asc", "PT,NORTH,EAST\r\n\r\nno points here\r\n")


if __name__ == "__main__":
    main()
