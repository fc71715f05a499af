#pragma once
// "velmor help [COMMAND]": the program's help, or that of one command, as
// "velmor --help" and "velmor COMMAND --help" print them.

#include <ostream>
#include <string>
#include <vector>

namespace velmor::cli {

int HelpCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace velmor::cli
