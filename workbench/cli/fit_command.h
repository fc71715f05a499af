#pragma once
// velmor fit FILE [options]: one fit of one file from a script.

#include <ostream>
#include <string>
#include <vector>

namespace velmor::cli {

// words[0] is "fit". Returns the exit status.
int FitCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace velmor::cli
