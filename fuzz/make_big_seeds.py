#!/usr/bin/env python3
"""Writes large store pairs, far larger than real ones, as seeds for the fuzz targets that take a
pair in memory, in each target's input form, together with damaged variants of each:

  fuzz_coord_pair       a version 3 coordinate file of 50,000 points under a seven-level index
  fuzz_xse_pair         a cross-section pair of 1,000 stations x 30 points
  fuzz_desc_table_pair  a description table of every key from 1 to 9999, and one of the older
                        200-byte form (rebuilt when loaded)
  fuzz_store            a pair of 100,000 keys, records and nodes in any order

Damaged variants of each: the index cut in the middle, a node that points at itself (as the
child of the root, and as its own right sibling), two leaves each other's right sibling, a child
pointing back at the root, a leaf's key count, header counts and sizes far too large, and ends of
file far beyond the bytes there. The pairs come from the independent generators under tests/data, so
nothing here calls the program. The files are several MB each: they are not kept in fuzz/corpus.

    python3 fuzz/make_big_seeds.py [FOLDER]     (default build/fuzz/corpus; one folder a target)
    FUZZ_MAX_LEN=8000000 ./scripts/fuzz fuzz_store 240 -timeout=60
"""

import importlib.util
import os
import random
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
for sub in ("store", "xsection", "desctable"):
    sys.path.insert(0, os.path.join(ROOT, "tests", "data", sub))


