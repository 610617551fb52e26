#!/usr/bin/env python3
"""Builds the map check golden cases from the file format's column tables, independently of the
program's code: each case holds input.vkm (written with the quirks found in real files), and the
expected `vktool dump` listing, `vktool rewrite` output, standard error text and exit status.
Run it from this folder to regenerate the cases."""

import importlib.util
import os

# The listing quotes values as the raw data listing does: the raw cases' generator has the rule.
_raw_spec = importlib.util.spec_from_file_location(
    "raw_cases", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "raw", "make_cases.py"))
_raw = importlib.util.module_from_spec(_raw_spec)
_raw_spec.loader.exec_module(_raw)
q = _raw.q

EOF_CHAR = "\x1a"

# Header columns: (offset, width) of each field; every other position is a blank.
H_JOB, H_OPER, H_DATE, H_NOTE = (0, 15), (16, 20), (37, 8), (46, 80)
H_DESCLEN, H_RECLEN, H_VERSION, H_COUNT = (127, 3), (131, 3), (135, 10), (146, 10)
# The header column of each options bit, bit 0 first.
H_BITS = [159, 163, 165, 161, 167, 157]
# Data columns: (offset, width, right-aligned) of bearing, distance, radius, arc, chord, central
# angle and code; the description starts at 64.
D_COLS = [(0, 9, True), (10, 9, True), (20, 9, True), (30, 9, True), (40, 9, True), (50, 9, True),
          (60, 4, False)]
D_DESC = 64
NAMES = ["bearing", "distance", "radius", "arc-length", "chord", "central-angle", "code", "description"]


def put(line, at, width, text, right=False):
    text = text[:width]
    text = text.rjust(width) if right else text.ljust(width)
    return line[:at] + text + line[at + width:]


def header(job="", oper="", date="", note="", d=20, version="VER 1.0", count=0, bits="111111",
           desclen_text=None, reclen_text=None, count_text=None, length=498):
    """bits: the six option digits, bit 0 first, written as given (any character)."""
    line = " " * length
    line = put(line, *H_JOB, job)
    line = put(line, *H_OPER, oper)
    line = put(line, *H_DATE, date)
    line = put(line, *H_NOTE, note)
    line = put(line, *H_DESCLEN, desclen_text if desclen_text is not None else str(d))
    line = put(line, *H_RECLEN, reclen_text if reclen_text is not None else str(d + 66))
    line = put(line, *H_VERSION, version)
    line = put(line, *H_COUNT, count_text if count_text is not None else str(count))
    for bit, ch in enumerate(bits):
        line = line[:H_BITS[bit]] + ch + line[H_BITS[bit] + 1:]
    return line


def data(fields, d=20, raw=None):
    """A data line of 64 + d characters from the eight field texts; raw gives the exact text of
    a column (with its blanks) instead of the aligned one."""
    line = " " * (64 + d)
    for i, (at, width, right) in enumerate(D_COLS):
        if raw and i in raw:
            line = line[:at] + raw[i].ljust(width)[:width] + line[at + width:]
        else:
            line = put(line, at, width, fields[i], right)
    desc = raw[7] if raw and 7 in raw else fields[7]
    return (line[:D_DESC] + desc.ljust(d))[:64 + d]


def kind(distance):
    if distance == "":
        return 24, "Tang Curve"
    if distance.lower() in ("c", "r"):
        return 25, "NTng Curve"
    return 23, "Line"


def dump_header(job="", oper="", date="", note="", d=20, version="VER 1.0", count=0, options=63):
    return ("header job=%s operator=%s date=%s note=%s desclen=%d version=%s count=%d options=%d\n"
            % (q(job), q(oper), q(date), q(note), d, q(version), count, options))


def dump_records(recs):
    out = ""
    for i, fields in enumerate(recs, 1):
        t, name = kind(fields[1])
        out += "%d %d %s %s\n" % (i, t, name, " ".join("%s=%s" % (n, q(v)) for n, v in zip(NAMES, fields)))
    return out


