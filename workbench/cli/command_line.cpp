/*
 * Tells command words from a start of the interactive program, then passes them to the function
 * that runs the named command. IsCommand is the gate and RunCommand the dispatcher; the exit
 * status comes from the command itself, or from here for help, the version, an unknown name and a
 * task that asks the screen a question.
 */
#include "workbench/cli/command_line.h"

#include "platform/text/headless_backend.h"
#include "platform/text/visible_text.h"
#include "workbench/cli/convert_command.h"
#include "workbench/cli/exit_status.h"
#include "workbench/cli/fit_command.h"
#include "workbench/cli/help_command.h"
#include "workbench/cli/help_texts.h"
#include "workbench/cli/search_command.h"

namespace velmor::cli {
namespace {

bool IsCommandName(const std::string& word) {
  return word == "fit" || word == "search" || word == "merge" || word == "convert" ||
         word == "help";
}

}  // namespace

bool IsCommand(const std::vector<std::string>& words) {
  if (words.empty()) return false;
  // Two or more words are a command line whatever the first one is, so "a.csv b.csv" goes to
  // RunCommand and ends as an unknown command.
  if (words.size() > 1) return true;
  return IsCommandName(words[0]) || (!words[0].empty() && words[0][0] == '-');
}

int RunCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  if (words.empty()) return kUsageError;
  const std::string& command = words[0];
  if (command == "--help" || command == "-h") {
    out << kProgramHelp;
    return kSuccess;
  }
  if (command == "help") return HelpCommand(words, out, err);
  if (command == "--version") {
    out << "velmor " << SUITE_VERSION << "\n";
    return kSuccess;
  }
  try {
    if (command == "fit") return FitCommand(words, out, err);
    if (command == "convert") return ConvertCommand(words, out, err);
    if (command == "search") return SearchCommand(words, out, err);
    if (command == "merge") return MergeCommand(words, out, err);
  } catch (const platform::ScriptEnded&) {
    // A task asked a question of the screen: the data led it where the
    // command line has no answer.
    err << "velmor " << platform::VisibleText(command)
        << ": the data need a decision only the interactive program "
        << "can ask for\n";
    return kInputError;
  }
  // An unhandled option ends here too: IsCommand accepts a lone "-x" for its dash.
  err << "velmor: unknown command \"" << platform::VisibleText(command)
      << "\" (see velmor --help)\n";
  return kUsageError;
}

}  // namespace velmor::cli
