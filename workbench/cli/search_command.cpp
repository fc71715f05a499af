/*
 * Holds the two ends of a split search. The search command checks its options, reads the data and
 * the definition into a workbench, runs its slice and writes a part file. The merge command reads
 * part files back, makes sure that they are the complete set of one search, and rebuilds a
 * workbench from the first part to report the joined table. The part files are the only link
 * between the two, so a merge needs neither the data file nor the definition.
 */
#include "workbench/cli/search_command.h"

#include <sys/stat.h>

#include <cstdlib>
#include <set>

#include "platform/system/file_services.h"
#include "platform/system/thread_setting.h"
#include "platform/text/visible_text.h"
#include "workbench/cli/arguments.h"
#include "workbench/cli/batch_search.h"
#include "workbench/cli/batch_workbench.h"
#include "workbench/cli/column_choice.h"
#include "workbench/cli/command_failure.h"
#include "workbench/cli/command_outputs.h"
#include "workbench/cli/exit_status.h"
#include "workbench/cli/fit_report.h"
#include "workbench/cli/help_texts.h"
#include "workbench/cli/input_data.h"
#include "workbench/cli/report_writers.h"
#include "workbench/cli/scheduler_part.h"
#include "workbench/cli/search_checkpoint_run.h"
#include "workbench/cli/search_part_file.h"
#include "workbench/cli/selection_options.h"
#include "workbench/fitting/search_file.h"
#include "workbench/fitting/search_slice.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {
namespace {

// A run of one to six digits, so the largest count is 999999 and std::stoi cannot overflow. A
// sign, a space or an empty text is refused. Zero passes, so callers check the lower bound
// themselves.
bool ParseCount(const std::string& text, int& value) {
  if (text.empty() || text.size() > 6) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  value = std::stoi(text);
  return true;
}

// What sets two searches apart, in words, for the merge's refusal.
std::string DifferenceOfSearches(const SearchPart& a, const SearchPart& b) {
  // Tested in turn, so just the first difference is named. Another N or another ranking criterion
  // has been refused by the merge before this is called.
  if (a.data != b.data) return "other data";
  if (a.definition_text != b.definition_text) return "another search definition";
  if (a.table.PercentError != b.table.PercentError) return "another criterion";
  if (a.equations != b.equations) return "another number of equations";
  return "another search";
}

// Writes the definition the interactive program starts with, as a starting
// point to edit; a file of that name is never replaced.
int WriteDefaultDefinition(const Arguments& args, std::ostream& err) {
  if (!args.positional.empty())
    return UsageFailure(err, "search", "--write-definition takes no FILE or DEF.ESD");
  const std::string& path = args.Value("write-definition");
  struct stat status {};
  // lstat does not follow a symbolic link, so a link whose target is gone also counts as an
  // existing name.
  if (lstat(path.c_str(), &status) == 0) {
    err << "velmor search: " << platform::VisibleText(path)
        << " exists already: it is left alone\n";
    return kInputError;
  }
  const std::string problem =
      SaveCommandOutput(path, SearchFileText(SearchDefinition{}, args.Has("percent")));
  if (!problem.empty()) {
    err << "velmor search: " << platform::VisibleText(problem) << "\n";
    return kInputError;
  }
  return kSuccess;
}

}  // namespace

bool ParsePart(const std::string& text, int& part, int& parts) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return false;
  // The split is at the first slash: "2/8" gives 2 and 8, while "1/2/3" leaves "2/3" as the count
  // and fails. "0/4" and "5/4" fail the range. The outputs may already have been changed when this
  // returns false.
  return ParseCount(text.substr(0, slash), part) && ParseCount(text.substr(slash + 1), parts) &&
         part >= 1 && part <= parts;
}

int SearchCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  Arguments args;
  std::string problem;
  if (!ParseArguments(words, 1,
                      {{"help", false},
                       {"part", true},
                       {"out", true},
                       {"percent", false},
                       {"columns", true},
                       {"weights", true},
                       {"sigma", true},
                       {"unweighted", false},
                       {"threads", true},
                       {"checkpoint", true},
                       {"write-definition", true},
                       {"rank", true}},
                      args, problem))
    return UsageFailure(err, "search", problem);
  // Help and --write-definition are answered before the positional arguments are counted, since
  // neither takes FILE and DEF.ESD.
  if (args.Has("help")) {
    out << kSearchHelp;
    return kSuccess;
  }
  if (args.Has("write-definition")) return WriteDefaultDefinition(args, err);
  if (args.positional.size() != 2) return UsageFailure(err, "search", "needs FILE and DEF.ESD");
  int part = 0, parts = 0;
  if (!args.Has("part")) return UsageFailure(err, "search", "--part K/N is needed");
  // Whatever starts with "auto/" goes this way, so a bad N such as "auto/x" is refused by the
  // scheduler's own message. The six-digit limit of K/N does not apply to this form.
  if (IsAutoPart(args.Value("part"))) {
    if (!PartFromScheduler(args.Value("part"), std::getenv, part, parts, problem))
      return UsageFailure(err, "search", problem);
  } else if (!ParsePart(args.Value("part"), part, parts)) {
    return UsageFailure(
        err, "search",
        "--part is K/N with 1 <= K <= N, auto or auto/N, not \"" + args.Value("part") + "\"");
  }
  if (!args.Has("out")) return UsageFailure(err, "search", "--out PART.json is needed");
  int threads = 0;
  if (args.Has("threads") && (!ParseCount(args.Value("threads"), threads) || threads < 1 ||
                              threads > platform::kMostThreads))
    return UsageFailure(
        err, "search",
        "--threads is a whole number from 1 to " + std::to_string(platform::kMostThreads));
  if (!args.Has("threads")) threads = SearchThreads(err);
  RankCriterion rank = RankCriterion::kStdDev;
  if (args.Has("rank") && !ParseRankCriterion(args.Value("rank"), rank))
    return UsageFailure(
        err, "search",
        "--rank is stddev, aicc, bic, adjr2 or press, not \"" + args.Value("rank") + "\"");
  const std::string& file = args.positional[0];
  const std::string& definition = args.positional[1];
  CsvColumnChoice columns;
  if (!ColumnsOption(args, file, columns, problem)) return UsageFailure(err, "search", problem);
  // The checkpoint is held against the inputs like the result: it is written during the run and
  // deleted at the end, so naming an input file there would lose that input.
  std::vector<std::string> outputs = {args.Value("out")};
  if (args.Has("checkpoint")) outputs.push_back(args.Value("checkpoint"));
  if (const std::string clash = OutputsOverInputs(outputs, {file, definition}); !clash.empty())
    return UsageFailure(err, "search", clash);

  BatchWorkbench batch;
  Workbench& wb = *batch;
  InputColumns used;
  if (!ReadInputFile(wb, file, columns, used, problem)) return InputFailure(err, problem);
  NoteUnreadColumn(used, file, err);
  NoteTransposeMath(wb, file, err);
  if (!ReadSearchDefinitionFile(wb, definition, args.Has("percent"), problem))
    return InputFailure(err, problem);

  SearchPart result;
  result.file = file;
  result.definition = definition;
  // Written anew from the loaded definition, not copied from DEF.ESD, so that a merge compares
  // what the searches used and not how their files were laid out.
  result.definition_text = SearchFileText(wb.Search, wb.FitCriteria);
  result.columns = ColumnsText(used);
  result.part = part;
  result.parts = parts;
  // Must be set before the branch below: the checkpointed run reads its criterion from
  // result.table, while the plain run is handed rank itself.
  result.table.Rank = rank;
  if (!args.Has("checkpoint")) {
    result.table = RunSearchSlice(wb, part, parts, threads, rank);
    NoteLeftOut(wb, file, err);
    result.equations = PlanSearch(wb, wb.Search).EquationsToExamine;
    result.data = DataOfWorkbench(wb);
  } else if (const int status =
                 RunCheckpointedSlice(wb, args.Value("checkpoint"), threads, result, err);
             status != kSuccess) {
    return status;
  }
  // A failed write returns before the checkpoint is deleted, so the same command can be given
  // again and goes on from the last save.
  if (const std::string failure = SaveCommandOutput(args.Value("out"), SearchPartText(result));
      !failure.empty())
    return InputFailure(err, failure);
  // The part is written: its checkpoint has done its work.
  if (args.Has("checkpoint")) platform::DeleteFileNamed(args.Value("checkpoint"));
  return kSuccess;
}

int MergeCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  Arguments args;
  std::string problem;
  // The selection options are shared with other commands; pick is left out here, so the parser
  // does not know it for a merge.
  std::vector<OptionRule> rules = {{"help", false}, {"format", true}};
  for (const OptionRule& rule : kSelectionOptionRules)
    if (std::string(rule.name) != "pick") rules.push_back(rule);
  if (!ParseArguments(words, 1, rules, args, problem)) return UsageFailure(err, "merge", problem);
  if (args.Has("help")) {
    out << kMergeHelp;
    return kSuccess;
  }
  ReportFormat format = ReportFormat::kText;
  if (args.Has("format") && !ParseReportFormat(args.Value("format"), format))
    return UsageFailure(err, "merge",
                        "--format is text, csv or json, not \"" + args.Value("format") + "\"");
  if (args.positional.empty()) return UsageFailure(err, "merge", "no search parts given");
  SelectionChoices selection;
  if (!ParseSelection(args, true, selection, problem)) return UsageFailure(err, "merge", problem);

  std::vector<SearchPart> parts;
  std::set<int> seen;
  for (const std::string& name : args.positional) {
    std::string text;
    if (!ReadWholeFile(name, text, problem)) return InputFailure(err, name + ": " + problem);
    SearchPart part;
    if (!ParseSearchPart(text, part, problem)) return InputFailure(err, name + ": " + problem);
    // Comparing with the first file is enough, since parts that equal the first also equal one
    // another. N and the criterion are part of the digest too, but are tested before it so that
    // the refusal can name both values.
    if (!parts.empty()) {
      const SearchPart& first = parts.front();
      if (part.parts != first.parts)
        return InputFailure(err, name + ": a part of " + std::to_string(part.parts) +
                                     ", the first file's of " + std::to_string(first.parts));
      if (part.table.Rank != first.table.Rank)
        return InputFailure(err, name + ": a part ranked by " + RankCriterionName(part.table.Rank) +
                                     ", the first file's by " +
                                     RankCriterionName(first.table.Rank));
      // The data, the definition's contents, the criterion and the count
      // of equations, all in the search's digest.
      if (part.search_digest != first.search_digest)
        return InputFailure(err, name + ": a part of another search than " +
                                     args.positional.front() + " (" +
                                     DifferenceOfSearches(part, first) + ")");
    }
    // The files may come in any order, but a K may appear once: the same part given twice would
    // bring its rows into the joined table twice.
    if (!seen.insert(part.part).second)
      return InputFailure(err, name + ": part " + std::to_string(part.part) + " of " +
                                   std::to_string(part.parts) + " is given twice");
    parts.push_back(part);
  }
  // The list cannot be empty here: at least one file was named, and a file either joined the list
  // or ended the command.
  const int count = parts.front().parts;
  std::string missing;
  // With N = 4 and parts 1 and 4 given, missing becomes "2, 3". The comma then decides the
  // wording: "parts 2, 3 of 4 missing", against "part 2 of 4 missing" for a single one.
  for (int k = 1; k <= count; ++k)
    if (!seen.count(k)) missing += (missing.empty() ? "" : ", ") + std::to_string(k);
  if (!missing.empty())
    return InputFailure(err, args.positional.front() + ": part" +
                                 (missing.find(',') == std::string::npos ? " " : "s ") + missing +
                                 " of " + std::to_string(count) + " missing");

  // Each part holds its best rows by its own criterion: the best of the
  // whole search by another can be among the rows no part kept.
  const RankCriterion ranked = parts.front().table.Rank;
  if (selection.rank_given && selection.rank != ranked)
    return UsageFailure(err, "merge",
                        std::string("the parts are ranked by ") + RankCriterionName(ranked) +
                            "; run velmor search --rank " + RankCriterionName(selection.rank) +
                            " for a table ranked by " + RankCriterionName(selection.rank));
  // Without a rank option the selection would keep its own default, which need not be the
  // criterion the parts were ranked by.
  selection.rank = ranked;
  std::vector<SearchTable> tables;
  for (const SearchPart& part : parts) tables.push_back(part.table);
  BatchWorkbench batch;
  Workbench& wb = *batch;
  // The points are the same in the parts, as the digests agreed, so the first part's stand for
  // them all. The transposes are compiled again from their text, which is why this can fail.
  if (!PutData(wb, parts.front().data))
    return InputFailure(err, args.positional.front() + ": a transpose does not compile");
  wb.FitCriteria = parts.front().table.PercentError;
  StoreSearchResult(wb, MergeSearchTables(tables));
  // The file's name and the columns text lie outside the search digest, so parts run from
  // differently named copies still merge; the first part's names are the ones reported.
  FitReport report = ReportHeader(wb, parts.front().file, "exhaustive search");
  report.columns = parts.front().columns;
  SelectedRows(wb, selection, true, report);
  WriteReport(report, format, out);
  return kSuccess;
}

}  // namespace velmor::cli
