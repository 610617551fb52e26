#!/usr/bin/env python3
"""Checks the structure of a cross-section or template pair with the independent format code in
xsefmt.py. Prints every problem found, one per line, and exits 1; or prints the rows a document
of the pair shows (--template: template numbers without decimals) and exits 0."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xsefmt  # noqa: E402


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    if len(args) != 2:
        print("usage: check_xse.py DATA INDEX [--template]", file=sys.stderr)
        return 2
    with open(args[0], "rb") as f:
        data = f.read()
    with open(args[1], "rb") as f:
        index = f.read()
    problems, points = xsefmt.check_pair(data, index)
    for text in problems:
        print(text)
    if problems:
        return 1
    sys.stdout.write(xsefmt.rows(points, "--template" in argv))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
