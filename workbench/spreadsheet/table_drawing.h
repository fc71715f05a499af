#pragma once
// The DATA ENTRY AND EDITING screen: title, entry line, header with the
// column names, the 15-row table of points with their transposed values,
// the help rows, the status line of the current cell and the DATA
// TRANSPOSITION box.

#include "workbench/spreadsheet/sheet_cursor.h"
#include "workbench/state/workbench.h"

namespace velmor {

// The whole screen, the table drawn from cursor.TopRow.
void DrawSpreadsheetScreen(Workbench& wb, const SheetCursor& cursor);
// The 15 table rows from cursor.TopRow.
void DrawTable(Workbench& wb, const SheetCursor& cursor);
// One table row (1 to 15): its number and all five value cells.
void DrawTableRow(Workbench& wb, const SheetCursor& cursor, int table_row);
// One value cell of the cursor row (kCellX, kCellY or kCellWeight).
void DrawCell(Workbench& wb, const SheetCursor& cursor, int column, bool current);
// The transposed X (column kCellX) or Y (kCellY) of the cursor row.
void DrawTransposedCell(Workbench& wb, const SheetCursor& cursor, int column);
// The current cell in reverse colours.
void DrawCurrentCell(Workbench& wb, const SheetCursor& cursor);
// Row 25: the point index and the current cell's full value.
void DrawStatusLine(Workbench& wb, const SheetCursor& cursor);

}  // namespace velmor
