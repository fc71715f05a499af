#pragma once
// Where the spreadsheet editor's cursor is: kept for one run of the editor.

namespace velmor {

constexpr int kTableRows = 15;  // table rows on the screen
constexpr int kTableTop = 5;    // screen row of table row 1

// The cell columns of the table.
constexpr int kCellX = 1;
constexpr int kCellY = 2;
constexpr int kCellWeight = 3;

struct SheetCursor {
  int TopRow = 1;        // point shown on table row 1
  int CursorRow = 1;     // table row 1 to 15
  int CursorColumn = 1;  // kCellX, kCellY or kCellWeight
  // The key that ended the last action: the key cycle's key or the key that
  // ended the cell editor; extended keys as 256 + scan code.
  int ActionKey = 0;

  int Index() const { return TopRow + CursorRow - 1; }
};

}  // namespace velmor
