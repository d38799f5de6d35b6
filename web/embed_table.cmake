# Writes OUTPUT, a C++ source that holds the bytes of TABLE as
# lorvane::kShippedTable (web/shipped_table.h).
file(READ "${TABLE}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Lines of 16 bytes keep the source readable for a compiler's diagnostics.
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}"
  "// Generated from data/NameIndex1.txt by web/embed_table.cmake.\n"
  "#include \"web/shipped_table.h\"\n"
  "namespace lorvane {\n"
  "namespace {\n"
  "const unsigned char kBytes[${size}] = {\n${bytes}};\n"
  "}  // namespace\n"
  "const std::string_view kShippedTable(reinterpret_cast<const char*>(kBytes),\n"
  "                                     sizeof kBytes);\n"
  "}  // namespace lorvane\n")
