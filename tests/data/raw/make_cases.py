#!/usr/bin/env python3
"""Builds the raw data golden cases from the file format's column tables, independently of the
program's code: each case holds input.vkr (written with the quirks found in real files), and the
expected `vktool dump` listing, `vktool rewrite` output, standard error text and exit status.
Run it from this folder to regenerate the cases."""

import os

EOF_CHAR = "\x1a"


def left(s, w):
    return s[:w].ljust(w)


def right(s, w):
    return s[:w].rjust(w)


def fit(s, w):
    return s[:w].ljust(w)


def header(job="", client="", operator="", date="", temp="", press="", book="", page="", note="",
           d=20, version="VER 1.0", count=0, settings="11010000"):
    line = " ".join([left(job, 15), left(client, 25), left(operator, 20), left(date, 8), left(temp, 6),
                     left(press, 7), left(book, 10), left(page, 10), left(note, 80),
                     ("%03d" % d)[:3], ("%03d" % (87 + d + 2))[:3], left(version, 10), "%010d" % count])
    line += settings
    return fit(line, 498)


def ip(prefix, point, ih, bs, rh, ang, dist, vert, lfs, lcode, ldesc, d):
    return (prefix + right(point, 10) + " " + right(ih, 8) + " " + right(bs, 10) + " " + right(rh, 8) + " " +
            right(ang, 10) + " " + right(dist, 9) + " " + right(vert, 9) + " " + left(lfs, 10) + " " +
            left(lcode, 4) + left(ldesc, d))


def fs(prefix, rh, ang, dist, vert, fsid, code, text, d):
    return (prefix + " " * 31 + right(rh, 8) + " " + right(ang, 10) + " " + right(dist, 9) + " " +
            right(vert, 9) + " " + right(fsid, 10) + " " + left(code, 4) + left(text, d))


def other(text, d):
    return fit(text, 87 + d)


def q(v):
    out = '"'
    for ch in v:
        c = ord(ch)
        if ch in '\\"':
            out += "\\" + ch
        elif c < 32 or c > 126:
            out += "\\x%02X" % c
        else:
            out += ch
    return out + '"'


def dump_header(job="", operator="", date="", temp="", press="", client="", book="", page="", note="",
                d=20, version="VER 1.0", count=0, settings="11010000"):
    fields = [("job", job), ("operator", operator), ("date", date), ("temperature", temp),
              ("pressure", press), ("client", client), ("book", book), ("page", page), ("note", note)]
    return ("header " + " ".join("%s=%s" % (k, q(v)) for k, v in fields) +
            " desclen=%d version=%s count=%d settings=%s\n" % (d, q(version), count, settings))


def dump_rec(i, t, cat, fields):
    return "%d %d %s %s\n" % (i, t, cat, " ".join("%s=%s" % (k, q(v)) for k, v in fields))


SE_NAMES = ["x", "y", "z", "d", "pe", "re", "te", "ie", "az", "ppm"]


def se_fields(values, text=""):
    vals = dict(values)
    return [(n, vals.get(n, "")) for n in SE_NAMES] + [("text", text)]


def write_case(name, input_bytes, dump=None, rewrite=None, dump_err="", dump_status=0, rewrite_err="",
               rewrite_status=0):
    """A case folder: input.vkr; dump.out (omitted when the listing is not compared), dump.err,
    dump.status; rewrite.vkr (omitted when no output file may be written), rewrite.err, rewrite.status."""
    os.makedirs(name, exist_ok=True)
    files = {"input.vkr": input_bytes, "dump.out": dump, "dump.err": dump_err, "dump.status": "%d\n" % dump_status,
             "rewrite.vkr": rewrite, "rewrite.err": rewrite_err, "rewrite.status": "%d\n" % rewrite_status}
    for fname, content in files.items():
        path = os.path.join(name, fname)
        if content is None:
            if os.path.exists(path):
                os.remove(path)
            continue
        with open(path, "wb") as f:
            f.write(content.encode("latin-1"))


