#pragma once
// velmor convert IN OUT: CSV/TSV to data file and back.

#include <ostream>
#include <string>
#include <vector>

namespace velmor::cli {

// words[0] is "convert". Returns the exit status.
int ConvertCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace velmor::cli
