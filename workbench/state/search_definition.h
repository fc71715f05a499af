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

}  // namespace velmor
