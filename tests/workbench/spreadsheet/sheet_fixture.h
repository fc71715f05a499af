#pragma once
// The spreadsheet editor on the headless screen: a workbench with the
// default transposes compiled, points put straight into the DataSet, keys
// scripted, and the 80x25 cells read back.

#include <initializer_list>
#include <string>
#include <utility>

#include "support/headless_workbench.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/spreadsheet/spreadsheet_editor.h"
#include "workbench/state/workbench.h"

namespace velmor::testing {

namespace key = platform::key;

class SheetTest : public HeadlessWorkbench {
 protected:
  SheetTest() {
    wb.ui.Initialise();
    wb.ui.NormalColours();
    CompileDefaultTransposes(wb);
  }

  // Runs the editor: true when it returned, false when it waits for a key
  // past the end of the script.
  bool Edit() {
    try {
      SpreadsheetEditor(wb);
      return true;
    } catch (const platform::ScriptEnded&) {
      return false;
    }
  }

  // Points (x data, y data) with weight 1.0, as a data file would leave them.
  void Points(std::initializer_list<std::pair<double, double>> points) {
    wb.PointCount = 0;
    for (const auto& [x, y] : points) {
      ++wb.PointCount;
      wb.DataSet[kColumnX][static_cast<std::size_t>(wb.PointCount)] = x;
      wb.DataSet[kColumnY][static_cast<std::size_t>(wb.PointCount)] = y;
      wb.DataSet[kColumnWeight][static_cast<std::size_t>(wb.PointCount)] = 1.0;
    }
    wb.NoData = wb.PointCount == 0;
  }
  // Points 1..n = (k, 10 k).
  void CountedPoints(int n) {
    wb.PointCount = n;
    for (int k = 1; k <= n; ++k) {
      wb.DataSet[kColumnX][static_cast<std::size_t>(k)] = k;
      wb.DataSet[kColumnY][static_cast<std::size_t>(k)] = 10.0 * k;
      wb.DataSet[kColumnWeight][static_cast<std::size_t>(k)] = 1.0;
    }
    wb.NoData = n == 0;
  }
  double X(int i) const { return wb.DataSet[kColumnX][static_cast<std::size_t>(i)]; }
  double Y(int i) const { return wb.DataSet[kColumnY][static_cast<std::size_t>(i)]; }
  double W(int i) const { return wb.DataSet[kColumnWeight][static_cast<std::size_t>(i)]; }

  bool Reverse(int c, int r) const {
    return At(c, r).Background() == 7 && At(c, r).Foreground() == 0;
  }
  bool Normal(int c, int r) const {
    return At(c, r).Background() == 1 && At(c, r).Foreground() == 15;
  }
  // The point index the status line shows, 0 when it is blank.
  int StatusIndex() const {
    const std::string number = Cells(25, 2, 4);
    return number == "   " ? 0 : std::stoi(number);
  }

  // A typed entry ended by Enter.
  void Enter(const std::string& text) {
    backend.Type(text);
    backend.Press(key::kEnter);
  }
};

}  // namespace velmor::testing
