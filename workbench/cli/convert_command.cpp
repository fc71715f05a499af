/*
 * Reads one input into a workbench and writes its table in the form the output's name asks for:
 * data file, tab-separated or comma-separated text. The words, the name clash and the columns are
 * checked before the input is read, and the output is written only after the last check has
 * passed. Wrong words end with kUsageError; an input or output that fails ends with kInputError.
 */
#include "workbench/cli/convert_command.h"

#include "workbench/cli/arguments.h"
#include "workbench/cli/batch_workbench.h"
#include "workbench/cli/column_choice.h"
#include "workbench/cli/command_failure.h"
#include "workbench/cli/command_outputs.h"
#include "workbench/cli/exit_status.h"
#include "workbench/cli/help_texts.h"
#include "workbench/cli/input_data.h"
#include "workbench/files/csv_writer.h"
#include "workbench/files/data_file_name.h"
#include "workbench/files/data_file_writer.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {
namespace {

// Folds only ASCII capitals, so the locale plays no part: "RUN.TSV" gives true, while "tsv" is
// shorter than the ending and gives false.
bool EndsWithTsv(const std::string& name) {
  if (name.size() < 4) return false;
  std::string end = name.substr(name.size() - 4);
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".tsv";
}

}  // namespace

int ConvertCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  Arguments args;
  std::string problem;
  if (!ParseArguments(words, 1,
                      {{"help", false},
                       {"columns", true},
                       {"weights", true},
                       {"sigma", true},
                       {"unweighted", false}},
                      args, problem))
    return UsageFailure(err, "convert", problem);
  if (args.Has("help")) {
    out << kConvertHelp;
    return kSuccess;
  }
  if (args.positional.size() != 2) return UsageFailure(err, "convert", "needs IN and OUT");
  const std::string& in = args.positional[0];
  const std::string& target = args.positional[1];
  // The text written holds only what the table holds: over its own input
  // it would take the comments, other columns and settings with it.
  if (const std::string clash = OutputsOverInputs({target}, {in}); !clash.empty())
    return UsageFailure(err, "convert", clash);
  CsvColumnChoice columns;
  if (!ColumnsOption(args, in, columns, problem)) return UsageFailure(err, "convert", problem);

  BatchWorkbench batch;
  Workbench& wb = *batch;
  InputColumns used;
  if (!ReadInputFile(wb, in, columns, used, problem)) return InputFailure(err, problem);
  // The names and the point count are limits of the data file form alone; a table refused for
  // either can still be written as text.
  if (HasDataExtension(target))
    if (const std::string names = NamesProblemForDataFile(wb, in); !names.empty())
      return InputFailure(err, names);
  NoteUnreadColumn(used, in, err);
  // A data file holds the interactive workbench's table and no more.
  if (HasDataExtension(target) && wb.PointCount > kMaxPoints)
    return InputFailure(err, in + ": more than " + std::to_string(kMaxPoints) +
                                 " points (a data file holds " + std::to_string(kMaxPoints) + ")");
  // Any ending other than the data extension and ".tsv" gives commas, so "out.txt" is written just
  // as "out.csv" is.
  const std::string text =
      HasDataExtension(target) ? DataFileText(wb) : CsvText(wb, EndsWithTsv(target) ? '\t' : ',');
  if (const std::string failure = SaveCommandOutput(target, text); !failure.empty())
    return InputFailure(err, failure);
  return kSuccess;
}

}  // namespace velmor::cli
