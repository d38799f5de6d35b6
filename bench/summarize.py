#!/usr/bin/env python3
"""Prints the figures that matter from one bench/run: medians of the whole
sort request, ICU's stroke collation, the naive algorithm and the table load,
their ratios, and lorvane-sort's whole-process time and peak memory.

Usage: summarize.py RESULTS_JSON TIME_V_OUTPUT
"""
import json, re, statistics, sys

results, timings = sys.argv[1], sys.argv[2]
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
median_ms, single_ms = {}, {}
for b in json.load(open(results))["benchmarks"]:
    # Drop suffixes such as /iterations:1 and /repeats:3.
    name = re.sub(r"/(iterations|repeats):\d+", "", b["run_name"])
    ms = b["cpu_time"] * scale[b["time_unit"]]
    if b.get("aggregate_name") == "median":
        median_ms[name] = ms
    elif b.get("run_type") == "iteration":
        single_ms[name] = ms  # one repetition: no median is reported
median_ms = {**single_ms, **median_ms}

def show(label, name):
    if name in median_ms:
        print(f"  {label:<44} {median_ms[name]:10.3f} ms")
    return median_ms.get(name)

print("\nMedians (CPU time):")
ours = show("whole sort request, 32,767 names", "BM_SortRequest/32767")
icu = show("ICU stroke collation sort keys, 32,767", "BM_IcuStrokeSortKeys/32767")
naive = show("naive sort request, 32,767", "BM_NaiveSortRequest/32767")
load = show("loading data/NameIndex1.txt", "BM_LoadNameIndexFile")

print("\nRatios:")
if ours and icu:
    ratio = ours / icu
    verdict = ("holds" if ratio <= 0.25
               else f"MISSES, {ratio / 0.25:.1f}x over the allowed time")
    print(f"  ours / ICU      = {ratio:.3f}  (target <= 0.25: {verdict})")
if ours and naive:
    print(f"  naive / ours    = {naive / ours:.0f}x  (expected hundreds or more)")
if load is not None:
    print(f"  table load      = {load:.3f} ms  (target: a few ms)")

wall, rss = [], []
for line in open(timings):
    line = line.strip()
    if line.startswith("Elapsed (wall clock) time"):
        clock = line.rsplit(" ", 1)[1].split(":")
        seconds = float(clock[-1]) + 60 * float(clock[-2])
        wall.append(seconds * 1000)
    elif line.startswith("Maximum resident set size"):
        rss.append(int(line.rsplit(" ", 1)[1]) / 1024)
if wall and rss:
    # GNU time counts wall time in steps of 10 ms, as long as a whole run:
    # the batches below time the process.
    print(f"\nlorvane-sort on 32,767 names ({len(wall)} runs): "
          f"median wall {statistics.median(wall):.0f} ms (GNU time's "
          f"resolution is 10 ms), "
          f"peak RSS {max(rss):.1f} MB (target < 30 MB: "
          f"{'holds' if max(rss) < 30 else 'MISSES'})")
