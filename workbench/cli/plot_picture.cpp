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
  problem = platform::WritePngFile(device.Screen(), path);
  return problem.empty();
}

}  // namespace velmor::cli
