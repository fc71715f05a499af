#pragma once
// A search part run with a checkpoint: taken up from the checkpoint file
// when one of this same part is there, its progress saved to it every few
// seconds (VELMOR_CHECKPOINT_SECONDS) while it runs.

#include <ostream>
#include <string>

#include "workbench/cli/search_part_file.h"

namespace velmor {

struct Workbench;

namespace cli {

// Runs part result.part of result.parts of the workbench's search (its
// data read, its definition and criterion set, result.table.Rank the
// criterion it is ranked by) with `threads` workers and
// the checkpoint at path; fills result's table, data and count of
// equations. kSuccess; kInputError, said on err, when path holds something
// that is no checkpoint of this part (nothing is run then).
int RunCheckpointedSlice(Workbench& wb, const std::string& path, int threads, SearchPart& result,
                         std::ostream& err);

}  // namespace cli
}  // namespace velmor