def saved(hdr_args, recs, d=20):
    hdr_args = dict(hdr_args, d=d)
    lines = [header(count=len(recs), **hdr_args)] + [data(f, d) for f in recs]
    return "".join(l + "\r\n" for l in lines) + EOF_CHAR * (64 + d)


def write_case(name, input_bytes, dump=None, rewrite=None, *status):
    """A case folder as the raw cases' generator writes one (see write_case there), with the
    input and the rewritten file named input.vkm and rewrite.vkm."""
    _raw.write_case(name, input_bytes, dump, rewrite, *status)
    for stem in ("input", "rewrite"):
        vkr, vkm = os.path.join(name, stem + ".vkr"), os.path.join(name, stem + ".vkm")
        if os.path.exists(vkm):
            os.remove(vkm)
        if os.path.exists(vkr):
            os.rename(vkr, vkm)


LOT = [
    ["145.3020", "120.500", "", "", "", "", "IP", "IRON PIN"],
    ["", "", "50.000", "25.000", "", "", "IP", "PC"],
    ["290.0000", "R", "30.000", "", "", "45.0000", "", ""],
    ["312.1500", "c", "", "", "42.100", "60.0000", "CURV", "RADIAL"],
    ["4.0512", "C", "80.0", "12.5", "", "", "", "NTC"],
    ["388.0000", "r", "", "15.000", "", "20.0000", "", ""],
    ["245.0000", "cc", "", "", "", "", "", "NOT A MARKER"],
    ["*12x*", "9.5", "", "", "", "", "", "MARKED BEARING"],
]


def courses():
    """Every kind of course, fields placed as real files carry them: left-aligned numbers, blanks
    around texts, LF and CR LF line ends."""
    d = 20
    hdr = dict(job="LOT 7", oper="SURVEYOR", date="03/04/26", note="Lot 7 deed courses", d=d, bits="111111")
    raw = {0: {0: "145.3020 "}, 1: {6: " IP ", 7: "  PC"}, 3: {1: "c"}}
    lines = [header(count=len(LOT), **hdr)]
    for i, f in enumerate(LOT):
        lines.append(data(f, d, raw.get(i)))
    ends = ["\r\n", "\n", "\r\n", "\r\n", "\n", "\r\n", "\r\n", "\r\n", "\n"]
    input_bytes = "".join(l + e for l, e in zip(lines, ends)) + EOF_CHAR * (64 + d)
    dump = dump_header(job="LOT 7", oper="SURVEYOR", date="03/04/26", note="Lot 7 deed courses", d=d,
                       count=len(LOT)) + dump_records(LOT)
    write_case("courses", input_bytes, dump, saved(hdr, LOT, d))


def wrong_lengths():
    """Lines one short or one long, empty lines and an end-of-file line in the middle are dropped;
    the lines after it are still read. The header's count (99) limits nothing."""
    d = 20
    keep = [["1.0000", "10.0", "", "", "", "", "", "FIRST"],
            ["2.0000", "20.0", "", "", "", "", "", "AFTER EOF"]]
    lines = [header(job="LEN", d=d, count=99),
             data(keep[0], d),
             data(keep[0], d)[:-1],
             data(keep[0], d) + "X",
             "",
             EOF_CHAR * (64 + d),
             EOF_CHAR + "x" * (63 + d),
             data(keep[1], d)]
    input_bytes = "\r\n".join(lines)
    dump = dump_header(job="LEN", d=d, count=99) + dump_records(keep)
    write_case("wrong_lengths", input_bytes, dump, saved(dict(job="LEN", d=d), keep, d))


