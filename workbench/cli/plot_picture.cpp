#include "workbench/cli/plot_picture.h"

#include "platform/graphics/graphics_device.h"
#include "platform/graphics/png_writer.h"
#include "workbench/plot/draw_plot.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {

bool WritePlotPicture(Workbench& wb, const std::string& path, std::string& problem) {
  // The plot after Math Operation / CurveFit shows the fitted equation.
  wb.MenuGroup = 'M';
  wb.MenuChoice = 'C';
  platform::GraphicsDevice device;
  if (!DrawPlot(wb, device)) {
    problem = "nothing to plot";
    return false;
  }
  wb.MathErrorFlag = false;
  const std::string failure = platform::WritePngFile(device.Screen(), path);
  if (failure.empty()) return true;
  // Worded as every other file the commands fail to write.
  problem = "cannot write: " + failure;
  return false;
}

}  // namespace velmor::cli
