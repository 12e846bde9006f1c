# Turns one file into a C++ byte array, run as a script at build time:
#   cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DSYMBOL=<name> -DHEADER=<header> -P embed_file.cmake
# The output defines `const unsigned char SYMBOL[]` and `const size_t SYMBOL_size`, both
# declared in HEADER, so the program carries the file with no tool beyond CMake.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_len)
math(EXPR byte_count "${hex_len} / 2")
# 16 bytes a line, then every byte as 0xNN.
string(REPEAT "[0-9a-f]" 32 line_pattern)  # CMake's regular expressions have no {n}
string(REGEX REPLACE "(${line_pattern})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${input_name} at build time; do not edit.
#include \"${HEADER}\"

const unsigned char ${SYMBOL}[${byte_count}] = {
${bytes}
};
const size_t ${SYMBOL}_size = ${byte_count};
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
