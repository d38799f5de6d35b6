"""A stroke count and a five-class stroke sequence for every character.

Code page 936: table.db, outvoted where cnchar-order and rime's mainland
block agree on another sequence, then the hand corrections. The added
characters: py_stroke.mb with rime's mainland block as a second vote, then
(for those in no package) a sequence derived from the traditional form, from
the components, placed by the kTGH neighbours, read off the glyph, or the
count alone. Every choice is noted in the record's source and how, and in the
report.
"""

import unicodedata
from collections import defaultdict

from tablegen import decisions
from tablegen.sources import fail, level_of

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

# The sources whose sequences a surname may have.
FULL_SOURCES = ("libpinyin", "libpinyin-corrected", "cnchar+rime-mainland")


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
    composition of known components."""
    return any(seq[:i] in known and seq[i:] in known
               for i in range(2, len(seq) - 1))


def known_cover(seq, known):
    """How many strokes at the start and at the end of seq are the whole
    sequence of a listed character (the longest such start plus the longest
    such end, each of two or more strokes): a sequence whose pieces read as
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


def derive_from_traditional(trad_seqs, pairs, accept):
    """Sequences for a simplified character: a traditional form's sequence
    with a component at its start, its end or both replaced by the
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


def canonical_of(c, listed):
    """The listed character a compatibility ideograph stands for (its
    canonical decomposition, a single character), or None."""
    nfd = unicodedata.normalize("NFD", c)
    return nfd if nfd != c and len(nfd) == 1 and nfd in listed else None


def build_entries(src, report):
    """char -> entry (count, seq, source, how, fine shapes) for every
    character of src.chars; report collects the disagreement lines."""
    counts, tgh, trad = src.counts, src.tgh, src.trad
    cp936, rime, fcitx, cnchar = src.cp936, src.rime, src.fcitx, src.cnchar
    levels = Levels(tgh, src.chars)
    listed = set(src.chars)
    entries = {}
    used = set()      # (decision table, key) of every decision applied

    def add(c, seq, source, how="", count=None):
        entries[c] = {"char": c, "count": len(seq) if count is None else count,
                      "seq": seq, "source": source, "how": how,
                      "fine": None, "unihan": counts.get(c)}

    # A compatibility ideograph that is canonically one listed character is
    # that character: it takes its entry (and value) at the end.
    canonical = {c: canonical_of(c, listed) for c in src.chars}
    canonical = {c: t for c, t in canonical.items() if t is not None}

    # The characters of code page 936: table.db, outvoted by cnchar-order and
    # rime's mainland block together, then corrections.
    for c in src.chars:
        if c not in cp936 or c in canonical:
            continue
        source = seq = None
        how = ""
        if c in src.table_db:
            seq, source = src.table_db[c], "libpinyin"
            other = rime.get(c)
            if c in cnchar and other is not None and other != seq and \
                    len(other) == len(seq) and \
                    "".join(str(k) for k, _ in cnchar[c][1]) == other:
                report.append("outvoted\t%s\ttable.db %s -> %s\t"
                              "cnchar-order and rime's mainland block agree" % (
                                  c, seq, other))
                how = "cnchar-order and rime's mainland block agree " \
                      "against table.db's " + seq
                seq, source = other, "cnchar+rime-mainland"
        elif c in rime:
            seq, source = rime[c], "rime-mainland"
        elif c in decisions.GLYPHS:
            seq, how = decisions.GLYPHS[c]
            source = "glyph"
            used.add(("GLYPHS", c))
        if c in decisions.CORRECTIONS:
            used.add(("CORRECTIONS", c))
            fixed, why = decisions.CORRECTIONS[c]
            report.append("corrected\t%s\t%s %s -> %s\t%s" % (
                c, source, seq, fixed, why))
            seq, source, how = fixed, source + "-corrected", why
        if seq is None:
            fail("no stroke sequence for U+%04X" % ord(c))
        add(c, seq, source, how)

    # The characters of code page 936 agree with kTGH up to ties: their
    # places are the frame that every added character of the 2013 table is
    # checked against.
    base = dict(entries)

    # The other characters: py_stroke.mb, with rime's mainland block as the
    # second vote.
    known = {e["seq"] for e in entries.values() if len(e["seq"]) >= 2}
    disputed, without = [], []
    for c in src.chars:
        if c in cp936 or c in canonical:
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
            fit = [s for s in (f, r)
                   if levels.fits(c, seq_key(len(s), s), base)]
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
    # neighbours; one that does not is derived again from its components
    # below, or placed by its neighbours.
    outside = []
    for c in sorted((c for c in entries if c in tgh and c not in cp936),
                    key=lambda c: tgh[c]):
        e = entries[c]
        if not levels.fits(c, entry_key(e), base):
            report.append("kTGH\t%s\tU+%04X\t%s %s outside its kTGH neighbours" % (
                c, ord(c), e["source"], e["seq"]))
            outside.append(c)
            del entries[c]

    def seq_of(piece, position=None):
        """The sequence of a component (on the left or on top where
        position says so): a hand decision, a listed character's own (not
        one copied from a neighbour), else a package's."""
        if (piece, position) in decisions.FORM_SEQUENCES:
            used.add(("FORM_SEQUENCES", (piece, position)))
            return decisions.FORM_SEQUENCES[(piece, position)][0]
        if piece in decisions.COMPONENT_SEQUENCES:
            used.add(("COMPONENT_SEQUENCES", piece))
            return decisions.COMPONENT_SEQUENCES[piece][0]
        e = entries.get(piece)
        if e is not None and e["seq"] and not e.get("placed"):
            return e["seq"]
        return fcitx.get(piece) or rime.get(piece)

    descriptions = dict(src.components)
    for c, (description, _) in decisions.DESCRIPTIONS.items():
        descriptions[c] = description

    def accept(c, seq):
        # In the 2013 table the kTGH neighbours check the count and the
        # sequence; Unihan's count is wrong for many simplified forms.
        if c in tgh:
            return levels.fits(c, seq_key(len(seq), seq), base)
        return len(seq) == counts.get(c)

    def from_components(c):
        """(sequence, how) from c's description, or None: in the 2013 table
        it must fit the kTGH neighbours; elsewhere have Unihan's count or a
        count checked against the glyph."""
        derived = derive_from_components(c, descriptions, seq_of)
        if derived is None:
            return None
        seq, how = derived
        if c in decisions.DESCRIPTIONS:
            used.add(("DESCRIPTIONS", c))
            how += "; " + decisions.DESCRIPTIONS[c][1]
        if c not in tgh and len(seq) != counts.get(c) and \
                c in decisions.COMPONENT_COUNTS:
            used.add(("COMPONENT_COUNTS", c))
            return seq, how + "; " + decisions.COMPONENT_COUNTS[c]
        if not accept(c, seq):
            report.append("components\t%s\tU+%04X\t%s not taken: %s" % (
                c, ord(c), seq, "outside its kTGH neighbours" if c in tgh
                else "Unihan counts %s" % counts.get(c)))
            return None
        return seq, how

    # Characters in no package: read off the glyph by hand, derived from
    # their traditional form, or from their components; else (2013 table)
    # placed by their kTGH neighbours, else rime's Taiwan block where its
    # count agrees, else by count alone.
    pairs = component_pairs(entries, trad)
    placed = []
    for c in without:
        if c in decisions.GLYPHS:
            used.add(("GLYPHS", c))
            seq, why = decisions.GLYPHS[c]
            add(c, seq, "glyph", why)
            continue
        trad_seqs = []
        for t in trad.get(c, []):
            tseq = entries[t]["seq"] if t in entries else \
                fcitx.get(t) or rime.get(t)
            if tseq:
                trad_seqs.append((t, tseq))
        derived = derive_from_traditional(
            trad_seqs, pairs, lambda seq, c=c: accept(c, seq))
        if derived:
            add(c, derived[0], "components", derived[1])
            continue
        derived = from_components(c)
        if derived:
            add(c, derived[0], "ids", derived[1])
        elif c in tgh:
            placed.append(c)
        elif c in src.rime_taiwan and len(src.rime_taiwan[c]) == counts.get(c):
            add(c, src.rime_taiwan[c], "rime-taiwan",
                "count agrees with Unihan")
        elif c in counts:
            add(c, "", "count", "Unihan count only", count=counts[c])
        else:
            fail("nothing known of U+%04X" % ord(c))

    # The characters of the 2013 table whose packaged sequence fell outside
    # their neighbours: their components, else their neighbours.
    for c in outside:
        derived = from_components(c)
        if derived:
            add(c, derived[0], "ids", derived[1])
        else:
            placed.append(c)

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
                if e["source"] == "libpinyin":
                    if c not in decisions.KEPT:
                        fail("%s: cnchar-order has %s, table.db %s, and no "
                             "reason to keep table.db's" % (c, classes, seq))
                    used.add(("KEPT", c))
                    e["how"] = "table.db kept over cnchar-order's %s: %s" % (
                        classes, decisions.KEPT[c])

    # A decision that no character needs any more is stale: its reason
    # would explain nothing.
    for name in ("GLYPHS", "CORRECTIONS", "KEPT", "DESCRIPTIONS",
                 "COMPONENT_COUNTS", "COMPONENT_SEQUENCES", "FORM_SEQUENCES"):
        unused = [k for k in getattr(decisions, name) if (name, k) not in used]
        if unused:
            fail("decisions.%s: not needed for %s" % (name, unused))

    for c, t in canonical.items():
        e = dict(entries[t])
        e.update(char=c, source="canonical", unihan=counts.get(c),
                 how="canonically %s U+%04X: the same character, the same "
                     "value" % (t, ord(t)), canonical=t)
        entries[c] = e

    missing = [s for s in SURNAMES if s not in entries]
    if missing:
        fail("surnames outside the set: " + "".join(missing))
    weak = [s for s in SURNAMES if entries[s]["source"] not in FULL_SOURCES]
    if weak:
        fail("surnames without full stroke data: " + "".join(weak))
    return entries


