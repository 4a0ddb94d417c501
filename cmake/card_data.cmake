# The card table rows under data/cards are turned into C++ at build time.
# (Filled in by the card table work; until then the table builds empty.)
