/*
 * Takes a search from its definition file to the workbench's ranked candidates. The definition is
 * read into wb.Search, which RunSearchSlice and NoteLeftOut then use, so it must be in place
 * before either is called. Running and storing are separate steps joined only by a SearchTable, so
 * a slice can be run without touching the candidates through StoreSearchResult.
 */
#include "workbench/cli/batch_search.h"

#include "platform/system/thread_setting.h"
#include "platform/text/visible_text.h"
#include "workbench/cli/command_failure.h"
#include "workbench/cli/input_data.h"
#include "workbench/equation/work_data.h"
#include "workbench/fitting/catalogue.h"
#include "workbench/fitting/display_pointers.h"
#include "workbench/fitting/search_file.h"
#include "workbench/fitting/search_slice.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {

bool ReadSearchDefinitionFile(Workbench& wb, const std::string& path, bool percent_error,
                              std::string& error) {
  std::string bytes, problem;
  if (!ReadWholeFile(path, bytes, problem)) {
    error = path + ": " + problem;
    return false;
  }
  bool file_percent = false;
  if (!ParseSearchFile(bytes, wb.Search, file_percent)) {
    error = path + ": not a search definition file";
    return false;
  }
  // True stands for percent error. Either source can turn it on, and a false percent_error does
  // not override a file that asks for it. A file that fails to read or parse returns earlier and
  // leaves FitCriteria alone.
  wb.FitCriteria = file_percent || percent_error;
  return true;
}

int SearchThreads(std::ostream& err) {
  std::string warning;
  const int threads = platform::ThreadsFromEnvironment("VELMOR_THREADS", warning);
  if (!warning.empty()) err << "velmor: " << platform::VisibleText(warning) << '\n';
  return threads;
}

SearchTable RunSearchSlice(Workbench& wb, int part, int parts, int threads, RankCriterion rank) {
  // Building the working data here means the caller need not prepare it before each slice.
  PrepareWorkData(wb, wb, wb, wb);
  return SearchSlice(wb, wb, wb, wb.Trial, wb.Search, part, parts, threads, rank);
}

void NoteLeftOut(const Workbench& wb, const std::string& file, std::ostream& err) {
  // The plan is worked out from the data and the definition alone, so the note can be given
  // without running the search.
  const SearchPlan plan = PlanSearch(wb, wb.Search);
  if (!plan.MathErrorsFound()) return;
  std::string list;
  // Kinds with nothing left out add no text, and the code arrays are read from index 1. Two
  // functions and one Y transform give a list of the form "functions a, b; Y transforms c".
  const auto add = [&](const char* kind, int count, const auto& codes, auto name) {
    if (count == 0) return;
    list += (list.empty() ? "" : "; ") + std::string(kind);
    for (int k = 1; k <= count; ++k)
      list += (k > 1 ? ", " : " ") + std::string(name(codes[static_cast<std::size_t>(k)]));
  };
  add("functions", plan.BadFunctionCount, plan.BadFunction, FunctionName);
  add("X transforms", plan.BadXtranCount, plan.BadXtran, XtranName);
  add("Y transforms", plan.BadYtranCount, plan.BadYtran, YtranName);
  CommandNote(err, file + ": left out, as they fail on these data: " + list);
}

void StoreSearchResult(Workbench& wb, const SearchTable& table) {
  StoreSearchTable(wb, table);
  wb.EquationKind = kLinearCombination;
  // The table must be stored first, because this line and the next read the CandidateCount it
  // leaves. An empty table ends with NoEquation set.
  ResetDisplayPointers(wb, wb.CandidateCount);
  wb.NoEquation = wb.CandidateCount == 0;
  wb.MathErrorFlag = false;
  PrepareWorkData(wb, wb, wb, wb);
}

}  // namespace velmor::cli
