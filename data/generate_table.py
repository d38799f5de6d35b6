#!/usr/bin/env python3
"""Builds the character order table data/NameIndex1.txt and its review sidecar.

The order: fewer strokes first (mainland counts); then the five stroke classes
横 1, 竖 2, 撇 3, 点 4, 折 5 compared stroke by stroke in writing order; then,
inside a group sharing count and class sequence, the detailed stroke shapes
(a primary shape before its secondary form: 横 before 提, 竖 before 竖钩,
点 before 捺) and finally the code point. Each character's value is
10 + its rank.

Inputs (installed by data/setup-sources):
  Unihan (unicode-data)       kTotalStrokes, first value
  ibus-libpinyin table.db     five-class sequences of U+4E00..U+9FA5
  rime-data-stroke            stroke.dict.yaml, mainland block only
  cnchar-order (npm)          detailed stroke names, cross-check and tie-break

Standard library only. The same inputs always give the same bytes.
"""

import argparse
import bz2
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
DEFAULT_CNCHAR = os.path.join(
    HERE, ".sources", "node_modules", "cnchar-order", "cnchar.order.min.js")

FIRST_VALUE = 10          # values 0..9 are kept for the sorter's own use
MAX_RECORDS = 32767
CLASS_NAMES = "横竖撇点折"

# The line in stroke.dict.yaml after which its entries follow mainland glyphs
# and stroke orders. Everything before it follows Taiwan's (竖钩 as 折, 艹 as
# four strokes) and is never read.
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
# turning or hooked stroke: 折.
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


def character_set():
    """Every Han ideograph that code page 936 encodes in two bytes."""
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
    return chars


def read_unihan(path):
    counts = {}
    with bz2.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            if "\tkTotalStrokes\t" not in line:
                continue
            code, _, value = line.rstrip("\n").split("\t")
            # The first value is the mainland count.
            counts[chr(int(code[2:], 16))] = int(value.split()[0])
    return counts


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


def read_rime_mainland(path):
    to_digits = str.maketrans("hspnz", "12345")
    seqs = {}
    seen_mark = False
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith(RIME_MAINLAND_MARK):
                seen_mark = True
                continue
            if not seen_mark or line.startswith("#") or "\t" not in line:
                continue
            char, keys = line.rstrip("\n").split("\t")[:2]
            if len(char) == 1 and re.fullmatch("[hspnz]+", keys):
                seqs.setdefault(char, keys.translate(to_digits))
    if not seen_mark:
        fail("no mainland block in " + path)
    return seqs


