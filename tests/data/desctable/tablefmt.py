#!/usr/bin/env python3
"""The suite's description table, written from the format's tables alone: the 300-byte table
record (and the older 200-byte form), the layer file DC_LAYER a new table is seeded from, and
what a table seeded from a layer file or rebuilt from the older form must hold.

Table record, little-endian, texts blank-padded and not terminated:
    0  4 key "%4d"           4 100 description      104 31 layer name
  135  2 integer 1         137  2 integer 2        139  2 integer 3 (symbol number)
  141 31 symbol name ("VK" and integer 3, "0" before a single digit, when empty)
  172  8 size 1            180  8 size 2           188 14 integers 4 to 10 (2 bytes each)
  202  2 two characters    204  2 integer 11       206/237/268 31 texts 4, 5, 6
  299  1 blank
Layer file: 200 entries of 208 bytes, entry i for number i + 1: description at 0, layer at 101,
symbol name at 140 (NUL-terminated texts), size 1 and 2 (doubles) at 176 and 184, 32-bit integers
at 192 (integer 4), 196 (integer 6), 200 (integer 5) and 204 (integer 8).
"""

import struct

RECLEN = 300
OLD_RECLEN = 200
KEY_LENGTH = 4
LAYER_ENTRY = 208
LAYER_COUNT = 200
LAYER_SIZE = LAYER_ENTRY * LAYER_COUNT

# (offset, size) of the texts; offsets of the numbers.
KEY, DESC, LAYER, SYMBOL_NAME, TWO, TEXT4, TEXT5, TEXT6 = (
    (0, 4), (4, 100), (104, 31), (141, 31), (202, 2), (206, 31), (237, 31), (268, 31))
INT1, INT2, INT3, SIZE1, SIZE2, INT4, INT11 = 135, 137, 139, 172, 180, 188, 204


def key_of(number):
    return (b"%4d" % number)


def pad(text, size):
    return (text + b" " * size)[:size]


def symbol_default(int3):
    digits = b"%d" % int3
    return b"VK" + (b"0" if len(digits) == 1 else b"") + digits


def record(key, desc=b"", layer=b"", int1=0, int2=0, int3=0, symbol=b"", size1=0.0, size2=0.0,
           ints4_10=(0,) * 7, two=b"", int11=0, text4=b"", text5=b"", text6=b""):
    """A 300-byte table record."""
    r = bytearray(b" " * RECLEN)
    for (at, size), text in ((KEY, key), (DESC, desc), (LAYER, layer), (TWO, two), (TEXT4, text4),
                             (TEXT5, text5), (TEXT6, text6)):
        r[at:at + size] = pad(text, size)
    at, size = SYMBOL_NAME
    r[at:at + size] = pad(symbol or symbol_default(int3), size)
    struct.pack_into("<hhh", r, INT1, int1, int2, int3)
    struct.pack_into("<dd", r, SIZE1, size1, size2)
    struct.pack_into("<7h", r, INT4, *ints4_10)
    struct.pack_into("<h", r, INT11, int11)
    return bytes(r)


def old_record(key, desc=b"", layer=b"", int1=0, int2=0, int3=0, symbol=b"", size1=0.0, size2=0.0,
               ints4_9=(0,) * 6):
    """A record of the older 200-byte form: the fields that end before byte 200."""
    r = bytearray(b" " * OLD_RECLEN)
    for (at, size), text in ((KEY, key), (DESC, desc), (LAYER, layer), (SYMBOL_NAME, symbol)):
        r[at:at + size] = pad(text, size)
    struct.pack_into("<hhh", r, INT1, int1, int2, int3)
    struct.pack_into("<dd", r, SIZE1, size1, size2)
    struct.pack_into("<6h", r, INT4, *ints4_9)
    return bytes(r)


def text_field(rec, field):
    at, size = field
    if at + size > len(rec):
        return b""
    return rec[at:at + size].rstrip(b" \r\n")


def rebuilt(old):
    """The 300-byte record a 200-byte record becomes: texts lose their trailing blanks and line
    ends, sizes below 0.001 become 0.001, the fields past byte 200 are empty."""
    int1, int2, int3 = struct.unpack_from("<hhh", old, INT1)
    size1, size2 = struct.unpack_from("<dd", old, SIZE1)
    ints = struct.unpack_from("<6h", old, INT4) + (0,)
    return record(text_field(old, KEY), text_field(old, DESC), text_field(old, LAYER), int1, int2, int3,
                  text_field(old, SYMBOL_NAME), max(size1, 0.001), max(size2, 0.001), ints)


def layer_entry(desc=b"", layer=b"", symbol=b"", size1=0.0, size2=0.0, int4=0, int6=0, int5=0, int8=0):
    e = bytearray(LAYER_ENTRY)
    e[0:len(desc)] = desc[:101]
    e[101:101 + len(layer)] = layer[:39]
    e[140:140 + len(symbol)] = symbol[:36]
    struct.pack_into("<dd", e, 176, size1, size2)
    struct.pack_into("<iiii", e, 192, int4, int6, int5, int8)
    return bytes(e)


def c_text(b):
    return b.split(b"\0", 1)[0]


def int16(value):
    return (value + 0x8000) % 0x10000 - 0x8000


def seeded(layer_bytes):
    """The (key, record) pairs, in key order, that a table seeded from the layer file holds: one
    for every entry whose description is not blank."""
    out = []
    for i in range(LAYER_COUNT):
        e = layer_bytes[i * LAYER_ENTRY:(i + 1) * LAYER_ENTRY]
        desc = c_text(e[0:101])
        if not desc.lstrip(b" \t\r\n\x0b\x0c"):
            continue
        size1, size2 = struct.unpack_from("<dd", e, 176)
        int4, int6, int5, int8 = struct.unpack_from("<iiii", e, 192)
        ints = (int16(int4), int16(int5), int16(int6), 0, int16(int8), 0, 0)
        out.append((key_of(i + 1), record(key_of(i + 1), desc, c_text(e[101:140]), symbol=c_text(e[140:176]),
                                          size1=size1, size2=size2, ints4_10=ints)))
    return sorted(out)


def listing(pairs):
    """What `vktool desctable` prints for a table of these (key, record) pairs: the number without
    its padding, a tab and the description, ordered as texts."""
    lines = {}
    for key, rec in pairs:
        number = int(key.decode("latin-1").strip())
        if 1 <= number <= 9999:
            lines[str(number)] = text_field(rec, DESC).decode("latin-1")
    return "".join("%s\t%s\n" % (k, lines[k]) for k in sorted(lines))
