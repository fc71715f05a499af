#pragma once
// The spreadsheet editor's cursor moves, with the scrolling of the table
// and the menus that a move past the table's first row or column opens.

#include "workbench/spreadsheet/sheet_cursor.h"
#include "workbench/state/workbench.h"

namespace velmor {

enum class SheetMove { kNone, kRight, kLeft, kUp, kDown, kPageUp, kPageDown, kEnd, kHome };

// The move a command key makes: Enter and the arrows, PgUp, PgDn, End and
// Home; kNone for any other key.
SheetMove MoveForKey(int key, bool extended);

// Makes the move and redraws what it changes (the current cell itself is
// drawn by the key cycle).
void MoveCursor(Workbench& wb, SheetCursor& cursor, SheetMove move);

// Down is allowed onto the row after the last point, never beyond it nor
// beyond the table's 200 rows, and not at all without data.
bool CanMoveDown(const Workbench& wb, const SheetCursor& cursor);

}  // namespace velmor