def read_cnchar(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    blocks = re.findall(r"JSON\.parse\('(\{.*?\})'\)", text)
    if not blocks:
        fail("no stroke data in " + path)
    orders = json.loads(blocks[0])
    detail = {}
    for char, letters in orders.items():
        if len(char) != 1:
            continue
        strokes = []
        for letter in letters:
            if letter in CNCHAR_STROKES:
                strokes.append(CNCHAR_STROKES[letter])
            elif letter in CNCHAR_FOLDS:
                strokes.append((5, 0))
            else:
                fail("unknown stroke letter %r for %s" % (letter, char))
        detail[char] = (letters, strokes)
    return detail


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


def build(args):
    chars = character_set()
    unihan = read_unihan(args.unihan)
    table_db = read_table_db(args.table_db)
    rime = read_rime_mainland(args.rime)
    cnchar = read_cnchar(args.cnchar)

    report = []          # lines for the disagreement report
    entries = {}         # char -> dict
    for c in chars:
        source = None
        seq = None
        if c in table_db:
            seq, source = table_db[c], "libpinyin"
            # Two independent sources agreeing against table.db win.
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
        count = len(seq)
        u = unihan.get(c)
        if u is not None and u != count:
            common = c in cnchar
            report.append("count\t%s\tUnihan %d, sequence %d (%s)%s" % (
                c, u, count, source, "\tcommon" if common else ""))
        fine = None
        if c in cnchar:
            letters, strokes = cnchar[c]
            classes = "".join(str(k) for k, _ in strokes)
            if classes == seq:
                fine = tuple(sub for _, sub in strokes)
            else:
                report.append("shape\t%s\t%s %s, cnchar-order %s (%s)" % (
                    c, source, seq, classes, letters))
        entries[c] = {"char": c, "count": count, "seq": seq, "source": source,
                      "fine": fine, "unihan": u}

    missing = [s for s in SURNAMES if s not in entries]
    if missing:
        fail("surnames outside the set: " + "".join(missing))
    weak = [s for s in SURNAMES if entries[s]["source"] not in
            ("libpinyin", "libpinyin-corrected", "cnchar+rime-mainland")]
    if weak:
        fail("surnames without full stroke data: " + "".join(weak))

    # Groups sharing count and class sequence.
    groups = defaultdict(list)
    for e in entries.values():
        groups[(e["count"], e["seq"])].append(e)

    order = []
    decided_pairs = []   # (first, second, reversed against code point?)
    for key in sorted(groups, key=lambda k: (k[0], k[1])):
        members = sorted(groups[key], key=lambda e: ord(e["char"]))
        detailed = [e for e in members if e["fine"] is not None]
        if len(detailed) > 1:
            # The places the detailed characters hold in code point order are
            # refilled by them in detailed order; characters without detailed
            # strokes keep their places.
            places = [i for i, e in enumerate(members) if e["fine"] is not None]
            by_shape = sorted(detailed, key=lambda e: (e["fine"], ord(e["char"])))
            for place, e in zip(places, by_shape):
                members[place] = e
            for i, a in enumerate(by_shape):
                for b in by_shape[i + 1:]:
                    if a["fine"] != b["fine"]:
                        decided_pairs.append((a, b, ord(a["char"]) > ord(b["char"])))
        order.extend(members)

    if len(order) > MAX_RECORDS:
        fail("%d records, more than %d" % (len(order), MAX_RECORDS))
    for rank, e in enumerate(order):
        e["value"] = FIRST_VALUE + rank
    if order[-1]["value"] > 32767:
        fail("values beyond 16 bits")

    tied_groups = sum(1 for g in groups.values() if len(g) > 1)
    return order, groups, tied_groups, decided_pairs, report


def fine_text(e):
    """The detailed shapes, with the secondary forms named."""
    if e["fine"] is None:
        return ""
    names = {(1, 0): "横", (1, 1): "提", (2, 0): "竖", (2, 1): "竖钩",
             (3, 0): "撇", (4, 0): "点", (4, 1): "捺", (5, 0): "折"}
    return "".join(names[(int(k), s)] for k, s in zip(e["seq"], e["fine"]))


def check_with_icu(table_bytes, text):
    """Every record must read back the same through ICU's "GBK" converter."""
    try:
        decoded = subprocess.run(
            ["uconv", "-f", "GBK", "-t", "UTF-8", "--callback", "stop"],
            input=table_bytes, capture_output=True, check=True).stdout
        encoded = subprocess.run(
            ["uconv", "-f", "UTF-8", "-t", "GBK", "--callback", "stop"],
            input=text.encode("utf-8"), capture_output=True, check=True).stdout
    except FileNotFoundError:
        fail("uconv (icu-devtools) is needed to check the table; "
             "run data/setup-sources")
    except subprocess.CalledProcessError as e:
        fail("ICU rejected the table: " + e.stderr.decode("utf-8", "replace"))
    if decoded.decode("utf-8") != text:
        fail("ICU's GBK decoding differs from cp936")
    if encoded != table_bytes:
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


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--unihan", default=DEFAULT_UNIHAN)
    p.add_argument("--table-db", default=DEFAULT_TABLE_DB)
    p.add_argument("--rime", default=DEFAULT_RIME)
    p.add_argument("--cnchar", default=DEFAULT_CNCHAR)
    p.add_argument("--out-dir", default=HERE,
                   help="where NameIndex1.txt and its sidecars go")
    p.add_argument("--report", action="store_true",
                   help="print the disagreement report and the tie-break pairs")
    args = p.parse_args()
    for path in (args.unihan, args.table_db, args.rime, args.cnchar):
        if not os.path.isfile(path):
            fail("missing input %s; run data/setup-sources" % path)

    order, groups, tied_groups, pairs, report = build(args)

    text = "".join("%s\t%d\r\n" % (e["char"], e["value"]) for e in order)
    table_bytes = text.encode("cp936")
    for e in order:
        if len(e["char"].encode("cp936")) != 2:
            fail("U+%04X is not double-byte" % ord(e["char"]))
    check_with_icu(table_bytes, text)

    versions = [
        ("unicode-data", package_version("unicode-data")),
        ("ibus-libpinyin", package_version("ibus-libpinyin")),
        ("rime-data-stroke", package_version("rime-data-stroke")),
        ("cnchar-order", npm_version(args.cnchar)),
    ]
    review = ["# sources: " + ", ".join("%s %s" % v for v in versions),
              "char\tcode\tstrokes\tsequence\tshapes\tdetail\tvalue\tsource"]
    for e in order:
        review.append("\t".join([
            e["char"], "U+%04X" % ord(e["char"]), str(e["count"]), e["seq"],
            "".join(CLASS_NAMES[int(d) - 1] for d in e["seq"]),
            fine_text(e), str(e["value"]), e["source"]]))
    review_bytes = ("\n".join(review) + "\n").encode("utf-8")

    tie = ["# pairs of characters sharing stroke count and class sequence that"
           " the detailed shapes put in order; reversed = against code point",
           "first\tsecond\tstrokes\tfirst_detail\tsecond_detail\treversed"]
    for a, b, rev in pairs:
        tie.append("\t".join([a["char"], b["char"], str(a["count"]),
                              fine_text(a), fine_text(b),
                              "yes" if rev else "no"]))
    tie_bytes = ("\n".join(tie) + "\n").encode("utf-8")

    out = args.out_dir
    write_if_changed(os.path.join(out, "NameIndex1.txt"), table_bytes)
    write_if_changed(os.path.join(out, "NameIndex1.review.tsv"), review_bytes)
    write_if_changed(os.path.join(out, "NameIndex1.tiebreaks.tsv"), tie_bytes)

    sources = Counter(e["source"] for e in order)
    print("records: %d (values %d..%d)" % (
        len(order), order[0]["value"], order[-1]["value"]))
    print("sources: " + ", ".join("%s %d" % kv for kv in sorted(sources.items())))
    print("groups sharing count and sequence: %d" % tied_groups)
    print("pairs decided by detailed shapes: %d (%d against code point)" % (
        len(pairs), sum(1 for _, _, r in pairs if r)))
    print("versions: " + ", ".join("%s %s" % v for v in versions))
    if args.report:
        print("\n".join(report))


if __name__ == "__main__":
    main()
