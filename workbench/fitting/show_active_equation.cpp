/*
 * Draws the active equation in a box on a reverse-coloured band, with a second box below for its
 * constants and figures. ShowActiveEquation first settles the text and, for a linear combination,
 * the candidate row. Layout then pads or splits the text and gives the width that centres the box,
 * and FillConstants fills the rows of the second box. Both boxes are built in the same menu fields
 * of wb.ui, so the first must be drawn before the second is filled.
 */
#include "workbench/fitting/show_active_equation.h"

#include <algorithm>
#include <string>

#include "workbench/fitting/equation_text.h"
#include "workbench/fitting/quality_figures.h"
#include "workbench/numeric/number_format.h"
#include "workbench/numeric/number_menu.h"
#include "workbench/numeric/task_notices.h"
#include "workbench/state/workbench.h"

namespace velmor {
namespace {

constexpr int kCentredWidth = 60;
constexpr int kLineWidth = 72;
constexpr int kMaxLine = 76;

// The equation as one or two lines, and the width that places their box.
struct EquationLines {
  std::string first, second;
  int width = 0;
};

// Text under 60 characters is padded to a fixed width, 60 to 72 characters stay as they are, and
// anything longer is split in two.
EquationLines Layout(const std::string& text) {
  const int length = static_cast<int>(text.size());
  EquationLines lines;
  if (length > kLineWidth) {
    // Split before the last coefficient, sign or blank of the first 72.
    int p = kLineWidth;
    for (int q = kLineWidth; q >= 1; --q) {
      const char ch = text[q - 1];
      if (ch == 'c' || ch == 'C' || ch == '+' || ch == ' ') {
        p = q;
        break;
      }
    }
    lines.first = text.substr(0, p - 1);
    // The split character opens the second line: with the last match a '+' at position 70, the
    // first line keeps 69 characters and the second is three blanks and the rest from the '+'. At
    // most 73 characters of the equation fit there; what follows is dropped.
    lines.second = ("   " + text.substr(p - 1)).substr(0, kMaxLine);
    lines.width = p;
  } else if (length < kCentredWidth) {
    // The 12 characters of "Spline Curve" get 24 blanks on each side.
    const std::string pad((kCentredWidth - length) / 2, ' ');
    lines.first = pad + text + pad;
    lines.width = kCentredWidth;
  } else {
    lines.first = text;
    lines.width = length;
  }
  return lines;
}

// The rows of the constants box; false when it has none.
bool FillConstants(Workbench& wb, int row) {
  Toolkit& ui = wb.ui;
  int n = 0;
  const auto add_number = [&](const std::string& name, double value) {
    ++n;
    ui.MenuText[n] = name;
    SetMenuValueNumber(ui, n, value);
  };
  const auto add_text = [&](const std::string& name, const std::string& value) {
    ++n;
    ui.MenuText[n] = name;
    ui.MenuValue[n] = value;
  };

  if (wb.EquationKind == kLinearCombination) {
    const CandidateRow& r = wb.Candidates[row];
    for (int i = 1; i <= std::clamp(r.Nterms, 0, kMaxTerms); ++i)
      add_number("c" + std::to_string(i), r.Coef[i]);
  } else if (wb.EquationKind == kUserDefined) {
    // Unused constants take no row: with only C0 and C3 in use, they fill rows 1 and 2.
    for (int k = 0; k < kConstants; ++k)
      if (wb.ConstantUsedSaved[k]) add_number("C" + std::to_string(k), wb.UserConstant[k]);
  }
  if (!wb.NoData) {
    add_text("X", wb.VariableName[std::clamp(wb.IndependentVar, 1, 2)]);
    add_text("Y", wb.VariableName[std::clamp(wb.DependentVar, 1, 2)]);
    if (wb.YdataTranspose != "Y") add_text("transposed Y =", wb.YdataTranspose);
    if (wb.XdataTranspose != "X") add_text("transposed X =", wb.XdataTranspose);
    if (wb.EquationKind == kLinearCombination || wb.EquationKind == kUserDefined) {
      // The figures are formed afresh in wb.Trial, so drawing the header replaces what it held.
      ActiveEquationStatistics(wb, ActiveEquationOf(wb), wb.Trial, wb, row);
      add_number("Corr Co", wb.Trial.TrialCorrCoeff);
      add_number("%Corr Co", wb.Trial.TrialPctCorr);
      add_number("Stan Dev", wb.Trial.TrialStdDev);
    }
  }
  ui.MenuCount = n;
  return n > 0;
}

}  // namespace

bool ShowActiveEquation(Workbench& wb, bool constants_left) {
  Toolkit& ui = wb.ui;
  auto& s = ui.Screen();
  int row = 1;
  std::string text;
  if (wb.EquationKind == kLinearCombination) {
    row = wb.DisplayCurveCount > 0 ? wb.EquationPointer[1] : 1;
    if (wb.CandidateCount < 1) {
      NoEquationNotice(wb);
      return false;
    }
    // The row is checked before EquationText reads it and before the screen is cleared.
    if (row < 1 || row > wb.CandidateCount) return false;
    text = EquationText(wb, row);
  } else if (wb.EquationKind == kUserDefined) {
    text = "Y = " + wb.UserEquation;
  } else {
    text = "Spline Curve";
  }

  const EquationLines lines = Layout(text);
  const int band = lines.second.empty() ? 5 : 6;
  ui.NormalColours();
  ui.FullScreen();
  s.ClearWindow();
  s.SetWindow(1, 1, 80, band);
  ui.ReverseColours();
  s.ClearWindow();
  ui.NormalColours();
  ui.FullScreen();

  ui.FillMenuLines({lines.first, lines.second});
  if (lines.second.empty()) ui.MenuCount = 1;
  s.GotoXY((76 - lines.width) / 2, 1);
  ui.ShowListBox(kFrameSingle);
  ui.FullScreen();

  if (FillConstants(wb, row)) {
    ui.MenuTitle = "Equation Constants";
    s.GotoXY(constants_left ? 27 : 70, 6);
    // Set for this one draw and reset after it, so that the next box does not inherit a value
    // column.
    ui.MenuHasValues = true;
    ui.DrawMenuBox(kFrameSingle);
    ui.MenuHasValues = false;
    ui.FullScreen();
  }
  return true;
}

}  // namespace velmor
