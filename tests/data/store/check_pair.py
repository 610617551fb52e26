#!/usr/bin/env python3
"""Checks the structure of a store data/index pair with the independent implementation in
storefmt.py. Prints every problem found, one per line, and exits 1; or prints the figures (and
with --listing the keys in store-dump form) and exits 0."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import storefmt  # noqa: E402


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    if len(args) != 2:
        print("usage: check_pair.py DATA INDEX [--listing]", file=sys.stderr)
        return 2
    with open(args[0], "rb") as f:
        data = f.read()
    with open(args[1], "rb") as f:
        index = f.read()
    problems, summary = storefmt.check_pair(data, index)
    for text in problems:
        print(text)
    if problems:
        return 1
    if "--listing" in argv:
        sys.stdout.write(storefmt.listing_text(summary["listing"]))
    else:
        print("records %(records)d keys %(keys)d depth %(depth)d" % summary)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
