#!/usr/bin/env python3
"""Builds the character order table data/NameIndex1.txt and its sidecars.

The characters: every Han ideograph of code page 936, all of Ext A,
U+9FA6..U+9FFF and the characters of the 2013 通用规范汉字表 beyond the BMP.

The order: fewer strokes first (mainland counts); then the five stroke classes
横 1, 竖 2, 撇 3, 点 4, 折 5 compared stroke by stroke in writing order; then,
inside a group sharing count and class sequence, a topological order of: the
kTGH numbering of two characters in one level of the 2013 table; the
detailed stroke shapes (a primary shape before its secondary form: 横 before
提, 竖 before 竖钩, 点 before 捺; a turning stroke with fewer turns first);
the structure (left and right before top and bottom before every other
build); and finally the code point. Each character's value is 10 + its rank.

The file is GB 18030: a character of code page 936 keeps its two code page
936 bytes; every other one takes GB 18030's form.

Inputs (installed by data/setup-sources):
  Unihan (unicode-data)       kTotalStrokes, kTGH, kTraditionalVariant
  ibus-libpinyin table.db     five-class sequences of U+4E00..U+9FA5
  rime-data-stroke            stroke.dict.yaml, mainland block (and the
                              Taiwan block for a few of U+9FA6..U+9FFF)
  fcitx5-module-pinyinhelper  py_stroke.mb, sequences of Ext A and Ext B
  cnchar-order (npm)          detailed stroke names, cross-check and tie-break
  NameIndex1.structure.tsv    first-level structure from CHISE IDS (kept in
                              data/, made by derive_structure.py)

Standard library only. The same inputs always give the same bytes.
"""

import argparse
import bz2
import heapq
import json
import os
import re
import sqlite3
import subprocess
import sys
import unicodedata
from collections import Counter, defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))

DEFAULT_UNIHAN = "/usr/share/unicode/Unihan_IRGSources.txt.bz2"
DEFAULT_TABLE_DB = "/usr/share/ibus-libpinyin/db/table.db"
DEFAULT_RIME = "/usr/share/rime-data/stroke.dict.yaml"
DEFAULT_FCITX = "/usr/share/fcitx5/pinyinhelper/py_stroke.mb"
DEFAULT_CNCHAR = os.path.join(
    HERE, ".sources", "node_modules", "cnchar-order", "cnchar.order.min.js")
DEFAULT_STRUCTURE = os.path.join(HERE, "NameIndex1.structure.tsv")

FIRST_VALUE = 10          # values 0..9 are kept for the sorter's own use
MAX_RECORDS = 32767
CLASS_NAMES = "横竖撇点折"

# The line in stroke.dict.yaml after which its entries follow mainland glyphs
# and stroke orders. Everything before it follows Taiwan's (竖钩 as 折, 艹 as
# four strokes); it is read only for characters of U+9FA6..U+9FFF that no
# other source has, where its count agrees with Unihan's.
RIME_MAINLAND_MARK = "#The following entries inherited"

# The Hangzhou (Suzhou) numerals have no entry in any source. Their strokes
# are read off the glyphs: 〡〢〣 are one to three 竖; 〤 is written like 乂;
# 〥 is a single looped 折; 〦〧〨 are a 竖 standing on one to three 横
# (丄 and its stacked forms); 〩 is written like 夂.
HANGZHOU_NUMERALS = {
    "\u3021": "2",
    "\u3022": "22",
    "\u3023": "222",
    "\u3024": "34",
    "\u3025": "5",
    "\u3026": "21",
    "\u3027": "211",
    "\u3028": "2111",
    "\u3029": "354",
}

# Corrections checked by hand against the character's components and the
# other sources (see data/README.md). They win over every source.
CORRECTIONS = {
    # 钅 ends with 竖提 (折) in every other 钅 character of table.db
    # (钟 钢 钛 钙 …: 31115…); here it was entered as 竖. cnchar-order agrees.
    "钚": ("311151324", "钅 is 31115 as in 钟 钢 钛; cnchar-order agrees"),
    # Left 阝 is 横撇弯钩 竖 (52) in all 153 other characters with it on the
    # left; table.db has 55 here.
    "陑": ("52132522", "left 阝 is 52 as in 陈 阳 陆; table.db has 55"),
    # The compatibility form of 凉 (U+F979): rime's entry drops the 横 of 京;
    # the unified 凉 (U+51C9) has all ten strokes, as Unihan counts.
    "\uF979": ("4141251234", "as U+51C9 凉 in table.db; rime drops a 横 of 京"),
}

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
CNCHAR_FOLDS = set("abceh mnopqrtuvwxyz".replace(" ", ""))
CNCHAR_NAMES = {
    "j": "横", "i": "提", "f": "竖", "g": "竖钩", "s": "撇", "k": "点",
    "d": "点", "l": "捺",
}

