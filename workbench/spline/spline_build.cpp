/*
 * Puts one spline build on the screen: the box is drawn first, the fit then runs without touching
 * the screen, and a shortage of points brings up a notice.
 */
#include "workbench/spline/spline_build.h"

#include <string>

#include "workbench/screen/toolkit.h"
#include "workbench/spline/spline_from_data.h"
#include "workbench/state/workbench.h"

namespace velmor {

namespace {

// The line of the notice that names the kind.
const char* KindLine(SplineKind kind) {
  switch (kind) {
    case SplineKind::kPointToPoint:
      return "for Point-to-Point lines";
    case SplineKind::kTensioned:
      return "for Tensioned Spline";
    case SplineKind::kCubic:
      return "for Cubic Spline";
  }
  return "for Cubic Spline";
}

// The notice for a point count the kind cannot take.
void PointCountNotice(Workbench& wb, SplineKind kind, const SplineBuild& build) {
  const char* kind_line = KindLine(kind);
  const std::string count_line = "greater than or equal to " + std::to_string(build.least);
  auto& ui = wb.ui;
  // Clears the inside of the screen but leaves its outermost rows and columns, where a frame may
  // stand.
  ui.Screen().SetWindow(2, 2, 79, 24);
  ui.Screen().ClearWindow();
  ui.FillMenu("FATAL ERROR", {"Number of data points must be", count_line, kind_line});
  ui.ShowNotice(kFrameSolid, true);
  ui.Beep();
  ui.HitKeyToContinue();
}

}  // namespace

void BuildSpline(Workbench& wb, SplineKind kind) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.Screen().GotoXY(35, 20);
  ui.FillMenuLines({" Working "});
  ui.ReverseColours();
  ui.ShowListBox(kFrameDouble);
  ui.NormalColours();

  // The Workbench serves as table, settings, working data, spline tables, equation and flags at
  // once.
  const SplineBuild build = BuildSplineFromData(wb, wb, wb, wb, wb, wb, kind);
  // Points are counted after the merge: five rows holding two pairs of equal X leave three, too
  // few for a cubic.
  if (build.TooFewPoints()) PointCountNotice(wb, kind, build);
}

}  // namespace velmor
