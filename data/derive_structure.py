#!/usr/bin/env python3
"""Derives data/NameIndex1.structure.tsv and data/NameIndex1.components.tsv
from CHISE IDS.

For every character the table lists (the generator's character set) that
CHISE IDS describes, the structure file keeps how the character is built at
its first level: the ideographic description character its sequence starts
with (⿰ left and right, ⿱ top and bottom, ⿸ an enclosure from the upper
left, …), or "whole" where the sequence is the character itself or a single
unencoded component. The generator reads it for the structure rule inside
stroke ties.

The components file keeps the whole description of each of those characters
and of every component, at any depth, that such a description names and the
table does not list: the generator derives the stroke sequence of a
character that no package has from its components.

CHISE IDS is GPL-2.0-or-later; the derived files ship under Lorvane's
GPL-3.0-or-later. To derive them again, clone the CHISE IDS repository
(gitlab.chise.org/CHISE/ids, mirrored on GitHub as chise/ids) and run

    python3 data/derive_structure.py --ids <clone> --commit <commit>

with the commit named in the files' headers (or a newer one, then
data/regenerate --lock). Without --commit the files are read from the folder
as they are, and the headers say "working tree". Reads Unihan (kTGH) for the
character set. Standard library and git; the same input gives the same
bytes.
"""

import argparse
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True
from tablegen import sources  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "NameIndex1.structure.tsv")
DEFAULT_COMPONENTS = os.path.join(HERE, "NameIndex1.components.tsv")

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
ENTITY_ANYWHERE = re.compile(r"&[^;\s]+;")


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


def components_of(description):
    """The encoded components a description names (not the ideographic
    description characters, not the &…; entities of unencoded ones)."""
    return [c for c in ENTITY_ANYWHERE.sub("", description) if c not in IDCS]


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--ids", required=True,
                   help="a clone (or a folder of the files) of CHISE IDS")
    p.add_argument("--commit", help="read the files at this commit")
    p.add_argument("--unihan", default=sources.DEFAULT_UNIHAN,
                   help="Unihan_IRGSources.txt.bz2; the other Unihan files "
                        "are read from the same folder")
    p.add_argument("--out", default=DEFAULT_OUT)
    p.add_argument("--components", default=DEFAULT_COMPONENTS)
    args = p.parse_args()

    # The characters are the generator's, from the same (locked) Unihan.
    unihan = {name: os.path.join(os.path.dirname(args.unihan), file)
              for name, file in sources.UNIHAN_FILES.items()}
    try:
        sources.verify(unihan, sources.read_lock())
    except sources.SourceError as e:
        fail(str(e))
    _, tgh, _, _ = sources.read_unihan(unihan)
    listed, _ = sources.character_set(tgh)
    files, where = read_files(args.ids, args.commit)

    structure, descriptions = {}, {}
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
            descriptions.setdefault(char, ids)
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
    with open(args.out, "wb") as f:
        f.write(("\n".join(out) + "\n").encode("utf-8"))
    counts = {}
    for c in rows:
        counts[structure[c]] = counts.get(structure[c], 0) + 1
    print("structure: %d of %d characters: %s" % (
        len(rows), len(listed),
        ", ".join("%s %d" % kv for kv in sorted(counts.items()))))

    # The descriptions of the listed characters, then of every unlisted
    # component they lead to.
    described = {c for c in listed
                 if c in descriptions and descriptions[c] != c}
    listed_set = set(listed)
    todo = sorted(described, key=ord)
    while todo:
        char = todo.pop()
        for piece in components_of(descriptions[char]):
            if piece not in listed_set and piece not in described and \
                    piece in descriptions and descriptions[piece] != piece:
                described.add(piece)
                todo.append(piece)
    unlisted = len(described - listed_set)
    out = [
        "# The description of each character of NameIndex1.txt, and of each",
        "# component those descriptions name that the table does not list,",
        "# as CHISE IDS gives it (its first sequence; &…; is an unencoded",
        "# component). Derived by derive_structure.py from CHISE IDS",
        "# (the IDS-UCS-*.txt files), " + where + ".",
        "# CHISE IDS: Copyright MORIOKA Tomohiko and the CHISE project;",
        "# GPL-2.0-or-later. This derived file: GPL-3.0-or-later.",
        "# %d characters and %d components." % (
            len(described) - unlisted, unlisted),
    ]
    out += ["%s\t%s" % (c, descriptions[c])
            for c in sorted(described, key=ord)]
    with open(args.components, "wb") as f:
        f.write(("\n".join(out) + "\n").encode("utf-8"))
    print("components: %d characters and %d components" % (
        len(described) - unlisted, unlisted))


if __name__ == "__main__":
    main()
