/*
 * Draws the spreadsheet screen from DataSet, the display formats and a SheetCursor, none of which
 * it changes. DrawSpreadsheetScreen builds everything, DrawTable repeats DrawTableRow for the
 * visible rows, and each row is made of the same cell routines that the editor calls singly after
 * an entry. Points beyond PointCount are drawn blank, so old text disappears when the table
 * scrolls or shrinks. The highlight and the status line are not part of the full drawing; the
 * editor adds them on each key cycle.
 */
#include "workbench/spreadsheet/table_drawing.h"

#include <algorithm>
#include <string>

#include "workbench/equation/work_data.h"
#include "workbench/spreadsheet/cell_format.h"
#include "workbench/spreadsheet/screen_cells.h"
#include "workbench/spreadsheet/transposition_box.h"

namespace velmor {

namespace {

// The column areas of the table: where each starts and how wide it is.
struct Area {
  int left;
  int width;
};
// Left edges and widths must not overlap: X data fills columns 6 to 18 and Y data 22 to 34. The
// columns between areas keep the row's reverse colours.
constexpr Area kNumberArea{2, 3};
constexpr Area kXArea{6, 13};
constexpr Area kYArea{22, 13};
constexpr Area kWeightArea{38, 8};
constexpr Area kTransposedXArea{51, 13};
constexpr Area kTransposedYArea{66, 13};
constexpr int kWeightDecimals = 1;
// The bar that marks a current cell beyond the last point.
constexpr int kEmptyBarWidth = 7;

int ScreenRow(int table_row) {
  // Table rows 1 to 15 land on screen rows 5 to 19, just above the help on row 20.
  return kTableTop + table_row - 1;
}

const Area& CellArea(int column) {
  if (column == kCellX) return kXArea;
  if (column == kCellY) return kYArea;
  return kWeightArea;
}

// The DataSet column behind a cell column: X data shows the independent
// column, Y data the dependent one.
int DataColumn(const Workbench& wb, int column) {
  if (column == kCellX) return wb.IndependentVar;
  if (column == kCellY) return wb.DependentVar;
  return kColumnWeight;
}

// The weighting factor has a fixed format; only the X and Y columns follow the user's choice.
int CellDecimals(const Workbench& wb, int column) {
  if (column == kCellX) return wb.Formats.XdataDecimalP;
  if (column == kCellY) return wb.Formats.YdataDecimalP;
  return kWeightDecimals;
}

// A point index right-aligned in 3 columns.
std::string PointNumber(int index) {
  std::string text = std::to_string(index);
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

// Tested before DataSet is read, since the cursor may stand on the row after the last point.
bool InUse(const Workbench& wb, int index) {
  return index >= 1 && index <= wb.PointCount;
}

void BlankArea(Toolkit& ui, const Area& area, int row) {
  PutText(ui, area.left, row, std::string(static_cast<std::size_t>(area.width), ' '));
}

// The name of a data column, centred over its table column.
void ColumnName(Toolkit& ui, const Area& area, const std::string& name) {
  const int right = area.left + 14;
  // This also blanks row 5, the first table row, so the header has to be drawn before the table.
  FillArea(ui, area.left, 4, right, 5);
  const std::string shown = name.substr(0, 14);
  // Centres within 15 columns: a 4-letter name gets offset 5 and starts at column 11 over X data.
  // Names are cut to 14 characters.
  const int offset = std::max(0, (15 - static_cast<int>(shown.size())) / 2);
  PutText(ui, area.left + offset, 4, shown);
}

void Header(Workbench& wb) {
  auto& ui = wb.ui;
  ui.ReverseColours();
  FillArea(ui, 1, 3, 80, 4);
  PutText(ui, 1, 3, "Point");
  PutText(ui, 13, 3, "X");
  PutText(ui, 29, 3, "Y");
  PutText(ui, 39, 3, "Weighting");
  PutText(ui, 52, 3, "Transposed");
  PutText(ui, 68, 3, "Transposed");
  PutText(ui, 3, 4, "#");
  PutText(ui, 40, 4, "Factor");
  PutText(ui, 57, 4, "X");
  PutText(ui, 73, 4, "Y");
  ui.NormalColours();
  ColumnName(ui, kXArea, wb.VariableName[static_cast<std::size_t>(wb.IndependentVar)]);
  ColumnName(ui, kYArea, wb.VariableName[static_cast<std::size_t>(wb.DependentVar)]);
}

void HelpRows(Toolkit& ui) {
  ui.ReverseColours();
  FillArea(ui, 1, 20, 80, 20);
  const std::string exit_help = "HIT ESC TO EXIT,  F1 for options";
  // The text has 32 characters, so it starts at column (80 - 32) / 2 + 1 = 25.
  PutText(ui, (80 - static_cast<int>(exit_help.size())) / 2 + 1, 20, exit_help);
  ui.NormalColours();
  FillArea(ui, 1, 21, 80, 25);
  PutText(ui, 3, 21,
          std::string("MOVE with ") + "\x18\x19\x1a\x1b" + " pageup pagedn" + " home end");
  PutText(ui, 47, 21, "ENTER data at desired location");
}

}  // namespace

// Draws one cell of the cursor's row, in reverse colours when it is current. Nothing here
// remembers the highlight, so the caller must draw the cell again with current false before moving
// on.
void DrawCell(Workbench& wb, const SheetCursor& cursor, int column, bool current) {
  auto& ui = wb.ui;
  const int index = cursor.Index();
  const int row = ScreenRow(cursor.CursorRow);
  const Area& area = CellArea(column);
  ui.NormalColours();
  if (!InUse(wb, index)) {
    BlankArea(ui, area, row);
    if (current) {
      ui.ReverseColours();
      // Seven columns from left + 1 also fit the narrowest cell, the weight: 39 to 45 within 38 to
      // 45.
      PutText(ui, area.left + 1, row, std::string(kEmptyBarWidth, ' '));
      ui.NormalColours();
    }
    return;
  }
  if (current) ui.ReverseColours();
  const double value =
      wb.DataSet[static_cast<std::size_t>(DataColumn(wb, column))][static_cast<std::size_t>(index)];
  // CellText gives exactly the cell's width, so the new text covers the old without blanking
  // first.
  PutText(ui, area.left, row, CellText(value, CellDecimals(wb, column), area.width));
  ui.NormalColours();
}

// Shows the transposed value for X when column is kCellX and for Y otherwise. The value is asked
// for at each drawing, so a changed data cell needs this call too.
void DrawTransposedCell(Workbench& wb, const SheetCursor& cursor, int column) {
  auto& ui = wb.ui;
  const int index = cursor.Index();
  const int row = ScreenRow(cursor.CursorRow);
  const Area& area = column == kCellX ? kTransposedXArea : kTransposedYArea;
  ui.NormalColours();
  if (!InUse(wb, index)) {
    BlankArea(ui, area, row);
    return;
  }
  const double value =
      column == kCellX ? TransposedX(wb, wb, wb, index) : TransposedY(wb, wb, wb, index);
  const int decimals = column == kCellX ? wb.Formats.XtranDecimalP : wb.Formats.YtranDecimalP;
  PutText(ui, area.left, row, CellText(value, decimals, area.width));
}

void DrawTableRow(Workbench& wb, const SheetCursor& cursor, int table_row) {
  auto& ui = wb.ui;
  // A copy with another CursorRow makes Index() name the wanted point and leaves the caller's
  // cursor alone: TopRow 26 and table row 3 give point 28.
  SheetCursor at = cursor;
  at.CursorRow = table_row;
  const int row = ScreenRow(table_row);
  const int index = at.Index();
  ui.ReverseColours();
  // The whole row is filled first and the cells are then drawn over it in normal colours, which
  // leaves the separators between them.
  FillArea(ui, 1, row, 80, row);
  ui.NormalColours();
  PutText(ui, kNumberArea.left, row, InUse(wb, index) ? PointNumber(index) : std::string(3, ' '));
  for (int column = kCellX; column <= kCellWeight; ++column) DrawCell(wb, at, column, false);
  DrawTransposedCell(wb, at, kCellX);
  DrawTransposedCell(wb, at, kCellY);
}

void DrawTable(Workbench& wb, const SheetCursor& cursor) {
  for (int table_row = 1; table_row <= kTableRows; ++table_row) DrawTableRow(wb, cursor, table_row);
}

void DrawCurrentCell(Workbench& wb, const SheetCursor& cursor) {
  DrawCell(wb, cursor, cursor.CursorColumn, true);
}

void DrawStatusLine(Workbench& wb, const SheetCursor& cursor) {
  auto& ui = wb.ui;
  const int index = cursor.Index();
  ui.NormalColours();
  if (!InUse(wb, index)) {
    // The blanks cover the longest status text: 3 for the number, 2 for ") " and 23 for the value
    // make 28.
    PutText(ui, 2, 25, std::string(29, ' '));
    return;
  }
  const double value = wb.DataSet[static_cast<std::size_t>(DataColumn(wb, cursor.CursorColumn))]
                                 [static_cast<std::size_t>(index)];
  // Width 23 gives 14 decimals, so the status line shows more digits than the cell.
  PutText(ui, 2, 25, PointNumber(index) + ") " + FloatingText(value, 23));
}

void DrawSpreadsheetScreen(Workbench& wb, const SheetCursor& cursor) {
  auto& ui = wb.ui;
  ui.FullScreen();
  ui.NormalColours();
  ui.Screen().ClearWindow();
  const std::string title = "DATA ENTRY AND EDITING";
  PutText(ui, (80 - static_cast<int>(title.size())) / 2 + 1, 1, title);
  PutText(ui, 2, 2, "input : ");
  Header(wb);
  DrawTable(wb, cursor);
  // Clears rows 21 to 25, so whatever belongs there, such as the status line on row 25, must be
  // drawn later.
  HelpRows(ui);
  DrawTranspositionBox(wb);
}

}  // namespace velmor
