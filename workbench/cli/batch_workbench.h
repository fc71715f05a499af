#pragma once
// A workbench for commands run from scripts: started as the interactive
// program starts it, on a console without a terminal. Nothing it draws is
// shown; a task that waited for a key would end with platform::ScriptEnded,
// which the commands never let happen.

#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "workbench/session/session.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {

class BatchWorkbench {
 public:
  BatchWorkbench();
  BatchWorkbench(const BatchWorkbench&) = delete;
  BatchWorkbench& operator=(const BatchWorkbench&) = delete;

  Workbench& operator*() { return wb_; }
  Workbench* operator->() { return &wb_; }

 private:
  platform::HeadlessBackend backend_;
  platform::Console console_;
  Session wb_;
};

}  // namespace velmor::cli
