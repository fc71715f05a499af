#pragma once
// Upper case as the programs compare it: the ASCII letters a to z become A
// to Z; every other character, and every byte above 127, stays as it is
// (whatever the locale).

#include <string>
#include <string_view>

namespace platform {

constexpr int UpperCase(int ch) {
  return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch;
}

inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(UpperCase(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace platform