# The structure rule: the first-level operators of a character's
# ideographic description sequence, by rank. Left and right (⿰, and ⿲ of
# three components) come first, then top and bottom (⿱, ⿳); every other build
# (the enclosures ⿴..⿺ and ⿼⿽, overlaid ⿻, and a whole character) last.
STRUCTURE_RANKS = {"\u2FF0": 0, "\u2FF2": 0, "\u2FF1": 1, "\u2FF3": 1}
STRUCTURE_OTHER = 2
STRUCTURE_NAMES = ("left-right", "top-bottom", "other")

# The rules that order a tie group, in the order they are taken.
TIE_RULES = ("kTGH", "shapes", "structure")


# Components that take another shape on the left of a character, with
# their simplified forms: 糹 纟, 飠 饣, 釒 钅, 訁 讠.
LEFT_FORMS = (("\u7CF9", "\u7E9F"), ("\u98E0", "\u9963"),
              ("\u91D2", "\u9485"), ("\u8A01", "\u8BA0"))

# Single-character surnames that must have full data (count and a complete
# sequence from table.db): the single-character surnames of the Hundred
# Family Surnames (百家姓), then those of the hundred most frequent surnames
# of the national household registration statistics that it does not hold
# (肖 付 覃 兰).
SURNAMES = (
    "赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦尤许何吕施张孔曹严华金魏陶姜"
    "戚谢邹喻柏水窦章云苏潘葛奚范彭郎鲁韦昌马苗凤花方俞任袁柳酆鲍史唐"
    "费廉岑薛雷贺倪汤滕殷罗毕郝邬安常乐于时傅皮卞齐康伍余元卜顾孟平黄"
    "和穆萧尹姚邵湛汪祁毛禹狄米贝明臧计伏成戴谈宋茅庞熊纪舒屈项祝董梁"
    "杜阮蓝闵席季麻强贾路娄危江童颜郭梅盛林刁钟徐邱骆高夏蔡田樊胡凌霍"
    "虞万支柯昝管卢莫经房裘缪干解应宗丁宣贲邓郁单杭洪包诸左石崔吉钮龚"
    "程嵇邢滑裴陆荣翁荀羊於惠甄曲家封芮羿储靳汲邴糜松井段富巫乌焦巴弓"
    "牧隗山谷车侯宓蓬全郗班仰秋仲伊宫宁仇栾暴甘钭厉戎祖武符刘景詹束龙"
    "叶幸司韶郜黎蓟薄印宿白怀蒲邰从鄂索咸籍赖卓蔺屠蒙池乔阴鬱胥能苍双"
    "闻莘党翟谭贡劳逄姬申扶堵冉宰郦雍郤璩桑桂濮牛寿通边扈燕冀郏浦尚农"
    "温别庄晏柴瞿阎充慕连茹习宦艾鱼容向古易慎戈廖庾终暨居衡步都耿满弘"
    "匡国文寇广禄阙东欧殳沃利蔚越夔隆师巩厍聂晁勾敖融冷訾辛阚那简饶空"
    "曾毋沙乜养鞠须丰巢关蒯相查后荆红游竺权逯盖益桓公晋楚闫法汝鄢涂钦"
    "岳帅缑亢况有琴商牟佘佴伯赏墨哈谯笪年爱阳佟言福"
    "肖付覃兰"
)


def fail(message):
    sys.stderr.write("generate_table: " + message + "\n")
    sys.exit(1)


def level_of(number):
    """The level of a character of the 2013 table from its kTGH number."""
    return 1 if number <= 3500 else 2 if number <= 6500 else 3


def character_set(tgh):
    """The characters the table lists, each with the reason it is listed."""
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


def read_unihan(path):
    """kTotalStrokes (first value, the mainland count), kTGH and the
    simplified/traditional variants, from the Unihan files beside path."""
    folder = os.path.dirname(path)
    counts, tgh, trad, simp = {}, {}, {}, {}

    def lines(name, fields):
        with bz2.open(os.path.join(folder, name), "rt", encoding="utf-8") as f:
            for line in f:
                parts = line.rstrip("\n").split("\t")
                if len(parts) == 3 and parts[1] in fields:
                    yield chr(int(parts[0][2:], 16)), parts[1], parts[2]

    for c, _, value in lines(os.path.basename(path), ("kTotalStrokes",)):
        counts[c] = int(value.split()[0])
    for c, _, value in lines("Unihan_OtherMappings.txt.bz2", ("kTGH",)):
        # "2013:0216"; a character has one number in the 2013 table.
        tgh[c] = int(value.split()[0].split(":")[1])
    for c, field, value in lines("Unihan_Variants.txt.bz2",
                                 ("kTraditionalVariant", "kSimplifiedVariant")):
        targets = [chr(int(v.split("<")[0][2:], 16)) for v in value.split()]
        (trad if field == "kTraditionalVariant" else simp)[c] = targets
    if not counts or not tgh:
        fail("no kTotalStrokes or kTGH in the Unihan files beside " + path)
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
        digits = keys.translate(to_digits)
        # Keep the first (lowest id) entry should a character repeat.
        seqs.setdefault(phrase, digits)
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
            parts = line.rstrip("\n").split(" ")
            if len(parts) == 2 and len(parts[1]) == 1 and \
                    re.fullmatch("[1-5]+", parts[0]):
                seqs.setdefault(parts[1], parts[0])
    if not seqs:
        fail("no stroke sequences in " + path)
    return seqs


