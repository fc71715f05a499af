#pragma once
// The formulas a user writes: the user equation Y = f(X, C0..C9) and the two
// transposes of the data, X = f(X, Y) and Y = f(X, Y). The letter of each
// (E, X, Y) is kept in one table for tests and messages that name a mode.

#include <cstddef>

namespace velmor {

enum class FormulaMode { kUserEquation, kXTranspose, kYTranspose };

struct FormulaModeLetter {
  FormulaMode mode;
  char letter;
};

inline constexpr FormulaModeLetter kFormulaModeLetters[] = {
    {FormulaMode::kUserEquation, 'E'},
    {FormulaMode::kXTranspose, 'X'},
    {FormulaMode::kYTranspose, 'Y'},
};
inline constexpr std::size_t kFormulaModes =
    sizeof kFormulaModeLetters / sizeof kFormulaModeLetters[0];

// The mode of a letter (upper case); false (mode untouched) for any other.
inline bool FormulaModeOfLetter(int letter, FormulaMode& mode) {
  for (const auto& entry : kFormulaModeLetters) {
    if (entry.letter == letter) {
      mode = entry.mode;
      return true;
    }
  }
  return false;
}

// The letter of a mode.
inline char LetterOfFormulaMode(FormulaMode mode) {
  for (const auto& entry : kFormulaModeLetters)
    if (entry.mode == mode) return entry.letter;
  return '?';
}

}  // namespace velmor
