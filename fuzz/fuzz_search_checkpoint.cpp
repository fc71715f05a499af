// A checkpoint is read back from a disk a killed job wrote to, or from
// anything a user names: whatever the bytes, the reader either refuses
// them with a reason or gives a checkpoint whose part is a valid part, and
// which writes out and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "workbench/cli/search_checkpoint.h"
#include "workbench/cli/search_part_file.h"
#include "workbench/state/workbench.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void TryCheckpoint(const std::string& text) {
  velmor::cli::SearchCheckpoint checkpoint;
  std::string problem;
  if (!velmor::cli::ParseSearchCheckpoint(text, checkpoint, problem)) {
    Check(!problem.empty());
    return;
  }
  const velmor::cli::SearchPart& part = checkpoint.progress;
  Check(part.part >= 1 && part.part <= part.parts);
  Check(part.table.Count >= 0 && part.table.Count <= velmor::kCandidateRows);
  velmor::cli::SearchCheckpoint again;
  Check(velmor::cli::ParseSearchCheckpoint(velmor::cli::SearchCheckpointText(checkpoint), again,
                                           problem));
  Check(again.next == checkpoint.next && again.definition_text == checkpoint.definition_text &&
        again.progress.table.Count == part.table.Count && again.progress.data == part.data);
  // A checkpoint is always of its own search.
  Check(velmor::cli::CheckpointMismatch(again, checkpoint).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TryCheckpoint(text);
  TryCheckpoint(velmor::cli::WithMatchingDigests(text));
  return 0;
}
