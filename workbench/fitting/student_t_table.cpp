#include "workbench/fitting/student_t_table.h"

#include "workbench/numeric/student_t.h"

namespace velmor {

double StudentTTable::T975(int df) {
  {
    const std::lock_guard lock(mutex_);
    const auto found = t975_.find(df);
    if (found != t975_.end()) return found->second;
  }
  // Formed outside the lock; two threads may both form it, to the same value.
  const double t = StudentTQuantile(0.975, df);
  const std::lock_guard lock(mutex_);
  t975_.emplace(df, t);
  return t;
}

}  // namespace velmor
