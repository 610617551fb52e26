#!/usr/bin/env python3
"""Writes the store golden cases and the fuzz seeds from the independent format implementation
(storefmt.py): each case folder holds data.dat, index.idx and listing.txt, the keys in key order
as `vktool store-dump` prints them. Run it from this folder to regenerate the cases."""

import os
import random
import shutil
import struct
import sys

import storefmt

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "..", "..", "..", "fuzz", "corpus", "fuzz_store")


def ids(count, width, rng, prefix=b""):
    """Distinct right-justified point identifiers, as the coordinate files key them."""
    chosen = rng.sample(range(1, 10 * count + 10), count)
    return [(prefix + str(n).encode()).rjust(width) for n in chosen]


def records_for(keys, reclen, rng):
    out = []
    for k in keys:
        rec = bytes([rng.randrange(0, 255)]) + bytes(rng.randrange(256) for _ in range(reclen - 1))
        out.append((k, rec))
    return out


def cases():
    rng = random.Random(11)
    c = {}
    c["single_leaf"] = dict(records=records_for(ids(5, 10, rng), 48, rng))
    c["shuffled"] = dict(records=records_for(ids(500, 10, rng), 48, rng), leaf_fill=20, node_fill=5,
                         shuffle_nodes=True, shuffle_records=True, deleted=20, extra_data=200, extra_index=1024)
    c["deleted_keys"] = dict(records=records_for(ids(800, 10, rng), 48, rng), leaf_fill=25, node_fill=6,
                             shuffle_nodes=True, shuffle_records=True, empty_leaves=6, trimmed_leaves=10)
    # 128-byte nodes at two or three entries each: nine levels, the deepest tree allowed.
    c["deep"] = dict(records=records_for(ids(600, 10, rng), 20, rng), reclen=20, node_size=128,
                     leaf_fill=2, node_fill=2, shuffle_nodes=True, shuffle_records=True)
    prefixes = ids(40, 8, rng)
    dup_keys = [p + b"\0\0\0\0" for p in prefixes for _ in range(3)]
    c["duplicates"] = dict(records=records_for(dup_keys, 32, rng), reclen=32, key_length=12, dups=True,
                           leaf_fill=7, node_fill=4, shuffle_records=True, shuffle_nodes=True, trimmed_leaves=3)
    c["key_type_1"] = dict(records=records_for(ids(300, 6, rng), 30, rng), reclen=30, key_length=6, key_type=1,
                           leaf_fill=10, node_fill=4, shuffle_nodes=True)
    c["empty_index"] = dict(records=[], deleted=3)
    c["all_deleted"] = dict(records=records_for(ids(60, 10, rng), 48, rng), leaf_fill=10, node_fill=3,
                            empty_leaves=6)
    zero = [bytes(10), b"\x00" * 9 + b"\x01", b"\xff" * 10, b"         9", b"10        ", b"9         "]
    c["binary_keys"] = dict(records=records_for(zero + ids(50, 10, rng), 48, rng), leaf_fill=4, node_fill=3)
    c["short_records"] = dict(records=records_for(ids(100, 4, rng), 5, rng), reclen=5, key_length=4,
                              shuffle_records=True, deleted=7)
    return c


def main():
    if os.path.isdir(CORPUS):
        shutil.rmtree(CORPUS)
    os.makedirs(CORPUS)
    for name, params in cases().items():
        pair = storefmt.write_pair(**params)
        problems, summary = storefmt.check_pair(pair.data, pair.index)
        if problems:
            sys.exit("%s: %s" % (name, problems))
        folder = os.path.join(HERE, name)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "data.dat"), "wb") as f:
            f.write(pair.data)
        with open(os.path.join(folder, "index.idx"), "wb") as f:
            f.write(pair.index)
        with open(os.path.join(folder, "listing.txt"), "w") as f:
            f.write(storefmt.listing_text(pair.listing))
        print("%-14s depth %d, %d keys" % (name, summary["depth"], summary["keys"]))
        # A fuzz seed: the data file's size, the data file, the index.
        if len(pair.data) + len(pair.index) < 64 * 1024:
            with open(os.path.join(CORPUS, name), "wb") as f:
                f.write(struct.pack("<I", len(pair.data)) + pair.data + pair.index)


if __name__ == "__main__":
    main()