def read_cnchar(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    blocks = re.findall(r"JSON\.parse\('(\{.*?\})'\)", text)
    if not blocks:
        fail("no stroke data in " + path)
    orders = json.loads(blocks[0])
    # Each turning stroke's number of turns, from cnchar-order's own list of
    # stroke letters.
    turns = {letter: int(count) for letter, count in re.findall(
        r'"(\w)":\{"shape":"[^"]*","type":"[^"]*","foldCount":"(\d)"', text)}
    if not set(CNCHAR_FOLDS) <= set(turns):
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
    right, 1 top and bottom, 2 other), and the header's source line."""
    ranks, source = {}, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#"):
                source.append(line[1:].strip())
                continue
            char, op = line.split("\t")
            if len(char) != 1 or not (op == "whole" or
                                      0x2FF0 <= ord(op[0]) <= 0x2FFF):
                fail("bad structure record %r in %s" % (line, path))
            ranks[char] = STRUCTURE_RANKS.get(op, STRUCTURE_OTHER)
    if not ranks:
        fail("no structure records in " + path)
    return ranks, " ".join(source)


def structure_version(text):
    """The source commit the structure file names, shortened."""
    m = re.search(r"commit ([0-9a-f]{12})[0-9a-f]* \(([0-9-]+)\)", text)
    return "CHISE IDS %s (%s)" % m.groups() if m else "unknown"


def package_version(name):
    try:
        out = subprocess.run(
            ["dpkg-query", "-W", "-f=${Version}", name],
            capture_output=True, text=True, check=True).stdout.strip()
        return out or "unknown"
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def npm_version(cnchar_path):
    package = os.path.join(os.path.dirname(cnchar_path), "package.json")
    try:
        with open(package, encoding="utf-8") as f:
            return json.load(f).get("version", "unknown")
    except (OSError, ValueError):
        return "unknown"


def seq_key(count, seq):
    # A character whose sequence is unknown follows every sequence of its
    # count.
    return (count, seq if seq else "6")


def entry_key(e):
    return seq_key(e["count"], e["seq"])


class Levels:
    """The characters of the 2013 table by level, in kTGH order."""

    def __init__(self, tgh, chars):
        listed = set(chars)
        self.tgh = tgh
        self.by_level = defaultdict(list)
        for c in sorted(tgh, key=lambda c: tgh[c]):
            if c in listed:
                self.by_level[level_of(tgh[c])].append(c)
        self.place = {}
        for members in self.by_level.values():
            for i, c in enumerate(members):
                self.place[c] = i

    def neighbours(self, c, settled):
        """The nearest characters before and after c in its level whose
        places are settled (None where there is none)."""
        members = self.by_level[level_of(self.tgh[c])]
        i = self.place[c]
        before = next((members[j] for j in range(i - 1, -1, -1)
                       if members[j] in settled), None)
        after = next((members[j] for j in range(i + 1, len(members))
                      if members[j] in settled), None)
        return before, after

    def fits(self, c, key, settled):
        """Whether key lies between the keys of c's settled neighbours."""
        before, after = self.neighbours(c, settled)
        return (before is None or entry_key(settled[before]) <= key) and \
            (after is None or key <= entry_key(settled[after]))


def splits_into_known(seq, known):
    """Whether seq is two sequences of listed characters, each of two or more
    strokes, one after the other: a left and right, or top and bottom,
    composition of known parts."""
    return any(seq[:i] in known and seq[i:] in known
               for i in range(2, len(seq) - 1))


def known_cover(seq, known):
    """How many strokes at the start and at the end of seq are the whole
    sequence of a listed character (the longest such start plus the longest
    such end, each of two or more strokes): a sequence whose parts read as
    real components is the one written from the glyph."""
    head = max((i for i in range(2, len(seq)) if seq[:i] in known), default=0)
    tail = max((i for i in range(2, len(seq)) if seq[-i:] in known), default=0)
    return head + tail


