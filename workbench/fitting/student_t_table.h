#pragma once
// Student's t quantile of 0.975 for each number of degrees of freedom met,
// formed once and shared: a batch of files of the same size asks for the
// same few, and each costs as much as the figures of a whole row. Safe to
// use from several threads at once.

#include <map>
#include <mutex>

namespace velmor {

class StudentTTable {
 public:
  // StudentTQuantile(0.975, df).
  double T975(int df);

 private:
  std::mutex mutex_;
  std::map<int, double> t975_;
};

}  // namespace velmor
