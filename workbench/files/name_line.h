#pragma once
// Whether a column name can stand as a name line of a data file and read
// back as that name. The reader takes a first or second line holding two
// or more numbers (as the equation tokenizer forms them) for a data row,
// and a line end or a Ctrl-Z in a name would end the line or the file; a
// name of more than 160 characters is cut.

#include <string>

namespace velmor {

// Empty when name reads back as itself; otherwise why it does not, in
// words for a message ("it holds two numbers, 10 and 20, and would read
// back as a data row").
std::string NameLineProblem(const std::string& name);

}  // namespace velmor