def component_pairs(entries, trad):
    """(traditional sequence, simplified sequence, traditional, simplified)
    of every simplified character listed with its traditional form, and the
    left-hand forms of the components that simplify."""
    pairs = set()
    for s, targets in trad.items():
        if s not in entries or not entries[s]["seq"]:
            continue
        for t in targets:
            if t != s and t in entries and entries[t]["seq"]:
                pairs.add((entries[t]["seq"], entries[s]["seq"], t, s))
    for t, s in LEFT_FORMS:
        pairs.add((entries[t]["seq"], entries[s]["seq"], t, s))
    return sorted(p for p in pairs if len(p[0]) >= 3 and p[0] != p[1])


def derive_from_traditional(c, trad_seqs, pairs, accept):
    """Sequences for the simplified character c: a traditional form's
    sequence with a component at its start, its end or both replaced by the
    simplified component. Answers (sequence, how) or None."""
    found = {}   # sequence -> [(replacements, -replaced strokes, how)]

    def note(seq, replaced, matched, how):
        found.setdefault(seq, []).append((replaced, -matched, how))
    for t, tseq in trad_seqs:
        for ts, ss, tc, sc in pairs:
            if len(tseq) <= len(ts):
                continue
            if tseq.endswith(ts):
                note(tseq[:-len(ts)] + ss, 1, len(ts),
                     "%s %s, %s→%s" % (t, tseq, tc, sc))
            if not tseq.startswith(ts):
                continue
            rest = tseq[len(ts):]
            note(ss + rest, 1, len(ts), "%s %s, %s→%s" % (t, tseq, tc, sc))
            for ts2, ss2, tc2, sc2 in pairs:
                if rest.endswith(ts2) and len(rest) > len(ts2):
                    note(ss + rest[:-len(ts2)] + ss2, 2, len(ts) + len(ts2),
                         "%s %s, %s→%s, %s→%s" % (t, tseq, tc, sc, tc2, sc2))
    good = sorted(min(ways) + (seq,) for seq, ways in found.items()
                  if accept(seq))
    if not good:
        return None
    # Fewest replacements first, then the longest replaced components, then
    # the smaller sequence.
    return good[0][3], "from " + good[0][2]


