#pragma once
// The list of data files a batch fit reads: one name a line, from a file
// or from standard input, so that a script can hand over more names than a
// command line holds.

#include <istream>
#include <string>
#include <vector>

namespace velmor::cli {

// Appends the names of the lines of in to files. A line ends with LF (a CR
// before it is dropped); empty lines are skipped, every other line is a
// name as it stands, blanks included. False, with problem said, when a line
// holds a NUL byte or the stream fails before its end.
bool ReadFileList(std::istream& in, std::vector<std::string>& files, std::string& problem);

// The same for the list named source: "-" is standard input, anything else
// a file. problem then begins with the source's name.
bool ReadFileListFrom(const std::string& source, std::vector<std::string>& files,
                      std::string& problem);

}  // namespace velmor::cli
