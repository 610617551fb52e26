#!/usr/bin/env python3
"""An independent implementation of the suite's indexed store files, written from the format's
tables alone: a writer that lays out a data file and a B-tree index from a list of keys and
records (nodes and records in any order, deleted records on the chain, keys deleted from leaves
so that leaves are empty and bounds loose, as files look after use), and a structural checker
for pairs written by anyone.

Data and index files both start with a 60-byte little-endian header:
  0 u16 version 97        2 u16 node size        4 u16 record length   6 u16 extension size
  8 u16 mode             10 u16 file type (0 data, 1 index, 2 variable)  12 4 bytes unused
 16 u8 update flag       17 u8 key type          18 u8 duplicates        19 u8 zero
 20 u32 active count     24 u32 deleted top      28 u32 logical end      32 u32 physical end
 36 u32 serial           40 u32 root             44 u32 unused           48 u16 unused
 50 u16 last slot offset 52 u16 key area size    54 u16 leaf max keys    56 u16 node max keys
 58 u16 key length
Index nodes: u32 right, u32 left, u16 key count, u16 bytes in use, u8 leaf, u8 member, then the
entries: u32 child or record position + key; in the leaves of an index with duplicates the key
alone, its last four bytes the record position, most significant first.
"""

import random
import struct

VERSION = 97
HEADER = 60


# ---- layout ------------------------------------------------------------------------------

