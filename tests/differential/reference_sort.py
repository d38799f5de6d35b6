"""A second, deliberately literal implementation of one sort request.

It follows the ordering rules step by step — linear table look-up from slot 1,
ranks as 1 + the number of smaller keys, rendering by n + 1 passes — and
shares no code with the C++ core, so the two can be compared on random input.
Text is held as Python strings of UTF-16 code units (lone surrogates allowed).

Which characters are Han ideographs, what a compatibility ideograph or a
radical stands for, which are marks, default-ignorable or variation selectors
come from the Unicode Character Database files (PropList.txt,
UnicodeData.txt, DerivedCoreProperties.txt, EquivalentUnifiedIdeograph.txt); which private-use forms code page 936 gives characters that
GB18030 decodes otherwise comes from ICU's uconv. Call setup() first.
"""

import bisect
import os
import subprocess

PROMPT_EMPTY = "请先输入要排序的人名！"
PROMPT_NO_NAMES = "请先输入要排序的人名（必须中文姓名）！"


class LimitError(Exception):
    pass


def to_units(text):
    """A Python string as UTF-16 code units, one character per unit."""
    data = text.encode("utf-16-le", "surrogatepass")
    return "".join(chr(int.from_bytes(data[i:i + 2], "little"))
                   for i in range(0, len(data), 2))


def from_units(units):
    data = b"".join(ord(u).to_bytes(2, "little") for u in units)
    return data.decode("utf-16-le", "surrogatepass")


UNIFIED = []        # (first, last) code point ranges of Unified_Ideograph
COMPATIBILITY = {}  # compatibility ideograph -> its canonical singleton, or None
GBK_CODES = {}      # bytes of a code page 936 code -> its character (ICU)
OTHER_FORM = {}     # private-use form <-> standard character

MARKS = set()       # code points of general category P*, S*, N* or Zs
IGNORABLE = []      # (first, last) ranges of Default_Ignorable_Code_Point
SELECTORS = []      # (first, last) ranges of Variation_Selector
RADICALS = {}       # radical -> the unified ideograph it stands for

SPACES = " \u3000\u00a0\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009" \
         "\u200a\u202f\u205f"
DOTS = "\u00b7\u2022\u30fb\u2027\uff65\u2219\u22c5\u2e31"


def read_ranges(path, prop, into):
    with open(path) as f:
        for line in f:
            fields = line.split("#")[0].split(";")
            if len(fields) == 2 and fields[1].strip() == prop:
                first, _, last = fields[0].strip().partition("..")
                into.append((int(first, 16), int(last or first, 16)))


def setup(unicode_data_dir, uconv="uconv"):
    props = os.path.join(unicode_data_dir, "PropList.txt")
    read_ranges(props, "Unified_Ideograph", UNIFIED)
    read_ranges(props, "Variation_Selector", SELECTORS)
    read_ranges(os.path.join(unicode_data_dir, "DerivedCoreProperties.txt"),
                "Default_Ignorable_Code_Point", IGNORABLE)
    with open(os.path.join(unicode_data_dir,
                           "EquivalentUnifiedIdeograph.txt")) as f:
        for line in f:
            fields = line.split("#")[0].split(";")
            if len(fields) == 2 and ".." not in fields[0]:
                radical = int(fields[0], 16)
                if 0x2E80 <= radical <= 0x2FDF:
                    RADICALS[radical] = int(fields[1], 16)
    with open(os.path.join(unicode_data_dir, "UnicodeData.txt")) as f:
        for line in f:
            fields = line.split(";")
            code = int(fields[0], 16)
            if fields[2][0] in "PSN" or fields[2] == "Zs":
                MARKS.add(code)
            # A Kangxi radical that the equivalents leave out: its NFKC form.
            if (0x2F00 <= code <= 0x2FDF and code not in RADICALS
                    and fields[5].startswith("<compat> ")
                    and len(fields[5].split()) == 2):
                RADICALS[code] = int(fields[5].split()[1], 16)
            if fields[1].startswith("CJK COMPATIBILITY IDEOGRAPH-"):
                decomposition = fields[5].split()
                COMPATIBILITY[int(fields[0], 16)] = (
                    int(decomposition[0], 16) if len(decomposition) == 1
                    and not decomposition[0].startswith("<") else None)
    codes = [bytes([lead, trail]) for lead in range(0x81, 0xFF)
             for trail in range(0x40, 0xFF) if trail != 0x7F]
    codes += [b"\x80", b"\xff"]
    data = b"".join(code + b"\n" for code in codes)

    def decode(name):
        out = subprocess.run([uconv, "--from-callback", "substitute", "-f",
                              name, "-t", "UTF-8"], input=data,
                             capture_output=True, check=True).stdout
        return out.decode("utf-8").split("\n")

    def private_use(c):
        return 0xE000 <= ord(c) <= 0xF8FF

    for code, gbk, gb18030 in zip(codes, decode("GBK"), decode("gb18030")):
        if len(gbk) == 1 and gbk != "\ufffd":
            GBK_CODES[code] = gbk
        if (len(gbk) == 1 and len(gb18030) == 1 and private_use(gbk)
                and not private_use(gb18030) and gb18030 not in "\ufffd\x1a"):
            OTHER_FORM[gbk] = gb18030
            OTHER_FORM[gb18030] = gbk
    # The codes GB18030-2022 moved off private use: A6D9-A6DF, A6EC, A6ED
    # and A6F3 (vertical forms), and eight Han characters at FE59-FEA0.
    for private, standard in MOVED_2022:
        OTHER_FORM[chr(private)] = chr(standard)
        OTHER_FORM[chr(standard)] = chr(private)