def every_type():
    d = 20
    hdr_in = header(job="  JOB1", client="CLIENT", operator="OPER", date="01/02/26", temp="20", press="1013",
                    book="B1", page="P2", note="Closed traverse  ", d=d, count=99)
    lines = [
        (hdr_in, "\r\n"),
        (ip("2", "100", "1.500", "99", "", "0.00000", "", "", "FS1", "IP", "HUB", d), "\r\n"),
        (fs("2", "1.600", "45.3015", "123.456", "1.234", "101", "PT", "IRON PIN", d), "\n"),
        (ip("1", "101", "1.450", "100", "1.600", "0.00000", "", "", "", "", "", d), "\r\n"),
        (fs("1", "", "270.1530", "88.120", "90.00000", "102", "", "", d), "\r\n"),
        ("6E 101 123.45 'PT,IRON PIN", "\r\n"),
        ("6E 102 99.5", "\n"),
        ("6C 200 5000.1234500 6000.10 100.000000 'PT,IRON PIN", "\r\n"),
        ("6C 201 5000.000000 6000.0 'IRON", "\r\n"),
        ("6C 202 1 2 'PT", "\r\n"),
        ("6LT loop begins", "\r\n"),
        ("6CT closed", "\r\n"),
        ("6OT open", "\r\n"),
        ("6ET end", "\r\n"),
        ("6DR 100-101 N45.3000E", "\r\n"),
        ("6DR A-1-B 12.0000", "\r\n"),
        ("6S   0.99995", "\r\n"),
        ("6FTxyz", "\r\n"),
        ("6SE X:0.02 PPM:3", "\r\n"),
        ("6SE ", "\r\n"),
        ("6SE SETUP", "\r\n"),
        ("6Just a comment", "\r\n"),
        ("4garbage line", "\r\n"),
        ("", "\r\n"),
        ("junk line", "\n"),
        ("   ", "\r\n"),
        (EOF_CHAR * (87 + d), ""),
    ]
    input_bytes = "".join(a + b for a, b in lines)

    recs = [
        (2, "Instr.Point", [("instrument-point", "100"), ("instrument-height", "1.500"), ("backsight", "99"),
                            ("rod-height", ""), ("angle", "0.00000"), ("distance", ""), ("vertical", ""),
                            ("text", "FS1IPHUB"), ("line-foresight", "FS1       "), ("line-code", "IP  "),
                            ("line-description", left("HUB", d))]),
        (1, "Foresight", [("rod-height", "1.600"), ("angle", "45.3015"), ("distance", "123.456"),
                          ("vertical", "1.234"), ("foresight", "101"), ("code", "PT"), ("text", "IRON PIN")]),
        (12, "Instr.Point", [("instrument-point", "101"), ("instrument-height", "1.450"), ("backsight", "100"),
                             ("rod-height", "1.600"), ("angle", "0.00000"), ("distance", ""), ("vertical", ""),
                             ("text", ""), ("line-foresight", " " * 10), ("line-code", " " * 4),
                             ("line-description", " " * d)]),
        (11, "Foresight", [("rod-height", ""), ("angle", "270.1530"), ("distance", "88.120"),
                           ("vertical", "90.00000"), ("foresight", "102"), ("code", ""), ("text", "")]),
        (3, "Elevation", [("point", "101"), ("elevation", "123.45"), ("code", "PT"), ("text", "IRON PIN")]),
        (3, "Elevation", [("point", "102"), ("elevation", "99.5"), ("code", ""), ("text", "")]),
        (4, "Coord.Value", [("point", "200"), ("north", "5000.12345"), ("east", "6000.10"),
                            ("elevation", "100.00000"), ("code", "PT"), ("text", "IRON PIN")]),
        (4, "Coord.Value", [("point", "201"), ("north", "5000.00000"), ("east", "6000.0"),
                            ("elevation", ""), ("code", ""), ("text", "IRON")]),
        (4, "Coord.Value", [("point", "202"), ("north", "1"), ("east", "2"), ("elevation", ""),
                            ("code", ""), ("text", "PT")]),
        (5, "Loop Trav", [("text", "loop begins")]),
        (6, "Closed Trav.", [("text", "closed")]),
        (7, "Open Trav.", [("text", "open")]),
        (8, "End of Trav.", [("text", "end")]),
        (9, "Ref.Bearing", [("point", "100"), ("to-point", "101"), ("bearing", "N45.3000E")]),
        (9, "Ref.Bearing", [("point", "A"), ("to-point", "1"), ("bearing", "12.0000")]),
        (10, "Scale", [("scale", "0.99995")]),
        (13, "Foresight Tie", [("text", "yz")]),
        (18, "Std. Error", se_fields([("x", "0.02000"), ("ppm", "3")])),
        (18, "Std. Error", se_fields([])),
        (14, "Comment", [("text", "SE SETUP")]),  # not standard error text: kept whole
        (14, "Comment", [("text", "Just a comment")]),
        (15, "Bad Record", [("text", "garbage line")]),
    ]
    dump = dump_header(job="JOB1", operator="OPER", date="01/02/26", temp="20", press="1013", client="CLIENT",
                       book="B1", page="P2", note="Closed traverse", d=d, count=99)
    for i, (t, cat, fields) in enumerate(recs, 1):
        dump += dump_rec(i, t, cat, fields)

    out_lines = [
        header(job="JOB1", client="CLIENT", operator="OPER", date="01/02/26", temp="20", press="1013",
               book="B1", page="P2", note="Closed traverse", d=d, count=len(recs)),
        ip("2", "100", "1.500", "99", "", "0.00000", "", "", "FS1", "IP", "HUB", d),
        fs("2", "1.600", "45.3015", "123.456", "1.234", "101", "PT", "IRON PIN", d),
        ip("1", "101", "1.450", "100", "1.600", "0.00000", "", "", "", "", "", d),
        fs("1", "", "270.1530", "88.120", "90.00000", "102", "", "", d),
        other("6E 101 123.45 'PT,IRON PIN", d),
        other("6E 102 99.5 ", d),
        other("6C 200 5000.12345 6000.10 100.00000 'PT,IRON PIN", d),
        other("6C 201 5000.00000 6000.0 'IRON", d),
        other("6C 202 1 2 'PT", d),
        other("6LT loop begins", d),
        other("6CT closed", d),
        other("6OT open", d),
        other("6ET end", d),
        other("6DR 100-101 N45.3000E", d),
        other("6DR A-1 12.0000", d),
        other("6S 0.99995", d),
        other("6FT yz", d),
        other("6SE X:0.02000 PPM:3", d),
        other("6SE ", d),
        other("6SE SETUP", d),
        other("6Just a comment", d),
        other("4garbage line", d),
    ]
    rewrite = "".join(l + "\r\n" for l in out_lines) + EOF_CHAR * (87 + d)
    write_case("every_type", input_bytes, dump, rewrite)


