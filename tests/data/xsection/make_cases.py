#!/usr/bin/env python3
"""Writes the cross-section and template golden cases and the fuzz seeds from the independent
format code (xsefmt.py). Each case folder holds a pair (ROAD.CEW/ROAD.CEX, or ROAD1.CTP/ROAD1.CTX
for a template) and rows.txt, the rows a document of the pair shows. A fuzz seed is the data
file's length (u32, little-endian), the data file and the index. Run it from this folder."""

import math
import os
import random
import shutil
import struct

import xsefmt

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "..", "..", "..", "fuzz", "corpus", "fuzz_xse_pair")
P = xsefmt.point


def random_section(rng, stations, most_points):
    points = []
    for s in rng.sample(range(-300, 3000), stations):
        station = s * 2.5 + rng.choice([0, 0.125, 0.33333])
        left = rng.choice([None, None, 1.5, 2.0, 0.0])
        right = rng.choice([None, 3.0, 4.25])
        for o in rng.sample(range(-400, 400), rng.randint(1, most_points)):
            points.append(P(station, o / 4.0 + rng.choice([0, 0.00001]), rng.uniform(-20, 900), left, right))
    return points


def cases():
    rng = random.Random(15)
    c = {}
    c["order"] = dict(points=[P(s, o, 100 + s + o, 1.5 if s == 0 else None, 2.0)
                              for s in (12.5, 0, -5) for o in (3, -10.2, 0)], shuffle_records=True)
    c["shuffled_deleted"] = dict(points=random_section(rng, 150, 12), shuffle_records=True, deleted=40,
                                 leaf_fill=20, node_fill=5, shuffle_nodes=True)
    c["deep"] = dict(points=random_section(rng, 60, 10)[:400], node_size=128, leaf_fill=2, node_fill=2,
                     shuffle_nodes=True, shuffle_records=True, deleted=5)
    c["template"] = dict(points=[P(t, o, 50 + o, 2.0, 2.0) for t in (10, 2, 125, 1) for o in (-6, -3.5, 0, 3.5, 6)],
                         template=True, shuffle_records=True)
    c["explicit_zero"] = dict(points=[dict(P(7, o, 1.0), lflag=3, rflag=3) for o in (-1, 1)])
    c["damaged_values"] = dict(points=[P(1, 0, math.nan), P(1, 2, 3.0), P(2, 0, math.inf, -math.inf)])
    c["big_values"] = dict(points=[P(150000000.0, 1, 2), P(99999999.5, -3, 4), P(-150000000.0, 0, 1)])
    c["empty"] = dict(points=[], deleted=2)
    return c


def main():
    if os.path.isdir(CORPUS):
        shutil.rmtree(CORPUS)
    os.makedirs(CORPUS)
    for name, case in cases().items():
        folder = os.path.join(HERE, name)
        if os.path.isdir(folder):
            shutil.rmtree(folder)
        os.makedirs(folder)
        template = case.pop("template", False)
        points = case.pop("points")
        data, index = xsefmt.write_pair(points, seed=len(name), **case)
        base, ext = ("ROAD1", (".CTP", ".CTX")) if template else ("ROAD", (".CEW", ".CEX"))
        with open(os.path.join(folder, base + ext[0]), "wb") as f:
            f.write(data)
        with open(os.path.join(folder, base + ext[1]), "wb") as f:
            f.write(index)
        problems, kept = xsefmt.check_pair(data, index)
        assert not problems, (name, problems)
        with open(os.path.join(folder, "rows.txt"), "w") as f:
            f.write(xsefmt.rows(kept, template))
        if len(data) + len(index) < 64 * 1024:
            with open(os.path.join(CORPUS, name), "wb") as f:
                f.write(struct.pack("<I", len(data)) + data + index)


if __name__ == "__main__":
    main()
