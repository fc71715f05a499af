#pragma once
// Code page 437, the PC's character set, as Unicode: every one of the 256
// codes has a visible glyph (the control codes show as the PC's symbols).

#include <cstdint>
#include <string>

namespace platform {

char32_t Cp437ToUnicode(std::uint8_t code);
// The code-page-437 code of a Unicode character, or -1 when it has none.
int UnicodeToCp437(char32_t ch);
void AppendUtf8(std::string& out, char32_t ch);
// A UTF-8 text as code-page-437 bytes; characters outside the code page
// become '?'. Lets tests and callers write literals like "║" naturally.
std::string Utf8ToCp437(const std::string& utf8);

}  // namespace platform