def desc_len(d, name):
    long_desc = "DESCRIPTION " * 10
    lines = [header(job="DL", d=d, settings="01101121"),
             fs("1", "1.5", "10.2030", "5.5", "89.5959", "7", "CODE", long_desc, max(d, 0) + 30),
             "6E 7 12.5 'EC," + long_desc,
             "6" + "C" * 200,
             "6LT " + "L" * 200]
    input_bytes = "\n".join(lines) + "\n"
    fs_text = long_desc[:d + 30].strip()
    recs = [
        (11, "Foresight", [("rod-height", "1.5"), ("angle", "10.2030"), ("distance", "5.5"),
                           ("vertical", "89.5959"), ("foresight", "7"), ("code", "CODE"), ("text", fs_text)]),
        (3, "Elevation", [("point", "7"), ("elevation", "12.5"), ("code", "EC"), ("text", long_desc.strip())]),
        (14, "Comment", [("text", "C" * 200)]),
        (5, "Loop Trav", [("text", "L" * 200)]),
    ]
    dump = dump_header(job="DL", d=d, settings="01101121")
    for i, (t, cat, fields) in enumerate(recs, 1):
        dump += dump_rec(i, t, cat, fields)
    out = [header(job="DL", d=d, count=4, settings="01101121"),
           fs("1", "1.5", "10.2030", "5.5", "89.5959", "7", "CODE", fs_text, d),
           other("6E 7 12.5 'EC," + long_desc.strip(), d),
           other("6" + "C" * 200, d),
           other("6LT " + "L" * 200, d)]
    rewrite = "".join(l + "\r\n" for l in out) + EOF_CHAR * (87 + d)
    write_case(name, input_bytes, dump, rewrite)


def overlong_fields():
    d = 20
    lines = [header(job="OVER", d=d),
             # Fields longer than their columns are cut when written.
             "6C 12345678901 123456789012.123456 9876543210.1234500 1234567.89 'LONGCODE,A VERY LONG DESCRIPTION "
             "THAT RUNS WELL BEYOND THE END OF THE RECORD LINE OF THIS FILE",
             "6DR VERYLONGPOINTID-ANOTHERLONGID " + "N" * 120,
             "6SE X:123456789.123456 Y:123456789.123456 Z:123456789.123456 D:123456789.123456 PE:1.1 RE:2.2"]
    input_bytes = "\r\n".join(lines)  # no line end after the last line
    coord_text = "A VERY LONG DESCRIPTION THAT RUNS WELL BEYOND THE END OF THE RECORD LINE OF THIS FILE"
    recs = [
        (4, "Coord.Value", [("point", "12345678901"), ("north", "123456789012.123456"),
                            ("east", "9876543210.12345"), ("elevation", "1234567.89"), ("code", "LONGCODE"),
                            ("text", coord_text)]),
        (9, "Ref.Bearing", [("point", "VERYLONGPOINTID"), ("to-point", "ANOTHERLONGID"), ("bearing", "N" * 120)]),
        (18, "Std. Error", se_fields([("x", "123456789.123456"), ("y", "123456789.123456"),
                                      ("z", "123456789.123456"), ("d", "123456789.123456"),
                                      ("pe", "1.1000"), ("re", "2.2000")])),
    ]
    dump = dump_header(job="OVER", d=d)
    for i, (t, cat, fields) in enumerate(recs, 1):
        dump += dump_rec(i, t, cat, fields)
    out = [header(job="OVER", d=d, count=3),
           other("6C 12345678901 123456789012.123456 9876543210.12345 1234567.89 'LONGCODE," + coord_text, d),
           other("6DR VERYLONGPOINTID-ANOTHERLONGID " + "N" * 120, d),
           other("6SE X:123456789.123456 Y:123456789.123456 Z:123456789.123456 D:123456789.123456 PE:1.1000 "
                 "RE:2.2000", d)]
    rewrite = "".join(l + "\r\n" for l in out) + EOF_CHAR * (87 + d)
    write_case("overlong_fields", input_bytes, dump, rewrite)