def desc_len(d):
    recs = [["145.3020", "100.0", "", "", "", "", "CODE", ("DESCRIPTION " * 10)[:d].strip()],
            ["", "", "10.0", "", "5.0", "", "", ""]]
    input_bytes = "".join(l + "\r\n" for l in [header(job="DL", d=d)] + [data(f, d) for f in recs])
    input_bytes += EOF_CHAR * (64 + d)
    dump = dump_header(job="DL", d=d, count=0) + dump_records(recs)
    write_case("desc_len_%d" % d, input_bytes, dump, saved(dict(job="DL", d=d), recs, d))


def odd_header():
    """Option digits other than 0 and 1 count by their lowest bit; the description length and
    count fields are read as numbers up to their first non-digit; a header longer than 498
    characters is still a header; the record length field is never read."""
    d = 20
    recs = [["380.0000", "12.345", "", "", "", "", "", ""]]
    # Option digits, bit 0 first: "2" -> 0, " " -> 0, "9" -> 1, "x" -> 0, "7" -> 1, "3" -> 1.
    hdr_line = header(job="ODD", oper="OP", version="VERSION 2.5X", d=d, bits="2 9x73", desclen_text="20x",
                      reclen_text="zzz", count_text="abc", length=530)
    input_bytes = hdr_line + "\r\n" + data(recs[0], d) + "\r\n"
    options = 4 + 16 + 32
    dump = dump_header(job="ODD", oper="OP", version="VERSION 2.", d=d, count=0, options=options) + dump_records(recs)
    out_bits = "001011"
    rewrite = saved(dict(job="ODD", oper="OP", version="VERSION 2.", d=d, bits=out_bits), recs, d)
    write_case("odd_header", input_bytes, dump, rewrite)


def negative_desc_len():
    """A negative description length takes the default one (20); lines are read at that length."""
    recs = [["110.0000", "5.0", "", "", "", "", "", "READ AT 20"]]
    input_bytes = header(job="NEG", desclen_text="-5") + "\r\n" + data(recs[0], 20) + "\r\n" + \
        data(recs[0], 20)[:59] + "\r\n"
    dump = dump_header(job="NEG", d=20, count=0) + dump_records(recs)
    write_case("negative_desc_len", input_bytes, dump, saved(dict(job="NEG", d=20), recs, 20))


def headers_only():
    only = header(job="ONLY", oper="OP", d=20) + "\r\n" + EOF_CHAR * 84
    write_case("header_only", only, dump_header(job="ONLY", oper="OP"), saved(dict(job="ONLY", oper="OP"), []))
    blank = header(version="", d=20) + "\r\n" + EOF_CHAR * 84
    write_case("blank_header_only", blank, dump_header(version=""), None, "", 0,
               "vktool: not written: no courses and a blank header\n", 1)
    # A header without a job takes the output file's name (out.vkm) when saved.
    recs = [["1.0000", "1.0", "", "", "", "", "", ""]]
    nojob = header(oper="OP", d=20, count=1) + "\r\n" + data(recs[0], 20) + "\r\n"
    write_case("blank_job", nojob, dump_header(oper="OP", count=1) + dump_records(recs),
               saved(dict(job="out", oper="OP"), recs))


def refused():
    # The listing of a file without a header shows today's date in its new header: not compared.
    bad = ("ERROR: Bad Header Record. The first line of \"input.vkm\" is not a map check header. "
           "The file is left as it is and opens as a new untitled document.\n")
    for name, content in (("empty_file", ""),
                          ("short_header", header(job="SHORT")[:497] + "\r\n" + data(LOT[0]) + "\r\n"),
                          ("data_line_first", data(LOT[0], -1) + "\r\n" + data(LOT[0]) + "\r\n")):
        write_case(name, content, None, None, bad, 1, bad, 1)


