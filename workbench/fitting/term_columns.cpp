#include "workbench/fitting/term_columns.h"

#include <algorithm>
#include <cstddef>

#include "workbench/fitting/term_value.h"

namespace velmor {

TermColumns::TermColumns(const double* x, const double* y, int count)
    : x_(x), y_(y), count_(std::max(count, 0)) {}

const TermColumn& TermColumns::Term(int function, int xtran) {
  // Codes are small (functions below 64, transforms below 64).
  const int key = function * 64 + xtran;
  const auto found = terms_.find(key);
  if (found != terms_.end()) return found->second;
  TermColumn& c = terms_[key];
  const auto size = static_cast<std::size_t>(count_) + 1;
  c.value.assign(size, 0.0);
  c.said.assign(size, 0);
  for (int k = 1; k <= count_; ++k) {
    const auto K = static_cast<std::size_t>(k);
    bool flag = false;
    const TermValue u = TransformValue(xtran, x_[k], flag);
    const TermValue f = FunctionValue(function, u.value, flag);
    c.value[K] = f.value;
    if (flag) {
      c.said[K] = TermColumn::kFlagged;
      c.any_flagged = true;
    } else if (!u.usable || !f.usable) {
      c.said[K] = TermColumn::kUnusable;
    }
  }
  return c;
}

const TermColumn& TermColumns::Y(int ytran) {
  const auto found = ys_.find(ytran);
  if (found != ys_.end()) return found->second;
  TermColumn& c = ys_[ytran];
  const auto size = static_cast<std::size_t>(count_) + 1;
  c.value.assign(size, 0.0);
  c.said.assign(size, 0);
  for (int k = 1; k <= count_; ++k) {
    const auto K = static_cast<std::size_t>(k);
    bool flag = false;
    c.value[K] = TransformValue(ytran, y_[k], flag).value;
    if (flag) {
      c.said[K] = TermColumn::kFlagged;
      c.any_flagged = true;
    }
  }
  return c;
}

}  // namespace velmor
