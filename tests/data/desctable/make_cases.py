#!/usr/bin/env python3
"""Writes the description table cases from the format's tables (tablefmt.py) and the independent
store writer (../store/storefmt.py):

  DC_LAYER           a layer file: long, blank and control texts, 32-bit integers that do not
                     fit 16 bits, and enough entries for a two-level index
  create.listing     what `vktool desctable` lists for a table created from DC_LAYER
  old/OLD.TBL, .TBX  a table of the older 200-byte form, records and nodes in any order, released
                     records on the chain, sizes below 0.001, empty symbol names
  rebuilt.listing    what `vktool desctable` lists for it (it is rebuilt on the way)
  text/NAME.tba      text tables with their NAME.out listing and NAME.status exit status
  fuzz/corpus/fuzz_desc_table_pair/*   seed pairs for the fuzz target: a 32-bit length, the data
                     file, then the index (the older table, a 300-byte table, an empty one)

Run it from anywhere; it rewrites the files beside it.
"""

import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "store"))
import storefmt  # noqa: E402
import tablefmt as t  # noqa: E402


def write(name, data):
    path = os.path.join(HERE, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("latin-1"))


def layer_file():
    entries = [t.layer_entry()] * t.LAYER_COUNT
    special = {
        1: t.layer_entry(b"IRON PIN", b"MONUMENTS", b"", 1.5, 0.25, 4, 6, 5, 8),
        2: t.layer_entry(b""),                       # no description: not in the table
        3: t.layer_entry(b"   "),                    # blanks only: not in the table
        7: t.layer_entry(b"D" * 101, b"L" * 39, b"S" * 36, -1.0, 1e300, 70000, -70000, 32767, -32768),
        12: t.layer_entry(b"  FENCE  ", b"BOUNDARY", b"FENCE_SYMBOL"),
        200: t.layer_entry(b"LAST \xb0 ENTRY", b"", b"", 0.0005),
    }
    for n in range(20, 170):
        special.setdefault(n, t.layer_entry(b"CODE %d" % n, b"LAYER%d" % (n % 7), b"", n / 8.0))
    for n, e in special.items():
        entries[n - 1] = e
    return b"".join(entries)


def old_table():
    records = [
        (1, t.old_record(t.key_of(1), b"TREE", b"VEGETATION", 1, 2, 7, b"", 0.0, -3.0, (1, 2, 3, 4, 5, 6))),
        (2, t.old_record(t.key_of(2), b"MANHOLE  \r\n", b"", 0, 0, 12, b"", 0.0005, 0.002)),
        (9999, t.old_record(t.key_of(9999), b"LAST", b"", 0, 0, -5, b"NAMED", 2.0, 0.001)),
    ]
    for n in range(100, 240):
        records.append((n, t.old_record(t.key_of(n), b"OLD %d" % n, b"L", int3=n % 100, size1=n / 1000.0)))
    return storefmt.write_pair([(t.key_of(n), r) for n, r in records], reclen=t.OLD_RECLEN,
                               key_length=t.KEY_LENGTH, shuffle_nodes=True, shuffle_records=True,
                               deleted=3, leaf_fill=60, seed=13)


TEXT_CASES = {
    "plain": ("12 IRON PIN\n7 FENCE\n", 0),
    "leading_zero": ("012 X\n12 Y\n", 0),
    "crlf_blank_lines": ("1 A\r\n\r\n\r\n2  two blanks \r\n10000 AS TEXT\r\n", 0),
    "bad_key": ("12 IRON PIN\nA1 X\n", 1),
    "no_blank": ("12 IRON PIN\n13\n", 1),
    "too_big": ("99999 X\n", 1),
}


def fuzz_seed(name, pair):
    path = os.path.join(HERE, "..", "..", "..", "fuzz", "corpus", "fuzz_desc_table_pair", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(struct.pack("<I", len(pair.data)) + pair.data + pair.index)


def main():
    layer = layer_file()
    write("DC_LAYER", layer)
    write("create.listing", t.listing(t.seeded(layer)))
    pair = old_table()
    write("old/OLD.TBL", pair.data)
    write("old/OLD.TBX", pair.index)
    write("rebuilt.listing", t.listing([(k, t.rebuilt(r)) for k, _, r in pair.listing]))
    fuzz_seed("old200", pair)
    table = [(t.key_of(n), t.record(t.key_of(n), b"D%d" % n, int3=n % 20, size1=1.0)) for n in range(1, 40)]
    fuzz_seed("table300", storefmt.write_pair(table, reclen=t.RECLEN, key_length=t.KEY_LENGTH, leaf_fill=9,
                                              deleted=1, seed=5))
    fuzz_seed("empty", storefmt.write_pair([], reclen=t.RECLEN, key_length=t.KEY_LENGTH))
    for name, (text, status) in TEXT_CASES.items():
        write("text/%s.tba" % name, text)
        out = ""
        if status == 0:
            entries = {}
            for line in text.replace("\r\n", "\n").split("\n"):
                if line:
                    key, desc = line.split(" ", 1)
                    entries[key] = desc
            out = "".join("%s\t%s\n" % (k, entries[k]) for k in sorted(entries))
        write("text/%s.out" % name, out)
        write("text/%s.status" % name, "%d\n" % status)


if __name__ == "__main__":
    main()
