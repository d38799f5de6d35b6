"""What the generator writes: the table's GB 18030 bytes (checked both ways
through ICU's converters), the review and tie-break sidecars, and the
tables of data/README.md that are made from the sidecars.
"""

import re
import subprocess
from collections import Counter, defaultdict

from tablegen.sources import fail, level_of

CLASS_NAMES = "横竖撇点折"
STRUCTURE_NAMES = ("left-right", "top-bottom", "other")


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


def code(c):
    return "U+%04X" % ord(c)


def tgh_text(c, tgh):
    return "%d:%04d" % (level_of(tgh[c]), tgh[c]) if c in tgh else ""


def review_bytes(order, tgh, versions):
    """NameIndex1.review.tsv: every record in table order with its count,
    sequence, shapes, value and where the sequence came from."""
    lines = ["# sources: " + ", ".join(versions),
             "char\tcode\tstrokes\tunihan\tsequence\tshapes\tdetail\tvalue"
             "\tsource\tkTGH\tstructure\thow"]
    for e in order:
        c = e["char"]
        lines.append("\t".join([
            c, code(c), str(e["count"]),
            "" if e["unihan"] is None else str(e["unihan"]), e["seq"] or "?",
            "".join(CLASS_NAMES[int(d) - 1] for d in e["seq"]),
            fine_text(e), str(e["value"]), e["source"], tgh_text(c, tgh),
            structure_text(e), e["how"]]))
    return ("\n".join(lines) + "\n").encode("utf-8")


def tiebreak_bytes(pair_rules, tgh):
    """NameIndex1.tiebreaks.tsv: every pair sharing count and class
    sequence, in table order, with the rule that ordered it."""
    lines = ["# every pair of characters sharing stroke count and class"
             " sequence, first as the table orders them, and the rule that"
             " put them so: kTGH (same level of the 2013 table), shapes"
             " (detailed strokes), structure (left-right, top-bottom, other),"
             " implied (a chain of those), code point",
             "first\tsecond\tstrokes\tsequence\trule\tfirst_kTGH\tsecond_kTGH"
             "\tfirst_detail\tsecond_detail\tfirst_structure\tsecond_structure"]
    for a, b, rule in pair_rules:
        lines.append("\t".join([a["char"], b["char"], str(a["count"]),
                                 a["seq"] or "?", rule,
                                 tgh_text(a["char"], tgh),
                                 tgh_text(b["char"], tgh),
                                 fine_text(a), fine_text(b),
                                 structure_text(a), structure_text(b)]))
    return ("\n".join(lines) + "\n").encode("utf-8")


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


# The tables of data/README.md made from the sidecars. Each sits between
# its two marker lines, which the README keeps.
README_BEGIN = "<!-- made by data/regenerate from the sidecars: %s -->"
README_END = "<!-- end of %s -->"

# Sources of a sequence that is a choice made by hand.
HAND_SOURCES = ("glyph",)
DERIVED_SOURCES = ("components", "ids", "kTGH-neighbours", "rime-taiwan",
                   "count")


def read_tsv(data):
    """The records of a sidecar as dicts by its header's column names."""
    lines = [l for l in data.decode("utf-8").split("\n")
             if l and not l.startswith("#")]
    header = lines[0].split("\t")
    return [dict(zip(header, l.split("\t"))) for l in lines[1:]]


def block_kind(char):
    """Which block of the character set a character belongs to, for the
    table of sources."""
    cp = ord(char)
    if 0x3400 <= cp <= 0x4DBF:
        return "Ext A"
    if 0x9FA6 <= cp <= 0x9FFF:
        return "U+9FA6–U+9FFF"
    if 0x20000 <= cp <= 0x2A6DF:
        return "Ext B (2013 table)"
    if cp > 0xFFFF:
        return "Ext C, D, E (2013 table)"
    return "code page 936"


def markdown(header, rows):
    """A Markdown table; a column whose name ends in # holds numbers and is
    set flush right."""
    names = [h.rstrip("#") for h in header]
    rules = ["---:" if h.endswith("#") else "---" for h in header]
    out = ["| " + " | ".join(names) + " |", "| " + " | ".join(rules) + " |"]
    for row in rows:
        out.append("| " + " | ".join(str(x).replace("|", "\\|")
                                     for x in row) + " |")
    return "\n".join(out)


def is_hand(r):
    return r["source"] in HAND_SOURCES or r["source"].endswith("-corrected") \
        or r["how"].startswith("table.db kept")


def readme_blocks(review, tiebreaks):
    """name -> the text of each generated README table, from the bytes of
    NameIndex1.review.tsv and NameIndex1.tiebreaks.tsv."""
    records = read_tsv(review)
    pairs = read_tsv(tiebreaks)
    blocks = {}

    blocks["hand decisions"] = markdown(
        ["char", "code", "strokes#", "sequence", "source", "reason"],
        [(r["char"], r["code"], r["strokes"], r["sequence"], r["source"],
          r["how"]) for r in records if is_hand(r)])

    blocks["derived sequences"] = markdown(
        ["char", "code", "strokes#", "Unihan#", "sequence", "source", "how"],
        [(r["char"], r["code"], r["strokes"], r["unihan"], r["sequence"],
          r["source"], r["how"]) for r in records
         if r["source"] in DERIVED_SOURCES])

    blocks["canonical equivalents"] = markdown(
        ["char", "code", "the same character as", "value#"],
        [(r["char"], r["code"], r["how"].split(":")[0].replace(
            "canonically ", ""), r["value"])
         for r in records if r["source"] == "canonical"])

    counts = [r for r in records if block_kind(r["char"]) == "code page 936"
              and r["unihan"] and r["unihan"] != r["strokes"]
              and r["source"] != "canonical"]
    blocks["counts against Unihan"] = markdown(
        ["char", "code", "Unihan#", "table#", "source"],
        [(r["char"], r["code"], r["unihan"], r["strokes"], r["source"])
         for r in sorted(counts, key=lambda r: ord(r["char"]))])

    by_kind = defaultdict(Counter)
    for r in records:
        by_kind[block_kind(r["char"])][r["source"]] += 1
    rows = []
    for kind in ("code page 936", "Ext A", "Ext B (2013 table)",
                 "Ext C, D, E (2013 table)", "U+9FA6–U+9FFF"):
        for source, n in sorted(by_kind[kind].items(),
                                key=lambda kv: (-kv[1], kv[0])):
            rows.append((kind, source, n))
    blocks["sources by block"] = markdown(
        ["characters", "source", "count#"], rows)

    rules = Counter(p["rule"] for p in pairs)
    kinds = Counter((p["first_structure"], p["second_structure"])
                    for p in pairs if p["rule"] == "structure")
    rows = [(rule, rules[rule]) for rule in
            ("kTGH", "shapes", "structure", "implied", "code point")]
    rows += [("structure: %s before %s" % kind, n)
             for kind, n in sorted(kinds.items())]
    blocks["tie rules"] = markdown(["rule", "pairs#"], rows)
    return blocks


def apply_readme(text, blocks):
    """text with each generated table replaced; fails where the README lacks
    a table's markers."""
    for name, body in blocks.items():
        begin, end = README_BEGIN % name, README_END % name
        pattern = re.compile(re.escape(begin) + r"\n.*?" + re.escape(end),
                             re.S)
        if not pattern.search(text):
            fail("data/README.md has no markers for the table " + name)
        text = pattern.sub(lambda _: begin + "\n" + body + "\n" + end, text)
    return text
