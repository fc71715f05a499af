/*
 * Puts a command's problem or note on one line of the given stream. The two failure functions also
 * return the exit status, so a command can report and end in a single return statement.
 */
#include "workbench/cli/command_failure.h"

#include "platform/text/visible_text.h"
#include "workbench/cli/exit_status.h"

namespace velmor::cli {

int UsageFailure(std::ostream& err, const std::string& command, const std::string& problem) {
  err << "velmor " << command << ": " << platform::VisibleText(problem) << " (see velmor "
      << command << " --help)\n";
  return kUsageError;
}

int InputFailure(std::ostream& err, const std::string& problem) {
  err << "velmor: " << platform::VisibleText(problem) << "\n";
  return kInputError;
}

void CommandNote(std::ostream& err, const std::string& text) {
  err << "velmor: note: " << platform::VisibleText(text) << "\n";
}

}  // namespace velmor::cli
