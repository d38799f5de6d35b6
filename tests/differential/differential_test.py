"""Compares `lorvane-sort --raw` with the literal reference on random input.

usage: differential_test.py LORVANE_SORT --unicode-data DIR [--uconv PROGRAM]
                            [--cases N] [--seed S] [--table FILE]

DIR holds the Unicode Character Database (PropList.txt, UnicodeData.txt).

Each case draws a character table (random, or FILE), an input text, an
ordering kind and a separator, runs the command and the reference, and
checks that exit status and output agree exactly.
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile

import reference_sort as ref

# Listed characters, rare ones among them: Ext A (䶮 is written FE9F, which
# code page 936 reads as its private-use form U+E863), URO beyond code page
# 936, characters beyond the BMP (four-byte form), the canonical 豈 of the
# compatibility ideograph U+F900 and the compatibility ideograph U+F901 itself.
TABLE_CHARS = ("丁王李张陈刘杨赵黄周吴徐孙胡朱高林何郭马罗梁宋郑谢韩唐冯于董萧程曹袁邓许"
               "傅沈曾彭吕苏卢蒋蔡贾丙甲鑫䶮㐀\u9fa6𫖯𬱖𠀀豈\uf901")
RARE_CHARS = "䶮㐀\u9fa6𫖯𬱖𠀀豈\uf901"
# Not listed, or listed in another form: private-use forms (U+E863 is 䶮),
# compatibility ideographs, rare characters beyond the BMP.
UNLISTED = ["鍪", "鑫", "龘", "乂", "〇", "\ue863", "\ue81a", "\uf900",
            "\uf902", "\U0002f800", "\U00020001", "\U00031350", "\u9fff",
            "\u4db5", "𠀀"]
ODD = ["\u3000", " ", " ", "(", ")", "（", "）", "，", "、", "\t", "\r", "\n",
       "\r\n", "\r\n", "a", "Z", "7", ",", ";", ".", "\u00a0", "\u20ac",
       "\uf8f5", "\ue000", "\ue864", "\ue865", "\U0001f600", "\U00020000",
       "\ufeff", "·", "—", "Ａ", "ａ", "０", "\x00", "\x1a", "é", "-",
       "\u2022", "\u30fb", "\u2027", "\uff65", "\u2219", "\u22c5",
       "\u2e31", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
       "\u2007", "\u2008", "\u2009", "\u200a", "\u202f", "\u205f",
       "\u200b", "\U00017000", "\u2f00",
       # numbering, bullets, enumeration and invisible marks around names,
       # radicals and variation selectors
       "；", "①", "⑴", "⒈", "★", "●", "。", "\u00ad", "\u200e", "\u2060",
       "\ufe00", "\U000e0100", "\u2ee9", "\u2fbc", "\u2e80", "\u3105",
       "さ"]


def table_bytes(text):
    """Code page 936 where it encodes a character, else GB18030."""
    out = b""
    for c in text:
        try:
            out += c.encode("cp936")
        except UnicodeEncodeError:
            out += c.encode("gb18030")
    return out


def random_table(rng):
    """Table bytes plus whether the reference can load it."""
    lines = []
    for _ in range(rng.randint(0, 40)):
        roll = rng.random()
        # Half the characters rare ones, so that forms and pairs meet.
        char = rng.choice(TABLE_CHARS if rng.random() < 0.5 else RARE_CHARS)
        if roll < 0.75:
            value = rng.choice([rng.randint(10, 200), rng.randint(0, 12),
                                rng.randint(-40, -1), 32767, -32768])
            spelled = rng.choice(["%d", "%05d", " %d ", "+%d"]) % value \
                if value >= 0 else "%d" % value
            lines.append("%s\t%s" % (char, spelled))
        elif roll < 0.85:
            lines.append("")
        elif roll < 0.92:
            lines.append("%s%s\t%d" % (char, rng.choice(TABLE_CHARS), 5))
        else:
            lines.append("%s\t1\t2" % char)
    ends = rng.choice(["\r\n", "\r\n", "\r", "\n\r"])
    text = "".join(line + ends for line in lines)
    if rng.random() < 0.1:
        text += "丁\t1"  # a last line without a line end is ignored
    data = table_bytes(text)
    if rng.random() < 0.05:
        # Bytes that are neither code page 936 nor GB18030, in a record or
        # after the last one.
        bad = rng.choice([b"\x81\x30\t1", b"\xfe\x39\xfe\x39\t1",
                          b"\xef\xbb\xbf", b"\x81\t1", b"\x81"])
        data = rng.choice([bad + b"\r\n" + data, data + bad])
    return data


def random_piece(rng, count):
    parts = []
    for _ in range(count):
        roll = rng.random()
        if roll < 0.55:
            parts.append(rng.choice(TABLE_CHARS))
        elif roll < 0.65:
            parts.append(rng.choice(UNLISTED))
        else:
            parts.append(rng.choice(ODD))
    return "".join(parts)


def random_text(rng):
    if rng.random() < 0.5:
        return random_piece(rng, rng.randint(0, 60))
    # Lines that share long beginnings, so that names are told apart only
    # far into their keys.
    stems = ["".join(rng.choice(TABLE_CHARS) for _ in range(rng.randint(4, 20)))
             for _ in range(rng.randint(1, 3))]
    lines = [rng.choice(stems) + random_piece(rng, rng.randint(0, 3))
             for _ in range(rng.randint(1, 12))]
    return "\r\n".join(lines)


def boundary_texts():
    name = "王丁"
    yield "\r\n".join([name] * 32767)
    yield "\r\n".join([name] * 32767) + "\r\n"
    yield "王" * 32767
    yield "王" * 32768
    yield "王丁(" + "李" * 32763 + "（"
    yield "王丁(" + "李" * 32764 + "（"
    yield "   "
    yield ""
    yield "\r\n"
    yield "Tom Lee"


WINDOW_ITEMS = ["换行符", "制表符", "空格", "，"]


def run_case(exe, table_path, slots_or_error, text, kind, separator):
    units = ref.to_units(text)
    # Any other text is put after each clean name as the tab item puts a TAB
    # (a clean name never holds a TAB); an empty one is refused at once.
    item = separator if separator in WINDOW_ITEMS else "制表符"
    try:
        if isinstance(slots_or_error, Exception):
            raise slots_or_error
        code, result = ref.sort_request(units, slots_or_error, kind, item)
        if code == 0 and item != separator:
            result = result.replace("\t", ref.to_units(separator))
    except ref.LimitError:
        code, result = 2, None
    if separator == "":
        code, result = 2, None
    # The reference takes text, not bytes: the encoding is named, since a
    # short random text without Han may read as GBK names by chance.
    args = [exe, "--raw", "--data", table_path, "--encoding", "utf-8",
            "--kind", "surname" if kind == 0 else "whole", "--sep", separator]
    proc = subprocess.run(args, input=text.encode("utf-8", "surrogatepass"),
                          capture_output=True, timeout=60)
    if proc.returncode != code:
        return "exit %d, expected %d (%s)" % (proc.returncode, code,
                                             proc.stderr.decode(errors="replace"))
    if code == 0 and proc.stdout != ref.from_units(result).encode("utf-8"):
        return "output differs:\n  got      %r\n  expected %r" % (
            proc.stdout[:300], ref.from_units(result).encode("utf-8")[:300])
    if code == 1 and proc.stderr.decode("utf-8").rstrip("\n") != result:
        return "message differs: %r" % proc.stderr
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("--unicode-data", required=True)
    parser.add_argument("--uconv", default="uconv")
    parser.add_argument("--cases", type=int, default=300)
    # A new seed each run reaches new inputs; it is printed, so a failing run
    # can be repeated with --seed.
    parser.add_argument("--seed", type=int,
                        default=int.from_bytes(os.urandom(4), "little"))
    parser.add_argument("--table")
    args = parser.parse_args()
    ref.setup(args.unicode_data, args.uconv)
    print("seed %d (repeat this run with --seed %d)" % (args.seed, args.seed))
    rng = random.Random(args.seed)
    separators = ["换行符", "制表符", "空格", "，", "", "换行", "、"]
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        table_path = os.path.join(tmp, "table.txt")

        def use_table(data):
            with open(table_path, "wb") as f:
                f.write(data)
            try:
                return ref.load_table(data)
            except ref.LimitError as error:
                return error

        cases = []
        fixed = open(args.table, "rb").read() if args.table else None
        for i in range(args.cases):
            data = fixed if fixed is not None else random_table(rng)
            cases.append((data, random_text(rng)))
        for text in boundary_texts():
            cases.append((fixed if fixed is not None else random_table(rng), text))
        for number, (data, text) in enumerate(cases):
            slots = use_table(data)
            kind = rng.choice([0, 1])
            separator = rng.choice(separators)
            problem = run_case(args.exe, table_path, slots, text, kind, separator)
            if problem:
                failures += 1
                print("case %d (kind %d, separator %r, input %r): %s" % (
                    number, kind, separator, text[:80], problem))
    print("%d passed, %d failed, seed %d" % (len(cases) - failures, failures,
                                             args.seed))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
