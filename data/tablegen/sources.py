"""The inputs of the character order table: where they are, what they hold,
and the check that each one is the file data/sources.lock names.

Every file is read only after its sha256 matched the lock, so the same lock
always gives the same table. Standard library only.
"""

import bz2
import hashlib
import json
import os
import re
import sqlite3
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LOCK = os.path.join(HERE, "sources.lock")

DEFAULT_UNIHAN = "/usr/share/unicode/Unihan_IRGSources.txt.bz2"
DEFAULT_TABLE_DB = "/usr/share/ibus-libpinyin/db/table.db"
DEFAULT_RIME = "/usr/share/rime-data/stroke.dict.yaml"
DEFAULT_FCITX = "/usr/share/fcitx5/pinyinhelper/py_stroke.mb"
DEFAULT_CNCHAR = os.path.join(
    HERE, ".sources", "node_modules", "cnchar-order", "cnchar.order.min.js")
DEFAULT_STRUCTURE = os.path.join(HERE, "NameIndex1.structure.tsv")
DEFAULT_COMPONENTS = os.path.join(HERE, "NameIndex1.components.tsv")

# The line in stroke.dict.yaml after which its entries follow mainland glyphs
# and stroke orders. Everything before it follows Taiwan's (竖钩 as 折, 艹 as
# four strokes); it is read only for characters of U+9FA6..U+9FFF that no
# other source has, where its count agrees with Unihan's.
RIME_MAINLAND_MARK = "#The following entries inherited"

# The structure rule's ranks: left and right (⿰, and ⿲ of three
# components) first, then top and bottom (⿱, ⿳); every other build (the
# enclosures, overlaid ⿻, a whole character) last.
STRUCTURE_RANKS = {"\u2FF0": 0, "\u2FF2": 0, "\u2FF1": 1, "\u2FF3": 1}
STRUCTURE_OTHER = 2

# cnchar-order stroke letters: (class, secondary form?). Secondary forms are
# 提 (of 横), 竖钩 (of 竖) and 捺 (of 点). 'd' is its second kind of 点
# (the left-falling dot of 火 灬 冖), a primary 点. Every other letter is a
# turning or hooked stroke: 折, ranked by its number of turns, which
# cnchar-order's own stroke list gives.
CNCHAR_STROKES = {
    "j": (1, 0), "i": (1, 1),
    "f": (2, 0), "g": (2, 1),
    "s": (3, 0),
    "k": (4, 0), "d": (4, 0), "l": (4, 1),
}
CNCHAR_FOLDS = set("abcehmnopqrtuvwxyz")


class SourceError(Exception):
    """An input is missing or is not the file the lock names."""


def fail(message):
    sys.stderr.write("regenerate: " + message + "\n")
    sys.exit(1)


def level_of(number):
    """The level of a character of the 2013 table from its kTGH number."""
    return 1 if number <= 3500 else 2 if number <= 6500 else 3


# The inputs, by the name the lock gives them: the option that points at
# the file, and how to learn its version when the lock is written.
INPUTS = (
    ("unihan-strokes", "unihan", "deb unicode-data"),
    ("unihan-mappings", "unihan", "deb unicode-data"),
    ("unihan-variants", "unihan", "deb unicode-data"),
    ("table-db", "table_db", "deb ibus-libpinyin"),
    ("rime-stroke", "rime", "deb rime-data-stroke"),
    ("py-stroke", "fcitx", "deb fcitx5-module-pinyinhelper"),
    ("cnchar-order", "cnchar", "npm cnchar-order"),
    ("structure", "structure", "chise"),
    ("components", "components", "chise"),
)
UNIHAN_FILES = {
    "unihan-strokes": "Unihan_IRGSources.txt.bz2",
    "unihan-mappings": "Unihan_OtherMappings.txt.bz2",
    "unihan-variants": "Unihan_Variants.txt.bz2",
}


def input_paths(args):
    """name -> path of every input, from the command line's options."""
    paths = {}
    folder = os.path.dirname(args.unihan)
    for name, option, _ in INPUTS:
        if name in UNIHAN_FILES:
            paths[name] = os.path.join(folder, UNIHAN_FILES[name])
        else:
            paths[name] = getattr(args, option)
    return paths


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def read_lock(path=LOCK):
    """name -> (version, sha256) from data/sources.lock."""
    lock = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, version, digest = line.rstrip("\n").split("\t")
            lock[name] = (version, digest)
    return lock


