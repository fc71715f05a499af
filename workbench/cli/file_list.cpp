/*
 * Collects file names line by line from a stream, which is standard input or a file first read
 * whole into memory. Both sources go through ReadFileList, so they follow the same line rules, and
 * the caller's vector is extended, never cleared.
 */
#include "workbench/cli/file_list.h"

#include <iostream>
#include <sstream>

#include "platform/system/file_services.h"
#include "platform/system/system_reason.h"

namespace velmor::cli {

bool ReadFileList(std::istream& in, std::vector<std::string>& files, std::string& problem) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // getline has removed the LF, so a CR left at the end belongs to a CRLF ending; a line of CR
    // alone becomes empty and is skipped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line.find('\0') != std::string::npos) {
      problem = "line " + std::to_string(number) + " holds a NUL byte: not a list of file names";
      return false;
    }
    files.push_back(line);
  }
  // getline stops the same way at the end and on a read failure; bad() tells them apart, so a
  // cut-off list is not taken as complete.
  if (in.bad()) {
    problem = "cannot be read to its end";
    return false;
  }
  return true;
}

bool ReadFileListFrom(const std::string& source, std::vector<std::string>& files,
                      std::string& problem) {
  if (source == "-") {
    if (ReadFileList(std::cin, files, problem)) return true;
    problem = "standard input: " + problem;
    return false;
  }
  // Opened as every other input is, so that a list never blocks on a
  // pipe or device name; read whole, however long.
  platform::InputFile file;
  if (const int error = file.Open(source); error != 0) {
    problem = source + ": cannot open: " + platform::SystemReasonText(error);
    return false;
  }
  std::string bytes;
  char chunk[1 << 16];
  for (;;) {
    int error = 0;
    const std::size_t got = file.Read(chunk, sizeof chunk, error);
    if (error != 0) {
      problem = source + ": cannot read: " + platform::SystemReasonText(error);
      return false;
    }
    if (got == 0) break;
    bytes.append(chunk, got);
  }
  std::istringstream in(bytes);
  if (ReadFileList(in, files, problem)) return true;
  problem = source + ": " + problem;
  return false;
}

}  // namespace velmor::cli
