#include <ostream>

#include "workbench/state/workbench.h"

namespace velmor {

const char* EquationFormName(EquationForm kind) {
  switch (kind) {
    case kLinearCombination:
      return "linear combination";
    case kUserDefined:
      return "user defined";
    case kSpline:
      return "spline";
  }
  return "unknown";  // a value outside the kinds (a corrupt byte)
}

std::ostream& operator<<(std::ostream& out, EquationForm kind) {
  return out << EquationFormName(kind);
}

}  // namespace velmor
