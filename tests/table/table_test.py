#!/usr/bin/env python3
"""Checks the character order table that ships, data/NameIndex1.txt, from its
bytes: the record format, the characters it lists, and its order against the
numbering of the 2013 通用规范汉字表 (Unihan's kTGH field), which runs inside
each of its three levels by stroke count, then stroke sequence, then the
finer rules of the national stroke-order standard.

Reads the table with Python's gb18030 codec and Unihan from Debian's
unicode-data package (scripts/setup installs it), and the files beside it:
the first-level structures (NameIndex1.structure.tsv, derived from CHISE
IDS), the rule that ordered each tied pair (NameIndex1.tiebreaks.tsv), the
review sidecar (NameIndex1.review.tsv), the pinned inputs (sources.lock) and
README.md, whose generated tables must be what the sidecars give. Standard
library only.

    table_test.py [--table data/NameIndex1.txt] [--unihan /usr/share/unicode]
"""

import argparse
import bz2
import hashlib
import os
import re
import sys
import unicodedata
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
DATA_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "data"))
DEFAULT_TABLE = os.path.join(DATA_DIR, "NameIndex1.txt")
DEFAULT_UNIHAN = "/usr/share/unicode"

FIRST_VALUE = 10
MAX_RECORDS = 32767
MAX_VALUE = 32767
# The table lists at least these characters (see data/README.md).
MIN_CHARACTERS = 27811

TABLE_PATH = DEFAULT_TABLE
UNIHAN_DIR = DEFAULT_UNIHAN

# Filled once by setUpModule.
RAW = b""
RECORDS = []       # (bytes of the character, character, value), file order
VALUE = {}         # character -> value
TGH = {}           # character -> kTGH number
STROKES = {}       # character -> kTotalStrokes (first value)


def level_of(number):
    return 1 if number <= 3500 else 2 if number <= 6500 else 3


def unihan_field(file_name, field):
    path = os.path.join(UNIHAN_DIR, file_name)
    values = {}
    with bz2.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 3 and fields[1] == field:
                values[chr(int(fields[0][2:], 16))] = fields[2]
    return values


def setUpModule():
    global RAW
    with open(TABLE_PATH, "rb") as f:
        RAW = f.read()
    for line in RAW.split(b"\r\n")[:-1]:
        char_bytes, _, value = line.partition(b"\t")
        RECORDS.append((char_bytes, char_bytes.decode("gb18030"),
                        int(value.decode("ascii"))))
    for _, char, value in RECORDS:
        VALUE.setdefault(char, value)
    for char, text in unihan_field("Unihan_OtherMappings.txt.bz2",
                                   "kTGH").items():
        TGH[char] = int(text.split()[0].split(":")[1])
    for char, text in unihan_field("Unihan_IRGSources.txt.bz2",
                                   "kTotalStrokes").items():
        STROKES[char] = int(text.split()[0])


def sidecar(name):
    return os.path.join(os.path.dirname(TABLE_PATH), name)


