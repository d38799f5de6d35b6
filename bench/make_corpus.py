#!/usr/bin/env python3
"""Writes the benchmark's list of names: 32,767 realistic Chinese personal
names, one per line, lines joined by CR LF and no line break after the last
(a final one would make a 32,768th, empty piece). UTF-8, as lorvane-sort reads.

The same seed always gives the same bytes, so the committed file can be
checked with --check and regenerated at will.

Surname weights. The order of the first 22 surnames and the shares of the
first three (王 7.25%, 李 7.19%, 张 6.83%) are from the Ministry of Public
Security's national surname survey released on 24 April 2007 (reported by
China Daily and Xinhua, 25 April 2007), as is the total of the top 100
(84.77%) and the bands: ranks 4-10 above 20 million people each (over 1.56%),
ranks 11-22 between 10 and 20 million (0.78%-1.56%). Shares of ranks 4-22 are
our estimates inside those bands. Ranks 23-100 follow the order of the
Chinese Academy of Sciences' 2006 top-100 list (People's Daily, 11 January
2006), with shares decaying geometrically from 0.75% so that the top 100 sum
to the published 84.77%. Everything is written out below.

Name lengths: the 2020 national name report of the Ministry of Public Security
(February 2021) gives 6.3% of people a two-character name and over 90% a
three-character one, so about 7% of given names here have one character.
欧阳 is the most common compound surname in that report.
"""

import argparse
import bisect
import random
import sys
from pathlib import Path

SEED = 20070424
COUNT = 32767

# (surname, share of the population in percent)
SURNAMES = [
    # ranks 1-10 (1-3 published, 4-10 estimated within the 20-million band)
    ("王", 7.25), ("李", 7.19), ("张", 6.83), ("刘", 5.38), ("陈", 4.53),
    ("杨", 3.08), ("赵", 2.29), ("黄", 2.23), ("周", 2.12), ("吴", 2.05),
    # ranks 11-22 (estimated within the 10-20 million band)
    ("徐", 1.500), ("孙", 1.436), ("胡", 1.373), ("朱", 1.309), ("高", 1.245),
    ("林", 1.182), ("何", 1.118), ("郭", 1.055), ("马", 0.991), ("罗", 0.927),
    ("梁", 0.864), ("郑", 0.800),
    # ranks 23-100
    ("宋", 0.750), ("谢", 0.733), ("唐", 0.717), ("韩", 0.701), ("曹", 0.686),
    ("许", 0.671), ("邓", 0.656), ("肖", 0.642), ("冯", 0.627), ("曾", 0.614),
    ("程", 0.600), ("蔡", 0.587), ("彭", 0.574), ("潘", 0.561), ("袁", 0.549),
    ("于", 0.537), ("董", 0.525), ("余", 0.513), ("苏", 0.502), ("叶", 0.491),
    ("吕", 0.480), ("魏", 0.469), ("蒋", 0.459), ("田", 0.449), ("杜", 0.439),
    ("丁", 0.429), ("沈", 0.420), ("姜", 0.411), ("范", 0.401), ("江", 0.393),
    ("傅", 0.384), ("钟", 0.375), ("卢", 0.367), ("汪", 0.359), ("戴", 0.351),
    ("崔", 0.343), ("任", 0.336), ("陆", 0.328), ("廖", 0.321), ("姚", 0.314),
    ("方", 0.307), ("金", 0.300), ("邱", 0.294), ("夏", 0.287), ("谭", 0.281),
    ("韦", 0.275), ("贾", 0.269), ("邹", 0.263), ("石", 0.257), ("熊", 0.251),
    ("孟", 0.246), ("秦", 0.240), ("阎", 0.235), ("薛", 0.230), ("侯", 0.225),
    ("雷", 0.220), ("白", 0.215), ("龙", 0.210), ("段", 0.206), ("郝", 0.201),
    ("孔", 0.197), ("邵", 0.192), ("史", 0.188), ("毛", 0.184), ("常", 0.180),
    ("万", 0.176), ("顾", 0.172), ("赖", 0.168), ("武", 0.164), ("康", 0.161),
    ("贺", 0.157), ("严", 0.154), ("尹", 0.150), ("钱", 0.147), ("施", 0.144),
    ("牛", 0.141), ("洪", 0.138), ("龚", 0.134),
    # beyond the top 100: a sample of rarer surnames, each below rank 100's
    # share; the thousands of rarer ones are left out (weights are relative)
    *[(s, 0.12) for s in "黎乔文葛易覃庞樊兰殷陶翟安倪欧聂向柳邢骆岳齐沙甘祝纪舒屈项尚"],
    # compound surnames (estimates)
    ("欧阳", 0.05), ("司马", 0.02), ("上官", 0.01), ("诸葛", 0.01),
]