def bad_settings():
    d = 20
    lines = [header(job="SET", d=d, settings="13x10009"), "6 only a comment"]
    input_bytes = "\r\n".join(lines) + "\r\n"
    # Settings outside 0..2 take the current (default) values: 1 1 0 1 1 0 0 0.
    dump = dump_header(job="SET", d=d, settings="11010000") + dump_rec(1, 14, "Comment", [("text", "only a comment")])
    rewrite = header(job="SET", d=d, count=1, settings="11010000") + "\r\n" + other("6only a comment", d) + "\r\n" + \
        EOF_CHAR * (87 + d)
    write_case("bad_settings", input_bytes, dump, rewrite)


def cr_line_ends():
    # Lines ended by CR alone read as LF and CR LF lines do; a CR LF and an LF among them too.
    d = 20
    lines = [header(job="CR", d=d), "6 first", "6S 1.0", "6 third", "6E 7 12.5 'PT"]
    input_bytes = lines[0] + "\r" + lines[1] + "\r" + lines[2] + "\r\n" + lines[3] + "\n" + lines[4] + "\r" + \
        EOF_CHAR * (87 + d)
    recs = [(14, "Comment", [("text", "first")]), (10, "Scale", [("scale", "1.0")]),
            (14, "Comment", [("text", "third")]),
            (3, "Elevation", [("point", "7"), ("elevation", "12.5"), ("code", ""), ("text", "PT")])]
    dump = dump_header(job="CR", d=d)
    for i, (t, cat, fields) in enumerate(recs, 1):
        dump += dump_rec(i, t, cat, fields)
    out = [header(job="CR", d=d, count=4), other("6first", d), other("6S 1.0", d), other("6third", d),
           other("6E 7 12.5 'PT", d)]
    rewrite = "".join(l + "\r\n" for l in out) + EOF_CHAR * (87 + d)
    write_case("cr_line_ends", input_bytes, dump, rewrite)


def se_beyond_line():
    # Standard error values the line has no room for: the values that fit are written whole and
    # the others left out, never cut into other numbers.
    d = 20
    big = "1234567890.12345"
    line = "6SE X:%s Y:%s Z:%s D:%s PE:1.5 RE:2.5 TE:3.25 IE:4.5 AZ:5 PPM:6" % (big, big, big, big)
    input_bytes = header(job="SE", d=d) + "\r\n" + line + "\r\n"
    recs = [(18, "Std. Error", se_fields([("x", big), ("y", big), ("z", big), ("d", big), ("pe", "1.5000"),
                                          ("re", "2.5000"), ("te", "3.25000"), ("ie", "4.50000"), ("az", "5.0000"),
                                          ("ppm", "6")]))]
    dump = dump_header(job="SE", d=d) + dump_rec(1, *recs[0])
    written = "6SE X:%s Y:%s Z:%s D:%s PE:1.5000 RE:2.5000" % (big, big, big, big)
    rewrite = header(job="SE", d=d, count=1) + "\r\n" + other(written, d) + "\r\n" + EOF_CHAR * (87 + d)
    write_case("se_beyond_line", input_bytes, dump, rewrite)


def refused():
    # The listing of a file without a header shows today's date in its new header: not compared.
    # The message names the file (vktool writes a message's line breaks as blanks).
    bad = ("ERROR: Bad Header Record. The first line of \"input.vkr\" is not a raw data header. "
           "The file is left as it is and opens as a new untitled document.\n")
    for name, data in (("empty_file", ""), ("bad_header", "6 this is not a header\r\n6 a comment\r\n"),
                       ("short_header", header(job="SHORT")[:497] + "\r\n6 a comment\r\n")):
        write_case(name, data, None, None, bad, 1, bad, 1)
    only = header(job="ONLY", d=20) + "\r\n" + EOF_CHAR * 107
    write_case("header_only", only, dump_header(job="ONLY", d=20), None, "", 0, "No records to save.\n", 1)


if __name__ == "__main__":
    every_type()
    desc_len(0, "desc_len_0")
    desc_len(20, "desc_len_20")
    desc_len(100, "desc_len_100")
    overlong_fields()
    bad_settings()
    cr_line_ends()
    se_beyond_line()
    refused()
