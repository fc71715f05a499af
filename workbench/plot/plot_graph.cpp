/*
 * Runs one requested plot from start to finish: a sizing notice, the graphics start if still
 * untried, preparation, drawing and the wait for a key. Logarithm and math errors met on the way
 * are kept in flags and reported only once the text screen is back.
 */
#include "workbench/plot/plot_graph.h"

#include <string>

#include "platform/graphics/graphics_device.h"
#include "workbench/plot/draw_plot.h"
#include "workbench/plot/plot_display.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {

namespace {

void NoGraphicsNotice(Workbench& wb) {
  wb.ui.FillMenuLines({" ", " NO GRAPHICS DRIVER FILES FOUND ", " ", "( *.bgi files)", "",
                       "This can be corrected by quitting Velmor",
                       "and restarting it from the subdirectory or",
                       "floppy disc which contains the graphics drivers",
                       "(ie. the file names which end with .BGI)", ""});
  wb.ui.ShowNotice(kFrameSolid, false);
  // Drops the request, as PlotGraph does not try the graphics start again after a failure.
  wb.PlotRequest = false;
  wb.ui.Beep();
  wb.ui.HitKeyToContinue();
}

void IllegalValuesNotice(Workbench& wb) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.FillMenu("FATAL ERROR", {" ", "Logarithms of numbers <= 0", "    Are NOT Allowed", " ",
                              "Negative numbers to Non-integer", " powers Are NOT Allowed", " "});
  ui.ShowNotice(kFrameSolid, true);
  ui.Beep();
  ui.HitKeyToContinue();
  ui.FullScreen();
  ui.Screen().ClearWindow();
}

}  // namespace

void InitGraphics(Workbench& wb) {
  const int code = wb.Graphics.Start();
  wb.Layout.GraphicsAvailable = code == platform::kGraphicsOk;
  if (!wb.Layout.GraphicsAvailable) {
    auto& ui = wb.ui;
    ui.FullScreen();
    ui.Screen().GotoXY(1, 1);
    ui.Screen().WriteLine("Graphics Error: " + wb.Graphics.ResultText(code));
    ui.Screen().WriteLine("Program aborted...");
  }
  // Cleared on failure too, so PlotGraph starts graphics once and later plots go by
  // GraphicsAvailable alone.
  wb.Layout.GraphicsUntried = false;
}

void PlotGraph(Workbench& wb) {
  // Reset before the early return, so an error from an earlier plot does not linger.
  wb.Layout.LogError = false;
  if (!wb.PlotRequest) return;
  auto& ui = wb.ui;
  ui.FillMenuLines({" ", " Sizing Graphic Display ", " "});
  ui.ShowNotice(kFrameDouble, false);
  if (wb.Layout.GraphicsUntried) InitGraphics(wb);
  if (!wb.Layout.GraphicsAvailable) {
    NoGraphicsNotice(wb);
    return;
  }
  if (!PreparePlot(wb)) return;
  wb.ui.GraphicsActive = true;
  DrawPreparedPlot(wb, wb.Graphics);
  ShowGraphicsScreen(wb);
  wb.ui.GraphicsActive = false;
  wb.PlotRequest = false;
  // Comes last because ShowGraphicsScreen has by then returned to the text screen, where the
  // notice can be read.
  if (wb.Layout.LogError || wb.MathErrorFlag) IllegalValuesNotice(wb);
}

}  // namespace velmor