def load(path):
    spec = importlib.util.spec_from_file_location("coord_cases", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


coords = load(os.path.join(ROOT, "tests", "data", "coords", "make_cases.py"))
import storefmt  # noqa: E402
import tablefmt  # noqa: E402
import xsefmt  # noqa: E402

HEADER_ACTIVE, HEADER_LOGICAL, HEADER_PHYSICAL, HEADER_ROOT = 20, 28, 32, 40
NODE_LEAF = 12


# ---- damage ------------------------------------------------------------------------------

def u32(b, at):
    return struct.unpack_from("<I", b, at)[0]


def put32(b, at, v):
    b = bytearray(b)
    struct.pack_into("<I", b, at, v)
    return bytes(b)


def first_leaf(index):
    """The position of the leftmost leaf, going down the first child of every level."""
    pos = u32(index, HEADER_ROOT)
    for _ in range(16):
        if pos == 0 or pos + 18 > len(index) or index[pos + NODE_LEAF] == 1:
            return pos
        pos = u32(index, pos + 14)
    return pos


def damaged(data, index):
    """(name, data, index) of every damaged variant of a valid pair."""
    root = u32(index, HEADER_ROOT)
    leaf = first_leaf(index)
    out = [("cut_index", data, index[:len(index) // 2 + 37])]
    if root and index[root + NODE_LEAF] == 0:
        out.append(("root_child_self", data, put32(index, root + 14, root)))
    if leaf:
        out.append(("leaf_right_self", data, put32(index, leaf, leaf)))
    if leaf and u32(index, leaf):
        second = u32(index, leaf)
        out.append(("leaf_loop", data, put32(index, second, leaf)))
    below = u32(index, root + 14) if root and index[root + NODE_LEAF] == 0 else 0
    if below and index[below + NODE_LEAF] == 0:
        out.append(("child_is_root", data, put32(index, below + 14, root)))
    if leaf:
        out.append(("leaf_keys_huge", data, index[:leaf + 8] + b"\xff\xff\xff\xff" + index[leaf + 12:]))
    out.append(("sizes_huge", data[:2] + b"\xff\xff\xff\xff" + data[6:], index[:2] + b"\xff\xff" + index[4:]))
    huge = put32(put32(index, HEADER_ACTIVE, 0xFFFFFFF0), HEADER_LOGICAL, 0xFFFFFFF0)
    out.append(("index_counts_huge", put32(data, HEADER_ACTIVE, 0xFFFFFFF0), huge))
    ends = put32(put32(data, HEADER_LOGICAL, 0x7FFFFFFF), HEADER_PHYSICAL, 0xFFFFFFFF)
    out.append(("data_ends_huge", ends, index))
    return out


# ---- pairs -------------------------------------------------------------------------------

def coord_pair():
    rng = random.Random(51)
    desc_len = 32
    points = coords.make_points(rng, 3, 50000)
    keys = sorted(coords.point_key(3, p["id"]) for p in points)
    header = coords.header_record(3, desc_len, len(points), keys[-1].decode().strip())
    records = [header] + [coords.point_record(3, desc_len, p) for p in points]
    data, positions = coords.data_file(coords.LAYOUT[3][7] + desc_len, records, rng, deleted=40)
    entries = sorted([(coords.point_key(3, p["id"]), positions[i + 1]) for i, p in enumerate(points)]
                     + [(b"\0" * 10, positions[0])])
    index = coords.index_file(10, entries, rng, per_leaf=20, per_node=4)
    return data, index, positions[0]


def coord_seeds():
    data, index, header_at = coord_pair()
    count_at = header_at + coords.LAYOUT[3][2] + 10 + 2  # the point count after ID and desc length
    pairs = [("big_v3", data, index)] + damaged(data, index)
    pairs.append(("big_v3_point_count_huge", put32(data, count_at, 0xFFFFFFF0), index))
    return [(name if name.startswith("big") else "big_v3_" + name, b"\x01" + struct.pack("<I", len(d)) + d + i) for name, d, i in pairs]


def xse_pair():
    rng = random.Random(52)
    points = []
    for s in range(1000):
        station = s * 20.0 + rng.choice([0, 0.125, 0.33333])
        left = rng.choice([None, 1.5, 2.0])
        right = rng.choice([None, 3.0, 4.25])
        for o in rng.sample(range(-600, 600), 30):
            points.append(xsefmt.point(station, o / 4.0, rng.uniform(-20, 900), left, right))
    return xsefmt.write_pair(points, seed=52, deleted=300, shuffle_records=True, leaf_fill=12, node_fill=6,
                             shuffle_nodes=True)


def desc_pairs():
    t = tablefmt
    table = [(t.key_of(n), t.record(t.key_of(n), b"DESCRIPTION %d" % n, b"LAYER%d" % (n % 13), int3=n % 200,
                                    size1=n / 100.0)) for n in range(1, 10000)]
    new = storefmt.write_pair(table, reclen=t.RECLEN, key_length=t.KEY_LENGTH, shuffle_nodes=True,
                              shuffle_records=True, deleted=50, seed=53)
    old = [(t.key_of(n), t.old_record(t.key_of(n), b"OLD %d" % n, b"L%d" % (n % 7), int3=n % 90,
                                      size1=n / 5000.0)) for n in range(1, 10000)]
    older = storefmt.write_pair(old, reclen=t.OLD_RECLEN, key_length=t.KEY_LENGTH, shuffle_nodes=True,
                                shuffle_records=True, deleted=20, leaf_fill=40, seed=54)
    return [("big_table", new.data, new.index), ("big_old200", older.data, older.index)]


def store_pair():
    rng = random.Random(55)
    keys = [(b"%d" % n).rjust(10) for n in rng.sample(range(1, 2000000), 100000)]
    records = [(k, bytes([rng.randrange(255)]) + rng.randbytes(47)) for k in keys]
    pair = storefmt.write_pair(records, leaf_fill=50, node_fill=20, shuffle_nodes=True, shuffle_records=True,
                               deleted=500, empty_leaves=20, trimmed_leaves=40, seed=55)
    return pair.data, pair.index


def plain_seeds(pairs):
    out = []
    for name, data, index in pairs:
        out.append((name, data, index))
        out += [(name + "_" + what, d, i) for what, d, i in damaged(data, index)]
    return [(name, struct.pack("<I", len(d)) + d + i) for name, d, i in out]


TARGETS = {
    "fuzz_coord_pair": coord_seeds,
    "fuzz_xse_pair": lambda: plain_seeds([("big_xse",) + xse_pair()]),
    "fuzz_desc_table_pair": lambda: plain_seeds(desc_pairs()),
    "fuzz_store": lambda: plain_seeds([("big_store",) + store_pair()]),
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "fuzz", "corpus")
    largest = 0
    for target, make in TARGETS.items():
        os.makedirs(os.path.join(folder, target), exist_ok=True)
        for name, seed in make():
            with open(os.path.join(folder, target, name), "wb") as f:
                f.write(seed)
            largest = max(largest, len(seed))
            print("%-22s %-36s %9d bytes" % (target, name, len(seed)))
    print("FUZZ_MAX_LEN must be at least %d" % largest)


if __name__ == "__main__":
    main()
