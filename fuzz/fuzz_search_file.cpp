// Search definition files come from disk and may be anything: whatever the
// bytes, the reader either refuses them with the definition unchanged or
// leaves term counts the search can use, and what it read writes again as
// six lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "workbench/fitting/search_file.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  velmor::SearchDefinition definition;
  bool percent = false;
  const std::string before = velmor::SearchFileText(definition, percent);
  if (!velmor::ParseSearchFile(bytes, definition, percent)) {
    Check(velmor::SearchFileText(definition, percent) == before);
    return 0;
  }
  Check(definition.MinTerms >= 1 && definition.MinTerms <= definition.MaxTerms &&
        definition.MaxTerms <= velmor::kMaxTerms);
  const std::string text = velmor::SearchFileText(definition, percent);
  velmor::SearchDefinition again;
  bool percent_again = !percent;
  Check(velmor::ParseSearchFile(text, again, percent_again));
  Check(velmor::SearchFileText(again, percent_again) == text);
  return 0;
}
