/*
 * Runs one slice of a search so that it can be stopped and taken up later. It first fills result
 * with what identifies this run and copies that into current, then holds a file found at path
 * against the copy, and starts either at the slice's beginning or at the saved place with the
 * saved table. While the slice runs, save writes current with the newest table and place.
 */
#include "workbench/cli/search_checkpoint_run.h"

#include <cerrno>
#include <chrono>

#include "platform/system/file_services.h"
#include "platform/text/visible_text.h"
#include "workbench/cli/batch_search.h"
#include "workbench/cli/command_failure.h"
#include "workbench/cli/command_outputs.h"
#include "workbench/cli/exit_status.h"
#include "workbench/cli/input_data.h"
#include "workbench/cli/search_checkpoint.h"
#include "workbench/equation/work_data.h"
#include "workbench/fitting/search_file.h"
#include "workbench/fitting/search_resume.h"
#include "workbench/fitting/search_slice.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {

int RunCheckpointedSlice(Workbench& wb, const std::string& path, int threads, SearchPart& result,
                         std::ostream& err) {
  PrepareWorkData(wb, wb, wb, wb);
  result.equations = PlanSearch(wb, wb.Search).EquationsToExamine;
  result.data = DataOfWorkbench(wb);
  // The criterion the caller asked for stays: a checkpoint ranked by
  // another is of another search.
  const RankCriterion rank = result.table.Rank;
  result.table = SearchTable{};
  result.table.PercentError = wb.FitCriteria;
  result.table.Rank = rank;
  SearchCheckpoint current;
  current.definition_text = SearchFileText(wb.Search, wb.FitCriteria);
  // Serves twice: as the identity a saved file is compared with, and as the object that save
  // refills, changing just its table and next.
  current.progress = result;

  const SliceRange range = RangeOfSlice(wb, wb.Search, result.part, result.parts);
  SearchPoint from;
  from.next = range.begin;
  from.table = result.table;
  const auto refused = [&](const std::string& why) {
    return InputFailure(err, path + ": " + why +
                                 "; remove it to run the part afresh, or name another "
                                 "--checkpoint");
  };
  platform::InputFile probe;
  // ENOENT alone means a fresh start. Another error, such as a denied permission, goes on to the
  // read below and is reported there, so that the file is not taken for absent and written over.
  if (const int error = probe.Open(path); error != ENOENT) {
    std::string bytes, problem;
    if (!ReadWholeFile(path, bytes, problem)) return InputFailure(err, path + ": " + problem);
    SearchCheckpoint saved;
    if (!ParseSearchCheckpoint(bytes, saved, problem)) return refused(problem);
    if (const std::string why = CheckpointMismatch(saved, current); !why.empty())
      return refused(why);
    // The end itself is accepted: in a slice from 100 to 200, next 200 is a part whose trials are
    // done but whose result was not yet written.
    if (saved.next < range.begin || saved.next > range.end)
      return refused("its place, trial " + std::to_string(saved.next) + ", is not in the part");
    from.next = saved.next;
    from.table = saved.progress.table;
    CommandNote(err, path + ": part " + std::to_string(result.part) + " of " +
                         std::to_string(result.parts) + " taken up at trial " +
                         std::to_string(from.next - range.begin) + " of " +
                         std::to_string(range.end - range.begin));
  }

  bool save_failed = false;
  const auto save = [&](const SearchPoint& point) {
    current.progress.table = point.table;
    current.next = point.next;
    const std::string failure = SaveCommandOutput(path, SearchCheckpointText(current));
    // The part goes on without its checkpoint: said once.
    if (!failure.empty() && !save_failed)
      err << "velmor: " << platform::VisibleText(failure) << "\n";
    // A save that succeeds clears the flag, so a later failure is said again.
    save_failed = !failure.empty();
  };
  const std::chrono::duration<double> every(CheckpointSeconds(err));
  result.table = ResumeSearchSlice(wb, wb, wb, wb.Trial, wb.Search, result.part, result.parts,
                                   threads, from, every, save, rank);
  NoteLeftOut(wb, result.file, err);
  return kSuccess;
}

}  // namespace velmor::cli
