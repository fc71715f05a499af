// The working data set built through the transposes, its ranges and
// weights, and the stable sort by X.

#include "workbench/equation/work_data.h"

#include <vector>

#include "equation_fixture.h"
#include "workbench/equation/stored_formula.h"

namespace velmor::testing {
namespace {

// The values go into the X, Y and weight columns in this order, so {2, 10, 1} means X 2, Y 10,
// weight 1.
struct Row {
  double x, y, w;
};

class WorkDataTest : public EquationTest {
 protected:
  // PrepareWorkData evaluates the transposes stored in the workbench, so they must be compiled
  // before a test body first calls it.
  WorkDataTest() { CompileDefaultTransposes(wb); }

  // The tables count from 1: rows[0] lands in slot 1 and slot 0 is left alone. Only PointCount
  // marks the end, so a shorter set leaves older values beyond it, and an empty one empties the
  // table by its count alone.
  void SetRows(const std::vector<Row>& rows) {
    wb.PointCount = static_cast<int>(rows.size());
    for (int i = 1; i <= wb.PointCount; ++i) {
      wb.DataSet[kColumnX][i] = rows[i - 1].x;
      wb.DataSet[kColumnY][i] = rows[i - 1].y;
      wb.DataSet[kColumnWeight][i] = rows[i - 1].w;
    }
  }
  // Takes slots 1 to WorkCount only, so neither slot 0 nor weights left over from a longer set
  // enter a comparison.
  std::vector<double> WorkW() const {
    return std::vector<double>(wb.WorkW.begin() + 1, wb.WorkW.begin() + 1 + wb.WorkCount);
  }
};

TEST_F(WorkDataTest, DefaultTransposesCopyTheColumnsAndSetTheRanges) {
  EXPECT_EQ(wb.XdataTranspose, "X");
  EXPECT_EQ(wb.YdataTranspose, "Y");
  EXPECT_FALSE(wb.CompileError);
  SetRows({{0.1, -3.0, 1.0}, {2.5, 0.0, 2.0}, {-7.25, 0.3, 1.0}});
  // The workbench stands in for all four records here: data table, equation, work data and flags.
  // The last test passes them as separate objects.
  PrepareWorkData(wb, wb, wb, wb);
  ASSERT_EQ(wb.WorkCount, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(wb.WorkX[i], wb.DataSet[kColumnX][i]);
    EXPECT_EQ(wb.WorkY[i], wb.DataSet[kColumnY][i]);
  }
  EXPECT_EQ(WorkW(), (std::vector<double>{1.0, 2.0, 1.0}));
  EXPECT_EQ(wb.WorkXmin, -7.25);
  EXPECT_EQ(wb.WorkXmax, 2.5);
  EXPECT_EQ(wb.WorkYmin, -3.0);
  EXPECT_EQ(wb.WorkYmax, 0.3);
  // The zero Y counts for the ranges but not for the absolute extremes.
  EXPECT_EQ(wb.WorkYAbsMax, 3.0);
  EXPECT_EQ(wb.WorkYAbsMinNonzero, 0.3);
  EXPECT_FALSE(wb.MathErrorFlag);
}

TEST_F(WorkDataTest, TransposesUseTheIndependentColumnAsX) {
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kXTranspose, "x"));
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kYTranspose, "y/x"));
  SetRows({{10.0, 2.0, 1.0}});
  // X in a formula means the independent column, whichever that is. With the columns swapped, X is
  // 2.0 and Y is 10.0, so y/x gives 5.0; with the default columns it would give 0.2.
  wb.IndependentVar = 2;
  wb.DependentVar = 1;
  PrepareWorkData(wb, wb, wb, wb);
  EXPECT_EQ(wb.WorkX[1], 2.0);
  EXPECT_EQ(wb.WorkY[1], 5.0);
  EXPECT_EQ(TransposedX(wb, wb, wb, 1), 2.0);
  EXPECT_EQ(TransposedY(wb, wb, wb, 1), 5.0);
}

TEST_F(WorkDataTest, IllegalTransposeValuesAreSubstitutedAndFlagged) {
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kXTranspose, "LN(X)"));
  SetRows({{0.0, 1.0, 1.0}, {1.0, 2.0, 1.0}});
  PrepareWorkData(wb, wb, wb, wb);
  EXPECT_EQ(wb.WorkCount, 2);  // no row is skipped
  // LN(0) has no value, so the row gets -100 and the flag is raised; LN(1) in the next row is a
  // true 0.
  EXPECT_EQ(wb.WorkX[1], -100.0);
  EXPECT_EQ(wb.WorkX[2], 0.0);
  EXPECT_TRUE(wb.MathErrorFlag);
}

TEST_F(WorkDataTest, WeightsThatSumToZeroOrLessBecomeOne) {
  // The sum decides, not the single weights: 0 + 0 = 0 and 2 - 3 = -1 make all weights 1, while 2
  // - 1 + 0.5 = 1.5 keeps them as given, the negative one included.
  SetRows({{1, 1, 0.0}, {2, 2, 0.0}});
  PrepareWorkData(wb, wb, wb, wb);
  EXPECT_EQ(WorkW(), (std::vector<double>{1.0, 1.0}));

  SetRows({{1, 1, 2.0}, {2, 2, -3.0}});
  PrepareWorkData(wb, wb, wb, wb);
  EXPECT_EQ(WorkW(), (std::vector<double>{1.0, 1.0}));

  SetRows({{1, 1, 2.0}, {2, 2, -1.0}, {3, 3, 0.5}});
  PrepareWorkData(wb, wb, wb, wb);
  EXPECT_EQ(WorkW(), (std::vector<double>{2.0, -1.0, 0.5}));
}

