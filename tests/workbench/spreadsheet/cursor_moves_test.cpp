// The spreadsheet cursor: arrows, PgUp/PgDn, Home/End, Enter, scrolling
// and the limits at the last point and at the 200th row.

#include <string>
#include <vector>

#include "sheet_fixture.h"

namespace velmor::testing {
namespace {

// A key of a move script: an extended key by its scan code, or Enter.
struct Stroke {
  int code;
  bool extended = true;
};
const Stroke kEnterKey{key::kEnter, false};

struct MoveCase {
  const char* name;
  int points;
  std::vector<Stroke> keys;
  int index;      // the current point afterwards
  int column;     // 1 X data, 2 Y data, 3 weighting factor
  int top_point;  // the point on the first table row
};

class CursorMoveTest : public SheetTest, public ::testing::WithParamInterface<MoveCase> {};

// The first screen column of each cell's area.
constexpr int kCellLeft[] = {0, 6, 22, 38};

TEST_P(CursorMoveTest, MovesTheCurrentCell) {
  const MoveCase& c = GetParam();
  CountedPoints(c.points);
  for (const Stroke& s : c.keys) s.extended ? Ext(s.code) : Key(s.code);
  EXPECT_FALSE(Edit());
  const int top_number = std::stoi(Cells(5, 2, 4));
  EXPECT_EQ(top_number, c.top_point);
  const int table_row = c.index - c.top_point + 1;
  ASSERT_GE(table_row, 1);
  ASSERT_LE(table_row, 15);
  const int screen_row = 4 + table_row;
  if (c.index <= c.points) {
    EXPECT_EQ(StatusIndex(), c.index);
    EXPECT_EQ(std::stoi(Cells(screen_row, 2, 4)), c.index);
    EXPECT_TRUE(Reverse(kCellLeft[c.column], screen_row));
    EXPECT_TRUE(Reverse(kCellLeft[c.column] + 12 - (c.column == 3 ? 5 : 0), screen_row));
  } else {
    EXPECT_EQ(StatusIndex(), 0);
    EXPECT_TRUE(Reverse(kCellLeft[c.column] + 1, screen_row));  // the empty cell's bar
  }
  for (int column = 1; column <= 3; ++column) {
    if (column != c.column) {
      EXPECT_FALSE(Reverse(kCellLeft[column] + 1, screen_row)) << column;
    }
  }
}

using key::kDown;
using key::kEnd;
using key::kHome;
using key::kLeft;
using key::kPgDn;
using key::kPgUp;
using key::kRight;
using key::kUp;

const std::vector<Stroke> Repeat(Stroke s, int n) {
  return std::vector<Stroke>(n, s);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CursorMoveTest,
    ::testing::Values(
        MoveCase{"DownThree", 30, {{kDown}, {kDown}, {kDown}}, 4, 1, 1},
        MoveCase{"RightAcrossTheColumns", 30, {{kRight}, {kRight}}, 1, 3, 1},
        MoveCase{"RightFromWeightGoesToTheNextPoint", 30, {{kRight}, {kRight}, {kRight}}, 2, 1, 1},
        MoveCase{"EnterFromYGoesToTheNextPoint", 30, {kEnterKey, kEnterKey}, 2, 1, 1},
        MoveCase{"RightFromYGoesToTheWeight", 30, {kEnterKey, {kRight}}, 1, 3, 1},
        MoveCase{"LeftBackAColumn", 30, {{kRight}, {kRight}, {kLeft}}, 1, 2, 1},
        MoveCase{"DownScrollsBelowTheLastTableRow", 30, Repeat({kDown}, 15), 16, 1, 2},
        MoveCase{"UpOnTheFirstTableRowScrollsBack", 30,
                 [] {
                   auto keys = Repeat({kDown}, 16);
                   for (int k = 0; k < 15; ++k) keys.push_back({kUp});
                   return keys;
                 }(),
                 2, 1, 2},
        MoveCase{"PgDnMovesTenPointsKeepingTheRow", 30, {{kDown}, {kPgDn}}, 12, 1, 11},
        MoveCase{"PgDnStopsAtTheLastFullPage", 30, {{kPgDn}, {kPgDn}}, 16, 1, 16},
        MoveCase{"PgDnWithoutAFullPageStays", 10, {{kDown}, {kPgDn}}, 2, 1, 1},
        MoveCase{"PgUpMovesBackTen", 30, {{kPgDn}, {kPgDn}, {kPgUp}}, 6, 1, 6},
        MoveCase{"PgUpStopsAtTheFirstPoint", 30, {{kPgDn}, {kDown}, {kPgUp}, {kPgUp}}, 2, 1, 1},
        MoveCase{"EndGoesToTheLastPoint", 30, {{kRight}, {kEnd}}, 30, 1, 16},
        MoveCase{"EndOnAShortTable", 7, {{kEnd}}, 7, 1, 1},
        MoveCase{"HomeGoesToTheFirstCell", 30, {{kEnd}, {kRight}, {kHome}}, 1, 1, 1},
        MoveCase{"DownOntoTheRowAfterTheLastPoint", 3, Repeat({kDown}, 3), 4, 1, 1},
        MoveCase{"DownNeverBeyondTheRowAfterTheLastPoint", 3, Repeat({kDown}, 6), 4, 1, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// An empty table shows no point number to read the position from.
TEST_F(SheetTest, EmptyTableKeepsTheCursorOnPointOne) {
  Ext(key::kDown);
  Ext(key::kDown);
  Ext(key::kPgDn);
  Ext(key::kEnd);
  EXPECT_FALSE(Edit());
  for (int c = 7; c <= 13; ++c) EXPECT_TRUE(Reverse(c, 5));
  for (int r = 6; r <= 19; ++r) EXPECT_FALSE(Reverse(7, r)) << r;
}

TEST_F(SheetTest, FullTableStopsAtPoint200) {
  CountedPoints(200);
  Ext(key::kEnd);
  Ext(key::kDown);
  Ext(key::kDown);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(StatusIndex(), 200);
  EXPECT_EQ(Cells(19, 2, 4), "200");
  EXPECT_EQ(Cells(5, 2, 4), "186");
}

TEST_F(SheetTest, TypingOnPoint200StaysOnIt) {
  CountedPoints(199);
  Ext(key::kEnd);
  Ext(key::kDown);  // the row after the last point: 200
  Enter("1");
  Enter("2");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(wb.PointCount, 200);
  EXPECT_EQ(X(200), 1.0);
  EXPECT_EQ(Y(200), 2.0);
  // No row 201: the cursor goes back to the X cell of point 200.
  EXPECT_EQ(StatusIndex(), 200);
  EXPECT_TRUE(Reverse(6, 19));
}

}  // namespace
}  // namespace velmor::testing
