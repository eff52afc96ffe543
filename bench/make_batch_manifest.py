#!/usr/bin/env python3
"""Writes a batch manifest of N cases on the example data set, for veskaro-cli batch.

usage: make_batch_manifest.py N OUT.csv [EXAMPLES_FOLDER]

The cases share nothing but the files they read: the dry crops of the examples on the two
soils, with their own planting dates and scheduling options, the example sessions, and the
example scheme every tenth case. The manifest names the files relative to its own folder, so
it is written beside a copy of the examples or points into the given folder.
"""
import os
import sys


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    count = int(sys.argv[1])
    out = sys.argv[2]
    examples = sys.argv[3] if len(sys.argv) > 3 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "examples")
    rel = os.path.relpath(os.path.abspath(examples), os.path.dirname(os.path.abspath(out)))
    f = lambda name: os.path.join(rel, name)
    crops = ["MAIZE.CRO", "BEANS.CRO", "POTATO.CRO", "TOMATO.CRO"]
    soils = ["LOAM.SOI", "CLAY.SOI"]
    rows = ["name,session,climate,rain,crop,soil,pattern,planting,options"]
    for i in range(count):
        if i % 10 == 9:
            rows.append(f"case{i},{f('SCHEME.SES')},,,,,,,")
            continue
        if i % 10 == 4:
            rows.append(f"case{i},{f('RICE.SES')},,,,,,,riceappleff={60 + i % 30}")
            continue
        day, month = 1 + i % 28, 1 + (i // 28) % 12
        options = f"timopt={1 + i % 2 + 1} appleff={50 + i % 40} deplram={60 + i % 40}"
        rows.append(",".join([f"case{i}", "", f("NAIROBI.PEM"), f("NAIROBI.CRM"),
                              f(crops[i % len(crops)]), f(soils[(i // 4) % 2]), "",
                              f"{day:02d}/{month:02d}", options]))
    with open(out, "w", encoding="utf-8") as fh:
        fh.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
