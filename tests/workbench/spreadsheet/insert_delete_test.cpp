// Inserting and deleting points: by Ins and Del, by the Insert or Delete
// menu (Left in the first column) and at the limits of the table.

#include "workbench/spreadsheet/insert_delete.h"

#include "sheet_fixture.h"
#include "support/case_name.h"

namespace velmor::testing {
namespace {

// Checks that inserting and deleting move whole rows, keep PointCount in step and refuse bad
// positions with a beep. The fixture starts each of its tests with three points, and the keys then
// reach the operation through Ins, Del or the menu. The tests on the plain SheetTest fill the
// table themselves, and the last one calls InsertPoint and DeletePoint directly, without the
// editor.
class InsertDeleteTest : public SheetTest {
 protected:
  InsertDeleteTest() {
    Points({{1, 10}, {2, 20}, {3, 30}});
    // The one weight that differs from 1.0 shows whether weights travel with their rows. It has to
    // follow Points, which resets them.
    wb.DataSet[kColumnWeight][3] = 0.5;
  }
};

TEST_F(InsertDeleteTest, InsMakesRoomForAnEmptyPoint) {
  Ext(key::kDown);
  Ext(key::kIns);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.PointCount, 4);
  EXPECT_EQ(X(2), 0.0);
  EXPECT_EQ(Y(2), 0.0);
  EXPECT_EQ(W(2), 1.0);
  // Old points 2 and 3 are now 3 and 4.
  EXPECT_EQ(X(3), 2.0);
  EXPECT_EQ(Y(4), 30.0);
  EXPECT_EQ(W(4), 0.5);
  // Redrawn, the cursor still on point 2.
  EXPECT_EQ(Cells(6, 6, 18), "         0.00");
  EXPECT_EQ(Cells(7, 6, 18), "         2.00");
  EXPECT_EQ(Cells(8, 2, 4), "  4");
  EXPECT_EQ(StatusIndex(), 2);
}

TEST_F(InsertDeleteTest, InsOnTheRowAfterTheLastPointAppendsAnEmptyPoint) {
  // End goes to point 3 and Down to the blank row 4, one past the last point, where an insertion
  // is still allowed.
  Ext(key::kEnd);
  Ext(key::kDown);
  Ext(key::kIns);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.PointCount, 4);
  EXPECT_EQ(X(4), 0.0);
  EXPECT_EQ(W(4), 1.0);
  EXPECT_EQ(Cells(8, 2, 4), "  4");
}

TEST_F(InsertDeleteTest, RowsMoveWholeWhateverTheIndependentColumn) {
  // Swapping the roles must not swap what moves: X() and Y() read fixed columns, so the old point
  // 1 has to turn up unchanged in row 2.
  wb.IndependentVar = 2;
  wb.DependentVar = 1;
  Ext(key::kIns);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(X(2), 1.0);
  EXPECT_EQ(Y(2), 10.0);
  EXPECT_EQ(Y(1), 0.0);
}

TEST_F(InsertDeleteTest, DelClosesTheGapAndEmptiesTheFreedRow) {
  Ext(key::kDel);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.PointCount, 2);
  EXPECT_EQ(X(1), 2.0);
  EXPECT_EQ(Y(2), 30.0);
  EXPECT_EQ(W(2), 0.5);
  // The freed row holds an empty point, not a copy of the old last one.
  EXPECT_EQ(X(3), 0.0);
  EXPECT_EQ(Y(3), 0.0);
  EXPECT_EQ(W(3), 1.0);
  EXPECT_EQ(Cells(7, 1, 80).substr(0, 20), std::string(20, ' '));
}

TEST_F(InsertDeleteTest, ValueTypedAfterADeletionStartsAnEmptyPoint) {
  // Two points remain, so End and Down lead to row 3, the row just freed. Old values left there
  // would show up in the y and weight of the new point.
  Ext(key::kDel);
  Ext(key::kEnd);
  Ext(key::kDown);
  Enter("9");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.PointCount, 3);
  EXPECT_EQ(X(3), 9.0);
  EXPECT_EQ(Y(3), 0.0);
  EXPECT_EQ(W(3), 1.0);
}

