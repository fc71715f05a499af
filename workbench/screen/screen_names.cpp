/*
 * Converts names between UTF-8 and code page 437 and shortens them to fit. Widths are counted in
 * bytes, which equal screen cells only after ScreenGlyphs.
 */
#include "workbench/screen/screen_names.h"

#include "platform/text/cp437.h"

namespace velmor {

std::string ScreenGlyphs(const std::string& disk_name) {
  return platform::Utf8ToCp437(disk_name);
}

std::string DiskName(const std::string& typed) {
  std::string out;
  for (const char c : typed) {
    // Without the unsigned cast, codes from 0x80 could be negative and pass as ASCII. Code 0x82,
    // é, becomes the two bytes C3 A9.
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      out.push_back(c);
    } else {
      platform::AppendUtf8(out, platform::Cp437ToUnicode(code));
    }
  }
  return out;
}

std::string TypedFileName(const std::string& typed) {
  std::string name;
  for (const char c : typed) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x20 && code != 0x7F) name.push_back(c);
  }
  // Trimming follows the dropping of control characters, so blanks hidden behind a Tab go too.
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string CutVisibly(const std::string& text, int width) {
  const auto limit = static_cast<std::size_t>(width);
  if (text.size() <= limit || width < 1) return text;
  return text.substr(0, limit - 1) + "~";
}

std::string KeepEnd(const std::string& label, const std::string& value, int width) {
  const auto limit = static_cast<std::size_t>(width);
  if (label.size() + value.size() <= limit) return label + value;
  const std::string dots = "...";
  if (label.size() + dots.size() >= limit) return CutVisibly(label + value, width);
  // Width 20 and a label of 4 keep 13 characters. The value is longer than that here, so the
  // subtraction below cannot wrap.
  const std::size_t keep = limit - label.size() - dots.size();
  return label + dots + value.substr(value.size() - keep);
}

}  // namespace velmor
