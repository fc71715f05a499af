/*
 * Serves the term columns and t quantiles of one set of points, borrowing the caller's where given
 * and matching, and forming its own otherwise.
 */
#include "workbench/fitting/statistics_work.h"

#include "workbench/fitting/student_t_table.h"
#include "workbench/numeric/student_t.h"

namespace velmor {

StatisticsWork::StatisticsWork(const FitPoints& points, StudentTTable* shared, TermColumns* columns)
    : points_(points),
      own_(points.x, points.y, points.count),
      columns_(columns != nullptr && columns->Of(points.x, points.y, points.count) ? columns
                                                                                   : &own_),
      shared_(shared) {}

double StatisticsWork::T975(int df) {
  const auto found = t975_.find(df);
  if (found != t975_.end()) return found->second;
  const double t = shared_ != nullptr ? shared_->T975(df) : StudentTQuantile(0.975, df);
  // Shared values are kept here too, so a repeated df skips the shared table's lock.
  t975_.emplace(df, t);
  return t;
}

}  // namespace velmor
