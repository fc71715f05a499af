#pragma once
// The checkpoint of a search part (velmor search --checkpoint FILE): how
// far the part has come and the table of every trial before that, saved
// every few seconds while it runs, so that a part that is killed (or whose
// node fails) is taken up again where it was. It is a file of its own,
// apart from the part file: the part it would become (in the part file's
// own form, with the data searched) inside a wrapper that adds the search
// definition's contents and the place reached. A checkpoint is taken up
// only by the same search: the same data, definition, criterion and part.

#include <cstdint>
#include <ostream>
#include <string>

#include "workbench/cli/search_part_file.h"

namespace velmor::cli {

struct SearchCheckpoint {
  // The search definition as its file would hold it (criterion included).
  std::string definition_text;
  // The part so far: its identity, the data and the table of trials
  // before next.
  SearchPart progress;
  std::int64_t next = 0;  // the enumeration index of the next trial
};

std::string SearchCheckpointText(const SearchCheckpoint& checkpoint);
// False, with problem said, when text is no checkpoint.
bool ParseSearchCheckpoint(const std::string& text, SearchCheckpoint& checkpoint,
                           std::string& problem);

// Empty when saved is a checkpoint of the search current describes (its
// table and place aside); otherwise what differs, in words.
std::string CheckpointMismatch(const SearchCheckpoint& saved, const SearchCheckpoint& current);

// VELMOR_CHECKPOINT_SECONDS, the time between two saves of a checkpoint:
// a number above 0 (fractions too), else 5; a value that is no such number
// is named on err and the 5 kept.
double CheckpointSeconds(std::ostream& err);

}  // namespace velmor::cli
