// Search parts come back from other machines and jobs: whatever the bytes,
// the reader either refuses them with a reason or gives a part whose table
// stays within the candidate table and the catalogue, and whose data fit
// the data table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "workbench/cli/search_part_file.h"
#include "workbench/state/workbench.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  velmor::cli::SearchPart part;
  std::string problem;
  if (!velmor::cli::ParseSearchPart(text, part, problem)) {
    Check(!problem.empty());
    return 0;
  }
  Check(part.part >= 1 && part.part <= part.parts);
  Check(part.data.points.size() <= static_cast<std::size_t>(velmor::kMaxPoints));
  Check(part.table.Count >= 0 && part.table.Count <= velmor::kCandidateRows);
  for (int r = 1; r <= part.table.Count; ++r) {
    const auto& row = part.table.Rows[static_cast<std::size_t>(r)].Row;
    Check(row.Nterms >= 1 && row.Nterms <= velmor::kMaxTerms);
    Check(row.Ytran >= 1 && row.Ytran <= velmor::kCatalogueTransforms);
  }
  // What was read writes out and reads back the same.
  velmor::cli::SearchPart again;
  Check(velmor::cli::ParseSearchPart(velmor::cli::SearchPartText(part), again, problem));
  Check(again.table.Count == part.table.Count && again.data == part.data);
  return 0;
}
