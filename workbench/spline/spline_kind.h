#pragma once
// The kinds of spline and the letters the Spline Options menu gives them:
// one table, so the menu's letter becomes a kind at the menu and nowhere
// else.

#include <cstddef>

namespace velmor {

enum class SplineKind { kCubic, kTensioned, kPointToPoint };

struct SplineKindLetter {
  SplineKind kind;
  char letter;  // the menu item's hot key
};

inline constexpr SplineKindLetter kSplineKindLetters[] = {
    {SplineKind::kCubic, 'C'},
    {SplineKind::kTensioned, 'T'},
    {SplineKind::kPointToPoint, 'P'},
};
inline constexpr std::size_t kSplineKinds =
    sizeof kSplineKindLetters / sizeof kSplineKindLetters[0];

// The kind of a menu letter; false (kind untouched) for any other key.
inline bool SplineKindOfLetter(int letter, SplineKind& kind) {
  for (const auto& entry : kSplineKindLetters) {
    if (entry.letter == letter) {
      kind = entry.kind;
      return true;
    }
  }
  return false;
}

// The menu letter of a kind.
inline char LetterOfSplineKind(SplineKind kind) {
  for (const auto& entry : kSplineKindLetters)
    if (entry.kind == kind) return entry.letter;
  return '?';
}

}  // namespace velmor
