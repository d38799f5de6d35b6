"""The stages that build the character order table data/NameIndex1.txt.

sources    reads and pins the inputs (data/sources.lock) and names the
           characters the table lists
decisions  every choice made by hand, each with its reason
sequences  a stroke count and sequence for every character
order      the order of the records and their values
emit       the table's bytes, the sidecars and the README's generated
           tables

data/regenerate runs them in that order.
"""
