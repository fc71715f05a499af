#pragma once
// The exhaustive search from the command line: its definition read from a
// search definition file, one slice or the whole of it run without the
// search screens, and a table of results made the workbench's candidates.

#include <ostream>
#include <string>

#include "workbench/fitting/search_table.h"

namespace velmor {

struct Workbench;

namespace cli {

// Reads the .ESD file into the workbench's search definition; its criterion
// becomes FitCriteria unless percent_error asks for percent error anyway.
// False, with error one line naming the file.
bool ReadSearchDefinitionFile(Workbench& wb, const std::string& path, bool percent_error,
                              std::string& error);

// The threads of a search: VELMOR_THREADS, every usable core by default; a
// value that is no thread count is named on err.
int SearchThreads(std::ostream& err);

// Slice part of parts (1 and 1: the whole search) over the workbench's data.
// rank: the criterion the engine ranks by.
SearchTable RunSearchSlice(Workbench& wb, int part, int parts, int threads,
                           RankCriterion rank = RankCriterion::kStdDev);

// Says on err which functions and transforms of the definition the data
// leave out (they cannot be computed on every point), when any.
void NoteLeftOut(const Workbench& wb, const std::string& file, std::ostream& err);

// The table as the workbench's ranked candidates, the best active, each
// row marked with the criterion it was fitted by.
void StoreSearchResult(Workbench& wb, const SearchTable& table);

}  // namespace cli
}  // namespace velmor
