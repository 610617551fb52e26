#!/usr/bin/env python3
"""Writes coordinate file pairs of all four layout versions, byte by byte from the formats'
tables -- the store's 60-byte file header, its data records and deleted-record chain, its index
nodes and key entries, and the coordinate header and point records of each version -- together
with what `vktool points` must print, write to standard error and return for each pair.

Records and index nodes are placed in shuffled order, deleted records sit on the chain, and one
pair carries an emptied leaf, so that a reader that assumes the file order of a fresh file, or
that stops at an empty leaf, fails. Nothing here calls the program.

    python3 tests/data/coords/make_cases.py      (rewrites the case folders next to itself)
"""

import os
import random
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
# Seeds for the coordinate pair fuzz target: every generated pair in its input form.
SEEDS = os.path.join(HERE, "..", "..", "..", "fuzz", "corpus", "fuzz_coord_pair")
NODE = 1024
NO_ELEV = -99999999.0

# version: (ID width, code bytes at 0, ID at, N at, E at, Z at, desc at, base record length)
LAYOUT = {
    0: (5, 2, 2, 7, 15, 23, 31, 31),
    1: (5, 2, 2, 7, 15, 23, 31, 33),
    2: (10, 3, 3, 13, 21, 29, 37, 37),
    3: (10, 4, 4, 14, 22, 30, 38, 38),
}


def store_header(node_size, rec_len, ext, ftype, dup, active, deleted_top, logical, physical,
                 serial, root, last_slot, key_area, leaf_max, node_max, key_len):
    return struct.pack("<HHHHHH4sBBBBIIIIIIIHHHHHH", 97, node_size, rec_len, ext, 2, ftype,
                       b"\0\0\0\0", 0, 0, dup, 0, active, deleted_top, logical, physical, serial,
                       root, 0, 0, last_slot, key_area, leaf_max, node_max, key_len)


def text(s, width):
    return s.encode("latin-1")[:width].ljust(width, b" ")


def point_key(version, pid):
    width = LAYOUT[version][0]
    return pid.rjust(width).encode("latin-1")


def header_record(version, desc_len, count, highest, flag=1):
    width, code, id_at, _, _, _, _, base = LAYOUT[version]
    rec = bytearray(b" " * (base + desc_len))
    rec[0:id_at] = b"X" * id_at
    rec[id_at:id_at + width] = b"\0" * width
    at = id_at + width
    struct.pack_into("<H", rec, at, desc_len)
    if version < 2:
        struct.pack_into("<HHH", rec, at + 2, count, int(highest or 0), 4 if version == 1 else 2)
    else:
        struct.pack_into("<I", rec, at + 2, count)
        rec[at + 6:at + 16] = highest.rjust(10).encode("latin-1")
        rec[at + 16] = flag
        rec[at + 17:at + 22] = ("VER %d" % version).encode()
    return bytes(rec)


def point_record(version, desc_len, p):
    width, code_bytes, id_at, n_at, e_at, z_at, d_at, base = LAYOUT[version]
    rec = bytearray(b" " * (base + desc_len))
    code = p["code"].ljust(4 if version == 1 else code_bytes)
    rec[0:code_bytes] = text(code[:code_bytes], code_bytes)
    if version == 1:
        rec[d_at + desc_len:d_at + desc_len + 2] = text(code[2:4], 2)
    rec[id_at:id_at + width] = point_key(version, p["id"])
    struct.pack_into("<ddd", rec, n_at, p["n"], p["e"], p["z"])
    rec[d_at:d_at + desc_len] = text(p["desc"], desc_len)
    return bytes(rec)


