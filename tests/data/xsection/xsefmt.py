#!/usr/bin/env python3
"""Cross-section and template file pairs, written and checked from the format's tables alone.

Stored point, 48 bytes little-endian:
    0 station (double)   8 left-slope flag (u16)  10 right-slope flag (u16)
   12 left slope (double)   20 right slope (double)   28 offset (double)   36 elevation (double)
   44 four unused bytes
Key, 30 bytes: two parts of 15 characters (station, then offset), each "%c%14.5f" of v and "+"
for v >= 0, of v + 99999999.99999 and a blank for v < 0, cut to 15 characters.

The pair is a data file of those records and a B-tree index over the keys:
File header (both files), 60 bytes: u16 version 97, u16 node size, u16 record length, u16
extension size, u16 mode, u16 file type (0 data, 1 index), 4 unused, u8 update flag, u8 key
type, u8 duplicates (data files 1), u8 0, u32 active entries, u32 deleted-chain top, u32
logical end, u32 physical end, u32 serial, u32 root, u32 0, u16 0, u16 last leaf slot offset,
u16 key area, u16 leaf maximum, u16 node maximum, u16 key length.
Data file: records from byte ceil(128 / 48) * 48 = 144; a deleted record is 0xFF and the u32
position of the next deleted one. Index file: one node of header area, then nodes: u32 right
sibling, u32 left sibling, u16 key count, u16 bytes in use, u8 leaf flag, u8 member 0, then
entries of a u32 (child node, or record position in a leaf) and the key. A non-leaf entry's key
is the greatest key below it.
"""

import random
import struct

RECLEN = 48
KEY_LENGTH = 30
DATA_START = 144
SHIFT = 99999999.99999
NO_LAST = -9999999999.0
HEADER = struct.Struct("<HHHHHH4xBBBBIIIIIIIHHHHHH")
NODE_HEAD = struct.Struct("<IIHHBB")


def key_part(v):
    if v >= 0:
        text = b"+" + (b"%14.5f" % v)
    else:
        text = b" " + (b"%14.5f" % (v + SHIFT))
    return text[:15]


def key_of(station, offset):
    return key_part(station) + key_part(offset)


def round5(v):
    return float(b"%.5f" % v)


def point(station, offset, elevation, left=None, right=None):
    """A stored point: slopes of None are empty (flag 2, value 0)."""
    return dict(station=round5(station), offset=round5(offset), elevation=elevation,
                lflag=2 if left is None else 3, rflag=2 if right is None else 3,
                left=0.0 if left is None else left, right=0.0 if right is None else right)


def encode(p):
    return struct.pack("<dHHdddd4x", p["station"], p["lflag"], p["rflag"], p["left"], p["right"],
                       p["offset"], p["elevation"])


def decode(rec):
    station, lflag, rflag, left, right, offset, elevation = struct.unpack("<dHHdddd", rec[:44])
    return dict(station=station, offset=offset, elevation=elevation, lflag=lflag, rflag=rflag,
                left=left, right=right)


def header(**f):
    return HEADER.pack(97, f.get("node", 0), f.get("reclen", 0), f.get("ext", 0), 2, f.get("type", 0),
                       0, 0, f.get("dups", 0), 0, f.get("active", 0), f.get("deleted", 0),
                       f.get("logical", 0), f.get("physical", 0), f.get("serial", 0), f.get("root", 0), 0,
                       0, f.get("last_slot", 0), f.get("area", 0), f.get("leaf_max", 0),
                       f.get("node_max", 0), f.get("keylen", 0))