# Ideographic description characters whose components are written one after
# the other: left to right (⿰ ⿲), top to bottom (⿱ ⿳), and an enclosure
# from the upper left (⿸: 广 厂 尸 疒 …) before what it encloses. Other
# enclosures interleave (囗's last 横, 辶 last, 气 and 戈 round their
# inside) or overlay (⿻): a description with them gives no sequence.
IDC_ARITY = {"\u2FF0": 2, "\u2FF1": 2, "\u2FF2": 3, "\u2FF3": 3, "\u2FF8": 2}
# Where the first component of each stands, for its form there.
FIRST_POSITION = {"\u2FF0": "left", "\u2FF2": "left",
                  "\u2FF1": "top", "\u2FF3": "top"}


def derive_from_components(c, descriptions, seq_of):
    """(sequence, how) of c written component by component from its
    description, or None. seq_of(component, position) answers a component's
    sequence (in its form on the left or on top where position is "left"
    or "top") or None; a component without one is derived from its own
    description."""
    used = []

    def parse(text, i, depth, position):
        """(sequence or None, next index) of the description at text[i]."""
        head = text[i] if i < len(text) else ""
        if head == "&":
            end = text.find(";", i)
            return None, (len(text) if end < 0 else end + 1)
        if head and (0x2FF0 <= ord(head) <= 0x2FFF or head == "\u31EF"):
            arity = IDC_ARITY.get(head)
            # Unknown operators are read through (as two pieces) only to
            # find where they end.
            pieces, j = [], i + 1
            for k in range(arity or 2):
                piece, j = parse(text, j, depth, FIRST_POSITION.get(head)
                                if k == 0 else None)
                pieces.append(piece)
            if arity is None or None in pieces:
                return None, j
            return "".join(pieces), j
        if not head:
            return None, i
        return component(head, depth, position), i + 1

    def component(piece, depth, position):
        seq = seq_of(piece, position)
        if seq:
            if (piece, position) in decisions.FORM_SEQUENCES:
                note = " %s, %s" % (
                    "on the left" if position == "left" else "on top",
                    decisions.FORM_SEQUENCES[(piece, position)][1])
            elif piece in decisions.COMPONENT_SEQUENCES:
                note = ", " + decisions.COMPONENT_SEQUENCES[piece][1]
            else:
                note = ""
            used.append("%s %s%s" % (piece, seq, note))
            return seq
        description = descriptions.get(piece, piece)
        if depth > 8 or description == piece:
            return None
        seq, end = parse(description, 0, depth + 1, None)
        if seq is None or end != len(description):
            return None
        used.append("%s %s (%s)" % (piece, seq, description))
        return seq

    description = descriptions.get(c)
    if description is None:
        return None
    seq, end = parse(description, 0, 0, None)
    if seq is None or end != len(description):
        return None
    return seq, "%s: %s" % (description, " + ".join(used))