MOVED_2022 = [
    (0xE78D, 0xFE10), (0xE78E, 0xFE12), (0xE78F, 0xFE11), (0xE790, 0xFE13),
    (0xE791, 0xFE14), (0xE792, 0xFE15), (0xE793, 0xFE16), (0xE794, 0xFE17),
    (0xE795, 0xFE18), (0xE796, 0xFE19), (0xE81E, 0x9FB4), (0xE826, 0x9FB5),
    (0xE82B, 0x9FB6), (0xE82C, 0x9FB7), (0xE832, 0x9FB8), (0xE843, 0x9FB9),
    (0xE854, 0x9FBA), (0xE864, 0x9FBB),
]


def characters(units):
    """The characters of a unit string: a surrogate pair is one."""
    out = []
    i = 0
    while i < len(units):
        if ("\ud800" <= units[i] <= "\udbff" and i + 1 < len(units)
                and "\udc00" <= units[i + 1] <= "\udfff"):
            out.append(units[i:i + 2])
            i += 2
        else:
            out.append(units[i])
            i += 1
    return out


def code_point(character):
    if len(character) == 2:
        return 0x10000 + ((ord(character[0]) - 0xD800) << 10) + \
            (ord(character[1]) - 0xDC00)
    return ord(character[0])


def units_of(code):
    return to_units(chr(code))


def is_han(character):
    code = code_point(character)
    if 0xD800 <= code <= 0xDFFF:
        return False
    return code in COMPATIBILITY or any(a <= code <= b for a, b in UNIFIED)


def is_double_byte(unit):
    code = ord(unit)
    if 0xD800 <= code <= 0xDFFF:
        return False
    if 0xE000 <= code <= 0xE864:  # the user-defined area has two-byte codes
        return True
    try:
        return len(unit.encode("cp936")) == 2
    except UnicodeEncodeError:
        return False


def decode_table(data):
    """Unit text of a table file and the offsets of undecodable sequences:
    code page 936 codes as ICU decodes them, four-byte sequences as GB18030."""
    text, invalid = "", []
    i = 0
    while i < len(data):
        b = data[i]
        if b < 0x80:
            text += chr(b)
            i += 1
        elif not 0x81 <= b <= 0xFE:
            text += GBK_CODES[bytes([b])]
            i += 1
        elif i + 1 < len(data) and 0x30 <= data[i + 1] <= 0x39:
            four = data[i:i + 4]
            if (len(four) == 4 and 0x81 <= four[2] <= 0xFE
                    and 0x30 <= four[3] <= 0x39):
                try:
                    text += to_units(four.decode("gb18030"))
                except UnicodeDecodeError:
                    invalid.append(len(text))
                    text += "\ufffd"
                i += 4
            else:
                invalid.append(len(text))
                text += "\ufffd"
                i += 1
        elif data[i:i + 2] in GBK_CODES:
            text += GBK_CODES[data[i:i + 2]]
            i += 2
        else:
            invalid.append(len(text))
            text += "\ufffd"
            # An unassigned code is lost whole, a lead byte before a byte that
            # cannot follow it alone.
            i += 2 if i + 1 < len(data) and 0x40 <= data[i + 1] <= 0xFE else 1
    return text, invalid


