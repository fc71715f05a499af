/*
 * Writes the picture of a fit along one of two paths. The workbench style draws on a graphics
 * device and writes its screen as PNG. The report style builds a figure from the workbench,
 * renders it to bytes and only then saves them, so a figure that cannot be built or drawn reaches
 * no file. Both paths explain a failure through problem.
 */
#include "workbench/cli/plot_picture.h"

#include "platform/graphics/graphics_device.h"
#include "platform/graphics/png_writer.h"
#include "workbench/cli/command_outputs.h"
#include "workbench/plot/draw_plot.h"
#include "workbench/report/report_figure.h"
#include "workbench/report_files/cairo_figure.h"
#include "workbench/state/workbench.h"

namespace velmor::cli {
namespace {

// Changes the workbench: the menu choice set here is not put back afterwards.
bool WriteWorkbenchPicture(Workbench& wb, const std::string& path, std::string& problem) {
  // The plot after Math Operation / CurveFit shows the fitted equation.
  wb.MenuGroup = 'M';
  wb.MenuChoice = 'C';
  platform::GraphicsDevice device;
  if (!DrawPlot(wb, device)) {
    problem = "nothing to plot";
    return false;
  }
  // A math error flagged by the end of the drawing is not carried on in the workbench.
  wb.MathErrorFlag = false;
  const std::string failure = platform::WritePngFile(device.Screen(), path);
  if (failure.empty()) return true;
  // Worded as every other file the commands fail to write.
  problem = "cannot write: " + failure;
  return false;
}

report::FigureFormat FigureFormatOf(PlotFormat format) {
  switch (format) {
    case PlotFormat::kSvg:
      return report::FigureFormat::kSvg;
    case PlotFormat::kPdf:
      return report::FigureFormat::kPdf;
    case PlotFormat::kPng:
      // PNG shares the final return, which gives the function a result after the switch too.
      break;
  }
  return report::FigureFormat::kPng;
}

}  // namespace

bool WritePlotPicture(Workbench& wb, const PlotRequest& request, const std::vector<double>& sigma,
                      std::string& problem) {
  if (request.workbench_style) return WriteWorkbenchPicture(wb, request.path, problem);
  report::FigureOptions options;
  options.band = request.band;
  options.residuals = request.residuals;
  options.log_x = request.log_x;
  options.log_y = request.log_y;
  options.curves = request.curves;
  options.sigma = sigma;
  options.weighted_user_fit = request.weighted_user_fit;
  options.absolute_sigma = request.absolute_sigma;
  report::Figure figure;
  if (!report::BuildFigure(wb, options, figure)) {
    problem = "nothing to plot";
    return false;
  }
  std::string bytes, error;
  if (!report::RenderFigure(figure, FigureFormatOf(request.format), request.size, bytes, error)) {
    problem = "cannot draw: " + error;
    return false;
  }
  // A failure that opens with the path loses that prefix: for "a.png", the text "a.png: disk full"
  // becomes "disk full".
  std::string failure = SaveCommandOutput(request.path, bytes);
  if (failure.empty()) return true;
  // The caller names the file.
  if (failure.rfind(request.path + ": ", 0) == 0) failure.erase(0, request.path.size() + 2);
  problem = failure;
  return false;
}

}  // namespace velmor::cli