def build(args):
    counts, tgh, trad, _ = read_unihan(args.unihan)
    chars, cp936 = character_set(tgh)
    table_db = read_table_db(args.table_db)
    rime, rime_taiwan = read_rime(args.rime)
    fcitx = read_fcitx(args.fcitx)
    cnchar = read_cnchar(args.cnchar)
    structure, _ = read_structure(args.structure)
    levels = Levels(tgh, chars)

    report = []          # lines for the disagreement report
    entries = {}         # char -> dict

    def add(c, seq, source, how="", count=None):
        entries[c] = {"char": c, "count": len(seq) if count is None else count,
                      "seq": seq, "source": source, "how": how,
                      "fine": None, "unihan": counts.get(c)}

    # The characters of code page 936: table.db, outvoted by cnchar-order and
    # rime's mainland block together, then corrections.
    for c in chars:
        if c not in cp936:
            continue
        source = None
        seq = None
        if c in table_db:
            seq, source = table_db[c], "libpinyin"
            other = rime.get(c)
            if c in cnchar and other is not None and other != seq and \
                    len(other) == len(seq) and \
                    "".join(str(k) for k, _ in cnchar[c][1]) == other:
                report.append("outvoted\t%s\ttable.db %s -> %s\t"
                              "cnchar-order and rime's mainland block agree" % (
                                  c, seq, other))
                seq, source = other, "cnchar+rime-mainland"
        elif c in rime:
            seq, source = rime[c], "rime-mainland"
        elif c in HANGZHOU_NUMERALS:
            seq, source = HANGZHOU_NUMERALS[c], "glyph"
        if c in CORRECTIONS:
            fixed, why = CORRECTIONS[c]
            report.append("corrected\t%s\t%s %s -> %s\t%s" % (
                c, source, seq, fixed, why))
            seq, source = fixed, source + "-corrected"
        if seq is None:
            fail("no stroke sequence for U+%04X" % ord(c))
        add(c, seq, source)

    # The characters of code page 936 agree with kTGH up to ties: their
    # places are the frame that every added character of the 2013 table is
    # checked against.
    base = dict(entries)

    # The other characters: py_stroke.mb, with rime's mainland block as the
    # second vote.
    known = {e["seq"] for e in entries.values() if len(e["seq"]) >= 2}
    disputed, without = [], []
    for c in chars:
        if c in cp936:
            continue
        f, r = fcitx.get(c), rime.get(c)
        if f and r and f != r:
            disputed.append(c)
        elif f:
            add(c, f, "fcitx+rime-mainland" if r else "fcitx")
        elif r:
            add(c, r, "rime-mainland")
        else:
            without.append(c)

    # Where the two differ, the glyph decides, read through: the kTGH
    # neighbours, then a split into two listed components, then the count.
    for c in disputed:
        f, r = fcitx[c], rime[c]
        choice = how = None
        if c in tgh:
            fit = [s for s in (f, r) if levels.fits(c, seq_key(len(s), s), base)]
            if len(fit) == 1:
                choice, how = fit[0], "kTGH neighbours"
        if choice is None:
            split = [s for s in (f, r) if splits_into_known(s, known)]
            if len(split) == 1:
                choice, how = split[0], "split into listed components"
        if choice is None:
            cover = {s: known_cover(s, known) for s in (f, r)}
            if cover[f] != cover[r]:
                choice = f if cover[f] > cover[r] else r
                how = "longer listed components at the ends"
        if choice is None and c in counts:
            same = [s for s in (f, r) if len(s) == counts[c]]
            if len(same) == 1:
                choice, how = same[0], "Unihan count"
        if choice is None:
            choice, how = f, "undecided: py_stroke.mb kept"
        source = "fcitx" if choice == f else "rime-mainland"
        report.append("vote\t%s\tU+%04X\tpy_stroke.mb %s, rime %s -> %s\t%s" % (
            c, ord(c), f, r, source, how))
        add(c, choice, source, "over %s: %s" % (
            "rime" if source == "fcitx" else "py_stroke.mb", how))

    # Every added character of the 2013 table must lie between its kTGH
    # neighbours; one that does not is placed by them instead.
    placed = []
    for c in sorted((c for c in entries if c in tgh and c not in cp936),
                    key=lambda c: tgh[c]):
        e = entries[c]
        if not levels.fits(c, entry_key(e), base):
            report.append("kTGH\t%s\tU+%04X\t%s %s outside its kTGH neighbours" % (
                c, ord(c), e["source"], e["seq"]))
            placed.append(c)
            del entries[c]

    # Characters in no package: derived from their traditional form's
    # components, else (2013 table) placed by their kTGH neighbours, else
    # rime's Taiwan block where its count agrees, else by count alone.
    pairs = component_pairs(entries, trad)
    for c in without:
        trad_seqs = []
        for t in trad.get(c, []):
            tseq = entries[t]["seq"] if t in entries else \
                fcitx.get(t) or rime.get(t)
            if tseq:
                trad_seqs.append((t, tseq))

        def accept(seq, c=c):
            # In the 2013 table the kTGH neighbours check the count and the
            # sequence; Unihan's count is wrong for many simplified forms.
            if c in tgh:
                return levels.fits(c, seq_key(len(seq), seq), base)
            return len(seq) == counts.get(c)
        derived = derive_from_traditional(c, trad_seqs, pairs, accept)
        if derived:
            add(c, derived[0], "components", derived[1])
        elif c in tgh:
            placed.append(c)
        elif c in rime_taiwan and len(rime_taiwan[c]) == counts.get(c):
            add(c, rime_taiwan[c], "rime-taiwan", "count agrees with Unihan")
        elif c in counts:
            add(c, "", "count", "Unihan count only", count=counts[c])
        else:
            fail("nothing known of U+%04X" % ord(c))

    for c in sorted(placed, key=lambda c: tgh[c]):
        before, after = levels.neighbours(c, entries)
        ref = before or after
        add(c, entries[ref]["seq"], "kTGH-neighbours",
            "%s %s (kTGH %d)" % ("after" if before else "before", ref, tgh[ref]),
            count=entries[ref]["count"])
        entries[c]["placed"] = True

    for c, e in entries.items():
        count, seq = e["count"], e["seq"]
        u = counts.get(c)
        if seq and not e.get("placed") and u is not None and u != count:
            report.append("count\t%s\tU+%04X\tUnihan %d, sequence %d (%s)%s" % (
                c, ord(c), u, count, e["source"],
                "\tcommon" if c in cnchar else ""))
        if c in cnchar and seq:
            letters, strokes = cnchar[c]
            classes = "".join(str(k) for k, _ in strokes)
            if classes == seq:
                e["fine"] = tuple(sub for _, sub in strokes)
                e["letters"] = letters
            else:
                report.append("shape\t%s\t%s %s, cnchar-order %s (%s)" % (
                    c, e["source"], seq, classes, letters))

    missing = [s for s in SURNAMES if s not in entries]
    if missing:
        fail("surnames outside the set: " + "".join(missing))
    weak = [s for s in SURNAMES if entries[s]["source"] not in
            ("libpinyin", "libpinyin-corrected", "cnchar+rime-mainland")]
    if weak:
        fail("surnames without full stroke data: " + "".join(weak))

    for c, e in entries.items():
        e["structure"] = structure.get(c)
    order, pair_rules, conflicts, groups = tie_order(entries, tgh)

    if len(order) > MAX_RECORDS:
        fail("%d records, more than %d" % (len(order), MAX_RECORDS))
    for rank, e in enumerate(order):
        e["value"] = FIRST_VALUE + rank
    if order[-1]["value"] > 32767:
        fail("values beyond 16 bits")
    inversions = kTGH_inversions(order, tgh)
    if inversions:
        fail("%d pairs against kTGH inside a level, first %s" % (
            len(inversions), " ".join("%s>%s" % p for p in inversions[:10])))
    return order, groups, pair_rules, conflicts, report