def load_table(data):
    """Slots of a table file's bytes; slot 0 is empty. Raises LimitError."""
    if not data:
        raise LimitError("empty table file")
    text, invalid = decode_table(data)
    slots = [("", 0)]
    record = ""
    # A last record without a line end is read as if one followed it.
    rest = text[text.rfind("\r") + 1:]
    if rest.replace("\n", ""):
        text += "\r"
    for position, c in enumerate(text):
        if c == "\n":
            continue
        if c != "\r":
            record += c
            continue
        if invalid and invalid[0] < position:
            raise LimitError("conversion: undecodable bytes in record %d"
                             % len(slots))
        if len(slots) - 1 == 32767:
            raise LimitError("overflow: record 32768")
        fields = record.split("\t") if record else []
        if len(fields) == 2:
            value = read_value(fields[1])
            slots.append((fields[0], value))
        else:
            slots.append(("", 0))
        record = ""
    # A file in which no record pairs one character with a value is no table.
    if not any(is_one_character(char) for char, _ in slots[1:]):
        raise LimitError("not a character table")
    return slots


def is_one_character(units):
    """One code unit, or a surrogate pair."""
    return len(units) == 1 or (
        len(units) == 2 and "\ud800" <= units[0] <= "\udbff"
        and "\udc00" <= units[1] <= "\udfff")


def read_value(field):
    stripped = field.strip(" ")
    body = stripped[1:] if stripped[:1] in ("+", "-") else stripped
    if not body or not all("0" <= c <= "9" for c in body):
        raise LimitError("conversion: " + field)
    value = int(stripped)
    if not -32768 <= value <= 32767:
        raise LimitError("overflow: " + field)
    return value


def find_exactly(slots, code):
    wanted = units_of(code)
    other = units_of(code)
    if chr(code) in OTHER_FORM:
        other = units_of(ord(OTHER_FORM[chr(code)]))
    for index_char, value in slots[1:]:
        if index_char == wanted or index_char == other:
            return value
    return None


def find_order_value(slots, character):
    """The value of the first slot that lists the character in either form;
    for an unlisted compatibility ideograph, that of its canonical."""
    code = code_point(character)
    value = find_exactly(slots, code)
    if value is None and COMPATIBILITY.get(code) is not None:
        value = find_exactly(slots, COMPATIBILITY[code])
    return value


def number_form(value):
    return ("-" if value < 0 else "") + "%05d" % abs(value)


def in_ranges(ranges, code):
    return any(a <= code <= b for a, b in ranges)


def kind_of(c):
    """What extraction does with the character c (one or two units)."""
    code = code_point(c)
    if in_ranges(SELECTORS, code):
        return "selector"
    if in_ranges(IGNORABLE, code):
        return "ignored"
    if c in "-.":
        return "dash"
    if c in "、，；":
        return "enumeration"
    if c in "(（":
        return "open"
    if c in ")）":
        return "close"
    if c in SPACES:
        return "space"
    if c in DOTS:
        return "dot"
    if code in RADICALS or is_han(c):
        return "han"
    # The private-use form code page 936 gives an ideograph is that ideograph.
    if c in OTHER_FORM and 0xE000 <= code <= 0xF8FF and is_han(OTHER_FORM[c]):
        return "han"
    if len(c) == 1 and is_double_byte(c):
        return "mark" if code in MARKS else "other"
    return "separator"


def written(c, kind):
    if kind == "space":
        return " "
    if kind in ("dot", "dash"):
        return "\u00b7"
    if code_point(c) in RADICALS:
        return units_of(RADICALS[code_point(c)])
    return c


