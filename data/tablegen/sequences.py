"""A stroke count and a five-class stroke sequence for every character.

Code page 936: table.db, outvoted where cnchar-order and rime's mainland
block agree on another sequence, then the hand corrections. The added
characters: py_stroke.mb with rime's mainland block as a second vote, then
(for those in no package) a sequence derived from the traditional form, from
the components, placed by the kTGH neighbours, read off the glyph, or the
count alone. Every choice is noted in the record's source and how, and in the
report.
"""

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


def build_entries(src, report):
    """char -> entry (count, seq, source, how, fine shapes) for every
    character of src.chars; report collects the disagreement lines."""
    counts, tgh, trad = src.counts, src.tgh, src.trad
    cp936, rime, fcitx, cnchar = src.cp936, src.rime, src.fcitx, src.cnchar
    levels = Levels(tgh, src.chars)
    entries = {}

    def add(c, seq, source, how="", count=None):
        entries[c] = {"char": c, "count": len(seq) if count is None else count,
                      "seq": seq, "source": source, "how": how,
                      "fine": None, "unihan": counts.get(c)}

    # The characters of code page 936: table.db, outvoted by cnchar-order and
    # rime's mainland block together, then corrections.
    for c in src.chars:
        if c not in cp936:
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
                seq, source = other, "cnchar+rime-mainland"
        elif c in rime:
            seq, source = rime[c], "rime-mainland"
        elif c in decisions.GLYPHS:
            seq, how = decisions.GLYPHS[c]
            source = "glyph"
        if c in decisions.CORRECTIONS:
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
        derived = derive_from_traditional(trad_seqs, pairs, accept)
        if derived:
            add(c, derived[0], "components", derived[1])
        elif c in tgh:
            placed.append(c)
        elif c in src.rime_taiwan and len(src.rime_taiwan[c]) == counts.get(c):
            add(c, src.rime_taiwan[c], "rime-taiwan",
                "count agrees with Unihan")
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
    weak = [s for s in SURNAMES if entries[s]["source"] not in FULL_SOURCES]
    if weak:
        fail("surnames without full stroke data: " + "".join(weak))
    return entries
