"""Every stroke sequence chosen by hand, each with the reason for it.

The reason goes into the record's last column of NameIndex1.review.tsv, and
from there into the tables of data/README.md: it is written here only.
"""

# Sequences read off the glyph, for characters that no source has and whose
# description does not give the writing order.
GLYPHS = {
    "\u3021": ("2", "Hangzhou numeral 1, read off the glyph: one 竖"),
    "\u3022": ("22", "Hangzhou numeral 2, read off the glyph: two 竖"),
    "\u3023": ("222", "Hangzhou numeral 3, read off the glyph: three 竖"),
    "\u3024": ("34", "Hangzhou numeral 4, read off the glyph: written like 乂"),
    "\u3025": ("5", "Hangzhou numeral 5, read off the glyph: one looped 折"),
    "\u3026": ("21", "Hangzhou numeral 6, read off the glyph: a 竖 standing "
                     "on a 横, as 丄"),
    "\u3027": ("211", "Hangzhou numeral 7, read off the glyph: a 竖 standing "
                      "on two 横"),
    "\u3028": ("2111", "Hangzhou numeral 8, read off the glyph: a 竖 standing "
                       "on three 横"),
    "\u3029": ("354", "Hangzhou numeral 9, read off the glyph: written like 夂"),
    "\u9FB5": ("3113",
               "the glyph is the top of 看 and the left of 拜 (丿 一 一 丿, "
               "3113 in both in table.db); CHISE does not describe it; "
               "Unihan counts 3"),
    "\u4DB9": ("523",
               "屮 (522 in table.db, as in 蚩) with its middle stroke a 撇: "
               "凵 first, then the stroke through it; CHISE's ⿻凵丿 gives no "
               "order"),
    "\u9FEB": ("311525431234134",
                "气 (3115) round 奥 without its top 撇: 冂 25, 米 431234, 大 "
                "134; the mainland glyph (Noto Sans CJK SC, source GCE) has no "
                "撇 over 冂; 气 is written whole first, as in 氧 氛 氢; Unihan "
                "counts 16, CHISE's ⿹气奧 would give 17"),
}

# Sequences that win over every source for a character of code page 936.
# A count that a source has wrong is set right here from the components and
# the mainland glyph.
CORRECTIONS = {
    "钚": ("311151324",
          "钅 is 31115 (its 竖提 is 折) as in 钟 钢 钛 and all 241 other 钅 "
          "characters; cnchar-order agrees; table.db has 311121324"),
    "陑": ("52132522",
          "left 阝 is 52 as in 陈 阳 陆 and the 153 other characters with it "
          "on the left, and in rime's mainland block; table.db has 55"),
    "鵖": ("5115432511154444",
          "即's left component 51154 (5) and 鳥 32511154444 (11): 16, as Unihan "
          "counts; table.db has 511543232511154444, a spurious 32 between "
          "them"),
    "鵡": ("1121215432511154444",
          "武 11212154 (8) and 鳥 32511154444 (11): 19, as Unihan counts; "
          "table.db drops the 点 of 武"),
    "\uFA23": ("12121344412",
               "走 1212134 (7) written first, as in 赵 赶, then 斗 4412 (4): "
               "11, as Unihan counts; rime has 1121344412"),
    "\uFA24": ("354454",
               "及 354 (3) and the one-dot 辶 454 (3) of the glyph, written "
               "last as in 边 达: 6, as Unihan counts; rime has the two-dot "
               "3544454"),
    "囍": ("121251431251121251431251",
          "two whole 喜 (12 each) side by side: 24, as table.db, rime and "
          "cnchar-order have it. In the mainland glyphs (Noto Sans CJK SC, "
          "WenQuanYi Micro Hei, Droid Sans Fallback) a column of blank pixels "
          "runs between the halves, so no stroke is shared; Unihan counts 21"),
}

# Components whose sequence is their own, not that of a listed character:
# the component has no code point of its own in the table.
COMPONENT_SEQUENCES = {
    "\u2E8D": ("443", "the top of 学 and 觉 (44345521, 443452535 in "
                      "table.db)"),
}

# Components written in another order on the left (⿰ ⿲) or on top (⿱ ⿳)
# of a character than alone.
FORM_SEQUENCES = {
    ("车", "left"): ("1521", "竖 then 提 at the end, as in 轧 轪 辆 (1521… in "
                           "table.db); alone 车 is 1512"),
    ("小", "top"): ("243", "竖 点 撇 (⺌), as in 尚 党 光 当 (243… in "
                          "table.db); alone 小 is 234"),
}

# Descriptions that replace CHISE's where its components are not those of
# the glyph.
DESCRIPTIONS = {
    "\u9FFE": ("\u2FF0土郞", "the glyph's right component is 郞 (良 7 and 阝), "
                          "not 郎 as CHISE has it: 12 strokes, as Unihan "
                          "counts"),
    "\U0002B7FC": ("\u2FF0钅达", "钅 and 达 (鐽 simplified, the element "
                                "darmstadtium), as the glyph shows; CHISE "
                                "writes an unencoded component"),
}

# Characters outside the 2013 table whose sequence from the components has
# another count than Unihan's, checked against the glyph.
COMPONENT_COUNTS = {
    "\u9FB7": "the mainland glyph (Noto Sans CJK SC) is the top of 黄 "
              "(1221…): 横 竖 竖 and one long 横 under them, four strokes; "
              "Unihan's 5 counts the closed 廿 of 黃",
    "\u9FEA": "遂 (12, 辶 three strokes as the table counts every 辶) over "
              "灬; Unihan's 17 counts the two-dot 辶 of its Korean source "
              "glyph",
    "\u9FE6": "英 (8, 艹 three strokes as the table counts every 艹) and 微 "
              "(13) side by side, as the glyph shows; Unihan counts 23",
}

# Characters of code page 936 where cnchar-order's classes differ from
# table.db's and table.db is kept (rime's mainland block does not side with
# cnchar-order).
KEPT = {
    "炽": "只 is 25134 in 只 织 识 帜 积, in both sources",
    "弢": "屮 is 522 in both sources' 蚩",
    "媾": "冓 is 1122125211 in both sources' 篝 觏 遘",
    "皙": "cnchar-order drops a stroke: 析 8 and 白 5 are 13",
    "锺": "重 is 312511211",
    "德": "十 is 12",
    "撅": "as 厥 蹶 獗 橛 in both sources",
    "膝": "氺 is 24134",
    "鲺": "虱 is 53251214 in both sources",
    "黏": "黍 is 312343424134 in both sources",
}
