/*
 * Undoes a forward Y transform by applying the inverse steps in reverse order, reporting math
 * errors through the caller's flag.
 */
#include "workbench/fitting/inverse_y_transform.h"

#include "workbench/fitting/catalogue.h"
#include "workbench/numeric/guarded.h"

namespace velmor {

double UntransformY(int code, double v, bool& e) {
  switch (code) {
    case kTransformReciprocal:
      return GuardedDivide(1.0, v, e);
    case kTransformLn:
      return GuardedExp(v, e);
    case kTransformExp:
      return GuardedLn(v, e);
    case kTransformReciprocalLn:
      return GuardedExp(GuardedDivide(1.0, v, e), e);
    case kTransformLnReciprocal:
      return GuardedDivide(1.0, GuardedExp(v, e), e);
    case kTransformReciprocalExp:
      return GuardedLn(GuardedDivide(1.0, v, e), e);
    // For y = 0.5 the transform gave e^2 = 7.389; ln brings back 2, and its reciprocal is 0.5.
    case kTransformExpReciprocal:
      return GuardedDivide(1.0, GuardedLn(v, e), e);
    default:
      return v;
  }
}

}  // namespace velmor