def read_structure():
    """NameIndex1.structure.tsv: (header lines, character -> operator)."""
    header, ops = [], {}
    with open(sidecar("NameIndex1.structure.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#"):
                header.append(line)
            else:
                char, op = line.split("\t")
                ops[char] = op
    return header, ops


# The structure rule's ranks: left and right, then top and bottom, then
# every other build.
STRUCTURE_RANK = {"\u2FF0": 0, "\u2FF2": 0, "\u2FF1": 1, "\u2FF3": 1}


def structure_rank(op):
    return STRUCTURE_RANK.get(op, 2)


def by_level():
    levels = {1: [], 2: [], 3: []}
    for char in sorted(TGH, key=TGH.get):
        levels[level_of(TGH[char])].append(char)
    return levels


def canonical_of(char):
    """The single character a compatibility ideograph is canonically, or
    None."""
    nfd = unicodedata.normalize("NFD", char)
    return nfd if nfd != char and len(nfd) == 1 else None


def read_review():
    """NameIndex1.review.tsv: character -> its record, by column name."""
    records = {}
    with open(sidecar("NameIndex1.review.tsv"), encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if not line.startswith("#")]
    header = lines[0].split("\t")
    for line in lines[1:]:
        record = dict(zip(header, line.split("\t")))
        records[record["char"]] = record
    return records


def common_counts():
    """character -> stroke count of the characters of the first two levels
    of the 2013 table that table.db covers (U+4E00..U+9FA5), where Unihan's
    count is the mainland count."""
    return {c: STROKES[c] for c in TGH if TGH[c] <= 6500 and
            0x4E00 <= ord(c) <= 0x9FA5}


def cp936_form(char):
    try:
        return char.encode("cp936")
    except UnicodeEncodeError:
        return None


class RecordFormatTest(unittest.TestCase):

    def test_crlf_lines_without_byte_order_mark(self):
        self.assertFalse(RAW.startswith(b"\xef\xbb\xbf"))
        self.assertTrue(RAW.endswith(b"\r\n"))
        self.assertEqual(RAW.count(b"\n"), RAW.count(b"\r\n"), "bare LF")
        self.assertEqual(RAW.count(b"\r"), RAW.count(b"\r\n"), "bare CR")
        self.assertEqual(RAW.count(b"\r\n"), len(RECORDS))

    def test_each_record_is_one_character_a_tab_and_a_decimal_value(self):
        for line in RAW.split(b"\r\n")[:-1]:
            fields = line.split(b"\t")
            self.assertEqual(len(fields), 2, line)
            self.assertEqual(len(fields[0].decode("gb18030")), 1, line)
            self.assertRegex(fields[1].decode("ascii"), r"\A[1-9][0-9]*\Z")

    def test_characters_are_unique_and_values_fit_16_bits(self):
        chars = [c for _, c, _ in RECORDS]
        values = [v for _, _, v in RECORDS]
        self.assertGreaterEqual(len(RECORDS), MIN_CHARACTERS)
        self.assertLessEqual(len(RECORDS), MAX_RECORDS)
        self.assertEqual(len(set(chars)), len(chars), "a character twice")
        self.assertGreaterEqual(min(values), FIRST_VALUE)
        self.assertLessEqual(max(values), MAX_VALUE)

    def test_values_rise_in_file_order(self):
        # The file is in table order: a record never has a smaller value
        # than the one before it.
        values = [v for _, _, v in RECORDS]
        self.assertEqual(values, sorted(values))

    def test_only_canonical_equivalents_share_a_value(self):
        # Two records share a value only where one is a compatibility
        # ideograph whose canonical decomposition is the other character.
        by_value = {}
        for _, char, value in RECORDS:
            by_value.setdefault(value, []).append(char)
        for value, chars in by_value.items():
            if len(chars) == 1:
                continue
            with self.subTest(value=value):
                canonical = [c for c in chars if canonical_of(c) is None]
                self.assertEqual(len(canonical), 1, chars)
                for c in chars:
                    if c != canonical[0]:
                        self.assertEqual(canonical_of(c), canonical[0])

    def test_code_page_936_characters_keep_their_two_bytes(self):
        # A loader that reads code page 936 must read these records exactly
        # as before: their bytes are the code page 936 bytes.
        for char_bytes, char, _ in RECORDS:
            form = cp936_form(char)
            if form is not None:
                self.assertEqual(char_bytes, form, "U+%04X" % ord(char))

    def test_other_characters_are_in_gb18030_form(self):
        # Four bytes, which no code page 936 reader takes for a character,
        # except the Ext A characters that GB 18030 keeps at their GBK codes
        # FE50..FEA0 (code page 936 reads those as private use characters).
        four, fe_row = 0, 0
        for char_bytes, char, _ in RECORDS:
            if cp936_form(char) is not None:
                continue
            self.assertEqual(char_bytes, char.encode("gb18030"))
            if len(char_bytes) == 4:
                four += 1
                with self.assertRaises(UnicodeDecodeError):
                    char_bytes.decode("cp936")
            else:
                self.assertEqual(len(char_bytes), 2, "U+%04X" % ord(char))
                self.assertEqual(char_bytes[0], 0xFE, "U+%04X" % ord(char))
                self.assertTrue(0x3400 <= ord(char) <= 0x4DBF)
                fe_row += 1
        self.assertGreater(four, 0)
        self.assertGreater(fe_row, 0)

    def test_whole_file_round_trips_through_gb18030(self):
        text = RAW.decode("gb18030")
        self.assertEqual(text.encode("gb18030"), RAW)


class CharacterSetTest(unittest.TestCase):

    def test_lists_exactly_the_han_characters_it_should(self):
        expected = set()
        # Every Han ideograph that code page 936 encodes in two bytes.
        for cp in [0x3007] + list(range(0x3021, 0x302A)) + \
                list(range(0x4E00, 0xA000)) + list(range(0xF900, 0xFB00)):
            form = cp936_form(chr(cp))
            if form is not None and len(form) == 2:
                expected.add(chr(cp))
        # All of Ext A, the unified ideographs beyond GBK, and the
        # characters of the 2013 table beyond the BMP.
        expected.update(chr(cp) for cp in range(0x3400, 0x4DC0))
        expected.update(chr(cp) for cp in range(0x9FA6, 0xA000))
        expected.update(c for c in TGH if ord(c) > 0xFFFF)
        listed = set(VALUE)
        self.assertEqual(sorted(expected - listed), [], "missing")
        self.assertEqual(sorted(listed - expected), [], "not expected")

    def test_lists_every_character_of_the_2013_table(self):
        self.assertEqual(len(TGH), 8105)
        self.assertEqual(sorted(c for c in TGH if c not in VALUE), [])


class NationalOrderTest(unittest.TestCase):

    def test_no_pair_inside_a_level_against_its_numbering(self):
        for level, chars in by_level().items():
            # The values are a total order, so neighbours in kTGH order
            # cover every pair.
            wrong = ["%s %s" % (a, b) for a, b in zip(chars, chars[1:])
                     if VALUE[a] > VALUE[b]]
            self.assertEqual(wrong, [], "level %d" % level)

    def test_stroke_ties_come_in_the_national_order(self):
        # Characters that share stroke count and class sequence; only the
        # finer rules of the standard order them. Each run is checked
        # pair by pair in the direction of its kTGH numbers.
        runs = ["石右", "吕同", "化仇", "气毛", "予邓", "工土士", "八人入",
                "儿九", "勺凡丸", "杜杠", "骆络", "景晾", "曰日"]
        for run in runs:
            for a, b in zip(run, run[1:]):
                with self.subTest(pair=a + b):
                    self.assertEqual(level_of(TGH[a]), level_of(TGH[b]))
                    first, second = (a, b) if TGH[a] < TGH[b] else (b, a)
                    self.assertLess(VALUE[first], VALUE[second])

    def test_added_characters_sit_between_their_kTGH_neighbours(self):
        # Characters beyond code page 936: Ext A (䶮 and the simplified 䴓,
        # which Unihan counts with a traditional 鳥), beyond the BMP (𫖯,
        # 𬱖, Ext B 𠅤), and U+9FA6 onward (鿍).
        levels = by_level()
        for char in "䶮䴓𫖯𬱖𠅤鿍":
            with self.subTest(char=char):
                chars = levels[level_of(TGH[char])]
                i = chars.index(char)
                self.assertGreater(i, 0)
                self.assertLess(i, len(chars) - 1)
                self.assertLess(VALUE[chars[i - 1]], VALUE[char])
                self.assertLess(VALUE[char], VALUE[chars[i + 1]])


class StructureTest(unittest.TestCase):

    def test_structure_file_describes_the_table_from_chise_ids(self):
        header, ops = read_structure()
        text = " ".join(header)
        self.assertIn("CHISE IDS", text)
        self.assertIn("GPL-2.0-or-later", text)
        self.assertRegex(text, r"commit [0-9a-f]{40} ")
        for char, op in ops.items():
            self.assertIn(char, VALUE, "U+%04X" % ord(char))
            self.assertTrue(op == "whole" or 0x2FF0 <= ord(op) <= 0x2FFF,
                            "%s %r" % (char, op))
        # The operator of the character's own sequence, not of an apparent
        # form or of a component.
        expected = {"吕": "\u2FF1", "同": "\u2FF5", "化": "\u2FF0",
                    "右": "\u2FF8", "晚": "\u2FF0", "冕": "\u2FF1",
                    "石": "whole", "儿": "whole", "街": "\u2FF2",
                    "器": "\u2FF3"}
        for char, op in expected.items():
            with self.subTest(char=char):
                self.assertEqual(ops.get(char), op)
        self.assertGreater(sum(1 for c in TGH if c in ops), 8000)

    def test_left_right_before_top_bottom_outside_one_level(self):
        # Same count and class sequence, not in one level of the 2013 table
        # and no difference in the detailed shapes: the structure decides,
        # against the code point in every pair below.
        for first, second in ("晚冕", "叱兄", "呋吴", "哃品", "晖晕", "叻另",
                              "冮主", "邘击"):
            with self.subTest(pair=first + second):
                self.assertGreater(ord(first), ord(second))
                self.assertNotEqual(level_of(TGH[first]),
                                    level_of(TGH[second]))
                self.assertLess(VALUE[first], VALUE[second])

    def test_top_bottom_before_other_builds(self):
        for first, second in ("殳勾", "殳凤", "旮旬"):
            with self.subTest(pair=first + second):
                self.assertGreater(ord(first), ord(second))
                self.assertLess(VALUE[first], VALUE[second])

    def test_tiebreak_sidecar_matches_the_table_and_the_structures(self):
        _, ops = read_structure()
        rules = {}
        with open(sidecar("NameIndex1.tiebreaks.tsv"),
                  encoding="utf-8") as f:
            rows = [line.rstrip("\n").split("\t") for line in f
                    if not line.startswith(("#", "first\t"))]
        self.assertGreater(len(rows), 2000)
        for row in rows:
            first, second, rule = row[0], row[1], row[4]
            rules[rule] = rules.get(rule, 0) + 1
            self.assertLess(VALUE[first], VALUE[second], first + second)
            if rule == "structure":
                self.assertLess(structure_rank(ops[first]),
                                structure_rank(ops[second]), first + second)
            if rule == "kTGH":
                self.assertLess(TGH[first], TGH[second], first + second)
        self.assertEqual(set(rules) - {"kTGH", "shapes", "structure",
                                       "implied", "code point"}, set())
        self.assertGreater(rules.get("structure", 0), 0)


class StrokeCountTest(unittest.TestCase):

    def test_rare_characters_sit_among_their_stroke_count(self):
        # The characters of the first level, where Unihan's counts hold,
        # mark where each count begins and ends in the table.
        first_level = [c for c in TGH if TGH[c] <= 3500]
        # 䶮 is 龙 (5) over 天 (4); 𫖯 is 兆 (6) and 页 (6).
        for char, strokes in (("䶮", 9), ("𫖯", 12)):
            with self.subTest(char=char):
                fewer = max(VALUE[c] for c in first_level
                            if STROKES[c] < strokes)
                more = min(VALUE[c] for c in first_level
                           if STROKES[c] > strokes)
                self.assertLess(fewer, VALUE[char])
                self.assertLess(VALUE[char], more)


class AuditedCountTest(unittest.TestCase):

    def test_counts_set_right_from_the_components_and_the_glyph(self):
        # Each character sits among the characters of its stroke count, as
        # the common characters (whose Unihan counts are the mainland
        # counts) mark them.
        counts = common_counts()
        cases = (
            ("\u9D56", 16, "鵖: 即's left component 5 + 鳥 11, not 18"),
            ("\u9D61", 19, "鵡: 武 8 + 鳥 11, not 18"),
            ("\uFA23", 11, "U+FA23: 走 7 + 斗 4, not 10"),
            ("\uFA24", 6, "U+FA24: 及 3 + one-dot 辶 3, not 7"),
            ("\u56CD", 24, "囍: two whole 喜"),
            ("\u9FB5", 4, "龵: the top of 看"),
            ("\u4DB9", 3, "䶹: 屮 with a 撇"),
            ("\u9FEB", 15, "鿫: 气 round 奥 without its top 撇"),
            ("\U00026B5C", 8, "𦭜: 艹 3 + 只 5, Unihan counts 9"),
        )
        for char, strokes, label in cases:
            with self.subTest(label):
                fewer = max(VALUE[c] for c, n in counts.items() if n < strokes)
                self.assertLess(fewer, VALUE[char])
                more = [VALUE[c] for c, n in counts.items() if n > strokes]
                if more:
                    self.assertLess(VALUE[char], min(more))


class ComponentSequenceTest(unittest.TestCase):
    """Characters that took their sequence from a neighbour in the 2013
    table's numbering, or had only a count, now sort by the sequence of
    their components among the characters of every level."""

    def test_sequences_from_components_across_levels(self):
        cases = (
            # (character, components, comes after, comes before)
            ("\U0002CB2E", "钅长 311153154", "钝钞钟钡钢钠", ""),
            ("\U0002C8E1", "讠戋 4511534", "快完宋宏牢究穷", ""),
            ("\U00026B5C", "艹只 12225134", "苗英", ""),
            ("\U00026C21", "艹那 122511352", "荣荡", ""),
            ("\U0002AA30", "山曲 252251221", "峡", ""),
            ("\U0002139A", "土扁 121451325122", "壹", ""),
            ("\U0002CB6F", "钅敝 3111543252343134", "镜", ""),
            ("\u36C3", "㓞女 111253531", "契贰", ""),
            ("\U0002C317", "牙合 1523341251", "辂较", ""),
            ("\U0002CB3B", "钅卢 3111521513", "钻", ""),
            ("\U0002CB2D", "钅仑 311153435", "钣", ""),
            ("\U0002C494", "石肯 1325121212511", "硽硺碊", ""),
            ("\U0002CA0E", "车 on the left 1521 + 酋", "", "頓盞"),
            ("\U0002A917", "土翏 12154154134333", "墛撱摺", ""),
            # Count only before: 横 first, so before every character of
            # its count that starts with 竖.
            ("\u9FF1", "𤣩巴 11215215", "玩", "国"),
            ("\u4DB7", "口儿 25135", "史", "叫奶"),
        )
        for char, components, after, before in cases:
            with self.subTest("%s %s" % (char, components)):
                for other in after:
                    self.assertLess(VALUE[other], VALUE[char], other)
                for other in before:
                    self.assertLess(VALUE[char], VALUE[other], other)

    def test_every_character_has_a_stroke_sequence(self):
        # No character is left at the end of its count for want of a
        # sequence.
        review = read_review()
        self.assertEqual(sorted(c for c, r in review.items()
                                if not re.fullmatch("[1-5]+", r["sequence"])),
                         [])


class CanonicalEquivalentTest(unittest.TestCase):

    def test_named_compatibility_ideographs_tie_with_their_canonical(self):
        for compat, canonical in (("\uF92C", "\u90CE"), ("\uFA18", "\u793C"),
                                  ("\uFA20", "\u8612")):
            with self.subTest("U+%04X" % ord(compat)):
                self.assertEqual(VALUE[compat], VALUE[canonical])

    def test_listed_compatibility_ideographs_take_their_canonical_value(self):
        found = 0
        for char in VALUE:
            canonical = canonical_of(char)
            if canonical is not None and canonical in VALUE:
                found += 1
                with self.subTest("U+%04X" % ord(char)):
                    self.assertEqual(VALUE[char], VALUE[canonical])
        self.assertGreater(found, 0)

    def test_compatibility_ideographs_without_decomposition_stand_alone(self):
        # U+FA23 and U+FA24 are characters of their own: no other record
        # shares their value.
        for char in ("\uFA23", "\uFA24"):
            with self.subTest("U+%04X" % ord(char)):
                self.assertIsNone(canonical_of(char))
                self.assertEqual(
                    [c for c, v in VALUE.items() if v == VALUE[char]], [char])


class SidecarTest(unittest.TestCase):

    def test_review_sidecar_holds_the_table_in_its_order(self):
        review = read_review()
        self.assertEqual(list(review), [c for _, c, _ in RECORDS])
        for char, record in review.items():
            self.assertEqual(int(record["value"]), VALUE[char], char)

    def test_readme_tables_are_made_from_the_sidecars(self):
        # data/README.md's tables of decisions and counts must be exactly
        # what the generator makes of the sidecars that ship.
        sys.path.insert(0, DATA_DIR)
        sys.dont_write_bytecode = True
        from tablegen import emit
        with open(sidecar("NameIndex1.review.tsv"), "rb") as f:
            review = f.read()
        with open(sidecar("NameIndex1.tiebreaks.tsv"), "rb") as f:
            tiebreaks = f.read()
        with open(sidecar("README.md"), encoding="utf-8") as f:
            readme = f.read()
        blocks = emit.readme_blocks(review, tiebreaks)
        self.assertIn("hand decisions", blocks)
        for name, body in blocks.items():
            with self.subTest(name):
                self.assertIn("%s\n%s\n%s" % (emit.README_BEGIN % name, body,
                                               emit.README_END % name), readme)

    def test_lock_pins_every_input_and_the_kept_ones_match(self):
        lock = {}
        with open(sidecar("sources.lock"), encoding="utf-8") as f:
            for line in f:
                if not line.startswith("#") and line.strip():
                    name, version, digest = line.rstrip("\n").split("\t")
                    lock[name] = (version, digest)
        for name in ("unihan-strokes", "unihan-mappings", "unihan-variants",
                     "table-db", "rime-stroke", "py-stroke", "cnchar-order",
                     "structure", "components"):
            with self.subTest(name):
                self.assertIn(name, lock)
                self.assertRegex(lock[name][0], r"\S+ \S+")
                self.assertRegex(lock[name][1], r"\A[0-9a-f]{64}\Z")
        # The inputs kept beside the table are the locked files.
        for name, file in (("structure", "NameIndex1.structure.tsv"),
                           ("components", "NameIndex1.components.tsv")):
            with self.subTest(file):
                with open(sidecar(file), "rb") as f:
                    digest = hashlib.sha256(f.read()).hexdigest()
                self.assertEqual(digest, lock[name][1])


def main():
    global TABLE_PATH, UNIHAN_DIR
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--table", default=DEFAULT_TABLE)
    p.add_argument("--unihan", default=DEFAULT_UNIHAN,
                   help="the folder of the Unihan files (unicode-data)")
    args, rest = p.parse_known_args()
    TABLE_PATH, UNIHAN_DIR = args.table, args.unihan
    if not os.path.isfile(os.path.join(UNIHAN_DIR,
                                       "Unihan_OtherMappings.txt.bz2")):
        sys.exit("no Unihan in %s: install unicode-data (scripts/setup)"
                 % UNIHAN_DIR)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