def tie_order(entries, tgh):
    """Orders every group of characters sharing count and class sequence.

    The constraints, in the order they are taken: the kTGH numbering of two
    characters in the same level of the 2013 table; the detailed shapes, a
    primary shape before its secondary form and fewer turns first, at the
    first stroke where they differ; the structure, left and right before top
    and bottom before any other build. A constraint that would close a cycle
    with those already taken is dropped and listed with the chain it
    contradicts. The group is then taken in topological order, the smallest
    code point first among the characters free to come next, so the code
    point decides only where no constraint does."""
    groups = defaultdict(list)
    for e in entries.values():
        groups[entry_key(e)].append(e)
    order, pair_rules, conflicts = [], [], []
    for key in sorted(groups):
        members = sorted(groups[key], key=lambda e: ord(e["char"]))
        groups[key] = members
        if len(members) == 1:
            order.extend(members)
            continue
        after = defaultdict(dict)    # edges: char -> {next char: rule}

        def path(a, b):
            """A chain of constraints from a to b, as a list of
            (char, rule, next char), or None."""
            todo, came = [a], {a: None}
            while todo:
                x = todo.pop()
                if x == b:
                    chain = []
                    while came[x] is not None:
                        prev, rule = came[x]
                        chain.append((prev, rule, x))
                        x = prev
                    return chain[::-1]
                for y in sorted(after[x]):
                    if y not in came:
                        came[y] = (x, after[x][y])
                        todo.append(y)
            return None

        def take(a, b, rule):
            # A pair that the constraints taken so far already order is
            # left to them.
            if path(a, b) is not None:
                return False
            against = path(b, a)
            if against is not None:
                conflicts.append((rule, a, b, against, key))
                return False
            after[a][b] = rule
            return True

        by_level = defaultdict(list)
        for e in members:
            if e["char"] in tgh:
                by_level[level_of(tgh[e["char"]])].append(e["char"])
        for chain in by_level.values():
            chain.sort(key=lambda c: tgh[c])
            for a, b in zip(chain, chain[1:]):
                after[a][b] = "kTGH"
        edges = {}
        detailed = [e for e in members if e["fine"] is not None]
        for i, x in enumerate(detailed):
            for y in detailed[i + 1:]:
                first = shape_order(x, y)
                if first is None:
                    continue
                a, b = (x, y) if first is x else (y, x)
                if take(a["char"], b["char"], "shapes"):
                    edges[(a["char"], b["char"])] = "shapes"
        built = [e for e in members if e["structure"] is not None]
        for i, x in enumerate(built):
            for y in built[i + 1:]:
                if x["structure"] == y["structure"]:
                    continue
                a, b = (x, y) if x["structure"] < y["structure"] else (y, x)
                if take(a["char"], b["char"], "structure"):
                    edges[(a["char"], b["char"])] = "structure"
        indegree = Counter(b for a in after for b in after[a])
        free = [ord(e["char"]) for e in members if indegree[e["char"]] == 0]
        heapq.heapify(free)
        placed = []
        while free:
            c = chr(heapq.heappop(free))
            placed.append(entries[c])
            for b in sorted(after[c]):
                indegree[b] -= 1
                if indegree[b] == 0:
                    heapq.heappush(free, ord(b))
        if len(placed) != len(members):
            fail("the constraints of group %s form a cycle" % (key,))
        order.extend(placed)
        for i, x in enumerate(placed):
            for y in placed[i + 1:]:
                a, b = x["char"], y["char"]
                if a in tgh and b in tgh and \
                        level_of(tgh[a]) == level_of(tgh[b]):
                    rule = "kTGH"
                elif (a, b) in edges:
                    rule = edges[(a, b)]
                elif path(a, b) is not None:
                    rule = "implied"
                else:
                    rule = "code point"
                pair_rules.append((x, y, rule))
    return order, pair_rules, conflicts, groups


