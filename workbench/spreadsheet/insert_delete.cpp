/*
 * Shifts whole rows of DataSet up or down and keeps PointCount in step; a refused index beeps
 * before anything changes.
 */
#include "workbench/spreadsheet/insert_delete.h"

#include "workbench/screen/toolkit.h"

namespace velmor {

namespace {

void CopyPoint(Workbench& wb, int from, int to) {
  for (int column = kColumnX; column <= kColumnWeight; ++column) {
    auto& values = wb.DataSet[static_cast<std::size_t>(column)];
    values[static_cast<std::size_t>(to)] = values[static_cast<std::size_t>(from)];
  }
}

}  // namespace

void ClearPoint(Workbench& wb, int index) {
  const auto i = static_cast<std::size_t>(index);
  wb.DataSet[kColumnX][i] = 0.0;
  wb.DataSet[kColumnY][i] = 0.0;
  wb.DataSet[kColumnWeight][i] = 1.0;
}

void InsertPoint(Workbench& wb, int index) {
  if (wb.PointCount >= kMaxPoints || index < 1 || index > wb.PointCount + 1) {
    wb.ui.Beep();
    return;
  }
  // Runs from the last point down so that no row is overwritten before it is copied: with 5 points
  // and index 3, 5 goes to 6, then 4 to 5, then 3 to 4.
  for (int i = wb.PointCount; i >= index; --i) CopyPoint(wb, i, i + 1);
  ++wb.PointCount;
  ClearPoint(wb, index);
}

void DeletePoint(Workbench& wb, int index) {
  if (index < 1 || index > wb.PointCount) {
    wb.ui.Beep();
    return;
  }
  for (int i = index; i < wb.PointCount; ++i) CopyPoint(wb, i + 1, i);
  // PointCount must still name the vacated last row here, so it drops afterwards.
  ClearPoint(wb, wb.PointCount);
  --wb.PointCount;
}

}  // namespace velmor