def data_header_area(reclen):
    return -(-128 // reclen) * reclen


def index_header_area(node_size, members=0):
    return (node_size + 60 * members + 59) // node_size * node_size


def widths(key_length, key_type, dups, node_size):
    """(stored width, key area, non-leaf max, leaf max, last slot offset)"""
    width = key_length + (1 if key_type & 4 else 0) + (1 if key_type & 8 else 0)
    area = node_size - 14
    node_max = area // (width + 4)
    if dups:
        leaf_max = area // width
        last = (leaf_max - 1) * width
    else:
        leaf_max = node_max
        last = (width + 4) * node_max - width
    return width, area, node_max, leaf_max, last


def order_of(key, key_type):
    """Sorting key: type 0 compares bytes from the first, type 1 from the last."""
    return key[::-1] if key_type == 1 else key


def pack_header(**f):
    b = bytearray(HEADER)
    struct.pack_into("<HHHHHH", b, 0, f.get("version", VERSION), f.get("node_size", 0), f.get("reclen", 0),
                     f.get("extension", 0), f.get("mode", 2), f["type"])
    b[16] = f.get("update", 0)
    b[17] = f.get("key_type", 0)
    b[18] = f.get("dups", 0)
    struct.pack_into("<IIIIII", b, 20, f.get("active", 0), f.get("deleted", 0), f["logical"], f["physical"],
                     f.get("serial", 0), f.get("root", 0))
    struct.pack_into("<HHHHH", b, 50, f.get("last_slot", 0), f.get("key_area", 0), f.get("leaf_max", 0),
                     f.get("node_max", 0), f.get("key_length", 0))
    return b


def unpack_header(b):
    if len(b) < HEADER:
        return None
    version, node_size, reclen, extension, mode, ftype = struct.unpack_from("<HHHHHH", b, 0)
    active, deleted, logical, physical, serial, root = struct.unpack_from("<IIIIII", b, 20)
    last_slot, key_area, leaf_max, node_max, key_length = struct.unpack_from("<HHHHH", b, 50)
    return dict(version=version, node_size=node_size, reclen=reclen, extension=extension, mode=mode,
                type=ftype, update=b[16], key_type=b[17], dups=b[18], active=active, deleted=deleted,
                logical=logical, physical=physical, serial=serial, root=root, last_slot=last_slot,
                key_area=key_area, leaf_max=leaf_max, node_max=node_max, key_length=key_length)


# ---- writer ------------------------------------------------------------------------------

class Pair:
    def __init__(self, data, index, listing):
        self.data = data        # bytes of the data file
        self.index = index      # bytes of the index file
        self.listing = listing  # (key, record position, record) of every key, in key order


def write_pair(records, reclen=48, key_length=10, node_size=1024, key_type=0, dups=False,
               leaf_fill=None, node_fill=None, shuffle_nodes=False, shuffle_records=False,
               deleted=0, empty_leaves=0, trimmed_leaves=0, extra_data=0, extra_index=0,
               data_extension=1024, index_extension=2048, seed=1):
    """records: (key of key_length bytes, record of reclen bytes) pairs. With dups the key's last
    four bytes are replaced by the record position. deleted: further released records on the
    chain; empty_leaves / trimmed_leaves: leaves whose keys, or whose highest key, are deleted
    after the tree was built (their records go onto the chain, the bounds above stay)."""
    rng = random.Random(seed)
    width, area, node_max, leaf_max, last_slot = widths(key_length, key_type, dups, node_size)
    leaf_fill = leaf_fill or leaf_max
    node_fill = node_fill or node_max
    assert 1 <= leaf_fill <= leaf_max and 2 <= node_fill <= node_max

    # Record slots in any order; the extra ones are released.
    dha = data_header_area(reclen)
    slot_count = len(records) + deleted
    order = list(range(slot_count))
    if shuffle_records:
        rng.shuffle(order)
    positions = [dha + i * reclen for i in order]
    entries = []
    for (key, rec), pos in zip(records, positions):
        assert len(key) == key_length and len(rec) == reclen and rec[0] != 0xFF
        if dups:
            key = key[:-4] + struct.pack(">I", pos)
        entries.append((key, pos, rec))
    dead = positions[len(records):]
    entries.sort(key=lambda e: order_of(e[0], key_type))
    if len({e[0] for e in entries}) != len(entries):
        raise ValueError("duplicate keys")

    # Leaves, then levels of non-leaf nodes up to one root. A non-leaf entry's key is the
    # highest key below it when the tree is built.
    leaves = [entries[i:i + leaf_fill] for i in range(0, len(entries), leaf_fill)]
    levels = []
    if leaves:
        levels.append([list(chunk) for chunk in leaves])
        highs = [[chunk[-1][0] for chunk in leaves]]
        while len(levels[-1]) > 1:
            n = len(levels[-1])
            groups = [list(range(i, min(i + node_fill, n))) for i in range(0, n, node_fill)]
            if len(groups) > 1 and len(groups[-1]) == 1:  # a non-leaf node holds two or more
                groups[-2].append(groups[-1].pop())
                groups.pop()
                if len(groups[-1]) > node_max:
                    half = len(groups[-1]) // 2
                    groups[-1:] = [groups[-1][:half], groups[-1][half:]]
            levels.append(groups)
            highs.append([highs[-1][g[-1]] for g in groups])

    # Deletions after the build: whole leaves emptied, highest keys of leaves removed.
    if levels:
        picks = list(range(len(levels[0])))
        rng.shuffle(picks)
        for j in picks[:empty_leaves]:
            dead += [pos for _, pos, _ in levels[0][j]]
            levels[0][j] = []
        for j in picks[empty_leaves:empty_leaves + trimmed_leaves]:
            if levels[0][j]:
                dead.append(levels[0][j].pop()[1])
    listing = [e for leaf in (levels[0] if levels else []) for e in leaf]

    # Data file.
    data_logical = dha + slot_count * reclen - 1
    data = bytearray(data_logical + 1 + extra_data)
    for i in range(data_logical + 1, len(data)):
        data[i] = 0xFF
    for (key, pos, rec) in entries:
        data[pos:pos + reclen] = rec
    rng.shuffle(dead)
    top = 0
    for pos in dead:  # pushed in this order: the last one is the top
        junk = bytes(rng.randrange(256) for _ in range(reclen - 5))
        data[pos:pos + reclen] = b"\xff" + struct.pack("<I", top) + junk
        top = pos
    data[0:HEADER] = pack_header(type=0, reclen=reclen, extension=data_extension, dups=1, active=len(listing),
                                 deleted=top, logical=data_logical, physical=len(data) - 1,
                                 serial=slot_count + rng.randrange(3))

    # Index file: nodes in any order, unused space 0xFF.
    iha = index_header_area(node_size)
    count = sum(len(level) for level in levels)
    places = list(range(count))
    if shuffle_nodes:
        rng.shuffle(places)
    where = {}
    for depth, level in enumerate(levels):
        for j in range(len(level)):
            where[(depth, j)] = iha + places[len(where)] * node_size
    logical = iha + count * node_size - 1
    index = bytearray(logical + 1 + extra_index)
    for i in range(logical + 1, len(index)):
        index[i] = 0xFF
    for depth, level in enumerate(levels):
        for j, content in enumerate(level):
            pos = where[(depth, j)]
            right = where[(depth, j + 1)] if j + 1 < len(level) else 0
            left = where[(depth, j - 1)] if j > 0 else 0
            body = bytearray()
            if depth == 0:
                for key, rpos, _ in content:
                    body += key if dups else struct.pack("<I", rpos) + key
                esize = width if dups else width + 4
            else:
                for child in content:
                    body += struct.pack("<I", where[(depth - 1, child)]) + highs[depth - 1][child]
                esize = width + 4
            node = bytearray(rng.randrange(256) for _ in range(node_size))  # unused bytes mean nothing
            struct.pack_into("<IIHHBB", node, 0, right, left, len(content), len(content) * esize,
                             1 if depth == 0 else 0, 0)
            node[14:14 + len(body)] = body
            index[pos:pos + node_size] = node
    root = where[(len(levels) - 1, 0)] if levels else 0
    index[0:HEADER] = pack_header(type=1, node_size=node_size, extension=index_extension, key_type=key_type,
                                  dups=1 if dups else 0, active=len(listing), logical=logical,
                                  physical=len(index) - 1, root=root, last_slot=last_slot, key_area=area,
                                  leaf_max=leaf_max, node_max=node_max, key_length=key_length)
    return Pair(bytes(data), bytes(index), listing)


def listing_text(listing):
    """The listing as `vktool store-dump` prints it."""
    return "".join("%s\t%d\t%s\n" % (k.hex(), p, r.hex()) for k, p, r in listing)


# ---- checker -----------------------------------------------------------------------------

def check_pair(data, index):
    """Returns (problems, summary): every structural rule broken, one text each; the summary
    holds the listing and the figures when the pair could be walked."""
    problems = []
    p = problems.append
    dh = unpack_header(data)
    ih = unpack_header(index)
    if dh is None or ih is None:
        return ["file shorter than its header"], None
    for name, h, ftype, blob in (("data", dh, 0, data), ("index", ih, 1, index)):
        if h["version"] != VERSION:
            p("%s: version %d" % (name, h["version"]))
        if h["type"] != ftype:
            p("%s: file type %d" % (name, h["type"]))
        if h["update"] != 0:
            p("%s: update flag %d" % (name, h["update"]))
        if h["physical"] < h["logical"]:
            p("%s: physical end %d before logical end %d" % (name, h["physical"], h["logical"]))
        if len(blob) < h["physical"] + 1:
            p("%s: %d bytes, physical end %d" % (name, len(blob), h["physical"]))
        if blob[h["logical"] + 1:h["physical"] + 1].strip(b"\xff"):
            p("%s: space after the logical end is not 0xFF" % name)
    if problems:
        return problems, None

    # Data file and its deleted-record chain.
    reclen = dh["reclen"]
    if reclen < 5:
        return ["data: record length %d" % reclen], None
    dha = data_header_area(reclen)
    if dh["logical"] + 1 < dha or (dh["logical"] + 1 - dha) % reclen:
        p("data: logical end %d not on a record boundary" % dh["logical"])
    slot_count = (dh["logical"] + 1 - dha) // reclen

    def record_ok(pos):
        return pos >= dha and (pos - dha) % reclen == 0 and pos + reclen - 1 <= dh["logical"]

    chain = set()
    pos = dh["deleted"]
    while pos:
        if not record_ok(pos):
            p("data: deleted chain reaches bad position %d" % pos)
            break
        if pos in chain:
            p("data: deleted chain loops at %d" % pos)
            break
        chain.add(pos)
        if data[pos] != 0xFF:
            p("data: deleted record %d not marked 0xFF" % pos)
        pos = struct.unpack_from("<I", data, pos + 1)[0]
    if dh["active"] != slot_count - len(chain):
        p("data: active count %d, live records %d" % (dh["active"], slot_count - len(chain)))

    # Index header.
    ns, kl, kt = ih["node_size"], ih["key_length"], ih["key_type"]
    if ns < 14 + 3 * 5 or not 1 <= kl <= 64 or kt not in (0, 1):
        return problems + ["index: node size %d, key length %d, key type %d" % (ns, kl, kt)], None
    dups = ih["dups"] == 1
    width, area, node_max, leaf_max, last = widths(kl, kt, dups, ns)
    if node_max < 3 or leaf_max < 3:
        return problems + ["index: fewer than 3 keys fit in a node"], None
    for field, want in (("key_area", area), ("node_max", node_max), ("leaf_max", leaf_max), ("last_slot", last)):
        if ih[field] != want:
            p("index: %s %d, expected %d" % (field, ih[field], want))
    iha = index_header_area(ns)
    if (ih["logical"] + 1) % ns or ih["logical"] + 1 < iha:
        p("index: logical end %d not on a node boundary" % ih["logical"])
    total_nodes = max(0, (ih["logical"] + 1 - iha) // ns)

    def node_ok(pos):
        return pos >= iha and (pos - iha) % ns == 0 and pos + ns - 1 <= ih["logical"]

    # The tree, level by level: each node with the exclusive lower and inclusive upper bound
    # its parent gives it.
    seen = set()
    keys = []
    depth = 0
    level = [(ih["root"], None, None)] if ih["root"] else []
    while level:
        depth += 1
        if depth > 9:
            p("index: deeper than 9 levels")
            break
        nodes = []
        below = []
        for pos, lo, hi in level:
            if not node_ok(pos):
                p("index: node position %d outside the index" % pos)
                continue
            if pos in seen:
                p("index: node %d reached twice" % pos)
                continue
            seen.add(pos)
            right, left, count, used, leaf, member = struct.unpack_from("<IIHHBB", index, pos)
            nodes.append((pos, right, left, leaf))
            if member != 0 or leaf > 1:
                p("index: node %d member %d, leaf flag %d" % (pos, member, leaf))
                continue
            esize = width if (leaf and dups) else width + 4
            if count > (leaf_max if leaf else node_max) or used != count * esize or (not leaf and count == 0):
                p("index: node %d holds %d keys in %d bytes" % (pos, count, used))
                continue
            prev = lo
            for i in range(count):
                at = pos + 14 + i * esize
                if leaf and dups:
                    key = index[at:at + width]
                    ptr = struct.unpack(">I", key[-4:])[0]
                else:
                    ptr = struct.unpack_from("<I", index, at)[0]
                    key = index[at + 4:at + 4 + width]
                o = order_of(key, kt)
                if prev is not None and not o > prev:
                    p("index: node %d key %d not above the key before it" % (pos, i + 1))
                if hi is not None and o > hi:
                    p("index: node %d key %d above its parent's bound" % (pos, i + 1))
                if leaf:
                    keys.append((key, ptr))
                else:
                    below.append((ptr, prev, o))
                prev = o
        if len({n[3] for n in nodes}) > 1:
            p("index: leaves and non-leaf nodes on level %d" % depth)
        for j, (pos, right, left, leaf) in enumerate(nodes):
            want_right = nodes[j + 1][0] if j + 1 < len(nodes) else 0
            want_left = nodes[j - 1][0] if j > 0 else 0
            if right != want_right or left != want_left:
                p("index: node %d siblings %d/%d, expected %d/%d" % (pos, right, left, want_right, want_left))
        level = below
    if len(seen) != total_nodes:
        p("index: %d nodes in the file, %d in the tree" % (total_nodes, len(seen)))
    if ih["active"] != len(keys):
        p("index: active count %d, keys %d" % (ih["active"], len(keys)))
    records = set()
    for key, ptr in keys:
        if not record_ok(ptr):
            p("index: key %s points at bad record position %d" % (key.hex(), ptr))
        elif ptr in chain or data[ptr] == 0xFF:
            p("index: key %s points at deleted record %d" % (key.hex(), ptr))
        elif ptr in records:
            p("index: record %d has two keys" % ptr)
        records.add(ptr)
    if not problems and len(records) != dh["active"]:
        p("pair: %d keys for %d active records" % (len(records), dh["active"]))
    summary = dict(reclen=reclen, key_length=kl, records=dh["active"], keys=len(keys), depth=depth,
                   listing=[(k, ptr, bytes(data[ptr:ptr + reclen])) for k, ptr in keys])
    return problems, summary
