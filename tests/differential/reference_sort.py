"""A second, deliberately literal implementation of one sort request.

It follows the ordering rules step by step — linear table look-up from slot 1,
ranks as 1 + the number of smaller keys, rendering by n + 1 passes — and
shares no code with the C++ core, so the two can be compared on random input.
Text is held as Python strings of UTF-16 code units (lone surrogates allowed).
"""

import bisect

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


def load_table(data):
    """Slots of a table file's bytes; slot 0 is empty. Raises LimitError."""
    if not data:
        raise LimitError("empty table file")
    text = data.decode("cp936", errors="replace")
    slots = [("", 0)]
    record = ""
    for c in text:
        if c == "\n":
            continue
        if c != "\r":
            record += c
            continue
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
    if not any(len(char) == 1 for char, _ in slots[1:]):
        raise LimitError("not a character table")
    return slots


def read_value(field):
    stripped = field.strip(" ")
    body = stripped[1:] if stripped[:1] in ("+", "-") else stripped
    if not body or not all("0" <= c <= "9" for c in body):
        raise LimitError("conversion: " + field)
    value = int(stripped)
    if not -32768 <= value <= 32767:
        raise LimitError("overflow: " + field)
    return value


def find_order_value(slots, unit):
    for index_char, value in slots[1:]:
        if index_char == unit:
            return value
    return None


def number_form(value):
    return ("-" if value < 0 else "") + "%05d" % abs(value)


def extract_names(text):
    text = text.replace("\u3000", " ")
    result, name = "", ""
    for unit in text:
        if is_double_byte(unit) or unit in " ()":
            name += unit
        else:
            if name:
                result += name + "\r\n"
            name = ""
    return result + name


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
        if len(clean) > batch:
            if len(clean) > 32767:
                raise LimitError("overflow: name of %d" % len(clean))
            batch = len(clean)
        cleans.append(clean)
    values = {}
    keys = []
    for clean in cleans:
        key = ""
        for k in range(batch):
            if k < len(clean):
                c = clean[k]
                if c not in values:
                    values[c] = find_order_value(slots, c)
                v = values[c]
                key += number_form(v) if v is not None else "0000" + c
            else:
                key += "00000"
            if k == 0 and kind == 0:
                key += number_form(len(clean))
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
