/*
 * Prints the help text a command name selects from a table, or the program's help when no name is
 * given. Extra or unknown words end in UsageFailure, whose status is returned.
 */
#include "workbench/cli/help_command.h"

#include "workbench/cli/command_failure.h"
#include "workbench/cli/exit_status.h"
#include "workbench/cli/help_texts.h"

namespace velmor::cli {
namespace {

// Holds the address of the text's pointer, a constant the table can be built from before any code
// runs.
struct CommandHelp {
  const char* command;
  const char* const* text;
};

// One row per command; the texts are those of COMMAND --help.
const CommandHelp kCommandHelps[] = {
    {"fit", &kFitHelp},         {"search", &kSearchHelp}, {"merge", &kMergeHelp},
    {"convert", &kConvertHelp}, {"help", &kProgramHelp},
};

}  // namespace

int HelpCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  // Tested before the word count, so words after --help are ignored.
  if (words.size() <= 1 || words[1] == "--help" || words[1] == "-h") {
    out << kProgramHelp;
    return kSuccess;
  }
  if (words.size() > 2)
    return UsageFailure(err, "help",
                        "one command at a time, not " + std::to_string(words.size() - 1));
  for (const CommandHelp& help : kCommandHelps) {
    if (words[1] == help.command) {
      out << *help.text;
      return kSuccess;
    }
  }
  return UsageFailure(err, "help", "no command \"" + words[1] + "\" (fit, search, merge, convert)");
}

}  // namespace velmor::cli
