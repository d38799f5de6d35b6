#!/usr/bin/env python3
"""Derives data/NameIndex1.structure.tsv from CHISE IDS.

For every character of NameIndex1.txt that CHISE IDS describes, the file
keeps only how the character is built at its first level: the ideographic
description character its sequence starts with (⿰ left and right, ⿱ top
and bottom, ⿸ an enclosure from the upper left, …), or "whole" where the
sequence is the character itself or a single unencoded component. The
generator reads this file for the structure rule inside stroke ties.

CHISE IDS is GPL-2.0-or-later; the derived file ships under Lorvane's
GPL-3.0-or-later. To derive it again, clone the CHISE IDS repository
(gitlab.chise.org/CHISE/ids, mirrored on GitHub as chise/ids) and run

    python3 data/derive_structure.py --ids <clone> --commit <commit>

with the commit named in the file's header (or a newer one). Without
--commit the files are read from the folder as they are, and the header says
"working tree". Standard library only; the same input gives the same bytes.
"""

import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_TABLE = os.path.join(HERE, "NameIndex1.txt")
DEFAULT_OUT = os.path.join(HERE, "NameIndex1.structure.tsv")

# The files of CHISE IDS that describe characters by their code points:
# IDS-UCS-Basic.txt, IDS-UCS-Ext-A.txt … IDS-UCS-Compat*.txt.
FILE_PATTERN = re.compile(r"\AIDS-UCS-[A-Za-z0-9-]+\.txt\Z")

# The ideographic description characters (U+2FF0..U+2FFF) and the
# subtraction operator ㇯ (U+31EF) that newer sequences use.
IDCS = set(chr(cp) for cp in range(0x2FF0, 0x3000)) | {"\u31EF"}

# CHISE writes a component set into a frame that stands on both sides of it
# as ⿴, as if the frame closed round it: 街 ⿴行圭, 辩 ⿴辡讠, 衷 ⿴衣中,
# 器 ⿴㗊犬. Those frames are split in two, so the character is built of
# three components side by side (⿲) or one above another (⿳); the file says so.
SPLIT_FRAMES = {}
for frame in "行辡弜犾雔\U00028675玨林奻\U00024CB6\U00022A92":
    SPLIT_FRAMES[frame] = "\u2FF2"
for frame in "衣㗊\U00026B07\U00026B20":
    SPLIT_FRAMES[frame] = "\u2FF3"

ENTITY = re.compile(r"\A&[^;\s]+;\Z")


def fail(message):
    sys.stderr.write("derive_structure: " + message + "\n")
    sys.exit(1)


def git(folder, *args):
    try:
        return subprocess.run(["git", "-C", folder] + list(args),
                              capture_output=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        fail("git %s in %s failed: %s" % (" ".join(args), folder, e))


def read_files(folder, commit):
    """(name, text) of every IDS-UCS file, in name order, and a description
    of where they came from."""
    if commit:
        full = git(folder, "rev-parse", "--verify", commit + "^{commit}") \
            .decode("ascii").strip()
        date = git(folder, "log", "-1", "--format=%cs", full) \
            .decode("ascii").strip()
        names = git(folder, "ls-tree", "--name-only", full) \
            .decode("utf-8").split("\n")
        names = sorted(n for n in names if FILE_PATTERN.match(n))
        files = [(n, git(folder, "show", "%s:%s" % (full, n)).decode("utf-8"))
                 for n in names]
        where = "commit %s (%s)" % (full, date)
    else:
        names = sorted(n for n in os.listdir(folder) if FILE_PATTERN.match(n))
        files = []
        for n in names:
            with open(os.path.join(folder, n), encoding="utf-8") as f:
                files.append((n, f.read()))
        where = "working tree"
    if not any(n == "IDS-UCS-Basic.txt" for n, _ in files):
        fail("no IDS-UCS-Basic.txt in " + folder)
    return files, where


def first_level(char, ids):
    """The first-level operator of a sequence, "whole", or None where the
    sequence says nothing of the structure."""
    if ids[0] == "\u2FF4" and len(ids) > 1 and ids[1] in SPLIT_FRAMES:
        return SPLIT_FRAMES[ids[1]]
    if ids[0] in IDCS:
        return ids[0]
    if ids == char or ENTITY.match(ids) or len(ids) == 1:
        return "whole"
    return None


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--ids", required=True,
                   help="a clone (or a folder of the files) of CHISE IDS")
    p.add_argument("--commit", help="read the files at this commit")
    p.add_argument("--table", default=DEFAULT_TABLE)
    p.add_argument("--out", default=DEFAULT_OUT)
    args = p.parse_args()

    with open(args.table, "rb") as f:
        listed = [line.split(b"\t")[0].decode("gb18030")
                  for line in f.read().split(b"\r\n") if line]
    files, where = read_files(args.ids, args.commit)

    structure = {}
    for name, text in files:
        for line in text.split("\n"):
            if not line or line.startswith(";"):
                continue
            fields = line.split("\t")
            if len(fields) < 3 or not fields[0].startswith("U"):
                continue
            char, ids = fields[1], fields[2]
            if len(char) != 1 or not ids:
                continue
            # The first sequence given is the character's own; fields after
            # it (@apparent=…, other readings) are not used.
            op = first_level(char, ids)
            if op is not None:
                structure.setdefault(char, op)

    rows = [c for c in sorted(listed, key=ord) if c in structure]
    out = [
        "# The first-level structure of the characters of NameIndex1.txt:",
        "# the ideographic description character each one's sequence starts",
        "# with, or \"whole\". Derived by derive_structure.py from CHISE IDS",
        "# (the IDS-UCS-*.txt files), " + where + ".",
        "# A component inside a split frame (CHISE's ⿴ with 行 辡 弜 犾 雔 𨙵",
        "# 玨 林 奻 𤲶 𢪒, or 衣 㗊 𦬇 𦬠) is written ⿲, or ⿳.",
        "# CHISE IDS: Copyright MORIOKA Tomohiko and the CHISE project;",
        "# GPL-2.0-or-later. This derived file: GPL-3.0-or-later.",
        "# %d of %d characters." % (len(rows), len(listed)),
    ]
    out += ["%s\t%s" % (c, structure[c]) for c in rows]
    data = ("\n".join(out) + "\n").encode("utf-8")
    with open(args.out, "wb") as f:
        f.write(data)
    counts = {}
    for c in rows:
        counts[structure[c]] = counts.get(structure[c], 0) + 1
    print("%d of %d characters: %s" % (
        len(rows), len(listed),
        ", ".join("%s %d" % kv for kv in sorted(counts.items()))))


if __name__ == "__main__":
    main()