def check_file():
    """tests/data/check/invalid.vkm (azimuths) and the lines `vktool check` prints for it."""
    recs = [["", "100.0", "", "", "", "", "", "NO AZIMUTH"],
            ["45.0000", "100.0", "", "", "", "", "", "COMPLETE"],
            ["45.0000", "100.0", "50.0", "", "", "", "", ""],
            ["45.0000", "", "50.0", "20.0", "", "", "", ""],
            ["", "", "50.0", "20.0", "19.0", "", "", ""],
            ["", "R", "50.0", "", "", "30.0000", "", ""],
            ["45.0000", "100.0", "", "", "", "*61.0000*", "", ""],
            ["45.0000", "*abc*", "", "", "", "", "", ""],
            ["", "", "", "", "", "", "", ""]]
    kinds = ["Line", None, "Line", "Tang Curve", "Tang Curve", "NTng Curve", "Line", "Line", "Tang Curve"]
    columns = [(1, "Azimuth"), None, (3, "Radius"), (1, "Azimuth"), (3, "Radius"), (1, "Azimuth"),
               (6, "Central Ang"), (2, "Distance"), (1, "Azimuth")]
    text = header(job="CHECK", count=len(recs), bits="101111") + "\r\n"
    text += "".join(data(f) + "\r\n" for f in recs) + EOF_CHAR * 84
    out = "".join("invalid.vkm:%d: %s: column %d: %s\n" % (i, k, c[0], c[1])
                  for i, (k, c) in enumerate(zip(kinds, columns), 1) if c)
    for name, content in (("../check/invalid.vkm", text), ("../check/invalid_vkm.out", out)):
        with open(name, "wb") as f:
            f.write(content.encode("latin-1"))


def closure_files():
    """tests/data/closure: map check files and the `vktool mapcheck` output worked out by hand.

    lot_curve: 100 N 0 E; a tangent curve of radius 50 through 90 degrees turning right; 50 N 90
    E; 150 S 0 E; 100 S 90 W. It closes; its perimeter is 400 + 25 pi = 478.5398, its area the
    100 x 150 rectangle less a 50 x 50 corner plus a quarter disc: 12500 + 625 pi = 14463.4954.

    open_square: 100 N 0 E, 100 N 90 E, 100.2 S 0 E, 99.7 S 90 W ends 0.2 south and 0.3 east of
    the start: misclosure 0.3606 towards S 56 18'36" E (atan 1.5 = 56.309932 degrees), precision
    399.9 / 0.360555 = 1109.1, area 100 x 100.2 less the 0.3 x 0.2 / 2 triangle the closing line
    cuts off: 10019.97."""
    os.makedirs("../closure", exist_ok=True)
    cases = {
        "lot_curve": ([["100.0000", "100.000"], ["", "", "50.000", "", "", "90.0000"],
                       ["190.0000", "50.000"], ["200.0000", "150.000"], ["390.0000", "100.000"]],
                      "Perimeter: 478.5398\nMisclosure north: 0.0000\nMisclosure east: 0.0000\n"
                      "Misclosure: 0.0000\nMisclosure direction: none\nPrecision: 1:none\nArea: 14463.4954\n"),
        "open_square": ([["100.0000", "100.000"], ["190.0000", "100.000"], ["200.0000", "100.200"],
                         ["390.0000", "99.700"]],
                        "Perimeter: 399.9000\nMisclosure north: -0.2000\nMisclosure east: 0.3000\n"
                        "Misclosure: 0.3606\nMisclosure direction: S 56\u00b018'36\"E\nPrecision: 1:1109\n"
                        "Area: 10019.9700\n"),
    }
    for name, (courses, report) in cases.items():
        recs = [c + [""] * (8 - len(c)) for c in courses]
        with open("../closure/%s.vkm" % name, "wb") as f:
            f.write(saved(dict(job=name.upper()[:15]), recs).encode("latin-1"))
        with open("../closure/%s.out" % name, "wb") as f:
            f.write(report.encode("utf-8"))


if __name__ == "__main__":
    courses()
    wrong_lengths()
    desc_len(0)
    desc_len(50)
    odd_header()
    negative_desc_len()
    headers_only()
    refused()
    check_file()
    closure_files()
