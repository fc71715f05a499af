/*
 * Explains each common form that is absent from the candidate table. LeftOutForms goes through the
 * forms by number from 1, IsRanked looks each one up among the candidate rows, and WhyLeftOut
 * replays the transforms of a missing one over the working points. Nothing is stored: the answer
 * comes from the workbench as it stands.
 */
#include "workbench/cli/left_out_forms.h"

#include <algorithm>
#include <cstdio>

#include "workbench/fitting/catalogue.h"
#include "workbench/fitting/common_forms.h"
#include "workbench/fitting/term_value.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {
namespace {

std::string Number(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", x);
  return text;
}

bool IsRanked(const Workbench& wb, const CommonForm& form) {
  // The clamp keeps r inside the table whatever the count says. Rows and their term arrays count
  // from 1, a form's terms from 0, hence the i - 1 below; the terms must agree in order too.
  for (int r = 1; r <= std::clamp(wb.CandidateCount, 0, kCandidateRows); ++r) {
    const CandidateRow& row = wb.Candidates[static_cast<std::size_t>(r)];
    bool same = row.Ytran == form.Ytran && row.Nterms == form.Nterms;
    for (int i = 1; same && i <= form.Nterms; ++i)
      same = row.Function[static_cast<std::size_t>(i)] == form.Function[i - 1] &&
             row.Xtran[static_cast<std::size_t>(i)] == form.Xtran[i - 1];
    if (same) return true;
  }
  return false;
}

std::string WhyLeftOut(const Workbench& wb, const CommonForm& form) {
  for (int k = 1; k <= std::clamp(wb.WorkCount, 0, PointCapacity(wb)); ++k) {
    const double x = wb.WorkX[static_cast<std::size_t>(k)];
    const double y = wb.WorkY[static_cast<std::size_t>(k)];
    bool flag = false;
    // Y is tried before the X transforms, so a point that fails both is reported for Y.
    if (!TransformValue(form.Ytran, y, flag).usable)
      return std::string(YtranName(form.Ytran)) + " cannot be computed at point " +
             std::to_string(k) + " (y = " + Number(y) + ")";
    for (int i = 0; i < form.Nterms; ++i) {
      flag = false;
      if (!TransformValue(form.Xtran[i], x, flag).usable)
        return std::string(XtranName(form.Xtran[i])) + " cannot be computed at point " +
               std::to_string(k) + " (x = " + Number(x) + ")";
    }
  }
  // Reached by elimination: no system is solved here.
  return "its least-squares system cannot be solved on these data (or overflows)";
}

}  // namespace

std::vector<std::string> LeftOutForms(const Workbench& wb) {
  std::vector<std::string> lines;
  for (int k = 1; k <= kCommonForms; ++k) {
    const CommonForm& form = CommonFormAt(k);
    if (!IsRanked(wb, form)) lines.push_back(std::string(form.Name) + ": " + WhyLeftOut(wb, form));
  }
  return lines;
}

}  // namespace velmor::cli
