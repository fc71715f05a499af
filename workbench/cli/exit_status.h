#pragma once
// The exit statuses of the commands.

namespace velmor::cli {

enum ExitStatus : int {
  kSuccess = 0,
  kUsageError = 1,    // the words of the command line are wrong
  kInputError = 2,    // a file cannot be read or written, or its contents are not valid
  kNotConverged = 3,  // a fit ended without converging; its best point is still reported
};

}  // namespace velmor::cli