TEST_F(InsertDeleteTest, DelBeyondTheLastPointBeeps) {
  Ext(key::kEnd);
  Ext(key::kDown);
  Ext(key::kDel);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(backend.Bells(), 1);
  EXPECT_EQ(wb.PointCount, 3);
}

TEST_F(InsertDeleteTest, LeftInTheFirstColumnOpensTheInsertOrDeleteMenu) {
  // Down keeps the cursor in the first column, where Left has no cell to go to and opens the menu
  // for point 2.
  Ext(key::kDown);
  Ext(key::kLeft);
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(ScreenShows("Insert or Delete a Data Point"));
  EXPECT_TRUE(ScreenShows(" Insert At Point 2 "));
  EXPECT_TRUE(ScreenShows("Delete Point 2"));
  EXPECT_TRUE(ScreenShows("<esc> Exit"));
  // Placed below and right of column 20, row 15; the first item highlighted.
  EXPECT_EQ(Cells(19, 22, 40), " Insert At Point 2 ");
  EXPECT_TRUE(Reverse(23, 19));
  EXPECT_FALSE(Reverse(23, 20));
  // The lower screen was cleared for it.
  EXPECT_TRUE(Reverse(1, 12));
  EXPECT_FALSE(ScreenShows("HIT ESC TO EXIT"));
}

// The count and x2 are the state after the choice at point 2: inserting gives 4 points with x 0,
// deleting gives 2 with the old x 3, and leaving keeps 3 with x 2.
struct MenuCase {
  char key;
  int count;
  double x2;
};

class InsertDeleteMenuTest : public InsertDeleteTest,
                             public ::testing::WithParamInterface<MenuCase> {};

TEST_P(InsertDeleteMenuTest, ChoiceRunsAndTheScreenIsRedrawn) {
  const auto c = GetParam();
  Ext(key::kDown);
  Ext(key::kLeft);
  Key(c.key);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.PointCount, c.count);
  EXPECT_EQ(X(2), c.x2);
  EXPECT_TRUE(ScreenShows("HIT ESC TO EXIT,  F1 for options"));
  EXPECT_EQ(StatusIndex(), 2);
  EXPECT_TRUE(Reverse(6, 6));  // still in column 1
}

INSTANTIATE_TEST_SUITE_P(Choices, InsertDeleteMenuTest,
                         ::testing::Values(MenuCase{'i', 4, 0.0}, MenuCase{'d', 2, 3.0},
                                           MenuCase{'<', 3, 2.0}, MenuCase{27, 3, 2.0}),
                         [](const auto& item) {
                           return test_support::CaseName(
                               item.index, item.param.key == 27 ? std::string("Esc")
                                                                : std::string(1, item.param.key));
                         });

TEST_F(SheetTest, FullTableRefusesAnInsertion) {
  // 200 points fill the table, so even an insertion at point 1 is refused; it would push the last
  // point out.
  CountedPoints(200);
  Ext(key::kIns);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(backend.Bells(), 1);
  EXPECT_EQ(wb.PointCount, 200);
  EXPECT_EQ(X(1), 1.0);
  EXPECT_EQ(X(200), 200.0);
}

TEST_F(SheetTest, InsertAndDeleteRefuseIndexesOutsideTheTable) {
  CountedPoints(3);
  // With 3 points an insertion may go as far as index 4, the append position, but a deletion only
  // to 3. Hence 5 and 4 are the first refused indexes, and the six calls give six beeps.
  for (int index : {0, 5, 201}) InsertPoint(wb, index);
  for (int index : {0, 4, 201}) DeletePoint(wb, index);
  EXPECT_EQ(backend.Bells(), 6);
  EXPECT_EQ(wb.PointCount, 3);
  DeletePoint(wb, 3);
  // After the deletion two points are left, so index 3 is the append position again.
  InsertPoint(wb, 3);
  EXPECT_EQ(wb.PointCount, 3);
  EXPECT_EQ(W(3), 1.0);
}

}  // namespace
}  // namespace velmor::testing
