"""Every stroke sequence chosen by hand, each with the reason for it.

The reason goes into the record's last column of NameIndex1.review.tsv, and
from there into the tables of data/README.md: it is written here only.
"""

# Sequences read off the glyph, for characters that no source has and no
# description in components gives.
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
}

# Sequences that win over every source for a character of code page 936.
CORRECTIONS = {
    "钚": ("311151324",
          "钅 is 31115 (its 竖提 is 折) as in 钟 钢 钛 and all 241 other 钅 "
          "characters; cnchar-order agrees; table.db has 311121324"),
    "陑": ("52132522",
          "left 阝 is 52 as in 陈 阳 陆 and the 153 other characters with it "
          "on the left, and in rime's mainland block; table.db has 55"),
    "\uF979": ("4141251234",
               "as U+51C9 凉 in table.db, ten strokes as Unihan counts; "
               "rime's 414125234 drops a 横 of 京"),
}
