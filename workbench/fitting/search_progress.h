#pragma once
// The counters of a running fit, shared by the common-form fit and the
// exhaustive search: how many equations were examined out of how many, when
// the fit started, and the term limits the progress screen reports.

#include <cstdint>

#include "platform/system/clock_reading.h"

namespace velmor {

struct SearchProgress {
  // 64 bits: a large search has more equations than 32 bits count.
  std::int64_t EquationsExamined = 0;
  std::int64_t EquationsToExamine = 0;
  platform::TimeOfDay SearchStartTime;
  // The term limits of the exhaustive search, shown on the progress screen.
  int MinTerms = 1;
  int MaxTerms = 3;
  // The fit is the common-form fit (the screen's title says so).
  bool CommonForms = true;
  // The Y-span advice drew its notice over the progress screen.
  bool SpanNoticeShown = false;
};

}  // namespace velmor
