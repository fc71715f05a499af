/*
 * Undoes a Y transform by applying the inverse operations in the opposite order, with every step
 * that can fail reporting through e.
 */
#include "workbench/fitting/inverse_y_transform.h"

#include "workbench/fitting/catalogue.h"
#include "workbench/numeric/guarded.h"

namespace velmor {

// The guarded division with its common case inline: the same results and
// flags.
double UntransformY(int code, double v, bool& e) {
  switch (code) {
    case kTransformReciprocal:
      return FastGuardedDivide(1.0, v, e);
    case kTransformLn:
      return GuardedExp(v, e);
    case kTransformExp:
      return GuardedLn(v, e);
    case kTransformReciprocalLn:
      // Here v = 1/ln y, so the reciprocal is undone first: v = 0.5 gives 2, then y = e^2, about
      // 7.39.
      return GuardedExp(FastGuardedDivide(1.0, v, e), e);
    case kTransformLnReciprocal:
      return FastGuardedDivide(1.0, GuardedExp(v, e), e);
    case kTransformReciprocalExp:
      return GuardedLn(FastGuardedDivide(1.0, v, e), e);
    case kTransformExpReciprocal:
      return FastGuardedDivide(1.0, GuardedLn(v, e), e);
    default:
      return v;
  }
}

}  // namespace velmor