def verify(paths, lock):
    """Checks the inputs named in paths against the lock. Answers the lines
    that say what was read; raises SourceError for a missing file, fails for
    one that is not the locked file."""
    missing = [p for p in paths.values() if not os.path.isfile(p)]
    if missing:
        raise SourceError("missing input %s; run data/setup-sources"
                          % " ".join(missing))
    lines = []
    for name in (n for n, _, _ in INPUTS if n in paths):
        if name not in lock:
            fail("%s is not in %s" % (name, LOCK))
        version, digest = lock[name]
        actual = sha256(paths[name])
        if actual != digest:
            fail("%s (%s) has sha256 %s, the lock names %s (%s): a different "
                 "file gives a different table; install the locked one, or "
                 "regenerate with --lock to take this one" % (
                     name, paths[name], actual, digest, version))
        lines.append("read %s: %s, %s, sha256 %s" % (
            name, paths[name], version, actual))
    return lines


def write_lock(paths, path=LOCK):
    """Rewrites data/sources.lock from the files as they are: after a
    deliberate change of an input."""
    out = ["# The inputs of data/NameIndex1.txt: name, version, sha256.",
           "# data/regenerate reads a file only when its sha256 is the one",
           "# here; data/regenerate --lock rewrites this file from the files",
           "# as they are, after an input was changed on purpose."]
    for name, _, how in INPUTS:
        out.append("\t".join([name, source_version(how, paths[name]),
                              sha256(paths[name])]))
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def source_version(how, path):
    kind, _, name = how.partition(" ")
    if kind == "deb":
        try:
            version = subprocess.run(
                ["dpkg-query", "-W", "-f=${Version}", name],
                capture_output=True, text=True, check=True).stdout.strip()
        except (OSError, subprocess.CalledProcessError):
            fail("no version of the Debian package " + name)
        return "%s %s" % (name, version)
    if kind == "npm":
        package = os.path.join(os.path.dirname(path), "package.json")
        with open(package, encoding="utf-8") as f:
            return "%s %s" % (name, json.load(f)["version"])
    with open(path, encoding="utf-8") as f:
        m = re.search(r"commit ([0-9a-f]{12})[0-9a-f]* \(([0-9-]+)\)", f.read())
    if not m:
        fail("no CHISE IDS commit in the header of " + path)
    return "CHISE IDS %s (%s)" % m.groups()


def character_set(tgh):
    """The characters the table lists, in code point order within each kind,
    and those of them that code page 936 encodes."""
    chars = []
    for cp in [0x3007] + list(range(0x3021, 0x302A)) + \
            list(range(0x4E00, 0x9FA6)) + list(range(0xF900, 0xFB00)):
        c = chr(cp)
        if cp >= 0xF900 and not unicodedata.name(c, "").startswith(
                "CJK COMPATIBILITY IDEOGRAPH"):
            continue
        try:
            encoded = c.encode("cp936")
        except UnicodeEncodeError:
            continue
        if len(encoded) == 2:
            chars.append(c)
    cp936 = set(chars)
    chars += [chr(cp) for cp in range(0x3400, 0x4DC0)]    # Ext A, all of it
    chars += [chr(cp) for cp in range(0x9FA6, 0xA000)]    # URO beyond GBK
    chars += sorted((c for c in tgh if ord(c) > 0xFFFF), key=ord)
    if len(set(chars)) != len(chars):
        fail("a character is listed twice in the set")
    return chars, cp936


def read_unihan(paths):
    """kTotalStrokes (first value, the mainland count), kTGH and the
    simplified/traditional variants."""
    counts, tgh, trad, simp = {}, {}, {}, {}

    def lines(name, wanted):
        with bz2.open(paths[name], "rt", encoding="utf-8") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if len(fields) == 3 and fields[1] in wanted:
                    yield chr(int(fields[0][2:], 16)), fields[1], fields[2]

    for c, _, value in lines("unihan-strokes", ("kTotalStrokes",)):
        counts[c] = int(value.split()[0])
    for c, _, value in lines("unihan-mappings", ("kTGH",)):
        # "2013:0216"; a character has one number in the 2013 table.
        tgh[c] = int(value.split()[0].split(":")[1])
    for c, field, value in lines("unihan-variants",
                                 ("kTraditionalVariant", "kSimplifiedVariant")):
        targets = [chr(int(v.split("<")[0][2:], 16)) for v in value.split()]
        (trad if field == "kTraditionalVariant" else simp)[c] = targets
    if not counts or not tgh:
        fail("no kTotalStrokes or kTGH in the Unihan files")
    return counts, tgh, trad, simp