TEST_F(WorkDataTest, NoPointsLeaveTheRangesAtTheirSeeds) {
  // A first run on one point moves the ranges to 1, so the second run shows that they are seeded
  // afresh each time and not left from before.
  SetRows({{1, 1, 1}});
  PrepareWorkData(wb, wb, wb, wb);
  SetRows({});
  PrepareWorkData(wb, wb, wb, wb);
  EXPECT_EQ(wb.WorkCount, 0);
  EXPECT_EQ(wb.WorkXmin, 1e100);
  EXPECT_EQ(wb.WorkYmin, 1e100);
  EXPECT_EQ(wb.WorkXmax, -1e100);
  EXPECT_EQ(wb.WorkYmax, -1e100);
  EXPECT_EQ(wb.WorkYAbsMax, -1e100);
  EXPECT_EQ(wb.WorkYAbsMinNonzero, 1e100);
}

TEST_F(WorkDataTest, SortIsByXAndKeepsTheOrderOfEqualX) {
  // Each Y tells which row it came from. Rows 20 and 50 share X = 1 and rows 10 and 30 share X =
  // 2; each pair must keep its order, and the weights must move along with their rows.
  SetRows({{2, 10, 1}, {1, 20, 2}, {2, 30, 3}, {-1, 40, 4}, {1, 50, 5}});
  PrepareWorkData(wb, wb, wb, wb);
  SortWorkData(wb);
  const std::vector<double> x(wb.WorkX.begin() + 1, wb.WorkX.begin() + 6);
  const std::vector<double> y(wb.WorkY.begin() + 1, wb.WorkY.begin() + 6);
  EXPECT_EQ(x, (std::vector<double>{-1, 1, 1, 2, 2}));
  EXPECT_EQ(y, (std::vector<double>{40, 20, 50, 10, 30}));
  EXPECT_EQ(WorkW(), (std::vector<double>{4, 2, 5, 1, 3}));
}

TEST_F(WorkDataTest, SortOfOnePointChangesNothing) {
  SetRows({{5, 6, 7}});
  PrepareWorkData(wb, wb, wb, wb);
  wb.WorkX[2] = -1.0;  // beyond WorkCount: must stay out of the sort
  SortWorkData(wb);
  EXPECT_EQ(wb.WorkX[1], 5.0);
  EXPECT_EQ(wb.WorkX[2], -1.0);
}

TEST_F(WorkDataTest, StoredFormulaCompilesKeepTheOldFormulaOnFailure) {
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kXTranspose, "ln(x)"));
  EXPECT_EQ(wb.XdataTranspose, "LN(X)");
  // A copy, because the failed compile below works on the same workbench; comparing listings shows
  // that the code was kept as well as the text.
  const CompiledExpression before = wb.XTransposeCode;

  EXPECT_FALSE(CompileStoredFormula(wb, FormulaMode::kXTranspose, "ln(z)"));
  EXPECT_TRUE(wb.CompileError);
  EXPECT_EQ(wb.XdataTranspose, "LN(X)");
  EXPECT_EQ(Listing(wb.XTransposeCode), Listing(before));

  wb.SuppressDataWarnings = true;
  ASSERT_TRUE(CompileStoredFormula(wb, FormulaMode::kUserEquation, "c2*x**c5"));
  EXPECT_EQ(wb.UserEquation, "C2*X^ C5");
  // The listing is in postfix order: C2, X and C5 show as 3, 0 and 6, so a constant appears as its
  // number plus one and X as 0. The power comes before the product.
  EXPECT_EQ(Listing(wb.UserEquationCode), "3 0 6 ^ *");
  EXPECT_EQ(wb.ConstantUsedSaved,
            (std::array<bool, kConstants>{false, false, true, false, false, true}));
}

// Building the working data set takes only what it reads and writes: a
// table longer than the interactive workbench's, transposes compiled into an
// equation of its own, and no workbench.
TEST(WorkDataRecords, PreparedFromATableAndItsTransposesAlone) {
  ParserState parser;
  EquationState equation;
  ASSERT_TRUE(CompileStoredFormula(parser, equation, true, FormulaMode::kXTranspose, "X/2"));
  ASSERT_TRUE(CompileStoredFormula(parser, equation, true, FormulaMode::kYTranspose, "Y-X"));

  // More rows than kMaxPoints, so the work arrays have to grow to the size of the table.
  constexpr int kRows = kMaxPoints + 50;
  DataTable table;
  for (auto& column : table.DataSet) column.resize(kRows + 1);
  table.PointCount = kRows;
  for (int i = 1; i <= kRows; ++i) {
    // Row i holds X = 2i and Y = 3i, so X/2 and Y-X both give i. Y-X must use the X of the table:
    // with the transposed X it would give 2i.
    table.DataSet[kColumnX][i] = 2.0 * i;
    table.DataSet[kColumnY][i] = 3.0 * i;
    table.DataSet[kColumnWeight][i] = i == kRows ? 4.0 : 1.0;
  }
  WorkData work;
  EvaluationFlags flags;
  PrepareWorkData(table, equation, work, flags);

  ASSERT_EQ(work.WorkCount, kRows);
  EXPECT_GE(WorkCapacity(work), kRows);
  EXPECT_EQ(work.WorkX[kRows], kRows);
  EXPECT_EQ(work.WorkY[kRows], kRows);
  EXPECT_EQ(work.WorkW[kRows], 4.0);
  EXPECT_EQ(work.WorkXmin, 1.0);
  EXPECT_EQ(work.WorkYmax, kRows);
  EXPECT_FALSE(flags.MathErrorFlag);
  EXPECT_TRUE(flags.EvalOk);
}

}  // namespace
}  // namespace velmor::testing