# Common characters of given names, including the most popular ones for
# newborns in the 2020 report (梓 子 宇 辰 一 诺 奕); drawn uniformly.
GIVEN_CHARS = (
    "伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀英华霞平刚桂兰玉萍红建国文辉"
    "鹏飞斌宇浩然轩子梓涵欣怡思雨晨辰一诺奕博俊豪佳琪晓东海波宁亮林峰"
    "志新春梅雪婷颖慧敬德福贵荣昌盛安康健永成龙凤云霖泽瑞祥嘉瑶琳璐"
    "彤萱妍悦心语嫣然婉清卓越振兴宏斌昊天睿哲凯旭阳光辉煌金鑫淼森焱"
    "晶磊鹤翔鸿儒铭轩宸逸航毅坤鑫琦琛瑾瑜珂蕾菲薇蓉莉芬燕琴琼娥凤"
)

# Remarks after a name, in full-width or ASCII brackets, some after a space.
REMARKS = ["（女）", "（男）", "（主任）", "(主任)", " (主任)", "（组长）",
           "（副主任）", "(副)", "（经理）", "（已退休）", " （科长）"]

REMARK_RATE = 0.05      # about 5% of lines carry a remark
ONE_CHAR_GIVEN = 0.07   # one-character given names (two-character names)
PADDED_RATE = 0.25      # two-character names written with an ideographic
                        # space between, to line up with three-character ones
DUPLICATE_RATE = 0.01   # exact repeats of an earlier line


class Picker:
    """Draws items in proportion to their weights, from one random stream."""

    def __init__(self, rng, weighted):
        self.rng = rng
        self.items = [item for item, _ in weighted]
        self.cumulative = []
        total = 0.0
        for _, weight in weighted:
            total += weight
            self.cumulative.append(total)

    def pick(self):
        x = self.rng.random() * self.cumulative[-1]
        return self.items[bisect.bisect_right(self.cumulative, x)]


def make_names(count=COUNT, seed=SEED):
    rng = random.Random(seed)
    surnames = Picker(rng, SURNAMES)
    given = Picker(rng, [(c, 1.0) for c in dict.fromkeys(GIVEN_CHARS)])
    remarks = Picker(rng, [(r, 1.0) for r in REMARKS])
    names = []
    while len(names) < count:
        if names and rng.random() < DUPLICATE_RATE:
            names.append(names[int(rng.random() * len(names))])
            continue
        surname = surnames.pick()
        if rng.random() < ONE_CHAR_GIVEN:
            first = given.pick()
            gap = "\u3000" if len(surname) == 1 and rng.random() < PADDED_RATE else ""
            name = surname + gap + first
        else:
            name = surname + given.pick() + given.pick()
        if rng.random() < REMARK_RATE:
            name += remarks.pick()
        names.append(name)
    return names


def corpus_bytes():
    return "\r\n".join(make_names()).encode("utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=str(Path(__file__).with_name("names_32767.txt")))
    parser.add_argument("--check", action="store_true",
                        help="fail unless --out holds exactly what this script makes")
    args = parser.parse_args()
    data = corpus_bytes()
    out = Path(args.out)
    if args.check:
        if not out.exists() or out.read_bytes() != data:
            print(f"{out} differs from what make_corpus.py makes", file=sys.stderr)
            return 1
        return 0
    out.write_bytes(data)
    print(f"{out}: {COUNT} names, {len(data)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
