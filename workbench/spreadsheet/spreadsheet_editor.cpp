#include "workbench/spreadsheet/spreadsheet_editor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text/number_reader.h"
#include "platform/text/pc_keys.h"
#include "workbench/spreadsheet/cell_editor.h"
#include "workbench/spreadsheet/cell_format.h"
#include "workbench/spreadsheet/insert_delete.h"
#include "workbench/spreadsheet/screen_cells.h"
#include "workbench/spreadsheet/sheet_moves.h"
#include "workbench/spreadsheet/spreadsheet_options.h"
#include "workbench/spreadsheet/table_drawing.h"

namespace velmor {

namespace {

namespace key = platform::key;

constexpr int kEntryColumn = 10;
constexpr int kEntryRow = 2;
constexpr int kEntryLength = 15;
// Extended keys are kept as the action key above the character codes.
constexpr int kExtendedKeyBase = 256;

// Values this small or this large do not show in fixed decimals.
bool NeedsFloatingFormat(double value) {
  const double size = std::fabs(value);
  return (size > 0.0 && size < 0.02) || size >= 1e9;
}

// The rows after the last point become empty points, and, until the user
// has chosen the formats, columns whose values would not show in fixed
// decimals switch to the floating E format.
void StartSheet(Workbench& wb) {
  if (wb.NoData) wb.PointCount = 0;
  wb.PointCount = std::clamp(wb.PointCount, 0, kMaxPoints);
  for (int i = wb.PointCount + 1; i <= kMaxPoints; ++i) ClearPoint(wb, i);
  wb.ExitToMainMenu = false;
  if (wb.Formats.SetDecimalPoints) return;
  auto& f = wb.Formats;
  for (int i = 1; i <= wb.PointCount; ++i) {
    const auto row = static_cast<std::size_t>(i);
    if (NeedsFloatingFormat(wb.DataSet[static_cast<std::size_t>(wb.DependentVar)][row]))
      f.YdataDecimalP = f.YtranDecimalP = kFloatingFormat;
    if (NeedsFloatingFormat(wb.DataSet[static_cast<std::size_t>(wb.IndependentVar)][row]))
      f.XdataDecimalP = f.XtranDecimalP = kFloatingFormat;
  }
}

SheetMove MoveForExit(int exit) {
  switch (exit) {
    case kCellRight:
      return SheetMove::kRight;
    case kCellLeft:
      return SheetMove::kLeft;
    case kCellUp:
      return SheetMove::kUp;
    case kCellDown:
      return SheetMove::kDown;
    default:
      return SheetMove::kNone;
  }
}

// Stores a typed value in the current cell: X data in the independent
// column, Y data in the dependent one; a negative weighting factor is not
// stored. An entry on the row after the last point adds that point.
void StoreEntry(Workbench& wb, const SheetCursor& cursor, double value) {
  const int column = cursor.CursorColumn;
  if (column == kCellWeight && value < 0.0) return;
  const int index = std::min(cursor.Index(), kMaxPoints);
  const int data_column = column == kCellX   ? wb.IndependentVar
                          : column == kCellY ? wb.DependentVar
                                             : kColumnWeight;
  wb.DataSet[static_cast<std::size_t>(data_column)][static_cast<std::size_t>(index)] = value;
  if (index >= wb.PointCount) {
    wb.PointCount = index;
    DrawTableRow(wb, cursor, cursor.CursorRow);
    return;
  }
  DrawCell(wb, cursor, column, false);
  if (column != kCellWeight) DrawTransposedCell(wb, cursor, column);
}

// An entry that begins with first: edited, read as a number and stored.
void EnterValue(Workbench& wb, SheetCursor& cursor, int first) {
  auto& ui = wb.ui;
  std::string text(1, static_cast<char>(first));
  const int exit = CellEditor(ui, text, kEntryLength);
  cursor.ActionKey = ui.ExtendedKey ? kExtendedKeyBase + ui.LastKey : ui.LastKey;
  ui.FullScreen();
  double value = 0.0;
  bool ok = false;
  platform::ParseReal(text, value, ok);
  DrawCell(wb, cursor, cursor.CursorColumn, false);
  if (ok) {
    StoreEntry(wb, cursor, value);
  } else {
    ui.Beep();
  }
  MoveCursor(wb, cursor, MoveForExit(exit));
}

// A function key that moves nothing: Ins and Del work on the current
// point, every other one opens the options. True when the editor ends.
bool FunctionKey(Workbench& wb, SheetCursor& cursor, int code, bool extended) {
  if (extended && code == key::kIns) {
    InsertPoint(wb, cursor.Index());
  } else if (extended && code == key::kDel) {
    DeletePoint(wb, cursor.Index());
  } else {
    SpreadsheetOptions(wb, cursor.Index());
    if (wb.ExitToMainMenu) return true;
  }
  DrawSpreadsheetScreen(wb, cursor);
  wb.ui.FlushKeyboard();
  return false;
}

}  // namespace

void SpreadsheetEditor(Workbench& wb) {
  auto& ui = wb.ui;
  StartSheet(wb);
  SheetCursor cursor;
  DrawSpreadsheetScreen(wb, cursor);
  ui.FlushKeyboard();

  bool leave = false;
  while (!leave) {
    DrawCurrentCell(wb, cursor);
    DrawStatusLine(wb, cursor);
    ui.NormalColours();
    PutText(ui, kEntryColumn, kEntryRow, std::string(kEntryLength + 1, ' '));
    ui.Screen().GotoXY(kEntryColumn, kEntryRow);
    int code = 0;
    bool extended = false;
    ui.ReadKeyCode(code, extended);
    ui.LastKey = code;
    ui.ExtendedKey = extended;

    const bool function_key = extended || code == '/';
    if (function_key || code <= 31 || code >= 126) {
      cursor.ActionKey = extended ? kExtendedKeyBase + code : code;
      DrawCell(wb, cursor, cursor.CursorColumn, false);
      const SheetMove move = MoveForKey(code, extended);
      if (move != SheetMove::kNone) {
        MoveCursor(wb, cursor, move);
      } else if (function_key) {
        leave = FunctionKey(wb, cursor, code, extended);
      } else if (code == ui.EscapeKey) {
        leave = true;
      }
    } else {
      EnterValue(wb, cursor, code);
    }
    if (wb.PointCount > 0) wb.NoData = false;
  }
  ui.FullScreen();
  ui.NormalColours();
}

}  // namespace velmor