def grown(end, ext):
    """The physical end a file reaches when it grows by ext bytes at a time."""
    return ((end + ext) // ext) * ext - 1


def write_data(points, rng, deleted=0, shuffle=False):
    """The data file and the position of each point's record."""
    slots = [("live", p) for p in points] + [("dead", None)] * deleted
    if shuffle:
        rng.shuffle(slots)
    body = bytearray()
    positions = {}
    dead = []
    for i, (kind, p) in enumerate(slots):
        at = DATA_START + i * RECLEN
        if kind == "live":
            positions[id(p)] = at
            body += encode(p)
        else:
            dead.append(at)
            body += b"\xff" * RECLEN
    rng.shuffle(dead)
    top = 0
    for at in dead:  # each deleted record names the one pushed before it
        i = at - DATA_START
        body[i:i + 5] = b"\xff" + struct.pack("<I", top)
        top = at
    logical = DATA_START + len(body) - 1
    physical = grown(logical, 1024)
    head = header(reclen=RECLEN, ext=1024, dups=1, active=len(points), deleted=top, logical=logical,
                  physical=physical, serial=len(slots))
    data = head + b"\0" * (DATA_START - len(head)) + bytes(body)
    return data + b"\xff" * (physical + 1 - len(data)), positions


def write_index(entries, rng, node_size=1024, leaf_fill=None, node_fill=None, shuffle=False):
    """The index over (key, record position) entries given in key order."""
    width = KEY_LENGTH + 4
    node_max = (node_size - 14) // width
    leaf_fill = leaf_fill or node_max
    node_fill = node_fill or node_max
    assert 1 <= leaf_fill <= node_max and 2 <= node_fill <= node_max
    levels = []  # each level: list of nodes, a node being (leaf, [(pointer, key)])
    level = [(1, entries[i:i + leaf_fill]) for i in range(0, len(entries), leaf_fill)]
    while level:
        levels.append(level)
        if len(level) == 1:
            break
        level = [(0, [(j, level[j][1][-1][1]) for j in range(i, min(i + node_fill, len(level)))])
                 for i in range(0, len(level), node_fill)]
    assert len(levels) <= 9, "deeper than the store allows"
    nodes = [n for lv in levels for n in lv]
    order = list(range(len(nodes)))
    if shuffle:
        rng.shuffle(order)
    where = {}
    for slot, n in enumerate(order):
        where[n] = node_size * (1 + slot)
    image = bytearray(node_size * (1 + len(nodes)))
    base = 0
    for depth, lv in enumerate(levels):
        for j, (leaf, items) in enumerate(lv):
            n = base + j
            right = where[base + j + 1] if j + 1 < len(lv) else 0
            left = where[base + j - 1] if j > 0 else 0
            body = bytearray(NODE_HEAD.pack(right, left, len(items), len(items) * width, leaf, 0))
            for pointer, key in items:
                target = pointer if leaf else where[base - len(levels[depth - 1]) + pointer]
                body += struct.pack("<I", target) + key
            at = where[n]
            image[at:at + len(body)] = body
        base += len(lv)
    root = where[len(nodes) - 1] if entries else 0
    if not entries:
        image = bytearray(node_size)
    logical = len(image) - 1
    physical = grown(logical, 2048)
    head = header(node=node_size, ext=2048, type=1, active=len(entries), logical=logical, physical=physical,
                  root=root, last_slot=width * node_max - KEY_LENGTH, area=node_size - 14, leaf_max=node_max,
                  node_max=node_max, keylen=KEY_LENGTH)
    image[0:len(head)] = head
    return bytes(image) + b"\xff" * (physical + 1 - len(image))


def write_pair(points, seed=1, deleted=0, shuffle_records=False, node_size=1024, leaf_fill=None, node_fill=None,
               shuffle_nodes=False):
    """(data, index) of a pair holding the points (later points of the same key are dropped)."""
    rng = random.Random(seed)
    unique = {}
    for p in points:
        unique.setdefault(key_of(p["station"], p["offset"]), p)
    kept = list(unique.values())
    data, positions = write_data(kept, rng, deleted, shuffle_records)
    entries = sorted((key_of(p["station"], p["offset"]), positions[id(p)]) for p in kept)
    index = write_index([(pos, key) for key, pos in entries], rng, node_size, leaf_fill, node_fill, shuffle_nodes)
    return data, index


def value_text(v, decimals):
    if v != v:
        return "*nan*"
    if v in (float("inf"), float("-inf")):
        return "*inf*" if v > 0 else "*-inf*"
    return "%.*f" % (decimals, v)


def rows(points, template=False):
    """The grid rows a document of these stored points shows, one line each:
    S<TAB>station<TAB>left<TAB>right or P<TAB>offset<TAB>elevation, in key order."""
    ordered = sorted(points, key=lambda p: key_of(p["station"], p["offset"]))
    out = []
    last = None
    for p in ordered:
        part = key_part(p["station"])
        if part != last:
            left = "" if p["left"] == 0 else value_text(p["left"], 5)
            right = "" if p["right"] == 0 else value_text(p["right"], 5)
            out.append("S\t%s\t%s\t%s\n" % (value_text(p["station"], 0 if template else 5), left, right))
            last = part
        out.append("P\t%s\t%s\n" % (value_text(p["offset"], 5), value_text(p["elevation"], 5)))
    return "".join(out)


def check_pair(data, index):
    """(problems, points in key order) of a pair; the points are those the index leads to."""
    problems = []
    if len(data) < 60 or len(index) < 60:
        return ["a file is shorter than its header"], []
    d = HEADER.unpack_from(data)
    x = HEADER.unpack_from(index)
    (ver, _, reclen, _, _, dtype, dflag, _, ddups, _, dactive, dtop, dlogical, dphysical) = d[:14]
    if (ver, reclen, dtype, dflag, ddups) != (97, RECLEN, 0, 0, 1):
        problems.append("data header: version %d, record length %d, type %d, update flag %d, duplicates %d"
                        % (ver, reclen, dtype, dflag, ddups))
    if (dlogical + 1 - DATA_START) % RECLEN or dlogical + 1 < DATA_START or dphysical < dlogical \
            or len(data) < dlogical + 1:
        problems.append("data header: logical end %d, physical end %d, file %d bytes" % (dlogical, dphysical, len(data)))
        return problems, []
    if any(b != 0xFF for b in data[dlogical + 1:dphysical + 1]):
        problems.append("data file: space past the logical end is not 0xFF")
    slots = (dlogical + 1 - DATA_START) // RECLEN
    deleted, at = set(), dtop
    while at:
        if at in deleted or at < DATA_START or at > dlogical or (at - DATA_START) % RECLEN or data[at] != 0xFF:
            problems.append("deleted chain: bad record at %d" % at)
            break
        deleted.add(at)
        at = struct.unpack_from("<I", data, at + 1)[0]
    if dactive + len(deleted) != slots:
        problems.append("data: %d active and %d deleted records in %d slots" % (dactive, len(deleted), slots))

    (ver, node, _, _, _, xtype, xflag, ktype, xdups, _, xactive, _, xlogical, xphysical, _, root) = x[:16]
    last_slot, area, leaf_max, node_max, keylen = x[18:23]
    width = KEY_LENGTH + 4
    if (ver, xtype, xflag, ktype, xdups, keylen) != (97, 1, 0, 0, 0, KEY_LENGTH) or not 128 <= node <= 1024 \
            or node % 128 or area != node - 14 or leaf_max != (node - 14) // width or node_max != leaf_max \
            or last_slot != width * node_max - KEY_LENGTH or xphysical < xlogical or len(index) < xlogical + 1 \
            or (xlogical + 1) % node:
        problems.append("index header: %r" % (x,))
        return problems, []

    keys, seen, leaves = [], set(), {}

    def node_at(pos, depth, low, high):
        if depth > 9:
            problems.append("tree deeper than 9 levels")
            return
        if pos in seen or pos < node or pos % node or pos + node > xlogical + 1:
            problems.append("bad node position %d" % pos)
            return
        seen.add(pos)
        right, left, count, used, leaf, member = NODE_HEAD.unpack_from(index, pos)
        if member or leaf not in (0, 1) or count > node_max or used != count * width:
            problems.append("node %d: layout" % pos)
            return
        prev = low
        for i in range(count):
            at = pos + 14 + i * width
            pointer = struct.unpack_from("<I", index, at)[0]
            key = index[at + 4:at + 4 + KEY_LENGTH]
            if (prev is not None and key <= prev) or (high is not None and key > high):
                problems.append("node %d: key %r out of order or bounds" % (pos, key))
            if leaf:
                keys.append((key, pointer))
            else:
                node_at(pointer, depth + 1, prev, key)
            prev = key
        if leaf:
            leaves[pos] = (depth, right, left)

    if root:
        node_at(root, 1, None, None)
    if len({d for d, _, _ in leaves.values()}) > 1:
        problems.append("leaves at different depths")
    firsts = [p for p, (_, _, left) in leaves.items() if left == 0]
    if leaves and len(firsts) != 1:
        problems.append("leaf chain has %d starts" % len(firsts))
    elif leaves:
        pos, prev, walked = firsts[0], 0, 0
        while pos and walked <= len(leaves):
            if pos not in leaves or leaves[pos][2] != prev:
                problems.append("leaf chain broken at %d" % pos)
                break
            prev, pos, walked = pos, leaves[pos][1], walked + 1
        if walked != len(leaves):
            problems.append("leaf chain walks %d of %d leaves" % (walked, len(leaves)))
    if len(keys) != xactive or len(keys) != dactive:
        problems.append("%d keys, index counts %d, data counts %d" % (len(keys), xactive, dactive))

    points, used_positions, stations = [], set(), {}
    for key, pos in keys:
        if pos in deleted or pos in used_positions or pos < DATA_START or pos > dlogical or (pos - DATA_START) % RECLEN:
            problems.append("key %r: bad record position %d" % (key, pos))
            continue
        used_positions.add(pos)
        rec = data[pos:pos + RECLEN]
        p = decode(rec)
        if key_of(p["station"], p["offset"]) != key:
            problems.append("key %r does not match its record" % key)
        if rec[44:48] != b"\0\0\0\0" or p["lflag"] not in (2, 3) or p["rflag"] not in (2, 3) \
                or (p["lflag"] == 2 and p["left"] != 0) or (p["rflag"] == 2 and p["right"] != 0):
            problems.append("key %r: bad record fields" % key)
        slopes = (p["lflag"], p["rflag"], p["left"], p["right"])
        if stations.setdefault(key[:15], slopes) != slopes:
            problems.append("key %r: slopes differ from its station's" % key)
        points.append(p)
    return problems, points
