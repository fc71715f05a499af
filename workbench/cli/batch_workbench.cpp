#include "workbench/cli/batch_workbench.h"

#include "platform/text/date_setting.h"
#include "workbench/core/program.h"

namespace velmor::cli {

BatchWorkbench::BatchWorkbench() : console_(backend_), wb_(console_) {
  console_.SetSoundEnabled(false);
  // The plot's date line shows today, as in the interactive program.
  backend_.SetToday(platform::DateSettingFromEnvironment().value_or(platform::SystemDate()));
  StartWorkbench(wb_);
}

}  // namespace velmor::cli
