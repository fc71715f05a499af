#pragma once
// Text formatted by a printf format, for the number layouts of the screens,
// the spreadsheet and the plot labels.

#include <cstddef>
#include <cstdio>
#include <string>

namespace velmor {

// snprintf into a string of the exact length; empty when the format fails.
template <typename... Args>
std::string Printed(const char* format, Args... args) {
  const int size = std::snprintf(nullptr, 0, format, args...);
  if (size <= 0) return {};
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, args...);
  text.resize(static_cast<std::size_t>(size));
  return text;
}

}  // namespace velmor
