#!/usr/bin/env python3
"""Checks a description table pair: its store structure (with the independent store checker of
tests/data/store), its 300-byte records, and that it holds exactly what a table seeded from a
layer file (--layer DC_LAYER) or rebuilt from an older 200-byte pair (--old DATA INDEX) must hold.
Prints every problem, one a line, and exits 1; or prints the number of records and exits 0."""

import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "store"))
import storefmt  # noqa: E402
import tablefmt  # noqa: E402


def read(path):
    with open(path, "rb") as f:
        return f.read()


def pairs_of(data, index, problems, what):
    found, summary = storefmt.check_pair(data, index)
    problems += ["%s: %s" % (what, p) for p in found]
    if summary is None:
        return []
    if summary["key_length"] != tablefmt.KEY_LENGTH:
        problems.append("%s: key length %d" % (what, summary["key_length"]))
    return [(k, r) for k, _, r in summary["listing"]]


def main(argv):
    if len(argv) < 4 or argv[2] not in ("--layer", "--old"):
        print("usage: check_table.py DATA INDEX --layer DC_LAYER | --old DATA INDEX", file=sys.stderr)
        return 2
    problems = []
    table = pairs_of(read(argv[0]), read(argv[1]), problems, "table")
    if argv[2] == "--layer":
        expected = tablefmt.seeded(read(argv[3]))
    else:
        old = pairs_of(read(argv[3]), read(argv[4]), problems, "older table")
        expected = [(k, tablefmt.rebuilt(r)) for k, r in old]
    if table and struct.unpack_from("<H", read(argv[0]), 4)[0] != tablefmt.RECLEN:
        problems.append("table: record length is not 300")
    if [k for k, _ in table] != [k for k, _ in expected]:
        problems.append("table: keys %s, expected %s" % ([k for k, _ in table], [k for k, _ in expected]))
    for (key, got), (_, want) in zip(table, expected):
        if got != want:
            first = next(i for i in range(min(len(got), len(want))) if got[i] != want[i]) if len(got) == len(want) else 0
            problems.append("record %r differs from byte %d" % (key, first))
    for p in problems:
        print(p)
    if problems:
        return 1
    print("records %d" % len(table))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
