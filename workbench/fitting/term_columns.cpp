#include "workbench/fitting/term_columns.h"

#include <algorithm>
#include <cstddef>

#include "workbench/fitting/term_value.h"

namespace velmor {

namespace {

// Fills c with point_value(k, flag) at points 1..count, noting for each
// point whether it raised the flag or gave an unusable stand-in.
template <typename PointValue>
void FillColumn(TermColumn& c, int count, PointValue point_value) {
  const auto size = static_cast<std::size_t>(count) + 1;
  c.value.assign(size, 0.0);
  c.said.assign(size, 0);
  for (int k = 1; k <= count; ++k) {
    const auto K = static_cast<std::size_t>(k);
    bool flag = false;
    const TermValue v = point_value(k, flag);
    c.value[K] = v.value;
    if (flag) {
      c.said[K] = TermColumn::kFlagged;
      c.any_flagged = true;
    } else if (!v.usable) {
      c.said[K] = TermColumn::kUnusable;
    }
  }
}

}  // namespace

TermColumns::TermColumns(const double* x, const double* y, int count)
    : x_(x), y_(y), count_(std::max(count, 0)) {}

const TermColumn& TermColumns::Term(int function, int xtran) {
  // Codes are small (functions below 64, transforms below 64).
  const int key = function * 64 + xtran;
  const auto found = terms_.find(key);
  if (found != terms_.end()) return found->second;
  TermColumn& c = terms_[key];
  FillColumn(c, count_, [&](int k, bool& flag) {
    const TermValue u = TransformValue(xtran, x_[k], flag);
    const TermValue f = FunctionValue(function, u.value, flag);
    return TermValue{f.value, u.usable && f.usable};
  });
  return c;
}

const TermColumn& TermColumns::Y(int ytran) {
  const auto found = ys_.find(ytran);
  if (found != ys_.end()) return found->second;
  TermColumn& c = ys_[ytran];
  // A Y value notes only whether it raised the flag.
  FillColumn(c, count_, [&](int k, bool& flag) {
    return TermValue{TransformValue(ytran, y_[k], flag).value, true};
  });
  return c;
}

}  // namespace velmor
