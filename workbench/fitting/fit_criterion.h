#pragma once
// What a least-squares fit minimises.

namespace velmor {

enum class FitCriterion {
  kTotal,    // the weighted squared residuals of the transformed Y
  kPercent,  // the same relative to the transformed Y
};

}  // namespace velmor
