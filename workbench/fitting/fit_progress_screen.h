#pragma once
// The fit progress screen: the title band, the search parameters, the
// examined-equations and time counters and the Active Window in which the
// best equation so far is shown; and the advice to use percent error when Y
// spans two or more decades.

#include <string>

#include "workbench/fitting/search_progress.h"

namespace velmor {

struct Workbench;
struct CandidateRow;

// With `full`, draws the whole progress screen; in every case the Active
// Window's interior (columns 2..79, rows 11..24) becomes the current window
// with the cursor on its first row.
void SearchScreen(Workbench& wb, const SearchProgress& progress, bool full);

// "1h 2m 3s" for 3723 seconds; minutes and hours only when above 0.
std::string ElapsedText(std::int32_t seconds);

// Writes the time elapsed since SearchStartTime and the projected total time
// into the counters box.
void ShowElapsedTime(Workbench& wb, const SearchProgress& progress);

// Writes candidate row `row` (equation, correlation figure, coefficients)
// and the names of the data columns into the current window.
void ShowCandidate(Workbench& wb, int row);
// The same for a row of no table (nullptr: only the column names).
void ShowCandidateRow(Workbench& wb, const CandidateRow* row);

// Under total error, when the Y data span two or more decades, asks whether
// to switch to percent error; SpanNoticeShown tells whether it asked.
void YSpanAdvice(Workbench& wb, SearchProgress& progress);

}  // namespace velmor
