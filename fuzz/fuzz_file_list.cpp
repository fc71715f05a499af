// The list of files a batch fit reads (--files-from): whatever the bytes,
// the reader refuses them with a reason or gives names that are not empty
// and hold no line end or NUL.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "workbench/cli/file_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<std::string> files;
  std::string problem;
  if (!velmor::cli::ReadFileList(in, files, problem)) {
    if (problem.empty()) __builtin_trap();
    return 0;
  }
  for (const std::string& name : files)
    if (name.empty() || name.find('\n') != std::string::npos ||
        name.find('\0') != std::string::npos)
      __builtin_trap();
  return 0;
}
