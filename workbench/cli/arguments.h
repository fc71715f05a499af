#pragma once
// The words after a command: options "--name", "--name value" or
// "--name=value", and the other words in their order. "--" ends the options.

#include <map>
#include <string>
#include <vector>

namespace velmor::cli {

struct OptionRule {
  const char* name;  // without the leading "--"
  bool takes_value;
  bool repeatable = false;  // may be given more than once; every value is kept
};

struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;  // options with a value, and flags (value "")
  // Every value of a repeatable option, in order (values holds the last).
  std::map<std::string, std::vector<std::string>> repeated;
  bool Has(const std::string& name) const { return values.count(name) > 0; }
  std::string Value(const std::string& name) const {
    const auto it = values.find(name);
    return it == values.end() ? "" : it->second;
  }
};

// Parses words[first..]. False, with problem said, for an unknown option, an
// option given twice (unless repeatable), a missing value or a value given to a flag.
bool ParseArguments(const std::vector<std::string>& words, std::size_t first,
                    const std::vector<OptionRule>& rules, Arguments& arguments,
                    std::string& problem);

}  // namespace velmor::cli
