/*
 * Turns key codes into moves and applies them to the SheetCursor, whose TopRow and CursorRow
 * together give the current point. Steps within the visible rows change only the cursor, scrolling
 * also redraws the table, and a step past the first row or column opens a menu and then redraws
 * the whole screen. CanMoveDown is the one gate for downward steps.
 */
#include "workbench/spreadsheet/sheet_moves.h"

#include <algorithm>

#include "platform/text/pc_keys.h"
#include "workbench/screen/toolkit.h"
#include "workbench/spreadsheet/insert_delete_menu.h"
#include "workbench/spreadsheet/name_menu.h"
#include "workbench/spreadsheet/table_drawing.h"

namespace velmor {

namespace {

namespace key = platform::key;

// Points one PgUp or PgDn moves the table by.
constexpr int kPageStep = 10;

void Redrawn(Workbench& wb, const SheetCursor& cursor) {
  DrawSpreadsheetScreen(wb, cursor);
  wb.ui.FlushKeyboard();
}

void MoveDown(Workbench& wb, SheetCursor& cursor) {
  if (!CanMoveDown(wb, cursor)) return;
  if (cursor.CursorRow < kTableRows) {
    ++cursor.CursorRow;
    return;
  }
  // On the bottom row the cursor stays put and the table scrolls under it by one point.
  ++cursor.TopRow;
  DrawTable(wb, cursor);
}

void MoveRight(Workbench& wb, SheetCursor& cursor) {
  // Enter after Y skips the weighting factor and goes to the next point's X, while Right stops at
  // the weight. This reads ActionKey, so the caller must set it before the move.
  const bool to_next_point = cursor.CursorColumn == kCellWeight ||
                             (cursor.CursorColumn == kCellY && cursor.ActionKey == key::kEnter);
  if (!to_next_point) {
    ++cursor.CursorColumn;
    return;
  }
  // MoveDown may refuse, and the cursor then returns to X in the same row.
  MoveDown(wb, cursor);
  cursor.CursorColumn = kCellX;
}

void MoveLeft(Workbench& wb, SheetCursor& cursor) {
  if (cursor.CursorColumn > kCellX) {
    --cursor.CursorColumn;
    return;
  }
  InsertOrDeleteMenu(wb, cursor.Index());
  Redrawn(wb, cursor);
}

void MoveUp(Workbench& wb, SheetCursor& cursor) {
  if (cursor.CursorRow > 1) {
    --cursor.CursorRow;
  } else if (cursor.TopRow > 1) {
    --cursor.TopRow;
    DrawTable(wb, cursor);
  } else {
    NameMenu(wb, cursor.CursorColumn == kCellX ? 1 : 2, NameMenuFrom::kEditor);
    Redrawn(wb, cursor);
  }
}

}  // namespace

SheetMove MoveForKey(int code, bool extended) {
  // Extended codes overlap character codes, so the flag has to be tested before the code.
  if (!extended) return code == key::kEnter ? SheetMove::kRight : SheetMove::kNone;
  switch (code) {
    case key::kRight:
      return SheetMove::kRight;
    case key::kLeft:
      return SheetMove::kLeft;
    case key::kUp:
      return SheetMove::kUp;
    case key::kDown:
      return SheetMove::kDown;
    case key::kPgUp:
      return SheetMove::kPageUp;
    case key::kPgDn:
      return SheetMove::kPageDown;
    case key::kEnd:
      return SheetMove::kEnd;
    case key::kHome:
      return SheetMove::kHome;
    default:
      return SheetMove::kNone;
  }
}

bool CanMoveDown(const Workbench& wb, const SheetCursor& cursor) {
  // With 3 points the cursor may step from 3 to the empty row 4, but not on to 5.
  const int next = cursor.Index() + 1;
  return wb.PointCount >= 1 && next <= wb.PointCount + 1 && next <= kMaxPoints;
}

void MoveCursor(Workbench& wb, SheetCursor& cursor, SheetMove move) {
  switch (move) {
    case SheetMove::kNone:
      return;
    case SheetMove::kRight:
      MoveRight(wb, cursor);
      return;
    case SheetMove::kLeft:
      MoveLeft(wb, cursor);
      return;
    case SheetMove::kUp:
      MoveUp(wb, cursor);
      return;
    case SheetMove::kDown:
      MoveDown(wb, cursor);
      return;
    case SheetMove::kPageUp:
      cursor.TopRow = std::max(1, cursor.TopRow - kPageStep);
      break;
    case SheetMove::kPageDown:
      // PointCount - 14 puts the last point on table row 15: with 40 points, TopRow 20 goes to 26,
      // not 30. The outer max keeps TopRow at 1 for short tables.
      cursor.TopRow = std::max(1, std::min(cursor.TopRow + kPageStep, wb.PointCount - 14));
      break;
    case SheetMove::kEnd:
      cursor.CursorColumn = kCellX;
      cursor.CursorRow = std::max(1, std::min(kTableRows, wb.PointCount));
      cursor.TopRow = std::max(1, wb.PointCount - 14);
      break;
    case SheetMove::kHome:
      cursor.TopRow = cursor.CursorRow = cursor.CursorColumn = 1;
      break;
  }
  // Only the page, End and Home moves get here; the others return after their own drawing.
  DrawTable(wb, cursor);
}

}  // namespace velmor
