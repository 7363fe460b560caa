# Script mode: writes OUTPUT, a C++ file that holds the bytes of INPUT as SYMBOL.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(([^,]*,){24})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.\n#include <string_view>\n\nnamespace sandtown::assets {\nnamespace {\nconstexpr char kBytes[] = {\n    ${bytes}'\\0'};\n}  // namespace\nextern const std::string_view ${SYMBOL}(kBytes, ${size});\n}  // namespace sandtown::assets\n")
