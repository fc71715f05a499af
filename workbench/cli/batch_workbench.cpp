#include "workbench/cli/batch_workbench.h"

#include "workbench/core/program.h"

namespace velmor::cli {

BatchWorkbench::BatchWorkbench() : console_(backend_), wb_(console_) {
  console_.SetSoundEnabled(false);
  StartWorkbench(wb_);
}

}  // namespace velmor::cli