def shape_order(x, y):
    """Which of two characters of one class sequence the detailed shapes put
    first, or None. At the first stroke whose shape differs: the primary
    shape before its secondary form; of two turning strokes, the one with
    fewer turns. Two different turning strokes with as many turns differ by
    the shape of their turns, whose order the data does not give: None."""
    for (sx, lx), (sy, ly) in zip(zip(x["fine"], x["letters"]),
                                  zip(y["fine"], y["letters"])):
        if sx != sy:
            return x if sx < sy else y
        if lx != ly and lx in CNCHAR_FOLDS and ly in CNCHAR_FOLDS:
            return None
    return None


def kTGH_inversions(order, tgh):
    """Pairs of one level of the 2013 table that the order puts against
    their kTGH numbers."""
    place = {e["char"]: i for i, e in enumerate(order)}
    found = []
    for lv in (1, 2, 3):
        members = sorted((c for c in tgh if level_of(tgh[c]) == lv and c in place),
                         key=lambda c: tgh[c])
        # Neighbours in kTGH order suffice: the order is total.
        for a, b in zip(members, members[1:]):
            if place[a] > place[b]:
                found.append((a, b))
    return found


def structure_text(e):
    rank = e.get("structure")
    return "" if rank is None else STRUCTURE_NAMES[rank]


def fine_text(e):
    """The detailed shapes, with the secondary forms named and each turning
    stroke followed by its number of turns (折2: two turns)."""
    if e["fine"] is None:
        return ""
    names = {(1, 0): "横", (1, 1): "提", (2, 0): "竖", (2, 1): "竖钩",
             (3, 0): "撇", (4, 0): "点", (4, 1): "捺"}
    return "".join(names.get((int(k), s), "折%d" % s)
                   for k, s in zip(e["seq"], e["fine"]))


def encode_table(order, cp936):
    """The records in GB 18030: every character of code page 936 in its two
    code page 936 bytes, every other one in GB 18030's form."""
    text = "".join("%s\t%d\r\n" % (e["char"], e["value"]) for e in order)
    table_bytes = text.encode("gb18030")
    forms = Counter()
    for e in order:
        c = e["char"]
        form = c.encode("gb18030")
        if c in cp936:
            if form != c.encode("cp936") or len(form) != 2:
                fail("U+%04X: GB 18030 and code page 936 differ" % ord(c))
            forms["cp936"] += 1
        elif len(form) == 4:
            forms["four-byte"] += 1
        elif len(form) == 2 and form[0] == 0xFE:
            # GB 18030 gives these Ext A characters the GBK codes FE50..FEA0
            # that code page 936 maps to the private use area.
            forms["FE row"] += 1
        else:
            fail("U+%04X has an unexpected GB 18030 form %s" % (
                ord(c), form.hex()))
    return text, table_bytes, forms


def uconv(source, target, data):
    try:
        return subprocess.run(
            ["uconv", "-f", source, "-t", target, "--callback", "stop"],
            input=data, capture_output=True, check=True).stdout
    except FileNotFoundError:
        fail("uconv (icu-devtools) is needed to check the table; "
             "run data/setup-sources")
    except subprocess.CalledProcessError as e:
        fail("ICU's %s→%s rejected the table: %s" % (
            source, target, e.stderr.decode("utf-8", "replace")))


def check_with_icu(table_bytes, text, order, cp936):
    """The whole file must read back the same through ICU's "gb18030"
    converter, both ways; the records of code page 936 characters must also
    do so through ICU's "GBK" converter, byte for byte."""
    if uconv("gb18030", "UTF-8", table_bytes).decode("utf-8") != text:
        fail("ICU's gb18030 decoding differs from Python's")
    if uconv("UTF-8", "gb18030", text.encode("utf-8")) != table_bytes:
        fail("ICU's gb18030 encoding differs from Python's")
    old = "".join("%s\t%d\r\n" % (e["char"], e["value"])
                  for e in order if e["char"] in cp936)
    old_bytes = old.encode("cp936")
    if uconv("GBK", "UTF-8", old_bytes).decode("utf-8") != old:
        fail("ICU's GBK decoding differs from cp936")
    if uconv("UTF-8", "GBK", old.encode("utf-8")) != old_bytes:
        fail("ICU's GBK encoding differs from cp936")


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except OSError:
        pass
    with open(path, "wb") as f:
        f.write(data)
    return True


