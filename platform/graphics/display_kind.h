#pragma once
// The ways a picture can be shown in a terminal.

#include <optional>
#include <string_view>

namespace platform {

enum class DisplayKind { kNone, kSymbols, kSixel, kKitty };

// "none", "symbols", "sixel" or "kitty" (any case); "" and "auto" mean the
// terminal decides and give nullopt. ok is false for anything else.
std::optional<DisplayKind> ParseDisplayKind(std::string_view setting, bool& ok);

std::string_view DisplayKindName(DisplayKind kind);

}  // namespace platform
