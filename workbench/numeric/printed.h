#pragma once
// snprintf into a string of exactly the printed length, for the number
// formats that build their texts from printf conversions.

#include <cstddef>
#include <cstdio>
#include <string>

namespace velmor {

// The text snprintf writes for format and args; empty when it writes none.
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
