# Script mode: writes OUTPUT, a C++ source whose function NAME returns the bytes of INPUT as text.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){24})" "\\1\n" bytes "${bytes}")
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
file(WRITE ${OUTPUT} "// Generated at build time from ${INPUT}. Do not edit.
#include <string_view>

namespace {
const char kText[${size} + 1] = {
${bytes}0};
}  // namespace

std::string_view ${NAME}() { return {kText, ${size}}; }
")
