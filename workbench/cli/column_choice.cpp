/*
 * Turns --columns, --weights, --sigma and --unweighted into one CsvColumnChoice and refuses
 * combinations that disagree about the weights. ColumnsOption first checks the kind of file, then
 * has ParseColumnChoice split --columns, then looks for conflicts, and only after that copies in
 * the separate options. When it returns false, choice may already hold the columns.
 */
#include "workbench/cli/column_choice.h"

#include <vector>

#include "workbench/cli/arguments.h"
#include "workbench/files/data_file_name.h"

namespace velmor::cli {

bool ParseColumnChoice(const std::string& text, CsvColumnChoice& choice, std::string& problem) {
  // Each comma opens a new part, so "A,,B" gives three parts with an empty middle one and is
  // refused. A column whose name contains a comma cannot be given by name here.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == ',') {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  bool empty = false;
  for (const std::string& part : parts) empty = empty || part.empty();
  if (parts.size() < 2 || parts.size() > 3 || empty) {
    problem = "--columns is X,Y or X,Y,W (names or numbers), not \"" + text + "\"";
    return false;
  }
  choice.x = parts[0];
  choice.y = parts[1];
  choice.weight = parts.size() > 2 ? parts[2] : "";
  return true;
}

bool ColumnsOption(const Arguments& args, const std::string& file, CsvColumnChoice& choice,
                   std::string& problem) {
  choice = CsvColumnChoice{};
  // --unweighted is not in this list, so it is accepted for files with a data extension as well.
  for (const char* option : {"columns", "weights", "sigma"}) {
    if (args.Has(option) && HasDataExtension(file)) {
      problem = std::string("--") + option + " applies to CSV and TSV files";
      return false;
    }
  }
  if (args.Has("columns") && !ParseColumnChoice(args.Value("columns"), choice, problem))
    return false;
  // An option can be present with an empty value, as "--weights=" is, so Has alone is not enough.
  for (const char* option : {"weights", "sigma"}) {
    if (args.Has(option) && args.Value(option).empty()) {
      problem = std::string("--") + option + " needs a column name or number";
      return false;
    }
  }
  // At this point choice.weight can come only from a third part of --columns, because --weights is
  // copied in further down; copying it earlier would make --weights conflict with itself.
  const bool third = !choice.weight.empty();
  if ((third && (args.Has("weights") || args.Has("sigma"))) ||
      (args.Has("weights") && args.Has("sigma"))) {
    problem = "--columns X,Y,W, --weights and --sigma each name the weights: give one";
    return false;
  }
  if (args.Has("unweighted") && (third || args.Has("weights") || args.Has("sigma"))) {
    problem = "--unweighted takes no weight column";
    return false;
  }
  if (args.Has("weights")) choice.weight = args.Value("weights");
  if (args.Has("sigma")) choice.sigma = args.Value("sigma");
  choice.unweighted = args.Has("unweighted");
  return true;
}

}  // namespace velmor::cli
