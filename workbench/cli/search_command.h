#pragma once
// velmor search FILE DEF.ESD --part K/N --out PART.json: one slice of an
// exhaustive search; velmor merge PART.json...: the whole search's table.

#include <ostream>
#include <string>
#include <vector>

namespace velmor::cli {

// words[0] is "search" / "merge". Return the exit status.
int SearchCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
int MergeCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

// "K/N" with 1 <= K <= N; false otherwise.
bool ParsePart(const std::string& text, int& part, int& parts);

}  // namespace velmor::cli
