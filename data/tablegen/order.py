"""The order of the records: stroke count, then the class sequence, then
inside a group sharing both a topological order of the tie rules (kTGH
inside a level, the detailed shapes, the structure) and the code point.
Each character's value is 10 + its rank.
"""

import heapq
from collections import Counter, defaultdict

from tablegen.sequences import entry_key
from tablegen.sources import CNCHAR_FOLDS, fail, level_of

FIRST_VALUE = 10          # values 0..9 are kept for the sorter's own use
MAX_RECORDS = 32767

# The rules that order a tie group, in the order they are taken.
TIE_RULES = ("kTGH", "shapes", "structure")


def order_entries(entries, tgh, structure):
    """The entries in table order with their values, the tie groups, the
    rule that ordered each tied pair and the dropped constraints."""
    for c, e in entries.items():
        e["structure"] = structure.get(c)
    # A compatibility ideograph that is canonically a listed character is
    # that character: it takes its value and comes right after it.
    equivalents = defaultdict(list)
    ranked = {}
    for c, e in entries.items():
        if e.get("canonical"):
            equivalents[e["canonical"]].append(e)
        else:
            ranked[c] = e
    ranked_order, pair_rules, conflicts, groups = tie_order(ranked, tgh)
    order = []
    for rank, e in enumerate(ranked_order):
        e["value"] = FIRST_VALUE + rank
        order.append(e)
        twins = sorted(equivalents[e["char"]], key=lambda t: ord(t["char"]))
        for twin in twins:
            twin["value"] = e["value"]
            order.append(twin)
    if len(order) != len(entries) or len(order) > MAX_RECORDS:
        fail("%d records of %d, at most %d" % (
            len(order), len(entries), MAX_RECORDS))
    if order[-1]["value"] > 32767:
        fail("values beyond 16 bits")
    inversions = kTGH_inversions(order, tgh)
    if inversions:
        fail("%d pairs against kTGH inside a level, first %s" % (
            len(inversions), " ".join("%s>%s" % p for p in inversions[:10])))
    return order, groups, pair_rules, conflicts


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
