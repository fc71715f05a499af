// Search parts come back from other machines and jobs: whatever the bytes,
// the reader either refuses them with a reason or gives a part whose table
// stays within the candidate table and the catalogue, and whose data fit
// the data table. Each input is tried as it is and with its digests made
// to match, so that the fuzzer gets past the digest to every field.
#include <cstddef>
#include <cstdint>
#include <string>

#include "workbench/cli/search_part_file.h"
#include "workbench/state/workbench.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void TryPart(const std::string& text) {
  velmor::cli::SearchPart part;
  std::string problem;
  if (!velmor::cli::ParseSearchPart(text, part, problem)) {
    Check(!problem.empty());
    return;
  }
  Check(part.part >= 1 && part.part <= part.parts);
  Check(part.equations >= 0);
  Check(part.data.independent == 1 || part.data.independent == 2);
  Check(!part.search_digest.empty());
  Check(part.table.Count >= 0 && part.table.Count <= velmor::kCandidateRows);
  for (int r = 1; r <= part.table.Count; ++r) {
    const auto& row = part.table.Rows[static_cast<std::size_t>(r)].Row;
    Check(row.Nterms >= 1 && row.Nterms <= velmor::kMaxTerms);
    Check(row.Ytran >= 1 && row.Ytran <= velmor::kCatalogueTransforms);
    const auto& candidate = part.table.Rows[static_cast<std::size_t>(r)];
    Check(candidate.Index >= 0 && (candidate.Pass == 0 || candidate.Pass == 1));
    for (int i = 1; i <= row.Nterms; ++i) {
      const auto term = static_cast<std::size_t>(i);
      Check(row.Function[term] >= 1 && row.Function[term] <= velmor::kCatalogueFunctions);
      Check(row.Xtran[term] >= 1 && row.Xtran[term] <= velmor::kCatalogueTransforms);
    }
  }
  // What was read writes out and reads back the same.
  velmor::cli::SearchPart again;
  Check(velmor::cli::ParseSearchPart(velmor::cli::SearchPartText(part), again, problem));
  Check(again.table.Count == part.table.Count && again.data == part.data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TryPart(text);
  TryPart(velmor::cli::WithMatchingDigests(text));
  return 0;
}