def data_file(rec_len, records, rng, deleted=3):
    """records: list of record bytes; returns (file bytes, positions of the records)."""
    first = -(-128 // rec_len) * rec_len
    slots = len(records) + deleted
    order = list(range(slots))
    rng.shuffle(order)
    positions = [first + order[i] * rec_len for i in range(len(records))]
    free = [first + order[i] * rec_len for i in range(len(records), slots)]
    logical = first + slots * rec_len - 1
    physical = -(-(logical + 1) // 1024) * 1024 - 1
    body = bytearray(b"\xff" * (physical + 1))
    body[0:first] = b"\0" * first
    for pos, rec in zip(positions, records):
        body[pos:pos + rec_len] = rec
    # The deleted records form a stack: each holds 0xFF and the position of the next.
    top = 0
    for pos in free:
        body[pos:pos + 5] = b"\xff" + struct.pack("<I", top)
        top = pos
    body[0:60] = store_header(0, rec_len, 1024, 0, 1, len(records), top, logical, physical,
                              slots, 0, 0, 0, 0, 0, 0)
    return bytes(body), positions


def index_file(width, entries, rng, per_leaf, per_node, emptied=None):
    """entries: sorted list of (key bytes, record position). Builds leaves of per_leaf keys and
    non-leaf levels of per_node entries; every node goes to a shuffled place in the file.
    emptied: (leaf number, its last key) of a leaf whose keys were all deleted."""
    max_keys = (NODE - 14) // (width + 4)
    leaves = [entries[i:i + per_leaf] for i in range(0, len(entries), per_leaf)]
    # An emptied leaf keeps its place in the chain and its entry (its old last key) above.
    if emptied is not None:
        leaves.insert(emptied[0], [])
        empty_bound = emptied[1]
    levels = [[("leaf", leaf) for leaf in leaves]]
    while len(levels[-1]) > 1:
        below = levels[-1]
        levels.append([("node", below[i:i + per_node]) for i in range(0, len(below), per_node)])
    nodes = [n for level in levels for n in level]
    places = list(range(1, len(nodes) + 1))
    rng.shuffle(places)
    pos = {id(n): places[i] * NODE for i, n in enumerate(nodes)}

    def max_key(n):
        kind, content = n
        if kind == "leaf":
            return content[-1][0] if content else empty_bound
        return max_key(content[-1])

    image = bytearray(b"\0" * ((len(nodes) + 1) * NODE))
    for level in levels:
        for i, n in enumerate(level):
            kind, content = n
            right = pos[id(level[i + 1])] if i + 1 < len(level) else 0
            left = pos[id(level[i - 1])] if i > 0 else 0
            if kind == "leaf":
                items = [struct.pack("<I", p) + k for k, p in content]
            else:
                items = [struct.pack("<I", pos[id(c)]) + max_key(c) for c in content]
            area = b"".join(items)
            assert len(items) <= max_keys
            at = pos[id(n)]
            image[at:at + 14] = struct.pack("<IIHHBB", right, left, len(items), len(area),
                                            1 if kind == "leaf" else 0, 0)
            image[at + 14:at + 14 + len(area)] = area
    logical = len(image) - 1
    image[0:60] = store_header(NODE, 0, 2048, 1, 0, len(entries), 0, logical, logical, 0,
                               pos[id(levels[-1][0])], (width + 4) * max_keys - width, NODE - 14,
                               max_keys, max_keys, width)
    return bytes(image)


def fixed(v):
    return "%.10f" % v


def listing(version, desc_len, points):
    out = []
    for p in sorted(points, key=lambda p: point_key(version, p["id"])):
        code = p["code"][:4 if version == 1 else LAYOUT[version][1]].strip()
        out.append("\t".join([p["id"], code, fixed(p["n"]), fixed(p["e"]),
                              "" if p["z"] == NO_ELEV else fixed(p["z"]),
                              p["desc"][:desc_len].strip()]) + "\n")
    return "".join(out)


def make_points(rng, version, count, ids=None):
    words = ["IRON PIN", "CORNER LOT 5", "BENCH MARK", "FENCE", "TOP OF BANK", "", "CONTROL"]
    points = []
    used = set()
    while len(points) < count:
        if ids:
            pid = ids[len(points)]
        elif version < 2:
            pid = str(rng.randint(1, 65535))
        else:
            pid = rng.choice(["", "A", "CP", "T"]) + str(rng.randint(1, 99999))
        if pid in used:
            continue
        used.add(pid)
        z = NO_ELEV if rng.random() < 0.2 else round(rng.uniform(-50, 900), 3)
        points.append({"id": pid, "n": round(rng.uniform(1000, 900000), 4),
                       "e": round(rng.uniform(-5000, 600000), 4), "z": z,
                       "code": rng.choice(["", "IP", "CP", "BM", "FNCE"]),
                       "desc": rng.choice(words)})
    return points


def write_case(name, version, base, desc_len, points, rng, count=None, per_leaf=7, per_node=4,
               empty_leaf=None, drop_header_key=False, index=True, status=0, err="",
               run_name=None, repaired=False):
    folder = os.path.join(HERE, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    width = LAYOUT[version][0]
    emptied = None
    if empty_leaf is not None:
        # The points of one leaf were deleted: their keys are gone, the leaf stays.
        all_keys = sorted([b"\0" * width] + [point_key(version, p["id"]) for p in points])
        gone = all_keys[empty_leaf * per_leaf:(empty_leaf + 1) * per_leaf]
        points = [p for p in points if point_key(version, p["id"]) not in gone]
        emptied = (empty_leaf, gone[-1])
    data_ext, index_ext = (".CRD", ".IDX") if version < 2 else (".VKC", ".VKI")
    keys = sorted(point_key(version, p["id"]) for p in points)
    highest = keys[-1].decode().strip() if keys else ""
    header = header_record(version, desc_len, len(points) if count is None else count, highest)
    records = [header] + [point_record(version, desc_len, p) for p in points]
    data, positions = data_file(LAYOUT[version][7] + desc_len, records, rng)
    entries = [(point_key(version, p["id"]), positions[i + 1]) for i, p in enumerate(points)]
    if not drop_header_key:
        entries.append((b"\0" * width, positions[0]))
    entries.sort()
    with open(os.path.join(folder, base + data_ext), "wb") as f:
        f.write(data)
    if index:
        with open(os.path.join(folder, base + index_ext), "wb") as f:
            f.write(index_file(width, entries, rng, per_leaf, per_node, emptied))
    if index:
        # A byte for the kind (odd: .vkc), the data file's length, the data file, the index.
        seed = bytes([version >= 2]) + struct.pack("<I", len(data)) + data
        with open(os.path.join(folder, base + index_ext), "rb") as f:
            seed += f.read()
        with open(os.path.join(SEEDS, name), "wb") as f:
            f.write(seed)
    if repaired:
        # What the data file holds after the header repair: the true count, nothing else changed.
        fixed_header = header_record(version, desc_len, len(points), highest)
        fixed_data = bytearray(data)
        fixed_data[positions[0]:positions[0] + len(fixed_header)] = fixed_header
        with open(os.path.join(folder, "repaired" + data_ext), "wb") as f:
            f.write(fixed_data)
    with open(os.path.join(folder, "args"), "w") as f:
        f.write((run_name or base.lower() + data_ext.lower()) + "\n")
    with open(os.path.join(folder, "expected.out"), "w") as f:
        f.write(listing(version, desc_len, points) if status == 0 else "")
    with open(os.path.join(folder, "expected.err"), "w") as f:
        f.write(err)
    with open(os.path.join(folder, "expected.status"), "w") as f:
        f.write("%d\n" % status)


def main():
    shutil.rmtree(SEEDS, ignore_errors=True)
    os.makedirs(SEEDS)
    rng = random.Random(12)
    write_case("v0_numeric", 0, "CONTROL", 20, make_points(rng, 0, 40), rng)
    write_case("v1_split_code", 1, "SPLIT", 12, make_points(rng, 1, 25), rng, per_leaf=5)
    write_case("v2_alpha", 2, "ALPHA", 16, make_points(rng, 2, 30), rng)
    write_case("v3_deep_tree", 3, "DEEP", 32, make_points(rng, 3, 300), rng, per_leaf=6,
               per_node=3, empty_leaf=10)
    write_case("v3_full_nodes", 3, "FULL", 20, make_points(rng, 3, 200), rng, per_leaf=72,
               per_node=72)
    write_case("v3_count_short", 3, "SHORT", 20, make_points(rng, 3, 12), rng, count=5,
               repaired=True)
    write_case("v3_count_zero", 3, "ZERO", 20, make_points(rng, 3, 12), rng, count=0, status=1,
               err="File is EMPTY\n")
    write_case("v3_count_overrun", 3, "OVERRUN", 20, make_points(rng, 3, 150), rng, count=1,
               status=2, err="File Format ERROR\n")
    write_case("v2_no_header_key", 2, "NOHEAD", 20, make_points(rng, 2, 10), rng,
               drop_header_key=True, status=2, err="ERROR open coord file\n")
    write_case("v3_no_index", 3, "ALONE", 20, make_points(rng, 3, 10), rng, index=False,
               status=2, err="ERROR open coord file\n")
    write_case("v0_name_case", 0, "UPPER", 8, make_points(rng, 0, 9), rng, run_name="Upper.crd")


if __name__ == "__main__":
    main()
