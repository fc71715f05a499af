/*
 * Maps setting words to display kinds and back; both functions spell the same four words, so the
 * name of a kind parses to that kind again.
 */
#include "platform/graphics/display_kind.h"

#include <cctype>
#include <string>

namespace platform {

std::optional<DisplayKind> ParseDisplayKind(std::string_view setting, bool& ok) {
  std::string word;
  for (char c : setting) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ok = true;
  if (word == "none") return DisplayKind::kNone;
  if (word == "symbols") return DisplayKind::kSymbols;
  if (word == "sixel") return DisplayKind::kSixel;
  if (word == "kitty") return DisplayKind::kKitty;
  // No kind matched: nullopt comes back for "auto" and for a misspelt word alike, and ok alone
  // tells them apart.
  ok = word.empty() || word == "auto";
  return std::nullopt;
}

std::string_view DisplayKindName(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::kNone:
      return "none";
    case DisplayKind::kSymbols:
      return "symbols";
    case DisplayKind::kSixel:
      return "sixel";
    case DisplayKind::kKitty:
      return "kitty";
  }
  return "none";
}

}  // namespace platform
