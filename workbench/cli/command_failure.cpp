/*
 * Writes one line to the error stream and returns the matching exit status, so a command can
 * report and leave in one return statement.
 */
#include "workbench/cli/command_failure.h"

#include "workbench/cli/exit_status.h"

namespace velmor::cli {

int UsageFailure(std::ostream& err, const std::string& command, const std::string& problem) {
  err << "velmor " << command << ": " << problem << " (see velmor " << command << " --help)\n";
  return kUsageError;
}

int InputFailure(std::ostream& err, const std::string& problem) {
  err << "velmor: " << problem << "\n";
  return kInputError;
}

}  // namespace velmor::cli
