/*
 * Paints one notice page from the bad-item lists of an already screened plan: a framed heading,
 * then up to three boxes side by side that turn the listed codes into names, followed by a wait
 * for a key.
 */
#include "workbench/fitting/search_data_notice.h"

#include <string>
#include <string_view>

#include "workbench/fitting/catalogue.h"
#include "workbench/fitting/search_plan.h"
#include "workbench/screen/toolkit.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

// A framed list titled `title` over columns left..left+25 of rows 8 to 22.
template <typename Name, std::size_t N>
void BadItemBox(Toolkit& ui, int left, const std::string& title, const std::array<int, N>& codes,
                int count, Name name) {
  // The column stays blank; the other boxes keep their fixed places.
  if (count == 0) return;
  auto& s = ui.Screen();
  s.SetWindow(left, 8, left + 25, 22);
  ui.DrawBox(kFrameSingle, true);
  s.GotoXY(1, 2);
  ui.CentreText(title);
  // The code lists start at 1. Item i goes on row 3 + i of a window 15 rows high, so item 11 lands
  // on row 14, the last row inside the frame.
  for (int i = 1; i <= count; ++i) {
    s.GotoXY(3, 3 + i);
    s.Write(std::string(name(codes[static_cast<std::size_t>(i)])));
  }
  ui.FullScreen();
}

}  // namespace

void ShowSearchDataErrors(Workbench& wb, const SearchPlan& plan) {
  if (!plan.MathErrorsFound()) return;
  Toolkit& ui = wb.ui;
  auto& s = ui.Screen();
  ui.NormalColours();
  ui.FullScreen();
  ui.DrawBox(kFrameDouble, false);
  s.GotoXY(1, 2);
  ui.CentreText("Math Errors Occur With Present X,Y Data");
  s.GotoXY(1, 5);
  ui.CentreText("The Following Functions or Data Transforms");
  s.GotoXY(1, 6);
  ui.CentreText("May Not Be Used With Present X,Y Values");
  BadItemBox(ui, 2, "Functions", plan.BadFunction, plan.BadFunctionCount, FunctionName);
  BadItemBox(ui, 28, "X Transforms", plan.BadXtran, plan.BadXtranCount, XtranName);
  BadItemBox(ui, 54, "Y Transforms", plan.BadYtran, plan.BadYtranCount, YtranName);
  ui.Warble();
  ui.HitKeyToContinue();
  ui.FullScreen();
}

}  // namespace velmor