class Piece:
    """The characters between two separating ones, read into a name: from
    the first Han character outside a bracket opened before it, to its last
    Han character (and its variation selectors), its last other kept
    character or the bracket that closes its remark."""

    def __init__(self):
        self.text, self.keep, self.depth = "", 0, 0
        self.started = self.after_han = False

    def add(self, c, kind):
        if kind == "han" and (self.started or self.depth == 0):
            self.started = self.after_han = True
            self.text += written(c, kind)
            self.keep = len(self.text)
            return
        if kind == "ignored":
            return
        if kind == "selector":
            if self.after_han:
                self.text += c
                self.keep = len(self.text)
            return
        closes = False
        if kind == "open":
            self.depth += 1
        elif kind == "close" and self.depth > 0:
            self.depth -= 1
            closes = True
        if not self.started:
            return
        self.after_han = False
        self.text += written(c, kind)
        if kind == "other" or closes:
            self.keep = len(self.text)

    def name(self):
        return self.text[:self.keep]


def extract_names(text):
    chars = characters(text)
    names = []
    piece = Piece()
    for i, c in enumerate(chars):
        kind = kind_of(c)
        next_han = i + 1 < len(chars) and kind_of(chars[i + 1]) == "han"
        separates = (kind == "separator"
                     or (kind in ("enumeration", "mark") and piece.depth == 0)
                     or (kind == "dash" and not (piece.after_han
                                                 and next_han)))
        if separates:
            if piece.name():
                names.append(piece.name())
            piece = Piece()
        else:
            piece.add(c, kind)
    # The result ends with a line break when the last name was followed by
    # a separating character.
    if piece.name():
        return "\r\n".join(names + [piece.name()])
    return "".join(name + "\r\n" for name in names)


def rank_people(raw_texts, slots, kind):
    cleans = []
    batch = 0
    for raw in raw_texts:
        a = raw.find("(") + 1
        b = raw.find("（") + 1
        if b > 32767:
            raise LimitError("overflow: （ at %d" % b)
        if a > 0 or b > 0:
            p = b if (a == 0 or 0 < b < a) else a
            clean = raw[:p - 1]
        else:
            clean = raw
        clean = clean.replace(" ", "")
        # The limit counts units, the key positions characters.
        if len(clean) > 32767:
            raise LimitError("overflow: name of %d" % len(clean))
        batch = max(batch, len([c for c in characters(clean)
                                if not in_ranges(SELECTORS, code_point(c))]))
        cleans.append(clean)
    values = {}
    keys = []
    for clean in cleans:
        # A variation selector takes no place in the key.
        chars = [c for c in characters(clean)
                 if not in_ranges(SELECTORS, code_point(c))]
        key = ""
        for k in range(batch):
            if k < len(chars):
                c = chars[k]
                if c not in values:
                    values[c] = find_order_value(slots, c)
                v = values[c]
                key += number_form(v) if v is not None else "0000" + c
            else:
                key += "00000"
            if k == 0 and kind == 0:
                key += number_form(len(chars))
        keys.append(key)
    # 1 + the number of strictly smaller keys (Python compares code points,
    # which here are UTF-16 code units).
    ordered = sorted(keys)
    ranks = [1 + bisect.bisect_left(ordered, key) for key in keys]
    return cleans, ranks


SEPARATORS = {"换行符": None, "制表符": "\t", "空格": " ", "，": "，"}


def sort_request(text, slots, kind, separator):
    """Returns (exit code, output units or message)."""
    text = text.strip(" ")
    if not text:
        return 1, PROMPT_EMPTY
    extracted = extract_names(text)
    pieces = extracted.split("\r\n") if extracted else []
    if not pieces:
        return 1, PROMPT_NO_NAMES
    if len(pieces) > 32767:
        raise LimitError("overflow: %d pieces" % len(pieces))
    raw_texts = [p for p in pieces if p]
    cleans, ranks = rank_people(raw_texts, slots, kind)
    out = []
    by_rank = {}
    for i, rank in enumerate(ranks):
        by_rank.setdefault(rank, []).append(i)
    for v in range(0, len(raw_texts) + 1):
        for i in by_rank.get(v, []):
            if separator == "换行符":
                out.append(raw_texts[i] + "\r\n")
            elif separator in SEPARATORS:
                out.append(cleans[i] + SEPARATORS[separator])
    return 0, "".join(out)
