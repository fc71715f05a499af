#include "workbench/core/pending_tasks.h"

#include "workbench/state/workbench.h"

namespace velmor {

// The plot display consumes the request.
void PlotGraph(Workbench& wb) {
  wb.PlotRequest = false;
}
void ModifyPlotAxes(Workbench&) {}
void PlotLabels(Workbench&) {}
void ExhaustiveSearch(Workbench&) {}

}  // namespace velmor
