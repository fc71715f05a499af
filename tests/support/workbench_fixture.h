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
  // Five points of y = x^2 (x = 1..5, weight 1) in the data table.
  void FivePointsOfASquare() {
    for (int i = 1; i <= 5; ++i) {
      wb.DataSet[kColumnX][i] = i;
      wb.DataSet[kColumnY][i] = i * i;
      wb.DataSet[kColumnWeight][i] = 1;
    }
    wb.PointCount = 5;
    wb.NoData = false;
  }
};

}  // namespace velmor::testing
