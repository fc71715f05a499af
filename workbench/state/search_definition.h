#pragma once
// The settings of the exhaustive search: which functions, X transforms and
// Y transforms take part, and how many terms an equation may have. They
// keep their values for the whole run; the search definition menu edits
// them and the ".ESD" files store them. The error criterion is the
// workbench's FitCriteria.

#include <array>

#include "workbench/state/catalogue_codes.h"

namespace velmor {

struct SearchDefinition {
  // Indexed by catalogue code; entry 0 is unused.
  std::array<bool, kCatalogueFunctions + 1> FunctionActive{
      false, true, true, true, false, false, false, false, false, false, true, true, false};
  std::array<bool, kCatalogueTransforms + 1> XtranActive{false, true,  true,  true,  false,
                                                         false, false, false, false, false};
  std::array<bool, kCatalogueTransforms + 1> YtranActive{false, true,  true,  true,  false,
                                                         false, false, false, false, false};
  int MaxTerms = 3;
  int MinTerms = 1;
  // Set by the menu when the user chose "Begin Curve Fit".
  bool SearchConfirmed = false;
};

// Which term limit was just set, and so stands where the two cross.
enum class TermLimit { kMin, kMax };

// The one rule of the term limits: 1 <= MinTerms <= MaxTerms <= kMaxTerms.
// Each is brought into 1..kMaxTerms; where they then cross, the limit other
// than `kept` takes the kept one's value.
constexpr void KeepTermLimits(SearchDefinition& d, TermLimit kept) {
  const auto within = [](int n) { return n < 1 ? 1 : n > kMaxTerms ? kMaxTerms : n; };
  d.MinTerms = within(d.MinTerms);
  d.MaxTerms = within(d.MaxTerms);
  if (d.MaxTerms >= d.MinTerms) return;
  switch (kept) {
    case TermLimit::kMin:
      d.MaxTerms = d.MinTerms;
      return;
    case TermLimit::kMax:
      d.MinTerms = d.MaxTerms;
      return;
  }
}

}  // namespace velmor
