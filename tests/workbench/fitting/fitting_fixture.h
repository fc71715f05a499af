#pragma once
// A workbench on the headless screen with the default transposes compiled
// and helpers to fill the data table, build the working data set and put
// linear combinations into the candidate table or the search definition.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/headless_workbench.h"
#include "workbench/equation/stored_formula.h"
#include "workbench/equation/work_data.h"
#include "workbench/state/workbench.h"

namespace velmor::testing {

// A term as function code / X transform code.
struct Term {
  int function;
  int xtran;
};

class FittingTest : public HeadlessWorkbench {
 protected:
  FittingTest() {
    wb.ui.Initialise();
    wb.ui.NormalColours();
    wb.ui.FullScreen();
    console.Screen().ClearWindow();
    CompileDefaultTransposes(wb);
  }

  // The data table (X, Y, weight) and the working data set built from it.
  void Points(std::initializer_list<std::pair<double, double>> points) {
    std::vector<std::array<double, 3>> rows;
    for (const auto& [x, y] : points) rows.push_back({x, y, 1.0});
    Weighted(rows);
  }
  void Weighted(const std::vector<std::array<double, 3>>& rows) {
    wb.PointCount = 0;
    for (const auto& [x, y, w] : rows) {
      ++wb.PointCount;
      wb.DataSet[kColumnX][wb.PointCount] = x;
      wb.DataSet[kColumnY][wb.PointCount] = y;
      wb.DataSet[kColumnWeight][wb.PointCount] = w;
    }
    wb.NoData = wb.PointCount == 0;
    PrepareWorkData(wb, wb, wb, wb);
  }
  template <typename F>
  void PointsOf(std::initializer_list<double> xs, F f) {
    std::vector<std::array<double, 3>> rows;
    for (double x : xs) rows.push_back({x, f(x), 1.0});
    Weighted(rows);
  }

  // Candidate row `row` := ytran(y) = sum coef[i] * term[i]; the table grows
  // to take it in.
  void Candidate(int row, int ytran, std::initializer_list<Term> terms,
                 std::initializer_list<double> coefs = {}) {
    CandidateRow& r = wb.Candidates[row];
    r = CandidateRow{};
    r.Ytran = ytran;
    int i = 0;
    for (const Term& t : terms) {
      ++i;
      r.Function[i] = t.function;
      r.Xtran[i] = t.xtran;
    }
    r.Nterms = i;
    i = 0;
    for (double c : coefs) r.Coef[++i] = c;
    if (wb.CandidateCount < row) wb.CandidateCount = row;
  }

  // The search definition: only these functions, X transforms and Y
  // transforms are active, with these limits on the number of terms.
  void Define(std::initializer_list<int> functions, std::initializer_list<int> xtrans,
              std::initializer_list<int> ytrans, int min_terms, int max_terms) {
    SearchDefinition& d = wb.Search;
    d.FunctionActive = {};
    d.XtranActive = {};
    d.YtranActive = {};
    for (int f : functions) d.FunctionActive[static_cast<std::size_t>(f)] = true;
    for (int x : xtrans) d.XtranActive[static_cast<std::size_t>(x)] = true;
    for (int y : ytrans) d.YtranActive[static_cast<std::size_t>(y)] = true;
    d.MinTerms = min_terms;
    d.MaxTerms = max_terms;
  }

  // The trial equation := ytran(y) = sum of the terms.
  void Trial(int ytran, std::initializer_list<Term> terms) {
    wb.Trial.TrialYtran = ytran;
    int i = 0;
    for (const Term& t : terms) {
      ++i;
      wb.Trial.TrialFunction[i] = t.function;
      wb.Trial.TrialXtran[i] = t.xtran;
    }
    wb.Trial.TrialNterms = i;
  }
};

}  // namespace velmor::testing
