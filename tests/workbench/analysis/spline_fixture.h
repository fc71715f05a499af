#pragma once
// A workbench on the headless screen with the default transposes compiled,
// helpers to put points into the data table and to build and evaluate a
// spline from them.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/text/cp437.h"
#include "platform/text/headless_backend.h"
#include "platform/text/pc_keys.h"
#include "workbench/analysis/spline_build.h"
#include "workbench/analysis/spline_eval.h"
#include "workbench/core/workbench.h"
#include "workbench/equation/stored_formula.h"

namespace velmor::testing {

class SplineTest : public ::testing::Test {
 protected:
  SplineTest() : console(backend), wb(console) {
    wb.ui.Initialise();
    wb.ui.NormalColours();
    wb.ui.FullScreen();
    console.Screen().ClearWindow();
    CompileDefaultTransposes(wb);
  }

  // The data table's rows, X and Y, weight 1 unless given.
  void Points(std::initializer_list<std::pair<double, double>> points) {
    wb.PointCount = 0;
    for (const auto& [x, y] : points) {
      ++wb.PointCount;
      wb.DataSet[kColumnX][wb.PointCount] = x;
      wb.DataSet[kColumnY][wb.PointCount] = y;
      wb.DataSet[kColumnWeight][wb.PointCount] = 1.0;
    }
    wb.NoData = wb.PointCount == 0;
  }
  template <typename F>
  void PointsOf(std::initializer_list<double> xs, F f) {
    wb.PointCount = 0;
    for (double x : xs) {
      ++wb.PointCount;
      wb.DataSet[kColumnX][wb.PointCount] = x;
      wb.DataSet[kColumnY][wb.PointCount] = f(x);
      wb.DataSet[kColumnWeight][wb.PointCount] = 1.0;
    }
    wb.NoData = false;
  }

  // Runs a task until it returns (true) or waits for a key past the script.
  template <typename Task>
  bool Runs(Task task) {
    try {
      task();
      return true;
    } catch (const platform::ScriptEnded&) {
      return false;
    }
  }
  // Builds kind 'C', 'T' or 'P'; true when it returned without waiting.
  bool Build(int kind) {
    return Runs([&] { BuildSpline(wb, kind); });
  }
  double At(double x) { return EvaluateSpline(wb, x); }

  std::string Row(int r) const { return console.Screen().RowText(r); }
  std::string Cells(int r, int from, int to) const {
    std::string all;
    for (int c = from; c <= to; ++c)
      platform::AppendUtf8(all, platform::Cp437ToUnicode(console.Screen().At(c, r).ch));
    return all;
  }
  const platform::Cell& Cell(int c, int r) const { return console.Screen().At(c, r); }
  bool ScreenShows(const std::string& text) const {
    for (int r = 1; r <= 25; ++r)
      if (Row(r).find(text) != std::string::npos) return true;
    return false;
  }
  bool Highlighted(int c, int r) const { return Cell(c, r).Background() == 7; }

  void Key(int code) { backend.Press(code); }
  void Ext(int scan) { backend.PressExtended(scan); }
  void Type(const std::string& text) { backend.Type(text); }

  platform::HeadlessBackend backend;
  platform::Console console;
  Workbench wb;
};

}  // namespace velmor::testing
