#pragma once
// The whole program on a headless console: keys are scripted, the program
// runs until Quit or until the script runs out at a key wait, and the test
// reads the screen it left.

#include "support/headless_workbench.h"
#include "workbench/core/program.h"

namespace velmor::testing {

class WorkbenchTest : public HeadlessWorkbench {
 protected:
  // Runs velmor from its start; true when it ended through Quit.
  bool Run() {
    return Runs([&] { RunVelmor(wb); });
  }
  // Runs the main loop of an already started workbench.
  bool Continue() {
    return Runs([&] { MainLoop(wb); });
  }
};

}  // namespace velmor::testing
