#include "platform/text/visible_text.h"

#include <cstdint>

#include "platform/text/cp437.h"

namespace platform {
namespace {

// The length of the valid UTF-8 sequence at the start of text, or 0 when
// it is none (a stray continuation byte, an overlong form, a surrogate, a
// code beyond U+10FFFF, a sequence cut short). code gets its character.
std::size_t Utf8Length(std::string_view text, char32_t& code) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t first = byte(0);
  std::size_t length = 0;
  char32_t smallest = 0;
  if (first < 0x80) {
    code = first;
    return 1;
  }
  if ((first & 0xE0) == 0xC0) {
    length = 2;
    code = first & 0x1F;
    smallest = 0x80;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3;
    code = first & 0x0F;
    smallest = 0x800;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4;
    code = first & 0x07;
    smallest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(k) & 0x3F);
  }
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string VisibleText(std::string_view bytes) {
  std::string shown;
  shown.reserve(bytes.size());
  while (!bytes.empty()) {
    char32_t code = 0;
    const std::size_t length = Utf8Length(bytes, code);
    // The C0 controls and DEL, and the C1 controls (U+0080 to U+009F),
    // which some terminals obey as commands when they come as UTF-8.
    const bool control = length > 0 && (code < 0x20 || (code >= 0x7F && code <= 0x9F));
    if (length > 0 && !control) {
      shown.append(bytes.substr(0, length));
      bytes.remove_prefix(length);
      continue;
    }
    // Each byte as the screen shows it; a C1 control's two bytes thus
    // show as two symbols.
    const std::size_t count = length > 0 ? length : 1;
    for (std::size_t k = 0; k < count; ++k)
      AppendUtf8(shown, Cp437ToUnicode(static_cast<std::uint8_t>(bytes[k])));
    bytes.remove_prefix(count);
  }
  return shown;
}

}  // namespace platform
