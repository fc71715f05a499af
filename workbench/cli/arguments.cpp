/*
 * Sorts command words into options and positional words in one pass from left to right, checking
 * long options against the caller's rules. The first bad word ends the pass with false, and
 * arguments then still holds what was read before it.
 */
#include "workbench/cli/arguments.h"

namespace velmor::cli {

bool ParseArguments(const std::vector<std::string>& words, std::size_t first,
                    const std::vector<OptionRule>& rules, Arguments& arguments,
                    std::string& problem) {
  arguments = Arguments{};
  bool options = true;
  for (std::size_t k = first; k < words.size(); ++k) {
    const std::string& word = words[k];
    // A lone "-" is too short to be an option and counts as positional. A word such as "-5" is
    // refused as an unknown option unless "--" came earlier.
    if (!options || word.size() < 2 || word[0] != '-') {
      arguments.positional.push_back(word);
      continue;
    }
    if (word == "--") {
      options = false;
      continue;
    }
    if (word == "-h") {
      // Stored without looking at the rules, so "-h" works even where no "help" rule is listed.
      arguments.values["help"] = "";
      continue;
    }
    if (word.rfind("--", 0) != 0) {
      problem = "unknown option " + word;
      return false;
    }
    const std::size_t equals = word.find('=');
    // For "--name=a=b" the first '=' is at index 6, so the name is the 4 characters from index 2
    // and the value is "a=b".
    const std::string name =
        word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const OptionRule* rule = nullptr;
    for (const OptionRule& s : rules)
      if (name == s.name) rule = &s;
    if (rule == nullptr) {
      problem = "unknown option --" + name;
      return false;
    }
    if (arguments.Has(name) && !rule->repeatable) {
      problem = "--" + name + " is given twice";
      return false;
    }
    if (!rule->takes_value) {
      if (equals != std::string::npos) {
        problem = "--" + name + " takes no value";
        return false;
      }
      arguments.values[name] = "";
      continue;
    }
    if (equals != std::string::npos) {
      arguments.values[name] = word.substr(equals + 1);
    } else if (k + 1 < words.size()) {
      // The next word is taken whatever it looks like, so a value may begin with "-". Advancing k
      // keeps the loop from reading it again.
      arguments.values[name] = words[++k];
    } else {
      problem = "--" + name + " needs a value";
      return false;
    }
    if (rule->repeatable) arguments.repeated[name].push_back(arguments.values[name]);
  }
  return true;
}

}  // namespace velmor::cli
