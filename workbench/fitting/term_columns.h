#pragma once
// The values of catalogue terms and Y transforms at every point of one data
// set, each formed once. The common forms fit, measure and report up to 36
// combinations of the same few terms (x, 1/x, ln x, ...) over the same
// points; each of them reads the columns instead of forming every value
// again. A column holds exactly the values TermAt and TransformValue give,
// and what they said of each point, so a reader gets the same results and
// flags as a caller of those functions.

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace velmor {

struct TermColumn {
  // What a point's value said, as bits.
  static constexpr std::uint8_t kFlagged = 1;   // the guarded arithmetic raised the flag
  static constexpr std::uint8_t kUnusable = 2;  // a stand-in value without the flag
  std::vector<double> value;                    // 1..count
  std::vector<std::uint8_t> said;               // 1..count
  bool any_flagged = false;                     // some point raised the flag
  bool Guarded(int k) const { return said[static_cast<std::size_t>(k)] != 0; }
  bool Flagged(int k) const { return (said[static_cast<std::size_t>(k)] & kFlagged) != 0; }
};

class TermColumns {
 public:
  // The points x[1..count] and y[1..count]; the arrays must outlive the
  // columns and stay unchanged.
  TermColumns(const double* x, const double* y, int count);
  int count() const { return count_; }
  // True when the columns are of these points.
  bool Of(const double* x, const double* y, int count) const {
    return x == x_ && y == y_ && std::max(count, 0) == count_;
  }
  // function(transform(x)) at every point, as TermAt; Unusable as
  // TransformValue and FunctionValue say (a function's stand-in value).
  const TermColumn& Term(int function, int xtran);
  // The forward Y transform of y at every point, as TransformValue.
  const TermColumn& Y(int ytran);

 private:
  const double* x_;
  const double* y_;
  int count_;
  std::map<int, TermColumn> terms_;  // by function and X transform
  std::map<int, TermColumn> ys_;     // by Y transform
};

}  // namespace velmor