def code(c):
    return "U+%04X" % ord(c)


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--unihan", default=DEFAULT_UNIHAN,
                   help="Unihan_IRGSources.txt.bz2; the other Unihan files "
                        "are read from the same folder")
    p.add_argument("--table-db", default=DEFAULT_TABLE_DB)
    p.add_argument("--rime", default=DEFAULT_RIME)
    p.add_argument("--fcitx", default=DEFAULT_FCITX)
    p.add_argument("--cnchar", default=DEFAULT_CNCHAR)
    p.add_argument("--structure", default=DEFAULT_STRUCTURE,
                   help="first-level structures (derive_structure.py)")
    p.add_argument("--out-dir", default=HERE,
                   help="where NameIndex1.txt and its sidecars go")
    p.add_argument("--report", action="store_true",
                   help="print the disagreement report and the conflicts")
    args = p.parse_args()
    for path in (args.unihan, args.table_db, args.rime, args.fcitx,
                 args.cnchar, args.structure):
        if not os.path.isfile(path):
            fail("missing input %s; run data/setup-sources" % path)

    order, groups, pair_rules, conflicts, report = build(args)
    _, cp936 = character_set({})
    text, table_bytes, forms = encode_table(order, cp936)
    check_with_icu(table_bytes, text, order, cp936)
    _, tgh, _, _ = read_unihan(args.unihan)

    versions = [
        ("unicode-data", package_version("unicode-data")),
        ("ibus-libpinyin", package_version("ibus-libpinyin")),
        ("rime-data-stroke", package_version("rime-data-stroke")),
        ("fcitx5-module-pinyinhelper",
         package_version("fcitx5-module-pinyinhelper")),
        ("cnchar-order", npm_version(args.cnchar)),
        ("structure", structure_version(read_structure(args.structure)[1])),
    ]
    review = ["# sources: " + ", ".join("%s %s" % v for v in versions),
              "char\tcode\tstrokes\tsequence\tshapes\tdetail\tvalue\tsource"
              "\tkTGH\tstructure\thow"]
    for e in order:
        c = e["char"]
        review.append("\t".join([
            c, code(c), str(e["count"]), e["seq"] or "?",
            "".join(CLASS_NAMES[int(d) - 1] for d in e["seq"]),
            fine_text(e), str(e["value"]), e["source"],
            "%d:%04d" % (level_of(tgh[c]), tgh[c]) if c in tgh else "",
            structure_text(e), e["how"]]))
    review_bytes = ("\n".join(review) + "\n").encode("utf-8")

    tie = ["# every pair of characters sharing stroke count and class sequence,"
           " first as the table orders them, and the rule that put them so:"
           " kTGH (same level of the 2013 table), shapes (detailed strokes),"
           " structure (left-right, top-bottom, other),"
           " implied (a chain of those), code point",
           "first\tsecond\tstrokes\tsequence\trule\tfirst_kTGH\tsecond_kTGH"
           "\tfirst_detail\tsecond_detail\tfirst_structure\tsecond_structure"]

    def tgh_text(c):
        return "%d:%04d" % (level_of(tgh[c]), tgh[c]) if c in tgh else ""
    for a, b, rule in pair_rules:
        tie.append("\t".join([a["char"], b["char"], str(a["count"]),
                              a["seq"] or "?", rule,
                              tgh_text(a["char"]), tgh_text(b["char"]),
                              fine_text(a), fine_text(b),
                              structure_text(a), structure_text(b)]))
    tie_bytes = ("\n".join(tie) + "\n").encode("utf-8")

    out = args.out_dir
    write_if_changed(os.path.join(out, "NameIndex1.txt"), table_bytes)
    write_if_changed(os.path.join(out, "NameIndex1.review.tsv"), review_bytes)
    write_if_changed(os.path.join(out, "NameIndex1.tiebreaks.tsv"), tie_bytes)

    sources = Counter(e["source"] for e in order)
    rules = Counter(rule for _, _, rule in pair_rules)
    tied = [g for g in groups.values() if len(g) > 1]
    print("records: %d (values %d..%d)" % (
        len(order), order[0]["value"], order[-1]["value"]))
    print("forms: " + ", ".join("%s %d" % kv for kv in sorted(forms.items())))
    print("sources: " + ", ".join("%s %d" % kv for kv in sorted(sources.items())))
    print("groups sharing count and sequence: %d (%d pairs)" % (
        len(tied), len(pair_rules)))
    print("pairs by rule: " + ", ".join("%s %d" % kv for kv in sorted(rules.items())))
    dropped = Counter(rule for rule, _, _, _, _ in conflicts)
    print("constraints dropped: " + ", ".join(
        "%s %d" % (rule, dropped[rule]) for rule in TIE_RULES[1:]))
    print("versions: " + ", ".join("%s %s" % v for v in versions))
    if args.report:
        print("\n".join(report))
        for rule, a, b, against, key in conflicts:
            print("conflict\t%s<%s by %s\tdropped against %s\t%d %s" % (
                a, b, rule, " ".join("%s<%s (%s)" % (x, y, r)
                                     for x, r, y in against),
                key[0], key[1]))


if __name__ == "__main__":
    main()