def read_table_db(path):
    to_digits = str.maketrans("hspnz", "12345")
    con = sqlite3.connect("file:" + path + "?mode=ro", uri=True)
    try:
        rows = con.execute("SELECT phrase, tabkeys FROM phrases").fetchall()
    finally:
        con.close()
    seqs = {}
    for phrase, keys in rows:
        if len(phrase) != 1 or not re.fullmatch("[hspnz]+", keys):
            continue
        # Keep the first (lowest id) entry should a character repeat.
        seqs.setdefault(phrase, keys.translate(to_digits))
    return seqs


def read_rime(path):
    """Both blocks of stroke.dict.yaml: (mainland, Taiwan)."""
    to_digits = str.maketrans("hspnz", "12345")
    mainland, taiwan = {}, {}
    seen_mark = False
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith(RIME_MAINLAND_MARK):
                seen_mark = True
                continue
            if line.startswith("#") or "\t" not in line:
                continue
            char, keys = line.rstrip("\n").split("\t")[:2]
            if len(char) == 1 and re.fullmatch("[hspnz]+", keys):
                block = mainland if seen_mark else taiwan
                block.setdefault(char, keys.translate(to_digits))
    if not seen_mark:
        fail("no mainland block in " + path)
    return mainland, taiwan


def read_fcitx(path):
    """py_stroke.mb: one "sequence character" pair per line."""
    seqs = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(" ")
            if len(fields) == 2 and len(fields[1]) == 1 and \
                    re.fullmatch("[1-5]+", fields[0]):
                seqs.setdefault(fields[1], fields[0])
    if not seqs:
        fail("no stroke sequences in " + path)
    return seqs


def read_cnchar(path):
    """cnchar-order's detailed strokes: char -> (letters, [(class, form)]),
    where form is 0 or 1 for the primary or secondary shape of 横 竖 点 and
    the number of turns of a turning stroke."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    blocks = re.findall(r"JSON\.parse\('(\{.*?\})'\)", text)
    if not blocks:
        fail("no stroke data in " + path)
    orders = json.loads(blocks[0])
    turns = {letter: int(count) for letter, count in re.findall(
        r'"(\w)":\{"shape":"[^"]*","type":"[^"]*","foldCount":"(\d)"', text)}
    if not CNCHAR_FOLDS <= set(turns):
        fail("no turn counts for the stroke letters in " + path)
    detail = {}
    for char, letters in orders.items():
        if len(char) != 1:
            continue
        strokes = []
        for letter in letters:
            if letter in CNCHAR_STROKES:
                strokes.append(CNCHAR_STROKES[letter])
            elif letter in CNCHAR_FOLDS:
                strokes.append((5, turns[letter]))
            else:
                fail("unknown stroke letter %r for %s" % (letter, char))
        detail[char] = (letters, strokes)
    return detail


def read_structure(path):
    """NameIndex1.structure.tsv: character -> structure rank (0 left and
    right, 1 top and bottom, 2 other)."""
    ranks = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#"):
                continue
            char, op = line.split("\t")
            if len(char) != 1 or not (op == "whole" or
                                      0x2FF0 <= ord(op[0]) <= 0x2FFF):
                fail("bad structure record %r in %s" % (line, path))
            ranks[char] = STRUCTURE_RANKS.get(op, STRUCTURE_OTHER)
    if not ranks:
        fail("no structure records in " + path)
    return ranks


def read_components(path):
    """NameIndex1.components.tsv: character -> its description in CHISE
    IDS, as CHISE writes it (unencoded components as &…; entities)."""
    ids = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            char, description = line.rstrip("\n").split("\t")
            ids[char] = description
    if not ids:
        fail("no descriptions in " + path)
    return ids


class Sources:
    """Every input, read once."""

    def __init__(self, paths):
        self.counts, self.tgh, self.trad, self.simp = read_unihan(paths)
        self.chars, self.cp936 = character_set(self.tgh)
        self.table_db = read_table_db(paths["table-db"])
        self.rime, self.rime_taiwan = read_rime(paths["rime-stroke"])
        self.fcitx = read_fcitx(paths["py-stroke"])
        self.cnchar = read_cnchar(paths["cnchar-order"])
        self.structure = read_structure(paths["structure"])
        self.components = read_components(paths["components"])
