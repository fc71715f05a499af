#pragma once
// What the figures of many linear combinations over one set of points
// share (fit_statistics.h): the term columns of the points, the Student's t
// quantiles of each number of degrees of freedom, and room for the values
// of one fit, kept between fits. The figures come out the same as without
// it; a report of a whole table forms them much faster.

#include <array>
#include <map>
#include <vector>

#include "workbench/fitting/catalogue.h"
#include "workbench/fitting/fit_statistics.h"
#include "workbench/fitting/term_columns.h"

namespace velmor {

class StudentTTable;

class StatisticsWork {
 public:
  // For the points (whose arrays must outlive the work and stay unchanged),
  // with the t quantiles of `shared` where one is given and the term
  // columns of `columns` where they are of these points (each must outlive
  // the work).
  explicit StatisticsWork(const FitPoints& points, StudentTTable* shared = nullptr,
                          TermColumns* columns = nullptr);
  const FitPoints& points() const { return points_; }
  TermColumns& columns() { return *columns_; }
  // Student's t quantile of 0.975 for df degrees of freedom.
  double T975(int df);

  // Room for one fit's values, 0-based as ResidualStatistics takes them
  // (observed, fitted, weight) or 1-based (the rest).
  std::vector<double> observed, fitted, weight;
  std::vector<double> v;          // the weights of the fitted problem
  std::vector<double> predicted;  // the left-out predictions of PRESS
  std::vector<long double> fitted_t, residual_t, leverage;
  std::vector<int> guarded;

 private:
  FitPoints points_;
  TermColumns own_;
  TermColumns* columns_;
  StudentTTable* shared_;
  std::map<int, double> t975_;
};

}  // namespace velmor
