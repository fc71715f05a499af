#include "workbench/fitting/statistics_work.h"

#include "workbench/numeric/student_t.h"

namespace velmor {

StatisticsWork::StatisticsWork(const FitPoints& points)
    : points_(points), columns_(points.x, points.y, points.count) {}

double StatisticsWork::T975(int df) {
  const auto found = t975_.find(df);
  if (found != t975_.end()) return found->second;
  const double t = StudentTQuantile(0.975, df);
  t975_.emplace(df, t);
  return t;
}

}  // namespace velmor
