#pragma once

// Names the cases of a parameterised test after what they try, so that a
// listing or a failure says which case it is ("4_X_times_times_2" for the
// fifth case, "x**2") instead of an index or a dump of the parameter's bytes.
// The index in front keeps every name unique and in the table's order.

#include <cstdio>
#include <string>
#include <string_view>

namespace test_support {

inline std::string CaseName(std::size_t index, std::string_view text) {
  std::string name = std::to_string(index);
  bool gap = true;  // an underscore is due before the next word
  auto add = [&](std::string_view word) {
    if (gap) name += '_';
    name += word;
    gap = false;
  };
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) {
      add(std::string_view(&c, 1));
      continue;
    }
    const char* word = nullptr;
    switch (c) {
      case '+':
        word = "plus";
        break;
      case '-':
        word = "minus";
        break;
      case '*':
        word = "times";
        break;
      case '/':
        word = "over";
        break;
      case '^':
        word = "pow";
        break;
      case '.':
        word = "point";
        break;
      case '(':
        word = "open";
        break;
      case ')':
        word = "close";
        break;
      case '=':
        word = "equals";
        break;
      case ',':
        word = "comma";
        break;
      default:
        break;
    }
    gap = true;
    if (word != nullptr) {
      add(word);
      gap = true;
    }
    if (name.size() > 60) break;
  }
  if (name.find('_') == std::string::npos) name += "_empty";
  return name;
}

inline std::string CaseName(std::size_t index, double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return CaseName(index, std::string_view(text));
}

}  // namespace test_support
